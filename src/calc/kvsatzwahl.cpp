#include "calc/kvsatzwahl.h"

#include <array>

namespace verdanto {

namespace {

constexpr std::int64_t zehntelprozent = 10 * Waehrung::einheit; // 0,1 % in hundredths of a percent

constexpr int relationgeringfügig = 26;

// Line 52's kinds 2..9 stand for fixed options of line 37.
constexpr std::array<std::int16_t, 8> festeoptionen = {128, 123, 122, 126, 127, 124, 125, 129};

} // namespace

std::optional<int> kvsatzeintrag(Waehrung satz, bool zuschuss) {
    const std::int64_t roh = satz.roh();
    if (roh % zehntelprozent != 0) return std::nullopt;
    const std::int64_t zehntel = roh / zehntelprozent; // 146 = 14,6 %
    std::int64_t paar = 0;
    if (zehntel >= 110 && zehntel <= 160)
        paar = zehntel - 100;
    else if (zehntel >= 161 && zehntel <= 170)
        paar = zehntel - 161;
    else
        return std::nullopt;
    return static_cast<int>(2 * paar) + (zuschuss ? 1 : 0);
}

std::optional<int> kvsatzeintrag(const Jahresparameter& p, int monat, int kasse, bool ermäßigt,
                                 bool zuschuss) {
    if (monat < 0 || monat > 11 || kasse < 0 || kasse >= Jahresparameter::kassenanzahl) return std::nullopt;
    return kvsatzeintrag(p.kassensatz(ermäßigt ? 3 : 0, monat, kasse), zuschuss);
}

void kvsatzauswahlsetzen(Monatsrechnung& m, const Jahresparameter& p, int aktmonat) {
    if (aktmonat < 1 || aktmonat > 12) return;
    auto& wahl = m.zeilenauswahl;
    const int kasse = wahl[46];
    const int art = wahl[52];
    if (kasse <= 32 || kasse == 34) {
        if (const auto eintrag = kvsatzeintrag(p, aktmonat - 1, kasse, art >= 10, false))
            wahl[37] = static_cast<std::int16_t>(*eintrag);
    }
    if (art == 0 && wahl[37] % 2 != 0) wahl[37] = static_cast<std::int16_t>(wahl[37] - 1);
    if (art == 1 && wahl[37] % 2 == 0) wahl[37] = static_cast<std::int16_t>(wahl[37] + 1);
    if (art >= 2 && art <= 9) wahl[37] = festeoptionen[static_cast<std::size_t>(art - 2)];
    if (wahl[4] != relationgeringfügig) return;
    if (wahl[5] == 0) {
        // The employer's flat 13 % (§ 249b Satz 1 SGB V since 1 July 2006), not the 10 % of option 122.
        if (wahl[7] == 0 || wahl[7] == 1 || wahl[7] == 4) wahl[37] = 126;
        if (wahl[8] == 1) wahl[37] = 123;
    } else if (wahl[5] == 1) {
        wahl[37] = 123;
    }
}

} // namespace verdanto
