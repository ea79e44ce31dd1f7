#pragma once
// VB's conversions of a double to whole numbers. CLng and CInt round half to even on the exact binary
// value (2.5 -> 2, 3.5 -> 4, -2.5 -> -2) and report a result outside their range as Ueberlauf;
// Int rounds toward minus infinity, Fix toward zero. NaN and infinities are Ueberlauf for CLng/CInt.

#include <algorithm>
#include <cstdint>
#include <limits>

namespace verdanto {

// Rounds half to even to a whole number (the value stays a double).
double rundenhalbgerade(double wert);

// CLng: half to even, 32-bit range.
std::int32_t clng(double wert);

// CInt: half to even, 16-bit range.
std::int16_t cint(double wert);

// Int: the largest whole number not above the value (Int(-1.5) = -2).
double abrunden(double wert);

// Fix: the whole part, toward zero (Fix(-1.5) = -1).
double abschneiden(double wert);

// A double to the nearest whole number, ties to even, when |wert| < 2^52: there the part toward zero
// and the remainder are exact, so no tie is missed or made up. False (ergebnis untouched) beyond,
// for infinities and NaN: the callers' general rounding decides those.
inline bool ganzgerade(double wert, std::int64_t& ergebnis) {
    constexpr double grenze = 4503599627370496.0; // 2^52
    if (!(wert > -grenze && wert < grenze)) return false;
    std::int64_t ganz = static_cast<std::int64_t>(wert);
    const double rest = wert - static_cast<double>(ganz);
    if (rest > 0.5 || (rest == 0.5 && ganz % 2 != 0))
        ++ganz;
    else if (rest < -0.5 || (rest == -0.5 && ganz % 2 != 0))
        --ganz;
    ergebnis = ganz;
    return true;
}

// A value for a 32-bit field: beyond the field's range it stops at its limits. Nearly every value
// fits, which one comparison with its own 32-bit form shows.
constexpr std::int32_t auf32(std::int64_t wert) {
    const auto feld = static_cast<std::int32_t>(wert); // modulo 2^32
    if (feld == wert) return feld;
    return wert < 0 ? std::numeric_limits<std::int32_t>::min() : std::numeric_limits<std::int32_t>::max();
}

} // namespace verdanto
