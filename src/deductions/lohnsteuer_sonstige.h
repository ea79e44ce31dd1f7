#pragma once
// Tax on other payments (MSONST) and on multi-year pay (MVMT) by the annual comparison: the tax on
// the expected annual pay without them (MOSONST) against the tax with them (MRE4SONST).
// Included where the procedures are instantiated (see lohnsteuer_zustand.h).

#include "deductions/lohnsteuer_zustand.h"

namespace verdanto {

template <class Z>
void MSONST(Z& z) {
    const auto null = ganz(z, 0);
    z.LZZ = 1;
    if (z.ZMVB == 0) z.ZMVB = 12;
    if (z.SONSTB == null) {
        z.VKVSONST = null;
        z.LSTSO = null;
        z.STS = null;
        z.SOLZS = null;
        z.BKS = null;
        return;
    }
    MOSONST(z);
    UPVKV(z);
    z.VKVSONST = z.VKV;
    z.ZRE4J = abrunden<2>(durch100(z.JRE4 + z.SONSTB));
    z.ZVBEZJ = abrunden<2>(durch100(z.JVBEZ + z.VBS));
    z.VBEZBSO = z.STERBE;
    MRE4SONST(z);
    MLSTJAHR(z);
    z.WVFRBM = abrunden<2>((z.ZVE - z.GFB) * ganz(z, 100));
    if (z.WVFRBM < null) z.WVFRBM = null;
    UPVKV(z);
    z.VKVSONST = z.VKV - z.VKVSONST;
    z.LSTSO = z.ST * ganz(z, 100);
    // Whole euros, cut, held in cents.
    z.STS = geteilt<0, 100>((z.LSTSO - z.LSTOSO) * z.f) * ganz(z, 100);
    if (z.STS < null) z.STS = null;
    z.SOLZS = geteilt<0, 100>(z.STS * konst<1>(z, 55));
    if (z.R > 0)
        z.BKS = z.STS;
    else
        z.BKS = null;
}

template <class Z>
void MVMT(Z& z) {
    const auto null = ganz(z, 0);
    if (z.VKAPA < null) z.VKAPA = null;
    if (!(z.VMT + z.VKAPA > null)) {
        z.STV = null;
        z.SOLZV = null;
        z.BKV = null;
        return;
    }
    if (z.LSTSO == null) {
        // With other payments MSONST has run MOSONST already. Run again, it would read the same
        // inputs but VBEZBSO, and nothing it hands on depends on VBEZBSO: LSTOSO, VFRBS1 and WVFRBO
        // came out as they are, and what MRE4 derives from VBEZBSO is derived anew below.
        if (z.SONSTB == null) MOSONST(z);
        z.LST1 = z.LSTOSO;
    } else {
        z.LST1 = z.LSTSO;
    }
    z.VBEZBSO = z.STERBE + z.VKAPA;
    z.ZRE4J = abrunden<2>(durch100(z.JRE4 + z.SONSTB + z.VMT + z.VKAPA));
    z.ZVBEZJ = abrunden<2>(durch100(z.JVBEZ + z.VBS + z.VKAPA));
    z.KENNVMT = 2;
    MRE4SONST(z);
    MLSTJAHR(z);
    z.LST3 = z.ST * ganz(z, 100);
    // The flowchart runs MRE4ABZ and MLSTJAHR again here. Nothing MRE4ABZ reads has changed since
    // MRE4SONST ran it, and ZRE4VP less the compensations is what the provision lump sum was just
    // computed from: ZRE4, ZVBEZ and VSP come out as they are, so only the tax is computed anew.
    z.KENNVMT = 1;
    lohnsteuerintern::jahressteuernachvorsorge(z);
    z.LST2 = z.ST * ganz(z, 100);
    z.STV = z.LST2 - z.LST1;
    z.LST3 = z.LST3 - z.LST1;
    if (z.LST3 < z.STV) z.STV = z.LST3;
    if (z.STV < null)
        z.STV = null;
    else
        z.STV = geteilt<0, 100>(z.STV * z.f) * ganz(z, 100);
    z.SOLZV = abrunden<0>(durch100(z.STV * konst<1>(z, 55)));
    if (z.R > 0)
        z.BKV = z.STV;
    else
        z.BKV = null;
}

template <class Z>
void MOSONST(Z& z) {
    z.ZRE4J = abrunden<2>(durch100(z.JRE4));
    z.ZVBEZJ = abrunden<2>(durch100(z.JVBEZ));
    z.JLFREIB = geteilt<2, 100>(z.JFREIB);
    z.JLHINZU = geteilt<2, 100>(z.JHINZU);
    MRE4(z);
    MRE4ABZ(z);
    z.ZRE4VP = z.ZRE4VP - durch100(z.JRE4ENT);
    MZTABFB(z);
    z.VFRBS1 = abrunden<2>((z.ANP + (z.FVB + z.FVBZ)) * ganz(z, 100));
    MLSTJAHR(z);
    z.WVFRBO = abrunden<2>((z.ZVE - z.GFB) * ganz(z, 100));
    if (z.WVFRBO < ganz(z, 0)) z.WVFRBO = ganz(z, 0);
    z.LSTOSO = z.ST * ganz(z, 100);
}

template <class Z>
void MRE4SONST(Z& z) {
    MRE4(z);
    z.FVB = z.FVBSO;
    MRE4ABZ(z);
    z.ZRE4VP = z.ZRE4VP - durch100(z.JRE4ENT) - durch100(z.SONSTENT);
    z.FVBZ = z.FVBZSO;
    MZTABFB(z);
    z.VFRBS2 = (z.ANP + z.FVB + z.FVBZ) * ganz(z, 100) - z.VFRBS1;
}

} // namespace verdanto
