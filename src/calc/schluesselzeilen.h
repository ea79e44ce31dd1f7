#pragma once
// Keyed benefit and deduction lines 24, 47, 42, 43 and 44: their six-digit keys and the totals that
// the supplementary pension, the wage tax and the social insurance read.

#include "calc/monatsstand.h"

#include <optional>
#include <string>

namespace verdanto {

// The rule slot (40..44) of keyed line 24, 47, 42, 43 or 44; nullopt for every other line.
std::optional<int> schlüsselslot(int zeile);
// The rule string of a keyed line in the month; empty for every other line.
std::string zeilenschlüsselvon(const Monatsrechnung& rechnung, int zeile);

// Sums the keyed lines of the month into lauf.stand.schlüssel.
void abzügesummieren(Monatslauf& lauf);
// The same with the key digits already in step with the keys, as freiezeilenvorzeichen leaves them
// (its digits are all 0..9, so reading its keys back gives the same digits).
void schlüsselsummenbilden(Monatslauf& lauf);

// A key as the calculation reads it: exactly six characters, each a digit. A character that is not
// a digit becomes "0", a short key is filled up with "0", a longer one is cut after six characters.
std::string schlüsselbereinigen(const std::string& schlüssel);

// Brings the key digits in step with the keys of the month: repairs every key as above and sets
// regelziffern[slot][position] to the digit at that position.
void regelziffernlesen(Monatslauf& lauf);

// Writes the keys of the month from their digits (the inverse of regelziffernlesen).
void zeilenschlüsselbilden(Monatslauf& lauf);

// The free benefit and withholding lines before the keyed totals: copies the line values 20 to 26
// into the line amounts (24 together with line 47) before any sign is set, signs lines 24 and 47 by
// their options (below 13 positive, from 13 negative) and lines 42 to 44 by theirs (above 24
// positive, 1 to 24 negative, 0 as entered), and lets the key digits follow the signs: a "raises"
// digit (2) becomes "lowers" (1) on a negative amount and the reverse on a positive one, at position
// 2 of the benefit lines and positions 2 to 4 of the withholding lines. The keys follow the
// digits, so the month stores and shows what was calculated.
void freiezeilenvorzeichen(Monatslauf& lauf);

} // namespace verdanto
