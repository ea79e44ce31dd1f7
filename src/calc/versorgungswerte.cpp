// The pension values of a month without a supplementary-pension fund: the civil servants' pension
// levy, or with option 4 of line 25 the pension-provision cost.

#include "calc/kleinesetzer.h"
#include "calc/sonderzahlungen.h"

namespace verdanto {

void versorgungswerteleeren(Monatslauf& lauf) {
    const Versorgungsrest rest = versorgungswertesetzen(lauf);
    if (rest != Versorgungsrest::aufwandberechnen) return;
    versorgungsaufwandberechnen(lauf);
    lauf.stand.zeilenbeträge.at(31) = Waehrung::vonganz(lauf.zw(31));
}

} // namespace verdanto
