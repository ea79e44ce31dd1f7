#pragma once
// The salary listing of the employer cost window ("Gehälter"): the rows of the list as the window
// shows them (cases with their annual cost, and in the cost-centre view the headings and the sums of
// each cost centre) under the page head, a page per cost centre on request, and the grand total.

#include "reports/costs/kostendruck.h"

namespace verdanto {

// Draws the whole listing in landscape and ends the document. With one cost centre shown there is no
// grand total.
void gehälterlistedrucken(Zeichenflaeche& fläche, const Kostendruckdaten& daten);

// The rows of the list (after the first page head).
void kostenstellendrucken(Zeichenflaeche& fläche, const Kostendruckdaten& daten);
// The grand-total line; ends the document.
void gesamtsummedrucken(Zeichenflaeche& fläche, const Kostendruckdaten& daten);

} // namespace verdanto
