#pragma once
// What page 555 (the special payments of a civil-servant case month by month) reads and does besides
// its model: the working state (read only), the texts of the option lists of lines 2 and 5, the law
// of a state, the main window's month switch, the print preview and today's date.

#include "basis/zeichenflaeche.h"
#include "casefiles/programmzustand.h"
#include "dialog/seitenregister.h"

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace verdanto {

inline constexpr int sonderzahlungenseitencode = 555;

struct Sonderzahlungenumgebung {
    const Programmzustand& zustand;
    std::function<std::vector<std::string>()> ländernamen;  // states 0..17 as line 2 lists them
    std::function<std::vector<std::string>()> gruppennamen; // pay groups as line 5 lists them
    std::function<void(int land)> gesetzöffnen;
    // Shows month index 0..11 of the case in the main window.
    std::function<void(int monat)> monatzeigen;
    // Opens a document in the print preview under a title.
    std::function<void(const std::string& titel, Bericht bericht)> drucken;
    std::function<std::chrono::year_month_day()> heute;
};

// Enters page 555 into the register; the umgebung must outlive it.
void sonderzahlungenseiteeintragen(Seitenregister& register_, const Sonderzahlungenumgebung& u);

} // namespace verdanto
