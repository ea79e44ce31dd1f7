#pragma once
// The month sheet of the employer cost window ("Monate"): one landscape page with the twelve months
// of the month panel, as single months or running totals, and the annual sums per cost column, for
// the cases the window shows.

#include "reports/costs/kostendruck.h"

namespace verdanto {

// Draws the page and ends the document.
void monatsblattdrucken(Zeichenflaeche& fläche, const Kostendruckdaten& daten);

} // namespace verdanto
