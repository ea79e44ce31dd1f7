#pragma once
// The percentage cells of the special-payment pages: what a cell text means and what Enter accepts.
// The cells show and read the German form ("82,1400"), so a value accepted unchanged keeps its
// decimals.

#include "basis/waehrung.h"

#include <optional>
#include <string>
#include <string_view>

namespace verdanto {

// The number at the start of a cell text: digits, then a decimal comma with digits; an empty text
// (or one that starts with neither) is 0. More than four decimals are rounded half to even.
Waehrung prozentzellwert(std::string_view text);

// The text that Enter accepts, or nullopt when the cell empties and nothing is stored: a value above
// 101 or below 0, or a text longer than 7 characters, except one that begins with "100,", which
// becomes "100,0000".
std::optional<std::string> prozenteingabeprüfen(const std::string& text);

// A percentage as the special-payment pages show it: "##0,0000".
std::string prozentzelltext(Waehrung wert);

} // namespace verdanto
