#pragma once
// Keyed benefit and deduction lines 24, 47, 42, 43 and 44: their six-digit keys and the totals that
// the supplementary pension, the wage tax and the social insurance read.

#include "calc/monatsstand.h"

namespace verdanto {

// Sums the keyed lines of the month into lauf.stand.schlüssel.
void abzügesummieren(Monatslauf& lauf);

} // namespace verdanto
