#include "reports/preview/zeilenmarken.h"

#include "basis/textfeld.h"

namespace verdanto {

std::vector<std::string> zeilenmarkentrennen(std::string_view text, Zeilenmarkenregel regel) {
    std::vector<std::string> zeilen;
    std::string_view rest = trimmen(text);
    while (!istleer(rest)) {
        if (regel.resttrimmen) rest = trimmen(rest);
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
