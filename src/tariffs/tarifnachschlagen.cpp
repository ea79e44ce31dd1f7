#include "tariffs/tarifnachschlagen.h"

#include "tariffs/tariflauf.h"
#include "tariffs/tarifzeilenwahl.h"

namespace verdanto {

namespace {

// An allowance is a gap only where it stayed 0: a later rule may have given the line its vested or
// entered amount.
void zulagenlückenprüfen(Tariflauf& l) {
    auto& lücken = l.stand.lücken;
    // Most months find every amount.
    if (lücken.empty()) return;
    lücken.erase(std::remove_if(lücken.begin(), lücken.end(),
                                [&l](const Tariflücke& lücke) {
                                    return lücke.zeile >= 12 && lücke.zeile <= 14 && l.ZW(lücke.zeile) != 0;
                                }),
                 lücken.end());
    std::stable_sort(lücken.begin(), lücken.end(),
                     [](const Tariflücke& a, const Tariflücke& b) { return a.zeile < b.zeile; });
    // An allowance read in more than one pass is one gap.
    lücken.erase(std::unique(lücken.begin(), lücken.end()), lücken.end());
}

} // namespace

void tarifnachschlagen(Monatsrechnung& rechnung, Tarifstand& stand, const Tarifjahr& tarife,
                       const Tarifangaben& angaben) {
    Tariflauf l(rechnung, stand, tarife, angaben);
    stand.stufenbetragmanuell = 0;
    stand.familienzuschlagmanuell = 0;
    stand.stellenzulagemanuell = 0;
    stand.lücken.clear();
    // Relations 25 to 27 are paid without a tariff table.
    if (l.r >= 25 && l.r <= 27) return;

    stand.tarifzeilennummer = tarifzeilebestimmen(l.bereich, l.r, l.g, l.jahr, l.m, stand.tarifzeilennummer);
    stand.tarifdateinummer = 41 + l.m;

    // The allowance lines run first: the half-difference allowance works with the base pay of the
    // last calculation of the month.
    zulagenzeilennachschlagen(l);
    l.zeileübernehmen(stand.tarifzeilennummer);
    stufenbetragnachschlagen(l);
    eingabegruppenübernehmen(l);
    // A row without amounts, or a row whose table lacks the case's step (a cell the source does not
    // give, or a step before the group's first), leave a base pay of 0 that must not pass as a result.
    if (l.grundgehaltausspalte && l.ZW(7) == 0)
        l.lückevermerken(7, l.s, stufevorgruppenbeginn(l.stand.tarifwerte, l.grundgehaltspalte));
    if (angaben.zuschlägefensteroffen) {
        zulagenlückenprüfen(l);
        return;
    }

    familienzuschlagnachschlagen(l);
    stellenzulagenachschlagen(l);
    leistungszulagenachschlagen(l);
    jahresfaktorenanwenden(l);
    tabellenanteilanwenden(l);
    zulagenlückenprüfen(l);
}

} // namespace verdanto
