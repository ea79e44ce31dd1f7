#pragma once
// The printout of the step calculator page: in landscape the employer and the paying office with the
// date, the page's two title lines and its grid of 20 rows and 13 columns, ruled below the label
// rows, and the program's name at the foot. It prints what the page shows.

#include "basis/zeichenflaeche.h"

#include <chrono>
#include <string>
#include <vector>

namespace verdanto {

struct Stufenrechnerdruck {
    // As stored in the settings (blank padded).
    std::string dienstherr;
    std::string abrechnungsstelle;
    std::string vorgabedatum; // printed instead of today's date when not blank
    std::chrono::year_month_day heute;
    std::string fallzeile; // the page's two title lines
    std::string titel;
    std::vector<std::vector<std::string>> zellen; // the grid's texts by row and column
};

// The foot line of the printout.
inline constexpr const char* stufenrechnerfuss = "Verdanto - Gehaltsrechner für den öffentlichen Dienst";

// Draws the step calculator; the caller (the print preview) ends the document.
void stufenrechnerdrucken(Zeichenflaeche& f, const Stufenrechnerdruck& d);

} // namespace verdanto
