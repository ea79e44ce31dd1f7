#pragma once
// The employees' part-time-retirement sheet as a spreadsheet: the page's caption, the case name and
// a fixed selection of the sheet's cells, one file line per sheet row, every cell in the spreadsheet
// column of its grid column. No formulas: the sheet's figures are the calculation's own.

#include "assistants/parttimeretirement/atzblatt.h"

#include <string>

namespace verdanto {

// The case name field is 35 characters wide; a shorter name is written with its blanks up to there.
inline constexpr int atzexportfallnamenbreite = 35;

struct Atzexport {
    std::string titel;    // the page's caption
    std::string fallname; // untrimmed
    Atzblatt blatt;       // the sheet as shown: under the tariff agreement or under the law
};

// The text between the file header and the closing CR; the first line is file line 4.
std::string atzexporttext(const Atzexport& daten);

} // namespace verdanto
