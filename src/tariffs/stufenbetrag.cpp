// Line 7, the base pay of the step.

#include "basis/auswahl.h"
#include "tariffs/tariflauf.h"
#include "tariffs/tarifzeilenwahl.h"

#include <string>

namespace verdanto {

namespace {

// The line takes the entered amount and says so.
void manuell(Tariflauf& l) {
    l.setzeZW(7, l.EW(7));
    l.stand.stufenbetragmanuell = 1;
    l.grundgehaltausspalte = false;
}

// The base pay from column `spalte` of the row taken over.
void ausspalte(Tariflauf& l, int spalte) {
    l.setzeZW(7, l.TW(spalte));
    l.grundgehaltausspalte = true;
    l.grundgehaltspalte = spalte;
}

// ... and the step shortening or extension no longer changes it.
void manuelllöschend(Tariflauf& l) {
    manuell(l);
    l.setzeZW(52, 0);
}

void manuellbeidelöschend(Tariflauf& l) {
    manuelllöschend(l);
    l.setzeZW(53, 0);
}

// The amount of a step column. A column beyond the row (a step index outside the table) has no
// table amount: the line takes the entered amount as for the last step of a list.
void spaltesetzen(Tariflauf& l, int spalte) {
    if (tarifspaltegültig(spalte))
        ausspalte(l, spalte);
    else
        manuell(l);
}

// What the step shortening or extension of line 3 changes in the base pay.
void vergleichen(Tariflauf& l) {
    if (l.ZW(53) != 0)
        l.setzeZW(52, static_cast<std::int64_t>(l.TW(l.s)) - l.TW(l.Z(55)));
    else
        l.setzeZW(52, 0);
}

// From step n on the amount is entered; below it is the table's.
template <class Manuell> void abstufe(Tariflauf& l, int n, Manuell manuellsetzen) {
    if (l.s >= n)
        manuellsetzen(l);
    else
        spaltesetzen(l, l.s);
}

// From step n on the amount is entered; below it the column already chosen stays (the federal and
// state tables have set it before, the state table possibly shifted by the pay-scale key).
void abeingabe(Tariflauf& l, int n) {
    if (l.s >= n) manuelllöschend(l);
}

void beamte(Tariflauf& l) {
    if (l.s == l.angaben.stufenanzahl) {
        manuell(l);
        return;
    }
    spaltesetzen(l, l.s);
    if (l.bereich == 14 && (l.jahr > 2011 || (l.jahr == 2011 && l.m >= 3))) stufenbetragholen(l);
    if (l.bereich == 7) {
        if (l.r == 3 && l.jahr >= 2013 && l.g >= 3) ausspalte(l, 10);
        if (l.r == 0) {
            if (l.s == 15) ausspalte(l, 23);
            if (l.s == 16) ausspalte(l, 24);
        }
    }
}

void bund(Tariflauf& l) {
    spaltesetzen(l, l.s);
    vergleichen(l);
    const int g = l.g;
    if (l.jahr < 2014) {
        if (zwischen(g, 0, 6) || g == 16)
            abeingabe(l, 5);
        else if (zwischen(g, 7, 15))
            abeingabe(l, 6);
        else if (g == 17)
            manuelllöschend(l);
    } else {
        if (g == 17)
            abeingabe(l, 5);
        else if (zwischen(g, 0, 16))
            abeingabe(l, 6);
        else if (g == 18)
            manuelllöschend(l);
    }
}

// The key list "L" with "09-03" in characters 9 to 13 of the key moves the steps by six columns.
bool schlüsselverschoben(const Tariflauf& l) {
    const std::string& schlüssel = l.mr.aktmonatssatz.egoschlüssel;
    return l.mr.aktmonatssatz.egoliste == "L" && l.jahr >= 2018 && schlüssel.size() >= 13 &&
           schlüssel.compare(8, 5, "09-03") == 0;
}

void länder(Tariflauf& l) {
    spaltesetzen(l, schlüsselverschoben(l) ? l.s + 6 : l.s);
    vergleichen(l);
    const int g = l.g;
    if (l.jahr >= 2018) {
        if (zwischen(g, 0, 14) || g == 18)
            abeingabe(l, 6);
        else if (g == 16)
            abeingabe(l, 5);
        else if (g == 15)
            manuelllöschend(l);
        else if (g == 17)
            abeingabe(l, 7);
    } else {
        if (zwischen(g, 7, 14) || g == 17 || g == 18)
            abeingabe(l, 6);
        else if (g == 15)
            manuelllöschend(l);
        else if (zwischen(g, 0, 6) || g == 16)
            abeingabe(l, 5);
    }
    if (l.ZW(53) == 0) l.setzeZW(52, 0);
}

void sechsstufen(Tariflauf& l) {
    vergleichen(l);
    abstufe(l, 6, manuellbeidelöschend);
    if (l.r == 16 && l.g == 20 && l.jahr >= 2010) manuelllöschend(l);
}

void pflege(Tariflauf& l) {
    vergleichen(l);
    if (zwischen(l.g, 0, 19))
        abstufe(l, 6, manuellbeidelöschend);
    else if (l.g == 20)
        manuellbeidelöschend(l);
}

} // namespace

int ärztestufe(int g, int jahr, int m) {
    switch (g) {
    case 0:
        return (jahr < 2013 || (jahr == 2013 && m <= 7)) ? 5 : 6;
    case 1:
        return jahr < 2012 ? 4 : 5;
    case 2:
    case 3:
        return 3;
    case 4:
    case 5:
        return jahr < 2012 ? 5 : 6;
    case 6:
        return jahr < 2012 ? 2 : 3;
    case 7:
        return jahr < 2012 ? 1 : 2;
    case 8:
    case 16:
        return 5;
    case 9:
    case 10:
    case 11:
        return 3;
    case 12:
    case 13:
    case 14:
    case 15:
        return 5;
    case 17:
        return 4;
    case 18:
        return 6;
    default:
        return g > 18 ? 0 : -1000; // negative groups have no such step
    }
}

namespace {

void ärzte(Tariflauf& l) {
    vergleichen(l);
    spaltesetzen(l, l.s);
    // Groups 12 to 15 are paid from fixed rows of the state table of area 0, whatever the case's area.
    std::int64_t festezeile = 0;
    switch (l.g) {
    case 12:
        festezeile = 182;
        break;
    case 13:
        festezeile = 181;
        break;
    case 14:
        festezeile = 180;
        break;
    case 15:
        festezeile = 196;
        break;
    default:
        break;
    }
    if (festezeile != 0) {
        l.zeileübernehmen(festezeile);
        spaltesetzen(l, l.s);
    }
    if (l.s == ärztestufe(l.g, l.jahr, l.m)) manuellbeidelöschend(l);
}

void krankenhausländer(Tariflauf& l) {
    vergleichen(l);
    const int g = l.g;
    if (zwischen(g, 0, 14) || g == 19)
        abstufe(l, 6, manuellbeidelöschend);
    else if (g == 15)
        abstufe(l, 5, manuellbeidelöschend);
    else if (g == 16)
        abstufe(l, 4, manuellbeidelöschend);
    else if (g == 17 || g == 18)
        abstufe(l, 3, manuellbeidelöschend);
    else if (g == 20)
        manuellbeidelöschend(l);
}

void fahrer(Tariflauf& l) {
    const int titel = l.Z(6);
    if (titel == 0) {
        if (l.s >= 4)
            manuell(l);
        else
            spaltesetzen(l, l.s + 4);
    } else if (titel == 1) {
        abstufe(l, 3, manuell);
    }
}

} // namespace

void stufenbetragholen(Tariflauf& l) {
    if ((l.r == 0 || l.r == 4) && l.s > 15) spaltesetzen(l, l.s + 7);
    int eingabestufe = -1;
    const int g = l.g;
    if (g == 2 || g == 19 || g == 20)
        eingabestufe = 15;
    else if (g == 3 || g == 5)
        eingabestufe = 16;
    else if (g == 4 || g == 6)
        eingabestufe = 17;
    else if (zwischen(g, 7, 18))
        eingabestufe = 18;
    else
        return;
    if (l.s == eingabestufe) {
        l.setzeZW(7, l.EW(7));
        l.grundgehaltausspalte = false;
    }
}

void stufenbetragnachschlagen(Tariflauf& l) {
    switch (l.r) {
    case 0:
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
        beamte(l);
        break;
    case 6:
        vergleichen(l);
        spaltesetzen(l, l.s);
        break;
    case 10:
        bund(l);
        break;
    case 11:
        länder(l);
        break;
    case 12:
    case 14:
    case 16:
    case 22:
    case 23:
        sechsstufen(l);
        break;
    case 13:
        pflege(l);
        break;
    case 15:
        ärzte(l);
        break;
    case 17:
        krankenhausländer(l);
        break;
    case 18:
    case 19:
        fahrer(l);
        break;
    case 20:
        if (l.s <= 3)
            spaltesetzen(l, l.s);
        else
            manuell(l);
        break;
    case 21:
        if (l.s == 0)
            ausspalte(l, l.g >= 10 ? 4 : 0);
        else
            manuell(l);
        break;
    case 24:
        if (l.s == 15)
            manuell(l);
        else
            spaltesetzen(l, l.s);
        break;
    default: // 7, 8, 9 and the relations without a pay table keep line 7
        break;
    }
}

void eingabegruppenübernehmen(Tariflauf& l) {
    const int g = l.g;
    bool eingabe = false;
    switch (l.r) {
    case 10:
        // "Außertariflich" stays option 18 from 2014; option 19 is Entgeltgruppe 9c from March 2018,
        // a group with its own table row and steps, not an entered amount.
        eingabe = g == (l.jahr < 2014 ? 17 : 18);
        break;
    case 11:
    case 13:
    case 16:
    case 17:
    case 22:
    case 23:
    case 24:
        eingabe = g == 15;
        break;
    case 12:
        eingabe = g == (l.jahr < 2017 ? 17 : 20);
        break;
    case 14:
        eingabe = g == zusatzvereinbarungsgruppe(l.jahr, l.m);
        break;
    case 15:
        eingabe = g >= 19;
        break;
    case 18:
    case 20:
        eingabe = g == 10;
        break;
    case 19:
        eingabe = g == (l.bereich == 6 ? 10 : 5);
        break;
    case 21:
        eingabe = g == 20;
        break;
    default:
        break;
    }
    if (eingabe) {
        l.setzeZW(7, l.EW(7));
        l.grundgehaltausspalte = false;
    }
}

} // namespace verdanto
