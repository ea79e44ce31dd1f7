#pragma once
// One record in memory, as bytes, with little-endian codecs at byte offsets. Records on file are
// packed: each field follows the previous one without alignment.
//
// An offset outside the record is a fault of the layout, not of the data: it throws
// std::out_of_range instead of touching memory that is not the record.

#include "basis/textfeld.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace verdanto {

// A little-endian number of as many bytes as given (at most eight).
inline std::uint64_t ganzzahllesen(std::span<const std::uint8_t> bytes) {
    std::uint64_t wert = 0;
    for (std::size_t k = bytes.size(); k-- > 0;)
        wert = (wert << 8) | bytes[k];
    return wert;
}

// Throws std::out_of_range for a field at `offset` of `laenge` bytes outside a record of `satzlaenge`
// bytes, naming both.
[[noreturn]] void satzbereichfehler(std::size_t offset, std::size_t laenge, std::size_t satzlaenge);

class Satzpuffer {
public:
    // A record of `laenge` zero bytes.
    explicit Satzpuffer(std::size_t laenge = 0) : daten_(laenge, 0) {}

    std::size_t laenge() const { return daten_.size(); }
    std::span<std::uint8_t> bytes() { return daten_; }
    std::span<const std::uint8_t> bytes() const { return daten_; }
    void leeren();

    // The number fields are read for every field of every record, so they are defined here.
    std::uint8_t lesebyte(std::size_t offset) const { return bereich(offset, 1)[0]; }
    std::int16_t leseint16(std::size_t offset) const {
        return static_cast<std::int16_t>(static_cast<std::uint16_t>(leseganzzahl(offset, 2)));
    }
    std::int32_t leseint32(std::size_t offset) const {
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(leseganzzahl(offset, 4)));
    }
    std::int64_t leseint64(std::size_t offset) const {
        return static_cast<std::int64_t>(leseganzzahl(offset, 8));
    }
    float lesefloat(std::size_t offset) const {
        return std::bit_cast<float>(static_cast<std::uint32_t>(leseganzzahl(offset, 4)));
    }
    double lesedouble(std::size_t offset) const { return std::bit_cast<double>(leseganzzahl(offset, 8)); }
    // A two-byte truth value: any bit set reads as true.
    bool lesebool(std::size_t offset) const { return leseganzzahl(offset, 2) != 0; }
    // A fixed-length text field as UTF-8, full length (see textfeldlesen).
    std::string lesetext(std::size_t offset, std::size_t laenge) const;
    std::span<const std::uint8_t> lesebytes(std::size_t offset, std::size_t laenge) const {
        return bereich(offset, laenge);
    }

    void schreibebyte(std::size_t offset, std::uint8_t wert);
    void schreibeint16(std::size_t offset, std::int16_t wert);
    void schreibeint32(std::size_t offset, std::int32_t wert);
    void schreibeint64(std::size_t offset, std::int64_t wert);
    void schreibefloat(std::size_t offset, float wert);
    void schreibedouble(std::size_t offset, double wert);
    // True is written as all bits set (-1), false as 0.
    void schreibebool(std::size_t offset, bool wert);
    // Encoded, cut and blank-padded to `laenge` bytes (see textfeldschreiben).
    void schreibetext(std::size_t offset, std::size_t laenge, std::string_view utf8);
    void schreibebytes(std::size_t offset, std::span<const std::uint8_t> quelle);

    friend bool operator==(const Satzpuffer&, const Satzpuffer&) = default;

private:
    std::span<const std::uint8_t> bereich(std::size_t offset, std::size_t laenge) const {
        if (offset > daten_.size() || laenge > daten_.size() - offset) bereichfehler(offset, laenge);
        return std::span<const std::uint8_t>(daten_).subspan(offset, laenge);
    }
    std::span<std::uint8_t> bereich(std::size_t offset, std::size_t laenge);
    [[noreturn]] void bereichfehler(std::size_t offset, std::size_t laenge) const {
        satzbereichfehler(offset, laenge, daten_.size());
    }
    std::uint64_t leseganzzahl(std::size_t offset, std::size_t breite) const {
        return ganzzahllesen(bereich(offset, breite));
    }
    void schreibeganzzahl(std::size_t offset, std::size_t breite, std::uint64_t wert);

    std::vector<std::uint8_t> daten_;
};

} // namespace verdanto
