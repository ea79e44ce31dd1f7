// Year parameters of the wage-tax flowchart 2016 to 2020 and MPARA, which sets them for a run.

#include "deductions/lohnsteuer_zustand.h"

#include <array>

namespace verdanto {

namespace {

constexpr Dezimal euro(std::int64_t betrag) {
    return Dezimal::ganz(betrag);
}

constexpr std::array<Jahresparameter, 5> jahrestabelle{{
    {2016,        euro(74400),   euro(64800),      Dezimal(935, 4),  Dezimal(64, 2),   euro(50850),
     1,           Dezimal(7, 2), Dezimal(1175, 5), Dezimal(1175, 5), Dezimal(1675, 5), Dezimal(675, 5),
     euro(10070), euro(26832),   euro(203557),     euro(8652),       euro(972),        euro(7248),
     euro(3624),  &UPTAB16},
    {2017,        euro(76200),   euro(68400),      Dezimal(935, 4),  Dezimal(68, 2),   euro(52200),
     1,           Dezimal(7, 2), Dezimal(1275, 5), Dezimal(1275, 5), Dezimal(1775, 5), Dezimal(775, 5),
     euro(10240), euro(27029),   euro(205043),     euro(8820),       euro(972),        euro(7356),
     euro(3678),  &UPTAB17},
    {2018,        euro(78000),   euro(69600),      Dezimal(93, 3),   Dezimal(72, 2),   euro(53100),
     1,           Dezimal(7, 2), Dezimal(1275, 5), Dezimal(1275, 5), Dezimal(1775, 5), Dezimal(775, 5),
     euro(10440), euro(27475),   euro(208426),     euro(9000),       euro(972),        euro(7428),
     euro(3714),  &UPTAB18},
    // From 2019 the published flowchart forms the employer's health rate as the binary floating-point
    // sum 0.0045 + 0.07 and turns that into a decimal; the sum's shortest decimal form carries a
    // last digit 1 at the 17th place, and the flowchart computes with exactly that value.
    {2019,
     euro(80400),
     euro(73800),
     Dezimal(93, 3),
     Dezimal(76, 2),
     euro(54450),
     2,
     Dezimal(7450000000000001, 17),
     Dezimal(1525, 5),
     Dezimal(1525, 5),
     Dezimal(2025, 5),
     Dezimal(1025, 5),
     euro(10635),
     euro(27980),
     euro(212261),
     euro(9168),
     euro(972),
     euro(7620),
     euro(3810),
     &UPTAB19},
    {2020,
     euro(82800),
     euro(77400),
     Dezimal(93, 3),
     Dezimal(8, 1),
     euro(56250),
     2,
     Dezimal(7550000000000001, 17),
     Dezimal(1525, 5),
     Dezimal(1525, 5),
     Dezimal(2025, 5),
     Dezimal(1025, 5),
     euro(10898),
     euro(28526),
     euro(216400),
     euro(9408),
     euro(972),
     euro(7812),
     euro(3906),
     &UPTAB20},
}};

} // namespace

const Jahresparameter* jahresparameterfinden(int jahr) {
    for (const Jahresparameter& p : jahrestabelle)
        if (p.jahr == jahr) return &p;
    return nullptr;
}

void MPARA(Lohnsteuerzustand& z) {
    const Jahresparameter& p = *z.parameter;
    if (z.KRV < 2) {
        z.BBGRV = z.KRV == 0 ? p.BBGRVwest : p.BBGRVost;
        z.RVSATZAN = p.RVSATZAN;
        z.TBSVORV = p.TBSVORV;
    }
    z.BBGKVPV = p.BBGKVPV;
    z.KVSATZAN = z.KVZ.geteiltexakt(Dezimal::ganz(p.KVZteiler)).geteiltexakt(ZAHL100) + Dezimal(7, 2);
    z.KVSATZAG = p.KVSATZAG;
    if (z.PVS == 1) {
        z.PVSATZAN = p.PVSATZANsachsen;
        z.PVSATZAG = p.PVSATZAGsachsen;
    } else {
        z.PVSATZAN = p.PVSATZAN;
        z.PVSATZAG = p.PVSATZAG;
    }
    if (z.PVZ == 1) z.PVSATZAN = z.PVSATZAN + Dezimal(25, 4);
    z.W1STKL5 = p.W1STKL5;
    z.W2STKL5 = p.W2STKL5;
    z.W3STKL5 = p.W3STKL5;
    z.GFB = p.GFB;
    z.SOLZFREI = p.SOLZFREI;
}

} // namespace verdanto
