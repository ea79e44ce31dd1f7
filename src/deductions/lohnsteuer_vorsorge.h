#pragma once
// The provision lump sum for pension, health and care insurance (UPEVP, MVSP) and the private
// health and care contributions taken into account (UPVKV, UPVKVLZZ).
// Included where the procedures are instantiated (see lohnsteuer_zustand.h).

#include "deductions/lohnsteuer_zustand.h"

namespace verdanto {

template <class Z>
void UPEVP(Z& z) {
    if (z.KRV > 1) {
        z.VSP1 = ganz(z, 0);
    } else {
        if (z.ZRE4VP > z.BBGRV) z.ZRE4VP = z.BBGRV;
        z.VSP1 = abrunden<2>(z.TBSVORV * z.ZRE4VP);
        z.VSP1 = abrunden<2>(z.VSP1 * z.RVSATZAN);
    }
    z.VSP2 = abrunden<2>(z.ZRE4VP * konst<2>(z, 12));
    z.VHB = ganz(z, steuerklassenwerte[z.STKL].VHB);
    if (z.VSP2 > z.VHB) z.VSP2 = z.VHB;
    z.VSPN = aufrunden<0>(z.VSP1 + z.VSP2);
    MVSP(z);
    if (z.VSPN > z.VSP) z.VSP = abrunden<2>(z.VSPN);
}

template <class Z>
void MVSP(Z& z) {
    if (z.ZRE4VP > z.BBGKVPV) z.ZRE4VP = z.BBGKVPV;
    if (z.PKV > 0) {
        if (z.STKL == 6) {
            z.VSP3 = ganz(z, 0);
        } else {
            z.VSP3 = durch100(z.PKPV * ganz(z, 12));
            if (z.PKV == 2) z.VSP3 = differenzabrunden<2>(z.VSP3, z.ZRE4VP, z.KVSATZAG + z.PVSATZAG);
        }
    } else {
        z.VSP3 = abrunden<2>(z.ZRE4VP * (z.KVSATZAN + z.PVSATZAN));
    }
    z.VSP = aufrunden<0>(z.VSP3 + z.VSP1);
}

template <class Z>
void UPVKVLZZ(Z& z) {
    UPVKV(z);
    z.JW = z.VKV;
    UPANTEIL(z);
    z.VKVLZZ = z.ANTEIL1;
}

template <class Z>
void UPVKV(Z& z) {
    if (z.PKV > 0) {
        // Two places times 100: always whole cents.
        z.VKV = exakt<0>(grösser(z.VSP2, z.VSP3) * ganz(z, 100));
    } else {
        z.VKV = ganz(z, 0);
    }
}

} // namespace verdanto
