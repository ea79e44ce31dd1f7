// Tax on the running pay: the fixed table allowances (MZTABFB), the annual tax (MLSTJAHR), its
// share of the pay period (UPLSTLZZ, UPANTEIL) and the solidarity surcharge and church-tax base
// (MSOLZ), put together by MBERECH.

#include "deductions/lohnsteuer_zustand.h"

namespace verdanto {

void MBERECH(Lohnsteuerzustand& z) {
    MZTABFB(z);
    z.VFRB = abrunden((z.ANP + (z.FVB + z.FVBZ)) * ZAHL100, 0);
    MLSTJAHR(z);
    z.WVFRB = abrunden((z.ZVE - z.GFB) * ZAHL100, 0);
    if (z.WVFRB < Dezimal()) z.WVFRB = Dezimal();
    z.LSTJAHR = abrunden(z.ST * z.f, 0);
    UPLSTLZZ(z);
    UPVKVLZZ(z);
    // The child allowances lower only the base of the surcharge and the church tax.
    if (z.ZKF > Dezimal()) {
        z.ZTABFB = z.ZTABFB + z.KFB;
        MRE4ABZ(z);
        MLSTJAHR(z);
        z.JBMG = abrunden(z.ST * z.f, 0);
    } else {
        z.JBMG = z.LSTJAHR;
    }
    MSOLZ(z);
}

void MZTABFB(Lohnsteuerzustand& z) {
    z.ANP = Dezimal();
    if (z.ZVBEZ >= Dezimal() && z.ZVBEZ < z.FVBZ) z.FVBZ = Dezimal::ganz(z.ZVBEZ.ganzzahl());
    if (z.STKL < 6) {
        if (z.ZVBEZ > Dezimal()) {
            if (z.ZVBEZ - z.FVBZ < Dezimal::ganz(102))
                z.ANP = aufrunden(z.ZVBEZ - z.FVBZ, 0);
            else
                z.ANP = Dezimal::ganz(102);
        }
    } else {
        z.FVBZ = Dezimal();
        z.FVBZSO = Dezimal();
    }
    if (z.STKL < 6) {
        if (z.ZRE4 > z.ZVBEZ) {
            if (z.ZRE4 - z.ZVBEZ < ZAHL1000)
                z.ANP = aufrunden(z.ANP + z.ZRE4 - z.ZVBEZ, 0);
            else
                z.ANP = z.ANP + ZAHL1000;
        }
    }
    z.KZTAB = 1;
    switch (z.STKL) {
    case 1:
        z.SAP = Dezimal::ganz(36);
        z.KFB = abrunden(z.ZKF * z.parameter->KFBvoll, 0);
        break;
    case 2:
        z.EFA = Dezimal::ganz(1908);
        z.SAP = Dezimal::ganz(36);
        z.KFB = abrunden(z.ZKF * z.parameter->KFBvoll, 0);
        break;
    case 3:
        z.KZTAB = 2;
        z.SAP = Dezimal::ganz(36);
        z.KFB = abrunden(z.ZKF * z.parameter->KFBvoll, 0);
        break;
    case 4:
        z.SAP = Dezimal::ganz(36);
        z.KFB = abrunden(z.ZKF * z.parameter->KFBhalb, 0);
        break;
    case 5:
        z.SAP = Dezimal::ganz(36);
        z.KFB = Dezimal();
        break;
    default:
        z.KFB = Dezimal();
        break;
    }
    z.ZTABFB = abrunden(z.EFA + z.ANP + z.SAP + z.FVBZ, 2);
}

void MLSTJAHR(Lohnsteuerzustand& z) {
    UPEVP(z);
    if (z.KENNVMT != 1) {
        z.ZVE = abrunden(z.ZRE4 - z.ZTABFB - z.VSP, 2);
        UPMLST(z);
        return;
    }
    // Multi-year pay: taxed at five times the tax on a fifth of it.
    const Dezimal VMTeuro = z.VMT.geteiltexakt(ZAHL100);
    const Dezimal VKAPAeuro = z.VKAPA.geteiltexakt(ZAHL100);
    z.ZVE = abrunden(z.ZRE4 - z.ZTABFB - z.VSP - VMTeuro - VKAPAeuro, 2);
    if (z.ZVE < Dezimal()) {
        z.ZVE = abrunden((z.ZVE + VMTeuro + VKAPAeuro).geteiltexakt(ZAHL5), 2);
        UPMLST(z);
        z.ST = abrunden(z.ST * ZAHL5, 0);
    } else {
        UPMLST(z);
        z.STOVMT = z.ST;
        z.ZVE = abrunden(z.ZVE + (z.VMT + z.VKAPA).geteiltexakt(ZAHL500), 2);
        UPMLST(z);
        z.ST = abrunden((z.ST - z.STOVMT) * ZAHL5 + z.STOVMT, 0);
    }
}

void UPLSTLZZ(Lohnsteuerzustand& z) {
    z.JW = z.LSTJAHR * ZAHL100;
    UPANTEIL(z);
    z.LSTLZZ = z.ANTEIL1;
}

void MSOLZ(Lohnsteuerzustand& z) {
    z.SOLZFREI = z.SOLZFREI * Dezimal::ganz(z.KZTAB);
    if (z.JBMG > z.SOLZFREI) {
        z.SOLZJ = abrunden((z.JBMG * Dezimal(55, 1)).geteiltexakt(ZAHL100), 2);
        z.SOLZMIN = abrunden(((z.JBMG - z.SOLZFREI) * Dezimal::ganz(20)).geteiltexakt(ZAHL100), 2);
        if (z.SOLZMIN < z.SOLZJ) z.SOLZJ = z.SOLZMIN;
        z.JW = abrunden(z.SOLZJ * ZAHL100, 0);
        UPANTEIL(z);
        z.SOLZLZZ = z.ANTEIL1;
    } else {
        z.SOLZLZZ = Dezimal();
    }
    if (z.R > 0) {
        z.JW = z.JBMG * ZAHL100;
        UPANTEIL(z);
        z.BK = z.ANTEIL1;
    } else {
        z.BK = Dezimal();
    }
}

void UPANTEIL(Lohnsteuerzustand& z) {
    switch (z.LZZ) {
    case 1:
        z.ANTEIL1 = z.JW;
        break;
    case 2:
        z.ANTEIL1 = z.JW.geteilt(ZAHL12, 0, Rundung::abschneiden);
        break;
    case 3:
        z.ANTEIL1 = (z.JW * ZAHL7).geteilt(ZAHL360, 0, Rundung::abschneiden);
        break;
    default:
        z.ANTEIL1 = z.JW.geteilt(ZAHL360, 0, Rundung::abschneiden);
        break;
    }
}

} // namespace verdanto
