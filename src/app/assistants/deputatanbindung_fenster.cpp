#include "app/assistants/deputatanbindung_fenster.h"

#include "app/befehle_fenster.h"
#include "app/fallmonatsbindung.h"
#include "app/programm_fenster.h"
#include "app/reports/bildschirmdruck_fenster.h"
#include "assistants/parttime/deputat_fenster.h"
#include "assistants/parttime/deputatuebertrag.h"
#include "assistants/parttime/gehaltsfaktoren_seite.h"
#include "basis/befehlsgrenze.h"
#include "basis/textfeld.h"
#include "reports/letters/bildschirmdruck.h"
#include "reports/preview/vorschaustarter_fenster.h"

#include <QPointer>

#include <memory>

namespace verdanto {

namespace {

constexpr const char* deputatziel = "zahlenrechnen";
constexpr const char* falschermonat = "Das Fenster gehört zu einem anderen Monat. Bitte neu öffnen.";
constexpr Vorschaustart druckstart = bildvorschaustart("deputatdrucken", "Teilzeitfaktor bei Deputatänderung");

Deputatfall deputatfall(const Programm& p) {
    const Monatsrechnung& m = p.zustand.rechnung;
    Deputatfall f;
    f.wahl21 = m.zeilenauswahl[21];
    f.dienstverhältnis = m.zeilenauswahl[4];
    f.element5 = m.zeilenauswahl[5];
    f.tarifgebiet = m.zeilenauswahl[2];
    f.regelstunden = m.zeilenwerte[0];
    f.eigenstunden = m.zeilenwerte[1];
    f.tagebasis = m.zeilenwerte[2];
    f.vollzeitbrutto = m.zeilenwerte[20];
    f.teilzeitfaktor = p.rechner.stand().teilzeitfaktor;
    f.wochenstunden = p.zustand.parameter.aktvorgabensatz.wochenstunden;
    return f;
}

std::string monatsname(const Programm& p) {
    const auto& namen = p.bildschirm.zeilen().listen.monatsnamen;
    const int monat = p.zustand.rechnung.zeilenauswahl[20];
    if (monat < 0 || static_cast<std::size_t>(monat) >= namen.size()) return {};
    return getrimmt(namen[static_cast<std::size_t>(monat)]);
}

// The window's one write: refused for another case month than the one it was opened for, and where
// the main window takes no input (REAL lock, year view).
bool übertragen(Programm& p, const Fallmonatsbindung& bindung, const Deputatrechnung& r) {
    if (!(fallmonatsbindung(p.zustand) == bindung)) {
        p.meldungen.meldung(falschermonat, Knoepfe::ok, Symbol::ausruf);
        return false;
    }
    if (p.fenster.steuerung().eingabeverweigert()) return false;
    if (!deputatübertragen(p.zustand, p.rechner, p.meldungen, {r.faktor(), r.tagevorhanden(), r.zeitraum2hattage()}))
        return false;
    p.fenster.zeilenanzeigen();
    return true;
}

void seitenverbinden(Programm& p) {
    auto u = std::make_shared<Teilzeitseitenumgebung>(Teilzeitseitenumgebung{
        p.zustand, p.rechner.stand(),
        [&p](int zeile) {
            const auto& beschriftung = p.bildschirm.bild().beschriftung;
            if (zeile < 0 || static_cast<std::size_t>(zeile) >= beschriftung.size()) return std::string();
            return beschriftung[static_cast<std::size_t>(zeile)].value_or(std::string());
        },
        [&p] { return hauptfenstermasse(p.fenster); },
        [&p] {
            const QWidget* knopf = p.fenster.findChild<const QWidget*>(QStringLiteral("z7"));
            return knopf ? knopf->font().pointSizeF() : 8.25;
        }});
    teilzeitseiteneintragen(p.tablett.seiten(), std::move(u));
}

} // namespace

void deputatverbinden(Programm& p) {
    seitenverbinden(p);
    auto offen = std::make_shared<QPointer<Deputatfenster>>();
    beiumordnungschließen(p.fenster, offen);
    p.fenster.entladewege[deputatziel] = [offen] {
        if (*offen) (*offen)->entladen();
    };
    p.fenster.befehle().befehlsregister().eintragen(deputatziel, [&p, offen](const Befehl&) {
        if (*offen) (*offen)->entladen();
        const Fallmonatsbindung bindung = fallmonatsbindung(p.zustand);
        Deputatfenster::Wege wege;
        wege.übertragen = [&p, bindung](const Deputatrechnung& r) {
            bool fertig = false;
            befehlsgrenze(p.meldungen, [&] { fertig = übertragen(p, bindung, r); });
            return fertig;
        };
        wege.drucken = [&p](const QImage& bild) {
            auto geteilt = std::make_shared<const Bild>(bildaus(bild));
            p.vorschau().starten(druckstart, Berichtsauftrag{"Teilzeitfaktor bei Deputatänderung",
                                                             bildschirmdruckbericht(std::move(geteilt)), {}, {}});
        };
        wege.tastenmoduszurücksetzen = [&p] { p.fenster.befehle().tastenmoduszurücksetzen(); };
        auto* f = new Deputatfenster(Deputatrechnung(deputatfall(p)), monatsname(p), std::move(wege), &p.fenster);
        f->setAttribute(Qt::WA_DeleteOnClose);
        // At the main window's top left; the main window stays usable.
        f->move(p.fenster.geometry().topLeft());
        *offen = f;
        f->zeigen();
    });
}

} // namespace verdanto
