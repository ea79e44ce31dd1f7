#include "calc/kleinesetzer.h"

#include "calc/zeilenzugriff.h"

namespace verdanto {

// February in state 4: a special payment of line 18 that is not typed in (option below 7) and is
// marked for part time is paid in full, and half of it is its base.
void zeile18halbieren(Monatslauf& lauf) {
    Monatsrechnung& m = lauf.rechnung();
    if (lauf.monatsindex() != 1 || lauf.land() != 4 || !teilzeitmarkiert(m, 18) || lauf.wahl(18) >= 7) return;
    teilzeitbetrag(m, 18) = Waehrung::vonganz(lauf.zw(18));
    basisbetrag(m, 18) = teilzeitbetrag(m, 18) / 2;
}

} // namespace verdanto
