#include "app/assistants/atzprogress_fenster.h"

#include "app/befehle_fenster.h"
#include "app/pages/dialogbriefe.h"
#include "app/programm_fenster.h"
#include "basis/datum.h"
#include "dialog/sverlaeuterung.h"
#include "reports/parttimeretirement/atzhinweisdrucken.h"
#include "reports/parttimeretirement/progressanlagedrucken.h"
#include "reports/preview/vorschaustarter_fenster.h"

namespace verdanto {

namespace {

constexpr const char* anlagestarter = "progressanlagedrucken";
constexpr const char* hinweisstarter = "atzhinweisdrucken";

Briefkopf kopf(const Programm& p) {
    return briefkopf(p.zustand.stand.akteinstellungssatz, Systemuhr().heute());
}

Lohnsteuerergebnis amtlich(const Lohnsteuereingabe& e) {
    return lohnsteuerberechnen(e);
}

} // namespace

Altersteilzeitanbindung::Altersteilzeitanbindung(Programm& p)
    : p_(p), anzeige_(&p.fenster,
                      {[this](const Progressmodell& m) { anlagedrucken(m); },
                       [this] { p_.fenster.befehle().tastenmoduszurücksetzen(); }},
                      amtlich) {}

bool Altersteilzeitanbindung::progressionzeigen(const Progressionsquelle& quelle, std::string_view knopf,
                                                const std::optional<Rechteck>& tablettlage) {
    const auto ansicht = progressansichtzuknopf(knopf);
    if (!ansicht) return false;
    anzeige_.zeigen(quelle, *ansicht, p_.zustand.parameter.farbtabelle[9], tablettlage);
    return true;
}

void Altersteilzeitanbindung::anlagedrucken(const Progressmodell& modell) {
    const Programmzustand& z = p_.zustand;
    const auto fall = static_cast<std::size_t>(z.rechnung.zeilenauswahl[0]);
    Progressanlage anlage{kopf(p_), monatsname(z.rechnung.zeilenauswahl[20]), z.stand.arbeitsjahr,
                          fall < z.stand.fallnamen.size() ? z.stand.fallnamen[fall] : std::string(), modell};
    p_.vorschau().starten(anlagestarter, Berichtsauftrag{"Anlage zur Altersteilzeit",
                                                         [anlage = std::move(anlage)](Zeichenflaeche& f) {
                                                             progressanlagedrucken(f, anlage);
                                                         },
                                                         {},
                                                         {}});
}

void Altersteilzeitanbindung::hinweisdrucken(const Progressionsquelle& quelle) {
    const Programmzustand& z = p_.zustand;
    // The name as the main window's line 0 shows it; the case text of the master record in memory.
    Atzhinweis hinweis = atzhinweisbilden(
        kopf(p_), p_.bildschirm.zeilen().zeilen.at(0).beschriftung, z.stand.arbeitsjahr, quelle, amtlich,
        std::string(z.rechnung.aktstammsatz.falltext.view()), z.stand.akteinstellungssatz.abrechnungszusatz);
    p_.vorschau().starten(hinweisstarter, Berichtsauftrag{"Hinweise zur Altersteilzeit",
                                                          [hinweis = std::move(hinweis)](Zeichenflaeche& f) {
                                                              atzhinweisdrucken(f, hinweis);
                                                          },
                                                          {},
                                                          {}});
}

} // namespace verdanto
