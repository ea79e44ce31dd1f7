#pragma once
// Row addressing in the tariff month files: row = area * 440 + table start + position - 1.

#include <cstdint>

namespace verdanto {

// First row (within the area) of the pay table of an employment relation; 1 (table A) for the
// relations without a table of their own (7, 8, 9, above 24, negative).
int tabellenanfangsetzen(int dienstverhältnis);

// Pay-group option of the social and educational service group "mit Zusatzvereinbarung": 20 up to
// June 2015, 23 from July 2015 to February 2016, 24 from March 2016.
int zusatzvereinbarungsgruppe(int jahr, int monatsindex);

// The case's own pay row for area, relation r, pay-group option g, year and month index. `bisher` is
// the row of the previous lookup, which relations above 27 keep (they have no table). Relations 25
// to 27 have no pay row; callers do not ask for them.
std::int64_t tarifzeilebestimmen(int bereich, int dienstverhältnis, int gruppe, int jahr, int monatsindex,
                                 std::int64_t bisher);

// First row (within the area) of the allowance table of a relation: 100, 110, 120 or 130; 0 for the
// relations without one.
int zulagentabellenanfang(int dienstverhältnis);

} // namespace verdanto
