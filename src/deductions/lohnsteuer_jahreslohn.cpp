// Annual pay of the run and the allowances taken from it: annualising (MRE4JL), pension allowance
// (MRE4), old-age relief (MRE4ALTE) and the pay after the allowances (MRE4ABZ).

#include "deductions/lohnsteuer_zustand.h"

namespace verdanto {

namespace {

// Table row of a year: 1 up to 2005, one more per year, 36 from 2040 on.
int tabellenzeile(int jahr) {
    if (jahr < 2006) return 1;
    if (jahr < 2040) return jahr - 2004;
    return 36;
}

// The tables fall linearly by one step per row up to row 16 (2020) and by half a step after it.
std::int64_t tabellenwert(int zeile, std::int64_t anfang, std::int64_t schritt) {
    if (zeile < 1 || zeile > 36) return 0;
    if (zeile <= 16) return anfang - schritt * (zeile - 1);
    return anfang - schritt * 15 - schritt / 2 * (zeile - 16);
}

// RE4 and the period amounts as annual euros with two places, cut.
Dezimal jahreswert(const Dezimal& cent, int LZZ) {
    switch (LZZ) {
    case 1:
        return cent.geteilt(ZAHL100, 2, Rundung::abschneiden);
    case 2:
        return (cent * ZAHL12).geteilt(ZAHL100, 2, Rundung::abschneiden);
    case 3:
        return (cent * ZAHL360).geteilt(ZAHL700, 2, Rundung::abschneiden);
    default:
        return (cent * ZAHL360).geteilt(ZAHL100, 2, Rundung::abschneiden);
    }
}

} // namespace

Dezimal TAB1(int J) {
    return Dezimal(tabellenwert(J, 400, 16), 3);
}
Dezimal TAB2(int J) {
    return Dezimal::ganz(tabellenwert(J, 3000, 120));
}
Dezimal TAB3(int J) {
    return Dezimal::ganz(tabellenwert(J, 900, 36));
}
Dezimal TAB4(int K) {
    return Dezimal(tabellenwert(K, 400, 16), 3);
}
Dezimal TAB5(int K) {
    return Dezimal::ganz(tabellenwert(K, 1900, 76));
}

void MRE4JL(Lohnsteuerzustand& z) {
    z.ZRE4J = jahreswert(z.RE4, z.LZZ);
    z.ZVBEZJ = jahreswert(z.VBEZ, z.LZZ);
    z.JLFREIB = jahreswert(z.LZZFREIB, z.LZZ);
    z.JLHINZU = jahreswert(z.LZZHINZU, z.LZZ);
    if (z.af == 0) z.f = Dezimal::ganz(1);
}

void MRE4(Lohnsteuerzustand& z) {
    if (z.ZVBEZJ.istnull()) {
        z.FVBZ = Dezimal();
        z.FVB = Dezimal();
        z.FVBZSO = Dezimal();
        z.FVBSO = Dezimal();
    } else {
        z.J = tabellenzeile(z.VJAHR);
        if (z.LZZ == 1) {
            z.VBEZB = z.VBEZM * Dezimal::ganz(z.ZMVB) + z.VBEZS;
            z.HFVB = TAB2(z.J).geteiltexakt(ZAHL12) * Dezimal::ganz(z.ZMVB);
            z.FVBZ = aufrunden(TAB3(z.J).geteiltexakt(ZAHL12) * Dezimal::ganz(z.ZMVB), 0);
        } else {
            z.VBEZB = abrunden(z.VBEZM * ZAHL12 + z.VBEZS, 2);
            z.HFVB = TAB2(z.J);
            z.FVBZ = TAB3(z.J);
        }
        z.FVB = aufrunden((z.VBEZB * TAB1(z.J)).geteiltexakt(ZAHL100), 2);
        if (z.FVB > z.HFVB) z.FVB = z.HFVB;
        if (z.FVB > z.ZVBEZJ) z.FVB = z.ZVBEZJ;
        z.FVBSO = aufrunden(z.FVB + (z.VBEZBSO * TAB1(z.J)).geteiltexakt(ZAHL100), 2);
        if (z.FVBSO > TAB2(z.J)) z.FVBSO = TAB2(z.J);
        z.HFVBZSO = abrunden((z.VBEZB + z.VBEZBSO).geteiltexakt(ZAHL100) - z.FVBSO, 2);
        z.FVBZSO = aufrunden(z.FVBZ + z.VBEZBSO.geteiltexakt(ZAHL100), 0);
        if (z.FVBZSO > z.HFVBZSO) z.FVBZSO = aufrunden(z.HFVBZSO, 0);
        if (z.FVBZSO > TAB3(z.J)) z.FVBZSO = TAB3(z.J);
        z.HFVBZ = abrunden(z.VBEZB.geteiltexakt(ZAHL100) - z.FVB, 2);
        if (z.FVBZ > z.HFVBZ) z.FVBZ = aufrunden(z.HFVBZ, 0);
    }
    MRE4ALTE(z);
}

void MRE4ALTE(Lohnsteuerzustand& z) {
    if (z.ALTER1 == 0) {
        z.ALTE = Dezimal();
    } else {
        z.K = tabellenzeile(z.AJAHR);
        z.BMG = z.ZRE4J - z.ZVBEZJ;
        z.ALTE = aufrunden(z.BMG * TAB4(z.K), 0);
        z.HBALTE = TAB5(z.K);
        if (z.ALTE > z.HBALTE) z.ALTE = z.HBALTE;
    }
}

void MRE4ABZ(Lohnsteuerzustand& z) {
    z.ZRE4 = abrunden(z.ZRE4J - z.FVB - z.ALTE - z.JLFREIB + z.JLHINZU, 2);
    if (z.ZRE4 < Dezimal()) z.ZRE4 = Dezimal();
    z.ZRE4VP = z.ZRE4J;
    if (z.KENNVMT == 2) z.ZRE4VP = abrunden(z.ZRE4VP - z.ENTSCH.geteiltexakt(ZAHL100), 2);
    z.ZVBEZ = abrunden(z.ZVBEZJ - z.FVB, 2);
    if (z.ZVBEZ < Dezimal()) z.ZVBEZ = Dezimal();
}

} // namespace verdanto
