#pragma once
// The general text of a number, as VB writes a number that is not formatted with a mask.
//
// allgemeintext (CStr, and what a German system shows): decimal comma, no thousands separator, no
// trailing zeros, a leading zero before the comma ("0,5"), a minus sign for negatives. A double keeps
// 15 significant digits, a float 7 (4.8f - 1.2f -> "3,6"); both rounded half to even from the exact
// binary value. Outside 1e-4 <= |x| < 1e15 (1e7 for a float) the exponent form follows: "1E+15",
// "-2,5E-05". A Waehrung shows all its decimals, never an exponent.
//
// strtext (Str): locale-independent: a point, a blank in place of the plus sign and no zero before
// the point (" .5", "-.5", " 12.25").

#include "basis/waehrung.h"
#include "basis/zahlziffern.h"

#include <string>

namespace verdanto {

std::string allgemeintext(double wert);
std::string allgemeintext(float wert);
std::string allgemeintext(Waehrung wert);
template <Ganzzahltyp T> std::string allgemeintext(T wert) {
    return std::to_string(wert);
}

std::string strtext(double wert);
std::string strtext(float wert);
std::string strtext(Waehrung wert);
template <Ganzzahltyp T> std::string strtext(T wert) {
    return wert < 0 ? std::to_string(wert) : ' ' + std::to_string(wert);
}

// The digits of a Dezimalzahl written out; `hoechstens` is the magnitude from which the exponent form
// is used (0: never).
std::string dezimaltext(const Dezimalzahl& zahl, char komma, bool nullvorkomma, int hoechstens);

} // namespace verdanto
