#pragma once
// The four year loaders: each reads the twelve stored months of one case into records of its own and
// condenses them into a year table. Every share, levy and deduction is the amount the month stored.
// They read only; the month the main window works on is never touched.
//
// Units: `gehaltundaufwandladen` holds whole cents in every row; the others hold euros, except row 41
// of `arbeitgeberaufwandladen` (cents). `einstellungsjahrladen` holds option codes + 1 (0 = nothing
// loaded) and has no year column.

#include "casefiles/jahresdateien.h"
#include "reports/annual/jahrestabelle.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>

namespace verdanto {

// What each program line's caption names in one month: the entry of the month's own option list at
// the month's own option.
using Monatsbeschriftungen = std::array<std::string, 56>;

struct Jahresladeauftrag {
    int fall = 1;
    int arbeitsjahr = 0;
    Monatsmodus modus = Monatsmodus::einzeln;
    int monatsindex = 12; // the main window's month (0..11, 12 = the year), for the change marks
    std::span<const std::string> krankenkassenliste;
    std::span<const std::string> kostenstellenliste;
    // January to December, when given: a change of option that names the same as the month before
    // gets no change mark. Only the months in which an option changes, and the months before them,
    // are read.
    std::span<const Monatsbeschriftungen> beschriftungen;
};

// Rows 1..19 (cents): salary and employer-cost blocks; the cost centre of each month.
Jahrestabelle gehaltundaufwandladen(Jahresdateien& dateien, const Jahresladeauftrag& auftrag);
// Rows 0..42 (euros): pay lines and deductions, the month texts and the change marks of lines 1..55.
Jahrestabelle monatsgehälterladen(Jahresdateien& dateien, const Jahresladeauftrag& auftrag);
// Rows 0..41: pay lines and employer cost, the month texts and the change marks of lines 1..52.
Jahrestabelle arbeitgeberaufwandladen(Jahresdateien& dateien, const Jahresladeauftrag& auftrag);
// Rows 0..48: the option codes + 1 and a few amounts of every month.
Jahrestabelle einstellungsjahrladen(Jahresdateien& dateien, const Jahresladeauftrag& auftrag);

} // namespace verdanto
