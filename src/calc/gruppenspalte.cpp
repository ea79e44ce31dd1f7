#include "calc/gruppenspalte.h"

#include "calc/monatsstand.h"

#include <array>

namespace verdanto {

int gruppenspalte(int dienstverhältnis, int gruppe) {
    switch (dienstverhältnis) {
    case 0: {
        static constexpr std::array<int, 21> spalten{2, 2, 3, 4, 5, 5, 6, 7, 8, 9, 10,
                                                     9, 10, 11, 12, 13, 13, 13, 14, 15, 16};
        return gruppe >= 0 && gruppe < static_cast<int>(spalten.size()) ? spalten[static_cast<std::size_t>(gruppe)] : 0;
    }
    case 1:
        return 17;
    case 2:
    case 3:
        return gruppe >= 0 && gruppe <= 7 ? 18 + gruppe : 0;
    case 4:
        return gruppe < 0 ? 0 : 26 + (gruppe > 2 ? 2 : gruppe);
    case 5:
        return gruppe < 0 ? 0 : 29 + (gruppe > 3 ? 3 : gruppe);
    default:
        return 0;
    }
}

void gruppenspaltesetzen(Monatslauf& lauf) {
    const int spalte = gruppenspalte(lauf.dienstverhältnis(), lauf.wahl(5));
    if (spalte != 0) lauf.stand.gruppenspalte = spalte;
}

} // namespace verdanto
