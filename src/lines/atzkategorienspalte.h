#pragma once
// Column B and line 34 (shown as 43) of the month in the working arrays when part-time retirement is
// set up: an employee's categories, a civil servant's fraction marks with the phase kept, the top-up
// phase of line 34 and the factors of line 22. The main window derives letters, colours and tooltips
// of the column from the month (spaltenanzeigen); nothing here draws, calculates or stores.

#include "calc/monatsstand.h"

namespace verdanto {

// Line 22 (option 2, 3 or 5) or line 34 (option 8 or 9) has chosen a phase. An employee (relation
// above 7) in phase 2 or 3 gets the default categories, all "A" with "f" on lines 15 and 16 and "a"
// on line 19, only when the month comes from outside a phase (`phaseneintritt`): switching between
// work and leisure phase keeps the categories the user chose. A civil servant below relation 5 gets
// the fraction marks with option and values of line 22 kept; relations 5 to 7 keep their column.
// Line 34 then takes the top-up of the phase (8 for options 2 and 5, else 9) and line 22 its factors.
void atzbeamtenspaltesetzen(Monatslauf& lauf, bool phaseneintritt);

// After the year's data were reloaded: a month in phase 2 or 3 gets the factors of line 22 and the
// top-up phase of line 34; its categories stay as stored. A month outside a phase is left alone.
// True when the month changed (it must be calculated again).
bool atzkategorienanzeigen(Monatslauf& lauf);

} // namespace verdanto
