#include "reports/statements/nachweisrahmen.h"

#include "basis/waehrung.h"
#include "basis/zahlformat.h"

namespace verdanto {

void nachweisrahmenbeginnen(Zeichenflaeche& f) {
    f.scalemode(Masseinheit::zoll);
    f.fontname("Arial");
}

std::string nachweisbetrag(std::int64_t cent) {
    return zahlformatieren(Waehrung::voncent(cent), "###,##0.00");
}

void rechtsdrucken(Zeichenflaeche& f, double x, std::string_view text) {
    f.currentx(x - f.textwidth(text));
    f.textdrucken(text);
}

void betragdrucken(Zeichenflaeche& f, double x, std::int64_t cent, Eurozeichen euro) {
    rechtsdrucken(f, x, nachweisbetrag(cent));
    if (euro == Eurozeichen::mit) f.textdrucken(" €");
}

std::string jahrgesperrt(int jahr) {
    std::string text;
    for (char ziffer : std::to_string(jahr)) {
        if (!text.empty()) text += ' ';
        text += ziffer;
    }
    return text;
}

void linksdrucken(Zeichenflaeche& f, double x, std::string_view text) {
    f.currentx(x);
    f.textdrucken(text);
}

} // namespace verdanto
