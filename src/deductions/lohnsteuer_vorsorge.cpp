// The provision lump sum for pension, health and care insurance (UPEVP, MVSP) and the private
// health and care contributions taken into account (UPVKV, UPVKVLZZ).

#include "deductions/lohnsteuer_zustand.h"

namespace verdanto {

void UPEVP(Lohnsteuerzustand& z) {
    if (z.KRV > 1) {
        z.VSP1 = Dezimal();
    } else {
        if (z.ZRE4VP > z.BBGRV) z.ZRE4VP = z.BBGRV;
        z.VSP1 = abrunden(z.TBSVORV * z.ZRE4VP, 2);
        z.VSP1 = abrunden(z.VSP1 * z.RVSATZAN, 2);
    }
    z.VSP2 = abrunden(z.ZRE4VP * Dezimal(12, 2), 2);
    z.VHB = Dezimal::ganz(z.STKL == 3 ? 3000 : 1900);
    if (z.VSP2 > z.VHB) z.VSP2 = z.VHB;
    z.VSPN = aufrunden(z.VSP1 + z.VSP2, 0);
    MVSP(z);
    if (z.VSPN > z.VSP) z.VSP = abrunden(z.VSPN, 2);
}

void MVSP(Lohnsteuerzustand& z) {
    if (z.ZRE4VP > z.BBGKVPV) z.ZRE4VP = z.BBGKVPV;
    if (z.PKV > 0) {
        if (z.STKL == 6) {
            z.VSP3 = Dezimal();
        } else {
            z.VSP3 = (z.PKPV * ZAHL12).geteiltexakt(ZAHL100);
            if (z.PKV == 2) z.VSP3 = abrunden(z.VSP3 - z.ZRE4VP * (z.KVSATZAG + z.PVSATZAG), 2);
        }
    } else {
        z.VSP3 = abrunden(z.ZRE4VP * (z.KVSATZAN + z.PVSATZAN), 2);
    }
    z.VSP = aufrunden(z.VSP3 + z.VSP1, 0);
}

void UPVKVLZZ(Lohnsteuerzustand& z) {
    UPVKV(z);
    z.JW = z.VKV;
    UPANTEIL(z);
    z.VKVLZZ = z.ANTEIL1;
}

void UPVKV(Lohnsteuerzustand& z) {
    if (z.PKV > 0) {
        z.VKV = (z.VSP2 > z.VSP3 ? z.VSP2 : z.VSP3) * ZAHL100;
    } else {
        z.VKV = Dezimal();
    }
}

} // namespace verdanto
