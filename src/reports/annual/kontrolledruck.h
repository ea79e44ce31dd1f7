#pragma once
// The printed settings control: the grid of the settings view of the annual overview as text columns
// of Courier New 10 pt on one landscape page under the window's caption, every month cell with the
// yellow change mark in bold.

#include "basis/zeichenflaeche.h"
#include "reports/annual/jahresraster.h"

namespace verdanto {

// One grid row as one print line: column 0 from print column 8 in regular weight, grid columns 1
// to 13 right-aligned so that they end in print columns 33, 41 ... 129, bold where the cell is
// yellow. A cell the grid does not have prints nothing.
void rasterzeiledrucken(Zeichenflaeche& fläche, const Jahresraster& raster, int zeile);

// The page: the grid's caption, the heading row, a rule, the data rows 2 to 37 and a rule; then the
// document ends.
void kontrolledrucken2(Zeichenflaeche& fläche, const Jahresraster& raster);

} // namespace verdanto
