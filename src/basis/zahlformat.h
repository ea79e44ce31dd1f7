#pragma once
// German number text with a VB Format mask, whatever the system locale.
//
// Mask characters: '0' a digit or a zero, '#' a digit or nothing, '.' the decimal point (written as
// ','), ',' between digit places the thousands separator (written as '.'), ',' right before the point
// or after the last digit place divides by 1000, '%' multiplies by 100, "text" and \x are literal,
// every other character is literal. Up to three sections separated by ';': positive, negative (shown
// without an automatic minus sign), zero. An empty mask gives the general text (allgemeintext).
// The integer part is never cut: digits beyond the places are written in front. The point is written
// whenever the mask has one ("0." -> "5,").
//
// Rounding: the value is rounded half away from zero at the last decimal place, on its decimal
// digits: a double first to its 15 significant digits, a float to its 7 (so 1.005 with "0.00" gives
// "1,01" although the binary value lies below 1.005). Money and whole numbers are exact.
// A negative value that rounds to zero is shown without a minus sign ("0,00", never "-0,00").
// Scientific masks ("0.00E+00") are not supported; their letters come out as literals.

#include "basis/waehrung.h"
#include "basis/zahlziffern.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace verdanto {

std::string zahlformatieren(const Dezimalzahl& wert, std::string_view maske);
std::string zahlformatieren(double wert, std::string_view maske);
std::string zahlformatieren(float wert, std::string_view maske);
std::string zahlformatieren(Waehrung wert, std::string_view maske);
template <Ganzzahltyp T> std::string zahlformatieren(T wert, std::string_view maske) {
    const bool negativ = wert < 0;
    const std::uint64_t betrag =
        negativ ? 0 - static_cast<std::uint64_t>(wert) : static_cast<std::uint64_t>(wert);
    return zahlformatieren(dezimalganz(negativ, betrag), maske);
}

} // namespace verdanto
