#pragma once
// What the explanation pages read and use: the program state, the values of the last calculation,
// the print preview and the texts of the chosen options, which the program lines own.

#include "basis/zeichenflaeche.h"
#include "calc/monatsstand.h"
#include "casefiles/programmzustand.h"
#include "dialog/sverlaeuterung.h"

#include <functional>
#include <string>

namespace verdanto {

struct Erläuterungsumgebung {
    const Programmzustand& zustand;
    const Monatsstand& stand;
    // Opens a document in the print preview (printer and PDF from there) under a title.
    std::function<void(const std::string& titel, Bericht bericht)> drucken;
    std::function<Svzweigtexte()> svzweigtexte;
    // Opens a help page by link code and path word.
    std::function<void(const std::string& code, const std::string& pfad)> hilfe;
};

} // namespace verdanto
