#include "app/reports/seriendruck_fenster.h"

#include "app/befehle_fenster.h"
#include "app/programm_fenster.h"
#include "basis/befehlsgrenze.h"
#include "lines/fortschrittsdialog_fenster.h"
#include "lines/zeilenlisten.h"
#include "reports/batch/seriendruck_fenster.h"
#include "reports/batch/serienlauf.h"
#include "reports/preview/vorschaustarter_fenster.h"

#include <QPointer>

namespace verdanto {

namespace {

constexpr int jahresansicht = 12;

// The main window's own switches: the case box and the month line, each with its screen refresh.
class Hauptfensterserie : public Serienumgebung {
public:
    explicit Hauptfensterserie(Programm& p) : p_(p) {}

    int fallnummer() const override { return p_.zustand.stand.fallnummer; }
    int monatsindex() const override { return p_.zustand.rechnung.monatsanzeige; }
    void fallwählen(int fall) override {
        Hauptfenstersteuerung& s = p_.fenster.steuerung();
        s.fallnummergeändert(std::to_string(fall));
        p_.fenster.fallboxtextsetzen(std::to_string(fall));
        // The case is loaded in a month; the year shown needs its sums built again.
        if (p_.zustand.rechnung.monatsanzeige == jahresansicht) s.monatanzeigen();
    }
    void monatwählen(int monat) override { p_.fenster.steuerung().monatklicken(monat); }
    void nichtverfügbar(const std::string& name) override {
        p_.meldungen.meldung(befehlnichtverfügbar(name), Knoepfe::ok, Symbol::information,
                             nichtverfügbartitel);
    }

private:
    Programm& p_;
};

Seriendruckrahmen rahmen(const Programm& p) {
    const Arbeitsstand& st = p.zustand.stand;
    Seriendruckrahmen r;
    r.fallanzahl = st.fallanzahl;
    r.fallnamen = st.fallnamen;
    r.fallnummer = st.fallnummer;
    // The year view keeps December's options, so the month comes from the month line.
    r.monatsindex = p.zustand.rechnung.monatsanzeige;
    r.arbeitsjahr = st.arbeitsjahr;
    monatsnamenfüllen(r.monatsnamen);
    return r;
}

void seriedrucken(Programm& p, const Seriendruckauswahl& a, QWidget* fenster) {
    p.fenster.hide();
    const bool jahr = p.zustand.rechnung.monatsanzeige == jahresansicht;
    const Serienplan plan =
        serienplanen(a.druckartwahl(), a.anfang(), a.ende(), a.anfang1(), a.ende1(), jahr);
    std::optional<Serienergebnis> ergebnis;
    {
        const auto umgebung = hauptfensterserie(p);
        Fortschrittsdialog fortschritt("Seriendruck", fenster);
        befehlsgrenze(p.meldungen, [&] {
            ergebnis = serienlauf(plan, jahr, *umgebung, p.berichte, p.meldungen, fortschritt);
        });
    }
    if (ergebnis) p.vorschau().starten(ergebnis->starter, std::move(ergebnis->auftrag));
}

} // namespace

std::unique_ptr<Serienumgebung> hauptfensterserie(Programm& programm) {
    return std::make_unique<Hauptfensterserie>(programm);
}

void seriendruckverbinden(Programm& p) {
    auto offen = std::make_shared<QPointer<Seriendruckfenster>>();
    p.fenster.befehle().befehlsregister().eintragen("Seriendruck", [&p, offen](const Befehl&) {
        if (*offen) {
            (*offen)->raise();
            return;
        }
        Seriendruckfenster::Wege wege;
        wege.drucken = [&p, offen](const Seriendruckauswahl& a) { seriedrucken(p, a, offen->data()); };
        wege.hilfe = [&p] { p.fenster.linköffnen("111", "723001"); };
        wege.geschlossen = [&p] {
            p.fenster.show();
            p.fenster.befehle().tastenmoduszurücksetzen();
        };
        wege.druckartgewählt = [&p](int druckart) { p.zustand.stand.druckartwahl = druckart; };
        auto* f = new Seriendruckfenster(Seriendruckauswahl(rahmen(p), p.zustand.stand.druckartwahl),
                                         std::move(wege), &p.fenster);
        // Over the main window, in its size: its frame where the main window's is.
        if (!p.fenster.isMinimized()) f->setGeometry(p.fenster.geometry());
        *offen = f;
        f->zeigen();
    });
}

} // namespace verdanto
