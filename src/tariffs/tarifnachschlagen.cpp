#include "tariffs/tarifnachschlagen.h"

#include "tariffs/tariflauf.h"
#include "tariffs/tarifzeilenwahl.h"

namespace verdanto {

void tarifnachschlagen(Monatsrechnung& rechnung, Tarifstand& stand, const Tarifjahr& tarife,
                       const Tarifangaben& angaben) {
    Tariflauf l(rechnung, stand, tarife, angaben);
    stand.stufenbetragmanuell = 0;
    stand.familienzuschlagmanuell = 0;
    stand.stellenzulagemanuell = 0;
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
    if (angaben.zuschlägefensteroffen) return;

    familienzuschlagnachschlagen(l);
    stellenzulagenachschlagen(l);
    leistungszulagenachschlagen(l);
    jahresfaktorenanwenden(l);
    tabellenanteilanwenden(l);
}

} // namespace verdanto
