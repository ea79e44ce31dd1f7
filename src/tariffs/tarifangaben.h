#pragma once
// What the tariff lookup reads besides the working arrays of the month: the working year, the step
// count of the case's step list, the year factors and whether the supplements window is open.

#include "basis/waehrung.h"

namespace verdanto {

struct Jahresparameter;

// The pay-table multipliers of the working year and the month index (0..11) from which each applies.
struct Jahresfaktoren {
    Waehrung beamtenfaktor = Waehrung::vonganz(1);
    int beamtenfaktormonat = 0;
    Waehrung tariffaktor = Waehrung::vonganz(1);
    int tariffaktormonat = 0;
};

// From the year parameters in memory. A negative month counts as January; a month beyond December
// stays beyond it (the factor then applies in no month).
Jahresfaktoren jahresfaktorenholen(const Jahresparameter& parameter);

struct Tarifangaben {
    int arbeitsjahr = 2019;
    // Index of the "as entered" entry of the step list of line 7. The lookup changes nothing the
    // count depends on, so the caller determines it once before the call.
    int stufenanzahl = -1;
    Jahresfaktoren faktoren;
    // While the supplements window is open only line 7 and the allowance lines are recalculated.
    bool zuschlägefensteroffen = false;
};

} // namespace verdanto
