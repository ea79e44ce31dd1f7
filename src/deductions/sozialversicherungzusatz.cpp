#include "deductions/sozialversicherunglauf.h"

namespace verdanto {

namespace {

// Z x rate / -100 in floating point, whole cents.
std::int32_t anteil(Waehrung basis, float satz) {
    return centgerade(basis.alsdouble() * static_cast<double>(satz) / -100.0);
}

} // namespace

void zusatzbeiträgeberechnen(Svlauf& l) {
    // On a reduced base the contributions follow it: in the transition zone the additional
    // contribution on the employee base, the childless surcharge on the total base.
    Waehrung kvbasis = cent(l.sv(14));
    Waehrung pvbasis = kvbasis;
    if ((l.wahl(38) == 7 || l.wahl(38) == 8) && l.r.gleitzoneberechnet) {
        kvbasis = l.r.gleitzone.arbeitnehmerbasis;
        pvbasis = l.r.gleitzone.basis;
    }
    const float zusatz = l.e.zusatzbeitragsatz;
    const float kinderlos = l.j.pvkinderlosensatz;
    switch (l.wahl(26)) {
    case 0:
    case 7:
        l.mw(26) = 0;
        l.mw(27) = 0;
        l.zb[26] = Waehrung();
        break;
    case 1:
        l.zw(26) = anteil(kvbasis, zusatz);
        l.zb[26] = cent(l.zw(26));
        l.mw(26) = l.zw(26);
        l.mw(27) = 0;
        break;
    case 2:
        l.zw(26) = anteil(pvbasis, kinderlos);
        l.zb[26] = cent(l.zw(26));
        l.mw(26) = 0;
        l.mw(27) = l.zw(26);
        break;
    case 3:
        l.mw(26) = anteil(kvbasis, zusatz);
        l.mw(27) = anteil(pvbasis, kinderlos);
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
