#pragma once
// The roundings of the part-time-retirement computations. Each keeps the whole part (toward zero)
// and adds one unit when the digits after it, cut to two places (R) or one place (R10), exceed 49
// (R10: 4). Negative amounts are cut toward zero. Rc rounds a euro amount to whole cents by R.

#include "basis/waehrung.h"

namespace verdanto {

// 1234.5 -> 1235, 1234.49 -> 1234, 27499.996 -> 27500, -1234.7 -> -1234.
Waehrung atzrunden(Waehrung betrag);
// 12.45 -> 12, 12.5 -> 13, 12.49 -> 12.
Waehrung atzrunden10(Waehrung betrag);
// Euros to whole cents: 12.345 -> 12.35, 12.3449 -> 12.34.
Waehrung atzrundencent(Waehrung euro);

} // namespace verdanto
