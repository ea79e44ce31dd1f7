#pragma once
// The income-tax tariff of each year (UPTAB16..UPTAB20), the annual tax from the taxable income
// (UPMLST) and the tax of tax classes V and VI (MST5_6, UP5_6).
// Included where the procedures are instantiated (see lohnsteuer_zustand.h).

#include "deductions/lohnsteuer_zustand.h"

namespace verdanto {

namespace lohnsteuerintern {

// X of a positive ZVE cut to whole euros: half of it with the splitting table (KZTAB 2), cut again;
// the same as half of ZVE cut once. In fixed point a shift by KZTAB - 1 instead of a jump, since
// the class comes at random from one record to the next.
inline Festkomma<0> splittinganteil(Festkomma<0> euro, int KZTAB) {
    return Festkomma<0>(euro.einheiten() >> (KZTAB - 1));
}
inline Dezimal splittinganteil(const Dezimal& euro, int KZTAB) {
    return KZTAB == 2 ? abrunden<0>(durch2(euro)) : euro;
}

template <class Z>
inline void tarifanwenden(Z& z, const Tarifzonen& t) {
    if (z.X < z.GFB + ganz(z, 1)) {
        z.ST = ganz(z, 0);
    } else if (z.X < ganz(z, t.zone2bis)) {
        z.Y = geteilt<6, 10000>(z.X - z.GFB);
        const auto RW = z.Y * konst<2>(z, t.a) + ganz(z, 1400);
        z.RW = RW;
        z.ST = abrunden<0>(RW * z.Y);
    } else if (z.X < ganz(z, t.zone3bis)) {
        z.Y = geteilt<6, 10000>(z.X - ganz(z, t.zone3start));
        const auto RW = z.Y * konst<2>(z, t.b) + ganz(z, 2397);
        z.RW = RW * z.Y;
        z.ST = abrunden<0>(z.RW + konst<2>(z, t.c));
    } else if (z.X < ganz(z, t.zone4bis)) {
        z.ST = abrunden<0>(z.X * konst<2>(z, 42) - konst<2>(z, t.d));
    } else {
        z.ST = abrunden<0>(z.X * konst<2>(z, 45) - konst<2>(z, t.e));
    }
    z.ST = z.ST * ganz(z, z.KZTAB);
}

} // namespace lohnsteuerintern

template <class Z>
void UPTAB(Z& z) {
    lohnsteuerintern::tarifanwenden(z, z.parameter->tarif);
}

// UPMLST up to the tariff: ZVE below one euro counts as 0, X is the part of it that the tariff taxes.
template <class Z> void lohnsteuerintern::tarifgrundlagebilden(Z& z) {
    if (z.ZVE < ganz(z, 1)) {
        z.ZVE = ganz(z, 0);
        z.X = ganz(z, 0);
    } else {
        z.X = splittinganteil(abrunden<0>(z.ZVE), z.KZTAB);
    }
}

template <class Z>
void UPMLST(Z& z) {
    lohnsteuerintern::tarifgrundlagebilden(z);
    if (z.STKL < 5)
        UPTAB(z);
    else
        MST5_6(z);
}

template <class Z>
void MST5_6(Z& z) {
    // Classes V and VI take the basic table: KZTAB is 1 already (MZTABFB). Set again here, where the
    // compiler sees it, so that the tariff's product by KZTAB falls out of the runs below.
    z.KZTAB = 1;
    z.ZZX = z.X;
    if (z.ZZX > z.W2STKL5) {
        z.ZX = z.W2STKL5;
        UP5_6(z);
        if (z.ZZX > z.W3STKL5) {
            z.ST = abrunden<0>(z.ST + (z.W3STKL5 - z.W2STKL5) * konst<2>(z, 42));
            z.ST = abrunden<0>(z.ST + (z.ZZX - z.W3STKL5) * konst<2>(z, 45));
        } else {
            z.ST = abrunden<0>(z.ST + (z.ZZX - z.W2STKL5) * konst<2>(z, 42));
        }
    } else {
        z.ZX = z.ZZX;
        UP5_6(z);
        if (z.ZZX > z.W1STKL5) {
            z.VERGL = z.ST;
            z.ZX = z.W1STKL5;
            UP5_6(z);
            z.HOCH = abrunden<0>(z.ST + (z.ZZX - z.W1STKL5) * konst<2>(z, 42));
            z.ST = z.HOCH < z.VERGL ? z.HOCH : z.VERGL;
        }
    }
}

template <class Z>
void UP5_6(Z& z) {
    z.X = abrunden<2>(z.ZX * konst<2>(z, 125));
    UPTAB(z);
    z.ST1 = z.ST;
    z.X = abrunden<2>(z.ZX * konst<2>(z, 75));
    UPTAB(z);
    z.ST2 = z.ST;
    z.DIFF = (z.ST1 - z.ST2) * ganz(z, 2);
    z.MIST = abrunden<0>(z.ZX * konst<2>(z, 14));
    z.ST = z.MIST > z.DIFF ? z.MIST : z.DIFF;
}

} // namespace verdanto
