#pragma once
// The working state of the program: where the user works, the open files, the month being worked
// on and the parameters of the year. The program owns one; a test builds its own in a temporary
// folder.

#include "casefiles/arbeitsstand.h"
#include "casefiles/jahresdateien.h"
#include "casefiles/jahresparameter.h"
#include "casefiles/monatsrechnung.h"

namespace verdanto {

struct Programmzustand {
    Arbeitsstand stand;
    Jahresdateien dateien;
    Monatsrechnung rechnung;
    Jahresparameter parameter;
};

} // namespace verdanto
