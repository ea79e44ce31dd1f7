#include "dialog/linkseite.h"
#include "dialog/tablett_fenster.h"

#include <memory>

namespace verdanto {

namespace {

constexpr Farbwert kastengrau = rgbfarbe(192, 192, 192);
constexpr Farbwert kastenblau = rgbfarbe(0, 0, 192);

void überschrift(Tablett& t, int i, const char* text, int links, int breite) {
    ui::Bezeichnung& z = t.zeile(i);
    z.beschriftungsetzen(text);
    z.schriftgrößesetzen(12);
    z.fettsetzen(true);
    z.lagesetzen(links, 600, breite, 350);
    z.sichtbarsetzen(true);
}

} // namespace

void Linkseite::aufbauen(Tablett& t) {
    const int w = t.breite();
    const auto& tabelle = linkkastentabelle();
    for (int k = 1; k <= linkkästen; ++k) {
        const int reihe = (k - 1) % 14 + 1;
        ui::Tafel& kasten = t.kasten(k);
        kasten.lagesetzen(k <= 14 ? 500 : w / 2, 500 * reihe + 500, 5000, 450);
        kasten.hintergrundfarbesetzen(kastengrau);
        kasten.schriftfarbesetzen(kastenblau);
        kasten.fettsetzen(true);
        kasten.ausrichtungsetzen(ui::Ausrichtung::links);
        kasten.aussenkantesetzen(ui::Kante::erhaben);
        kasten.beschriftungsetzen(tabelle[static_cast<std::size_t>(k - 1)].beschriftung);
        kasten.sichtbarsetzen(true);
    }
    überschrift(t, 0, "Nützliche Links ins Internet", w / 2, 5500);
    überschrift(t, 14, "    Gesetze im Internet:", 500, 5000);
    t.befehl(2).beschriftungsetzen("Schließen");
    t.befehl(2).schriftgrößesetzen(10);
    t.befehl(2).lagesetzen(200, 100, w - 400, 400);
    t.befehl(2).sichtbarsetzen(true);
}

void Linkseite::tafel(Tablett& t, int index) {
    if (index < 1 || index > linkkästen) return;
    // Only the box clicked last stands raised.
    for (int k = 1; k <= linkkästen; ++k)
        t.kasten(k).aussenkantesetzen(k == index ? ui::Kante::erhaben : ui::Kante::keine);
    if (u_.link) u_.link(linkkastentabelle()[static_cast<std::size_t>(index - 1)].link);
}

void Linkseite::knopf(Tablett& t, int nummer) {
    if (nummer == 2) t.entladen();
}

void linkseiteeintragen(Seitenregister& register_, Linkseitenumgebung& u) {
    for (int code : {linkseitencode, linkseitencode2})
        register_.eintragen(code, [&u] { return std::make_unique<Linkseite>(u); });
}

} // namespace verdanto
