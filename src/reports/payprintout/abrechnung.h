#pragma once
// The pay statement ("Entgeltbescheinigung") of the case month, drawn after the head: the grid of
// the pay components with their factors and flags, current and other gross pay, the taxes, the
// employee's contributions split into current and one-off pay, the net pay, further payments and
// deductions, the payout with the bank data, the case text and the disclaimer.

#include "basis/zeichenflaeche.h"
#include "reports/payprintout/gehaltsdruckstand.h"
#include "reports/preview/druckkontext.h"

namespace verdanto {

inline constexpr int entgeltbescheinigung = 22;

// Draws the statement below the head `Kopf` left on `f` (its tab stops and margin in `k`).
void abrechnung(Zeichenflaeche& f, const Druckkontext& k, const Gehaltsdruckstand& s);

} // namespace verdanto
