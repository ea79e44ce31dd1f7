// The income-tax tariff of each year (UPTAB16..UPTAB20), the annual tax from the taxable income
// (UPMLST) and the tax of tax classes V and VI (MST5_6, UP5_6).

#include "deductions/lohnsteuer_zustand.h"

namespace verdanto {

namespace {

// Zones of one year's tariff; the first zone ends at GFB, which MPARA sets.
struct Tarifzonen {
    std::int64_t zone2bis;   // zone 2 below this X
    Dezimal a;               // progression factor of zone 2
    std::int64_t zone3start; // Y of zone 3 counts from here
    std::int64_t zone3bis;   // zone 3 below this X
    Dezimal b;               // progression factor of zone 3
    Dezimal c;               // tax at the start of zone 3
    std::int64_t zone4bis;   // 42 % zone below this X, 45 % from here
    Dezimal d;               // deduction of the 42 % zone
    Dezimal e;               // deduction of the 45 % zone
};

void tarifanwenden(Lohnsteuerzustand& z, const Tarifzonen& t) {
    if (z.X < z.GFB + ZAHL1) {
        z.ST = Dezimal();
    } else if (z.X < Dezimal::ganz(t.zone2bis)) {
        z.Y = (z.X - z.GFB).geteilt(ZAHL10000, 6, Rundung::abschneiden);
        z.RW = z.Y * t.a;
        z.RW = z.RW + Dezimal::ganz(1400);
        z.ST = abrunden(z.RW * z.Y, 0);
    } else if (z.X < Dezimal::ganz(t.zone3bis)) {
        z.Y = (z.X - Dezimal::ganz(t.zone3start)).geteilt(ZAHL10000, 6, Rundung::abschneiden);
        z.RW = z.Y * t.b;
        z.RW = z.RW + Dezimal::ganz(2397);
        z.RW = z.RW * z.Y;
        z.ST = abrunden(z.RW + t.c, 0);
    } else if (z.X < Dezimal::ganz(t.zone4bis)) {
        z.ST = abrunden(z.X * Dezimal(42, 2) - t.d, 0);
    } else {
        z.ST = abrunden(z.X * Dezimal(45, 2) - t.e, 0);
    }
    z.ST = z.ST * Dezimal::ganz(z.KZTAB);
}

} // namespace

void UPTAB16(Lohnsteuerzustand& z) {
    tarifanwenden(z, {13670, Dezimal(99362, 2), 13669, 53666, Dezimal(22540, 2), Dezimal(95248, 2), 254447,
                      Dezimal(839414, 2), Dezimal(1602752, 2)});
}

void UPTAB17(Lohnsteuerzustand& z) {
    tarifanwenden(z, {13770, Dezimal(100727, 2), 13769, 54058, Dezimal(22376, 2), Dezimal(93957, 2), 256304,
                      Dezimal(847544, 2), Dezimal(1616453, 2)});
}

void UPTAB18(Lohnsteuerzustand& z) {
    tarifanwenden(z, {13997, Dezimal(9978, 1), 13996, 54950, Dezimal(22013, 2), Dezimal(94849, 2), 260533,
                      Dezimal(862175, 2), Dezimal(164377, 1)});
}

void UPTAB19(Lohnsteuerzustand& z) {
    tarifanwenden(z, {14255, Dezimal(98014, 2), 14254, 55961, Dezimal(21616, 2), Dezimal(96558, 2), 265327,
                      Dezimal(87809, 1), Dezimal(1674068, 2)});
}

void UPTAB20(Lohnsteuerzustand& z) {
    tarifanwenden(z, {14533, Dezimal(97287, 2), 14532, 57052, Dezimal(21202, 2), Dezimal(97279, 2), 270501,
                      Dezimal(896374, 2), Dezimal(1707874, 2)});
}

void UPMLST(Lohnsteuerzustand& z) {
    if (z.ZVE < ZAHL1) {
        z.ZVE = Dezimal();
        z.X = Dezimal();
    } else {
        z.X = abrunden(z.ZVE.geteiltexakt(Dezimal::ganz(z.KZTAB)), 0);
    }
    if (z.STKL < 5)
        z.parameter->UPTAB(z);
    else
        MST5_6(z);
}

void MST5_6(Lohnsteuerzustand& z) {
    z.ZZX = z.X;
    if (z.ZZX > z.W2STKL5) {
        z.ZX = z.W2STKL5;
        UP5_6(z);
        if (z.ZZX > z.W3STKL5) {
            z.ST = abrunden(z.ST + (z.W3STKL5 - z.W2STKL5) * Dezimal(42, 2), 0);
            z.ST = abrunden(z.ST + (z.ZZX - z.W3STKL5) * Dezimal(45, 2), 0);
        } else {
            z.ST = abrunden(z.ST + (z.ZZX - z.W2STKL5) * Dezimal(42, 2), 0);
        }
    } else {
        z.ZX = z.ZZX;
        UP5_6(z);
        if (z.ZZX > z.W1STKL5) {
            z.VERGL = z.ST;
            z.ZX = z.W1STKL5;
            UP5_6(z);
            z.HOCH = abrunden(z.ST + (z.ZZX - z.W1STKL5) * Dezimal(42, 2), 0);
            z.ST = z.HOCH < z.VERGL ? z.HOCH : z.VERGL;
        }
    }
}

void UP5_6(Lohnsteuerzustand& z) {
    z.X = abrunden(z.ZX * Dezimal(125, 2), 2);
    z.parameter->UPTAB(z);
    z.ST1 = z.ST;
    z.X = abrunden(z.ZX * Dezimal(75, 2), 2);
    z.parameter->UPTAB(z);
    z.ST2 = z.ST;
    z.DIFF = (z.ST1 - z.ST2) * ZAHL2;
    z.MIST = abrunden(z.ZX * Dezimal(14, 2), 0);
    z.ST = z.MIST > z.DIFF ? z.MIST : z.DIFF;
}

} // namespace verdanto
