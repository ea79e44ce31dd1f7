#pragma once
// Money amounts outside the program lines' own fields: German text with a point before every group
// of three digits, a comma before the two cent digits and a one-character sign column at the end.

#include <cstdint>
#include <optional>
#include <string>

namespace verdanto {

// An amount in cents as "1.234,56-" (negative) or "1.234,56 " (zero or positive). Every length is
// grouped, so a million euros reads "1.000.000,00 " and not as bare digits.
std::string betragformatieren(std::int32_t formatbetrag);

// The text of amount field `feld` (0..65) in the annual view, or nullopt when the field shows
// nothing there. The sign column there is "-", "+" or "±" (zero); fields 23..26 show no sign.
std::optional<std::string> jahresbetragstext(int feld, std::int64_t summe);

} // namespace verdanto
