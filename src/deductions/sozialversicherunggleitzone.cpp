#include "deductions/sozialversicherunglauf.h"

namespace verdanto {

namespace {

// Before July 2019 a branch runs the rules from 2013 unless the month keeps the old rules; then the
// health branch takes the old rules from a total pay of 450 euros on, the others below it.
bool altregelanwenden(Svlauf& l, Gleitzweig zweig) {
    if (l.m.altegleitzone == 0) return false;
    const bool abuntergrenze = static_cast<std::int64_t>(l.zw(22)) + l.zw(29) >= gleitzoneuntergrenze;
    return zweig == Gleitzweig::kranken ? abuntergrenze : !abuntergrenze;
}

Gleitzonenwerte gleitzonealtneuberechnen(Svlauf& l, Gleitzweig zweig, Waehrung satz, std::int64_t ae) {
    l.mw(28) = l.sv(8);
    l.mw(34) = l.sv(16) + l.sv(8);
    Waehrung basis;
    if (altregelanwenden(l, zweig)) {
        basis = gleitzonenbasisalt(l.jahr(), ae);
        l.mw(28) = static_cast<std::int32_t>(umlagebasisalt(l.jahr(), ae, l.mw(28)));
        l.mw(34) = static_cast<std::int32_t>(umlagebasisalt(l.jahr(), ae, l.mw(34)));
    } else {
        const std::int64_t andere = l.zw(29);
        basis = gleitzonenbasisneu(l.jahr(), ae, andere);
        l.mw(28) = static_cast<std::int32_t>(umlagebasisneu(l.jahr(), ae, andere, l.mw(28)));
        l.mw(34) = static_cast<std::int32_t>(umlagebasisneu(l.jahr(), ae, andere, l.mw(34)));
    }
    // A topped-up pension contribution keeps the levies on the full pay.
    if (l.wahl(39) == 8) {
        l.mw(28) = l.sv(8);
        l.mw(34) = l.sv(16) + l.sv(8);
    }
    return gleitzonenanteileberechnen(satz, ae, basis);
}

} // namespace

Gleitzonenwerte gleitzoneanwenden(Svlauf& l, Gleitzweig zweig, Waehrung satz, std::int64_t ae) {
    Gleitzonenwerte g;
    if (l.übergang()) {
        // The levies are due on the actual pay in the transition zone.
        l.mw(28) = l.sv(8);
        l.mw(34) = l.sv(16) + l.sv(8);
        g = übergangsbereichberechnen(l.jahr(), satz, ae, l.zw(29));
    } else {
        g = gleitzonealtneuberechnen(l, zweig, satz, ae);
    }
    l.r.gleitzone = g;
    l.r.gleitzoneberechnet = true;
    return g;
}

} // namespace verdanto
