#pragma once
// Fixed monthly amounts: the capital-forming payment of line 10 by its option and the vacation pay
// of line 17.

#include "calc/monatsstand.h"

namespace verdanto {

void vwlsetzen(Monatslauf& lauf);
void urlaubsgeldsetzen(Monatslauf& lauf);

} // namespace verdanto
