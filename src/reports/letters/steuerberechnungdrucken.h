#pragma once
// The sheet for the file on how the taxes of the case month were computed: the employer with the
// date, the month and the case, the pay lines above 0 with their tax liability (the gross pay alone
// while the net-to-gross search is open), the rows of the wage-tax explanation page as it shows them
// with the three tax columns, the one-off payment's rows when the month taxed one, the month's taxes
// and the signature block. Portrait.

#include "calc/monatsstand.h"
#include "reports/letters/berechnungsblatt.h"

#include <array>
#include <cstdint>

namespace verdanto {

struct Steuerberechnungsblatt {
    Berechnungsblatt blatt;                // the pay lines' flags are the L column
    bool rückrechnung = false;             // the net-to-gross search is open
    std::int64_t brutto = 0;               // the month's gross pay, cents
    bool einmalzahlung = false;            // the month's tax was computed with a one-off payment
    std::array<std::int64_t, 3> steuern{}; // wage tax, surcharge, church tax as stored (negative), cents
};

inline constexpr const char* steuerberechnungsbetreff = "hier: Berechnung der Steuerabzüge";

// The snapshot of the month shown: liable by the L column; the gross pay, the month's taxes, the
// net-to-gross search and the one-off payment as the calculation left them.
Steuerberechnungsblatt steuerberechnungaufnehmen(const Briefkopf& kopf, const Monatsrechnung& m,
                                                 const Monatsstand& stand,
                                                 const Zeilenbeschriftung& beschriftung,
                                                 const std::string& fall, const Erläuterungsseite& seite);

// Where the value of explanation row r stands (twips): the step amounts in one column, the three
// taxes of each computation in the columns of "Lohnst.", "Soli.Z." and "Kirchenst.".
double steuerwertx(int zeile);

// Draws the sheet; the caller (the print preview) ends the document.
void steuerberechnungdrucken(Zeichenflaeche& fläche, const Steuerberechnungsblatt& blatt);

} // namespace verdanto
