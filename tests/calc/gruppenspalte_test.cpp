#include "calc/gruppenspalte.h"

#include <gtest/gtest.h>

namespace verdanto {
namespace {

TEST(Gruppenspalte, JedesDienstverhältnisUndGruppe) {
    struct Fall {
        int dienstverhältnis, gruppe, spalte;
    };
    const Fall fälle[] = {
        {0, 0, 2},  {0, 1, 2},   {0, 2, 3},  {0, 5, 5},  {0, 11, 9}, {0, 12, 10}, {0, 17, 13},
        {0, 20, 16}, {0, 21, 0}, {0, -1, 0}, {1, 9, 17}, {2, 0, 18}, {3, 7, 25},  {3, 8, 0},
        {4, 0, 26}, {4, 1, 27},  {4, 9, 28}, {5, 0, 29}, {5, 3, 32}, {5, 30, 32}, {6, 0, 0},
        {27, 3, 0},
    };
    for (const Fall& f : fälle)
        EXPECT_EQ(gruppenspalte(f.dienstverhältnis, f.gruppe), f.spalte)
            << "Dienstverhältnis " << f.dienstverhältnis << ", Gruppe " << f.gruppe;
}

} // namespace
} // namespace verdanto
