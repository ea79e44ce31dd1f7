#include "calc/tarifhinweis.h"

#include "basis/datum.h"
#include "tariffs/textkatalog.h"

namespace verdanto {

namespace {

// The catalogue text of an option, or the fallback when the catalogue has none.
std::string name(Monatslauf& lauf, int nummer, const std::string& ersatz) {
    const std::string text = texteintrag(lauf.zustand.dateien.jahrestextdatei, nummer);
    return text.empty() ? ersatz : text;
}

} // namespace

std::string tarifhinweisbilden(Monatslauf& lauf) {
    if (!lauf.stand.tarif.grundgehaltohnetabelle) return {};
    const int monat = lauf.monatsindex();
    if (monat < 0 || monat > 11) return {};
    const int bereich = lauf.wahl(2);
    const int verhältnis = lauf.dienstverhältnis();
    const std::string bereichsname =
        name(lauf, textnummer::tarifbereiche + bereich, "Tarifbereich " + std::to_string(bereich));
    const std::string verhältnisname = name(lauf, textnummer::dienstverhältnisse + verhältnis,
                                            "Dienstverhältnis " + std::to_string(verhältnis));
    return "Für diese Tarifgruppe (" + bereichsname + ", " + verhältnisname + ", Gruppe " +
           std::to_string(lauf.wahl(5)) + ") sind für " + kalendermonatsname(monat + 1) + " " +
           std::to_string(lauf.arbeitsjahr()) +
           " keine Tabellenwerte vorhanden. Das Grundgehalt wurde mit 0,00 € berechnet.";
}

void tarifhinweismelden(Monatslauf& lauf, Meldungen& meldungen) {
    const std::string& hinweis = lauf.stand.tarifhinweis;
    if (hinweis.empty()) return;
    const Arbeitsstand& st = lauf.zustand.stand;
    const std::string schlüssel =
        std::to_string(st.fallnummer) + "/" + std::to_string(st.arbeitsebene) + "/" + hinweis;
    if (schlüssel == lauf.stand.tarifhinweisgezeigt) return;
    lauf.stand.tarifhinweisgezeigt = schlüssel;
    meldungen.meldung(hinweis, Knoepfe::ok, Symbol::information, "Keine Tabellenwerte");
}

} // namespace verdanto
