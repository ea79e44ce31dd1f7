// The year factors and the table share on the lines the lookup filled.

#include "basis/auswahl.h"
#include "tariffs/tariflauf.h"

namespace verdanto {

namespace {

void mal(Tariflauf& l, int zeile, Waehrung faktor) {
    l.setzeZW(zeile, faktorrunden(l.ZW(zeile), faktor));
}

// Pay groups whose line 7 is entered and therefore not scaled by the employees' factor.
bool tarifeingabegruppe(const Tariflauf& l) {
    const int g = l.g;
    switch (l.r) {
    case 10:
    case 12:
        return g == 17;
    case 14:
        return g == 21;
    case 15:
        return g >= 18;
    case 18:
    case 20:
        return g == 10;
    case 19:
        return g == (l.bereich == 6 ? 10 : 5);
    case 21:
        return g == 20;
    case 11:
    case 13:
    case 16:
    case 17:
    case 22:
    case 23:
    case 24:
        return g == 15;
    default:
        return false;
    }
}

} // namespace

void jahresfaktorenanwenden(Tariflauf& l) {
    const auto& f = l.angaben.faktoren;
    const Waehrung eins = Waehrung::vonganz(1);
    if (f.beamtenfaktor != eins && zwischen(l.r, 0, 7) && l.m >= f.beamtenfaktormonat) {
        if (l.s != l.angaben.stufenanzahl) mal(l, 7, f.beamtenfaktor);
        if (l.Z(8) < 15) mal(l, 8, f.beamtenfaktor);
        if (l.Z(9) < 2) mal(l, 9, f.beamtenfaktor);
        // The reduced pay of area 13 reaches the other pay lines too.
        if (l.bereich == 13 && f.beamtenfaktor == Waehrung::vonroh(9950)) {
            if (l.Z(10) < 7) mal(l, 10, f.beamtenfaktor);
            for (int zeile = 11; zeile <= 15; ++zeile)
                if (l.Z(zeile) >= 1) mal(l, zeile, f.beamtenfaktor);
        }
    }
    if (f.tariffaktor != eins && zwischen(l.r, 8, 27) && l.m >= f.tariffaktormonat) {
        if (l.s != l.angaben.stufenanzahl && !tarifeingabegruppe(l)) mal(l, 7, f.tariffaktor);
        const int o = l.Z(8);
        const bool familieeingegeben =
            ((zwischen(l.r, 10, 19) || l.r == 24) && o == 0) || (l.r == 9 && o == 15);
        if (!familieeingegeben) mal(l, 8, f.tariffaktor);
    }
}

void tabellenanteilanwenden(Tariflauf& l) {
    if (l.stand.stufenbetragmanuell == 0) l.setzeZW(7, l.malanteil(l.ZW(7)));
    if (l.stand.familienzuschlagmanuell == 0 && l.Z(8) < 15) l.setzeZW(8, l.malanteil(l.ZW(8)));
    if (l.stand.stellenzulagemanuell == 0 && l.Z(9) < 2) l.setzeZW(9, l.malanteil(l.ZW(9)));
}

} // namespace verdanto
