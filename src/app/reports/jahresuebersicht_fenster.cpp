#include "app/reports/jahresuebersicht_fenster.h"

#include "app/befehle_fenster.h"
#include "app/interchange/exportanbindung_fenster.h"
#include "app/interchange/tabellenexportanbindung_fenster.h"
#include "app/programm_fenster.h"
#include "app/reports/jahresuebersichtfall.h"
#include "basis/befehlsgrenze.h"
#include "casefiles/einstellungen.h"
#include "platform/ui/massstab.h"
#include "reports/annual/jahresuebersicht_fenster.h"
#include "reports/preview/vorschaustarter_fenster.h"

#include <QPointer>
#include <QScreen>

namespace verdanto {

namespace {

// The printout of each view: its target and name, until the printouts are built.
struct Ansichtsdruck {
    const char* ziel;
    const char* name;
};
Ansichtsdruck ansichtsdruck(int ansicht) {
    switch (ansicht) {
    case ansichtgehaltundaufwand:
        return {"AG_Übersicht2", "Gehälter und Arbeitgeberaufwand drucken"};
    case ansichtarbeitgeberaufwand:
        return {"agsicht", "Arbeitgeberaufwand drucken"};
    case ansichteinstellungen:
        return {"kontrolledrucken2", "Kontrolle der Einstellungen drucken"};
    default:
        return {"ansicht", "Monatsgehälter drucken"};
    }
}

struct Bildschirmtwips {
    int breite = 0;
    int höhe = 0;
};

Bildschirmtwips bildschirmtwips(const QWidget& fenster) {
    const QScreen* schirm = fenster.screen();
    if (!schirm) return {28800, 16200};
    const ui::Massstab m = ui::Massstab::bildschirm(&fenster);
    const QRect r = schirm->availableGeometry();
    return {m.twips(r.width()), m.twips(r.height())};
}

int zahl(const std::string& text) {
    try {
        return std::stoi(text);
    } catch (const std::exception&) {
        return 0;
    }
}

void monatöffnen(Programm& p, int fall, int monatsindex) {
    Hauptfenstersteuerung& s = p.fenster.steuerung();
    if (fall != p.zustand.stand.fallnummer) {
        s.fallnummergeändert(std::to_string(fall));
        p.fenster.fallboxtextsetzen(std::to_string(fall));
    }
    s.monatklicken(monatsindex);
}

void fensterzeigen(Programm& p, QPointer<Jahresübersichtfenster>& offen, int fall, int ansicht) {
    if (offen) {
        offen->öffnen(fall, ansicht);
        offen->raise();
        return;
    }
    Arbeitsstand& st = p.zustand.stand;
    const Bildschirmtwips schirm = bildschirmtwips(p.fenster);
    const Rechteck platz = jahresfensterplatz(
        {st.form3oben, st.form3links, st.form3höhe, zahl(st.form3breite)}, schirm.breite, schirm.höhe);
    Jahresübersichtzustand zustand;
    zustand.ansicht = ansicht;
    zustand.übersichtsfall = fall;
    Jahresübersichtfenster::Wege wege;
    // A file that cannot be read leaves an empty grid and says why; the window stays usable.
    wege.ansichtbauen = [&p, schirm](const Jahresübersichtzustand& ü, int gitterhöhe) {
        Jahresraster raster;
        befehlsgrenze(p.meldungen, [&] {
            raster = jahresansichtbilden(p.zustand, p.bildschirm.zeilen(), ü, gitterhöhe, schirm.breite);
        });
        return raster;
    };
    wege.monatöffnen = [&p](int f, int m) { monatöffnen(p, f, m); };
    wege.hilfe = [&p] { p.fenster.linköffnen("111", "31"); };
    // The export takes the view the window shows at the click.
    wege.exportieren = [&p] {
        const Jahresübersichtfenster* f = offenejahresübersicht(p);
        p.fenster.befehle().ausführen(
            Befehl::fensteröffnen("export", "Daten exportieren", f ? f->zustand().ansicht : 0));
    };
    // A built printout draws the case and months the window shows into the preview; one not built
    // yet says so by name.
    wege.drucken = [&p](const Jahresübersichtzustand& ü) {
        const Ansichtsdruck d = ansichtsdruck(ü.ansicht);
        const Berichtskatalog::Erstellung* erstellung = p.berichte.finden(d.ziel);
        if (!erstellung || !vorschaustartfinden(d.ziel)) {
            p.fenster.befehle().ausführen(Befehl::berichtzeigen(d.ziel, d.name, ü.ansicht));
            return;
        }
        Startvorgaben vorgaben;
        vorgaben.fall = ü.übersichtsfall;
        vorgaben.monateeinzeln = ü.monateeinzeln;
        befehlsgrenze(p.meldungen, [&] {
            if (auto auftrag = (*erstellung)(vorgaben)) p.vorschau().starten(d.ziel, std::move(*auftrag));
        });
    };
    wege.beigeschlossen = [&p](const Rechteck& r) {
        exportdialogschließen(p, {ansichtgehaltundaufwand, ansichtmonatsgehälter, ansichtarbeitgeberaufwand});
        Arbeitsstand& s = p.zustand.stand;
        s.form3oben = r.oben;
        s.form3links = r.links;
        s.form3höhe = r.höhe;
        s.form3breite = std::to_string(r.breite);
        einstellungenspeichern(s, p.zustand.dateien);
        p.fenster.befehle().tastenmoduszurücksetzen();
    };
    auto* f = new Jahresübersichtfenster(zustand, st.fallanzahl, platz, p.zustand.parameter.farbtabelle[0],
                                         std::move(wege), &p.fenster);
    f->setAttribute(Qt::WA_DeleteOnClose);
    offen = f;
    f->zeigen();
}

} // namespace

Jahresübersichtöffner jahresübersichtverbinden(Programm& p) {
    // The one window of the overview, while it is open.
    auto offen = std::make_shared<QPointer<Jahresübersichtfenster>>();
    beiumordnungschließen(p.fenster, offen);
    Jahresübersichtöffner öffnen = [&p, offen](int fall, int ansicht) {
        fensterzeigen(p, *offen, fall, ansicht);
    };
    p.fenster.befehle().befehlsregister().eintragen(
        "Form3", [&p, öffnen](const Befehl& b) { öffnen(p.zustand.stand.fallnummer, b.wert); });
    return öffnen;
}

} // namespace verdanto
