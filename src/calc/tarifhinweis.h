#pragma once
// A case month whose base pay should come from a pay row that holds no amount (a tariff area without
// shipped tables, a damaged tariff file) is calculated with 0; the user is told once per case month,
// never for every month of a carry-forward.

#include "basis/meldungen.h"
#include "calc/monatsstand.h"

#include <string>

namespace verdanto {

// The notice for the month just looked up, naming the tariff area, the employment relation, the
// pay group option and the month; empty when the lookup found the amounts it needed.
std::string tarifhinweisbilden(Monatslauf& lauf);

// Shows the notice of the last calculation (it is not empty) unless the same notice was shown last
// for this case.
void tarifhinweismelden(Monatslauf& lauf, Meldungen& meldungen);

// The same for any calculation: nearly every month has no notice, and asks for no call.
inline void tarifhinweiszeigen(Monatslauf& lauf, Meldungen& meldungen) {
    if (!lauf.stand.tarifhinweis.empty()) tarifhinweismelden(lauf, meldungen);
}

} // namespace verdanto
