/*
 * Moves values between typed fields and the bytes of one record. Every write goes through the
 * mutable bereich, which checks offset and length first, so a field that does not fit throws
 * before a single byte changes. Integers, floats and truth values meet in schreibeganzzahl; text
 * and raw bytes are placed straight into the checked span.
 */
#include "basis/satzpuffer.h"

#include <algorithm>
#include <bit>
#include <stdexcept>
#include <utility>

namespace verdanto {

void Satzpuffer::leeren() {
    std::fill(daten_.begin(), daten_.end(), 0);
}

void satzbereichfehler(std::size_t offset, std::size_t laenge, std::size_t satzlaenge) {
    throw std::out_of_range("Feld bei Offset " + std::to_string(offset) + " mit " + std::to_string(laenge) +
                            " Bytes liegt außerhalb des Satzes von " + std::to_string(satzlaenge) + " Bytes");
}

std::span<std::uint8_t> Satzpuffer::bereich(std::size_t offset, std::size_t laenge) {
    // The const overload does the range check, so the rule exists once; only its distance from the
    // start of daten_ is reused to form the writable span.
    const auto geprueft = std::as_const(*this).bereich(offset, laenge);
    return std::span<std::uint8_t>(daten_).subspan(geprueft.data() - daten_.data(), laenge);
}

// The lowest byte goes first, so 0x1234 with a width of 2 is stored as 34 12. Bits of wert above
// the width are dropped.
void Satzpuffer::schreibeganzzahl(std::size_t offset, std::size_t breite, std::uint64_t wert) {
    const auto b = bereich(offset, breite);
    for (std::size_t k = 0; k < breite; ++k)
        b[k] = static_cast<std::uint8_t>(wert >> (8 * k));
}

std::string Satzpuffer::lesetext(std::size_t offset, std::size_t laenge) const {
    return textfeldlesen(bereich(offset, laenge));
}

void Satzpuffer::schreibebyte(std::size_t offset, std::uint8_t wert) {
    bereich(offset, 1)[0] = wert;
}

void Satzpuffer::schreibeint16(std::size_t offset, std::int16_t wert) {
    schreibeganzzahl(offset, 2, static_cast<std::uint16_t>(wert));
}

void Satzpuffer::schreibeint32(std::size_t offset, std::int32_t wert) {
    schreibeganzzahl(offset, 4, static_cast<std::uint32_t>(wert));
}

void Satzpuffer::schreibeint64(std::size_t offset, std::int64_t wert) {
    schreibeganzzahl(offset, 8, static_cast<std::uint64_t>(wert));
}

void Satzpuffer::schreibefloat(std::size_t offset, float wert) {
    schreibeganzzahl(offset, 4, std::bit_cast<std::uint32_t>(wert));
}

void Satzpuffer::schreibedouble(std::size_t offset, double wert) {
    schreibeganzzahl(offset, 8, std::bit_cast<std::uint64_t>(wert));
}

void Satzpuffer::schreibebool(std::size_t offset, bool wert) {
    // Both bytes are written, so no old bit survives that lesebool would still read as true.
    schreibeganzzahl(offset, 2, wert ? 0xFFFF : 0);
}

void Satzpuffer::schreibetext(std::size_t offset, std::size_t laenge, std::string_view utf8) {
    textfeldschreiben(bereich(offset, laenge), utf8);
}

void Satzpuffer::schreibebytes(std::size_t offset, std::span<const std::uint8_t> quelle) {
    const auto ziel = bereich(offset, quelle.size());
    std::copy(quelle.begin(), quelle.end(), ziel.begin());
}

} // namespace verdanto
