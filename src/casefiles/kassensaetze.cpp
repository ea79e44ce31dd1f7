#include "casefiles/jahresvorgaben.h"

#include "casefiles/programmjahre.h"

namespace verdanto {

namespace {

// U1, U2 and additional contribution of one insurer in one table year.
struct Umlagesätze {
    std::int16_t u1;
    std::int16_t u2;
    std::int16_t zusatz;
};

// Insurers 0..34 (22..33 share one row), table years 2016..2019.
constexpr Umlagesätze tabelle[23][4] = {
    {{395, 44, 100}, {365, 44, 100}, {365, 44, 100}, {355, 41, 90}},  // 0
    {{330, 44, 110}, {310, 46, 110}, {310, 46, 110}, {310, 46, 110}}, // 1
    {{250, 50, 90}, {250, 59, 90}, {250, 59, 90}, {250, 59, 90}},     // 2
    {{250, 50, 90}, {250, 59, 90}, {250, 59, 90}, {250, 59, 90}},     // 3
    {{250, 50, 90}, {250, 59, 90}, {250, 59, 90}, {250, 59, 90}},     // 4
    {{360, 45, 110}, {230, 45, 110}, {360, 57, 80}, {360, 57, 70}},   // 5
    {{250, 46, 110}, {250, 54, 140}, {350, 48, 140}, {390, 44, 110}}, // 6
    {{420, 38, 110}, {350, 38, 110}, {320, 49, 140}, {410, 45, 90}},  // 7
    {{250, 50, 90}, {250, 59, 90}, {250, 59, 90}, {250, 59, 90}},     // 8
    {{340, 40, 80}, {340, 50, 80}, {350, 50, 80}, {350, 50, 80}},     // 9
    {{380, 46, 110}, {390, 46, 110}, {390, 46, 90}, {390, 46, 90}},   // 10
    {{350, 43, 110}, {250, 54, 140}, {350, 49, 100}, {350, 44, 90}},  // 11
    {{350, 43, 110}, {250, 54, 140}, {350, 49, 100}, {350, 44, 90}},  // 12
    {{290, 79, 30}, {240, 79, 60}, {180, 79, 60}, {270, 69, 60}},     // 13
    {{350, 49, 30}, {340, 52, 30}, {350, 60, 30}, {380, 54, 30}},     // 14
    {{380, 46, 110}, {390, 46, 110}, {390, 46, 90}, {390, 46, 90}},   // 15
    {{25, 60, 30}, {240, 79, 60}, {180, 79, 60}, {270, 69, 60}},      // 16
    {{250, 46, 110}, {250, 54, 140}, {350, 48, 140}, {390, 44, 110}}, // 17
    {{320, 42, 110}, {320, 45, 110}, {320, 45, 110}, {360, 43, 110}}, // 18
    {{390, 38, 150}, {390, 38, 150}, {390, 38, 150}, {390, 47, 150}}, // 19
    {{390, 37, 120}, {320, 41, 120}, {320, 41, 150}, {310, 39, 150}}, // 20
    {{270, 49, 100}, {190, 49, 100}, {310, 49, 90}, {310, 47, 70}},   // 21
    {{250, 20, 90}, {250, 20, 110}, {250, 20, 100}, {250, 20, 90}},   // 22..33
};
constexpr Umlagesätze kasse34[4] = {{100, 30, 130}, {90, 30, 130}, {90, 24, 130}, {90, 24, 90}};

const Umlagesätze& umlagesätze(int kasse, int spalte) {
    if (kasse == 34) return kasse34[spalte];
    return tabelle[kasse < 22 ? kasse : 22][spalte];
}

} // namespace

void kassensätzesetzen(Jahresparameter& p, int tabellenjahr) {
    if (tabellenjahr < programmjahr1 || tabellenjahr > programmjahr4) return;
    const int spalte = tabellenjahr - programmjahr1;
    for (int monat = 0; monat < 12; ++monat) {
        for (int kasse = 0; kasse < 35; ++kasse) {
            const Umlagesätze& u = umlagesätze(kasse, spalte);
            p.kassensatz(0, monat, kasse) = Waehrung::vonganz(1460);
            p.kassensatz(1, monat, kasse) = Waehrung::vonganz(u.u1);
            p.kassensatz(2, monat, kasse) = Waehrung::vonganz(u.u2);
            p.kassensatz(3, monat, kasse) = Waehrung::vonganz(1400);
            p.kassensatz(4, monat, kasse) = Waehrung::vonganz(u.zusatz);
        }
    }
}

void kassensätzevorgeben(Jahresparameter& p, int jahr) {
    if (!istprogrammjahr(jahr)) return;
    kassensätzesetzen(p, jahr == programmjahr5 ? programmjahr4 : jahr);
}

} // namespace verdanto
