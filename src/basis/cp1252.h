#pragma once
// Text on file is code page 1252, text in memory is UTF-8. These two functions are the only
// place where one becomes the other.

#include "basis/wortweise.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

namespace verdanto {

// The code point of one byte. All 256 bytes have one: the five bytes the code page leaves free
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) stand for the C1 control characters of the same number, so that
// any byte sequence survives the way to UTF-8 and back.
char32_t cp1252zeichen(std::uint8_t byte);

// The byte of a code point, or nullopt when the code page has none for it.
std::optional<std::uint8_t> cp1252byte(char32_t zeichen);

// True when every byte is below 0x80: such text reads the same in code page 1252 and UTF-8. Inline,
// word by word: every text field of every record read, compared or stored passes here.
inline bool nurascii(std::string_view text) {
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    std::uint64_t oder = 0;
    if (text.size() >= 8)
        oder = wortweise::odern(p, text.size(), [](std::uint64_t w) { return w; });
    else
        for (std::size_t i = 0; i < text.size(); ++i)
            oder |= p[i];
    return (oder & 0x8080808080808080) == 0;
}

// Bytes in code page 1252 (one char per byte) as UTF-8.
std::string cp1252nachutf8(std::string_view bytes);

// UTF-8 as bytes in code page 1252. A character the code page cannot hold becomes '?', as does every
// malformed sequence of the input (stray continuation byte, cut-off sequence, overlong form, surrogate,
// value above U+10FFFF): one '?' per malformed sequence, and reading resumes at the next possible start.
std::string utf8nachcp1252(std::string_view utf8);

// The code points of a UTF-8 text; every malformed sequence becomes U+FFFD, cut as above.
std::u32string utf8zerlegen(std::string_view utf8);

// The bytes the first `anzahl` characters of a UTF-8 text take (the whole text when it has fewer),
// characters counted as utf8zerlegen counts them: a cut there is a cut between characters.
std::size_t utf8zeichenbytes(std::string_view utf8, std::size_t anzahl);

// Code points as UTF-8 (a surrogate or a value above U+10FFFF becomes U+FFFD).
std::string utf8bilden(std::u32string_view zeichen);

// Bytes in code page 1252 in upper case, letter by letter as the code page pairs them (ä becomes Ä,
// š becomes Š, ÿ becomes Ÿ; ß and the other bytes stay).
std::string cp1252großschreiben(std::string bytes);

} // namespace verdanto
