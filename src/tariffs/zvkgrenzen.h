#pragma once
// The monthly limits of the supplementary pension, derived from the tariff tables of the year: one
// step amount of the federal and one of the municipal TVöD table, scaled.

#include "basis/waehrung.h"
#include "casefiles/jahresdateien.h"
#include "tariffs/tarifdateien.h"

#include <array>

namespace verdanto {

// Elements 0..11: month m + 1, column 4 of row 160 of area 0 x 1.181 (November further x 1.6).
// Elements 12..23: month m + 1, column 5 of row 200 of area 0 x 1.133 (November further x 1.6 up to
// 2016, x 1.5343 from 2017). Amounts in cents with four decimals.
using Zvkgrenzen = std::array<Waehrung, 24>;

// Computed afresh whenever the year file set is opened; the year-dependent supplementary-pension
// defaults are set after it. Without the tariff files of the year every limit is 0, never a value
// left over from the year opened before.
Zvkgrenzen zvkgrenzenladen(const Tarifjahr& tarife, int arbeitsjahr);

// The same for the tariff files of the year file set, derived on the first call after the files were
// opened, closed or replaced and then kept with them (the limits depend on nothing else). The limits
// are handed out where they are kept: the reference holds until the files are opened, closed or
// replaced.
const Zvkgrenzen& zvkgrenzenderdateien(Tarifdateisatz& dateien, int arbeitsjahr);

} // namespace verdanto
