#include "reports/annual/kontrolledruck.h"

#include "basis/textfeld.h"
#include "reports/annual/monatsgehaelter.h"
#include "reports/annual/spaltendruck.h"

#include <string>

namespace verdanto {

namespace {

constexpr int linkerand = 8; // print column of the row captions and the rules
constexpr int titelspalte = 10;
constexpr int erstesende = 33; // print column where grid column 1 ends
constexpr int spaltenschritt = 8;
constexpr int letztegitterspalte = 13;
constexpr int ersteszeile = 2;
// Every data row of the view, "ATV-AN-Beitragssatz" and "Kindergeld" included; row 38 is the
// empty separator.
constexpr int letzteszeile = 37;
constexpr std::size_t regellänge = 122; // columns 8 to 129

std::string zelltext(const Jahresraster& r, int zeile, int spalte) {
    if (!r.hatzelle(zeile, spalte)) return {};
    return getrimmt(r.text(zeile, spalte));
}

bool markiert(const Jahresraster& r, int zeile, int spalte) {
    return r.hatzelle(zeile, spalte) && r.hintergrundvon(zeile, spalte) == rastergelb;
}

void regeldrucken(Zeichenflaeche& f) {
    f.spaltesetzen(linkerand);
    f.zeiledrucken(std::string(regellänge, '_'));
}

} // namespace

void rasterzeiledrucken(Zeichenflaeche& f, const Jahresraster& r, int zeile) {
    abspaltedrucken(f, linkerand, zelltext(r, zeile, 0));
    for (int c = 1; c <= letztegitterspalte; ++c) {
        f.fontbold(markiert(r, zeile, c));
        bisspaltedrucken(f, erstesende + spaltenschritt * (c - 1), zelltext(r, zeile, c));
    }
    f.zeilenende();
}

void kontrolledrucken2(Zeichenflaeche& f, const Jahresraster& r) {
    f.ausrichtung(Ausrichtung::querformat);
    f.scalemode(Masseinheit::twip);
    f.forecolor(schwarz);
    f.fontitalic(false);
    f.fontunderline(false);
    // The first empty line takes a set face, so that preview and paper begin alike.
    f.fontname("Arial");
    f.fontsize(10);
    f.fontbold(true);
    f.zeilenende();
    f.zeilenende();
    abspaltedrucken(f, titelspalte, r.titel);
    f.zeilenende();
    f.zeilenende();

    f.fontbold(false);
    f.fontname("Courier New");
    f.fontsize(10);
    rasterzeiledrucken(f, r, 0);
    f.fontbold(false);
    regeldrucken(f);
    f.zeilenende();
    for (int zeile = ersteszeile; zeile <= letzteszeile; ++zeile) {
        f.fontbold(false);
        rasterzeiledrucken(f, r, zeile);
    }
    f.fontbold(false);
    f.zeilenende();
    regeldrucken(f);
    f.dokumentbeenden();
}

} // namespace verdanto
