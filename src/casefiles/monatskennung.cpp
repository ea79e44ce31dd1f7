#include "casefiles/monatskennung.h"

#include <algorithm>

namespace verdanto {

namespace {

constexpr int bund = 3;
constexpr int wiebund = 17; // the last entry of the state list, treated like the federal service

bool beamtenverhältnis(const Monatsrechnung& r) {
    return r.zeilenauswahl[4] < 8;
}

const char* kennung(const Monatsrechnung& r) {
    const int land = r.zeilenauswahl[2];
    return land == bund || land == wiebund ? "j" : "n";
}

bool leer(std::string_view merker) {
    return std::all_of(merker.begin(), merker.end(), [](char c) { return c == ' ' || c == '\0'; });
}

template <class Regel> bool setzen(Monatsrechnung& r, int abmonat, Regel sollsetzen) {
    if (!beamtenverhältnis(r) || abmonat < 0 || abmonat > 11) return false;
    const char* neu = kennung(r);
    bool geändert = false;
    for (int m = abmonat; m < 12; ++m) {
        auto& merker = r.aktstammsatz.monatsmerker[static_cast<std::size_t>(m)];
        if (!sollsetzen(merker.view()) || merker == neu) continue;
        merker = neu;
        geändert = true;
    }
    return geändert;
}

} // namespace

bool monatskennungsetzen(Monatsrechnung& rechnung, int abmonat) {
    return setzen(rechnung, abmonat, [](std::string_view) { return true; });
}

bool monatskennungsetzen(Monatsrechnung& rechnung) {
    return monatskennungsetzen(rechnung, rechnung.zeilenauswahl[20]);
}

bool monatskennungergänzen(Monatsrechnung& rechnung) {
    return setzen(rechnung, rechnung.zeilenauswahl[20], leer);
}

} // namespace verdanto
