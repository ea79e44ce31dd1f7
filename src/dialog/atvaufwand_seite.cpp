#include "dialog/abzugsseiten.h"
#include "dialog/atvaufwand.h"
#include "dialog/erlaeuterungsansicht.h"
#include "dialog/tablett_fenster.h"

namespace verdanto {

namespace {

void gittereinsetzen(Tablett& t, const Atvaufwandseite& s) {
    ui::Gitter& g = t.gitter1();
    g.zeilensetzen(aufwandszeilen);
    g.spaltensetzen(aufwandsspalten);
    g.festzeilensetzen(2);
    g.festspaltensetzen(1);
    g.schriftgrößesetzen(9);
    g.leerfarbesetzen(t.hintergrundfarbe());
    lagesetzen(g, s.gitterlage);
    for (int k = 0; k < aufwandsspalten; ++k)
        g.spaltenbreitesetzen(k, s.spaltenbreiten[static_cast<std::size_t>(k)]);
    for (int r = 0; r < aufwandszeilen; ++r) {
        g.zeilenhöhesetzen(r, s.zeilenhöhen[static_cast<std::size_t>(r)]);
        for (int k = 0; k < aufwandsspalten; ++k) {
            const Gitterzelle& z = s.zellen[static_cast<std::size_t>(r)][static_cast<std::size_t>(k)];
            g.textsetzen(r, k, z.text);
            g.zellhintergrundsetzen(r, k, z.hintergrund);
            g.zellschriftgrößesetzen(r, k, z.größe);
            g.zellausrichtungsetzen(r, k,
                                    z.mitte    ? ui::Ausrichtung::mitte
                                    : z.rechts ? ui::Ausrichtung::rechts
                                               : ui::Ausrichtung::links);
        }
    }
    g.sichtbarsetzen(true);
}

} // namespace

void Aufwandsseite::aufbauen(Tablett& t) {
    const Erläuterungsumgebung& e = u_.erläuterung;
    const Atvaufwandseite s = atvaufwandseite(atvaufwanddaten(e.zustand, e.stand), t.breite(), t.höhe());
    ui::Bezeichnung& titel = t.zeile(0);
    lagesetzen(titel, s.titellage);
    titel.schriftgrößesetzen(14);
    titel.beschriftungsetzen(s.titel);
    titel.sichtbarsetzen(true);
    ui::Bezeichnung& hilfe = t.zeile(1);
    lagesetzen(hilfe, s.hilfelage);
    hilfe.schriftgrößesetzen(9);
    hilfe.zeilenumbruchsetzen(true);
    hilfe.beschriftungsetzen(s.hilfetext);
    hilfe.sichtbarsetzen(true);
    gittereinsetzen(t, s);
    knöpfeeinsetzen(t, s.knöpfe, 12);
}

void Aufwandsseite::knopf(Tablett& t, int nummer) {
    const Erläuterungsumgebung& e = u_.erläuterung;
    if (nummer == 1 && e.hilfe) e.hilfe("111", "20531");
    if (nummer == 3) t.entladen();
}

} // namespace verdanto
