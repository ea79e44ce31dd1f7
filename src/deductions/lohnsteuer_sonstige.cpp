// Tax on other payments (MSONST) and on multi-year pay (MVMT) by the annual comparison: the tax on
// the expected annual pay without them (MOSONST) against the tax with them (MRE4SONST).

#include "deductions/lohnsteuer_zustand.h"

namespace verdanto {

void MSONST(Lohnsteuerzustand& z) {
    z.LZZ = 1;
    if (z.ZMVB == 0) z.ZMVB = 12;
    if (z.SONSTB.istnull()) {
        z.VKVSONST = Dezimal();
        z.LSTSO = Dezimal();
        z.STS = Dezimal();
        z.SOLZS = Dezimal();
        z.BKS = Dezimal();
        return;
    }
    MOSONST(z);
    UPVKV(z);
    z.VKVSONST = z.VKV;
    z.ZRE4J = abrunden((z.JRE4 + z.SONSTB).geteiltexakt(ZAHL100), 2);
    z.ZVBEZJ = abrunden((z.JVBEZ + z.VBS).geteiltexakt(ZAHL100), 2);
    z.VBEZBSO = z.STERBE;
    MRE4SONST(z);
    MLSTJAHR(z);
    z.WVFRBM = abrunden((z.ZVE - z.GFB) * ZAHL100, 2);
    if (z.WVFRBM < Dezimal()) z.WVFRBM = Dezimal();
    UPVKV(z);
    z.VKVSONST = z.VKV - z.VKVSONST;
    z.LSTSO = z.ST * ZAHL100;
    // Whole euros, cut, held in cents.
    z.STS = ((z.LSTSO - z.LSTOSO) * z.f).geteilt(ZAHL100, 0, Rundung::abschneiden) * ZAHL100;
    if (z.STS < Dezimal()) z.STS = Dezimal();
    z.SOLZS = (z.STS * Dezimal(55, 1)).geteilt(ZAHL100, 0, Rundung::abschneiden);
    z.BKS = z.R > 0 ? z.STS : Dezimal();
}

void MVMT(Lohnsteuerzustand& z) {
    if (z.VKAPA < Dezimal()) z.VKAPA = Dezimal();
    if (!(z.VMT + z.VKAPA > Dezimal())) {
        z.STV = Dezimal();
        z.SOLZV = Dezimal();
        z.BKV = Dezimal();
        return;
    }
    if (z.LSTSO.istnull()) {
        MOSONST(z);
        z.LST1 = z.LSTOSO;
    } else {
        z.LST1 = z.LSTSO;
    }
    z.VBEZBSO = z.STERBE + z.VKAPA;
    z.ZRE4J = abrunden((z.JRE4 + z.SONSTB + z.VMT + z.VKAPA).geteiltexakt(ZAHL100), 2);
    z.ZVBEZJ = abrunden((z.JVBEZ + z.VBS + z.VKAPA).geteiltexakt(ZAHL100), 2);
    z.KENNVMT = 2;
    MRE4SONST(z);
    MLSTJAHR(z);
    z.LST3 = z.ST * ZAHL100;
    MRE4ABZ(z);
    z.ZRE4VP = z.ZRE4VP - z.JRE4ENT.geteiltexakt(ZAHL100) - z.SONSTENT.geteiltexakt(ZAHL100);
    z.KENNVMT = 1;
    MLSTJAHR(z);
    z.LST2 = z.ST * ZAHL100;
    z.STV = z.LST2 - z.LST1;
    z.LST3 = z.LST3 - z.LST1;
    if (z.LST3 < z.STV) z.STV = z.LST3;
    if (z.STV < Dezimal())
        z.STV = Dezimal();
    else
        z.STV = (z.STV * z.f).geteilt(ZAHL100, 0, Rundung::abschneiden) * ZAHL100;
    z.SOLZV = abrunden((z.STV * Dezimal(55, 1)).geteiltexakt(ZAHL100), 0);
    z.BKV = z.R > 0 ? z.STV : Dezimal();
}

void MOSONST(Lohnsteuerzustand& z) {
    z.ZRE4J = abrunden(z.JRE4.geteiltexakt(ZAHL100), 2);
    z.ZVBEZJ = abrunden(z.JVBEZ.geteiltexakt(ZAHL100), 2);
    z.JLFREIB = z.JFREIB.geteilt(ZAHL100, 2, Rundung::abschneiden);
    z.JLHINZU = z.JHINZU.geteilt(ZAHL100, 2, Rundung::abschneiden);
    MRE4(z);
    MRE4ABZ(z);
    z.ZRE4VP = z.ZRE4VP - z.JRE4ENT.geteiltexakt(ZAHL100);
    MZTABFB(z);
    z.VFRBS1 = abrunden((z.ANP + (z.FVB + z.FVBZ)) * ZAHL100, 2);
    MLSTJAHR(z);
    z.WVFRBO = abrunden((z.ZVE - z.GFB) * ZAHL100, 2);
    if (z.WVFRBO < Dezimal()) z.WVFRBO = Dezimal();
    z.LSTOSO = z.ST * ZAHL100;
}

void MRE4SONST(Lohnsteuerzustand& z) {
    MRE4(z);
    z.FVB = z.FVBSO;
    MRE4ABZ(z);
    z.ZRE4VP = z.ZRE4VP - z.JRE4ENT.geteiltexakt(ZAHL100) - z.SONSTENT.geteiltexakt(ZAHL100);
    z.FVBZ = z.FVBZSO;
    MZTABFB(z);
    z.VFRBS2 = (z.ANP + z.FVB + z.FVBZ) * ZAHL100 - z.VFRBS1;
}

} // namespace verdanto
