#include "tariffs/tabellenmultiplikatoren.h"

#include "casefiles/jahresparameter.h"

namespace verdanto {

namespace {

int monatsindex(int monat) {
    return monat >= 0 && monat <= 11 ? monat : 0;
}

int gespeichertermonat(Waehrung& monat) {
    if (monat < Waehrung{}) monat = Waehrung{};
    const std::int64_t ganz = monat.abschneiden().roh() / Waehrung::einheit;
    return ganz > 11 ? 11 : static_cast<int>(ganz);
}

} // namespace

Tabellenmultiplikatoren tabellenmultiplikatorenzeigen(Jahresparameter& p) {
    Tabellenmultiplikatoren werte;
    werte.beamtenprozent = p.beamtenfaktor * 100;
    werte.beamtenmonat = gespeichertermonat(p.beamtenfaktormonat);
    werte.tarifprozent = p.tariffaktor * 100;
    werte.tarifmonat = gespeichertermonat(p.tariffaktormonat);
    return werte;
}

std::array<std::string, 12> multiplikatormonate(int arbeitsjahr) {
    std::array<std::string, 12> texte;
    for (int monat = 1; monat <= 12; ++monat)
        texte[static_cast<std::size_t>(monat - 1)] =
            "Multiplikator anwenden ab " + std::to_string(monat) + "/" + std::to_string(arbeitsjahr);
    return texte;
}

bool multiplikatorprozentangenommen(Waehrung prozent) {
    return prozent <= Waehrung::vonganz(200) && prozent >= Waehrung{};
}

Waehrung multiplikatorausprozent(Waehrung prozent) {
    if (!multiplikatorprozentangenommen(prozent)) return Waehrung::vonganz(1);
    return prozent / 100;
}

void tabellenmultiplikatorenübernehmen(Jahresparameter& p, const Tabellenmultiplikatoren& eingabe) {
    p.beamtenfaktor = multiplikatorausprozent(eingabe.beamtenprozent);
    p.beamtenfaktormonat = Waehrung::vonganz(monatsindex(eingabe.beamtenmonat));
    p.tariffaktor = multiplikatorausprozent(eingabe.tarifprozent);
    p.tariffaktormonat = Waehrung::vonganz(monatsindex(eingabe.tarifmonat));
}

} // namespace verdanto
