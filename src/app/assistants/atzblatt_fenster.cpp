#include "app/assistants/atzblatt_fenster.h"

#include "app/assistants/atzprogress_fenster.h"
#include "app/befehle_fenster.h"
#include "app/programm_fenster.h"
#include "assistants/parttimeretirement/atzblattseite.h"
#include "lines/spaltenanzeige.h"
#include "reports/parttimeretirement/atzgehaltdruck.h"

namespace verdanto {

namespace {

// The target of the button that another part of the program brings.
constexpr const char* exportziel = "export";
// The preview launcher of the pay printout.
constexpr const char* gehaltdruckstarter = "atzgehaltdrucken";

void ausführen(Programm& p, const Befehl& b) {
    p.fenster.befehle().ausführen(b);
}

// Line k's caption as the main window shows it.
std::string beschriftung(const Programm& p, int zeile) {
    const auto& b = p.bildschirm.bild().beschriftung;
    if (zeile < 0 || static_cast<std::size_t>(zeile) >= b.size()) return {};
    return b[static_cast<std::size_t>(zeile)].value_or(std::string());
}

// A click on a category letter is the click on the line's B button of the main window.
void kategorieklicken(Programm& p, int zeile) {
    Monatslauf lauf = p.rechner.lauf(p.zustand);
    const Spaltenklick klick = spalteklicken(lauf, Spalte::bru, zeile, p.zeilenhandler, p.falldienste);
    if (klick.ergebnis == Spaltenergebnis::realgesperrt) {
        p.fenster.steuerung().realtiptext();
        return;
    }
    if (klick.ergebnis != Spaltenergebnis::jahresansicht && klick.ergebnis != Spaltenergebnis::unveränderlich)
        p.bildschirm.berechnetanzeigen(p.zustand);
}

} // namespace

void atzblattverbinden(Programm& p) {
    p.atzanbindung = std::make_unique<Altersteilzeitanbindung>(p);
    p.atzblatt = std::make_unique<Atzblattumgebung>(Atzblattumgebung{
        p.zustand, p.rechner.stand(), p.altersteilzeit, [&p](int zeile) { return beschriftung(p, zeile); },
        [&p](int zeile) { kategorieklicken(p, zeile); },
        [&p] {
            p.atzanbindung->schließen();
            p.bildschirm.bildschirmaktualisieren(p.zustand);
            p.fenster.show();
            p.fenster.raise();
            p.fenster.activateWindow();
        },
        [&p](const Atzblatt& blatt, const Atzblattquelle& quelle) {
            p.atzgehaltdruck = std::make_shared<Atzgehaltdruck>(atzgehaltdruckbilden(
                blatt, quelle, p.zustand.stand.arbeitsjahr, p.bildschirm.zeilen().listen[41].einträge()));
            ausführen(p, Befehl::berichtzeigen(gehaltdruckstarter, "Berechnung drucken", 0));
        },
        [&p](const Atzblatt&) {
            ausführen(p, Befehl::fensteröffnen(exportziel, "Export", atzblattseitencode));
        },
        [&p](Atzprogressionsansicht ansicht, const Atzblattquelle& quelle) {
            p.atzanbindung->progressionzeigen(
                progressionsquelle(p.zustand.rechnung, p.rechner.stand(), p.zustand.parameter, quelle.tabelle),
                ansicht == Atzprogressionsansicht::progression ? "Progression" : "Erstattungen");
        },
        [&p](const Atzblattquelle& quelle) {
            p.atzanbindung->hinweisdrucken(
                progressionsquelle(p.zustand.rechnung, p.rechner.stand(), p.zustand.parameter, quelle.tabelle));
        },
        [&p](const std::string& code, const std::string& pfad) { p.fenster.linköffnen(code, pfad); },
        [&p]() -> std::pair<int, int> {
            const Bildschirmmaße raum = p.fenster.fensterraum();
            return {raum.breite, raum.höhe};
        }});
    atzblattseiteeintragen(p.tablett.seiten(), *p.atzblatt);

    // A switch of case, year, layer or user area closes the sheet first, the way every close does.
    auto vorher = p.fenster.steuerung().vorwechsel;
    p.fenster.steuerung().vorwechsel = [&p, vorher] {
        if (p.tablett.anzeige().seitencode() == atzblattseitencode) p.tablett.anzeige().schliessen();
        if (vorher) vorher();
    };
}

void atzberichteeintragen(Programm& p) {
    // The sheet hands over what it shows when its button is pressed; the preview keeps that copy.
    p.berichte.eintragen(gehaltdruckstarter, [&p]() -> std::optional<Berichtsauftrag> {
        if (!p.atzgehaltdruck) return std::nullopt;
        auto druck = p.atzgehaltdruck;
        return Berichtsauftrag{"Berechnung des Altersteilzeitgehalts",
                               [druck](Zeichenflaeche& f) { atzgehaltdrucken(f, *druck); },
                               {},
                               {}};
    });
}

} // namespace verdanto
