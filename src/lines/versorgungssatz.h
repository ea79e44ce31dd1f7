#pragma once
// The supplementary-pension rates of the month from line 25: a fund's levy, or for an employee
// without a fund the manual levy typed into field 25 with the year's employee share. Line 41 then
// holds the employee's part of the levy in hundredths of a percent.

#include "calc/monatsstand.h"

namespace verdanto {

void versorgungssatzübernehmen(Monatslauf& lauf);

// The employer carries half of what the employee's fixed share leaves of the levy; the employee's
// code of line 41 is that other half: (levy - share) / 2 in hundredths of a percent, halves to even.
// The levy is given in hundredths of a percent, the share in percent.
std::int64_t halberanteilcode(std::int32_t umlagehundertstel, Waehrung ananteil);

} // namespace verdanto
