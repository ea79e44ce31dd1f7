#pragma once
// The rate texts of the social-insurance lines 38 (care), 39 (pension) and 40 (unemployment), built
// from the year's rates and catalogue texts, always with the decimal comma.

#include "basis/waehrung.h"
#include "casefiles/jahresdateien.h"
#include "casefiles/jahresparameter.h"

#include <string>

namespace verdanto {

struct Auswahllisten;

// A rate in percent as the lists write it: decimal comma, no trailing zeros ("3,05", "18,6", "15").
std::string satztext(Waehrung prozent);

// The care-insurance shares in Saxony, where the employee carries half a point more of the full
// rate `pvvoll` (percent): employee pvvoll / 2 + 0,5, employer pvvoll / 2 - 0,5.
struct Pflegeanteile {
    Waehrung arbeitnehmer, arbeitgeber;
};
Pflegeanteile pvsachsenanteile(Waehrung pvvoll);

// Entries of lines 38 to 40 from catalogue records 3696..3710 and the employee halves of the rates.
void svlistentextesetzen(Auswahllisten& listen, const Jahresdateien::Datei& katalog,
                         const Jahresparameter& p);

// Entry 2 of line 40 ("no unemployment insurance") names the case's reason: a civil servant
// (relations 0 to 5 and 7) is free of it by his status (§ 27 Abs. 1 Nr. 1 SGB III), anyone else as a
// small job (record 3710).
void avfreiheitbenennen(Auswahllisten& listen, int dienstverhältnis, const Jahresdateien::Datei& katalog);

} // namespace verdanto
