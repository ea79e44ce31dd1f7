#include "app/zeilenlinks_fenster.h"

#include "app/befehle_fenster.h"
#include "app/programm_fenster.h"
#include "app/zeilenbefehle.h"
#include "dialog/vorschrift.h"
#include "dialog/zeilenhilfe.h"
#include "platform/ui/befehlsknopf.h"

namespace verdanto {

namespace {

std::string beschriftung(const Programm& p, const char* name) {
    const auto* knopf = dynamic_cast<const ui::Befehlsknopf*>(p.fenster.elemente().finden(name));
    return knopf ? knopf->beschriftung() : std::string();
}

void öffnen(Programm& p, const Linkanfrage& anfrage) {
    p.linkrouter.öffnen(anfrage, p.linkumfeld(), p.fenster.befehle().webseiten(), p.meldungen);
}

void vorschriftöffnen(Programm& p, int zeile) {
    const Monatsrechnung& m = p.zustand.rechnung;
    const Vorschriftlage lage{m.zeilenauswahl,
                              m.monatsanzeige,
                              p.zustand.stand.arbeitsjahr,
                              m.aktmonatssatz.egoschlüssel,
                              beschriftung(p, "TVD"),
                              beschriftung(p, "z6")};
    const Vorschriftantwort a = vorschrift(zeile, lage);
    switch (a.ziel) {
    case Vorschriftziel::seite:
        öffnen(p, a.link);
        return;
    case Vorschriftziel::jahresexport:
        p.meldungen.meldung(jahresexporttext, Knoepfe::ok, Symbol::keins, jahresexporttitel);
        return;
    case Vorschriftziel::export_:
        p.fenster.befehle().ausführen(Befehl::fensteröffnen(exportziel, "Export der Monatswerte"));
        return;
    }
}

} // namespace

void zeilenlinksverbinden(Programm& p) {
    Befehlsregister& r = p.fenster.befehle().befehlsregister();
    r.eintragen(zeilenhilfeziel,
                [&p](const Befehl& b) { öffnen(p, zeilenhilfe(b.wert, p.zustand.rechnung.zeilenauswahl)); });
    r.eintragen(vorschriftziel, [&p](const Befehl& b) { vorschriftöffnen(p, b.wert); });
    r.eintragen(sonderzahlungsgesetzziel, [&p](const Befehl& b) { öffnen(p, sonderzahlungsgesetz(b.wert)); });
}

} // namespace verdanto
