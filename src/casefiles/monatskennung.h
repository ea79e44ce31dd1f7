#pragma once
// The month marks of the master record: "j" for a month under the federal special-payment law (the
// state of line 2 is the federal service, 3, or the entry treated like it, 17), "n" for a month under
// a state's law. Only civil-servant relations (line 4 below 8) have them; the special payment, the
// wage tax of lines 17 to 19 and the law button of the result panel read them.

#include "casefiles/monatsrechnung.h"

namespace verdanto {

// Sets the marks of the months `abmonat` (month index 0..11) to December from the state of line 2.
// A relation of 8 or more changes nothing, and so does a month index outside 0..11. The master
// record is written with the month that is stored next, never on its own: a month that is refused
// or not stored leaves the marks on file as they were. Returns whether a mark changed.
bool monatskennungsetzen(Monatsrechnung& rechnung, int abmonat);
// From the current month (line 20) to December, as a new state or relation is chosen.
bool monatskennungsetzen(Monatsrechnung& rechnung);

// A case stored before the marks were kept has blank marks: from the current month to December the
// blank ones take the state of the month being calculated; a mark already set stays.
bool monatskennungergänzen(Monatsrechnung& rechnung);

} // namespace verdanto
