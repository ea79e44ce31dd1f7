/*
 * Checks the rounding of doubles to whole numbers, mostly half to even, and the narrowing of
 * 64-bit integers to 32 bits. Conversions to 16 and 32 bits throw when the rounded value does not
 * fit, whereas auf32 stops at the limit and ganzgerade returns false. Fixed tables cover the
 * edges. The faster forms are also compared with plain reference versions kept here, over random
 * values from fixed seeds, so that a failure can be repeated.
 */
#include "basis/zahlfehler.h"
#include "basis/zahlrunden.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <random>
#include <vector>

using namespace verdanto;

namespace {
constexpr double unendlich = std::numeric_limits<double>::infinity();
const double keinezahl = std::numeric_limits<double>::quiet_NaN();
} // namespace

TEST(Zahlrunden, ClngRundetHalbGeradeAufDemBinaerwert) {
    struct Fall {
        double wert;
        std::optional<std::int32_t> ganz; // nullopt: Ueberlauf
    };
    // The range is checked after rounding: 2147483647.4 becomes 2147483647 and fits, but
    // 2147483647.5 ties to the even 2147483648 and overflows. At the lower end -2147483648.5 ties
    // to the even limit itself and still fits. 0.49999999999999994 catches rounding done by adding
    // 0.5, since that sum is already 1.
    const Fall faelle[] = {
        {2.5, 2},
        {3.5, 4},
        {-2.5, -2},
        {-3.5, -4},
        {0.5, 0},
        {-0.5, 0},
        {1.5, 2},
        {0.49999999999999994, 0}, // the largest double below 0.5
        {2.5000000000000004, 3},
        {-1.4999999999999998, -1},
        {4503599627370497.0, std::nullopt},
        {2147483646.5, 2147483646},
        {2147483647.4, 2147483647},
        {2147483647.5, std::nullopt},
        {-2147483648.5, -2147483648},
        {-2147483648.6, std::nullopt},
        {unendlich, std::nullopt},
        {-unendlich, std::nullopt},
        {keinezahl, std::nullopt},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.wert);
        if (f.ganz) {
            EXPECT_EQ(clng(f.wert), *f.ganz);
        } else {
            EXPECT_THROW(clng(f.wert), Ueberlauf);
        }
    }
}

TEST(Zahlrunden, CintRundetHalbGeradeIm16BitBereich) {
    struct Fall {
        double wert;
        std::optional<std::int16_t> ganz;
    };
    // The same edges in 16 bits: 32767.5 ties to 32768 and overflows, 32766.5 goes down to 32766,
    // and -32768.5 returns to the even limit -32768.
    const Fall faelle[] = {
        {32767.5, std::nullopt},
        {32767.49, 32767},
        {32766.5, 32766},
        {-32768.5, -32768},
        {-32768.51, std::nullopt},
        {6.5, 6},
        {7.5, 8},
        {-0.5, 0},
        {keinezahl, std::nullopt},
        {1e10, std::nullopt},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.wert);
        if (f.ganz) {
            EXPECT_EQ(cint(f.wert), *f.ganz);
        } else {
            EXPECT_THROW(cint(f.wert), Ueberlauf);
        }
    }
}

TEST(Zahlrunden, IntUndFixEinesDouble) {
    struct Fall {
        double wert;
        double abgerundet;
        double abgeschnitten;
    };
    // The two differ only for negative values with a fraction: -1.5 goes down to -2 but is cut to
    // -1. 1e300 shows that the result need not fit an integer type.
    const Fall faelle[] = {
        {-1.5, -2, -1}, {1.5, 1, 1}, {-0.0001, -1, 0}, {1.999, 1, 1}, {-2, -2, -2}, {1e300, 1e300, 1e300},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.wert);
        EXPECT_EQ(abrunden(f.wert), f.abgerundet);
        EXPECT_EQ(abschneiden(f.wert), f.abgeschnitten);
    }
}

