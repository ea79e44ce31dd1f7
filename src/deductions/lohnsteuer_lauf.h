#pragma once
// One run of the flowchart on a state: the input record taken over, the flowchart's main procedure
// and the outputs handed back, for both kinds of state.

#include "deductions/lohnsteuer.h"
#include "deductions/lohnsteuer_zustand.h"

#include <optional>

namespace verdanto {

namespace lohnsteuerintern {

template <int N>
inline DezimalZahl<N> alszahl(const Dezimal& wert, DezimalZahl<N>*) {
    return wert;
}

// The checked inputs carry at most six places that are not zero.
template <int N>
inline Festkomma<N> alszahl(const Dezimal& wert, Festkomma<N>*) {
    if (wert.stellen() <= N) {
        // The common case: a value of at most 100 written with up to six places.
        const auto einheiten = static_cast<std::int64_t>(wert.einheiten());
        std::int64_t breiter;
        if (einheiten != wert.einheiten() ||
            __builtin_mul_overflow(einheiten, festkomma::zehnerpotenzen[N - wert.stellen()], &breiter))
            festkomma::überlauf();
        return Festkomma<N>(breiter);
    }
    Dezimal::Einheiten einheiten = wert.einheiten();
    for (int stellen = wert.stellen(); stellen > N; --stellen) {
        if (einheiten % 10 != 0) festkomma::überlauf();
        einheiten /= 10;
    }
    if (einheiten > INT64_MAX || einheiten < INT64_MIN) festkomma::überlauf();
    return Festkomma<N>(static_cast<std::int64_t>(einheiten));
}

// Every input but the three decimals f, KVZ and ZKF.
template <class Z>
inline void ganzzahlenübernehmen(Z& z, const Lohnsteuereingabe& e) {
    using Z0 = typename Z::template Zahl<0>;
    z.af = e.af;
    z.AJAHR = e.AJAHR;
    z.ALTER1 = e.ALTER1;
    z.KRV = e.KRV;
    z.LZZ = e.LZZ;
    z.PKV = e.PKV;
    z.PVS = e.PVS;
    z.PVZ = e.PVZ;
    z.R = e.R;
    z.STKL = e.STKL;
    z.VJAHR = e.VJAHR;
    z.ZMVB = e.ZMVB;
    z.ENTSCH = Z0(e.ENTSCH);
    z.JFREIB = Z0(e.JFREIB);
    z.JHINZU = Z0(e.JHINZU);
    z.JRE4 = Z0(e.JRE4);
    z.JVBEZ = Z0(e.JVBEZ);
    z.LZZFREIB = Z0(e.LZZFREIB);
    z.LZZHINZU = Z0(e.LZZHINZU);
    z.PKPV = Z0(e.PKPV);
    z.RE4 = Z0(e.RE4);
    z.SONSTB = Z0(e.SONSTB);
    z.STERBE = Z0(e.STERBE);
    z.VBEZ = Z0(e.VBEZ);
    z.VBEZM = Z0(e.VBEZM);
    z.VBEZS = Z0(e.VBEZS);
    z.VBS = Z0(e.VBS);
    z.VKAPA = Z0(e.VKAPA);
    z.VMT = Z0(e.VMT);
    z.JRE4ENT = Z0(e.JRE4ENT);
    z.SONSTENT = Z0(e.SONSTENT);
}

template <class Z>
inline void eingabenübernehmen(Z& z, const Lohnsteuereingabe& e) {
    using Z6 = typename Z::template Zahl<6>;
    ganzzahlenübernehmen(z, e);
    z.f = alszahl(e.f, static_cast<Z6*>(nullptr));
    z.KVZ = alszahl(e.KVZ, static_cast<Z6*>(nullptr));
    z.ZKF = alszahl(e.ZKF, static_cast<Z6*>(nullptr));
}

// The outputs of a run, every one a whole number of cents. Built whole, so that a caller that
// returns it constructs its result once, in place.
template <class Z>
inline Lohnsteuerergebnis ergebnisbilden(const Z& z) {
    return Lohnsteuerergebnis{
        .status = Lohnsteuerstatus::berechnet,
        .fehlerfeld = {},
        .LSTLZZ = z.LSTLZZ.ganzzahl(),
        .SOLZLZZ = z.SOLZLZZ.ganzzahl(),
        .BK = z.BK.ganzzahl(),
        .STS = z.STS.ganzzahl(),
        .SOLZS = z.SOLZS.ganzzahl(),
        .BKS = z.BKS.ganzzahl(),
        .STV = z.STV.ganzzahl(),
        .SOLZV = z.SOLZV.ganzzahl(),
        .BKV = z.BKV.ganzzahl(),
        .VKVLZZ = z.VKVLZZ.ganzzahl(),
        .VKVSONST = z.VKVSONST.ganzzahl(),
        .VFRB = z.VFRB.ganzzahl(),
        .VFRBS1 = z.VFRBS1.ganzzahl(),
        .VFRBS2 = z.VFRBS2.ganzzahl(),
        .WVFRB = z.WVFRB.ganzzahl(),
        .WVFRBO = z.WVFRBO.ganzzahl(),
        .WVFRBM = z.WVFRBM.ganzzahl(),
    };
}

} // namespace lohnsteuerintern

template <class Z>
void lohnsteuerablauf(Z& z) {
    // The fields that the flowchart reads before it sets them on some path start at 0; the fast
    // state sets nothing else before use.
    const auto null = ganz(z, 0);
    z.VFRBS1 = null;
    z.VFRBS2 = null;
    z.WVFRBO = null;
    z.WVFRBM = null;
    MPARA(z);
    MRE4JL(z);
    z.VBEZBSO = null;
    z.KENNVMT = 0;
    MRE4(z);
    MRE4ABZ(z);
    MBERECH(z);
    MSONST(z);
    MVMT(z);
}

// Money inputs within -festkommagrenze..festkommagrenze cents (only VKAPA may be negative) take the
// fixed-point path: for them no step of the run leaves the 64-bit range (the proof is in
// lohnsteuer_festkomma.cpp). All ones in binary, so that a check can or the inputs together.
inline constexpr std::int64_t festkommagrenze = (std::int64_t{1} << 30) - 1; // about 10.7 million euros
static_assert(festkommagrenze <= lohnsteuerhöchstbetrag);

// The fixed-point path (lohnsteuer_festkomma.cpp). The quick check accepts the common record: only
// when lohnsteuereingabeprüfen accepts it and every money input is within festkommagrenze; a record
// it does not accept takes the full check, and the general decimal class when an amount lies
// beyond festkommagrenze. It hands over the decimals as it has read them, in six places (f is 1
// without the factor method, where the flowchart sets it to 1 itself).
struct Festkommadezimalen {
    std::int64_t f, KVZ, ZKF;
};
std::optional<Festkommadezimalen> festkommasofortprüfen(const Lohnsteuereingabe& eingabe);
bool festkommasofortannehmbar(const Lohnsteuereingabe& eingabe);
// The run of a record the full check accepted whose amounts lie within festkommagrenze; throws
// Festkommaüberlauf when a value leaves the fixed-point range.
Lohnsteuerergebnis festkommaberechnen(const Lohnsteuereingabe& eingabe);

// The run of a record the quick check did not take (lohnsteuer.cpp): the full check, then the
// fixed-point run when the amounts allow it and it was not tried already, else the general decimal
// class.
Lohnsteuerergebnis lohnsteuergeprüftberechnen(const Lohnsteuereingabe& eingabe, bool festkommaversucht);

} // namespace verdanto
