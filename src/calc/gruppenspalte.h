#pragma once
// Column of the case's pay grade in the 34-column special-payment tables.

#include <cstdint>

namespace verdanto {

struct Monatslauf;

// The column 1..34 for relation 0..5 and pay-group option; 0 when the pair has no column (the caller
// then keeps the column it has).
int gruppenspalte(int dienstverhältnis, int gruppe);

// Sets lauf.stand.gruppenspalte from lines 4 and 5; pairs without a column leave it unchanged.
void gruppenspaltesetzen(Monatslauf& lauf);

} // namespace verdanto
