#pragma once
// The number of an import field text: an optional sign, digits and at most one decimal point; blanks
// and tabs are ignored anywhere; the number ends at the first other character, and a text that does
// not begin with a number reads as 0. There is no exponent ("1e5" reads 1), unlike val.
//
// The digits are kept exactly, so scaling (hours x 100000) and rounding half to even work on the
// decimal value, not on a binary fraction.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace verdanto {

struct Feldzahl {
    bool negativ = false;
    std::string ganz;        // digits before the point, no leading zeros
    std::string bruch;       // digits after the point, no trailing zeros
    bool gefunden = false;   // the text begins with a number
    bool ganzertext = false; // nothing but blanks and tabs follows the number

    bool istnull() const { return ganz.empty() && bruch.empty(); }
    // The whole text is one number.
    bool einezahl() const { return gefunden && ganzertext; }
};

Feldzahl feldzahllesen(std::string_view text);

// The value times 10^skala rounded half to even; nullopt beyond the 64-bit range.
std::optional<std::int64_t> feldzahlganz(const Feldzahl& zahl, int skala = 0);

// The value as a double, for comparisons before rounding (infinite beyond the double range).
double feldzahlwert(const Feldzahl& zahl);

// The value as the reader took it: "-35.4", "0" for no number.
std::string feldzahltext(const Feldzahl& zahl);

} // namespace verdanto
