#pragma once
// Special payments of the month calculation: the dispatch of lines 17 to 19, the civil servants'
// special payment, the employees' annual special payment in November, the part-time amounts and
// bases of lines 17 and 18, the part-time-retirement top-up table and the pension-provision cost.
// Each works on the calculation context; the month cycle calls them at its fixed steps.

#include "calc/gruppenspalte.h"
#include "calc/monatsstand.h"

namespace verdanto {

// Step 5 of the cycle: lines 17 to 19 by relation, state and month, with the calls below.
void sonderzahlungenverteilen(Monatslauf& lauf);

// Civil servants' special payment (lines 17 and 18).
void sonderzahlungssatzladen(Monatslauf& lauf);
void sonderzahlungberechnen(Monatslauf& lauf);

// Employees' annual special payment in November (lines 17 and 18).
void jahressonderzahlungberechnen(Monatslauf& lauf);

// Part-time and base amounts of lines 17 and 18 for part-time civil servants.
void zeilenbasenberechnen(Monatslauf& lauf);
void zeile17basisberechnen(Monatslauf& lauf);

// Earlier months' sums for the annual special payment: part-time amount and base of line 18.
void vormonatesummieren(Monatslauf& lauf);
void sonderzahlungsbasisberechnen(Monatslauf& lauf);

// Part-time-retirement top-up table (work table) of the month.
void atzaufstockungberechnen(Monatslauf& lauf);

// Pension-provision cost of civil servants (line 31).
void versorgungsaufwandberechnen(Monatslauf& lauf);

} // namespace verdanto
