#include "app/assistants/kalenderanbindung_fenster.h"

#include "app/befehle_fenster.h"
#include "app/programm_fenster.h"
#include "app/reports/bildschirmdruck_fenster.h"
#include "app/werkzeugbefehle.h"
#include "assistants/vacation/kalender_fenster.h"
#include "reports/letters/bildschirmdruck.h"
#include "reports/preview/vorschaustarter_fenster.h"

#include <QPointer>

#include <memory>

namespace verdanto {

namespace {

constexpr Vorschaustart kalenderdruckstart = bildvorschaustart("kalenderdrucken", "Kalender");

Kalenumgebung umgebungbilden(Programm& p) {
    const Arbeitsstand& st = p.zustand.stand;
    Kalenumgebung u;
    u.ort.stand = st;
    u.ort.fall = st.fallnummer;
    if (st.fallnummer >= 1 && static_cast<std::size_t>(st.fallnummer) <= st.fallnamen.size())
        u.fallname = st.fallnamen[static_cast<std::size_t>(st.fallnummer - 1)];
    u.gebiet = p.zustand.rechnung.zeilenauswahl[2];
    u.hintergrund = p.zustand.parameter.farbtabelle[0];
    u.drucken = [&p](const QImage& abbild) {
        auto bild = std::make_shared<const Bild>(bildaus(abbild));
        p.vorschau().starten(kalenderdruckstart,
                             Berichtsauftrag{"Kalender", bildschirmdruckbericht(std::move(bild)), {}, {}});
    };
    u.tastenmoduszurücksetzen = [&p] { p.fenster.tastenmodusbeenden(); };
    return u;
}

} // namespace

void kalenderverbinden(Programm& p) {
    auto offen = std::make_shared<QPointer<Kalenfenster>>();
    beiumordnungschließen(p.fenster, offen);
    Umschaltfenster umschalter;
    umschalter.sichtbar = [offen] { return *offen && !(*offen)->istentladen(); };
    umschalter.zeigen = [&p, offen] {
        auto* f = new Kalenfenster(umgebungbilden(p), p.meldungen, &p.fenster);
        f->setAttribute(Qt::WA_DeleteOnClose);
        f->setWindowFlag(Qt::Window, true);
        const QRect h = p.fenster.geometry();
        f->move(h.x(), h.y());
        *offen = f;
        f->laden();
        f->zeigen();
    };
    // Like the close box: a changed calendar asks whether to store it.
    umschalter.schliessen = [offen] {
        if (*offen) (*offen)->entladen();
    };
    umschaltfenstereintragen(p.fenster.befehle().befehlsregister(), kalenderziel, std::move(umschalter));
}

Kalenfenster* kalenderfenster(Programm& p) {
    for (QWidget* w : p.fenster.findChildren<QWidget*>(QStringLiteral("Kalen"), Qt::FindDirectChildrenOnly))
        if (auto* f = dynamic_cast<Kalenfenster*>(w); f && !f->istentladen()) return f;
    return nullptr;
}

} // namespace verdanto
