#pragma once
// The annual view of a case: per program line the sum of its twelve stored months.

#include "calc/monatsstand.h"
#include "casefiles/falldienste.h"
#include "casefiles/jahresdateien.h"
#include "casefiles/monatssatz.h"

#include "casefiles/fallverwaltung.h"

#include <array>
#include <cstdint>

namespace verdanto {

// Element i (0..65) the sum of line i over the year, 66 and 67 the sums of the computed values 26 and
// 27; element 25 is December's value (a rate, not a sum). Lines that are not summed stay 0. The sums
// are kept in 64 bits, so twelve months of any stored values cannot overflow.
using Jahressummen = std::array<std::int64_t, 68>;

// Whether line i belongs to the annual sums.
bool jahressummenzeile(int zeile);

// Sums the twelve stored month records of case `fallnummer`, read into a buffer of their own; the
// working state of the month shown is not touched. A month file that is not open counts as empty.
Jahressummen jahressummenbilden(const Jahresdateien& dateien, int fallnummer);

// Puts the sums into the working arrays of December's loaded month: summed lines take their sum
// (limited to the 32-bit range of the working values), line 25 December's rate, the computed values
// 26 and 27 their sums; the four-decimal line amounts 7..51 are cleared. The month index becomes
// December and the month is marked as the annual view, in which nothing is stored.
void jahresansichtübernehmen(Monatsrechnung& rechnung, Zeilenbeträge& zeilenbeträge,
                             const Jahressummen& summen);

// The annual view of the current case: loads December, builds the sums from the stored months,
// puts them into the working arrays and shows the result panel. Returns the sums for the fields.
Jahressummen jahresansichtzeigen(Monatslauf& lauf, Falldienste& falldienste);

} // namespace verdanto
