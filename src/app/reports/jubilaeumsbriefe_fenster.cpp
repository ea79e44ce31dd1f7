#include "app/reports/jubilaeumsbriefe_fenster.h"

#include "app/programm_fenster.h"
#include "basis/textfeld.h"
#include "reports/jubilee/jubilaeumsbriefe.h"
#include "reports/preview/vorschaustarter_fenster.h"

namespace verdanto {

namespace {

constexpr const char* beschäftigungsstarter = "jdabeschäftigungszeit";
constexpr const char* bescheidstarter = "jdabescheid";

} // namespace

Druckvorschau* jubiläumsbriefzeigen(Programm& p, const Jubiläumsblatt& blatt, Jubiläumsbrief brief) {
    const Systemuhr uhr;
    const std::string fallname = getrimmt(p.bildschirm.zeilen().zeilen.at(0).beschriftung);
    Jubiläumsbriefdaten daten =
        jubiläumsbriefdatenbilden(blatt, jubiläumsanschriftbilden(p.zustand.rechnung.aktstammsatz, fallname),
                                  jubiläumsabsenderbilden(p.zustand.stand.akteinstellungssatz, uhr));
    if (const auto meldung = jubiläumsbriefverweigern(daten)) {
        p.meldungen.meldung(meldung->text, meldung->knöpfe, Symbol::keins, meldung->titel);
        return nullptr;
    }
    Berichtsauftrag auftrag;
    const bool beschäftigung = brief == Jubiläumsbrief::beschäftigungszeit;
    auftrag.titel = beschäftigung ? "Beschäftigungszeit" : "Jubiläumsdienstalter";
    if (beschäftigung)
        auftrag.bericht = [d = std::move(daten)](Zeichenflaeche& f) { beschäftigungszeitbriefdrucken(f, d); };
    else
        auftrag.bericht = [d = std::move(daten)](Zeichenflaeche& f) { jubiläumsbescheiddrucken(f, d); };
    return p.vorschau().starten(beschäftigung ? beschäftigungsstarter : bescheidstarter, std::move(auftrag));
}

} // namespace verdanto
