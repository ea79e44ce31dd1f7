// The step tables of civil servants under the pay orders of the states (relation 0).

#include "calc/stufentabellen.h"

namespace verdanto {

namespace {

// The general table: steps every two years, later every three and four years.
int tabellea(int e) {
    return stufenachmonaten(e, {{24, 1},
                                {48, 2},
                                {72, 3},
                                {96, 4},
                                {132, 5},
                                {168, 6},
                                {204, 7},
                                {240, 8},
                                {288, 9},
                                {336, 10},
                                {384, 11}});
}

int stufenland2setzen(int gruppe, int e, int stufe) {
    if (zwischen(gruppe, 0, 7))
        return stufenachmonaten(e, {{24, 1}, {48, 2}, {72, 3}, {96, 4}, {132, 5}, {168, 6}, {204, 7}});
    if (gruppe == 8)
        return stufenachmonaten(e, {{24, 1}, {60, 2}, {98, 3}, {132, 4}, {168, 5}, {204, 6}, {240, 7}});
    if (gruppe > 8)
        return stufenachmonaten(e, {{24, 1}, {60, 2}, {98, 3}, {132, 4}, {180, 5}, {228, 6}, {276, 7}});
    return stufe;
}

int stufenland3setzen(const Stufenfall& fall, int e) {
    int stufe = stufenachmonaten(e, {{24, 1}, {60, 2}, {96, 3}, {132, 4}, {180, 5}, {228, 6}, {276, 7}});
    if (fall.gruppe < 5 && e >= 132) stufe = stufenachmonaten(e, {{132, 4}, {168, 5}, {204, 6}, {240, 7}});
    if (fall.soldatenstufen && e >= 24)
        stufe = stufenachmonaten(e, {{24, 1}, {51, 2}, {87, 3}, {135, 4}, {195, 5}, {255, 6}, {315, 7}});
    if (fall.gruppe > 7)
        stufe = stufenachmonaten(e, {{36, 1}, {75, 2}, {123, 3}, {183, 4}, {243, 5}, {303, 6}, {363, 7}});
    return stufe;
}

int stufenland11setzen(int e, int stufe) {
    if (zwischen(e, 336, 395)) return 10;
    if (e >= 396) return 11;
    return stufe;
}

// State 1: table C, with a first step that depends on the group and longer runs in the upper groups.
int stufenland1setzen(int gruppe, int e) {
    int stufe =
        stufenachmonaten(e, {{24, 1}, {48, 2}, {72, 3}, {108, 4}, {144, 5}, {180, 6}, {216, 7}, {264, 8}});
    if (zwischen(gruppe, 8, 12) && e >= 312) stufe = 9;
    if (gruppe == 13 && e < 24) stufe = 1;
    if (gruppe == 14 && e < 48) stufe = 2;
    if (zwischen(gruppe, 15, 18) && e < 72) stufe = 3;
    if (zwischen(gruppe, 19, 20) && e < 108) stufe = 4;
    if (zwischen(gruppe, 13, 20)) {
        if (zwischen(e, 264, 311)) stufe = 8;
        if (zwischen(e, 312, 359)) stufe = 9;
        if (e >= 360) stufe = 10;
    }
    return stufe;
}

} // namespace

int stufeausmonatensetzen(int e, int stufe) {
    const int m = e + 1;
    if (zwischen(m, 0, 24)) return 0;
    if (zwischen(m, 25, 60)) return 1;
    if (zwischen(m, 61, 96)) return 2;
    if (zwischen(m, 97, 132)) return 3;
    if (zwischen(m, 133, 180)) return 4;
    if (zwischen(m, 181, 228)) return 5;
    if (zwischen(m, 229, 276)) return 6;
    return stufe;
}

int beamtenstufesetzen(const Stufenfall& fall, int datumsart, int e, int stufe) {
    switch (fall.land) {
    case 2:
        if (datumsart == 0) stufe = tabellea(e);
        return stufenland2setzen(fall.gruppe, e, stufe);
    case 7:
    case 14:
        if (fall.land == 14 || datumsart == 0) stufe = tabellea(e);
        return stufeausmonatensetzen(e, stufe);
    default:
        break;
    }
    stufe = tabellea(e);
    switch (fall.land) {
    case 1:
        return stufenland1setzen(fall.gruppe, e);
    case 3:
        return stufenland3setzen(fall, e);
    case 11:
        return stufenland11setzen(e, stufe);
    default:
        return stufe;
    }
}

} // namespace verdanto
