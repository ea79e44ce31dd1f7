#include "calc/betragsformat.h"

#include "basis/zahlformat.h"
#include "basis/zahlziffern.h"

namespace verdanto {

namespace {

// The digits of |cents| as euros with grouped thousands and two cent digits, without a sign.
std::string betragohnevorzeichen(std::int64_t cent) {
    const std::uint64_t betrag =
        cent < 0 ? 0 - static_cast<std::uint64_t>(cent) : static_cast<std::uint64_t>(cent);
    Dezimalzahl zahl = dezimalganz(false, betrag);
    if (!zahl.istnull()) zahl.exponent -= 2;
    return zahlformatieren(zahl, "#,##0.00");
}

} // namespace

std::string betragformatieren(std::int32_t formatbetrag) {
    return betragohnevorzeichen(formatbetrag) + (formatbetrag < 0 ? "-" : " ");
}

std::optional<std::string> jahresbetragstext(int feld, std::int64_t summe) {
    const bool mitvorzeichen = (feld >= 7 && feld <= 22) || (feld >= 33 && feld <= 45);
    const bool ohnevorzeichen = feld >= 23 && feld <= 26;
    if (!mitvorzeichen && !ohnevorzeichen) return std::nullopt;
    std::string text = betragohnevorzeichen(summe);
    if (mitvorzeichen) text += summe < 0 ? "-" : summe > 0 ? "+" : "±";
    return text;
}

} // namespace verdanto
