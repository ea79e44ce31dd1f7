#include "tariffs/tarifrunden.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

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

INSTANTIATE_TEST_SUITE_P(Faelle, Anteilrunden,
                         testing::Values(Bruchfall{402000, 19, 100, 76380}, Bruchfall{20001, 1, 2, 10000},
                                         Bruchfall{20003, 1, 2, 10002}, Bruchfall{-20001, 1, 2, -10000},
                                         Bruchfall{-20003, 1, 2, -10002}, Bruchfall{100, 125, 1000, 12},
                                         Bruchfall{100, 135, 1000, 14}, Bruchfall{250000, -8, 100, -20000},
                                         Bruchfall{300000, 350, 10000, 10500}, Bruchfall{5, 1, -2, -2},
                                         Bruchfall{7, 1, 0, 0}));

TEST(Faktorrunden, VierStellenFestkomma) {
    EXPECT_EQ(faktorrunden(10500, Waehrung::vonroh(9950)), 10448); // 10447.5
    EXPECT_EQ(faktorrunden(10501, Waehrung::vonroh(9950)), 10448); // 10448.495
    EXPECT_EQ(faktorrunden(-10500, Waehrung::vonroh(9950)), -10448);
    EXPECT_EQ(faktorrunden(std::numeric_limits<std::int64_t>::max(), Waehrung::vonganz(2)),
              std::numeric_limits<std::int64_t>::max());
}

TEST(Tabellenanteilrunden, ExakterFloatwert) {
    EXPECT_EQ(tabellenanteilrunden(300000, 0.7f), 210000); // 209999.9964...
    EXPECT_EQ(tabellenanteilrunden(5, 0.5f), 2);           // 2.5
    EXPECT_EQ(tabellenanteilrunden(7, 0.5f), 4);           // 3.5
    EXPECT_EQ(tabellenanteilrunden(-7, 0.5f), -4);
    EXPECT_EQ(tabellenanteilrunden(200001, 0.5f, 500, 10000), 5000); // 5000.025
    EXPECT_EQ(tabellenanteilrunden(1000, 1.0f), 1000);
    EXPECT_EQ(tabellenanteilrunden(1000, 0.0f), 0);
}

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

TEST(Cent32, Begrenzt) {
    EXPECT_EQ(cent32(5000000000), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(cent32(-5000000000), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(cent32(-5), -5);
}

} // namespace
