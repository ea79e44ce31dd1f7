#include "deductions/sozialversicherungrunden.h"

#include "basis/zahlfehler.h"
#include "basis/zahlrunden.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <random>
#include <vector>

namespace verdanto {
namespace {

Waehrung w(const char* text) {
    return *Waehrung::vontext(text);
}

struct Rundungsfall {
    const char* betrag;
    const char* erwartet;
};

TEST(Centregel, PositiveGoUpFromFourNinetyFiveNegativeAreCut) {
    const Rundungsfall fälle[] = {
        {"96134.0778", "96134"}, {"100.495", "101"}, {"100.4949", "100"},
        {"100.485", "100"},      {"100.5", "101"},   {"100", "100"},
        {"-100.9", "-100"},      {"-100.5", "-100"}, {"0", "0"},
    };
    for (const auto& f : fälle)
        EXPECT_EQ(centregel(w(f.betrag)), w(f.erwartet)) << f.betrag;
}

// Whole cents skip the rounding: the result is that of the full rule on every side of a cent.
TEST(Centregel, GanzeCentGleichDerVollenRegel) {
    const auto voll = [](Waehrung betrag) {
        const std::int64_t hundertstel = (betrag * 100).runden(0).roh() / Waehrung::einheit;
        const Waehrung ganz = betrag.abschneiden();
        return hundertstel % 100 > 49 ? ganz + Waehrung::vonganz(1) : ganz;
    };
    const std::int64_t grenze = std::numeric_limits<std::int64_t>::max() / 100 - 3 * Waehrung::einheit;
    for (const std::int64_t mitte :
         {std::int64_t{0}, std::int64_t{12345} * Waehrung::einheit, -std::int64_t{12345} * Waehrung::einheit,
          grenze / Waehrung::einheit * Waehrung::einheit,
          -(grenze / Waehrung::einheit * Waehrung::einheit)}) {
        for (std::int64_t d = -2 * Waehrung::einheit; d <= 2 * Waehrung::einheit; d += 25) {
            const Waehrung betrag = Waehrung::vonroh(mitte + d);
            EXPECT_EQ(centregel(betrag), voll(betrag)) << betrag.roh();
        }
    }
}

// The rate read from a float is vonfloat's value for every float: rates of law, ties (m / 32 is an
// exact half of a ten-thousandth), random floats of every size, and what vonfloat refuses.
TEST(Satzausfloat, GleichDerAllgemeinenUmwandlung) {
    std::vector<float> fälle;
    for (int k = 0; k <= 100000; ++k) {
        fälle.push_back(static_cast<float>(k) / 10000.0f);
        fälle.push_back(static_cast<float>(k / 100.0));
    }
    std::mt19937_64 zufall(1995);
    for (int i = 0; i < 200000; ++i) {
        const auto m = static_cast<float>(zufall() % (1u << 24));
        const int e = static_cast<int>(zufall() % 90) - 70;
        fälle.push_back(std::ldexp(m, e));
        fälle.push_back(std::ldexp(2.0f * static_cast<float>(zufall() % (1u << 20)) + 1.0f, -5)); // a tie
    }
    fälle.insert(fälle.end(), {0.0f, -0.0f, 0.03125f, 0.09375f, 4.503599e11f, 4.5035996e11f, 4.5036e11f,
                               std::numeric_limits<float>::denorm_min(), std::numeric_limits<float>::min()});
    for (const float f : std::vector<float>(fälle))
        fälle.push_back(-f);
    for (const float f : fälle)
        ASSERT_EQ(satzausfloat(f), Waehrung::vonfloat(f)) << f;
    for (const float f : {std::numeric_limits<float>::max(), -std::numeric_limits<float>::max(),
                          std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()})
        EXPECT_THROW(satzausfloat(f), Ueberlauf) << f;
}

TEST(Produktregel, HundredthsEndingInFiftyOrMoreGoUpByHalfACent) {
    // 1234.56 euros x 9.3 % = 1148140.8 hundredths: ends in 41, stays; the cent part keeps a fraction.
    EXPECT_EQ(produktregel(w("1148140.8")), w("11481.408"));
    // 1148150 ends in 50: + 50 hundredths -> 11482.00 cents.
    EXPECT_EQ(produktregel(w("1148150")), w("11482"));
    // 1148250 -> 1148300: the even rule alone would have given 11482.
    EXPECT_EQ(produktregel(w("1148250")), w("11483"));
}

TEST(Produktregel, WholeHundredthsRoundHalfUp) {
    EXPECT_EQ(produktregelganz(675000), 6750); // 450.00 euros x 15 %
    EXPECT_EQ(produktregelganz(154312), 1543); // 1234.50 euros x 1.25 %, integer part
    EXPECT_EQ(produktregelganz(154250), 1543); // ends in 50: half up
    EXPECT_EQ(produktregelganz(154349), 1543);
}

TEST(Anteilcent, HalfUpFromTheExactProduct) {
    struct Fall {
        std::int64_t basis;
        const char* satz;
        int teiler;
        std::int64_t erwartet;
    };
    const Fall fälle[] = {
        {200543, "9.3", 1, 18650},  // 186.50499 euros: no intermediate rounding to 186.51
        {150500, "7.3", 1, 10987},  // 109.865: half a cent goes up
        {151000, "0.45", 1, 680},   // 6.795: the rate is exact, not a float just below 0.45
        {150000, "18.6", 2, 13950}, // half of 18.6 % exactly
        {150040, "2.5", 2, 1876},   // 18.755 at the half rate
        {-150500, "7.3", 1, -10987}, {0, "7.3", 1, 0},
    };
    for (const auto& f : fälle)
        EXPECT_EQ(anteilcent(f.basis, w(f.satz), f.teiler), f.erwartet) << f.basis << " " << f.satz;
    // A divisor that is not positive is refused on every path.
    EXPECT_THROW(anteilcent(150500, w("7.3"), 0), DivisionDurchNull);
    EXPECT_THROW(anteilcent(150500, w("7.3"), -2), DivisionDurchNull);
}

// The share as it was computed before the 64-bit form: the whole product in 128 bits. Twice a
// product beyond 2^125 does not fit there; those are checked by hand below.
std::optional<std::int64_t> anteilcentvorher(std::int64_t basis, Waehrung satzprozent, int teiler) {
    const __int128 nenner = static_cast<__int128>(100) * Waehrung::einheit * teiler;
    const __int128 zähler = static_cast<__int128>(basis) * satzprozent.roh();
    const __int128 betrag = zähler < 0 ? -zähler : zähler;
    if (betrag >= static_cast<__int128>(1) << 125) ADD_FAILURE() << "beyond the previous form";
    const __int128 gerundet = (betrag * 2 + nenner) / (nenner * 2);
    const __int128 ergebnis = zähler < 0 ? -gerundet : gerundet;
    if (ergebnis > INT64_MAX || ergebnis < INT64_MIN) return std::nullopt;
    return static_cast<std::int64_t>(ergebnis);
}

std::optional<std::int64_t> anteilcentjetzt(std::int64_t basis, Waehrung satzprozent, int teiler) {
    try {
        return anteilcent(basis, satzprozent, teiler);
    } catch (const Ueberlauf&) {
        return std::nullopt;
    }
}

TEST(Anteilcent, SameAsTheFullProductAtTheEdges) {
    constexpr std::int64_t höchst = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t tiefst = std::numeric_limits<std::int64_t>::min();
    constexpr std::int64_t grenze = std::int64_t{1} << 62;
    struct Fall {
        std::int64_t basis;
        std::int64_t satzroh;
        int teiler;
    };
    const Fall fälle[] = {
        {150500, 73000, 1},
        {-150500, 73000, 1},
        {150500, -73000, 1},
        {-150500, -73000, 2},
        {1, 500000, 1},
        {1, 499999, 1},
        {-1, 500000, 1},
        {3, 500000, 2},
        {0, 73000, 1},
        {150500, 0, 1},
        {grenze - 1, 1, 1},
        {grenze, 1, 1},
        {-grenze + 1, 1, 1},
        {-grenze, 1, 1},
        {grenze / 2, 2, 1},
        {grenze / 2, -2, 1},
        {höchst, 1, 1},
        {tiefst, 1, 1},
        {tiefst, -1, 1},
        {höchst, 10000, 1},
        {grenze - 1, 1, std::numeric_limits<int>::max()},
        {tiefst, 1, std::numeric_limits<int>::max()},
        {2147483647, 1000000, 1},
        {-2147483647, 999999, 2},
    };
    for (const Fall& f : fälle)
        EXPECT_EQ(anteilcentjetzt(f.basis, Waehrung::vonroh(f.satzroh), f.teiler),
                  anteilcentvorher(f.basis, Waehrung::vonroh(f.satzroh), f.teiler))
            << f.basis << " x " << f.satzroh << " / " << f.teiler;

    // Products near 2^126: far beyond the result's range, refused without overflowing on the way.
    EXPECT_EQ(anteilcentjetzt(höchst, Waehrung::vonroh(höchst), 1), std::nullopt);
    EXPECT_EQ(anteilcentjetzt(tiefst, Waehrung::vonroh(tiefst), 1), std::nullopt);
    EXPECT_EQ(anteilcentjetzt(tiefst, Waehrung::vonroh(höchst), 1), std::nullopt);
    // The largest product that still fits after the division: 2^63 - 1 cents (the .5 goes up).
    EXPECT_EQ(anteilcentjetzt(höchst, Waehrung::vonroh(1000000), 1), höchst);
    EXPECT_EQ(anteilcentjetzt(höchst, Waehrung::vonroh(1000001), 1), std::nullopt);
    EXPECT_EQ(anteilcentjetzt(tiefst, Waehrung::vonroh(1000000), 1), tiefst);
    EXPECT_EQ(anteilcentjetzt(tiefst, Waehrung::vonroh(-1000000), 1), std::nullopt);

    // Bases and rates of every size, with the halves they produce.
    std::mt19937_64 zufall(7300);
    for (int i = 0; i < 100000; ++i) {
        const int bitsbasis = static_cast<int>(zufall() % 63);
        // Below 2^(bits + 1) each, so the product stays below 2^125.
        const int bitssatz =
            static_cast<int>(zufall() % static_cast<std::uint64_t>(std::min(62, 123 - bitsbasis) + 1));
        const auto basis = static_cast<std::int64_t>(zufall() >> (63 - bitsbasis)) * (zufall() % 2 ? 1 : -1);
        const auto satz = static_cast<std::int64_t>(zufall() >> (63 - bitssatz)) * (zufall() % 2 ? 1 : -1);
        const int teiler = 1 + static_cast<int>(zufall() % 3);
        ASSERT_EQ(anteilcentjetzt(basis, Waehrung::vonroh(satz), teiler),
                  anteilcentvorher(basis, Waehrung::vonroh(satz), teiler))
            << basis << " x " << satz << " / " << teiler;
    }
}

// A contribution field holds 32 bits: a share beyond it (an absurd rate typed into the parameters)
// stops at the field's limit with the share's sign instead of wrapping round to the other sign.
TEST(Anteilcent, ZweiunddreißigBitFeldHältAnSeinerGrenze) {
    EXPECT_EQ(anteilcent32(670000, w("18.6")), 124620); // 6,700 euros at 18.6 %
    EXPECT_EQ(anteilcent32(-150500, w("7.3")), -10987);
    // 6,700 euros at 1,000,000 %: 67 million euros, 6,700,000,000 cents, beyond 2^31 - 1.
    EXPECT_EQ(anteilcent(670000, Waehrung::vonganz(1000000)), 6700000000);
    EXPECT_EQ(anteilcent32(670000, Waehrung::vonganz(1000000)), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(anteilcent32(-670000, Waehrung::vonganz(1000000)), std::numeric_limits<std::int32_t>::min());
}

TEST(Zehntelregel, TenthDigitAboveFourGoesUp) {
    EXPECT_EQ(zehntelregel(w("9875")), 9875);      // 2500.00 euros x 3.95 %
    EXPECT_EQ(zehntelregel(w("4876.5515")), 4877); // 48765.515 -> 48766: tenth 6
    EXPECT_EQ(zehntelregel(w("4876.45")), 4876);   // 48764.5 -> 48764: tenth 4
    EXPECT_EQ(zehntelregel(w("4876.55")), 4877);
}

TEST(Centgerade, TiesToEven) {
    EXPECT_EQ(centgerade(w("2562.5")), 2562);
    EXPECT_EQ(centgerade(w("2563.5")), 2564);
    EXPECT_EQ(centgerade(w("-11481.408")), -11481);
}

// Whole numbers skip the rounding; every double gives what the general rounding gives, and what
// it refuses (NaN, beyond 32 bits) is refused as before.
TEST(Centgerade, GanzeZahlenGleichDerAllgemeinenRundung) {
    const double max32 = std::numeric_limits<std::int32_t>::max();
    const double min32 = std::numeric_limits<std::int32_t>::min();
    std::vector<double> werte = {
        0.0,  -0.0,   1.0,     -1.0,     0.5,      -0.5,     1.5,       2.5,
        -2.5, 1e-300, -1e-300, 123456.0, 123456.5, 123457.5, -123456.5, 0.49999999999999994};
    werte.insert(werte.end(), {3.0e9 / 7, max32, max32 - 0.5, max32 - 1.5, min32, min32 + 0.5, min32 + 1.0});
    werte.insert(werte.end(), {std::nextafter(max32, 0.0), std::nextafter(min32, 0.0)});
    for (const double x : werte)
        EXPECT_EQ(centgerade(x), clng(x)) << x;
    std::mt19937_64 zufall(24);
    std::uniform_real_distribution<double> gleich(min32, max32);
    for (int i = 0; i < 20000; ++i) {
        const double x = gleich(zufall);
        const double ganz = std::trunc(x);
        for (const double y : {x, ganz, ganz + 0.5})
            if (y >= min32 && y <= max32) {
                EXPECT_EQ(centgerade(y), clng(y)) << y;
            }
    }
    for (const double x : {max32 + 0.5, max32 + 1.0, min32 - 0.75, min32 - 1.0, 1e300, -1e300,
                           std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()})
        EXPECT_THROW(centgerade(x), Ueberlauf) << x;
}

} // namespace
} // namespace verdanto
