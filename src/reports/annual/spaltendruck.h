#pragma once
// The annual grid printouts place their texts by print columns of the current font, as a line
// printer does: a text that would start left of the position already reached goes to the next line.

#include "basis/zeichenflaeche.h"

#include <string_view>

namespace verdanto {

// The text from column `spalte` on; the line stays open.
void abspaltedrucken(Zeichenflaeche& fläche, int spalte, std::string_view text);

// The text right-aligned so that its last character stands in column `endspalte`; the line stays
// open. A text longer than the room before that column is kept whole and starts further left. An
// empty text prints nothing but still moves the position to the column after `endspalte`.
void bisspaltedrucken(Zeichenflaeche& fläche, int endspalte, std::string_view text);

} // namespace verdanto
