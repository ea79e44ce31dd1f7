#pragma once
// The transfer of the teaching-load factor into its case month: line 21 becomes "Prozent v. normal"
// with 100 % as the regular and factor x 100 % as the own share, line 10 takes option 7 when the
// load changed within the month (the capital-forming payments are then typed by hand), and the month
// is recalculated; the change is recorded so that carrying forward to December repeats it.
//
// This is the one place where the teaching-load window writes into the case.

#include "casefiles/falldienste.h"
#include "casefiles/programmzustand.h"

#include <string>

namespace verdanto {

inline constexpr const char* deputatohnetage = "Bitte die Tage der Zeiträume eingeben.";
inline constexpr const char* deputatzugroß = "Der Teilzeitfaktor ist zu groß für eine Übernahme in Zeile 22.";

struct Deputatübertrag {
    float faktor = 0.0f;
    bool tagevorhanden = false;    // the periods have days at all
    bool zeitraum2hattage = false; // the load changed within the month
};

// Line 21 option, and the values of fields 0 and 1 (percent x 100000) the factor gives.
inline constexpr int deputatprozentoption = 2;
inline constexpr std::int32_t deputatvollzeit = 10000000;
std::int32_t deputatanteil(float faktor);

// Writes the factor into the current case month and recalculates it. Without days it answers the
// message and changes nothing; false then, as when the calculation refuses the month (its payout
// beyond the program's range: the message, and the month as before). When the calculation fails
// the working arrays are as before and the error goes on.
bool deputatübertragen(Programmzustand& zustand, Monatsrechner& rechner, Meldungen& meldungen,
                       const Deputatübertrag& übertrag);

} // namespace verdanto
