#pragma once
// Fixed-length text fields as records hold them: code page 1252, one byte per character, padded with
// blanks on the right. Because every character is one byte, cutting the field at its byte length
// never splits a character. Fields whose bytes themselves matter stay bytes (Bytefeld).

#include "basis/wortweise.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>

namespace verdanto {

template <std::size_t N> using Bytefeld = std::array<std::uint8_t, N>;

// The field bytes for a UTF-8 text: encoded, cut after `laenge` bytes, padded with blanks.
std::string textfeldbilden(std::string_view utf8, std::size_t laenge);

// Writes a UTF-8 text into the field, cut and padded to the field's size.
void textfeldschreiben(std::span<std::uint8_t> feld, std::string_view utf8);

// The whole field as UTF-8, trailing blanks included (positions inside a field keep their meaning);
// a NUL byte reads as a blank, so a never-written field reads as blanks only.
std::string textfeldlesen(std::span<const std::uint8_t> feld);
// The same into `ziel`, reusing its storage.
void textfeldlesen(std::span<const std::uint8_t> feld, std::string& ziel);

namespace textfelddetail {
// Whether bytes hold a NUL or a byte above 0x7F, eight at a time. Subtracting one from each byte of
// a word sets no top bit and borrows nothing while every byte lies in 1..0x7F; the lowest NUL borrows
// into its top bit, a byte above 0x7F has it set already. So the words are gathered without a test
// each (the fields are almost always clean).
inline bool nuloderhoch(const std::uint8_t* bytes, std::size_t anzahl) {
    constexpr std::uint64_t einsen = 0x0101010101010101;
    constexpr std::uint64_t hoch = 0x8080808080808080;
    if (anzahl < 8) {
        for (std::size_t i = 0; i < anzahl; ++i)
            if (bytes[i] == 0 || bytes[i] >= 0x80) return true;
        return false;
    }
    return (wortweise::odern(bytes, anzahl, [](std::uint64_t w) { return w | (w - einsen); }) & hoch) != 0;
}
} // namespace textfelddetail

// textfeldlesen for the record readers: most fields are ASCII without NULs and come into a text of
// their own length (the same field read before), so they are copied in place.
inline void textfeldeinlesen(std::span<const std::uint8_t> feld, std::string& ziel) {
    if (ziel.size() == feld.size() && !textfelddetail::nuloderhoch(feld.data(), feld.size())) {
        std::memcpy(ziel.data(), feld.data(), feld.size());
        return;
    }
    textfeldlesen(feld, ziel);
}

// Trimming removes blanks (U+0020) only; tabs, line ends and NULs stay.
std::string_view trimmen(std::string_view text);
std::string_view linkstrimmen(std::string_view text);
std::string_view rechtstrimmen(std::string_view text);
// The trimmed text as a string of its own.
std::string getrimmt(std::string_view text);

// True when the text has nothing but blanks (or nothing at all).
bool istleer(std::string_view text);

// The number of characters of a UTF-8 text, i.e. the bytes it takes on file.
std::size_t zeichenzahl(std::string_view utf8);

// The first `anzahl` characters of a UTF-8 text, cut between characters (a malformed sequence in the
// input counts as one character and comes back as U+FFFD).
std::string zeichenkuerzen(std::string_view utf8, std::size_t anzahl);
// Exactly `anzahl` characters: cut, or padded with blanks (a text field as stored, in UTF-8).
std::string zeichenfeld(std::string_view utf8, std::size_t anzahl);

} // namespace verdanto
