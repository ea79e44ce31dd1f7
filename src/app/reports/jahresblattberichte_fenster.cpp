#include "app/reports/jahresblattberichte_fenster.h"

#include "app/programm_fenster.h"
#include "app/reports/jahresuebersichtfall.h"
#include "basis/datum.h"

#include <memory>

namespace verdanto {

namespace {

void eintragen(Programm& p, const std::string& starter, int ansicht, std::string titel) {
    Berichtskatalog::Erstellung erstellung = [&p, ansicht, titel = std::move(titel)](const Startvorgaben& v) {
        const int fall = v.fall > 0 ? v.fall : p.zustand.stand.fallnummer;
        auto blatt = std::make_shared<const Jahresblatt>(
            jahresblattbilden(p.zustand, p.bildschirm.zeilen(), ansicht, fall, v.monateeinzeln, Systemuhr()));
        Bericht bericht = [blatt](Zeichenflaeche& f) { jahresblattdrucken(f, *blatt); };
        Berichtsauftrag auftrag{titel, std::move(bericht), {}, {}};
        // A year sheet is of its case's year, whatever month the main window shows.
        auftrag.bezug = Dokumentbezug{fallnameausliste(p.zustand.stand, fall),
                                      dokumentzeitraum(12, p.zustand.stand.arbeitsjahr)};
        return std::optional<Berichtsauftrag>(std::move(auftrag));
    };
    p.berichte.eintragen(starter, std::move(erstellung));
}

} // namespace

void jahresblattberichteeintragen(Programm& p) {
    eintragen(p, "ansicht", ansichtmonatsgehälter, "Monatsgehälter");
    eintragen(p, "agsicht", ansichtarbeitgeberaufwand, "Arbeitgeberaufwand");
}

} // namespace verdanto
