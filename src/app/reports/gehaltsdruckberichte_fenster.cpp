#include "app/reports/gehaltsdruckberichte_fenster.h"

#include "app/programm_fenster.h"
#include "app/reports/lohnsteuerberichte_fenster.h"
#include "basis/datum.h"
#include "reports/payprintout/abrechnung.h"
#include "reports/payprintout/anlage.h"
#include "reports/payprintout/gehaltsberechnung.h"
#include "reports/preview/vorschaustarter_fenster.h"

namespace verdanto {

namespace {

void eintragen(Programm& p, const std::string& starter, int code, std::string titel) {
    Berichtskatalog::Erstellung erstellung = [&p, code, titel = std::move(titel)](const Startvorgaben& v) {
        auto stand = standablegen(
            gehaltsdruckstandaufnehmen(p.zustand, p.rechner.stand(), p.bildschirm, Systemuhr().heute()), v);
        return std::optional<Berichtsauftrag>(Berichtsauftrag{
            titel, gehaltsberechnungsbericht(code, std::move(stand), v.jahresgehaltserie), {}, {}});
    };
    p.berichte.eintragen(starter, std::move(erstellung));
}

// The attachment reads the explanation models as the dialog's pages would, with the captions of
// the main window. The annual view has none; a preview open before goes all the same.
std::optional<Berichtsauftrag> anlagestarten(Programm& p) {
    if (jahresgehaltablehnen(p)) {
        if (Druckvorschau* offen = p.vorschau().vorschau()) offen->entladen();
        return std::nullopt;
    }
    const Erläuterungsumgebung& e = p.tablett.umgebung();
    const Abzugsumgebung& a = p.tablett.abzugsumgebung();
    auto stand = std::make_shared<const Anlagestand>(
        anlagestandaufnehmen(p.zustand, p.rechner.stand(), e.svzweigtexte ? e.svzweigtexte() : Svzweigtexte{},
                             a.beschriftung(0), a.beschriftung(20), Systemuhr()));
    return Berichtsauftrag{"Anlage zur Gehaltsberechnung", anlagebericht(std::move(stand)), {}, {}};
}

} // namespace

void gehaltsdruckberichteeintragen(Programm& p) {
    eintragen(p, "bruttovorschau", bruttoundaufwand, "Bruttogehalt und Arbeitgeberaufwand");
    eintragen(p, "gehaltsberechnung", bruttoundnetto, "Gehaltsberechnung brutto und netto");
    eintragen(p, "gehaltsberechnungvorschau", bruttonettoundaufwand,
              "Gehaltsberechnung mit Arbeitgeberaufwand");
    eintragen(p, "entgeltbescheinigung", entgeltbescheinigung, "Entgeltbescheinigung");
    eintragen(p, "abrechnungsblock", entgeltbescheinigung, "Entgeltbescheinigung");
    p.berichte.eintragen("anlagedrucken", [&p] { return anlagestarten(p); });
}

} // namespace verdanto
