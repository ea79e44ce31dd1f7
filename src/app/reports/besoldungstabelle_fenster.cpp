#include "app/reports/besoldungstabelle_fenster.h"

#include "app/programm_fenster.h"
#include "basis/datum.h"
#include "basis/textfeld.h"
#include "calc/monatseingaben.h"
#include "reports/preview/vorschaustarter_fenster.h"
#include "reports/servicetime/besoldungstabelle.h"

namespace verdanto {

namespace {

constexpr const char* starter = "besoldungstabelledrucken";

const std::string& beschriftung(const Programm& p, int zeile) {
    return p.bildschirm.zeilen().zeilen.at(static_cast<std::size_t>(zeile)).beschriftung;
}

bool ablehnen(Programm& p, const std::string& dienstalter) {
    if (p.zustand.stand.fallnummer < 1) {
        p.meldungen.meldung("Es ist kein Fall gewählt.", Knoepfe::ok, Symbol::information,
                            "Besoldungstabelle");
        return true;
    }
    if (istleer(datumprüfen(dienstalter))) {
        p.meldungen.meldung("Bitte vorher Daten eingeben", Knoepfe::ok, Symbol::information,
                            "Dateneingabe fehlt");
        return true;
    }
    return false;
}

} // namespace

Druckvorschau* besoldungstabellezeigen(Programm& p, const std::string& dienstalter) {
    if (ablehnen(p, dienstalter)) return nullptr;
    Monatslauf lauf = p.rechner.lauf(p.zustand);
    const Tarifjahr tarife = lauf.tarifjahr();
    const Tarifangaben angaben = tarifangabenbilden(lauf);
    const Monatsrechnung& m = p.zustand.rechnung;
    const Systemuhr uhr;
    const Besoldungstabellenfall fall{p.zustand.stand.akteinstellungssatz,
                                      {m, p.rechner.stand().tarif, tarife, angaben},
                                      p.zustand.stand.arbeitsjahr,
                                      beschriftung(p, 0),
                                      beschriftung(p, 2),
                                      beschriftung(p, 5),
                                      p.bildschirm.zeilen().listen[5][m.zeilenauswahl[5]],
                                      std::string(trimmen(dienstalter)),
                                      uhr};
    Berichtsauftrag auftrag;
    auftrag.titel = "Besoldungstabelle";
    auftrag.bericht = [t = besoldungstabellebilden(fall)](Zeichenflaeche& f) {
        besoldungstabelledrucken(f, t);
    };
    return p.vorschau().starten(starter, std::move(auftrag));
}

} // namespace verdanto
