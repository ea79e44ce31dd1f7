#pragma once
// Number of step entries of line 7's step list: the steps of the case's pay table. The entry with
// this index is the entry for an amount typed in by hand, and a determined step never goes beyond
// the entry before it.

#include "calc/monatsstand.h"

namespace verdanto {

// The step count for relation (line 4), state (line 2), pay group (line 5), official title (line 6),
// kind of date (line 1), working year and month index (line 20, 0 = January). Combinations without
// a pay table of their own (groups that the relation's group list does not offer, relations 7, 8, 9
// and those above 27) have a single entry.
int stufenanzahlermitteln(int dienstverhältnis, int land, int gruppe, int amtsbezeichnung, int datumsart,
                          int arbeitsjahr, int monatsindex);

// Sets lauf.stand.stufenanzahl for the case month in the working arrays.
void stufenanzahlermitteln(Monatslauf& lauf);

} // namespace verdanto
