#pragma once
// The month as it stood before an input: its working arrays and the results of its last
// calculation. Views, printouts and exports of the month shown read both, so an input that is
// refused, before or after it was calculated, puts both back.

#include "calc/monatsstand.h"
#include "casefiles/monatsrechnung.h"

namespace verdanto {

struct Eingabevorstand {
    Monatsrechnung rechnung;
    Monatsstand stand;
    // The month the working arrays belong to: a carry that failed midway leaves a later one set,
    // and the next input would store the month shown there.
    int aktmonat = 0;
};

Eingabevorstand eingabevorstand(const Monatslauf& lauf);

// Back to `vorher`, the month the program stores into included. The switches of who runs a
// calculation and the cache of the stored months (which checks itself against the files) stay as
// they are now.
void eingabezurücksetzen(Monatslauf& lauf, const Eingabevorstand& vorher);

} // namespace verdanto
