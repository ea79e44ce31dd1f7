#include "tariffs/tarifrunden.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

namespace verdanto {

namespace {

constexpr __int128 produktgrenze = static_cast<__int128>(1) << 62;

std::int64_t auf64(__int128 wert) {
    if (wert > std::numeric_limits<std::int64_t>::max()) return std::numeric_limits<std::int64_t>::max();
    if (wert < std::numeric_limits<std::int64_t>::min()) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(wert);
}

} // namespace

namespace {

// The same rounding in 64 bits, for operands below 2^62: twice the remainder stays below 2^63.
std::int64_t bruchrunden64(std::int64_t zähler, std::int64_t nenner) {
    const bool negativ = zähler < 0;
    const std::int64_t betrag = negativ ? -zähler : zähler;
    std::int64_t quotient = betrag / nenner;
    const std::int64_t doppelt = betrag % nenner * 2;
    if (doppelt > nenner || (doppelt == nenner && quotient % 2 != 0)) ++quotient;
    return negativ ? -quotient : quotient;
}

// A float as mantisse * 2^exponent with a mantissa of 2^23..2^24 (sign included), as frexp and
// ldexp give it; a normal float is taken from its bits, every month takes the table share apart.
void floatzerlegen(float wert, std::int64_t& mantisse, int& exponent) {
    const auto bits = std::bit_cast<std::uint32_t>(wert);
    const int feld = static_cast<int>((bits >> 23) & 0xFF);
    if (feld == 0) {
        const float bruch = std::frexp(wert, &exponent);
        mantisse = static_cast<std::int64_t>(std::ldexp(bruch, 24));
        exponent -= 24;
        return;
    }
    const auto betrag = static_cast<std::int64_t>((bits & 0x7FFFFF) | 0x800000);
    mantisse = (bits >> 31) != 0 ? -betrag : betrag;
    exponent = feld - 150;
}

} // namespace

std::int64_t bruchrunden(__int128 zähler, __int128 nenner) {
    if (nenner <= 0) return 0;
    constexpr __int128 grenze = static_cast<__int128>(1) << 62;
    if (zähler > -grenze && zähler < grenze && nenner < grenze)
        return bruchrunden64(static_cast<std::int64_t>(zähler), static_cast<std::int64_t>(nenner));
    const bool negativ = zähler < 0;
    const __int128 betrag = negativ ? -zähler : zähler;
    __int128 quotient = betrag / nenner;
    const __int128 rest = betrag % nenner;
    const __int128 doppelt = rest * 2;
    if (doppelt > nenner || (doppelt == nenner && quotient % 2 != 0)) ++quotient;
    return auf64(negativ ? -quotient : quotient);
}

std::int64_t anteilrunden(std::int64_t betrag, std::int64_t zähler, std::int64_t nenner) {
    if (nenner < 0) {
        nenner = -nenner;
        zähler = -zähler;
    }
    return bruchrunden(static_cast<__int128>(betrag) * zähler, nenner);
}

std::int64_t faktorrunden(std::int64_t betrag, Waehrung faktor) {
    // |betrag| and |roh| are below 2^63, so the product stays below 2^126.
    return bruchrunden(static_cast<__int128>(betrag) * faktor.roh(), Waehrung::einheit);
}

std::int64_t tabellenanteilbreit(std::int64_t betrag, float anteil, std::int32_t zähler,
                                 std::int32_t nenner) {
    if (!std::isfinite(anteil) || nenner == 0) return 0;
    std::int64_t z = zähler;
    std::int64_t n = nenner;
    if (n < 0) {
        n = -n;
        z = -z;
    }
    // anteil = mantisse * 2^exponent exactly, with a mantissa of at most 24 bits.
    std::int64_t mantisse = 0;
    int exponent = 0;
    floatzerlegen(anteil, mantisse, exponent);

    // Amount times numerator is kept within 2^62 (far beyond any amount on file), so that the
    // product with the mantissa stays below 2^86 and the divisor below 2^122.
    __int128 produkt = static_cast<__int128>(betrag) * z;
    if (produkt > produktgrenze) produkt = produktgrenze;
    if (produkt < -produktgrenze) produkt = -produktgrenze;
    produkt *= mantisse;
    if (produkt == 0) return 0;
    __int128 teiler = n;
    if (exponent >= 0) {
        if (exponent > 30)
            return produkt > 0 ? std::numeric_limits<std::int64_t>::max()
                               : std::numeric_limits<std::int64_t>::min();
        produkt <<= exponent;
    } else {
        // Below 2^-90 the quotient is less than 1/16 of a cent.
        if (-exponent > 90) return 0;
        teiler <<= -exponent;
    }
    return bruchrunden(produkt, teiler);
}

} // namespace verdanto
