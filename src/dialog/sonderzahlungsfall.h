#pragma once
// What the special-payment overview of page 555 reads of the current case: its twelve stored months
// into buffers of its own, the master record's marks, the options of the month shown, the federal
// year base as the December calculation forms it for this case, and the state records of the
// working year. Reading changes nothing of the case: neither the files nor the working arrays.

#include "casefiles/programmzustand.h"
#include "dialog/sonderzahlungsuebersicht.h"

namespace verdanto {

// A month that cannot be read counts as a record never stored.
Sonderzahlungsfalldaten sonderzahlungsfalllesen(const Programmzustand& zustand);

// The special-payment record of a state code 0..17 in the working year, read fresh at each request
// (the federal record for 3 and 17); all zeros when the file is not open or cannot be read.
Sonderzahlungssatzquelle sonderzahlungssatzquelle(const Programmzustand& zustand);

} // namespace verdanto
