#pragma once
// The percentage cells of the special-payment pages (by pay group and per employment relation): one
// rule set for typing and Enter, what an accepted text means, and how a value is shown. The cells
// show and read the German form ("82,1400"), so a value accepted unchanged keeps its decimals.

#include "basis/waehrung.h"
#include "dialog/zelleneingabe.h"

#include <string>
#include <string_view>

namespace verdanto {

// Columns 1 (West) and 2 (East) of rows von..bis: digits; comma or point append the decimal comma
// unless the text holds one already (then, or after a value above 100, the cell empties); Backspace;
// Enter accepts 0 to 101 with at most 7 characters, or a longer text that begins with "100,"; an
// invalid text empties the cell. Enter moves down the visible rows up to `letztezeile`, from there
// to the first visible row of the other column.
Zellregel prozentzellregel(int von, int bis, int letztezeile);

// The text Enter accepted as the cell keeps it: a longer text (only "100,…" passes) becomes
// "100,0000".
std::string prozenttextangenommen(const std::string& text);

// The value of an accepted text: an empty text is 0; more than four decimals are rounded half to even.
Waehrung prozentzellwert(std::string_view text);

// A percentage as the page by pay group shows it: "##0,0000".
std::string prozentzelltext(Waehrung wert);

} // namespace verdanto
