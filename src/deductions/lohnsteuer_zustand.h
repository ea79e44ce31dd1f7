#pragma once
// Inside the wage-tax engine: the working state of one run and the flowchart's procedures. Each
// procedure carries the flowchart's name and works on the state as the flowchart's procedure works
// on its fields; the state lives on the caller's stack for exactly one run.
//
// The flowchart is written once, over a kind of number `K<places>`: the general decimal class
// (`DezimalZahl`, every place kept, the reference) and 64-bit fixed point (`Festkomma`, places fixed
// per variable, the fast path). Each variable's places are the most its values ever carry, so both
// kinds compute the same values; the fixed-point kind runs only on inputs for which every value fits
// (lohnsteuer_festkomma.cpp) and leaves the run by `Festkommaüberlauf` where a value is not exact.

#include "deductions/dezimal.h"
#include "deductions/festkomma.h"

#include <cstdint>

namespace verdanto {

// The general decimal class seen as a kind of number: the places are only a hint, every value keeps
// all of its places, and the roundings are the class's own.
template <int N>
class DezimalZahl : public Dezimal {
public:
    constexpr DezimalZahl() = default;
    constexpr explicit DezimalZahl(std::int64_t einheiten) : Dezimal(einheiten, N) {}
    constexpr DezimalZahl(const Dezimal& wert) : Dezimal(wert) {}
    static constexpr DezimalZahl ganz(std::int64_t wert) { return Dezimal::ganz(wert); }
};

template <int N>
inline Dezimal abrunden(const Dezimal& x) {
    return x.stellensetzen(N, Rundung::abschneiden);
}
template <int N>
inline Dezimal aufrunden(const Dezimal& x) {
    return x.stellensetzen(N, Rundung::aufrunden);
}
template <int N>
inline Dezimal exakt(const Dezimal& x) {
    return x;
}
template <int N, std::int64_t teiler>
inline Dezimal geteilt(const Dezimal& x) {
    return x.geteilt(Dezimal::ganz(teiler), N, Rundung::abschneiden);
}
inline Dezimal durch100(const Dezimal& x) {
    return x.geteiltexakt(Dezimal::ganz(100));
}
inline Dezimal durch2(const Dezimal& x) {
    return x.geteiltexakt(Dezimal::ganz(2));
}
inline Dezimal durch5(const Dezimal& x) {
    return x.geteiltexakt(Dezimal::ganz(5));
}
inline Dezimal durch500(const Dezimal& x) {
    return x.geteiltexakt(Dezimal::ganz(500));
}
inline Dezimal durch12(const Dezimal& x) {
    return x.geteiltexakt(Dezimal::ganz(12));
}
template <int N>
inline Dezimal differenzabrunden(const Dezimal& a, const Dezimal& b, const Dezimal& c) {
    return abrunden<N>(a - b * c);
}

// The choice without a jump of the fixed-point kind (festkomma.h), for the general decimal class.
inline Dezimal wählen(bool bedingung, const Dezimal& ja, const Dezimal& nein) {
    return bedingung ? ja : nein;
}

// The flowchart's two roundings to a number of places, for the general decimal class.
inline Dezimal abrunden(const Dezimal& wert, int stellen) {
    return wert.stellensetzen(stellen, Rundung::abschneiden);
}
inline Dezimal aufrunden(const Dezimal& wert, int stellen) {
    return wert.stellensetzen(stellen, Rundung::aufrunden);
}

// Zones of one year's income-tax tariff; the first zone ends at GFB, which MPARA sets. Factors
// and amounts in units of two places.
struct Tarifzonen {
    std::int64_t zone2bis;   // zone 2 below this X
    std::int64_t a;          // progression factor of zone 2
    std::int64_t zone3start; // Y of zone 3 counts from here
    std::int64_t zone3bis;   // zone 3 below this X
    std::int64_t b;          // progression factor of zone 3
    std::int64_t c;          // tax at the start of zone 3
    std::int64_t zone4bis;   // 42 % zone below this X, 45 % from here
    std::int64_t d;          // deduction of the 42 % zone
    std::int64_t e;          // deduction of the 45 % zone
};

// Parameters of one tax year as the year's flowchart sets them (MPARA, MZTABFB) and its tariff.
// Amounts in whole euros, rates in units of the places named.
struct Lohnsteuerjahr {
    int jahr;
    std::int64_t BBGRVwest;
    std::int64_t BBGRVost;
    std::int64_t RVSATZAN; // 4 places
    std::int64_t TBSVORV;  // 2 places
    std::int64_t BBGKVPV;
    int KVZteiler;         // from 2019 employer and employee each bear half of the additional rate
    std::int64_t KVSATZAG; // 17 places
    std::int64_t PVSATZAN; // 5 places
    std::int64_t PVSATZAG;
    std::int64_t PVSATZANsachsen;
    std::int64_t PVSATZAGsachsen;
    std::int64_t W1STKL5;
    std::int64_t W2STKL5;
    std::int64_t W3STKL5;
    std::int64_t GFB;
    std::int64_t SOLZFREI;
    std::int64_t KFBvoll; // child allowance per counted child, tax classes I to III
    std::int64_t KFBhalb; // tax class IV
    Tarifzonen tarif;
};

// What the tax class alone decides in a run, by class 1..6 (row 0 unused). The class changes at
// random from one record to the next, so the run looks these values up instead of jumping on it: a
// jump on the class is mispredicted more often than not.
struct Steuerklassenwerte {
    std::int64_t SAP;           // special-expense lump sum (MZTABFB)
    std::int64_t EFA;           // relief for single parents (class II)
    int KZTAB;                  // 2: the splitting table of class III
    std::int64_t VHB;           // ceiling of the other provision expenses (UPEVP)
    int halbekinderfreibeträge; // child allowance per counted child in halves of the full one
};
inline constexpr Steuerklassenwerte steuerklassenwerte[7] = {
    {0, 0, 1, 1900, 0},  {36, 0, 1, 1900, 2}, {36, 1908, 1, 1900, 2}, {36, 0, 2, 3000, 2},
    {36, 0, 1, 1900, 1}, {36, 0, 1, 1900, 0}, {0, 0, 1, 1900, 0},
};

// The parameters of a tax year, or nullptr when the engine has no flowchart for it.
const Lohnsteuerjahr* jahresparameterfinden(int jahr);

template <template <int> class Art>
struct Ablaufzustand {
    template <int N>
    using Zahl = Art<N>;

