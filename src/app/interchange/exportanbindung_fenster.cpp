#include "app/interchange/exportanbindung_fenster.h"

#include "app/befehle_fenster.h"
#include "app/programm_fenster.h"
#include "interchange/export_fenster.h"
#include "interchange/exportanleitung.h"
#include "interchange/exportname.h"
#include "reports/preview/vorschaustarter_fenster.h"

#include <memory>

namespace verdanto {

namespace {

// The printed steps: portrait over the main window, like the letters.
constexpr Vorschaustart anleitungsstart{"exportanleitungdrucken", "exportanleitung", 0, Ausrichtung::hochformat, {},
                                        11500, Vorschauhöhe::hauptfenster, 0, 400, 600};

// The view the open dialog was opened for.
struct Offenerexport {
    QPointer<Exportfenster> fenster;
    int ansicht = 0;
};

void öffnen(Programm& p, Offenerexport& offen, const Befehl& b) {
    const Exportquellen::Quelle* quelle = p.exportquellen.finden(b.wert);
    if (!quelle) {
        p.meldungen.meldung(befehlnichtverfügbar(b.name), Knoepfe::ok, Symbol::information, nichtverfügbartitel);
        return;
    }
    // The dialog of the same view keeps the name the user may have changed; a dialog of another view
    // gives way, so that name, view and data always belong together.
    if (offen.fenster && !offen.fenster->istentladen()) {
        if (offen.ansicht == b.wert) {
            offen.fenster->raise();
            offen.fenster->activateWindow();
            return;
        }
        offen.fenster->entladen();
    }
    std::optional<Exportauftrag> auftrag = (*quelle)();
    if (!auftrag) return;
    const Arbeitsstand& st = p.zustand.stand;
    auto uhr = std::make_shared<Systemuhr>();
    Exportfenster::Auftrag a;
    a.vorschlag = exportnamevorschlag(b.wert, auftrag->monat, st.arbeitsjahr, auftrag->fallname, uhr->heute(),
                                      uhr->tageszeit());
    a.ordner = st.userpfad();
    a.arbeitsjahr = st.arbeitsjahr;
    a.uhr = uhr;
    a.inhalt = std::move(auftrag->inhalt);
    Exportfenster::Wege wege;
    const std::string ordner = a.ordner.string();
    wege.anleitungdrucken = [&p, ordner](const std::string& name) {
        p.vorschau().starten(anleitungsstart,
                             Berichtsauftrag{exportdialogtitel, exportanleitungbericht(name, ordner), {}, {}});
    };
    wege.beigeschlossen = [&p](bool esc) {
        if (esc) p.fenster.befehle().tastenmoduszurücksetzen();
    };
    auto* f = new Exportfenster(std::move(a), p.meldungen, std::move(wege), &p.fenster);
    f->setAttribute(Qt::WA_DeleteOnClose);
    offen.fenster = f;
    offen.ansicht = b.wert;
    f->setProperty(exportansichteigenschaft, b.wert);
    p.exportdialog = f;
    f->zeigen();
}

} // namespace

void exportdialogschließen(Programm& p, std::initializer_list<int> ansichten) {
    if (!p.exportdialog) return;
    const int ansicht = p.exportdialog->property(exportansichteigenschaft).toInt();
    for (const int a : ansichten)
        if (a == ansicht) {
            p.exportdialog->close();
            return;
        }
}

void exportverbinden(Programm& p) {
    auto offen = std::make_shared<Offenerexport>();
    p.fenster.befehle().befehlsregister().eintragen("export", [&p, offen](const Befehl& b) { öffnen(p, *offen, b); });
}

} // namespace verdanto
