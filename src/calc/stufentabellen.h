#pragma once
// The step tables behind the step determination: months of experience to the option of line 7, per
// relation, state and group. Used by stufe.cpp only.

#include "basis/auswahl.h"
#include "calc/stufe.h"

#include <initializer_list>

namespace verdanto {

// "From `monate` months on, option `stufe`".
struct Stufenschwelle {
    int monate;
    int stufe;
};

// The option of the last threshold that e reaches; `unten` below the first.
int stufenachmonaten(int e, std::initializer_list<Stufenschwelle> tabelle, int unten = 0);

// The standard table of the pay groups: 12 -> 1, 36 -> 2, 72 -> 3, 120 -> 4, 180 -> 5.
int standardstufe(int e);

// Relation 0 (civil servants) by state, with the step found so far; returns the new step.
int beamtenstufesetzen(const Stufenfall& fall, int datumsart, int e, int stufe);

// Step from months alone: the rhythm 2, 3, 3, 3, 4, 4, 4 years; unchanged from 276 months on.
int stufeausmonatensetzen(int e, int stufe);

// Relations 10, 11, 12 and 16, both passes; writes stufe, erfahrungsmonate and egoteile.
void entgeltstufesetzen(const Stufenfall& fall, Stufenergebnis& r, int e);

// One pass of the tables of relations 13, 14, 15 and 17 with the step found so far.
int stufentabelle13setzen(int gruppe, int e, int stufe);
int stufentabelle14setzen(int gruppe, int e, int stufe);
int stufentabelle15setzen(int gruppe, int e, int stufe);
int stufentabelle17setzen(int gruppe, int e, int stufe);

// Months of experience less the step-run correction, within the 16-bit range the month record keeps.
int monatenachkorrektur(int e, std::int32_t korrektur);

} // namespace verdanto
