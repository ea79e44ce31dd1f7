#include "app/reports/kostendruckanbindung_fenster.h"

#include "app/befehle_fenster.h"
#include "app/programm_fenster.h"
#include "reports/costs/kostendruck.h"
#include "reports/costs/kostenfenster_fenster.h"
#include "reports/costs/kostenlistendruck.h"
#include "reports/costs/kostenmonatsdruck.h"
#include "reports/costs/leistungsentgeltdruck.h"
#include "reports/preview/vorschaustarter_fenster.h"

#include <QPointer>

namespace verdanto {

namespace {

using Kostenbericht = void (*)(Zeichenflaeche&, const Kostendruckdaten&);

// The window the command came from: the one open employer cost window.
Kostenfenster* kostenfenster(Programm& p) {
    for (QWidget* w : p.fenster.findChildren<QWidget*>(QStringLiteral("Form2"), Qt::FindDirectChildrenOnly))
        if (auto* f = dynamic_cast<Kostenfenster*>(w); f && !f->istentladen()) return f;
    return nullptr;
}

// The copy is taken now; the preview, the printer and a PDF draw the same pages from it.
void vorschauzeigen(Programm& p, Kostenfenster& f, const char* starter, const char* titel,
                    Kostenbericht bericht) {
    const Arbeitsstand& st = p.zustand.stand;
    const Systemuhr uhr;
    Kostendruckdaten daten = kostendruckdatenbilden(
        f.aufstellung(), kostendruckkopfbilden(st.akteinstellungssatz, st.arbeitsjahr, st.arbeitsebene, uhr),
        f.seitenwechsel());
    Berichtsauftrag auftrag;
    auftrag.titel = titel;
    auftrag.bericht = [bericht, d = std::move(daten)](Zeichenflaeche& z) { bericht(z, d); };
    p.vorschau().starten(starter, std::move(auftrag));
}

void monatedrucken(Programm& p) {
    Kostenfenster* f = kostenfenster(p);
    if (!f) return;
    vorschauzeigen(p, *f, "kostenmonatsdruck", "Monatsgehälter", &monatsblattdrucken);
    f->druckoptionenlöschen();
}

// Cancel in the page-break question opens nothing and leaves "Gehälter" chosen.
void gehälterdrucken(Programm& p) {
    QPointer<Kostenfenster> f = kostenfenster(p);
    if (!f) return;
    const std::optional<bool> seitenwechsel = seitenwechselfragen(p.meldungen, f->aufstellung().ansicht());
    if (!seitenwechsel || !f || f->istentladen()) return;
    f->seitenwechselsetzen(*seitenwechsel);
    vorschauzeigen(p, *f, "kostengehälterdruck", "Aufsummierung der Jahresgehälter", &gehälterlistedrucken);
    f->druckoptionenlöschen();
}

void leistungsentgeltdrucken(Programm& p) {
    if (Kostenfenster* f = kostenfenster(p))
        vorschauzeigen(p, *f, "kostenleistungsentgeltdruck", "Leistungsentgelte",
                       &leistungsentgeltlistedrucken);
}

} // namespace

void kostendruckeverbinden(Programm& p) {
    Befehlsregister& r = p.fenster.befehle().befehlsregister();
    r.eintragen("kostenmonatsdruck", [&p](const Befehl&) { monatedrucken(p); });
    r.eintragen("kostengehälterdruck", [&p](const Befehl&) { gehälterdrucken(p); });
    r.eintragen("kostenleistungsentgeltdruck", [&p](const Befehl&) { leistungsentgeltdrucken(p); });
}

} // namespace verdanto
