// The option box: the frame every box shares and the rows of every line. The hints are in
// auswahlkastentexte.cpp.

#include "lines/auswahlkasten.h"

#include "basis/auswahl.h"
#include "basis/dienste.h"
#include "basis/textfeld.h"
#include "lines/auswahlkastentexte.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace verdanto {

namespace {

// One row of a rule table: keys von..bis give wert.
struct Bereich {
    int von;
    int bis;
    int wert;
};

int nachbereich(std::initializer_list<Bereich> tabelle, int schlüssel, int sonst) {
    for (const Bereich& b : tabelle)
        if (schlüssel >= b.von && schlüssel <= b.bis) return b.wert;
    return sonst;
}

constexpr std::int32_t hellgelb = rgbfarbe(255, 255, 176);
constexpr std::int32_t hellgrün = rgbfarbe(192, 255, 192);
constexpr std::int32_t grün = rgbfarbe(192, 238, 192);
constexpr std::int32_t hellcyan = rgbfarbe(192, 255, 255);
constexpr std::int32_t hellmagenta = rgbfarbe(255, 192, 255);
constexpr std::int32_t rot = rgbfarbe(255, 0, 0);

// The lines of the left half of the sheet (their box covers the right half).
bool linkehälfte(int zeile) {
    return zwischen(zeile, 0, 22) || zeile == 48;
}

Gitterlage aufzeile(int zeile, int abschnitt) {
    return {Gitterlage::Art::zeile, zeile, abschnitt, 0};
}
Gitterlage abschnittoben(int abschnitt, int twips = 0) {
    return {Gitterlage::Art::abschnitt, 0, abschnitt, twips};
}
Gitterlage fest(int twips) {
    return {Gitterlage::Art::fest, 0, 0, twips};
}

// Line 6: the last official-title entry offered, by relation and pay group.
int titelgrenze(int dv, int gruppe, int land, int jahr, int monat) {
    switch (dv) {
    case 0:
        return nachbereich({{0, 0, 10},
                            {10, 10, 10},
                            {17, 17, 10},
                            {1, 3, 20},
                            {6, 6, 20},
                            {12, 14, 20},
                            {4, 5, 25},
                            {7, 8, 25},
                            {9, 9, 30},
                            {11, 11, 30},
                            {15, 16, 40},
                            {18, 20, 40}},
                           gruppe, 1);
    case 1:
        return nachbereich(
            {{0, 0, 10}, {9, 10, 10}, {1, 1, 30}, {4, 4, 30}, {2, 3, 40}, {6, 6, 40}, {5, 5, 70}, {7, 8, 20}},
            gruppe, 1);
    case 2:
    case 10:
    case 12:
    case 22:
        return 10;
    case 3:
        if (land == 7 && jahr >= 2013 && zwischen(gruppe, 0, 5))
            return nachbereich({{0, 0, 1}, {3, 3, 2}}, gruppe, 5);
        return gruppe == 0 ? 1 : 10;
    case 4:
        return nachbereich({{0, 0, 20},
                            {3, 5, 20},
                            {7, 7, 20},
                            {1, 1, 40},
                            {2, 2, 30},
                            {6, 6, 10},
                            {8, 8, 10},
                            {9, 9, 4},
                            {10, 10, 6}},
                           gruppe, 1);
    case 5:
        return nachbereich({{0, 0, 2}, {1, 3, 3}, {4, 4, 4}, {5, 5, 5}}, gruppe, 1);
    case 11:
        return nachbereich({{0, 14, 10}, {19, 23, 10}, {15, 18, 40}}, gruppe, 1);
    case 13:
    case 16:
        return nachbereich({{0, 14, 10}, {19, 20, 10}, {15, 18, 40}}, gruppe, 1);
    case 14:
        return titelobergrenzeermitteln(gruppe, jahr, monat);
    case 15:
        return 40;
    case 17:
    case 27:
        return 8;
    case 20:
    case 23:
    case 24:
        return 5;
    case 25:
        return 6;
    case 26:
        return 20;
    default:
        return dv >= 6 && dv <= 9 ? 1 : (dv == 21 ? 1 : 0);
    }
}

int gruppenreihen(int dv, int land, int jahr, int monat) {
    switch (dv) {
    case 0:
        return land == 5 ? 17 : 21;
    case 1:
    case 18:
    case 20:
        return 11;
    case 2:
        return 4;
    case 3:
        return land == 7 && jahr > 2012 ? 6 : 3;
    case 4:
        return land == 0 ? 8 : 10;
    case 5:
        return 8;
    case 6:
    case 13:
    case 16:
    case 17:
    case 22:
    case 23:
    case 24:
        return 16;
    case 10:
        if (jahr < 2014) return 18;
        if (jahr <= 2017) return 19;
        if (jahr == 2018) return monat < 2 ? 19 : 20;
        return 20;
    case 11:
        return 19;
    case 12:
        return jahr < 2017 ? 18 : 21;
    case 14:
        if (jahr < 2015) return 21;
        if (jahr == 2015) return monat < 6 ? 21 : 24;
        if (jahr == 2016) return monat < 2 ? 24 : 25;
        return 25;
    case 15:
    case 21:
        return 21;
    case 19:
        return land == 6 ? 11 : 6;
    case 25:
        return 5;
    case 26:
        return 2;
    case 27:
        return 3;
    default:
        return 1; // 7, 8, 9 and codes above 27
    }
}

// Line 4's band colours; nullopt: the row keeps white.
std::int32_t dienstverhältnisfarbe(int reihe, bool januardatei) {
    if (zwischen(reihe, 25, 27)) return hellmagenta;
    if (!januardatei) return kastenweiß;
    if (zwischen(reihe, 0, 5)) return hellgelb;
    if (reihe == 13 || reihe == 17) return grün;
    if (zwischen(reihe, 9, 21)) return hellgrün;
    if (zwischen(reihe, 22, 24)) return hellcyan;
    return kastenweiß;
}

struct Zweig {
    Auswahlkasten& k;
    const Kastenfall& f;
    int wahl(int zeile) const { return f.rechnung.zeilenauswahl.at(static_cast<std::size_t>(zeile)); }
    int dv() const { return wahl(4); }
    int land() const { return wahl(2); }
    int gruppe() const { return wahl(5); }
    int monat() const { return wahl(20); }
    int jahr() const { return f.arbeitsjahr; }
};

// Lines whose box has a fixed number of rows: place, row height and the keys of their hints
// (kastenhinweis; 0 = none).
struct Festezeile {
    int zeile;
    int reihen;
    Gitterlage lage;
    int hinweis = 0;  // Anleitungstext
    int hinweis1 = 0; // Anleitungstext1
    bool hinweis1rot = false;
    int teiler = 0; // row height divisor of its own
    int abzug = 0;
};

const Festezeile* festezeile(int zeile) {
    static const std::array<Festezeile, 27> tabelle{{
        {2, 17, aufzeile(2, 0), 0, 2}, // entry 17 of the state list is not offered
        {10, 8, abschnittoben(3), 0, 10},
        {15, 4, aufzeile(15, 3), 0, 15},
        {16, 2, aufzeile(16, 3), 0, 15},
        {19, 10, aufzeile(13, 3), 0, 19},
        {23, 3, aufzeile(0, 0), 0, 23},
        {24, 16, aufzeile(24, 6), 0, 24},
        {26, 8, aufzeile(26, 8), 26, 0},
        {27, 121, fest(60), 0, 27},
        {28, 7, aufzeile(28, 6), 0, 28},
        {29, 2, aufzeile(29, 6), 0, 29},
        {30, 2, aufzeile(30, 6), 0, 30},
        {35, 4, aufzeile(35, 7), 35, 1035},
        {36, 9, aufzeile(36, 7), 36, 1036},
        {38, 10, aufzeile(38, 8), 38, 1038, true},
        {39, 14, aufzeile(39, 8), 39, 0},
        {40, 7, aufzeile(40, 8), 40, 0},
        {41, 5, abschnittoben(7), 0, 41},
        {42, 46, fest(0), 0, 0, false, 50},
        {43, 46, fest(0), 43, 0, false, 50},
        {44, 46, fest(0), 43, 0, false, 55}, // 55, not 50
        {45, 2, abschnittoben(8)},
        {46, 36, fest(0), 46, 0, false, 0, 1},
        {47, 15, aufzeile(47, 6)},
        {48, 41, fest(60), 0, 48},
        {52, 13, aufzeile(52, 8), 52, 1052, true, 0, 1},
        {53, 61, fest(0), 53, 0, false, 52},
    }};
    for (const Festezeile& f : tabelle)
        if (f.zeile == zeile) return &f;
    return nullptr;
}

void zweigaufbauen(Zweig& z) {
    Auswahlkasten& k = z.k;
    const int dv = z.dv();
    int reihen = 1;
    if (const Festezeile* f = festezeile(k.zeile)) {
        reihen = f->reihen;
        k.lage = f->lage;
        if (f->teiler) k.zeilenteiler = f->teiler;
        k.zeilenabzug = f->abzug;
        if (f->hinweis) k.anleitung.text = kastenhinweis(f->hinweis, z.f.rechnung, z.jahr());
        if (f->hinweis1)
            k.anleitung1 = {kastenhinweis(f->hinweis1, z.f.rechnung, z.jahr()), f->hinweis1rot ? rot : 0};
    } else {
        switch (k.zeile) {
        case 0:
            k.lage = fest(400);
            reihen = z.f.fallanzahl;
            k.anleitung1.text = kastenhinweis(0, z.f.rechnung, z.jahr());
            k.knöpfe.push_back(kastenknopf("Hinweis zum Schutz personenbezogener Daten", "handbuch163"));
            k.knöpfeoben = true;
            break;
        case 1:
            k.lage = aufzeile(1, 1);
            reihen = dv == 4 ? 2 : nachbereich({{0, 1, 4}, {3, 3, 4}, {5, 5, 4}, {9, 27, 4}}, dv, 1);
            k.anleitung1.text = kastenhinweis(1, z.f.rechnung, z.jahr());
            break;
        case 3:
            k.lage = aufzeile(3, 1);
            reihen = nachbereich({{0, 5, 4}, {8, 9, 4}, {6, 7, 11}, {18, 21, 11}, {25, 27, 11}}, dv, 1);
            k.anleitung1.text = kastenhinweis(3, z.f.rechnung, z.jahr());
            break;
        case 4:
            k.lage = abschnittoben(0, 360);
            k.zeilenteiler = 33;
            reihen = 28;
            break;
        case 5:
            k.lage = aufzeile(5, 1);
            reihen = gruppenreihen(dv, z.land(), z.jahr(), z.monat());
            k.anleitung1.text = kastenhinweis(5, z.f.rechnung, z.jahr());
            break;
        case 6: {
            const int grenze = titelgrenze(dv, z.gruppe(), z.land(), z.jahr(), z.monat());
            reihen = (dv == 18 || dv == 19) ? 2 : grenze + 1;
            k.lage = reihen <= 25 ? aufzeile(6, 1) : abschnittoben(0);
            k.anleitung.text = kastenhinweis(6, z.f.rechnung, z.jahr());
            k.anleitung1.text = kastenhinweis(1006, z.f.rechnung, z.jahr());
            break;
        }
        case 7: {
            int n = std::max(z.f.zeilen.stufenanzahl, 1);
            if (dv == 0 && z.land() == 3 && z.jahr() >= 2010) n = 15;
            reihen = zwischen(dv, 0, 24) ? n + 1 : n;
            if (dv == 15 && z.gruppe() > 18) reihen = 1;
            k.lage = aufzeile(7, 2);
            if (auto note = besoldungshinweis(z.f.rechnung, z.jahr())) {
                k.anleitung = {*note, rot};
            } else {
                k.anleitung1.text = kastenhinweis(7, z.f.rechnung, z.jahr());
            }
            break;
        }
        case 8:
            reihen = nachbereich({{0, 4, 17},
                                  {6, 6, 17},
                                  {5, 5, 16},
                                  {23, 23, 16},
                                  {7, 7, 8},
                                  {10, 19, 8},
                                  {24, 25, 8},
                                  {20, 20, 1},
                                  {21, 22, 2},
                                  {26, 26, 2},
                                  {27, 27, 10}},
                                 dv, 1);
            k.lage = aufzeile(8, 2);
            k.anleitung1.text = kastenhinweis(8, z.f.rechnung, z.jahr());
            // Employees of groups 1 to 5 may need the old surcharges typed by hand.
            if (zwischen(dv, 10, 19) && z.gruppe() >= 10)
                k.anleitung = {kastenhinweis(1008, z.f.rechnung, z.jahr()), rot};
            break;
        case 9:
            reihen =
                nachbereich({{0, 5, 4}, {6, 7, 3}, {9, 9, 3}, {25, 25, 3}, {27, 27, 3}, {10, 24, 6}}, dv, 1);
            if (dv == 8) reihen = zwischen(z.gruppe(), 0, 17) ? 3 : 1;
            if (dv == 26) reihen = z.wahl(7) == 3 ? 3 : 2;
            k.lage = aufzeile(9, 2);
            k.anleitung1.text = kastenhinweis(9, z.f.rechnung, z.jahr());
            break;
        case 11:
            if (dv == 26) {
                k.art = Kastenart::keiner;
                return;
            }
            reihen = nachbereich({{0, 4, 15},
                                  {5, 5, 2},
                                  {6, 7, 6},
                                  {25, 25, 6},
                                  {8, 9, 11},
                                  {27, 27, 11},
                                  {10, 21, 12},
                                  {23, 24, 12},
                                  {22, 22, 4}},
                                 dv, 1);
            k.lage = aufzeile(11, 2);
            k.anleitung1.text = kastenhinweis(11, z.f.rechnung, z.jahr());
            break;
        case 12:
        case 13:
        case 14:
            k.art = Kastenart::zulagenassistent;
            return;
        case 17:
            if (dv == 26) {
                k.art = Kastenart::keiner;
                return;
            }
            reihen = dv < 8 ? 8 : 2;
            k.lage = dv < 8 ? aufzeile(13, 3) : aufzeile(17, 4);
            k.anleitung1.text = kastenhinweis(17, z.f.rechnung, z.jahr());
            break;
        case 18:
            if (dv == 26) {
                k.art = Kastenart::keiner;
                return;
            }
            reihen = dv == 22 ? 2 : 8;
            k.lage = aufzeile(13, 3);
            k.anleitung1.text = kastenhinweis(18, z.f.rechnung, z.jahr());
            break;
        case 21:
            reihen = dv <= 9 ? 4 : 3;
            k.lage = abschnittoben(4);
            k.anleitung1.text = kastenhinweis(21, z.f.rechnung, z.jahr());
            break;
        case 22:
            reihen = nachbereich({{0, 4, 4}, {9, 9, 5}, {11, 11, 5}, {17, 17, 5}, {19, 19, 5}}, dv, 7);
            k.lage = aufzeile(22, 3);
            k.anleitung1.text = kastenhinweis(22, z.f.rechnung, z.jahr());
            k.anleitung.text = kastenhinweis(1022, z.f.rechnung, z.jahr());
            k.knöpfe.push_back(kastenknopf("Ausführliche Erläuterung", "handbuch51"));
            break;
        case 25:
            if (zwischen(dv, 0, 4)) {
                reihen = 5;
                k.lage = fest(0);
                k.zeilenteiler = 48;
            } else {
                reihen = 41;
                k.lage = abschnittoben(6);
                k.zeilenteiler = z.f.werkzeugknopf10 ? 51 : 50;
            }
            if (z.wahl(25) <= 4) {
                k.anleitung1.text = kastenhinweis(25, z.f.rechnung, z.jahr());
                k.anleitung.text = kastenhinweis(1025, z.f.rechnung, z.jahr());
            }
            if (dv < 8) k.knöpfe = versorgungskassenknöpfe(z.land());
            break;
        case 31:
            reihen = z.jahr() - 2003;
            k.lage = aufzeile(31, 6);
            k.anleitung1.text = kastenhinweis(31, z.f.rechnung, z.jahr());
            break;
        case 34:
            k.lage = abschnittoben(7);
            reihen = z.wahl(8) == 16 ? 12 : 11;
            if (z.wahl(22) <= 1) k.anleitung1.text = kastenhinweis(34, z.f.rechnung, z.jahr());
            break;
        case 50:
        case 51:
            reihen = (k.zeile == 51 && z.wahl(50) == 0) ? 9 : 13;
            k.lage = aufzeile(50, 7);
            if (k.zeile == 50) k.zeilenabzug = 1;
            k.anleitung.text = kastenhinweis(k.zeile, z.f.rechnung, z.jahr());
            k.anleitung1.text = kastenhinweis(1000 + k.zeile, z.f.rechnung, z.jahr());
            break;
        case 55:
            reihen = 34;
            k.lage = fest(0);
            k.zeilenabzug = 1;
            k.spalten = 3;
            break;
        default:
            // 20 (the month), 32, 33, 37, 49, 54 and anything else: no box of their own.
            k.art = Kastenart::keiner;
            return;
        }
    }

    // Rows: a leading run of the line's list, never more than it holds.
    const Optionsliste& liste = z.f.zeilen.listen[k.zeile == 55 ? 46 : k.zeile];
    reihen = std::clamp(reihen, 0, std::max(liste.größe(), k.zeile == 0 ? z.f.fallanzahl : 0));
    // The step list may end before the count of its system (the entered amount on the last step of
    // the list): no empty row below it.
    if (k.zeile == 7)
        while (reihen > 1 && trimmen(liste[reihen - 1]).empty())
            --reihen;
    const int eigenewahl = k.zeile == 55 ? z.wahl(46) : z.wahl(k.zeile);
    const std::int32_t markierfarbe = z.f.farbtabelle[k.zeile <= 22 ? 15 : 16];
    k.reihen.resize(static_cast<std::size_t>(reihen));
    k.markiert = -1;
    for (int r = 0; r < reihen; ++r) {
        Kastenreihe& reihe = k.reihen[static_cast<std::size_t>(r)];
        reihe.nummer = kastennummer(r);
        reihe.text = liste[r];
        const bool markiert = kastenoption(k.zeile, r) == eigenewahl;
        if (markiert) k.markiert = r;
        reihe.farbe = markiert ? markierfarbe : kastenweiß;
    }
    auto reihe = [&k](int r) -> Kastenreihe* {
        return r >= 0 && r < static_cast<int>(k.reihen.size()) ? &k.reihen[static_cast<std::size_t>(r)]
                                                               : nullptr;
    };
    switch (k.zeile) {
    case 2:
        // The federal service is always shown under this name, marked or not.
        if (auto* r = reihe(3)) {
            r->text = "Bundesgebiet (Bundesbeamte)";
            r->farbe = hellgelb;
        }
        break;
    case 4:
        for (int r = 0; r < reihen; ++r)
            if (r != k.markiert)
                k.reihen[static_cast<std::size_t>(r)].farbe = dienstverhältnisfarbe(r, z.f.januartarifdatei);
        for (int r : {7, 8})
            if (auto* rh = reihe(r)) rh->verborgen = true;
        break;
    case 5:
        if (dv == 0 && z.land() == 0)
            for (int r = 1; r <= 4; ++r)
                if (auto* rh = reihe(r)) rh->verborgen = true;
        if (dv == 0 && z.land() == 1)
            if (auto* rh = reihe(0)) rh->verborgen = true;
        break;
    case 25:
        if (dv > 7)
            for (int r = 0; r <= 4; ++r)
                if (auto* rh = reihe(r))
                    rh->text = r < 4 ? "nicht belegt" : "Anderweitig mit Versorgungszusage";
        break;
    case 34:
        if (z.wahl(22) > 1) {
            for (int r = 0; r <= 10; ++r)
                if (r != 8 && r != 9)
                    if (auto* rh = reihe(r)) rh->verborgen = true;
        } else {
            for (int r = 8; r <= 10; ++r)
                if (auto* rh = reihe(r)) rh->verborgen = true;
        }
        break;
    case 41:
        if (auto* rh = reihe(1))
            rh->text = z.f.zeilen.listen.atvzeilentext + prozenttext(z.f.zvkanteil) + " %";
        break;
    case 50:
        if (auto* rh = reihe(12)) rh->farbe = rot;
        break;
    case 55:
        for (int r = 0; r < reihen; ++r) {
            Kastenreihe& rh = k.reihen[static_cast<std::size_t>(r)];
            if (r == 33) rh.text = liste[34];
            rh.zusatz = std::to_string(z.f.kassenfälle[static_cast<std::size_t>(r)]);
        }
        break;
    default:
        break;
    }
}

} // namespace

