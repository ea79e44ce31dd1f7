#include "tariffs/tarifnachschlagen.h"

#include "tariffs/tariflauf.h"
#include "tariffs/tarifzeilenwahl.h"

namespace verdanto {

namespace {

// Relations 7 to 9 keep the base pay as entered; the others take it from their pay row.
bool grundgehaltaustabelle(int dienstverhältnis) {
    return dienstverhältnis < 7 || (dienstverhältnis > 9 && dienstverhältnis <= 24);
}

} // namespace

void tarifnachschlagen(Monatsrechnung& rechnung, Tarifstand& stand, const Tarifjahr& tarife,
                       const Tarifangaben& angaben) {
    Tariflauf l(rechnung, stand, tarife, angaben);
    stand.stufenbetragmanuell = 0;
    stand.familienzuschlagmanuell = 0;
    stand.stellenzulagemanuell = 0;
    stand.grundgehaltohnetabelle = false;
    // Relations 25 to 27 are paid without a tariff table.
    if (l.r >= 25 && l.r <= 27) return;

    stand.tarifzeilennummer = tarifzeilebestimmen(l.bereich, l.r, l.g, l.jahr, l.m, stand.tarifzeilennummer);
    stand.tarifdateinummer = 41 + l.m;

    // The allowance lines run first: the half-difference allowance works with the base pay of the
    // last calculation of the month.
    zulagenzeilennachschlagen(l);
    l.zeileübernehmen(stand.tarifzeilennummer);
    stufenbetragnachschlagen(l);
    eingabegruppenübernehmen(l);
    // A row without amounts, or a row whose table lacks the case's step (a cell the source does not
    // give), both leave a base pay of 0 that must not pass as a result.
    stand.grundgehaltohnetabelle =
        grundgehaltaustabelle(l.r) && stand.stufenbetragmanuell == 0 && l.ZW(7) == 0;
    if (angaben.zuschlägefensteroffen) return;

    familienzuschlagnachschlagen(l);
    stellenzulagenachschlagen(l);
    leistungszulagenachschlagen(l);
    jahresfaktorenanwenden(l);
    tabellenanteilanwenden(l);
}

} // namespace verdanto
