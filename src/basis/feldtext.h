#pragma once
// A text printed into a box of the paper: where it is wider than the box it is set in a smaller
// font, down to 70 % of the current size, and where that is not enough its last words give way to
// "…" (never a cut inside a word); or it is wrapped at its blanks. The current font is the same
// afterwards.

#include "basis/zeichenflaeche.h"

#include <string>
#include <string_view>
#include <vector>

namespace verdanto {

// Prints `text` from `links` so that it ends at `rechts` at the latest (current unit) and stays on
// the line; `zeilenende` ends the line afterwards.
void feldtextdrucken(Zeichenflaeche& f, double links, double rechts, std::string_view text,
                     bool zeilenende = true);

// Whether `text` fits `breite` (current unit) whole, in the current font or one down to the size
// `feldtextdrucken` would take.
bool passtinsfeld(Zeichenflaeche& f, double breite, std::string_view text);

// The text in lines no wider than `breite` in the current font, broken at blanks (a word wider
// than a line stands alone on its line).
std::vector<std::string> feldzeilen(const Zeichenflaeche& f, std::string_view text, double breite);

// One written line of a text on paper `breite` wide: as written when it fits (its leading blanks
// indent it), else broken at its blanks; an empty line stays one empty line.
std::vector<std::string> papierzeilen(const Zeichenflaeche& f, std::string_view zeile, double breite);

} // namespace verdanto
