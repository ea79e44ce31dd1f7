#pragma once
// What the employees' part-time-retirement sheet reads, taken once when the sheet is built: the
// employees' computation runs on a copy of the case month, so the working arrays and the last
// calculation's values stay as they were.

#include "assistants/parttimeretirement/atzblatt.h"
#include "calc/monatsstand.h"
#include "casefiles/programmzustand.h"

#include <functional>
#include <string>

namespace verdanto {

struct Atzblattaufnahme {
    // Caption of program line k as the main window shows it.
    std::function<std::string(int)> beschriftung;
    Farbwert festfarbe = rgbfarbe(192, 192, 192);
    Farbwert tariffarbe = rgbfarbe(255, 255, 255);
};

// The sheet's source of the case month in `zustand`: the work table of the employees' computation
// (`dienste` runs it on copies of the month's working arrays and of `stand`), the options, the
// categories, the captions of the lines the sheet names and the year's percentage. Nothing of
// `zustand` or `stand` changes.
Atzblattquelle atzblattquelleaufnehmen(Programmzustand& zustand, const Monatsstand& stand,
                                       Rechendienste& dienste, const Atzblattaufnahme& aufnahme);

// The case month a sheet belongs to: a calculation of another case, month, year, layer or user area
// closes it.
struct Atzblattmonat {
    int usernummer = 0;
    int jahr = 0;
    int ebene = 0;
    int fall = 0;
    int monat = 0;
    bool operator==(const Atzblattmonat&) const = default;
};
Atzblattmonat atzblattmonat(const Programmzustand& z);

// The program lines whose captions the sheet shows.
const std::vector<int>& atzblattbeschriftungszeilen();

} // namespace verdanto
