#include "casefiles/jahresvorgaben.h"

namespace verdanto {

namespace {

struct Landwerte {
    std::int16_t satz, kappung, pauschalfüralle, mindestbetrag;
};

// States 0..16; state 0's flat rate for all depends on the record.
constexpr Landwerte landtabelle[17] = {
    {8, 35, 0, 0},   {8, 0, 70, 0},   {9, 30, 50, 0},  {9, 30, 50, 0},  {9, 30, 50, 0},  {9, 35, 70, 0},
    {9, 30, 40, 30}, {9, 40, 70, 15}, {9, 30, 50, 30}, {9, 35, 60, 0},  {9, 40, 70, 0},  {9, 40, 70, 0},
    {9, 40, 70, 0},  {9, 35, 50, 30}, {9, 35, 50, 30}, {9, 30, 60, 30}, {9, 35, 50, 30},
};

} // namespace

void kirchensteuervorgabesetzen(Kirchensteuervorgabe& puffer, int satznummer) {
    for (int land = 0; land < 17; ++land) {
        const Landwerte& w = landtabelle[land];
        puffer.wert(land, 0) = w.satz;
        puffer.wert(land, 1) = w.kappung;
        puffer.wert(land, 2) = w.pauschalfüralle;
        puffer.wert(land, 3) = w.mindestbetrag;
    }
    puffer.wert(0, 2) = satznummer <= 2 ? 60 : 55;
    puffer.pauschsteuerwahl = -1;
}

} // namespace verdanto
