#include "app/assistants/svanbindung_fenster.h"

#include "app/befehle_fenster.h"
#include "app/fallmonatsbindung.h"
#include "app/programm_fenster.h"
#include "basis/befehlsgrenze.h"
#include "insurance/sozialversicherung_fenster.h"
#include "insurance/svuebertrag.h"
#include "lines/zeileneingabe.h"

#include <QPointer>

#include <memory>

namespace verdanto {

namespace {

// The decided options of the column go into the month; then lines 33 to 40 and 26 run through the line
// input as a choice of the user would, each recalculating the month and carrying it forward.
void übertragausführen(Programm& p, const Svzeileneingabe& zeileneingabe, const Svvorschlag& ergebnis,
                       int spalte, const Sozialversicherungssatz& blatt) {
    Programmzustand& z = p.zustand;
    Monatslauf lauf = p.rechner.lauf(z);
    Zeileneingabe eingabe{lauf, p.zeilenhandler, p.falldienste, p.fenster};
    eingabe.seitencode = lauf.stand.schalter.seitencode;
    const bool übertragen = befehlsgrenze(p.meldungen, [&] {
        svübertragausführen(eingabe, zeileneingabe, ergebnis, spalte, blatt);
    });
    p.bildschirm.bildschirmaktualisieren(z);
    if (!übertragen) return;

    if (!svmehrfachzone(z.rechnung)) return;
    const int antwort = p.meldungen.meldung(
        "Für die Berechnung der Sozialversicherungsbeiträge in der Gleitzone\r"
        "bei mehreren Beschäftigungen ist eine besondere Berechnung "
        "durchzuführen.\rWollen Sie dafür den Assistenten aufrufen?",
        Knoepfe::janein, Symbol::frage, "Assistent für die Gleitzonen-Berechnung aufrufen?");
    if (antwort == antwortja) p.fenster.befehle().iconklicken(38);
}

} // namespace

void svfensterverbinden(Programm& p, Svzeileneingabe zeileneingabe) {
    if (!zeileneingabe)
        zeileneingabe = [](Zeileneingabe& e, int zeile, int option) {
            return zeileneingabeverarbeiten(e, zeile, option);
        };
    auto offen = std::make_shared<QPointer<Sozialversicherungsfenster>>();
    beiumordnungschließen(p.fenster, offen);
    auto bindung = std::make_shared<Fallmonatsbindung>();
    p.fenster.nachanzeige = [&p, offen, bindung] {
        if (*offen && !(fallmonatsbindung(p.zustand) == *bindung)) (*offen)->verwerfen();
    };
    p.fenster.befehle().befehlsregister().eintragen("SV", [&p, offen, bindung, zeileneingabe](const Befehl&) {
        if (*offen) {
            (*offen)->raise();
            return;
        }
        const Programmzustand& z = p.zustand;
        const Monatsrechnung& m = z.rechnung;
        const auto fall = static_cast<std::size_t>(m.zeilenauswahl[0]);
        Svfensterumgebung u;
        u.userpfad = z.stand.userpfad();
        u.arbeitsjahr = z.stand.arbeitsjahr;
        u.fallnummer = m.zeilenauswahl[0] + 1;
        u.bundesland = m.zeilenauswahl[2];
        u.fallname = fall < z.stand.fallnamen.size() ? z.stand.fallnamen[fall] : std::string();
        u.fall = svfallbilden(m, z.parameter, z.stand.arbeitsjahr);
        u.optionstext = [&p](int zeile, int option) { return p.bildschirm.zeilen().listen[zeile][option]; };
        // A record of the link list, not a path word: the link router reads the address there.
        u.hilfe = [&p](const std::string& code, int linknummer) {
            p.fenster.befehle().ausführen(Befehl::linköffnen(code, std::string(), "Hilfe", linknummer));
        };
        u.übertragverweigert = [&p] { return p.fenster.steuerung().eingabeverweigert(); };
        u.übertragen = [&p, zeileneingabe](const Svvorschlag& e, int spalte, const Sozialversicherungssatz& blatt) {
            übertragausführen(p, zeileneingabe, e, spalte, blatt);
        };
        u.beigeschlossen = [&p] { p.fenster.befehle().tastenmoduszurücksetzen(); };
        auto* f = new Sozialversicherungsfenster(std::move(u), p.meldungen, &p.fenster);
        f->setAttribute(Qt::WA_DeleteOnClose);
        if (!f->laden()) {
            f->deleteLater();
            return;
        }
        // Over the main window, in its size.
        f->setGeometry(p.fenster.geometry());
        *bindung = fallmonatsbindung(z);
        *offen = f;
        f->zeigen();
    });
}

} // namespace verdanto
