#pragma once
// What the blocks of one printed document hand on to each other: tab stops, scratch positions, the
// left offset of the pay statement, the vertical hand-over between blocks, the page-break permission
// of the employer cost block and the print totals. One per document; nothing lives on after it.

#include "reports/preview/druckwerte.h"

#include <array>
#include <string>
#include <vector>

namespace verdanto {

struct Druckkontext {
    std::array<double, 18> tabulatoren{};                     // inches
    std::vector<double> hilfswerte = std::vector<double>(20); // scratch positions of a report
    double druckrand = 0;                                     // inches added to the tab stops by some blocks
    double hilfszahl = 0;      // where the next block starts (inches from the top)
    bool blattumbruch = false; // the employer cost block may start a second page
    int berichtscode = 0;      // the document drawn (11, 12, 16, 22 ...)
    // A batch print of the annual salaries: the gross total is titled with the annual entry.
    bool jahresgehaltserie = false;
    Druckwerte druckwerte;

    double tabulator(int i) const { return tabulatoren.at(static_cast<std::size_t>(i)); }
    double& tabulator(int i) { return tabulatoren.at(static_cast<std::size_t>(i)); }
};

// Fills the print totals of the pay printouts and the tab stops they share (6 to 10, 12, 13).
void combozahlen(Druckkontext& kontext, const Druckwerteeingabe& eingabe);

} // namespace verdanto
