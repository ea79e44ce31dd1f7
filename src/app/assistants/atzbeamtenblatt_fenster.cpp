#include "app/assistants/atzbeamtenblatt_fenster.h"

#include "app/assistants/atzprogress_fenster.h"
#include "app/befehle_fenster.h"
#include "app/pages/dialogbriefe.h"
#include "app/programm_fenster.h"
#include "assistants/parttimeretirement/atzbeamtenblattseite.h"
#include "assistants/parttimeretirement/atzeinstellungenseite.h"
#include "assistants/parttimeretirement/progressionsteuer.h"
#include "basis/datum.h"
#include "calc/monatszyklus.h"
#include "platform/ui/massstab.h"
#include "platform/ui/textfeld.h"
#include "reports/parttimeretirement/atzaufstockungdrucken.h"
#include "reports/preview/vorschaustarter_fenster.h"

namespace verdanto {

namespace {

constexpr const char* druckstarter = "atzaufstockungdrucken";

Lohnsteuerergebnis amtlich(const Lohnsteuereingabe& e) {
    return lohnsteuerberechnen(e);
}

std::string beschriftung(const Programm& p, int zeile) {
    const auto& b = p.bildschirm.bild().beschriftung;
    if (zeile < 0 || static_cast<std::size_t>(zeile) >= b.size()) return {};
    return b[static_cast<std::size_t>(zeile)].value_or(std::string());
}

void hauptfensterzeigen(Programm& p) {
    p.fenster.show();
    p.fenster.raise();
    p.fenster.activateWindow();
}

// The printout of what the sheet shows, with the progression estimate of its figures.
void aufstockungdrucken(Programm& p, const Atzbeamtenblatt& blatt, const Atzbeamtenquelle& quelle) {
    const Programmzustand& z = p.zustand;
    Atzaufstockungsdruck d;
    d.kopf = briefkopf(z.stand.akteinstellungssatz, Systemuhr().heute());
    d.blatt = blatt;
    d.beschriftungen = quelle.beschriftungen;
    // The amount of line 23 as its field in the main window shows it.
    if (const auto* feld = p.fenster.findChild<ui::Textfeld*>("t23")) d.zeile23text = feld->inhalt();
    d.zeile23wert = z.rechnung.zeilenwerte[23];
    d.monat = quelle.zeilenauswahl[20];
    d.zeile22 = quelle.zeilenauswahl[22];
    d.kirchensteuer = quelle.zeilenauswahl[36];
    d.arbeitsjahr = z.stand.arbeitsjahr;
    d.progressionsteuer =
        progressionsteuerberechnen(
            progressionsquelle(z.rechnung, p.rechner.stand(), z.parameter, quelle.tabelle), amtlich)
            .zeile(26);
    // The case text of the master record in memory.
    d.falltext = std::string(z.rechnung.aktstammsatz.falltext.view());
    d.haftungshinweis = z.stand.akteinstellungssatz.abrechnungszusatz;
    p.vorschau().starten(
        druckstarter, Berichtsauftrag{"Berechnung des Aufstockungsbetrags",
                                      [d = std::move(d)](Zeichenflaeche& f) { atzaufstockungdrucken(f, d); },
                                      {},
                                      {}});
}

} // namespace

void atzbeamtenblattverbinden(Programm& p) {
    p.atzbeamtenblatt = std::make_unique<Atzbeamtenumgebung>(Atzbeamtenumgebung{
        p.zustand, p.rechner.stand(), p.altersteilzeit, p.rechner,
        [&p](int zeile) { return beschriftung(p, zeile); },
        [&p](const Atzbeamtenblatt& blatt, const Atzbeamtenquelle& quelle) {
            aufstockungdrucken(p, blatt, quelle);
        },
        [&p](const Atzbeamtenquelle& quelle) {
            p.atzanbindung->progressionzeigen(progressionsquelle(p.zustand.rechnung, p.rechner.stand(),
                                                                 p.zustand.parameter, quelle.tabelle),
                                              "Progression");
        },
        [&p](const std::string& code, const std::string& pfad) { p.fenster.linköffnen(code, pfad); },
        [&p] { return ui::Massstab::bildschirm(&p.fenster).twips(p.fenster.x()); },
        [&p] { p.bildschirm.bildschirmaktualisieren(p.zustand); },
        [&p] {
            p.atzanbindung->schließen();
            hauptfensterzeigen(p);
        }});
    atzbeamtenseiteeintragen(p.tablett.seiten(), *p.atzbeamtenblatt);

    p.atzeinstellungen = std::make_unique<Atzeinstellungenumgebung>(Atzeinstellungenumgebung{
        p.zustand,
        [&p](const Linkanfrage& l, const std::string& name) {
            p.fenster.befehle().ausführen(Befehl::linköffnen(l.linkcode, l.pfad, name, l.linknummer));
        },
        [&p] {
            hauptfensterzeigen(p);
            Monatslauf lauf = p.rechner.lauf(p.zustand);
            monatberechnen(lauf);
            lauf.dienste.ergebnisanzeigen(lauf);
            p.bildschirm.berechnetanzeigen(p.zustand);
        }});
    atzeinstellungenseiteeintragen(p.tablett.seiten(), *p.atzeinstellungen);

    // A switch of case, year, layer or user area closes the sheet first.
    auto vorher = p.fenster.steuerung().vorwechsel;
    p.fenster.steuerung().vorwechsel = [&p, vorher] {
        if (p.tablett.anzeige().seitencode() == atzbeamtenseitencode) p.tablett.anzeige().schliessen();
        if (vorher) vorher();
    };
}

} // namespace verdanto
