#include "basis/zahlfehler.h"
#include "basis/zahlrunden.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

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
    EXPECT_EQ(rundenhalbgerade(4503599627370497.0), 4503599627370497.0);
    EXPECT_TRUE(std::isnan(rundenhalbgerade(keinezahl)));
}
