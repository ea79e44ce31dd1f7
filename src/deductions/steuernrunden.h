#pragma once
// Exact whole-cent arithmetic of the wage-tax driver: quotients with a chosen rounding, and the
// partial-month factor, a 32-bit float, taken at its exact binary value. Nothing here goes through
// binary floating point, so a tie is a tie and a cent is never lost to a representation error.

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

namespace verdanto {

// The same always in 128 bits: what teilengerade does where the operands leave 64 bits, and the
// yardstick its 64-bit path is tested against.
std::int64_t teilengeradebreit(__int128 zähler, __int128 nenner);

// zähler / nenner (nenner > 0), to the nearest whole number with ties to even. Inline, so that the
// fixed divisors of the callers (100, 10000, ...) become multiplications; operands that fit 64 bits
// (nearly all) never reach the 128-bit division, a library call many times slower.
inline std::int64_t teilengerade(__int128 zähler, __int128 nenner) {
    constexpr __int128 klein = std::numeric_limits<std::int64_t>::min();
    constexpr __int128 groß = std::numeric_limits<std::int64_t>::max();
    if (nenner <= 0 || zähler < klein || zähler > groß || nenner > groß) return teilengeradebreit(zähler, nenner);
    const auto z = static_cast<std::int64_t>(zähler);
    const auto n = static_cast<std::int64_t>(nenner);
    std::int64_t quotient = z / n;
    const std::int64_t rest = z % n;
    if (rest == 0) {
        // A whole quotient (an amount in whole cents, most of them) needs no rounding. As the 128-bit
        // path clamps: the one quotient outside +-(2^63 - 1) is INT64_MIN / 1.
        return quotient == std::numeric_limits<std::int64_t>::min()
                   ? -std::numeric_limits<std::int64_t>::max()
                   : quotient;
    }
    // Twice the remainder stays below 2^64 as an unsigned number.
    const std::uint64_t doppelt =
        (rest < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(rest) : static_cast<std::uint64_t>(rest)) * 2;
    const auto teiler = static_cast<std::uint64_t>(n);
    // A remainder means n >= 2, so the quotient lies far from the ends of the range.
    if (doppelt > teiler || (doppelt == teiler && quotient % 2 != 0)) quotient += z < 0 ? -1 : 1;
    return quotient;
}
// The same always in 128 bits (see teilenabschneiden).
std::int64_t teilenabschneidenbreit(__int128 zähler, __int128 nenner);

// zähler / nenner (nenner > 0), cut toward zero; inline for the same reason as teilengerade.
inline std::int64_t teilenabschneiden(__int128 zähler, __int128 nenner) {
    constexpr __int128 klein = std::numeric_limits<std::int64_t>::min();
    constexpr __int128 groß = std::numeric_limits<std::int64_t>::max();
    if (nenner <= 0 || zähler < klein || zähler > groß || nenner > groß)
        return teilenabschneidenbreit(zähler, nenner);
    const std::int64_t quotient = static_cast<std::int64_t>(zähler) / static_cast<std::int64_t>(nenner);
    return quotient == std::numeric_limits<std::int64_t>::min() ? -std::numeric_limits<std::int64_t>::max()
                                                                : quotient;
}

// A float as an exact fraction zähler / nenner with nenner a power of two. Factors that are not
// finite, not above 0, below 2^-56 or above 2^64 have no fraction (they count as "no factor").
struct Exaktfaktor {
    __int128 zähler = 1;
    __int128 nenner = 1;
};
// The factor of a float whose exponent field is 0 (zero and subnormal numbers), taken apart by frexp;
// out of line, as no month needs it.
std::optional<Exaktfaktor> exaktfaktorsubnormal(float faktor);

// Inline: every month asks for its partial-month factor and for the levy's social-insurance share.
inline std::optional<Exaktfaktor> exaktfaktor(float faktor) {
    if (faktor == 1.0f) return Exaktfaktor{}; // a full month, most months
    if (!std::isfinite(faktor) || faktor <= 0.0f) return std::nullopt;
    const auto bits = std::bit_cast<std::uint32_t>(faktor);
    const int biasexponent = static_cast<int>((bits >> 23) & 0xFF);
    if (biasexponent == 0) return exaktfaktorsubnormal(faktor);
    // A normal number from its bits: the 24-bit significand with its leading one, and the exponent it
    // stands at (faktor = ganz * 2^verschiebung).
    const std::int64_t ganz = (bits & 0x7FFFFF) | 0x800000;
    const int verschiebung = biasexponent - 150;
    if (verschiebung < -80 || verschiebung > 40) return std::nullopt;
    Exaktfaktor f;
    if (verschiebung >= 0) {
        f.zähler = static_cast<__int128>(ganz) << verschiebung;
    } else {
        f.zähler = ganz;
        f.nenner = static_cast<__int128>(1) << -verschiebung;
    }
    return f;
}

} // namespace verdanto
