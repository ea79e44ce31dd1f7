#include "app/assistants/zuschlagsanbindung_fenster.h"

#include "app/befehle_fenster.h"
#include "app/fallmonatsbindung.h"
#include "app/programm_fenster.h"
#include "assistants/supplements/zuschlaege_fenster.h"
#include "basis/dateifehler.h"
#include "casefiles/jahresparameterdatei.h"
#include "reports/preview/vorschaustarter_fenster.h"
#include "reports/supplements/zuschlagsanlagedruck.h"
#include "tariffs/textkatalog.h"

#include <QPointer>

#include <memory>

namespace verdanto {

namespace {

constexpr const char* zuschlagsziel = "Zuschläge";
constexpr const char* anlagestarter = "zuschlagsanlagedrucken";
constexpr const char* anlagetitel = "Anlage zu den Zuschlägen";

std::vector<std::string> listeneinträge(const Optionsliste& liste) {
    std::vector<std::string> e;
    for (int i = 0; i < liste.größe(); ++i)
        e.push_back(liste[i]);
    return e;
}

Zuschlagsumgebung umgebungbilden(Programm& p, int seitencode) {
    Programmzustand& z = p.zustand;
    const Programmzeilen& zeilen = p.bildschirm.zeilen();
    Zuschlagsumgebung u;
    u.zustand = &z;
    u.rechner = &p.rechner;
    u.seitencode = seitencode;
    const auto fall = static_cast<std::size_t>(std::max(0, z.stand.fallnummer - 1));
    u.fallname = fall < z.stand.fallnamen.size() ? z.stand.fallnamen[fall] : std::string();
    u.dienstverhältnistext = zeilen.zeilen.at(4).beschriftung;
    u.text = [&z](int nummer) { return texteintrag(z.dateien.jahrestextdatei, nummer); };
    u.gruppenliste = listeneinträge(zeilen.listen[5]);
    u.stufenliste = listeneinträge(zeilen.listen[7]);
    u.tarifzeilennummer = p.rechner.stand().tarif.tarifzeilennummer;
    u.webseite = [&p](const std::string& adresse) { p.fenster.befehle().webseiten().öffnen(adresse); };
    u.link = [&p](const Linkanfrage& l) {
        p.fenster.befehle().ausführen(Befehl::linköffnen(l.linkcode, l.pfad, "Zuschläge", l.linknummer));
    };
    u.vorgabenspeichern = [&p] {
        try {
            jahresparameterspeichern(p.zustand.stand, p.zustand.dateien, p.zustand.parameter);
            return true;
        } catch (const Dateifehler& f) {
            p.meldungen.meldung(f.what(), Knoepfe::ok, Symbol::kritisch, "Zuschläge");
            return false;
        }
    };
    u.anlagedrucken = [&p](Zuschlagsanlage anlage) {
        const auto beschriftung = [&p](int zeile) {
            return p.bildschirm.zeilen().zeilen.at(static_cast<std::size_t>(zeile)).beschriftung;
        };
        anlage.kopf = zuschlagsanlagekopfbilden(p.zustand.stand.akteinstellungssatz, Systemuhr(),
                                                beschriftung(20), beschriftung(0));
        Berichtsauftrag auftrag;
        auftrag.titel = anlagetitel;
        auftrag.bericht = [a = std::move(anlage)](Zeichenflaeche& f) { zuschlagsanlagedrucken(f, a); };
        p.vorschau().starten(anlagestarter, std::move(auftrag));
    };
    u.tastenmoduszurücksetzen = [&p] { p.fenster.tastenmodusbeenden(); };
    return u;
}

} // namespace

void zuschlägeverbinden(Programm& p) {
    auto offen = std::make_shared<QPointer<Zuschlagsfenster>>();
    beiumordnungschließen(p.fenster, offen);
    auto bindung = std::make_shared<Fallmonatsbindung>();
    p.fenster.entladewege[zuschlagsziel] = [offen] {
        if (*offen) (*offen)->entladen();
    };
    // An assistant for a case month closes when the main window shows another one.
    auto nachher = p.fenster.nachanzeige;
    p.fenster.nachanzeige = [&p, nachher, offen, bindung] {
        if (*offen && !(*offen)->modus().vorgaben && !(fallmonatsbindung(p.zustand) == *bindung))
            (*offen)->entladen();
        if (nachher) nachher();
    };
    p.fenster.befehle().befehlsregister().eintragen(zuschlagsziel, [&p, offen, bindung](const Befehl& b) {
        if (*offen) (*offen)->entladen();
        *bindung = fallmonatsbindung(p.zustand);
        auto* f = new Zuschlagsfenster(umgebungbilden(p, b.wert), p.meldungen, &p.fenster);
        f->setAttribute(Qt::WA_DeleteOnClose);
        f->setWindowFlag(Qt::Window, true);
        // It covers the main window.
        f->setGeometry(p.fenster.geometry());
        *offen = f;
        f->zeigen();
        f->neuanzeigen();
    });
}

Zuschlagsfenster* zuschlagsfenster(Programm& p) {
    for (QWidget* w :
         p.fenster.findChildren<QWidget*>(QStringLiteral("Zuschläge"), Qt::FindDirectChildrenOnly))
        if (auto* f = dynamic_cast<Zuschlagsfenster*>(w); f && !f->istentladen()) return f;
    return nullptr;
}

} // namespace verdanto
