/*
 * Fills built-in starting values into parameter records the caller owns: special-payment
 * percentages, supplement defaults, child-benefit sums and pension levy rates. Each function
 * writes straight into the record passed in and reads nothing back from it, so the functions do
 * not depend on one another and can run in any order.
 */
#include "casefiles/jahresvorgaben.h"

namespace verdanto {

void sonderzahlungsprozentevorgeben(Jahresparameter& p) {
    // West and East in hundredths of a percent per employment relation 0..37.
    struct Stufe {
        int von, bis;
        std::int64_t west, ost;
    };
    constexpr Stufe stufen[] = {
        {0, 7, 0, 0},          {8, 9, 7751, 6160},     {10, 19, 8214, 6160},   {20, 20, 9500, 7150},
        {21, 21, 10000, 6160}, {22, 23, 8214, 6160},   {24, 26, 10000, 10000}, {27, 27, 0, 0},
        {28, 31, 8214, 6160},  {32, 32, 10000, 10000}, {33, 35, 8214, 6160},   {36, 36, 8320, 6241},
        {37, 37, 10000, 6160},
    };
    // The steps cover 0 to 37 without a gap, so all 76 entries are overwritten. East follows West
    // at an offset of 38: relation 8 puts 7751 * 100 = 775100 at [8] and 616000 at [46].
    for (const Stufe& s : stufen) {
        for (int r = s.von; r <= s.bis; ++r) {
            p.sonderzahlungsprozente.at(static_cast<std::size_t>(r)) = Waehrung::vonroh(s.west * 100);
            p.sonderzahlungsprozente.at(static_cast<std::size_t>(r + 38)) = Waehrung::vonroh(s.ost * 100);
        }
    }
}

void zuschlagsvorgabensetzen(Jahresparameter& p, int assistent) {
    constexpr std::int16_t werte[19] = {0,    3000, 2500, 2000, 1500, 2500, 13500, 3500, 15000, 5000,
                                        2500, 3500, 128,  2000, 64,   2000, 92,    63,   24};
    constexpr std::int16_t marken[19] = {-1, -1, -1, -1, -1, 0,  -1, 0,  -1, 0,
                                         -1, 0,  0,  0,  -1, -1, -1, -1, -1};
    for (int r = 0; r < 19; ++r) {
        // Two sets lie interleaved, so assistent must be 0 or 1: row 6 of set 1 lands at 1 + 2 * 6
        // = 13.
        const auto i = static_cast<std::size_t>(assistent + 2 * r);
        p.zuschlagsvorgaben.at(i) = werte[r];
        p.zuschlagsvorgabemarken.at(i) = marken[r];
    }
}

// The sums are running totals by number of children: in 2014 three children give 184 + 184 + 190 =
// 558. Other years leave the buffer unchanged.
void kindergeldsetzen(Vorgabensatz& puffer, int jahr) {
    switch (jahr) {
    case 2014:
        puffer.kindergeldsummen = {184, 368, 558, 773, 988, 1203};
        break;
    case 2015:
        puffer.kindergeldsummen = {188, 376, 570, 789, 1008, 1227};
        break;
    case 2016:
        puffer.kindergeldsummen = {190, 380, 576, 797, 1018, 1239};
        break;
    case 2017:
        puffer.kindergeldsummen = {192, 384, 582, 805, 1028, 1251};
        break;
    case 2018:
    case 2019:
        puffer.kindergeldsummen = {194, 388, 588, 813, 1038, 1263};
        break;
    case 2020:
        puffer.kindergeldsummen = {204, 408, 618, 853, 1088, 1323};
        break;
    default:
        break;
    }
}

void pensionsumlagevorgeben(Vorgabensatz& puffer) {
    puffer.pensionsumlagesätze.fill(3000);
    // Must follow the fill, which would otherwise overwrite it with 3000.
    puffer.pensionsumlagesätze[0] = 3700;
}

} // namespace verdanto
