#pragma once
// The entry of line 37's rate list for a health-insurance rate. The list holds the rates 16,1 to
// 17,0 % at entries 0..19 and 11,0 to 16,0 % at entries 20..121, in pairs: the contribution at the
// even entry, the employer subsidy at the odd one after it. Stored options rely on these positions.

#include "basis/waehrung.h"
#include "casefiles/jahresparameter.h"
#include "casefiles/monatsrechnung.h"

#include <optional>

namespace verdanto {

// The entry for a rate in hundredths of a percent (1460 = 14,60 %): the contribution entry, or the
// subsidy entry when `zuschuss`. Only the rates of the list (11,0 to 17,0 % in steps of 0,1 %) have
// one; any other rate (unset 0, below 11 %, between 16,0 and 16,1 %, above 17 %, off the 0,1 % steps)
// gives nullopt.
std::optional<int> kvsatzeintrag(Waehrung satz, bool zuschuss = false);

// The same for insurer `kasse` in month index `monat` of the year's rate table (plane 0, or plane 3
// for the reduced rate); nullopt also for indices outside the table. The table is only read.
std::optional<int> kvsatzeintrag(const Jahresparameter& parameter, int monat, int kasse, bool ermäßigt,
                                 bool zuschuss);

// Line 37 after the case's insurer (line 46) in month `aktmonat` (1..12): the insurer's general rate,
// or its reduced rate for the kinds of line 52 from 10 on, as contribution or subsidy as line 52 asks;
// line 52's fixed kinds and the employment relation 26 (line 4) override it. A rate the list lacks,
// insurers without rates (33, 35) and a month outside 1..12 (the annual view) keep line 37's option
// for the rate. Saves and recalculates nothing.
void kvsatzauswahlsetzen(Monatsrechnung& rechnung, const Jahresparameter& parameter, int aktmonat);

} // namespace verdanto
