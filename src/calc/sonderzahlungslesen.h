#pragma once
// What the special payments read besides the working arrays: stored months of the case and the
// special-payment records of the year, each into a buffer of the caller's own, and the safe
// conversion to cents of amounts that may come from damaged records.

#include "basis/waehrung.h"
#include "calc/monatsstand.h"
#include "casefiles/monatssatz.h"
#include "casefiles/sonderzahlungssatz.h"

#include <cstdint>

namespace verdanto {

// Whole cents, half to even. A value that is not finite gives 0; one beyond the 32-bit range is
// clamped to it.
std::int32_t centsicher(double wert);

// Month 1..12 of the current case, its numbers only. A month never stored, a file that is not open or
// cannot be read give an all-zero record.
// The record stays valid until the next request for the same month (see gespeichertermonat).
const Monatssatz& fallmonatlesen(Monatslauf& lauf, int monat);

// The civil servants' special-payment record of state 0..17 in the working year (the federal record
// for states 3 and 17). Another state, or a file that is not open, gives an all-zero record.
Sonderzahlungssatz sonderzahlungssatzlesen(Monatslauf& lauf, int land);
// The same from the special-payment file of a file set, for year `jahr`.
Sonderzahlungssatz sonderzahlungssatzlesen(const Jahresdateien& dateien, int jahr, int land);

// Value of a 34-row column at pay-grade column 1..34; 0 outside it or when it is not finite.
double szwert(const Sonderzahlungssatz::Spalte& spalte, int gruppenspalte);

} // namespace verdanto
