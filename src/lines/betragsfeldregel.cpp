#include "lines/betragsfeldregel.h"

#include "basis/auswahl.h"

#include "casefiles/monatsrechnung.h"

#include <initializer_list>

namespace verdanto {

namespace {

constexpr int landhamburg = 6;
constexpr int landbund = 3;
constexpr int landwiebund = 17;

Feldregel wenn(bool eingabe) {
    return eingabe ? Feldregel::eingabe : Feldregel::ergebnis;
}

bool eines(int wert, std::initializer_list<int> werte) {
    for (int w : werte)
        if (w == wert) return true;
    return false;
}

// Line 7 of relation 15: the step at which the manual base pay is entered, by group and date.
Feldregel zeile7verhältnis15(int gruppe, int stufe, int jahr, int monat) {
    switch (gruppe) {
    case 0:
        if (jahr < 2013) return wenn(stufe == 5);
        if (jahr == 2013) return wenn(stufe == (monat <= 7 ? 5 : 6));
        return wenn(stufe == 6);
    case 1:
        if (jahr < 2009) return wenn(stufe == 3);
        if (jahr == 2009 && monat <= 3) return Feldregel::ergebnis;
        if (jahr >= 2012) return wenn(stufe == 5);
        return wenn(stufe == 4);
    case 2:
    case 3:
        return wenn(stufe == 3);
    case 4:
    case 5:
        return wenn(stufe == (jahr < 2012 ? 5 : 6));
    case 6:
        return wenn(stufe == (jahr < 2012 ? 2 : 3));
    case 7:
        return wenn(stufe == (jahr < 2012 ? 1 : 2));
    case 8:
    case 12:
    case 13:
    case 14:
    case 15:
    case 16:
        return wenn(stufe == 5);
    case 9:
    case 10:
    case 11:
        return wenn(stufe == 3);
    case 17:
        return wenn(stufe == 4);
    case 18:
        return wenn(stufe == 6);
    default:
        return gruppe > 18 ? Feldregel::eingabe : Feldregel::unverändert;
    }
}

// Group `frei` always takes input, every other group at step `stufe`.
Feldregel gruppeoderstufe(int gruppe, int frei, int stufe, int schritt) {
    return gruppe == frei ? Feldregel::eingabe : wenn(stufe == schritt);
}

Feldregel zeile7(const Monatsrechnung& m, const Feldkontext& k) {
    const int r = m.zeilenauswahl[4];
    const int g = m.zeilenauswahl[5];
    const int titel = m.zeilenauswahl[6];
    const int s = m.zeilenauswahl[7];
    if (zwischen(r, 0, 4)) return wenn(s == k.stufenanzahl);
    switch (r) {
    case 5:
        return wenn(s == 1);
    case 10:
        if (k.arbeitsjahr <= 2013) {
            if (zwischen(g, 0, 6) || g == 16) return wenn(s == 5);
            if (zwischen(g, 7, 15)) return wenn(s == 6);
            return g == 17 ? Feldregel::eingabe : Feldregel::unverändert;
        }
        if (zwischen(g, 0, 17) || g == 19) return wenn(s == 6);
        return g == 18 ? Feldregel::eingabe : Feldregel::unverändert;
    case 11:
        // From 2018 the lower groups have a step 6 too: their amount as entered moves to step 6,
        // where the base-pay lookup takes it.
        if (k.arbeitsjahr >= 2018) {
            if (zwischen(g, 0, 14) || g == 18) return wenn(s >= 6);
            if (g == 16) return wenn(s >= 5);
            if (g == 17) return wenn(s >= 7);
            return g == 15 ? Feldregel::eingabe : Feldregel::unverändert;
        }
        if (zwischen(g, 0, 6) || g == 16) return wenn(s == 5);
        if (zwischen(g, 7, 14) || g == 17 || g == 18) return wenn(s == 6);
        return g == 15 ? Feldregel::eingabe : Feldregel::unverändert;
    case 12:
        return gruppeoderstufe(g, 17, s, 6);
    case 13:
    case 16:
    case 17:
    case 22:
    case 23:
        return gruppeoderstufe(g, 15, s, 6);
    case 14:
        return gruppeoderstufe(g, 21, s, 6);
    case 15:
        return zeile7verhältnis15(g, s, k.arbeitsjahr, m.zeilenauswahl[20]);
    case 18:
        return gruppeoderstufe(g, 10, s, titel != 0 ? 3 : 4);
    case 19:
        return gruppeoderstufe(g, m.zeilenauswahl[2] == landhamburg ? 10 : 5, s, titel != 0 ? 3 : 4);
    case 20:
        return wenn(g == 10 || s > 3);
    case 21:
        return gruppeoderstufe(g, 20, s, 1);
    case 24:
        return gruppeoderstufe(g, 15, s, 15);
    case 25:
        return Feldregel::eingabe;
    case 26:
    case 27:
        return Feldregel::ergebnis;
    default:
        return Feldregel::unverändert;
    }
}

Feldregel zeile8(int r, int wahl) {
    if (zwischen(r, 0, 5) || r == 9 || r == 26 || r == 27) return wenn(wahl == 15);
    if (zwischen(r, 10, 19) || r == 24) return wenn(wahl == 0);
    if (r == 20 || r == 21) return Feldregel::ergebnis;
    if (r == 25) return Feldregel::eingabe;
    return Feldregel::unverändert;
}

Feldregel zeile9(int r, int land, int wahl) {
    if (zwischen(r, 0, 5)) {
        if (land == landbund || land == landwiebund) {
            if (wahl == 1 || wahl == 2) return Feldregel::eingabe;
            if (wahl == 0 || wahl == 3) return Feldregel::ergebnis;
            return Feldregel::unverändert;
        }
        return wenn(eines(wahl, {2, 4, 6}));
    }
    if (zwischen(r, 10, 19) || r == 25 || r == 26) return Feldregel::eingabe;
    if (r == 27) return Feldregel::ergebnis;
    return Feldregel::unverändert;
}

Feldregel zeile11(int r, int wahl, std::int32_t leistungsbetrag) {
    if (zwischen(r, 10, 27)) {
        if (leistungsbetrag > 0) return Feldregel::ergebnis;
        return wenn(wahl <= 5);
    }
    if (zwischen(r, 0, 9)) {
        if (wahl == 0 || wahl == 12) return Feldregel::eingabe;
        if (zwischen(wahl, 1, 11) || wahl == 13 || wahl == 14) return Feldregel::ergebnis;
    }
    return Feldregel::unverändert;
}

Feldregel zeile17(int r, int wahl) {
    if (r == 8 || r == 9) return wenn(wahl >= 1);
    if (zwischen(r, 0, 7)) return wenn(wahl > 6);
    if (zwischen(r, 10, 19) || zwischen(r, 23, 26)) return wenn(wahl != 0 && wahl != 2);
    if (r == 27) return Feldregel::ergebnis;
    return Feldregel::unverändert;
}

Feldregel zeile19(int r, int wahl) {
    if (r == 27) return Feldregel::ergebnis;
    if (zwischen(r, 10, 12)) return wenn(wahl != 1);
    return Feldregel::eingabe;
}

} // namespace

Feldregel betragsfeldregel(int k, const Monatsrechnung& m, const Feldkontext& kontext) {
    if (k < 0 || k >= Monatsrechnung::zeilen) return Feldregel::unverändert;
    const auto wahl = [&m](int zeile) {
        return static_cast<int>(m.zeilenauswahl[static_cast<std::size_t>(zeile)]);
    };
    const int r = wahl(4);
    if (k <= 3) return Feldregel::eingabe;
    switch (k) {
    case 7:
        return zeile7(m, kontext);
    case 8:
        return zeile8(r, wahl(8));
    case 9:
        return zeile9(r, wahl(2), wahl(9));
    case 10:
        return wenn(wahl(10) > 6);
    case 11:
        return zeile11(r, wahl(11), kontext.leistungsbetrag);
    case 12:
    case 13:
    case 14:
        if (r == 27) return Feldregel::ergebnis;
        return zwischen(r, 0, 26) ? wenn(wahl(k) == 0) : Feldregel::unverändert;
    case 15:
    case 16:
    case 23:
    case 24:
    case 29:
    case 46:
    case 47:
        return Feldregel::eingabe;
    case 17:
        return zeile17(r, wahl(17));
    case 18:
        return wenn(wahl(18) == (r == 22 ? 1 : 7));
    case 19:
        return zeile19(r, wahl(19));
    case 20:
    case 25:
    case 45:
        return Feldregel::ergebnis;
    case 26:
        return wenn(wahl(26) > 3);
    case 33:
        return wenn(wahl(33) == 51);
    case 34:
        // Either test makes the field an input.
        return wenn(wahl(34) == 7 || wahl(34) == 10 || wahl(22) == 4);
    case 35:
        return wenn(wahl(35) == 1);
    case 36:
        return wenn(wahl(36) == 2);
    case 37:
        return wenn(eines(wahl(37), {124, 125, 129}));
    case 38:
        return wenn(eines(wahl(38), {5, 6, 8}));
    case 39:
        return wenn(eines(wahl(39), {4, 9, 10}));
    case 40:
        return wenn(eines(wahl(40), {1, 4}));
    case 41:
        return wenn(wahl(41) == 401 || wahl(41) == 402);
    case 42:
    case 43:
    case 44:
        return wenn(wahl(k) != 9);
    default:
        return Feldregel::unverändert; // 4..6, 21, 22, 27, 28, 30..32, 48 and above
    }
}

} // namespace verdanto
