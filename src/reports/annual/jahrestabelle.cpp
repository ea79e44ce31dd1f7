#include "reports/annual/jahrestabelle.h"

namespace verdanto {

void jahresspaltebilden(Jahrestabelle& tabelle, int von, int bis, Monatsmodus modus) {
    for (int z = von; z <= bis; ++z) {
        Jahrestabelle::Zeile& zeile = tabelle.zeilen.at(static_cast<std::size_t>(z));
        if (modus == Monatsmodus::akkumuliert) {
            for (std::size_t m = 2; m <= 12; ++m)
                zeile[m] += zeile[m - 1];
            zeile[Jahrestabelle::jahresspalte] = zeile[12];
        } else {
            Waehrung summe;
            for (std::size_t m = 1; m <= 12; ++m)
                summe += zeile[m];
            zeile[Jahrestabelle::jahresspalte] = summe;
        }
    }
}

std::string änderungsvermerk(int änderungsmonat, int monatsindex) {
    static constexpr std::array<const char*, 13> vermerke = {
        "",          "",          "ab Feb.: ", "ab März: ", "ab Apr.: ", "ab Mai :", "ab Juni: ",
        "ab Juli: ", "ab Aug.: ", "ab Sep.: ", "ab Okt.: ", "ab Nov.: ", "ab Dez.: "};
    if (änderungsmonat <= 1 || änderungsmonat > 12 || änderungsmonat - 2 >= monatsindex) return {};
    return vermerke[static_cast<std::size_t>(änderungsmonat)];
}

bool zeile41listeneintrag(int code) {
    return code >= 399 && code <= 404;
}

} // namespace verdanto
