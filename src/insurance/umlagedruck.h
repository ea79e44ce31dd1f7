#pragma once
// The signed statement of the levies U1 and U2 of a case: the employer's head, the window's title and
// the case, the responsible insurer, the two tables as the levy window shows them, two signature lines
// and the footnote. One page, drawn on the printer's surface; the insolvency levy is not printed.

#include "basis/zeichenflaeche.h"
#include "insurance/umlageuebersicht.h"

#include <chrono>
#include <string>

namespace verdanto {

struct Umlagedruck {
    Umlageübersicht übersicht;
    std::string dienstherr;
    std::string abrechnungsstelle;
    std::string datum; // the settings' date, or today's when it is empty
    std::string fallname;
    int arbeitsjahr = 0;
};

// `vorgabedatum` as the settings hold it (blank padded); today's date is printed when it is blank.
Umlagedruck umlagedruckbilden(const Umlageübersicht& übersicht, const std::string& dienstherr,
                              const std::string& abrechnungsstelle, const std::string& vorgabedatum,
                              std::chrono::year_month_day heute, const std::string& fallname,
                              int arbeitsjahr);

// Draws the statement and ends the document.
void umlagedrucken(Zeichenflaeche& fläche, const Umlagedruck& druck);

} // namespace verdanto