TEST(Zahlrunden, HalbGeradeBleibtDouble) {
    EXPECT_EQ(rundenhalbgerade(2.5), 2.0);
    EXPECT_EQ(rundenhalbgerade(-3.5), -4.0);
    EXPECT_EQ(rundenhalbgerade(1e300), 1e300);
    // This is 2^52 + 1. Doubles of this size have no fraction left, so the odd number must come
    // back unchanged.
    EXPECT_EQ(rundenhalbgerade(4503599627370497.0), 4503599627370497.0);
    // NaN is unequal even to itself, so EXPECT_EQ could not check this.
    EXPECT_TRUE(std::isnan(rundenhalbgerade(keinezahl)));
}

namespace {

// Rounding half to even as it was written with std::trunc: the form without the library call must
// give the same double, bit for bit (the sign of a zero included).
double rundenhalbgeradevorher(double wert) {
    // Infinity has to leave here, because infinity minus its own whole part would be NaN.
    if (!std::isfinite(wert)) return wert;
    const double ganz = std::trunc(wert);
    // This subtraction is exact, so the comparisons with 0.5 below recognise a true tie.
    const double rest = wert - ganz;
    if (std::fabs(rest) > 0.5) return ganz + (wert < 0 ? -1.0 : 1.0);
    // For -0.3 the whole part is -0.0, so the sign of the zero survives.
    if (std::fabs(rest) < 0.5) return ganz;
    // On a tie an even whole part stays and an odd one moves away from zero: 2.5 gives 2, -3.5 has
    // the whole part -3 and gives -4.
    return std::fmod(ganz, 2.0) == 0.0 ? ganz : ganz + (wert < 0 ? -1.0 : 1.0);
}

void bitgleich(double wert) {
    // Compares bit patterns, because == would take 0.0 and -0.0 as equal and would fail for NaN.
    EXPECT_EQ(std::bit_cast<std::uint64_t>(rundenhalbgerade(wert)),
              std::bit_cast<std::uint64_t>(rundenhalbgeradevorher(wert)))
        << wert << " (" << std::bit_cast<std::uint64_t>(wert) << ")";
}

// A value for a 32-bit field stops at the field's limits.
TEST(Auf32, BegrenztAufDenBereich) {
    // Keeping just the low 32 bits would give 705032704 here, not the limit.
    EXPECT_EQ(auf32(5000000000), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(auf32(-5000000000), std::numeric_limits<std::int32_t>::min());
    // The limit is widened to 64 bits before adding 1, otherwise the addition would overflow in 32
    // bits.
    EXPECT_EQ(auf32(std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1),
              std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(auf32(std::numeric_limits<std::int32_t>::min()), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(auf32(-5), -5);
}

// The comparison with the value's own 32-bit form against the clamp it replaced.
TEST(Auf32, WieDieBegrenzung) {
    const auto begrenzt = [](std::int64_t wert) {
        // The clamp runs in 64 bits, so the cast to 32 bits afterwards can't change the value.
        return static_cast<std::int32_t>(std::clamp<std::int64_t>(
            wert, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
    };
    constexpr std::int64_t höchst32 = std::numeric_limits<std::int32_t>::max();
    constexpr std::int64_t tiefst32 = std::numeric_limits<std::int32_t>::min();
    // The values around 2^32 have small low halves: 2^32 + 5 cut to 32 bits is 5 and would look as
    // if it were in range.
    const std::int64_t werte[] = {0,
                                  1,
                                  -1,
                                  höchst32,
                                  höchst32 + 1,
                                  höchst32 - 1,
                                  tiefst32,
                                  tiefst32 - 1,
                                  tiefst32 + 1,
                                  std::int64_t{1} << 32,
                                  -(std::int64_t{1} << 32),
                                  (std::int64_t{1} << 32) + 5,
                                  -(std::int64_t{1} << 32) - 5,
                                  std::numeric_limits<std::int64_t>::max(),
                                  std::numeric_limits<std::int64_t>::min()};
    for (const std::int64_t w : werte)
        EXPECT_EQ(auf32(w), begrenzt(w)) << w;
    std::mt19937_64 zufall(32);
    for (int i = 0; i < 100000; ++i) {
        // The random shift of 0 to 63 bits spreads the sizes. Without it nearly all values would
        // lie outside 32 bits and hardly test the unclamped case.
        const auto w = static_cast<std::int64_t>(zufall()) >> (zufall() % 64);
        ASSERT_EQ(auf32(w), begrenzt(w)) << w;
    }
}

} // namespace

TEST(Zahlrunden, HalbGeradeBitGleichDerTruncForm) {
    // From 2^52 on doubles are whole numbers, and just below it they are 0.5 apart. The values on
    // both sides therefore include the last possible ties, such as 2^52 - 0.5, which rounds up to
    // 2^52.
    const double zweihoch52 = 4503599627370496.0;
    const double werte[] = {0.0,
                            0.3,
                            0.5,
                            0.7,
                            1.5,
                            2.5,
                            0.49999999999999994,
                            zweihoch52 - 0.5,
                            zweihoch52 - 1.5,
                            std::nextafter(zweihoch52, 0.0),
                            zweihoch52,
                            zweihoch52 + 1,
                            9007199254740992.0,
                            9.2233720368547758e18,
                            1e300,
                            std::numeric_limits<double>::max(),
                            std::numeric_limits<double>::min(),
                            std::numeric_limits<double>::denorm_min(),
                            unendlich,
                            keinezahl};
    for (const double w : werte) {
        bitgleich(w);
        bitgleich(-w);
    }
    std::mt19937_64 zufall(52);
    for (int i = 0; i < 200000; ++i) {
        // Random bits also produce NaN, infinities and denormal numbers, but seldom values of
        // ordinary size; those come from x below.
        bitgleich(std::bit_cast<double>(zufall()));
        // Values near whole numbers and halves of every size.
        const double x =
            std::ldexp(static_cast<double>(zufall() >> 11), static_cast<int>(zufall() % 64) - 60);
        bitgleich(x);
        bitgleich(-x);
        // The neighbour towards zero turns a tie into a value just short of it, which must round
        // the other way if the tie went outwards.
        bitgleich(std::nextafter(x, 0.0));
    }
}

// The integer rounding below 2^52 is the general one (rundenhalbgerade) for doubles of every size
// and for the ties around them; beyond, and for NaN and infinities, it declines.
TEST(Ganzgerade, GleichDerAllgemeinenRundung) {
    constexpr double grenze = 4503599627370496.0; // 2^52
    std::vector<double> werte = {
        0.0,    -0.0,     0.5,          1.5,          2.5,          0.49999999999999994,
        1e-300, 123456.5, grenze - 0.5, grenze - 1.0, grenze - 1.5, std::nextafter(grenze, 0.0)};
    std::mt19937_64 zufall(52);
    for (int i = 0; i < 300000; ++i) {
        const double m = static_cast<double>(zufall() >> 11); // 53 bits
        // The exponent runs from -75 to 4, so x ranges from tiny fractions to beyond 2^52 and both
        // branches below are reached.
        const double x = std::ldexp(m, static_cast<int>(zufall() % 80) - 75);
        werte.push_back(x);
        // An exact tie as long as the value is below 2^52; above that the sum falls back to a
        // whole number.
        werte.push_back(std::trunc(x) + 0.5);
        werte.push_back(std::nextafter(std::trunc(x) + 0.5, 0.0));
    }
    // Loops over a copy, because push_back may reallocate werte and would invalidate the iterators
    // of a loop over it.
    for (const double x : std::vector<double>(werte))
        werte.push_back(-x);
    for (const double x : werte) {
        std::int64_t ganz = 0;
        if (std::fabs(x) < grenze) {
            ASSERT_TRUE(ganzgerade(x, ganz)) << x;
            // The integer has no negative zero, so this compares by value: for -0.3 it gives 0.0,
            // which equals -0.0.
            ASSERT_EQ(static_cast<double>(ganz), rundenhalbgerade(x)) << x;
        } else {
            ASSERT_FALSE(ganzgerade(x, ganz)) << x;
        }
    }
    // A refused value must leave the output untouched, so ganz starts with a recognisable 7 that
    // is checked after the loop.
    std::int64_t ganz = 7;
    for (const double x : {grenze, -grenze, 1e300, std::numeric_limits<double>::infinity(),
                           std::numeric_limits<double>::quiet_NaN()})
        EXPECT_FALSE(ganzgerade(x, ganz)) << x;
    EXPECT_EQ(ganz, 7);
}
