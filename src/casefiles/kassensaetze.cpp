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
// The mini-job fund (34): the additional contribution by table year; its U1 and U2 below, by month.
constexpr std::int16_t kasse34zusatz[4] = {130, 130, 130, 90};
constexpr int minijobkasse = 34;

// U1 and U2 of the mini-job fund from a month (index 0..11) on, as the mini-job office announced them;
// each holds until the next.
struct Minijobumlagen {
    int jahr;
    int monat;
    std::int16_t u1;
    std::int16_t u2;
};
constexpr Minijobumlagen minijobumlagen[] = {
    // From 1 September 2015 U1 1.00 %, U2 0.30 % (Minijob-Zentrale, as quoted on
    // https://sgb-it.de/wp/?p=1291 and
    // https://www.experto.de/businesstipps/minijob-zentrale-erhoeht-umlagesaetze-ab-1-9-2015-diesen-punkt-muessen-sie-beachten.html).
    {2015, 8, 100, 30},
    // From 1 January 2017 U1 0.90 %, U2 unchanged
    // (https://bkkpfalz.mbo-emagazin.de/ausgabe_12017/kurz_knapp/:
    // "im Jahr 2016 bei 1,0 Prozent ... zum 1. Januar 2017 auf 0,9 Prozent gesenkt").
    {2017, 0, 90, 30},
    // From 1 January 2018 U2 0.24 %, U1 unchanged 0.90 %
    // (https://actimonda.mbo-emagazin.de/ausgabe_12018/kurz_knapp/).
    {2018, 0, 90, 24},
    // From 1 June 2019 U2 0.19 % (Minijob-Newsletter 5/2019 of 28.5.2019, quoted on
    // https://www.rehm-verlag.de/lohnsteuerrecht/aktuelle-beitraege-zum-lohnsteuerrecht/geringfuegige-beschaeftigung-senkung-der-umlage-u2-ab-1.-juni-2019;
    // U1 unchanged 0.9 %).
    {2019, 5, 90, 19},
    // From 1 October 2020 U1 1.00 %, U2 0.39 %, until 30 September 2020 0.9 % and 0.19 % (Minijob-Zentrale,
    // notice of 21.9.2020, quoted on
    // https://iww.de/asr/steuern-und-abgaben/minijobssozialversicherung-hoehere-umlagesaetze-u1-und-u2-fuer-minijobs-zum-01102020-n133139).
    {2020, 9, 100, 39},
};

const Minijobumlagen& minijobumlagenim(int jahr, int monat) {
    const Minijobumlagen* gilt = &minijobumlagen[0];
    for (const Minijobumlagen& u : minijobumlagen)
        if (u.jahr < jahr || (u.jahr == jahr && u.monat <= monat)) gilt = &u;
    return *gilt;
}

void minijobumlagensetzen(Jahresparameter& p, int jahr) {
    for (int monat = 0; monat < 12; ++monat) {
        const Minijobumlagen& u = minijobumlagenim(jahr, monat);
        p.kassensatz(1, monat, minijobkasse) = Waehrung::vonganz(u.u1);
        p.kassensatz(2, monat, minijobkasse) = Waehrung::vonganz(u.u2);
    }
}

Umlagesätze umlagesätze(int kasse, int spalte) {
    if (kasse == minijobkasse) return {0, 0, kasse34zusatz[spalte]};
    return tabelle[kasse < 22 ? kasse : 22][spalte];
}

} // namespace

void kassensätzesetzen(Jahresparameter& p, int tabellenjahr) {
    if (tabellenjahr < programmjahr1 || tabellenjahr > programmjahr4) return;
    const int spalte = tabellenjahr - programmjahr1;
    for (int monat = 0; monat < 12; ++monat) {
        for (int kasse = 0; kasse < 35; ++kasse) {
            const Umlagesätze u = umlagesätze(kasse, spalte);
            p.kassensatz(0, monat, kasse) = Waehrung::vonganz(1460);
            p.kassensatz(1, monat, kasse) = Waehrung::vonganz(u.u1);
            p.kassensatz(2, monat, kasse) = Waehrung::vonganz(u.u2);
            p.kassensatz(3, monat, kasse) = Waehrung::vonganz(1400);
            p.kassensatz(4, monat, kasse) = Waehrung::vonganz(u.zusatz);
        }
    }
    minijobumlagensetzen(p, tabellenjahr);
}

void kassensätzevorgeben(Jahresparameter& p, int jahr) {
    if (!istprogrammjahr(jahr)) return;
    kassensätzesetzen(p, jahr == programmjahr5 ? programmjahr4 : jahr);
    // The mini-job fund's levies are known by month for every program year, 2020 included.
    minijobumlagensetzen(p, jahr);
}

} // namespace verdanto
