#pragma once
// The sheet for the file on how the social-insurance contributions of the case month were computed:
// the employer with the date, the month and the case, the pay lines above 0 with their liability,
// rows 1 to 24 of the social-insurance explanation page as it shows them, the insurer that receives
// the contributions and the signature block. Portrait.

#include "reports/letters/berechnungsblatt.h"

#include <string>

namespace verdanto {

struct Svberechnungsblatt {
    Berechnungsblatt blatt; // the pay lines' flags are the S column
    std::string kasse;      // caption of line 46, the health insurer
};

inline constexpr const char* svberechnungsbetreff = "hier: Berechnung der Sozialversicherungsbeiträge";

// The snapshot of the month shown: liable by the S column, the insurer of line 46.
Svberechnungsblatt svberechnungaufnehmen(const Briefkopf& kopf, const Monatsrechnung& m,
                                         const Zeilenbeschriftung& beschriftung, const std::string& fall,
                                         const Erläuterungsseite& seite);

// Draws the sheet; the caller (the print preview) ends the document.
void svberechnungdrucken(Zeichenflaeche& fläche, const Svberechnungsblatt& blatt);

} // namespace verdanto
