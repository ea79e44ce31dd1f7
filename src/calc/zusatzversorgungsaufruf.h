#pragma once
// The month cycle's two calls into the supplementary-pension levy calculation: the levy of the
// case's fund (before the wage tax) and the employee's contribution (after the social insurance).

#include "calc/monatsstand.h"

namespace verdanto {

void zusatzversorgungaufrufen(Monatslauf& lauf);
void zvanbeitragaufrufen(Monatslauf& lauf);

} // namespace verdanto
