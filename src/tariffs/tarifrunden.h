#pragma once
// The products of the tariff lookup: an amount in cents times a factor, rounded once to the whole
// cent, a half cent to the even cent. Every product is formed exactly (128-bit), so no intermediate
// rounding can move a result across a half cent, and nothing overflows whatever a file holds.
// Results that go back into a 32-bit line value are clamped to that range.

#include "basis/waehrung.h"

#include <algorithm>
#include <cstdint>

namespace verdanto {

// zähler / nenner rounded half to even; nenner must be above 0.
std::int64_t bruchrunden(__int128 zähler, __int128 nenner);

// betrag * zähler / nenner, rounded half to even (0.19 = 19 / 100, 0.5 = 1 / 2 ...).
std::int64_t anteilrunden(std::int64_t betrag, std::int64_t zähler, std::int64_t nenner);

// betrag * faktor with a factor of four decimals (the year factors), rounded half to even.
std::int64_t faktorrunden(std::int64_t betrag, Waehrung faktor);

// betrag * zähler / nenner * anteil with the exact binary value of the float share (the table share),
// rounded once, half to even. A share that is not finite gives 0.
std::int64_t tabellenanteilbreit(std::int64_t betrag, float anteil, std::int32_t zähler, std::int32_t nenner);
inline std::int64_t tabellenanteilrunden(std::int64_t betrag, float anteil, std::int32_t zähler = 1,
                                         std::int32_t nenner = 1) {
    // The whole table share without a fraction, nearly every month: the amount itself, within the
    // bound the general form holds the product to.
    constexpr std::int64_t grenze = std::int64_t{1} << 62;
    if (anteil == 1.0f && zähler == 1 && nenner == 1) return std::clamp(betrag, -grenze, grenze);
    return tabellenanteilbreit(betrag, anteil, zähler, nenner);
}

} // namespace verdanto
