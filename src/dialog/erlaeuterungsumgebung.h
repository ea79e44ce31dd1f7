#pragma once
// What the explanation pages read and use: the program state, the values of the last calculation,
// the launcher of their printed calculation sheets and the texts of the chosen options, which the
// program lines own.

#include "calc/monatsstand.h"
#include "casefiles/programmzustand.h"
#include "dialog/erlaeuterungsseite.h"
#include "dialog/sverlaeuterung.h"

#include <functional>
#include <string>

namespace verdanto {

struct Erläuterungsumgebung {
    const Programmzustand& zustand;
    const Monatsstand& stand;
    // Opens the calculation sheet of the page with this code (the wage tax 6, the social insurance
    // 29) in the print preview, from the rows the page shows.
    std::function<void(int seitencode, const Erläuterungsseite& seite)> berechnungdrucken;
    std::function<Svzweigtexte()> svzweigtexte;
    // Opens a help page by link code and path word.
    std::function<void(const std::string& code, const std::string& pfad)> hilfe;
};

} // namespace verdanto
