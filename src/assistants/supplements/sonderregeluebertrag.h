#pragma once
// A line's new special rule taken into the case: the month shown and its record, and through the
// change record every later month.

#include "calc/monatsrechner.h"

#include <string>

namespace verdanto {

// Rule `regel` (six digits) for line `zeile` (24, 47, 42, 43, 44) of the month shown: into the
// working month and its record, then carried to December. One operation: a failure or a kill keeps
// the rule in every month from this one or in none (the working month then keeps its old rule too).
void sonderregelübernehmen(Programmzustand& zustand, Monatsrechnungsdienst& rechner, int zeile,
                           const std::string& regel);

} // namespace verdanto
