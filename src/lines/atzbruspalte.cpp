#include "lines/atzbruspalte.h"

#include "calc/zeilentexte.h"

namespace verdanto {

namespace {

constexpr std::int32_t hundert = 10000000; // 100 days or percent x 100000

void beide(Monatsrechnung& m, std::size_t feld, std::int32_t wert) {
    m.eingabewerte[feld] = m.zeilenwerte[feld] = wert;
}

} // namespace

void atzbruspaltesetzen(Monatsrechnung& m, int jahr, Atzphase phase) {
    auto& wahl = m.zeilenauswahl;
    const int v = wahl[22];
    const int dv = wahl[4];
    m.bruspalte.fill(1);
    const auto ohne = [&m](std::initializer_list<int> zeilen) {
        for (int k : zeilen)
            m.bruspalte[static_cast<std::size_t>(k - 7)] = 0;
    };
    if (v < 4)
        ohne({15, 16, 18, 19});
    else if (dv == 10 || dv == 18)
        ohne({15, 16});

    switch (v) {
    case 0:
        monatstagesetzen(m, jahr);
        break;
    case 1:
        beide(m, 2, hundert);
        beide(m, 3, hundert);
        break;
    case 2:
    case 3:
        if (phase == Atzphase::behalten) break;
        wahl[22] = 0;
        monatstagesetzen(m, jahr);
        break;
    case 5:
        beide(m, 2, hundert);
        beide(m, 3, hundert / 2);
        break;
    default:
        break; // 4 and the leave phase 6: the values stay
    }

    if (wahl[34] == 8 || wahl[34] == 9) {
        wahl[34] = 0;
        beide(m, 34, 0);
    }
}

} // namespace verdanto
