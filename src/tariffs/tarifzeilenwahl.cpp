#include "tariffs/tarifzeilenwahl.h"

#include "tariffs/tarifzeile.h"

#include <algorithm>
#include <array>

namespace verdanto {

namespace {

// Table start by relation 0..24; 1 where the relation has no table of its own.
constexpr std::array<int, 25> tabellenanfänge{1,   23,  35,  49,  39,  52,  60,  1,   1,   1,   160, 180, 200,
                                              220, 240, 260, 280, 300, 320, 340, 360, 370, 380, 400, 420};

// Relations above 27 carry the previous row forward and add the area again on every lookup; keep
// such a row far from any overflow. It reads as zeros anyway.
constexpr std::int64_t zeilengrenze = std::int64_t{1} << 40;

} // namespace

int tabellenanfangsetzen(int r) {
    if (r < 0 || r >= static_cast<int>(tabellenanfänge.size())) return 1;
    return tabellenanfänge[static_cast<std::size_t>(r)];
}

int zusatzvereinbarungsgruppe(int jahr, int m) {
    if (jahr < 2015) return 20;
    if (jahr == 2015) return m <= 5 ? 20 : 23;
    if (jahr == 2016) return m <= 1 ? 23 : 24;
    return 24;
}

std::int64_t tarifzeilebestimmen(int bereich, int r, int g, int jahr, int m, std::int64_t bisher) {
    std::int64_t zeile =
        (r >= 0 && r <= 24) ? tabellenanfangsetzen(r) : std::clamp(bisher, -zeilengrenze, zeilengrenze);
    if (r == 3 && bereich == 7 && g >= 3)
        zeile += g - 3;
    else if (r < 27)
        zeile += g;
    if (r == 21 && g >= 10) zeile -= 10;
    if (r == 14 && g == zusatzvereinbarungsgruppe(jahr, m)) zeile = 239;

    const bool neueordnung = (jahr == 2015 && m >= 6) || jahr >= 2016;
    zeile += static_cast<std::int64_t>(bereich) * tarifzeilenjebereich;
    if (r == 14 && neueordnung && g >= 20 && g <= 24) zeile += 175;
    return std::clamp(zeile, -zeilengrenze, zeilengrenze);
}

int zulagentabellenanfang(int r) {
    if (r < 10) return 100;
    if (r == 10 || r == 18) return 110;
    if (r == 11 || r == 17 || r == 19) return 120;
    if ((r >= 12 && r <= 16) || (r >= 20 && r <= 24)) return 130;
    return 0;
}

} // namespace verdanto