int kastenzeilenhöhe(int fensterhöhe, int teiler) {
    if (teiler <= 0) return 0;
    return static_cast<int>(std::nearbyint(static_cast<double>(fensterhöhe) / teiler)); // halves to even
}

std::string kastennummer(int reihe) {
    return (reihe < 9 ? "0" : "") + std::to_string(reihe + 1);
}

int kastenoption(int zeile, int reihe) {
    return zeile == 55 && reihe == 33 ? 34 : reihe;
}

Auswahlkasten auswahlkastenaufbauen(int zeile, const Kastenfall& fall) {
    Auswahlkasten k;
    k.zeile = zeile;
    if (zeile < 0 || zeile >= Monatsrechnung::zeilen) {
        k.art = Kastenart::keiner;
        return k;
    }
    const auto& z = fall.rechnung.zeilenauswahl;
    k.zeilenteiler = (z[4] == 13 && zwischen(z[5], 15, 18)) ? 48 : 45;
    k.titel =
        zeile == 55 ? "Nachweis anzeigen für " : "Ein Klick auf diese Freifläche schließt die Auswahlbox.";
    k.seite =
        zeile == 49 ? Kastenseite::bleibt : (linkehälfte(zeile) ? Kastenseite::rechts : Kastenseite::links);
    k.farbe = fall.farbtabelle[linkehälfte(zeile) ? 15 : 16];
    Zweig zweig{k, fall};
    zweigaufbauen(zweig);
    if (zeile == 6 || zeile == 25 || zeile == 35 || zeile == 36 || zeile == 50 || zeile == 51)
        k.titel.clear();
    return k;
}

} // namespace verdanto
