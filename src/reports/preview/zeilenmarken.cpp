#include "reports/preview/zeilenmarken.h"

namespace verdanto {

namespace {

constexpr std::string_view leerzeichen = " ";

std::string_view getrimmt(std::string_view text) {
    const auto anfang = text.find_first_not_of(leerzeichen);
    if (anfang == std::string_view::npos) return {};
    const auto ende = text.find_last_not_of(leerzeichen);
    return text.substr(anfang, ende - anfang + 1);
}

bool nurleer(std::string_view text) {
    return text.find_first_not_of(leerzeichen) == std::string_view::npos;
}

} // namespace

std::vector<std::string> zeilenmarkentrennen(std::string_view text, Zeilenmarkenregel regel) {
    std::vector<std::string> zeilen;
    std::string_view rest = getrimmt(text);
    while (!nurleer(rest)) {
        if (regel.resttrimmen) rest = getrimmt(rest);
        const auto marke = rest.find('$');
        if (marke == std::string_view::npos) {
            zeilen.emplace_back(rest);
            break;
        }
        const std::string_view stück = rest.substr(0, marke);
        if (!stück.empty() || regel.leerezeilen) zeilen.emplace_back(stück);
        rest = rest.substr(marke + 1);
    }
    return zeilen;
}

int zeilenmarkendrucken(Zeichenflaeche& f, std::string_view text, double x, Zeilenmarkenregel regel) {
    const auto zeilen = zeilenmarkentrennen(text, regel);
    for (const auto& zeile : zeilen) {
        f.currentx(x);
        f.zeiledrucken(zeile);
    }
    return static_cast<int>(zeilen.size());
}

} // namespace verdanto
