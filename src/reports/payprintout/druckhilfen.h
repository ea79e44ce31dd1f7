#pragma once
// What the blocks of the pay printouts share in drawing: amounts formatted from cents and texts
// ending at a stop.

#include "basis/textfeld.h"
#include "basis/waehrung.h"
#include "basis/zeichenflaeche.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace verdanto {

// Cents as "#,##0.00" ("-1.234,56").
std::string centtext(std::int64_t cent);
// A four-decimal amount of cents (a pay line's amount of the month) the same way.
std::string waehrungstext(Waehrung cent);

// Prints `text` so that its trimmed text ends at `x` and stays on the line.
void rechtsdrucken(Zeichenflaeche& f, std::string_view text, double x);
// The same, ending the line.
void rechtszeile(Zeichenflaeche& f, std::string_view text, double x);

// A horizontal rule from the left margin to `bis`, 0.03 in below the position, and 0.03 in below it.
void trennlinie(Zeichenflaeche& f, double bis);

// The three marks (tax, social insurance, supplementary pension) at 6.7, 6.87 and 7.04 in; the
// third ends the line.
void markendrucken(Zeichenflaeche& f, const std::array<std::string, 3>& marken);

// The first `anzahl` characters of a text (all of a shorter one).
std::string links(std::string_view text, std::size_t anzahl);
// Capitals of a UTF-8 text as the printouts write month captions ("März" -> "MÄRZ"; "ß" stays).
std::string grossbuchstaben(std::string_view text);

} // namespace verdanto
