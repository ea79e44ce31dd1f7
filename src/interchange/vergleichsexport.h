#pragma once
// The salary comparison as a spreadsheet: the case name and the view, the six chosen texts of layer,
// month and year of A and B, then the labels and the A and B values of both blocks, three cells a
// line, and behind every amount line the formula "A minus B" over the line's own cells, so the
// spreadsheet works out the differences itself.

#include "assistants/parttime/vergleichstabelle.h"

#include <array>
#include <string>

namespace verdanto {

struct Vergleichsexport {
    Vergleichstabelle tabelle; // as the page shows it
    // The entries chosen in the page's lists, as they stand there (with their leading blanks):
    // layer, month and year of A, then of B.
    std::array<std::string, 6> auswahltexte;
};

// The text between the file header and the closing CR; the first line is file line 4.
std::string vergleichsexporttext(const Vergleichsexport& daten);

} // namespace verdanto
