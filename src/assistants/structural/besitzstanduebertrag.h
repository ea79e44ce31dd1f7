#pragma once
// The vested-rights page and the case: what it reads when it opens, and the transfer of the adjusted
// amount into the current month, carried on to December like any input of the line.

#include "assistants/structural/besitzstandanpassung.h"
#include "casefiles/falldienste.h"
#include "casefiles/programmzustand.h"

#include <string>

namespace verdanto {

// The case month shown and its master record; `verhältnis` is the caption of line 4.
Besitzstandfall besitzstandfall(const Programmzustand& zustand, std::string verhältnis);

// "Individ. Erhöh. der Endstufe" goes into line 9 as its option 2 with the amount, the
// "Vergütungsgruppenzulage" into line 13 as its option 0, renamed "Besitzstandszulage (angepasst)",
// with the amount. Each is one option change and one amount change, both recalculated and carried
// forward. When the calculation refuses the month (its payout beyond the program's range) both are
// taken back with the message; false then. When a calculation fails the working arrays are as
// before and the error goes on.
bool besitzstandübertragen(Programmzustand& zustand, Monatsrechner& rechner,
                           const Besitzstandübertrag& übertrag);

} // namespace verdanto
