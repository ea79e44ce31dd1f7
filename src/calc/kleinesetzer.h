#pragma once
// Small setters of the month calculation: the copy of computed values into the inputs, the
// pension values when no supplementary-pension fund is chosen, the February rule of line 18 and the
// church-tax default of line 36. (The age-relief inputs and the state's church-tax values are set
// by the wage-tax driver.)

#include "calc/monatsstand.h"

namespace verdanto {

void eingabenübernehmen(Monatsrechnung& m);
void versorgungswerteleeren(Monatslauf& lauf);
void zeile18halbieren(Monatslauf& lauf);
void zeile36vorbelegen(Monatsrechnung& m);

} // namespace verdanto
