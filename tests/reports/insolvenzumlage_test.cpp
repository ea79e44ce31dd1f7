#include "reports/preview/insolvenzumlage.h"

#include <gtest/gtest.h>

using namespace verdanto;

namespace {

struct Fall {
    const char* name;
    std::int32_t satz;  // thousandths of a percent
    std::int64_t basis; // cents
    std::int64_t umlage;
};

// satz * basis / 100000 gives the levy in cents before rounding.
TEST(Insolvenzumlage, RundetAufDenCentNachDenTausendstelnEinesCents) {
    const Fall fälle[] = {
        // 2019: 0,06 % (Insolvenzgeldumlageverordnung 2019) on 3.000,00 € = 1,80 €.
        {"Satz 2019 auf 3000 Euro", 60, 300000, 180},
        {"genau 180 Cent", 100, 180000, 180},
        // 74,0736 Cent: 60 * 123456 = 7407360 -> 74,0736
        {"74,0736 Cent abwärts", 60, 123456, 74},
        // 74,5 Cent: 50 * 149000 = 7450000
        {"74,5 Cent aufwärts", 50, 149000, 75},
        // 74,4995 Cent: 499,5 Tausendstel rundet zur geraden 500 -> aufwärts
        {"499,5 Tausendstel", 1, 7449950, 75},
        // 74,4985 Cent: 498,5 -> 498 -> abwärts
        {"498,5 Tausendstel", 1, 7449850, 74},
        // 74,9996 Cent: 75000 Tausendstel sind 75 Cent, nicht 74
        {"knapp unter dem naechsten Cent", 1, 7499960, 75},
        {"Basis 0", 60, 0, 0},
        {"Satz 0", 0, 300000, 0},
        {"negative Basis gespiegelt", 50, -149000, -75},
    };
    for (const Fall& f : fälle)
        EXPECT_EQ(insolvenzumlage(f.satz, f.basis), f.umlage) << f.name;
}

TEST(Insolvenzumlage, DasProduktLaeuftNichtUeber) {
    // 21.474.836,47 € is the largest 32-bit amount in cents; times 60 leaves the 32-bit range.
    // 60 * 2147483647 / 100000 = 1288490,18882 cents -> 1.288.490 cents.
    EXPECT_EQ(insolvenzumlage(60, 2147483647), 1288490);
    // 32767 * 2147483647 = 70366596661249 -> /100000 = 703665966,61249 cents -> 703665967
    EXPECT_EQ(insolvenzumlage(32767, 2147483647), 703665967);
}

} // namespace
