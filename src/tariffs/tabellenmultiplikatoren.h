#pragma once
// The pay-table multipliers of the working year as their page shows and stores them: each factor as
// a percentage of the table values, each start month as a choice of twelve months.

#include "basis/waehrung.h"

#include <array>
#include <string>

namespace verdanto {

struct Jahresparameter;

struct Tabellenmultiplikatoren {
    Waehrung beamtenprozent = Waehrung::vonganz(100);
    int beamtenmonat = 0; // month index 0..11
    Waehrung tarifprozent = Waehrung::vonganz(100);
    int tarifmonat = 0;
};

// What the page shows: 100 x each factor as stored. A negative start month is first set to January
// in the parameters as well; nothing else changes.
Tabellenmultiplikatoren tabellenmultiplikatorenzeigen(Jahresparameter& parameter);

// The twelve choices of a start month: "Multiplikator anwenden ab 1/2019" .. "ab 12/2019".
std::array<std::string, 12> multiplikatormonate(int arbeitsjahr);

// A percentage above 200 is not accepted; nor is a negative one, which would turn pay negative.
bool multiplikatorprozentangenommen(Waehrung prozent);

// What the page says when it sets a percentage that is not accepted back to 100.
inline constexpr const char* multiplikatorzurückgesetzt = "Der Faktor wurde auf 100 % zurückgesetzt";
inline constexpr const char* multiplikatorzurückgesetzttitel = "Achtung";

// A percentage entered on the page as a factor: percent / 100; 1 (no change) for one not accepted.
Waehrung multiplikatorausprozent(Waehrung prozent);

// "Speichern": takes the page's values into the parameters (the caller then stores the year
// parameters and loads them again). A start month outside the list (none chosen) counts as January.
void tabellenmultiplikatorenübernehmen(Jahresparameter& parameter, const Tabellenmultiplikatoren& eingabe);

} // namespace verdanto
