#pragma once
// The spreadsheet export of the employer cost summary (view 205): the window's caption, the month
// panel with the annual line, and one line per row of the case list, each with two sum formulas in
// place of the window's total columns, so that the spreadsheet works out the month, case and annual
// totals itself.
//
// File lines (a spreadsheet's row numbers, which the formulas use): 1 to 3 the header, 4 the caption,
// 6 and 7 the titles, 10 to 21 January to December, 23 the annual line, 25 "davon", 28 on the rows
// of the case list. Columns: A number, B name, C to J the cost columns, K =summe(C:J), L and M,
// N =summe(K:M), O the performance pay. The window's "Summe Personalkosten" column and its two hidden
// columns are not exported.

#include "reports/costs/kostenaufstellung.h"

#include <string>

namespace verdanto {

// What the export reads of the window, taken when the export dialog opens.
struct Kostenexportdaten {
    std::string fenstertitel;
    Kostenraster raster;
    bool einzeln = true; // single months; false: running totals, December holds the year
};

Kostenexportdaten kostenexportdaten(const Kostenaufstellung& aufstellung);

// The text between the header and the closing carriage return. The month panel and every case line
// are writes of their own (14 blanks, text, CR LF), so each case line starts with the 14 blanks and
// the closing write follows the last one.
std::string kostenexport(const Kostenexportdaten& daten);

} // namespace verdanto
