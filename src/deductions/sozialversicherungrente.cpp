#include "deductions/sozialversicherunglauf.h"

namespace verdanto {

namespace {

// The employer's 15 % of a small job: a whole number of hundredths, rounded half up.
std::int32_t pauschalanteil(std::int64_t basis) {
    return produktregelganz(basis * 15);
}

} // namespace

void rentenversicherungberechnen(Svlauf& l) {
    const Waehrung p = cent(l.sv(17));
    const Waehrung rvsatz = l.j.rvsatz;
    switch (l.wahl(39)) {
    case 0:
    case 8:
        l.zb[39] = -produktregel(p * rvsatz);
        l.mw(2) = centgerade(l.zb[39].absolut());
        break;
    case 1:
        l.zb[39] = Waehrung();
        l.mw(2) = 0;
        break;
    case 2:
        l.zb[39] = Waehrung();
        l.mw(2) = pauschalanteil(l.sv(17));
        break;
    case 3:
        l.mw(2) = pauschalanteil(l.sv(17));
        l.zb[39] = -(p * (rvsatz * 2 - Waehrung::vonganz(15)) / 100);
        if (l.zb[22] < Waehrung::vonganz(17500)) {
            // Minimum base of 175 euros: the employee tops up the full contribution on it.
            Waehrung x = rvsatz * 2 * 17500 - Waehrung::vonganz(100) * l.mw(2);
            const std::int64_t gerundet = x.runden(0).roh() / Waehrung::einheit;
            x = gerundet % 100 > 49 ? x.abschneiden() + Waehrung::vonganz(50) : x.abschneiden();
            l.zb[39] = -(x / 100);
        }
        break;
    case 4:
        l.zb[39] = cent(l.ew(39));
        l.mw(2) = centgerade(cent(l.ew(39)).absolut());
        break;
    case 5:
        l.zb[39] = produktregel(p * rvsatz);
        l.mw(2) = centgerade(l.zb[39]);
        break;
    case 6:
        l.zb[39] = Waehrung();
        l.mw(2) = produktregelganz(centgerade(p * rvsatz));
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
    const Waehrung u = cent(l.sv(31));
    const Waehrung avsatz = l.j.avsatz;
    switch (l.wahl(40)) {
    case 0:
        l.mw(3) = produktregelganz((u * avsatz).abschneiden().roh() / Waehrung::einheit);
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
        l.mw(3) = produktregelganz(centgerade(u * avsatz * 2));
        break;
    case 6:
        l.zb[40] = Waehrung();
        l.mw(3) = produktregelganz(centgerade(u * avsatz));
        break;
    default:
        break; // unknown options leave the line and the employer share as they were
    }
}

} // namespace verdanto
