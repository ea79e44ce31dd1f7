#include "deductions/steuernrunden.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

namespace verdanto {
namespace {

constexpr std::int64_t größte = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kleinste = std::numeric_limits<std::int64_t>::min();

TEST(Teilengerade, TiesGoToTheEvenQuotientOnBothSides) {
    struct Fall {
        std::int64_t zähler, nenner, erwartet;
    };
    const Fall fälle[] = {
        {5, 2, 2},   {7, 2, 4},    {-5, 2, -2}, {-7, 2, -4},  {6, 4, 2},   {10, 4, 2},
        {14, 4, 4},  {-14, 4, -4}, {1, 3, 0},   {2, 3, 1},    {-2, 3, -1}, {0, 7, 0},
        {25, 10, 2}, {35, 10, 4},  {12345, 100, 123}, {12350, 100, 124}, {-12350, 100, -124},
    };
    for (const Fall& f : fälle)
        EXPECT_EQ(teilengerade(f.zähler, f.nenner), f.erwartet) << f.zähler << " / " << f.nenner;
}

TEST(Teilengerade, EndsOfTheRangeAndNoDivisor) {
    EXPECT_EQ(teilengerade(kleinste, 1), -größte); // clamped as the 128-bit path does
    EXPECT_EQ(teilengerade(größte, 1), größte);
    EXPECT_EQ(teilengerade(kleinste, größte), -1);
    EXPECT_EQ(teilengerade(größte, größte), 1);
    EXPECT_EQ(teilengerade(größte - 1, größte), 1);
    EXPECT_EQ(teilengerade(größte / 2, größte), 0); // just below one half
    EXPECT_EQ(teilengerade(größte / 2 + 1, größte), 1);
    EXPECT_EQ(teilengerade(kleinste, 2), kleinste / 2);
    EXPECT_EQ(teilengerade(5, 0), 0);
    EXPECT_EQ(teilengerade(5, -3), 0);
    EXPECT_EQ(teilenabschneiden(kleinste, 1), -größte);
    EXPECT_EQ(teilenabschneiden(-7, 2), -3);
    EXPECT_EQ(teilenabschneiden(7, 0), 0);
}

// Numbers of every size: the bit length is drawn first, so small and large operands are equally common.
__int128 zahl(std::mt19937_64& zufall, int höchstbits) {
    const int bits = static_cast<int>(zufall() % static_cast<std::uint64_t>(höchstbits + 1));
    unsigned __int128 wert = (static_cast<unsigned __int128>(zufall()) << 64) | zufall();
    wert = bits == 0 ? 0 : wert >> (128 - bits);
    const auto z = static_cast<__int128>(wert);
    return (zufall() & 1) != 0 ? -z : z;
}

// The 64-bit path gives what the 128-bit division gives, ties and clamping included, for operands in
// and around the 64-bit range and for the small divisors of the calculation with exact halves.
TEST(Teilengerade, SixtyFourBitPathEqualsTheWideDivision) {
    std::mt19937_64 zufall(20261212);
    for (int i = 0; i < 2'000'000; ++i) {
        const __int128 zähler = zahl(zufall, 66);
        __int128 nenner = zahl(zufall, 65);
        if (nenner < 0) nenner = -nenner;
        ASSERT_EQ(teilengerade(zähler, nenner), teilengeradebreit(zähler, nenner))
            << static_cast<long double>(zähler) << " / " << static_cast<long double>(nenner);
        if (nenner > 0) {
            const __int128 abgeschnitten = zähler / nenner;
            const __int128 erwartet = abgeschnitten > größte ? größte : abgeschnitten < -größte ? -größte : abgeschnitten;
            ASSERT_EQ(teilenabschneiden(zähler, nenner), static_cast<std::int64_t>(erwartet));
            ASSERT_EQ(teilenabschneiden(zähler, nenner), teilenabschneidenbreit(zähler, nenner));
        }
    }
    const std::int64_t teiler[] = {2, 4, 10, 100, 1000, 10000, 1000000};
    for (int i = 0; i < 1'000'000; ++i) {
        const std::int64_t nenner = teiler[zufall() % std::size(teiler)];
        // Quotient plus an exact half, a half minus one and a half plus one.
        const __int128 grund = zahl(zufall, 50) * nenner + nenner / 2 + static_cast<int>(zufall() % 3) - 1;
        const __int128 zähler = (zufall() & 1) != 0 ? -grund : grund;
        ASSERT_EQ(teilengerade(zähler, nenner), teilengeradebreit(zähler, nenner));
        // Whole quotients, which skip the rounding.
        const __int128 ganz = zahl(zufall, 50) * nenner;
        ASSERT_EQ(teilengerade(ganz, nenner), teilengeradebreit(ganz, nenner));
    }
}

// The fraction is the float's exact value, for normal and subnormal numbers alike, and the limits hold.
TEST(Exaktfaktor, GenauDerWertDesFloat) {
    const float fälle[] = {1.0f, 0.5f, 0.1f, 0.3333333f, 1.0f / 30.0f, 7.0f / 31.0f, 0.025f, 123456.78f,
                           std::ldexp(1.0f, 40), std::ldexp(1.0f, 41), std::ldexp(1.0f, -56),
                           std::ldexp(1.5f, -57), std::numeric_limits<float>::denorm_min(),
                           std::numeric_limits<float>::min(), std::numeric_limits<float>::max()};
    for (const float f : fälle) {
        const auto e = exaktfaktor(f);
        int exponent = 0;
        const float mantisse = std::frexp(f, &exponent);
        const int verschiebung = exponent - 24;
        if (verschiebung < -80 || verschiebung > 40) {
            EXPECT_FALSE(e.has_value()) << f;
            continue;
        }
        ASSERT_TRUE(e.has_value()) << f;
        // zähler / nenner == f exactly: compared as long doubles, which hold 64 bits.
        EXPECT_EQ(static_cast<long double>(e->zähler) / static_cast<long double>(e->nenner),
                  static_cast<long double>(f))
            << f;
        // A full month is the fraction 1 / 1 at once; other factors keep their 24-bit significand.
        if (f == 1.0f)
            EXPECT_TRUE(e->zähler == 1 && e->nenner == 1);
        else
            EXPECT_EQ(e->zähler, static_cast<__int128>(std::ldexp(mantisse, 24)) << std::max(verschiebung, 0))
                << f;
    }
    for (const float f : {0.0f, -1.0f, std::numeric_limits<float>::infinity(), std::nanf("")})
        EXPECT_FALSE(exaktfaktor(f).has_value()) << f;
}

} // namespace
} // namespace verdanto
