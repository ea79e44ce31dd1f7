#include "basis/auswahl.h"
#include "deductions/sozialversicherunglauf.h"

namespace verdanto {

namespace {

bool pflegegleitzonewahl(const Svlauf& l) {
    return (l.wahl(38) == 7 || l.wahl(38) == 8) && l.r.pvgleitzoneberechnet;
}

std::int32_t negativ(std::int64_t betrag) {
    return centgerade(Waehrung::vonganz(-betrag));
}

} // namespace

Kvzusatzanteile kvzusatzberechnen(const Svlauf& l) {
    const Waehrung satz = l.zusatzsatz;
    Kvzusatzanteile z;
    if (l.wahl(37) == 128 && l.r.kvgleitzoneberechnet) {
        const Gleitzonenwerte& g = l.r.kvgleitzone;
        const std::int64_t basis = centgerade(g.basis);
        if (l.zusatzhälftig()) {
            // Twice the half on the reduced base; the employer's half on the actual pay.
            z.ag = anteilcent(centgerade(g.entgelt), satz);
            z.an = anteilcent(basis, satz) * 2 - z.ag;
        } else {
            z.an = anteilcent(basis, satz);
        }
        return z;
    }
    // With the care branch in the zone and the health branch not, on the care zone's base.
    const std::int64_t basis = pflegegleitzonewahl(l) ? centgerade(l.r.pvgleitzone.basis) : l.werte[14];
    z.an = anteilcent(basis, satz);
    if (l.zusatzhälftig()) z.ag = z.an;
    return z;
}

bool kvzusatzfrei(const Monatsrechnung& m) {
    const int kv = m.zeilenauswahl.at(37);
    return kv == 122 || kv == 123 || kv == 126 || kv == 127;
}

bool pvzuschlagfrei(const Monatsrechnung& m) {
    const int kv = m.zeilenauswahl.at(37);
    return m.zeilenauswahl.at(38) == 4 || kv == 126 || kv == 127;
}

void zusatzbeiträgeberechnen(Svlauf& l) {
    // Computed or typed: a member without the insurance owes neither of its extras.
    const bool kvfrei = kvzusatzfrei(l.m);
    const bool pvfrei = pvzuschlagfrei(l.m);
    const int o = l.wahl(26);
    const bool nichtsfällig = ((o == 1 || o == 4) && kvfrei) || ((o == 2 || o == 5) && pvfrei) ||
                              ((o == 3 || o == 6) && kvfrei && pvfrei);
    if (nichtsfällig) {
        l.zw(26) = 0;
        l.mw(26) = 0;
        l.mw(27) = 0;
        l.zb[26] = Waehrung();
        return;
    }
    // The childless surcharge is the employee's alone, on the care base (reduced in the zone).
    const std::int64_t pvbasis = pflegegleitzonewahl(l) ? centgerade(l.r.pvgleitzone.basis) : l.sv(14);
    const auto kvteil = [&] { return kvfrei ? 0 : negativ(kvzusatzberechnen(l).an); };
    const auto pvteil = [&] {
        return pvfrei ? 0 : negativ(anteilcent(pvbasis, satzausfloat(l.j.pvkinderlosensatz)));
    };
    switch (o) {
    case 0:
    case 7:
        l.mw(26) = 0;
        l.mw(27) = 0;
        l.zb[26] = Waehrung();
        break;
    case 1:
        l.zw(26) = kvteil();
        l.zb[26] = cent(l.zw(26));
        l.mw(26) = l.zw(26);
        l.mw(27) = 0;
        break;
    case 2:
        l.zw(26) = pvteil();
        l.zb[26] = cent(l.zw(26));
        l.mw(26) = 0;
        l.mw(27) = l.zw(26);
        break;
    case 3:
        l.mw(26) = kvteil();
        l.mw(27) = pvteil();
        l.zw(26) = l.mw(26) + l.mw(27);
        l.zb[26] = cent(l.zw(26));
        break;
    case 4:
    case 6:
        l.mw(26) = l.ew(26);
        l.mw(27) = 0;
        l.zb[26] = cent(l.ew(26));
        break;
    case 5:
        l.mw(26) = 0;
        l.mw(27) = l.ew(26);
        l.zb[26] = cent(l.ew(26));
        break;
    default:
        break; // unknown options leave line 26 as it was
    }
}

} // namespace verdanto