    const Lohnsteuerjahr* parameter = nullptr;

    // Inputs (money in cents). LZZ, ZMVB, f and VKAPA are changed by the flowchart itself.
    int af = 0, AJAHR = 0, ALTER1 = 0, KRV = 0, LZZ = 0, PKV = 0, PVS = 0, PVZ = 0, R = 0, STKL = 0,
        VJAHR = 0, ZMVB = 0;
    Art<0> ENTSCH, JFREIB, JHINZU, JRE4, JVBEZ, LZZFREIB, LZZHINZU, PKPV, RE4, SONSTB, STERBE, VBEZ, VBEZM,
        VBEZS, VBS, VKAPA, VMT, JRE4ENT, SONSTENT;
    Art<6> f, KVZ, ZKF;

    // Outputs (cents).
    Art<0> BK, BKS, BKV, LSTLZZ, SOLZLZZ, SOLZS, SOLZV, STS, STV, VKVLZZ, VKVSONST, VFRB, WVFRB;
    Art<2> VFRBS1, VFRBS2, WVFRBO, WVFRBM;

    // Working values.
    int J = 0, K = 0, KENNVMT = 0, KZTAB = 0;
    Art<0> ALTE, ANP, ANTEIL1, BBGKVPV, BBGRV, DIFF, EFA, FVBZ, FVBZSO, GFB, HBALTE, HOCH, JBMG, JW, KFB, LSTJAHR,
        LST1, LST2, LST3, LSTOSO, LSTSO, MIST, SAP, SOLZFREI, ST, ST1, ST2, STOVMT, VBEZBSO, VERGL, VHB, VKV, VSPN,
        W1STKL5, W2STKL5, W3STKL5;
    Art<1> HFVB;
    Art<2> BMG, FVB, FVBSO, HFVBZ, HFVBZSO, JLFREIB, JLHINZU, SOLZJ, SOLZMIN, TBSVORV, VBEZB, VSP, VSP1, VSP2,
        VSP3, X, ZRE4, ZRE4J, ZRE4VP, ZTABFB, ZVBEZ, ZVBEZJ, ZVE, ZX, ZZX;
    Art<4> RVSATZAN;
    Art<5> PVSATZAG, PVSATZAN;
    Art<6> Y;
    Art<9> KVSATZAN;
    Art<14> RW;
    Art<17> KVSATZAG;
};

// A constant of the state's kind with N places: konst<1>(z, 55) is 5.5.
template <int N, class Z>
inline typename Z::template Zahl<N> konst(const Z&, std::int64_t einheiten) {
    return typename Z::template Zahl<N>(einheiten);
}
template <class Z>
inline typename Z::template Zahl<0> ganz(const Z&, std::int64_t wert) {
    return typename Z::template Zahl<0>(wert);
}

// The larger of two values, taken by value: a conditional expression over two fields of the state
// would take the state's address, and the fast state would live in memory instead of registers.
template <class T>
inline T grösser(T a, T b) {
    return a > b ? a : b;
}

// The reference state and the fast state.
using Lohnsteuerzustand = Ablaufzustand<DezimalZahl>;
using Festzustand = Ablaufzustand<Festkomma>;

// Tables of the pension allowance (TAB1..TAB3 by J) and the old-age relief (TAB4, TAB5 by K);
// row 1 is 2005, row 36 is 2040, row 0 is all zero. TAB1 and TAB4 have three places.
// The tables fall linearly by one step per row up to row 16 (2020) and by half a step after it.
constexpr std::int64_t tabellenwert(int zeile, std::int64_t anfang, std::int64_t schritt) {
    if (zeile < 1 || zeile > 36) return 0;
    if (zeile <= 16) return anfang - schritt * (zeile - 1);
    return anfang - schritt * 15 - schritt / 2 * (zeile - 16);
}
constexpr std::int64_t TAB1einheiten(int J) {
    return tabellenwert(J, 400, 16);
}
constexpr std::int64_t TAB2einheiten(int J) {
    return tabellenwert(J, 3000, 120);
}
constexpr std::int64_t TAB3einheiten(int J) {
    return tabellenwert(J, 900, 36);
}
constexpr std::int64_t TAB4einheiten(int K) {
    return tabellenwert(K, 400, 16);
}
constexpr std::int64_t TAB5einheiten(int K) {
    return tabellenwert(K, 1900, 76);
}
Dezimal TAB1(int J);
Dezimal TAB2(int J);
Dezimal TAB3(int J);
Dezimal TAB4(int K);
Dezimal TAB5(int K);

// The whole flowchart on a state whose inputs and parameters are set. Each procedure is defined
// for both kinds of state.
template <class Z> void lohnsteuerablauf(Z& z);

template <class Z> void MPARA(Z& z);
template <class Z> void MRE4JL(Z& z);
template <class Z> void MRE4(Z& z);
template <class Z> void MRE4ALTE(Z& z);
template <class Z> void MRE4ABZ(Z& z);
template <class Z> void MBERECH(Z& z);
template <class Z> void MZTABFB(Z& z);
template <class Z> void MLSTJAHR(Z& z);
namespace lohnsteuerintern {
// MLSTJAHR without the provision lump sum, for a run whose lump sum is computed already.
template <class Z> void jahressteuernachvorsorge(Z& z);
// UPMLST before the tariff, for a run that knows the tariff applies (tax classes I to IV).
template <class Z> void tarifgrundlagebilden(Z& z);
} // namespace lohnsteuerintern
template <class Z> void UPVKVLZZ(Z& z);
template <class Z> void UPVKV(Z& z);
template <class Z> void UPLSTLZZ(Z& z);
template <class Z> void UPMLST(Z& z);
template <class Z> void UPEVP(Z& z);
template <class Z> void MVSP(Z& z);
template <class Z> void MST5_6(Z& z);
template <class Z> void UP5_6(Z& z);
template <class Z> void MSOLZ(Z& z);
template <class Z> void UPANTEIL(Z& z);
template <class Z> void MSONST(Z& z);
template <class Z> void MVMT(Z& z);
template <class Z> void MOSONST(Z& z);
template <class Z> void MRE4SONST(Z& z);
// The tariff of the state's tax year, and of one named year.
template <class Z> void UPTAB(Z& z);
void UPTAB16(Lohnsteuerzustand& z);
void UPTAB17(Lohnsteuerzustand& z);
void UPTAB18(Lohnsteuerzustand& z);
void UPTAB19(Lohnsteuerzustand& z);
void UPTAB20(Lohnsteuerzustand& z);

// The procedures are defined in the headers of their topic (lohnsteuer_parameter.h,
// lohnsteuer_jahreslohn.h, lohnsteuer_vorsorge.h, lohnsteuer_laufend.h, lohnsteuer_tarif.h,
// lohnsteuer_sonstige.h; the run itself in lohnsteuer_lauf.h). For the general decimal class each
// topic's file instantiates its own procedures, which call the others' out of line; the fixed-point
// run includes every topic in one file, so that the compiler sees the whole run at once.
#define VERDANTO_LOHNSTEUER_EXAKT(prozedur) template void prozedur<Lohnsteuerzustand>(Lohnsteuerzustand&)

} // namespace verdanto
