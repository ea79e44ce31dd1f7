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

// What versorgungswerteleeren does besides the pension-provision cost: clears the pension values
// and, for a civil servant, sets the pension levy by the option of line 25. The result says what is
// left: nothing (no civil servant), or the provision cost (option 4) before line amount 31 is
// taken from line 31; for the other options line amount 31 is already set.
enum class Versorgungsrest { nichts, fertig, aufwandberechnen };
Versorgungsrest versorgungswertesetzen(Monatslauf& lauf);

} // namespace verdanto
