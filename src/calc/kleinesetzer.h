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
// The church-tax rate option of line 36 from the state of line 2: options 0 and 1 (8 % and 9 %)
// become 0 in Baden-Württemberg and Bavaria (states 0 and 1) and 1 in states 2..16; any other
// option is the user's choice and stays. Run when the state of a month is changed.
void zeile36vorbelegen(Monatsrechnung& m);
// Line 36 chosen as "no church tax" (option 2): its amount field takes an amount of its own, and
// starts at 0; what the field held (the church tax of the last calculation) is not carried over.
void kirchensteuereingabeleeren(Monatsrechnung& m);

// What versorgungswerteleeren does besides the pension-provision cost: clears the pension values
// and, for a civil servant, sets the pension levy by the option of line 25. The result says what is
// left: nothing (no civil servant), or the provision cost (option 4) before line amount 31 is
// taken from line 31; for the other options line amount 31 is already set.
enum class Versorgungsrest { nichts, fertig, aufwandberechnen };
Versorgungsrest versorgungswertesetzen(Monatslauf& lauf);

} // namespace verdanto
