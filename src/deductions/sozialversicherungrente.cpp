#include "deductions/sozialversicherunglauf.h"

namespace verdanto {

namespace {

// Minimum base of a topped-up small job below 175 euros.
constexpr std::int64_t mindestbasis = 17500;

} // namespace

void rentenversicherungberechnen(Svlauf& l) {
    const std::int64_t p = l.sv(17);
    const Waehrung rvsatz = l.j.rvsatz;
    const Waehrung pauschal = Waehrung::vonganz(15);
    switch (l.wahl(39)) {
    case 0:
    case 8:
        l.mw(2) = anteilcent32(p, rvsatz);
        l.zb[39] = -cent(l.mw(2));
        break;
    case 1:
        l.zb[39] = Waehrung();
        l.mw(2) = 0;
        break;
    case 2:
        l.zb[39] = Waehrung();
        l.mw(2) = anteilcent32(p, pauschal);
        break;
    case 3: {
        // The employee pays the rest of the full contribution, on at least 175 euros.
        l.mw(2) = anteilcent32(p, pauschal);
        const std::int64_t basis = l.zb[22] < Waehrung::vonganz(mindestbasis) ? mindestbasis : p;
        l.zb[39] = -cent(anteilcent(basis, rvsatz * 2) - l.mw(2));
        break;
    }
    case 4:
        l.zb[39] = cent(l.ew(39));
        l.mw(2) = centgerade(cent(l.ew(39)).absolut());
        break;
    case 5:
        l.mw(2) = anteilcent32(p, rvsatz);
        l.zb[39] = cent(l.mw(2));
        break;
    case 6:
        l.zb[39] = Waehrung();
        l.mw(2) = anteilcent32(p, rvsatz);
        break;
    case 7: {
        const Gleitzonenwerte g = gleitzoneanwenden(l, Gleitzweig::rente, rvsatz * 2, l.sv(17));
        l.zb[39] = -g.ananteil;
        l.mw(2) = centgerade(g.aganteil);
        l.sv(17) = centgerade(g.basis);
        break;
    }
    case 9:
    case 10:
        l.zb[39] = cent(l.ew(39));
        break;
    case 11:
    case 12:
    case 13:
        l.zb[39] = Waehrung();
        l.ew(39) = 0;
        l.zw(39) = 0;
        break;
    default:
        break; // unknown options leave the line and the employer share as they were
    }
}

void arbeitslosenversicherungberechnen(Svlauf& l) {
    const std::int64_t u = l.sv(31);
    const Waehrung avsatz = l.j.avsatz;
    switch (l.wahl(40)) {
    case 0:
        l.mw(3) = anteilcent32(u, avsatz);
        l.zb[40] = -cent(l.mw(3));
        break;
    case 1:
        l.zb[40] = cent(l.ew(40));
        l.mw(3) = -l.ew(40);
        break;
    case 2:
        l.zb[40] = Waehrung();
        l.mw(3) = 0;
        break;
    case 3: {
        const std::int64_t ae = static_cast<std::int64_t>(l.sv(16)) + l.sv(6);
        const Gleitzonenwerte g = gleitzoneanwenden(l, Gleitzweig::arbeitslos, avsatz * 2, ae);
        l.sv(31) = centgerade(g.basis);
        l.zb[40] = -g.ananteil;
        l.mw(3) = centgerade(g.aganteil);
        break;
    }
    case 4:
        l.zb[40] = cent(l.ew(40));
        break;
    case 5:
        l.zb[40] = Waehrung();
        l.mw(3) = anteilcent32(u, avsatz * 2);
        break;
    case 6:
        l.zb[40] = Waehrung();
        l.mw(3) = anteilcent32(u, avsatz);
        break;
    default:
        break; // unknown options leave the line and the employer share as they were
    }
}

} // namespace verdanto
