#pragma once
// The transfer of a supplements sheet into its case month: the contribution-only sum into line 14
// (shown as "15") with its own text and flag columns, the taxable sum into line 15 ("16", overtime
// pay), the free sum into line 16 ("17", tax-free supplements); the sheet's hours into the side file
// and its rates into the month; then the month is recalculated and, while carrying forward to
// December is on, a line set to "pauschal" takes its amount into the later months.
//
// This is the one place that writes a sheet into the case.

#include "assistants/supplements/zuschlagsblatt.h"
#include "basis/meldungen.h"
#include "casefiles/falldienste.h"
#include "casefiles/programmzustand.h"

namespace verdanto {

inline constexpr const char* zeitzuschlagstext = "Zeitzuschläge SV-pflichtig";
inline constexpr const char* zuschlagsbetragzugroß =
    "Der Betrag ist zu groß für eine Programmzeile. Er wird nicht übernommen.";

// Option 1 of lines 15 and 16: the amount is paid every month and carried forward.
inline constexpr int zuschlagpauschal = 1;

// Transfers `blatt` (computed) of assistant `assistent` (0 A, 1 B) with the month chooser on
// `monatswahl` into the current case month of `z`. A sum beyond the cents of a program line, a value
// the record cannot hold, a side file that cannot be written or a payout the month calculation
// refuses (beyond the program's range) is reported and nothing changes.
// True when the sheet was transferred.
bool zuschlägeübertragen(Programmzustand& z, Monatsrechner& rechner, Meldungen& meldungen,
                         const Zuschlagsblatt& blatt, int assistent, int monatswahl);

} // namespace verdanto
