#pragma once
// Step determination: the step option of line 7 and the months of experience from the step date and
// the calculated month.

#include "calc/monatsstand.h"

namespace verdanto {

void stufeermitteln(Monatslauf& lauf);

} // namespace verdanto
