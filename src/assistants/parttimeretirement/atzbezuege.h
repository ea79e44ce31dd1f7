#pragma once
// The variants of an employee's pay that the trial runs of the tariff top-up calculate: the pay
// lines 7..19 sorted by the category each carries in column B, one variant per column 1..9 of the
// work table (rows 0..12 = lines 7..19, row 13 their total). Column 1 is the full pay, 2 the share
// paid in part-time retirement (5000 or 10000 hundredths of a percent), 3 the pay in part-time
// retirement in whole cents, 4..9 the pay each rule of the top-up counts.

#include "calc/monatsstand.h"

namespace verdanto {

// Rebuilds rows 0..13 of columns 1..9 from the month; nothing else of the month changes but the
// November special payment's cell (5, 11).
void atzbezügeaufbereiten(Monatslauf& lauf);

// Column 3 in whole cents in row order with a running carry of the tenths of a cent: two rows of
// 1000.5 cents become 1001 and 1000, three of 333.5 cents 334, 333 and 334.
void atzcentrunden(std::array<Waehrung, 13>& beträge);

} // namespace verdanto
