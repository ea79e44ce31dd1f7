#pragma once
// Year parameters of the wage-tax flowchart 2016 to 2020 and MPARA, which sets them for a run.
// Included where the procedures are instantiated (see lohnsteuer_zustand.h).

#include "deductions/lohnsteuer_zustand.h"

#include <array>

namespace verdanto {

// From 2019 the published flowchart forms the employer's health rate as the binary floating-point
// sum 0.0045 + 0.07 and turns that into a decimal; the sum's shortest decimal form carries a last
// digit 1 at the 17th place, and the flowchart computes with exactly that value.
inline constexpr std::array<Lohnsteuerjahr, 5> jahrestabelle{{
    {2016, 74400, 64800, 935, 64, 50850, 1, 7'000000000000000, 1175, 1175, 1675, 675, 10070, 26832, 203557,
     8652, 972, 7248, 3624, {13670, 99362, 13669, 53666, 22540, 95248, 254447, 839414, 1602752}},
    {2017, 76200, 68400, 935, 68, 52200, 1, 7'000000000000000, 1275, 1275, 1775, 775, 10240, 27029, 205043,
     8820, 972, 7356, 3678, {13770, 100727, 13769, 54058, 22376, 93957, 256304, 847544, 1616453}},
    {2018, 78000, 69600, 930, 72, 53100, 1, 7'000000000000000, 1275, 1275, 1775, 775, 10440, 27475, 208426,
     9000, 972, 7428, 3714, {13997, 99780, 13996, 54950, 22013, 94849, 260533, 862175, 1643770}},
    {2019, 80400, 73800, 930, 76, 54450, 2, 7450000000000001, 1525, 1525, 2025, 1025, 10635, 27980, 212261,
     9168, 972, 7620, 3810, {14255, 98014, 14254, 55961, 21616, 96558, 265327, 878090, 1674068}},
    {2020, 82800, 77400, 930, 80, 56250, 2, 7550000000000001, 1525, 1525, 2025, 1025, 10898, 28526, 216400,
     9408, 972, 7812, 3906, {14533, 97287, 14532, 57052, 21202, 97279, 270501, 896374, 1707874}},
}};

// The run takes the child allowance of class IV as half that of classes I to III.
constexpr bool kinderfreibetraghalb() {
    for (const Lohnsteuerjahr& p : jahrestabelle)
        if (p.KFBvoll != 2 * p.KFBhalb) return false;
    return true;
}
static_assert(kinderfreibetraghalb());

template <class Z>
void MPARA(Z& z) {
    using Z0 = typename Z::template Zahl<0>;
    const Lohnsteuerjahr& p = *z.parameter;
    // The pension values are read only with pension insurance (KRV < 2); set for every record all
    // the same, which costs less than a jump on KRV, changing at random from record to record.
    z.BBGRV = Z0(z.KRV == 0 ? p.BBGRVwest : p.BBGRVost);
    z.RVSATZAN = konst<4>(z, p.RVSATZAN);
    z.TBSVORV = konst<2>(z, p.TBSVORV);
    z.BBGKVPV = Z0(p.BBGKVPV);
    if (p.KVZteiler == 2)
        z.KVSATZAN = durch100(durch2(z.KVZ)) + konst<2>(z, 7);
    else
        z.KVSATZAN = durch100(konst<7>(z, 0) + z.KVZ) + konst<2>(z, 7);
    z.KVSATZAG = konst<17>(z, p.KVSATZAG);
    if (z.PVS == 1) {
        z.PVSATZAN = konst<5>(z, p.PVSATZANsachsen);
        z.PVSATZAG = konst<5>(z, p.PVSATZAGsachsen);
    } else {
        z.PVSATZAN = konst<5>(z, p.PVSATZAN);
        z.PVSATZAG = konst<5>(z, p.PVSATZAG);
    }
    if (z.PVZ == 1) z.PVSATZAN = z.PVSATZAN + konst<4>(z, 25);
    z.W1STKL5 = Z0(p.W1STKL5);
    z.W2STKL5 = Z0(p.W2STKL5);
    z.W3STKL5 = Z0(p.W3STKL5);
    z.GFB = Z0(p.GFB);
    z.SOLZFREI = Z0(p.SOLZFREI);
}

} // namespace verdanto
