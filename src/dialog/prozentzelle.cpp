#include "dialog/prozentzelle.h"

#include "basis/zahlformat.h"
#include "basis/zahllesen.h"

#include <cctype>

namespace verdanto {

namespace {

bool ziffer(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

constexpr std::size_t längstertext = 7;

} // namespace

Waehrung prozentzellwert(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && ziffer(text[i]))
        ++i;
    std::string zahl(text.substr(0, i));
    if (i < text.size() && text[i] == ',') {
        std::size_t j = i + 1;
        while (j < text.size() && ziffer(text[j]))
            ++j;
        if (j > i + 1) zahl += std::string(text.substr(i, j - i));
    }
    if (zahl.empty()) return Waehrung{};
    return betraglesen(zahl).value_or(Waehrung{});
}

std::optional<std::string> prozenteingabeprüfen(const std::string& text) {
    const Waehrung wert = prozentzellwert(text);
    if (wert > Waehrung::vonganz(101) || wert < Waehrung{}) return std::nullopt;
    if (text.size() > längstertext) {
        if (text.starts_with("100,")) return "100,0000";
        return std::nullopt;
    }
    return text;
}

std::string prozentzelltext(Waehrung wert) {
    return zahlformatieren(wert, "##0.0000");
}

} // namespace verdanto
