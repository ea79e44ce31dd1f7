#pragma once
// A number as its decimal digits, the common ground of the number texts: the digits are exact, so
// formatting rounds decimals, not binary fractions.

#include "basis/waehrung.h"

#include <cstdint>
#include <string>

namespace verdanto {

// wert = (negativ ? -1 : 1) * ziffern * 10^exponent. The digits have no leading or trailing zeros;
// zero has none.
struct Dezimalzahl {
    bool negativ = false;
    std::string ziffern;
    int exponent = 0;

    bool istnull() const { return ziffern.empty(); }
    // Position of the first digit as a power of ten (1234.5 -> 3); only for non-zero values.
    int groessenordnung() const { return exponent + static_cast<int>(ziffern.size()) - 1; }
};

// Significant digits VB keeps when it turns a double or a float into decimal text.
inline constexpr int stellendouble = 15;
inline constexpr int stellenfloat = 7;

// A finite double with its exact binary value rounded half to even to `stellen` significant digits
// (VB keeps 15 for a double and 7 for a float). NaN and infinities give zero; callers check first.
Dezimalzahl dezimalvon(double wert, int stellen);
Dezimalzahl dezimalvon(Waehrung wert);
Dezimalzahl dezimalganz(bool negativ, std::uint64_t betrag);

// Rounds to `nachkommastellen` decimals, ties away from zero. A negative count rounds to tens,
// hundreds ... (used for scaled values).
void rundenhalbweg(Dezimalzahl& zahl, int nachkommastellen);

// The digits before the decimal point, "" when the value is below 1.
std::string ganzteil(const Dezimalzahl& zahl);
// The first `anzahl` digits after the decimal point, padded with zeros.
std::string nachkommateil(const Dezimalzahl& zahl, int anzahl);

} // namespace verdanto
