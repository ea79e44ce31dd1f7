// Line 9, the general post allowance.

#include "tariffs/tariflauf.h"

namespace verdanto {

void stellenzulagesetzen(Tariflauf& l) {
    switch (l.Z(9)) {
    case 0:
        l.setzeZW(9, l.TW(25));
        break;
    case 1:
        if (l.s <= 13) l.setzeZW(9, l.TW(14));
        if (l.r == 4) l.setzeZW(9, 0);
        break;
    case 2:
        l.setzeZW(9, l.EW(9));
        break;
    default:
        break;
    }
}

void stellenzulagenachschlagen(Tariflauf& l) {
    const int o = l.Z(9);
    const int r = l.r;
    if (r >= 0 && r <= 5) {
        const int b = l.bereich;
        if (b == 3 || b == 17) {
            if (o == 0) {
                l.setzeZW(9, l.TW(25));
            } else if (o == 1 || o == 2) {
                l.setzeZW(9, l.EW(9));
                l.stand.stellenzulagemanuell = 1;
            } else if (o == 3) {
                l.setzeZW(9, 0);
            }
        } else if (b == 1) {
            stellenzulagesetzen(l);
            if (r == 0 && (l.g == 3 || l.g == 5) && o == 1) l.setzeZW(9, l.TW(25));
        } else if (b == 14) {
            if (r != 4)
                stellenzulagesetzen(l);
            else if (o != 2)
                l.setzeZW(9, 0);
        } else if (b >= 0 && b <= 16) {
            stellenzulagesetzen(l);
        }
        if (o == 3) {
            l.setzeEW(9, 0);
            l.setzeZW(9, 0);
        }
    } else if ((r >= 20 && r <= 23) || (r >= 25 && r <= 27)) {
        l.setzeZW(9, l.EW(9));
    }
}

} // namespace verdanto
