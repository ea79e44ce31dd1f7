#pragma once
// Taking a decided column of the social-insurance sheet into the case month: the options of lines
// 33 and 35 to 40 with the lines derived from them. The line input then applies them one by one.

#include "insurance/svblatt.h"

namespace verdanto {

struct Monatsrechnung;

// Sets lines 33, 35..40 of the month from column `spalte` of `ergebnis`, splits line 33 into lines 50
// and 51 and line 37 into lines 52 and 53, and records the options for the carry-forward. A flat-rate
// tax (line 33 above 52) includes the solidarity surcharge and the church tax (options 3 and 8);
// otherwise both are 0 and the result is true: the church-tax rate of the state is to be fetched anew.
bool svübertragen(Monatsrechnung& rechnung, const Svvorschlag& ergebnis, int spalte);

// Whether the month holds a transition-zone option for several jobs (KV 129, PV 8, RV 9 or 10,
// AV 4), for which the special calculation is offered.
bool svmehrfachzone(const Monatsrechnung& rechnung);

} // namespace verdanto
