#include "dialog/hotlineseite.h"
#include "dialog/tablett_fenster.h"

#include <memory>

namespace verdanto {

void Hotlineseite::aufbauen(Tablett& t) {
    const auto& texte = hotlinetexte();
    for (int i = 0; i < static_cast<int>(texte.size()); ++i) {
        ui::Bezeichnung& z = t.zeile(i);
        z.beschriftungsetzen(texte[static_cast<std::size_t>(i)]);
        z.lagesetzen(200, 270 * i, 5000, 270);
        z.sichtbarsetzen(true);
    }
    for (const Hotlineknopf& k : hotlineknöpfe()) {
        ui::Befehlsknopf& b = t.befehl(k.knopf);
        b.beschriftungsetzen(k.beschriftung);
        b.schriftgrößesetzen(10);
        b.lagesetzen(200, k.oben, 3000, 400);
        b.sichtbarsetzen(true);
    }
}

void Hotlineseite::knopf(Tablett& t, int nummer) {
    for (const Hotlineknopf& k : hotlineknöpfe()) {
        if (k.knopf != nummer) continue;
        if (k.link.linkcode.empty())
            t.entladen();
        else if (u_.link)
            u_.link(k.link);
        return;
    }
}

void hotlineseiteeintragen(Seitenregister& register_, Hotlineseitenumgebung& u) {
    register_.eintragen(hotlineseitencode, [&u] { return std::make_unique<Hotlineseite>(u); });
}

} // namespace verdanto
