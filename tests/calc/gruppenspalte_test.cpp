#include "calc/gruppenspalte.h"

#include "calc/monatsstand.h"

#include <gtest/gtest.h>

namespace verdanto {
namespace {

TEST(Gruppenspalte, JedesDienstverhältnisUndGruppe) {
    struct Fall {
        int dienstverhältnis, gruppe, spalte;
    };
    const Fall fälle[] = {
        {0, 0, 2},   {0, 1, 2},  {0, 2, 3},  {0, 5, 5},     {0, 11, 9}, {0, 12, 10}, {0, 17, 13},
        {0, 20, 16}, {0, 21, 0}, {0, -1, 0}, {0, 32767, 0}, {1, 9, 17}, {1, -5, 17}, {2, 0, 18},
        {2, -1, 0},  {3, 0, 18}, {3, 7, 25}, {3, 8, 0},     {4, 0, 26}, {4, 1, 27},  {4, 2, 28},
        {4, 9, 28},  {4, -1, 0}, {5, 0, 29}, {5, 1, 30},    {5, 2, 31}, {5, 3, 32},  {5, 30, 32},
        {5, -1, 0},  {6, 0, 0},  {27, 3, 0}, {-1, 0, 0},
    };
    for (const Fall& f : fälle)
        EXPECT_EQ(gruppenspalte(f.dienstverhältnis, f.gruppe), f.spalte)
            << "Dienstverhältnis " << f.dienstverhältnis << ", Gruppe " << f.gruppe;
}

TEST(Gruppenspalte, OhneSpalteBleibtDieBisherige) {
    struct Fall {
        int dienstverhältnis, gruppe, spalte;
    };
    // Each case starts from column 7 (the column of a case before).
    const Fall fälle[] = {{4, 1, 27}, {6, 0, 7}, {0, 21, 7}, {3, 8, 7}, {5, -1, 7}};
    for (const Fall& f : fälle) {
        Programmzustand zustand;
        Monatsstand stand;
        Rechendienste dienste;
        Monatslauf lauf{zustand, stand, dienste};
        stand.gruppenspalte = 7;
        lauf.wahl(4) = static_cast<std::int16_t>(f.dienstverhältnis);
        lauf.wahl(5) = static_cast<std::int16_t>(f.gruppe);
        gruppenspaltesetzen(lauf);
        EXPECT_EQ(stand.gruppenspalte, f.spalte)
            << "Dienstverhältnis " << f.dienstverhältnis << ", Gruppe " << f.gruppe;
    }
}

} // namespace
} // namespace verdanto
