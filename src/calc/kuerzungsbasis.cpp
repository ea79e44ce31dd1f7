// The federal year base of the care share for the current case, formed by the December calculation's
// own steps on a state of its own: the stored December in arrays of its own, the month and
// special-payment files opened again for reading, a fresh calculation state. What the program shows
// and holds stays as it is, and no base of an earlier calculation of another case is taken.

#include "calc/sonderzahlungen.h"
#include "casefiles/fallverwaltung.h"

#include <exception>
#include <memory>

namespace verdanto {

namespace {

void lesendöffnen(const Jahresdateien::Datei& quelle, Jahresdateien::Datei& ziel) {
    if (quelle) ziel.emplace(quelle->pfad(), quelle->satzlaenge(), Dateimodus::nurlesen);
}

} // namespace

float sonderzahlungskürzungsbasis(const Programmzustand& zustand) {
    constexpr int dezember = 12;
    try {
        auto kopie = std::make_unique<Programmzustand>();
        kopie->stand = zustand.stand;
        kopie->parameter = zustand.parameter;
        for (std::size_t i = 0; i < 12; ++i)
            lesendöffnen(zustand.dateien.monatsdateien[i], kopie->dateien.monatsdateien[i]);
        lesendöffnen(zustand.dateien.sonderzahlungsdatei, kopie->dateien.sonderzahlungsdatei);
        const auto& datei = kopie->dateien.monatsdateien[dezember - 1];
        if (!datei || zustand.stand.fallnummer < 1) return 0;
        const auto satz = satzholen<Monatssatz>(*datei, zustand.stand.fallnummer);
        kopie->stand.aktmonat = dezember;
        if (!monatssatzübernehmen(satz, dezember, kopie->rechnung)) return 0;
        kopie->rechnung.aktstammsatz = zustand.rechnung.aktstammsatz;
        auto stand = std::make_unique<Monatsstand>();
        Rechendienste dienste;
        Monatslauf lauf{*kopie, *stand, dienste};
        sonderzahlungssatzladen(lauf);
        return sonderzahlungskürzungsbasis(lauf);
    } catch (const std::exception&) {
        return 0; // a file that cannot be read forms no base
    }
}

} // namespace verdanto
