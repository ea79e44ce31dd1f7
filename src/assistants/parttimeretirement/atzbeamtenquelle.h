#pragma once
// What the civil servants' part-time-retirement sheet reads, and the one step that writes: the net
// computation runs with the sheet's trial values on a copy of the case month, so trying values
// changes neither the working arrays nor a file; "Übertrag" puts the trial values into the case,
// stores it and carries the share and the percentage to December.

#include "assistants/parttimeretirement/atzbeamtenblatt.h"
#include "casefiles/falldienste.h"
#include "casefiles/programmzustand.h"

#include <functional>
#include <string>
#include <vector>

namespace verdanto {

// The program lines whose captions the sheet and its printout show.
const std::vector<int>& atzbeamtenbeschriftungszeilen();

// The source of the case month in `zustand` with the trial values `probe`: `dienste` runs the civil
// servants' net computation on copies of the month's working arrays and of `stand`. Nothing of
// `zustand` or `stand` changes.
Atzbeamtenquelle atzbeamtenquelleaufnehmen(Programmzustand& zustand, const Monatsstand& stand,
                                           Rechendienste& dienste, const Atzbeamtenprobe& probe,
                                           const std::function<std::string(int)>& beschriftung,
                                           Farbwert festfarbe);

// "Übertrag": the relevant pay into the master record, the share, the percentage and the two
// switches into the month; the case month is stored, calculated and the share (change 203) is
// carried into every later month up to December, whatever the main window's carry switch says.
// Nothing happens in the annual view. When storing fails the working arrays stay as they were. When
// the calculation refuses the month (its payout beyond the program's range) the message is shown and
// the month and its records are as before; false then, as in the annual view.
bool atzbeamtenübertragen(Programmzustand& zustand, Monatsrechner& rechner, const Atzbeamtenprobe& probe);

} // namespace verdanto
