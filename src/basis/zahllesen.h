#pragma once
// Reading numbers from text, whatever the system locale. Two different rules:
//
// val: VB's Val. Blanks, tabs and line feeds are dropped everywhere first; then the longest leading
// number is read: an optional sign, digits with a point as the only decimal separator, an optional
// exponent (E or D). No number gives 0 ("abc", "", ","); "12.5abc" gives 12.5, "82,1400" gives 82.
// A magnitude beyond the double range throws Ueberlauf. VB's &H/&O prefixes are not read (0).
//
// zahllesen / betraglesen: a number as a German user types it: "1.234,50", "-12,5", "0,06".
// Blanks around it are allowed; an optional sign right before the digits; points only as thousands
// separators between groups of exactly three digits ("1.234.567", not "1.23" or "12.34,5"); at most
// one decimal comma, not in front of a point; at least one digit (",5" and "5," are read). Anything
// else is no number: nullopt, never a guess.

#include "basis/waehrung.h"

#include <optional>
#include <string_view>

namespace verdanto {

double val(std::string_view text);

std::optional<double> zahllesen(std::string_view text);

// The same as money: exact; more than four decimals are rounded half to even (CCur); nullopt also when
// the amount is out of range.
std::optional<Waehrung> betraglesen(std::string_view text);

} // namespace verdanto
