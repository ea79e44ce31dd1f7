#pragma once
// The month cycle's calls into the supplementary-pension calculation: the rates of the case's fund
// (before anything else, as the month is shown with them), the levy of the fund (before the wage
// tax) and the employee's contribution (after the social insurance).

#include "calc/abzugsrechnung.h"
#include "calc/monatsstand.h"

namespace verdanto {

// The rates of the fund of line 25 (codes 5 to 40) into lauf.stand.zvkkasse, with the employer's levy
// share and the employee's capital part that the wage tax and the contributions read; other codes
// have no fund rates.
void zusatzversorgungssätzesetzen(Monatslauf& lauf);
// The levy of the month into lauf.stand.zvkrechenwerte, which hold 0: the month cycle cleared them at
// the start of the calculation and no step before this one writes them. A run that stops on an amount
// outside the data model leaves them at 0.
void zusatzversorgungaufrufen(Monatslauf& lauf, const Vormonatsangaben& vormonate);
void zvanbeitragaufrufen(Monatslauf& lauf);

} // namespace verdanto
