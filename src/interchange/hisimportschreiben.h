#pragma once
// The case import run: a file of either import layout read into the working year and layer from
// a chosen case number on. The file is read whole first (hisimport.h); a refused file changes
// nothing and says why, naming the file and the line. An accepted plan is written on a working copy
// of the user area and takes the place of the old files all together:
// - new cases (beyond the case count) are created in all three layers from the templates; cases the
//   file writes over are replaced in the working layer only, and no other case is touched;
// - every imported month is stored as read and recalculated, and with the carry-forward switch on
//   carried into the later months the file does not hold for the case;
// - the insertion case is loaded afresh at the end, so no working copy is stored over imported data.

#include "calc/monatsrechner.h"
#include "casefiles/dateiumbau.h"
#include "casefiles/falldienste.h"
#include "casefiles/programmzustand.h"
#include "interchange/importfeld.h"

#include <string>
#include <vector>

namespace verdanto {

class Importfortschritt {
public:
    virtual ~Importfortschritt() = default;
    // After each case: "<n> importierte Personalfälle".
    virtual void fortschritt(int /*fälle*/, const std::string& /*text*/) {}
};

struct Importbericht {
    bool importiert = false;
    int fälle = 0;
    std::vector<std::string> korrekturen; // each ends with " (Dateizeile n)" and CR
};

// The insertion point as the import uses it: 0 counts as 1, at most one beyond the last case.
int importeinfügepunkt(int eingabe, int fallanzahl);

// Imports the file `dateiname` (leading and trailing blanks dropped). Messages: "Falsche Datei" for a wrong
// name or first byte, "Import von Personalfällen" for a refused file or a failed write, "REAL gesperrt" for a
// locked REAL layer. The correction lines are returned in the report, not shown.
Importbericht fälleimportieren(Programmzustand& z, Falldienste& d, Monatsrechnungsdienst& rechner,
                               const Importlayout& layout, const std::string& dateiname, int einfügen,
                               Importfortschritt& fortschritt, const Umbaustörung& störung = {});

} // namespace verdanto
