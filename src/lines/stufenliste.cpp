// The step list of line 7: catalogue records or the fixed step texts of the case's pay system, the
// step count and the pull-back of a step beyond it.

#include "basis/auswahl.h"
#include "calc/stufe.h"
#include "calc/stufenanzahl.h"
#include "lines/stufentexte.h"
#include "lines/zeilenlisten.h"
#include "tariffs/tarifstand.h"
#include "tariffs/tarifzeilenwahl.h"

namespace verdanto {

namespace {

// A civil servant's step k lies in column k - 1 of the pay row. Steps before the first one the
// group's row of the case month holds are steps the state's table does not have (Bavaria's groups
// begin at later steps, and the state struck the first step of every group in 2020). They keep
// their places, which stored cases hold, and say that the group has none.
void fehlendestufenbenennen(Optionsliste& l, Monatslauf& lauf, const Tarifjahr& tarife) {
    const Monatsrechnung& r = lauf.rechnung();
    const int dv = r.zeilenauswahl[4];
    const int monat = r.zeilenauswahl[20];
    if (dv < 0 || dv > 4 || monat < 0 || monat > 11) return;
    const std::int64_t zeile =
        tarifzeilebestimmen(r.zeilenauswahl[2], dv, r.zeilenauswahl[5], lauf.arbeitsjahr(), monat, 1);
    const Tarifzeilenwerte werte = tarife.zeile(monat + 1, zeile);
    for (int k = 0; k < lauf.stand.stufenanzahl && stufevorgruppenbeginn(werte, k); ++k)
        l.setzen(k, "Keine Stufe " + std::to_string(k + 1) + " in dieser Gruppe");
}

} // namespace

void stufenlistefüllen(Optionsliste& l, Monatslauf& lauf) {
    stufenlistefüllen(l, lauf, lauf.zustand.dateien.jahrestextdatei, lauf.tarifjahr());
}

void stufenlistefüllen(Optionsliste& l, Monatslauf& lauf, const Jahresdateien::Datei& katalog,
                       const Tarifjahr& tarife) {
    Monatsrechnung& r = lauf.rechnung();
    stufenanzahlermitteln(lauf);
    auto& stufe = r.zeilenauswahl[7];
    if (stufe > lauf.stand.stufenanzahl) stufe = static_cast<std::int16_t>(lauf.stand.stufenanzahl - 1);
    Stufenlauf s{l, lauf, listenfall(r, lauf.arbeitsjahr()), katalog};
    stufenregelanwenden(s);
    fehlendestufenbenennen(l, lauf, tarife);
}

} // namespace verdanto
