#include "app/assistants/urlaubsanbindung_fenster.h"

#include "app/befehle_fenster.h"
#include "app/programm_fenster.h"
#include "assistants/vacation/urlaubsber_fenster.h"
#include "assistants/vacation/urlaubsmonate.h"
#include "basis/textfeld.h"
#include "reports/preview/vorschaustarter_fenster.h"
#include "reports/vacation/urlaubsdruck.h"

#include <QPointer>

#include <memory>

namespace verdanto {

namespace {

constexpr const char* urlaubsziel = "Urlaubsber";
constexpr const char* druckstarter = "urlaubsberdrucken";
constexpr const char* titel = "Urlaubsberechnung";

std::string zeilentext(Programm& p, int zeile) {
    return getrimmt(p.bildschirm.zeilen().zeilen.at(static_cast<std::size_t>(zeile)).beschriftung);
}

// The sheet's snapshot of the case: read from the case's own month records, never from the main
// window's month buffer.
Urlaubsvorlage vorlagebilden(Programm& p) {
    const Arbeitsstand& st = p.zustand.stand;
    const Monatsrechnung& m = p.zustand.rechnung;
    Urlaubsvorlage v;
    v.fall = st.fallnummer;
    v.fallname = zeilentext(p, 0);
    v.arbeitsjahr = st.arbeitsjahr;
    v.dienstverhältnis = m.zeilenauswahl[4];
    v.geburtsdatum = m.aktstammsatz.geburtsdatum.str();
    const Urlaubsmonate monate = urlaubsmonatelesen(p.zustand.dateien, v.fall, m.zeilenauswahl[20],
                                                    m.zeilenauswahl[5], m.zeilenwerte[22]);
    const auto& gruppen = p.bildschirm.zeilen().listen[5];
    if (monate.gruppencode >= 0 && monate.gruppencode < gruppen.größe())
        v.gruppentext = getrimmt(gruppen[monate.gruppencode]);
    v.urlaubsvergütung = monate.urlaubsvergütung;
    return v;
}

void druckzeigen(Programm& p, const Urlaubsblatt& blatt) {
    const Systemuhr uhr;
    Urlaubsdruckdaten daten =
        urlaubsdruckdatenbilden(blatt, urlaubsdruckkopfbilden(p.zustand.stand.akteinstellungssatz, uhr,
                                                              zeilentext(p, 0), zeilentext(p, 5)));
    Berichtsauftrag auftrag;
    auftrag.titel = titel;
    auftrag.bericht = [d = std::move(daten)](Zeichenflaeche& f) { urlaubsblattdrucken(f, d); };
    p.vorschau().starten(druckstarter, std::move(auftrag));
}

Urlaubsumgebung umgebungbilden(Programm& p) {
    Urlaubsumgebung u;
    u.stand = p.zustand.stand;
    u.vorlage = vorlagebilden(p);
    u.link = [&p](const Linkanfrage& l) {
        p.fenster.befehle().ausführen(Befehl::linköffnen(l.linkcode, l.pfad, titel, l.linknummer));
    };
    u.drucken = [&p](const Urlaubsblatt& blatt) { druckzeigen(p, blatt); };
    u.tastenmoduszurücksetzen = [&p] { p.fenster.tastenmodusbeenden(); };
    return u;
}

} // namespace

void urlaubverbinden(Programm& p) {
    auto offen = std::make_shared<QPointer<Urlaubsberfenster>>();
    beiumordnungschließen(p.fenster, offen);
    p.fenster.befehle().befehlsregister().eintragen(urlaubsziel, [&p, offen](const Befehl&) {
        // One sheet: opening it again brings it to the front, still on its own case.
        if (*offen && !(*offen)->istentladen()) {
            (*offen)->raise();
            (*offen)->activateWindow();
            return;
        }
        auto* f = new Urlaubsberfenster(umgebungbilden(p), p.meldungen, &p.fenster);
        f->setAttribute(Qt::WA_DeleteOnClose);
        f->setWindowFlag(Qt::Window, true);
        f->setGeometry(p.fenster.geometry());
        *offen = f;
        f->zeigen();
        f->laden();
    });
}

Urlaubsberfenster* urlaubsfenster(Programm& p) {
    for (QWidget* w :
         p.fenster.findChildren<QWidget*>(QStringLiteral("Urlaubsber"), Qt::FindDirectChildrenOnly))
        if (auto* f = dynamic_cast<Urlaubsberfenster*>(w); f && !f->istentladen()) return f;
    return nullptr;
}

} // namespace verdanto
