#pragma once
// Part-time and base amounts of the pay lines 7 to 19 with their two rounding rules, and the sums
// of lines 20 to 22.

#include "basis/waehrung.h"
#include "calc/monatsstand.h"

#include <span>

namespace verdanto {

// Rule H: half up by the first decimal for positive amounts, negative amounts cut toward zero.
Waehrung regelhrunden(Waehrung x);

// Rule C: carry rounding over a run of amounts; `zehntel` gives the tenths t of each amount.
enum class Zehntelart { nachkomma, produkt };
void regelcrunden(std::span<Waehrung> beträge, Zehntelart art);

// Steps 6 to 9 of the cycle: clearing for leave without pay, part-time amounts, sums 20 and 21,
// base amounts, gross of line 22, the second clearing and the line amounts 7 to 19.
void teilzeitbeträgeberechnen(Monatslauf& lauf);
void basisbeträgeberechnen(Monatslauf& lauf);

} // namespace verdanto
