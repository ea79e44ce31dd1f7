#include "basis/zahlrunden.h"
#include "tariffs/tarifstand.h"

#include <algorithm>

namespace verdanto {

bool tarifzeileleer(const Tarifzeilenwerte& zeile) {
    return std::all_of(zeile.begin(), zeile.end(), [](std::int32_t betrag) { return betrag == 0; });
}

bool stufevorgruppenbeginn(const Tarifzeilenwerte& zeile, int spalte) {
    constexpr int stufenspalten = 15;
    if (spalte < 0 || spalte >= stufenspalten) return false;
    const auto erste = std::find_if(zeile.begin(), zeile.begin() + stufenspalten,
                                    [](std::int32_t betrag) { return betrag != 0; });
    return erste != zeile.begin() + stufenspalten && spalte < erste - zeile.begin();
}

void tarifzeileübernehmen(Tarifstand& stand, int dienstverhältnis, int dienstbezeichnung) {
    stand.tarifwerte = stand.tarifzeilenpuffer;
    if (dienstbezeichnung != 4) return;
    int letzte = -1;
    if (dienstverhältnis == 8)
        letzte = 12;
    else if (dienstverhältnis == 11 || dienstverhältnis == 12)
        letzte = 5;
    const std::int64_t abzug = stand.tarifwerte[23];
    for (int i = 0; i <= letzte; ++i) {
        auto& wert = stand.tarifwerte[static_cast<std::size_t>(i)];
        wert = auf32(static_cast<std::int64_t>(wert) - abzug);
    }
}

} // namespace verdanto
