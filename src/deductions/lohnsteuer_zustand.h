#pragma once
// Inside the wage-tax engine: the working state of one run and the flowchart's procedures. Each
// procedure carries the flowchart's name and works on the state as the flowchart's procedure works
// on its fields; the state lives on the caller's stack for exactly one run.

#include "deductions/dezimal.h"

namespace verdanto {

struct Lohnsteuerzustand;

// Parameters of one tax year as the year's flowchart sets them (MPARA, MZTABFB) and its tariff.
struct Jahresparameter {
    int jahr;
    Dezimal BBGRVwest;
    Dezimal BBGRVost;
    Dezimal RVSATZAN;
    Dezimal TBSVORV;
    Dezimal BBGKVPV;
    int KVZteiler; // from 2019 employer and employee each bear half of the additional rate
    Dezimal KVSATZAG;
    Dezimal PVSATZAN;
    Dezimal PVSATZAG;
    Dezimal PVSATZANsachsen;
    Dezimal PVSATZAGsachsen;
    Dezimal W1STKL5;
    Dezimal W2STKL5;
    Dezimal W3STKL5;
    Dezimal GFB;
    Dezimal SOLZFREI;
    Dezimal KFBvoll; // child allowance per counted child, tax classes I to III
    Dezimal KFBhalb; // tax class IV
    void (*UPTAB)(Lohnsteuerzustand&);
};

// The parameters of a tax year, or nullptr when the engine has no flowchart for it.
const Jahresparameter* jahresparameterfinden(int jahr);

struct Lohnsteuerzustand {
    const Jahresparameter* parameter = nullptr;

    // Inputs (money in cents). LZZ, ZMVB, f and VKAPA are changed by the flowchart itself.
    int af = 0, AJAHR = 0, ALTER1 = 0, KRV = 0, LZZ = 0, PKV = 0, PVS = 0, PVZ = 0, R = 0, STKL = 0,
        VJAHR = 0, ZMVB = 0;
    Dezimal ENTSCH, f, JFREIB, JHINZU, JRE4, JVBEZ, KVZ, LZZFREIB, LZZHINZU, PKPV, RE4, SONSTB, STERBE, VBEZ,
        VBEZM, VBEZS, VBS, VKAPA, VMT, ZKF, JRE4ENT, SONSTENT;

    // Outputs (cents).
    Dezimal BK, BKS, BKV, LSTLZZ, SOLZLZZ, SOLZS, SOLZV, STS, STV, VKVLZZ, VKVSONST;
    Dezimal VFRB, VFRBS1, VFRBS2, WVFRB, WVFRBO, WVFRBM;

    // Working values.
    Dezimal ALTE, ANP, ANTEIL1, BMG, BBGKVPV, BBGRV, DIFF, EFA, FVB, FVBSO, FVBZ, FVBZSO, GFB, HBALTE, HFVB,
        HFVBZ, HFVBZSO;
    int J = 0, K = 0, KENNVMT = 0, KZTAB = 0;
    Dezimal JBMG, JLFREIB, JLHINZU, JW, KFB, KVSATZAG, KVSATZAN, LSTJAHR, LST1, LST2, LST3, LSTOSO, LSTSO,
        MIST, PVSATZAG, PVSATZAN, RVSATZAN, RW, SAP, SOLZFREI, SOLZJ, SOLZMIN, ST, ST1, ST2, STOVMT, TBSVORV,
        VBEZB, VBEZBSO, VHB, VSP, VSPN, VSP1, VSP2, VSP3, W1STKL5, W2STKL5, W3STKL5, X, Y, ZRE4, ZRE4J,
        ZRE4VP, ZTABFB, ZVBEZ, ZVBEZJ, ZVE, ZX, ZZX, HOCH, VERGL, VKV;
};

// The flowchart's number constants.
inline constexpr Dezimal ZAHL1 = Dezimal::ganz(1);
inline constexpr Dezimal ZAHL2 = Dezimal::ganz(2);
inline constexpr Dezimal ZAHL5 = Dezimal::ganz(5);
inline constexpr Dezimal ZAHL7 = Dezimal::ganz(7);
inline constexpr Dezimal ZAHL12 = Dezimal::ganz(12);
inline constexpr Dezimal ZAHL100 = Dezimal::ganz(100);
inline constexpr Dezimal ZAHL360 = Dezimal::ganz(360);
inline constexpr Dezimal ZAHL500 = Dezimal::ganz(500);
inline constexpr Dezimal ZAHL700 = Dezimal::ganz(700);
inline constexpr Dezimal ZAHL1000 = Dezimal::ganz(1000);
inline constexpr Dezimal ZAHL10000 = Dezimal::ganz(10000);

// The flowchart's two roundings to a number of places.
inline Dezimal abrunden(const Dezimal& wert, int stellen) {
    return wert.stellensetzen(stellen, Rundung::abschneiden);
}
inline Dezimal aufrunden(const Dezimal& wert, int stellen) {
    return wert.stellensetzen(stellen, Rundung::aufrunden);
}

// Tables of the pension allowance (TAB1..TAB3 by J) and the old-age relief (TAB4, TAB5 by K);
// row 1 is 2005, row 36 is 2040, row 0 is all zero.
Dezimal TAB1(int J);
Dezimal TAB2(int J);
Dezimal TAB3(int J);
Dezimal TAB4(int K);
Dezimal TAB5(int K);

// The whole flowchart on a state whose inputs and parameters are set.
void lohnsteuerablauf(Lohnsteuerzustand& z);

void MPARA(Lohnsteuerzustand& z);
void MRE4JL(Lohnsteuerzustand& z);
void MRE4(Lohnsteuerzustand& z);
void MRE4ALTE(Lohnsteuerzustand& z);
void MRE4ABZ(Lohnsteuerzustand& z);
void MBERECH(Lohnsteuerzustand& z);
void MZTABFB(Lohnsteuerzustand& z);
void MLSTJAHR(Lohnsteuerzustand& z);
void UPVKVLZZ(Lohnsteuerzustand& z);
void UPVKV(Lohnsteuerzustand& z);
void UPLSTLZZ(Lohnsteuerzustand& z);
void UPMLST(Lohnsteuerzustand& z);
void UPEVP(Lohnsteuerzustand& z);
void MVSP(Lohnsteuerzustand& z);
void MST5_6(Lohnsteuerzustand& z);
void UP5_6(Lohnsteuerzustand& z);
void MSOLZ(Lohnsteuerzustand& z);
void UPANTEIL(Lohnsteuerzustand& z);
void MSONST(Lohnsteuerzustand& z);
void MVMT(Lohnsteuerzustand& z);
void MOSONST(Lohnsteuerzustand& z);
void MRE4SONST(Lohnsteuerzustand& z);
void UPTAB16(Lohnsteuerzustand& z);
void UPTAB17(Lohnsteuerzustand& z);
void UPTAB18(Lohnsteuerzustand& z);
void UPTAB19(Lohnsteuerzustand& z);
void UPTAB20(Lohnsteuerzustand& z);

} // namespace verdanto
