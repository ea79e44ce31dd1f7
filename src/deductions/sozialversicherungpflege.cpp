#include "deductions/sozialversicherunglauf.h"

namespace verdanto {

namespace {

constexpr int sachsen = 13;

// Half a percentage point of a rate.
constexpr Waehrung halberpunkt = Waehrung::vonroh(Waehrung::einheit / 2);

// Saxony keeps its own zone computation on the health base, with the bounds and the formula of the
// month: the employer pays the Saxony rate on the actual pay, the total is the full rate on the
// reduced base (the shares are not halves, so the total is rounded once), the employee the rest. The
// base is taken before any reduction of the health branch, so that a health zone does not reduce it
// twice.
Gleitzonenwerte sachsengleitzoneberechnen(Svlauf& l) {
    Gleitzonenwerte g;
    const std::int64_t ae = static_cast<std::int64_t>(l.sv(7)) + l.sv(13);
    g.entgelt = cent(ae);
    g.satz = l.j.pvsatz * 2;
    g.aganteil = cent(anteilcent(ae, l.j.pvsatz - halberpunkt));
    const Waehrung basis = gleitzonenbasismonat(l.jahr(), l.monatsindex(), ae, l.zw(29));
    g.basis = basis < Waehrung() ? Waehrung() : basis;
    g.beitrag = cent(anteilcent(centgerade(g.basis), g.satz));
    g.ananteil = g.beitrag - g.aganteil;
    return g;
}

Gleitzonenwerte pflegegleitzoneberechnen(Svlauf& l) {
    Gleitzonenwerte g;
    if (l.wahl(2) == sachsen) {
        g = sachsengleitzoneberechnen(l);
        l.r.gleitzone = g;
        l.r.gleitzoneberechnet = true;
    } else {
        const std::int64_t ae = static_cast<std::int64_t>(l.sv(6)) + l.sv(13);
        g = gleitzoneanwenden(l, Gleitzweig::pflege, l.j.pvsatz * 2, ae);
    }
    l.r.pvgleitzone = g;
    l.r.pvgleitzoneberechnet = true;
    return g;
}

void gleitzoneberechnen(Svlauf& l) {
    const Gleitzonenwerte g = pflegegleitzoneberechnen(l);
    if (l.wahl(2) == sachsen) {
        zusatzbeiträgeberechnen(l);
    } else {
        l.sv(14) = centgerade(g.basis);
    }
    l.zb[38] = -g.ananteil;
    l.mw(1) = centgerade(g.aganteil);
}

} // namespace

Gleitzonenwerte pflegegleitzonevorausberechnen(Svlauf& l) {
    // Only the base matters here; the levy bases it touches are set again before they are used.
    const std::int32_t u = l.mw(28), i = l.mw(34);
    const Gleitzonenwerte g = pflegegleitzoneberechnen(l);
    l.mw(28) = u;
    l.mw(34) = i;
    return g;
}

void pflegeversicherungberechnen(Svlauf& l) {
    const Waehrung pvsatz = l.j.pvsatz;
    const int option = l.wahl(38);
    const std::int64_t b = l.sv(14);
    const bool probeschritt = l.schritt() == 6 || l.schritt() == 9;
    // Each share is the half rate on the base, rounded by itself; the childless surcharge stays on
    // line 26. In Saxony the employee pays half a point more and the employer half a point less.
    switch (option) {
    case 0:
    case 9:
        l.mw(1) = anteilcent32(b, pvsatz);
        l.zb[38] = cent(l.mw(1));
        break;
    case 1:
        l.mw(1) = anteilcent32(b, pvsatz);
        l.zb[38] = cent(l.mw(1));
        if (l.jahr() >= 2017 && l.ew(59) > 0 && cent(l.ew(59)) / 2 <= cent(l.ew(38))) {
            l.zb[38] = centregel(cent(l.ew(59)) / 2);
            l.mw(1) = centgerade(l.zb[38]);
            l.ew(38) = l.mw(1);
            l.zw(38) = l.mw(1);
        }
        break;
    case 2:
        l.mw(1) = anteilcent32(b, pvsatz - halberpunkt);
        l.zb[38] = cent(anteilcent(b, pvsatz + halberpunkt));
        break;
    case 3:
        l.mw(1) = anteilcent32(b, pvsatz - halberpunkt);
        l.zb[38] = cent(l.mw(1));
        break;
    case 4:
        l.zb[38] = Waehrung();
        if (probeschritt)
            l.zb[38] = -cent(anteilcent(b, pvsatz));
        else
            l.mw(1) = 0;
        break;
    case 5:
    case 6:
        l.mw(1) = l.ew(38);
        l.zb[38] = cent(l.ew(38));
        break;
    case 7:
        gleitzoneberechnen(l);
        break;
    case 8:
        l.zb[38] = cent(l.ew(38));
        break;
    default:
        break; // unknown options leave the line and the employer share as they were
    }
    l.zb[38] = centregel(l.zb[38]);
    if (option == 0 || option == 2) l.zb[38] = -l.zb[38];
    if ((option == 5 || option == 6) && l.ew(38) < 0) l.mw(1) = -l.mw(1);
    if (l.schritt() == 8) l.r.atz.pv = l.zb[38];
    if (l.schritt() == 9 && (l.e.gesichertepvwahl == 5 || l.e.gesichertepvwahl == 6) && l.ew(38) > 0) {
        l.zb[38] = -cent(l.ew(38));
    }
}

} // namespace verdanto
