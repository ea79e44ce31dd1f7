#include "reports/statements/nachweisrahmen.h"

#include "basis/waehrung.h"
#include "basis/zahlformat.h"

#include <algorithm>
#include <array>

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

std::string gesperrtermonat(int monatsindex) {
    static constexpr std::array<const char*, 12> namen{
        "J A N U A R",     "F E B R U A R",  "M Ä R Z",     "A P R I L",         "M A I",
        "J U N I",         "J U L I",        "A U G U S T", "S E P T E M B E R", "O K T O B E R",
        "N O V E M B E R", "D E Z E M B E R"};
    if (monatsindex < 0 || monatsindex >= 12) return {};
    return namen[static_cast<std::size_t>(monatsindex)];
}

std::vector<std::size_t> nachweisseitenplanen(std::size_t zeilen, double oben, double unten,
                                              double zeilenhöhe, double schluss) {
    const auto proseite = static_cast<std::size_t>(std::max(1.0, (unten - oben) / zeilenhöhe));
    const auto amschluss = static_cast<std::size_t>(std::max(0.0, (unten - oben - schluss) / zeilenhöhe));
    std::vector<std::size_t> seiten;
    std::size_t rest = zeilen;
    while (rest > proseite) {
        seiten.push_back(proseite);
        rest -= proseite;
    }
    if (rest > amschluss) {
        const std::size_t mit = std::min(rest - 1, amschluss);
        seiten.push_back(rest - mit);
        rest = mit;
    }
    seiten.push_back(rest);
    return seiten;
}

void linksdrucken(Zeichenflaeche& f, double x, std::string_view text) {
    f.currentx(x);
    f.textdrucken(text);
}

} // namespace verdanto
