#pragma once
// The preset page's two actions: the current calculation becomes the template of new cases, and ten
// new cases are created at once.

#include "casefiles/dateiumbau.h"
#include "casefiles/falldienste.h"
#include "casefiles/programmzustand.h"

#include <functional>

namespace verdanto {

// Stores the current month, then writes it (as a January record) and the master record as the
// templates of new cases; the entered levy rate of line 25 takes the computed one unless line 25 is
// on option 3. The current case is loaded again afterwards. No case record is overwritten.
void voreinstellungübernehmen(Programmzustand& z);

// Creates ten new cases after the last one, named "Personalfall <n>", each from the templates; the
// last of them is current afterwards, in the month that was current. `gezählt` hears each new count.
// All ten or none: a write failure leaves the files and the case list as they were, with a message
// (false).
bool zehnfälleanlegen(Programmzustand& z, Falldienste& d, const std::function<void(int)>& gezählt = {},
                      const Umbaustörung& störung = {});

} // namespace verdanto
