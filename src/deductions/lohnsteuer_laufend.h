#pragma once
// Tax on the running pay: the fixed table allowances (MZTABFB), the annual tax (MLSTJAHR), its
// share of the pay period (UPLSTLZZ, UPANTEIL) and the solidarity surcharge and church-tax base
// (MSOLZ), put together by MBERECH.
// Included where the procedures are instantiated (see lohnsteuer_zustand.h).

#include "deductions/lohnsteuer_zustand.h"

namespace verdanto {

template <class Z>
void MBERECH(Z& z) {
    MZTABFB(z);
    z.VFRB = abrunden<0>((z.ANP + (z.FVB + z.FVBZ)) * ganz(z, 100));
    MLSTJAHR(z);
    z.WVFRB = abrunden<0>((z.ZVE - z.GFB) * ganz(z, 100));
    if (z.WVFRB < ganz(z, 0)) z.WVFRB = ganz(z, 0);
    z.LSTJAHR = abrunden<0>(z.ST * z.f);
    UPLSTLZZ(z);
    UPVKVLZZ(z);
    // The child allowances lower only the base of the surcharge and the church tax. The flowchart
    // runs MRE4ABZ and MLSTJAHR again here, where ZKF > 0; nothing they read but ZTABFB has changed
    // since they ran above, so ZRE4, ZRE4VP, ZVBEZ and the provision lump sum VSP come out as they
    // are, and only the taxable income and its tax are computed anew. Without an allowance (tax
    // classes V and VI have none) ZTABFB stays as it was and so does the tax: nothing to compute.
    if (z.KFB > ganz(z, 0)) {
        z.ZTABFB = z.ZTABFB + z.KFB;
        z.ZVE = abrunden<2>(z.ZRE4 - z.ZTABFB - z.VSP);
        // UPMLST of classes I to IV, the only ones with an allowance: the tariff, never MST5_6.
        lohnsteuerintern::tarifgrundlagebilden(z);
        UPTAB(z);
        z.JBMG = abrunden<0>(z.ST * z.f);
    } else {
        z.JBMG = z.LSTJAHR;
    }
    MSOLZ(z);
}

template <class Z>
void MZTABFB(Z& z) {
    const auto null = ganz(z, 0);
    z.ANP = null;
    if (z.ZVBEZ >= null && z.ZVBEZ < z.FVBZ) z.FVBZ = abrunden<0>(z.ZVBEZ);
    if (z.STKL < 6) {
        if (z.ZVBEZ > null) {
            if (z.ZVBEZ - z.FVBZ < ganz(z, 102))
                z.ANP = aufrunden<0>(z.ZVBEZ - z.FVBZ);
            else
                z.ANP = ganz(z, 102);
        }
    } else {
        z.FVBZ = null;
        z.FVBZSO = null;
    }
    if (z.STKL < 6) {
        if (z.ZRE4 > z.ZVBEZ) {
            if (z.ZRE4 - z.ZVBEZ < ganz(z, 1000))
                z.ANP = aufrunden<0>(z.ANP + z.ZRE4 - z.ZVBEZ);
            else
                z.ANP = z.ANP + ganz(z, 1000);
        }
    }
    const Steuerklassenwerte& klasse = steuerklassenwerte[z.STKL];
    z.KZTAB = klasse.KZTAB;
    z.SAP = ganz(z, klasse.SAP);
    z.EFA = ganz(z, klasse.EFA);
    z.KFB = abrunden<0>(z.ZKF * ganz(z, z.parameter->KFBhalb * klasse.halbekinderfreibeträge));
    z.ZTABFB = abrunden<2>(z.EFA + z.ANP + z.SAP + z.FVBZ);
}

template <class Z>
void MLSTJAHR(Z& z) {
    UPEVP(z);
    lohnsteuerintern::jahressteuernachvorsorge(z);
}

// MLSTJAHR after the provision lump sum: the taxable income and its tax, for multi-year pay at
// five times the tax on a fifth of it.
template <class Z> void lohnsteuerintern::jahressteuernachvorsorge(Z& z) {
    if (z.KENNVMT != 1) {
        z.ZVE = abrunden<2>(z.ZRE4 - z.ZTABFB - z.VSP);
        UPMLST(z);
        return;
    }
    // Multi-year pay: taxed at five times the tax on a fifth of it.
    const auto VMTeuro = durch100(z.VMT);
    const auto VKAPAeuro = durch100(z.VKAPA);
    z.ZVE = abrunden<2>(z.ZRE4 - z.ZTABFB - z.VSP - VMTeuro - VKAPAeuro);
    if (z.ZVE < ganz(z, 0)) {
        z.ZVE = abrunden<2>(durch5(z.ZVE + VMTeuro + VKAPAeuro));
        UPMLST(z);
        z.ST = abrunden<0>(z.ST * ganz(z, 5));
    } else {
        UPMLST(z);
        z.STOVMT = z.ST;
        z.ZVE = abrunden<2>(z.ZVE + durch500(z.VMT + z.VKAPA));
        UPMLST(z);
        z.ST = abrunden<0>((z.ST - z.STOVMT) * ganz(z, 5) + z.STOVMT);
    }
}

template <class Z>
void UPLSTLZZ(Z& z) {
    z.JW = z.LSTJAHR * ganz(z, 100);
    UPANTEIL(z);
    z.LSTLZZ = z.ANTEIL1;
}

template <class Z>
void MSOLZ(Z& z) {
    z.SOLZFREI = z.SOLZFREI * ganz(z, z.KZTAB);
    if (z.JBMG > z.SOLZFREI) {
        z.SOLZJ = abrunden<2>(durch100(z.JBMG * konst<1>(z, 55)));
        z.SOLZMIN = abrunden<2>(durch100((z.JBMG - z.SOLZFREI) * ganz(z, 20)));
        if (z.SOLZMIN < z.SOLZJ) z.SOLZJ = z.SOLZMIN;
        z.JW = abrunden<0>(z.SOLZJ * ganz(z, 100));
        UPANTEIL(z);
        z.SOLZLZZ = z.ANTEIL1;
    } else {
        z.SOLZLZZ = ganz(z, 0);
    }
    // The church-tax base is computed for every record and kept only with church membership, which
    // changes at random from record to record.
    z.JW = z.JBMG * ganz(z, 100);
    UPANTEIL(z);
    z.BK = wählen(z.R > 0, z.ANTEIL1, ganz(z, 0));
}

template <class Z>
void UPANTEIL(Z& z) {
    switch (z.LZZ) {
    case 1:
        z.ANTEIL1 = z.JW;
        break;
    case 2:
        z.ANTEIL1 = geteilt<0, 12>(z.JW);
        break;
    case 3:
        z.ANTEIL1 = geteilt<0, 360>(z.JW * ganz(z, 7));
        break;
    default:
        z.ANTEIL1 = geteilt<0, 360>(z.JW);
        break;
    }
}

} // namespace verdanto
