#pragma once
// The civil servants' part-time-retirement net: the fictitious full-time net and the net of the
// part-time-retirement pay of the case month, the guaranteed minimum (atzprozent % of the full-time
// net) and the top-up that lifts the part-time net to it, which becomes line 34 of the month.
//
// Every figure stays in rows 0..21 of columns 0 and 2..6 of the work table (column 2 full time in
// cents, 3 the shares in percent, 4 part-time retirement in euros, 6 December's annual values), where
// the sheet, the printout and the letter read them. Besides the table the computation writes line
// 34 and the base amounts of lines 8 and 17, nothing else: each wage-tax run takes a copy of the
// month's own engine input and changes only that copy; December reads the earlier months into
// records of its own.

#include "calc/monatsstand.h"
#include "deductions/lohnsteuer.h"

#include <functional>

namespace verdanto {

// One run of the wage-tax engine; the official flowchart unless a test puts another in its place.
using Lohnsteuerrechner = std::function<Lohnsteuerergebnis(const Lohnsteuereingabe&)>;

// Work-table cells of the layout: row r of column 2 (B), 3 (C), 4 (D) stands for pay line r + 6.
inline constexpr std::size_t atzvollzeit = 2; // B: full time, cents
inline constexpr std::size_t atzanteil = 3;   // C: share, percent
inline constexpr std::size_t atzteilzeit = 4; // D: part-time retirement, euros
inline constexpr std::size_t atzjahr = 6;     // December's annual values, cents

void atznettoberechnen(Monatslauf& lauf, const Lohnsteuerrechner& lohnsteuer);

// Basis of line 22 at 100 and, for relations above 5, the share at 50 %.
void atzfaktorsetzen(Monatsrechnung& rechnung);

} // namespace verdanto
