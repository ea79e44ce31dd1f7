#pragma once
// Default special-payment rules of civil servants per state and year, and where each record lies.

#include "casefiles/sonderzahlungssatz.h"

#include <cstdint>

namespace verdanto {

// Record number of state code 0..17 in year 2016..2020; codes 3 and 17 share the federal record.
std::int64_t sonderzahlungssatznummer(int jahr, int land);

// The state codes the default writer fills: 0..2, 4..16 and 17 (the federal record).
inline constexpr int sonderzahlungslaender[] = {0, 1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17};

// The default record of one state and year. It depends on nothing else.
Sonderzahlungssatz sonderzahlungvorgabe(int jahr, int land);

class Satzdatei;

// Hessen's July fixed amount of A 2 to A 8 (§ 7 HSZG: 166,17 €) was 161,17 € in the defaults of
// earlier versions. Every such cell of the Hessian records of 2016 to 2020 gets the law's amount; any
// other value, the user's own, stays, and so does a record that cannot be read or written. Returns
// the number of records corrected.
int sonderzahlungvorgabenberichtigen(Satzdatei& datei);

} // namespace verdanto
