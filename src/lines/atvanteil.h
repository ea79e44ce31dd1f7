#pragma once
// An employee without a fund record (line 25 option 0): levy rate and employee share come from the
// year's defaults, and line 41 takes the employee's code derived from them. Only the case month
// changes; the year's defaults stay as they are.

#include "calc/monatsstand.h"

namespace verdanto {

inline constexpr const char* atvanteilunrealistischtext =
    "Der AN-Anteil zur ATV-Betriebsrente ist manuell einzustellen, weil die Einstellungen unter "
    "EINSTELLUNGEN / ATV unrealistisch sind. Überprüfen Sie diese Einstellungen.";
inline constexpr const char* atvanteilunrealistischtitel = "AN-Anteil zur ATV-Betriebsrente";

// Sets line 25 (option 0 and the rate in hundredths of a percent), the code of line 41, the Z flags
// of lines 10 and 15 and the case's levy rate, employee share and limit choice, for employment
// relations 8 to 37. False when the derived code was above 400 and was set to 0: the user then has
// to set line 41 by hand (the caller says so).
bool atvanteilprüfen(Monatslauf& lauf);

} // namespace verdanto
