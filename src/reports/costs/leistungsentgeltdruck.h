#pragma once
// The performance-pay listing of the employer cost window ("Leistungsentgelt drucken"): for every
// case its civil-servant pay and its employee pay with the performance share in each, for every cost
// centre the sums of both pairs, and the grand total; landscape, under the page head of the salary
// listing, with a page per cost centre when the last salary listing asked for it.

#include "reports/costs/kostendruck.h"

namespace verdanto {

// Draws the whole listing and ends the document. With one cost centre shown there is no grand total.
void leistungsentgeltlistedrucken(Zeichenflaeche& fläche, const Kostendruckdaten& daten);

void lekostenstellendrucken(Zeichenflaeche& fläche, const Kostendruckdaten& daten);
// The grand-total line; ends the document.
void legesamtsummedrucken(Zeichenflaeche& fläche, const Kostendruckdaten& daten);

} // namespace verdanto
