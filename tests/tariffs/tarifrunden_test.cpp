/*
 * Checks how shares of an amount are rounded to whole numbers: halves go to the even neighbour,
 * and results past the 64-bit range stop at its bounds. Fixed cases with written-out results come
 * first. Then a reference calculation in 128 bits runs beside the tested functions on edge values
 * and pseudo-random input, and both must agree exactly. In that reference tabellenanteilvorher
 * turns the float share into an integer fraction and bruchrundenvorher rounds it, so a changed
 * rounding rule has to be changed there too.
 */
#include "tariffs/tarifrunden.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

using namespace verdanto;

namespace {

struct Bruchfall {
    std::int64_t betrag, zähler, nenner, ergebnis;
};

class Anteilrunden : public testing::TestWithParam<Bruchfall> {};

TEST_P(Anteilrunden, HalbZurGeradenZahl) {
    const auto& f = GetParam();
    EXPECT_EQ(anteilrunden(f.betrag, f.zähler, f.nenner), f.ergebnis);
}

// Ties decide most rows: 20001 / 2 is 10000.5 and falls to 10000, while 20003 / 2 is 10001.5 and
// rises to 10002. Negative amounts mirror this. A negative divisor counts as a negative share, so
// 5 / -2 gives -2, and a zero divisor gives 0.
INSTANTIATE_TEST_SUITE_P(Faelle, Anteilrunden,
                         testing::Values(Bruchfall{402000, 19, 100, 76380}, Bruchfall{20001, 1, 2, 10000},
                                         Bruchfall{20003, 1, 2, 10002}, Bruchfall{-20001, 1, 2, -10000},
                                         Bruchfall{-20003, 1, 2, -10002}, Bruchfall{100, 125, 1000, 12},
                                         Bruchfall{100, 135, 1000, 14}, Bruchfall{250000, -8, 100, -20000},
                                         Bruchfall{300000, 350, 10000, 10500}, Bruchfall{5, 1, -2, -2},
                                         Bruchfall{7, 1, 0, 0}));

// The factor carries four decimals, so raw 9950 means 0.9950. Doubling the largest amount must
// stop at the 64-bit maximum instead of wrapping round.
TEST(Faktorrunden, VierStellenFestkomma) {
    EXPECT_EQ(faktorrunden(10500, Waehrung::vonroh(9950)), 10448); // 10447.5
    EXPECT_EQ(faktorrunden(10501, Waehrung::vonroh(9950)), 10448); // 10448.495
    EXPECT_EQ(faktorrunden(-10500, Waehrung::vonroh(9950)), -10448);
    EXPECT_EQ(faktorrunden(std::numeric_limits<std::int64_t>::max(), Waehrung::vonganz(2)),
              std::numeric_limits<std::int64_t>::max());
}

// The float counts with its exact binary value: 0.7f lies slightly below 0.7, and only the final
// rounding brings 300000 * 0.7f to 210000.
TEST(Tabellenanteilrunden, ExakterFloatwert) {
    EXPECT_EQ(tabellenanteilrunden(300000, 0.7f), 210000); // 209999.9964...
    EXPECT_EQ(tabellenanteilrunden(5, 0.5f), 2);           // 2.5
    EXPECT_EQ(tabellenanteilrunden(7, 0.5f), 4);           // 3.5
    EXPECT_EQ(tabellenanteilrunden(-7, 0.5f), -4);
    EXPECT_EQ(tabellenanteilrunden(200001, 0.5f, 500, 10000), 5000); // 5000.025
    EXPECT_EQ(tabellenanteilrunden(1000, 1.0f), 1000);
    EXPECT_EQ(tabellenanteilrunden(1000, 0.0f), 0);
}

// Infinity and NaN yield 0, while a huge finite share runs to the bound that has the sign of the
// result.
TEST(Tabellenanteilrunden, UnsinnigeAnteileOhneUeberlauf) {
    EXPECT_EQ(tabellenanteilrunden(1000, std::numeric_limits<float>::infinity()), 0);
    EXPECT_EQ(tabellenanteilrunden(1000, std::nanf("")), 0);
    EXPECT_EQ(tabellenanteilrunden(1000, std::numeric_limits<float>::max()),
              std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(tabellenanteilrunden(-1000, std::numeric_limits<float>::max()),
              std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(tabellenanteilrunden(1000, std::numeric_limits<float>::denorm_min()), 0);
    // Beyond 2^62 the product is held at 2^62 before the share: large, positive, no overflow.
    EXPECT_GT(tabellenanteilrunden(std::numeric_limits<std::int64_t>::min(), 1.5f,
                                   std::numeric_limits<std::int32_t>::min(), 1),
              std::int64_t{1} << 62);
}

} // namespace

namespace {

// The share as it was computed before the 64-bit division and the float taken from its bits:
// frexp and ldexp, every quotient in 128 bits.
std::int64_t bruchrundenvorher(__int128 zähler, __int128 nenner) {
    if (nenner <= 0) return 0;
    const bool negativ = zähler < 0;
    // Rounding works on the magnitude and restores the sign afterwards, so -2.5 becomes -2 just as
    // 2.5 becomes 2.
    const __int128 betrag = negativ ? -zähler : zähler;
    __int128 quotient = betrag / nenner;
    // Comparing twice the remainder with the divisor finds the half without fractions. For 25 / 10
    // the quotient is 2 and twice the remainder is 10, a tie that stays at the even 2; 35 / 10
    // goes from 3 to 4.
    const __int128 doppelt = betrag % nenner * 2;
    if (doppelt > nenner || (doppelt == nenner && quotient % 2 != 0)) ++quotient;
    const __int128 wert = negativ ? -quotient : quotient;
    // The bounds are applied while the value is still 128 bits wide, because the cast below would
    // otherwise drop the upper bits.
    if (wert > std::numeric_limits<std::int64_t>::max()) return std::numeric_limits<std::int64_t>::max();
    if (wert < std::numeric_limits<std::int64_t>::min()) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(wert);
}

std::int64_t tabellenanteilvorher(std::int64_t betrag, float anteil, std::int32_t zähler,
                                  std::int32_t nenner) {
    if (!std::isfinite(anteil) || nenner == 0) return 0;
    std::int64_t z = zähler;
    std::int64_t n = nenner;
    // bruchrundenvorher returns 0 for a negative divisor, so the sign moves to the numerator. Both
    // values are already 64 bits wide, which lets even the smallest 32-bit number be negated.
    if (n < 0) {
        n = -n;
        z = -z;
    }
    int exponent = 0;
    const float bruch = std::frexp(anteil, &exponent);
    // A float has at most 24 significant bits, so scaling by 2^24 gives an exact integer. For 0.5f
    // the mantissa is 8388608 and the exponent ends at -24, which is 2^23 / 2^24.
    const auto mantisse = static_cast<std::int64_t>(std::ldexp(bruch, 24));
    exponent -= 24;
    // Holding the product at 2^62 leaves room for the 24-bit mantissa and a left shift of up to
    // 30, together below 2^116.
    constexpr __int128 grenze = static_cast<__int128>(1) << 62;
    __int128 produkt = static_cast<__int128>(betrag) * z;
    if (produkt > grenze) produkt = grenze;
    if (produkt < -grenze) produkt = -grenze;
    produkt *= mantisse;
    // A zero product must leave here, since the branch for large exponents would take it for a
    // negative one and return the minimum.
    if (produkt == 0) return 0;
    __int128 teiler = n;
    if (exponent >= 0) {
        if (exponent > 30)
            return produkt > 0 ? std::numeric_limits<std::int64_t>::max()
                               : std::numeric_limits<std::int64_t>::min();
        produkt <<= exponent;
    } else {
        // The product is at most 2^86 and the divisor would be at least 2^91, so the quotient is
        // below one half and rounds to 0.
        if (-exponent > 90) return 0;
        teiler <<= -exponent;
    }
    return bruchrundenvorher(produkt, teiler);
}

} // namespace

TEST(Tabellenanteilrunden, WieDieVorigeForm) {
    constexpr std::int64_t höchst = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t tiefst = std::numeric_limits<std::int64_t>::min();
    const std::int64_t beträge[] = {
        0,         1,      -1,     5,         7, -7, 300000, -300000, 200001, 1LL << 40, (1LL << 62) - 1,
        1LL << 62, höchst, tiefst, tiefst + 1};
    // 2^-67 ends at exponent -90, the last one the reference still divides out.
    const float anteile[] = {1.0f,
                             0.5f,
                             0.7f,
                             -0.7f,
                             0.333333f,
                             1.5f,
                             0.0f,
                             -0.0f,
                             1e-20f,
                             1e20f,
                             std::ldexp(1.0f, 30),
                             std::ldexp(1.0f, 31),
                             std::ldexp(1.0f, -66),
                             std::ldexp(1.0f, -67),
                             std::numeric_limits<float>::min(),
                             std::numeric_limits<float>::denorm_min(),
                             std::numeric_limits<float>::max(),
                             std::numeric_limits<float>::infinity(),
                             std::nanf("")};
    const std::int32_t teiler[][2] = {{1, 1},
                                      {500, 10000},
                                      {19, 100},
                                      {1, 2},
                                      {1, -2},
                                      {-3, 7},
                                      {1, 0},
                                      {std::numeric_limits<std::int32_t>::min(), 1},
                                      {1, std::numeric_limits<std::int32_t>::min()},
                                      {std::numeric_limits<std::int32_t>::max(), 3}};
    for (const std::int64_t b : beträge)
        for (const float a : anteile)
            for (const auto& t : teiler)
                EXPECT_EQ(tabellenanteilrunden(b, a, t[0], t[1]), tabellenanteilvorher(b, a, t[0], t[1]))
                    << b << " x " << a << " x " << t[0] << " / " << t[1];

    // The whole share passes over the general form: the same amounts, the same bound.
    for (const std::int64_t b : beträge)
        EXPECT_EQ(tabellenanteilrunden(b, 1.0f), tabellenanteilbreit(b, 1.0f, 1, 1)) << b;

    // The fixed seed repeats the same sequence in each run, so a mismatch can be reproduced.
    std::mt19937_64 zufall(2019);
    for (int i = 0; i < 200000; ++i) {
        // The random shift spreads the amounts over all magnitudes; without it nearly all would be
        // close to the 64-bit bounds.
        const auto b = static_cast<std::int64_t>(zufall() >> (zufall() % 64)) * (zufall() % 2 ? 1 : -1);
        // Taking the raw bits as a float also brings in negative, denormal, infinite and NaN
        // shares.
        const auto a = std::bit_cast<float>(static_cast<std::uint32_t>(zufall()));
        const auto z = static_cast<std::int32_t>(static_cast<std::uint32_t>(zufall()) >> (zufall() % 32));
        auto n = static_cast<std::int32_t>(static_cast<std::uint32_t>(zufall()) >> (zufall() % 32));
        if (i % 2 == 0) n = 10000;
        ASSERT_EQ(tabellenanteilrunden(b, a, z, n), tabellenanteilvorher(b, a, z, n))
            << b << " x " << a << " x " << z << " / " << n;
        // Shares near 1 on amounts of a pay table.
        const float nah = std::bit_cast<float>(std::bit_cast<std::uint32_t>(1.0f) -
                                               static_cast<std::uint32_t>(zufall() % 4096));
        // The remainder keeps the amount within 99999999 either way. The share above lies at most
        // 4095 steps of 2^-24 below 1, so no less than about 0.99975.
        const std::int64_t cent = b % 100000000;
        ASSERT_EQ(tabellenanteilrunden(cent, nah), tabellenanteilvorher(cent, nah, 1, 1))
            << cent << " x " << nah;
    }
}

// Numerators of 2^64 in either direction force the clamping, and the divisors 0 and -5 must give
// 0.
TEST(Bruchrunden, WieDieVorigeForm) {
    const __int128 grenze = static_cast<__int128>(1) << 62;
    const __int128 zähler[] = {0,   1,          -1,          3,      -3,      5,          25,
                               -25, grenze - 1, -grenze + 1, grenze, -grenze, grenze * 4, -grenze * 4};
    const __int128 nenner[] = {1, 2, 10, 100, 2 * 3, grenze - 1, grenze, grenze * 2, 0, -5};
    // The values are cast for the failure message because streams have no output for __int128.
    for (const __int128 z : zähler)
        for (const __int128 n : nenner)
            EXPECT_EQ(bruchrunden(z, n), bruchrundenvorher(z, n))
                << static_cast<long double>(z) << " / " << static_cast<long double>(n);
}
