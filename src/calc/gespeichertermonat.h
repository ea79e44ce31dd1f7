#pragma once
// The stored record of another month of the current case, read into a record of the caller's own:
// the month record buffer of the working state is never touched.

#include "calc/monatsstand.h"

namespace verdanto {

// What gespeichertermonat does when the month is not at hand yet: reads and decodes it.
const Monatssatz& gespeichertermonatlesen(Monatslauf& lauf, int monat);

// Whether gespeichertermonat gives month i + 1 (i 0..11) as decoded already, without reading: read in
// the calculation that runs, or decoded from the very bytes its file object holds now for this case.
inline bool gespeichertermonatzurhand(Monatslauf& lauf, std::size_t i) {
    const Gespeichertemonate& g = lauf.stand.gespeichertemonate;
    if (g.rechnungen > 0 && g.gelesen[i]) return true;
    // A stand of 0 (outside an operation) never counts; stands are never handed out twice, so a
    // file object of another file set or another year never matches.
    if (g.stände[i] == 0 || g.fälle[i] != lauf.zustand.stand.fallnummer) return false;
    const auto& datei = lauf.zustand.dateien.monatsdateien[i];
    return datei && datei->stand() == g.stände[i];
}

// Month 1..12 of the case in the working state. A month outside 1..12, a month file that is not
// open, or a record not written yet reads as an empty record (no W flags, all amounts 0). Only the
// numbers are read: the texts stay as in an empty record. While a calculation runs (Monatsvorrat)
// each month is read once; the record stays valid until the next request for the same month.
// A month read already is asked for many times over (each month's wage tax and pension need all
// months before it), so that case is inline.
inline const Monatssatz& gespeichertermonat(Monatslauf& lauf, int monat) {
    const Gespeichertemonate& g = lauf.stand.gespeichertemonate;
    if (monat >= 1 && monat <= 12 && g.rechnungen > 0 && g.gelesen[static_cast<std::size_t>(monat - 1)])
        return g.sätze[static_cast<std::size_t>(monat - 1)];
    return gespeichertermonatlesen(lauf, monat);
}

} // namespace verdanto
