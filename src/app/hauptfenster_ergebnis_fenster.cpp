// The main window's part of the result panel: the flag buttons of the pay lines go through the
// month calculation, their pointer hints into the hint bar, and the category table of part-time
// retirement opens and closes over the right half.

#include "app/hauptfenster_fenster.h"

#include "calc/monatsrechner.h"
#include "lines/ergebnisbereich_ansicht.h"
#include "lines/spaltenanzeige.h"
#include "lines/zeilenhandler.h"

namespace verdanto {

namespace {

bool altersteilzeit(const Monatsrechnung& m) {
    return m.zeilenauswahl[22] == 2 || m.zeilenauswahl[22] == 3;
}

} // namespace

void Hauptfenster::ergebnisverbinden() {
    ergebnis_ = std::make_unique<Ergebnisbereich>(elemente_);
    Ergebnisbereich& e = *ergebnis_;
    e.beierinnerung = [this](int intervall) {
        if (timer99_.intervall() != intervall) timer99_.intervallsetzen(intervall);
    };
    e.beispaltenklick = [this](Spalte spalte, int zeile) {
        if (!rechner_ || !handler_) return;
        Monatslauf lauf = rechner_->lauf(z_);
        Falldienste dienste{meldungen_, *rechner_, bildschirm_};
        Spaltenklick klick;
        {
            Neuzeichnensperre sperre(*this);
            klick = spalteklicken(lauf, spalte, zeile, *handler_, dienste);
            if (klick.ergebnis == Spaltenergebnis::realgesperrt) {
                steuerung_.realtiptext();
                return;
            }
            kcomboverbergen();
            if (klick.ergebnis != Spaltenergebnis::jahresansicht &&
                klick.ergebnis != Spaltenergebnis::unveränderlich)
                bildschirm_.berechnetanzeigen(z_);
        }
        if (klick.kategorie) ergebnis_->tabelleöffnen(klick.kategorie);
    };
    e.beispaltenmausüber = [this](Spalte spalte, int zeile) {
        const Monatsrechnung& m = z_.rechnung;
        if (auto text = spaltenhinweis(spalte, zeile, zeilennummer(zeile), m)) hinweissetzen(*text, textschwarz);
        if (spalte == Spalte::bru && ergebnis_->tabelleoffen())
            ergebnis_->kategoriemarkieren(m.bruspalte[static_cast<std::size_t>(zeile - 7)]);
    };
    e.beibkopfklick = [this] {
        if (!altersteilzeit(z_.rechnung)) return;
        if (ergebnis_->tabelleoffen())
            ergebnis_->tabelleschließen();
        else
            ergebnis_->tabelleöffnen(std::nullopt);
    };
    e.beibkopfmausüber = [this] { hinweissetzen(bkopfhinweis(z_.rechnung), textschwarz); };
    e.beitabellenklick = [this](int zeile, int spalte) {
        if (altersteilzeit(z_.rechnung) || ((zeile == 29 || zeile == 30) && (spalte == 2 || spalte == 3)))
            ergebnis_->tabelleschließen();
    };
}

} // namespace verdanto
