// The factor 1 of faktorbetrag against the general products it passes over: the double product of
// a cent amount, the exact product of an amount, over the edges of the money bound.

#include "calc/zeilenzugriff.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <random>

namespace verdanto {
namespace {

constexpr std::int64_t grenze = 900'000'000'000'000;

TEST(Faktorbetrag, FaktorEinsWieDasDoubleProdukt) {
    constexpr std::int64_t höchst = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t tiefst = std::numeric_limits<std::int64_t>::min();
    const std::int64_t cents[] = {0,
                                  1,
                                  -1,
                                  236500,
                                  -236500,
                                  std::numeric_limits<std::int32_t>::max(),
                                  std::numeric_limits<std::int32_t>::min(),
                                  grenze - 1,
                                  grenze,
                                  grenze + 1,
                                  -grenze + 1,
                                  -grenze,
                                  -grenze - 1,
                                  (std::int64_t{1} << 53) + 1,
                                  höchst,
                                  tiefst,
                                  tiefst + 1};
    for (const std::int64_t cent : cents)
        EXPECT_EQ(faktorbetrag(cent, 1.0f), betragausdouble(static_cast<double>(cent) * 1.0)) << cent;

    std::mt19937_64 zufall(1);
    for (int i = 0; i < 100000; ++i) {
        const auto cent = static_cast<std::int64_t>(zufall()) >> (zufall() % 64);
        ASSERT_EQ(faktorbetrag(cent, 1.0f), betragausdouble(static_cast<double>(cent))) << cent;
    }
}

TEST(Faktorbetrag, FaktorEinsWieDasExakteProdukt) {
    const std::int64_t rohwerte[] = {0,
                                     1,
                                     -1,
                                     5000,
                                     -5000,
                                     23650000,
                                     std::numeric_limits<std::int64_t>::max(),
                                     std::numeric_limits<std::int64_t>::min(),
                                     std::numeric_limits<std::int64_t>::min() + 1};
    for (const std::int64_t roh : rohwerte) {
        const Waehrung betrag = Waehrung::vonroh(roh);
        EXPECT_EQ(faktorbetrag(betrag, 1.0f), betrag * 1.0f) << roh;
    }
    // Other factors still take the general products.
    EXPECT_EQ(faktorbetrag(Waehrung::vonroh(10000), 0.5f), Waehrung::vonroh(5000));
    EXPECT_EQ(faktorbetrag(3, 0.5f), Waehrung::vonroh(15000));
    EXPECT_EQ(faktorbetrag(Waehrung::vonroh(10000), std::numeric_limits<float>::infinity()), Waehrung{});
}

TEST(Zeilencent, WieGanzcent) {
    // Whole amounts take the quotient alone; halves, fractions and the ends of the range the rounding.
    const std::int64_t rohwerte[] = {0,
                                     1,
                                     -1,
                                     5000,
                                     -5000,
                                     15000,
                                     -15000,
                                     25000,
                                     -25000,
                                     10000,
                                     -10000,
                                     9999,
                                     -9999,
                                     10001,
                                     -10001,
                                     23650000,
                                     std::numeric_limits<std::int64_t>::max(),
                                     std::numeric_limits<std::int64_t>::min(),
                                     std::numeric_limits<std::int64_t>::min() + 1,
                                     std::numeric_limits<std::int64_t>::max() / 10000 * 10000,
                                     std::numeric_limits<std::int64_t>::min() / 10000 * 10000};
    for (const std::int64_t roh : rohwerte)
        EXPECT_EQ(zeilencent(Waehrung::vonroh(roh)), teilengerade(roh, Waehrung::einheit)) << roh;
    std::mt19937_64 zufall(7);
    for (int i = 0; i < 100000; ++i) {
        const auto roh = static_cast<std::int64_t>(zufall()) >> (zufall() % 64);
        const std::int64_t ganz = roh / 10000 * 10000;
        ASSERT_EQ(zeilencent(Waehrung::vonroh(roh)), teilengerade(roh, Waehrung::einheit)) << roh;
        ASSERT_EQ(zeilencent(Waehrung::vonroh(ganz)), teilengerade(ganz, Waehrung::einheit)) << ganz;
    }
}

} // namespace
} // namespace verdanto
