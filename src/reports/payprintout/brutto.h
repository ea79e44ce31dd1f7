#pragma once
// The gross pay block of the pay printouts: the pay lines 7 to 19 with their full-time, part-time
// and partial-month amounts and flag columns, the gross total and, for the gross-and-net
// calculation, the payments in kind. Month form and annual form (the year's amounts).

#include "basis/zeichenflaeche.h"
#include "reports/payprintout/gehaltsdruckstand.h"
#include "reports/preview/druckkontext.h"

namespace verdanto {

// Draws below the head (from 3.6 in); leaves kontext.hilfszahl below its last rule.
void Brutto(Zeichenflaeche& f, Druckkontext& kontext, const Gehaltsdruckstand& stand);

// Whether line 11's caption gets its additional value appended.
bool zeile11zusatzwert(int dienstverhältnis, int wahl11, bool jahresform);

} // namespace verdanto
