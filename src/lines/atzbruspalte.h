#pragma once
// The flag column B of the pay lines 7..19 back in its fraction form, and the inputs of lines 22
// and 34 that only part-time retirement gives a meaning: what a case month gets when it is set up
// or leaves a part-time-retirement phase. Works on the working arrays; it neither calculates nor
// stores the month.

#include "casefiles/monatsrechnung.h"

namespace verdanto {

// Marks every pay line as reduced by the fraction of line 22 except overtime, time supplements,
// special and one-off payments (for the fractions and phases, options below 4) or overtime and
// time supplements (the TV-Falter models of relations 10 and 18). Then by line 22's option: days of
// the month (0), 100 % (1), the phase (2, 3) back to days of the month, 100/50 % (5); and a
// top-up phase of line 34 (8, 9) back to option 0 with no amount.
//
// A phase is reset to "Tage von normal" together with the days of the month, so that the
// procedure run twice gives what it gives once: the carry-forward repeats it in every later month.
// The civil servants' set-up of a phase keeps option and values of line 22 instead.
enum class Atzphase { verlassen, behalten };
void atzbruspaltesetzen(Monatsrechnung& rechnung, int arbeitsjahr, Atzphase phase = Atzphase::verlassen);

} // namespace verdanto
