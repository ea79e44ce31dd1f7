// Step counts by pay system: the civil-servant orders by group and by the state's reform dates,
// the tariff groups by year.

#include "calc/stufenanzahl.h"

#include "basis/auswahl.h"
#include "tariffs/tariflauf.h"

namespace verdanto {

namespace {

// The count of a combination that has no pay table of its own: the one entry of its list.
constexpr int einzeleintrag = 1;

// The calculated month (year, month index) lies in month index `monat` of `jahr` or later.
struct Zeitpunkt {
    int jahr;
    int monat;
    bool ab(int vonjahr, int vonmonat = 0) const {
        return jahr > vonjahr || (jahr == vonjahr && monat >= vonmonat);
    }
};

constexpr int märz = 2, april = 3, juli = 6, august = 7;

// Pay order A (relation 0): steps by group, and the states' own step tables.
int besoldunga(int land, int gruppe, Zeitpunkt t) {
    int anzahl = einzeleintrag;
    if (zwischen(gruppe, 0, 2)) anzahl = 7;
    if (gruppe == 3 || gruppe == 5) anzahl = 8;
    if (gruppe == 4 || gruppe == 6) anzahl = 9;
    if (gruppe == 7) anzahl = 10;
    if (zwischen(gruppe, 8, 12)) anzahl = 11;
    if (zwischen(gruppe, 13, 20)) anzahl = 12;

    switch (land) {
    case 0:
        if (t.ab(2011, april) && (gruppe == 5 || gruppe == 6)) return 10;
        return anzahl;
    case 1:
        if (zwischen(gruppe, 0, 7)) return 9;
        if (zwischen(gruppe, 8, 12)) return 10;
        if (zwischen(gruppe, 13, 20)) return 11;
        return anzahl;
    case 2:
        return t.ab(2011, august) ? 15 : anzahl;
    case 3:
    case 17:
        return 15;
    case 5:
        if (gruppe == 0 || gruppe == 1) return 7;
        if (gruppe == 2) return 8;
        if (gruppe == 3) return 9;
        if (gruppe == 4) return 10;
        if (zwischen(gruppe, 5, 7)) return 11;
        if (gruppe > 7) return 12;
        return anzahl;
    case 6:
        return 16;
    case 7:
        return t.ab(2014, märz) ? 17 : anzahl;
    case 10:
        if (t.ab(2016, juli) && zwischen(gruppe, 3, 6)) return 10;
        return anzahl;
    case 11:
        if (!t.ab(2012, juli)) return anzahl;
        // The reformed table has 7 steps in the lowest group, 10, 11 and 12 above it. The count
        // follows the pay group, as the group's step list does; the official title does not count.
        if (gruppe == 0) return 7;
        if (zwischen(gruppe, 1, 7)) return 10;
        if (zwischen(gruppe, 8, 12)) return 11;
        if (gruppe >= 13) return 12;
        return anzahl;
    case 14:
        return t.ab(2011, april) ? 18 : anzahl;
    default:
        return anzahl;
    }
}

// Pay order W (relation 3): the states with performance steps from 2013.
int besoldungw(int land, int gruppe, Zeitpunkt t) {
    if (!t.ab(2013)) return einzeleintrag;
    if ((land == 1 || land == 3) && gruppe > 0) return 3;
    if (land == 7 && (gruppe == 1 || gruppe == 2)) return 5;
    if (land == 13 && t.ab(2014, april)) {
        if (gruppe == 0) return 2;
        if (gruppe == 1 || gruppe == 2) return 4;
    }
    return einzeleintrag;
}

// Pay order R (relation 4): groups R1 and R2 have steps, the higher groups a fixed salary.
int besoldungr(int land, int gruppe, Zeitpunkt t) {
    if (gruppe >= 2) return einzeleintrag;
    if (gruppe < 0) return einzeleintrag;
    switch (land) {
    case 6:
        return 16;
    case 7:
        return t.ab(2014, märz) ? 12 : 15;
    case 11:
        return t.ab(2014) ? 12 : 15;
    case 14:
        return t.ab(2011, april) ? 20 : 15;
    case 15:
        if (!t.ab(2012)) return 15;
        return t.ab(2012, märz) ? 11 : 12;
    case 0:
    case 1:
        return 11;
    default:
        return 15;
    }
}

int tarif10(int gruppe, Zeitpunkt t) {
    if (!t.ab(2014)) {
        if (zwischen(gruppe, 0, 6)) return 5;
        if (zwischen(gruppe, 7, 15)) return 6;
        if (gruppe == 16 || gruppe == 17) return 5;
        return einzeleintrag;
    }
    if (t.ab(2016, märz)) {
        if (zwischen(gruppe, 0, 16) || gruppe == 19) return 6;
        if (gruppe == 17 || gruppe == 18) return 5;
        return einzeleintrag;
    }
    if (zwischen(gruppe, 0, 7)) return 5;
    if (zwischen(gruppe, 8, 16)) return 6;
    if (gruppe == 17 || gruppe == 18) return 5;
    return einzeleintrag;
}

int tarif11(int gruppe, Zeitpunkt t) {
    if (t.ab(2018)) return gruppe == 17 ? 7 : 6;
    if (zwischen(gruppe, 0, 6)) return 5;
    if (zwischen(gruppe, 7, 14) || gruppe == 17 || gruppe == 18) return 6;
    if (gruppe == 15 || gruppe == 16) return 5;
    return einzeleintrag;
}

// The doctors' list ends at the step whose amount is entered, as the tariff lookup has it.
int tarif15(int gruppe, Zeitpunkt t) {
    return zwischen(gruppe, 0, 18) ? ärztestufe(gruppe, t.jahr, t.monat) : einzeleintrag;
}

int tarif17(int gruppe, Zeitpunkt t) {
    if (!t.ab(2018)) return 6;
    if (zwischen(gruppe, 0, 16) || gruppe == 19) return 5;
    if (gruppe == 17 || gruppe == 18) return 4;
    return einzeleintrag;
}

} // namespace

int stufenanzahlermitteln(int dienstverhältnis, int land, int gruppe, int amtsbezeichnung, int datumsart,
                          int arbeitsjahr, int monatsindex) {
    const Zeitpunkt t{arbeitsjahr, monatsindex};
    switch (dienstverhältnis) {
    case 0:
        return besoldunga(land, gruppe, t);
    case 1:
    case 21:
    case 27:
        return 1;
    case 2:
        if (gruppe == 0) return 14;
        if (zwischen(gruppe, 1, 3)) return 15;
        return einzeleintrag;
    case 3:
        return besoldungw(land, gruppe, t);
    case 4:
        return besoldungr(land, gruppe, t);
    case 5:
        return datumsart != 0 ? 2 : 1;
    case 6:
        return 7;
    case 10:
        return tarif10(gruppe, t);
    case 11:
        return tarif11(gruppe, t);
    case 12:
    case 13:
    case 16:
    case 22:
    case 23:
        return 6;
    case 14:
        return (gruppe == 14 && amtsbezeichnung == 3) ? 4 : 6;
    case 15:
        return tarif15(gruppe, t);
    case 17:
        return tarif17(gruppe, t);
    case 18:
    case 20:
        return 4;
    case 19:
        return amtsbezeichnung == 0 ? 4 : 3;
    case 24:
    case 25:
        return 15;
    case 26:
        return 5;
    default:
        return einzeleintrag;
    }
}

void stufenanzahlermitteln(Monatslauf& lauf) {
    lauf.stand.stufenanzahl = static_cast<std::int16_t>(
        stufenanzahlermitteln(lauf.wahl(4), lauf.wahl(2), lauf.wahl(5), lauf.wahl(6), lauf.wahl(1),
                              lauf.arbeitsjahr(), lauf.wahl(20)));
}

} // namespace verdanto
