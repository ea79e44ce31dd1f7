#include "dialog/beitragsgrenzentabelle.h"
#include "dialog/erlaeuterungsansicht.h"
#include "dialog/erlaeuterungsseiten.h"
#include "dialog/sverlaeuterung.h"

namespace verdanto {

namespace {

Erläuterungsseite svseite(const Erläuterungsumgebung& u, int breite) {
    const Svzweigtexte zweige = u.svzweigtexte ? u.svzweigtexte() : Svzweigtexte{};
    return sverläuterung(sverläuterungsdaten(u.zustand, u.stand, zweige), breite);
}

Grenzentabelle grenzen(const Erläuterungsumgebung& u) {
    return beitragsgrenzentabelle(grenzendatenlesen(u.zustand, u.stand.svrechenwerte));
}

void gitterformen(Tablett& t, ui::Gitter& g, int oben) {
    const int breite = t.breite();
    const int höhe = std::max(t.höhe() - oben, 2100);
    g.zeilensetzen(Grenzentabelle::zeilen);
    g.spaltensetzen(Grenzentabelle::spalten);
    g.festspaltensetzen(1);
    g.festzeilensetzen(5);
    g.schriftgrößesetzen(10);
    g.balkensetzen(ui::Gitterbalken::keine);
    g.leerfarbesetzen(fensterhintergrund);
    for (int s = 0; s < Grenzentabelle::spalten; ++s)
        g.spaltenbreitesetzen(s, (breite - 200) / 7 + (s == 2 || s == 5 ? 35 : 0));
    const int h = höhe / 21;
    for (int z = 0; z < Grenzentabelle::zeilen; ++z) {
        int zeilenhöhe = h;
        if (z == 4 || z == 18) zeilenhöhe = 50;
        if (z == 0 || z == 19 || z == 20) zeilenhöhe = h + 50;
        if (z == 1) zeilenhöhe = h + 60;
        g.zeilenhöhesetzen(z, zeilenhöhe);
    }
    g.lagesetzen(0, oben, breite, 19 * h + 450);
    g.verbindensetzen(true);
    for (int z = 0; z < Grenzentabelle::zeilen; ++z)
        g.zeileverbindensetzen(z, z == 0 || z == 5 || z == 19 || z == 20);
}

void gitterfüllen(ui::Gitter& g, const Grenzentabelle& tabelle) {
    for (int z = 0; z < Grenzentabelle::zeilen; ++z)
        for (int s = 0; s < Grenzentabelle::spalten; ++s) {
            const auto zi = static_cast<std::size_t>(z);
            const auto si = static_cast<std::size_t>(s);
            g.textsetzen(z, s, tabelle.text[zi][si]);
            if (tabelle.farbe[zi][si]) g.zellhintergrundsetzen(z, s, *tabelle.farbe[zi][si]);
            if (z <= 3)
                g.zellausrichtungsetzen(z, s, ui::Ausrichtung::mitte);
            else if ((z == 19 || z == 20) && s != 0 && s != 3 && s != 6) {
                g.zellausrichtungsetzen(z, s, ui::Ausrichtung::rechts);
                g.zellschriftgrößesetzen(z, s, 8); // the captions fill two columns of a narrow dialog
            } else if (s > 0)
                g.zellausrichtungsetzen(z, s, ui::Ausrichtung::rechts);
        }
}

} // namespace

void Sverläuterungsseite::aufbauen(Tablett& t) {
    const Erläuterungsseite seite = svseite(u_, t.breite());
    erläuterungeinsetzen(t, seite);
    ui::Gitter& g = t.gitter1();
    gitterformen(t, g, seite.zeilen.at(24).kastenlage.oben + 300);
    gitterfüllen(g, grenzen(u_));
    g.sichtbarsetzen(true);
}

void Sverläuterungsseite::knopf(Tablett& t, int nummer) {
    if (nummer == 1) {
        if (u_.berechnungdrucken) u_.berechnungdrucken(svseitencode, svseite(u_, t.breite()));
    } else if (nummer == 3) {
        if (u_.hilfe) u_.hilfe("111", "20420");
    } else if (nummer == 2) {
        t.entladen();
    }
}

void Sverläuterungsseite::zeilenklick(Tablett& t, int) {
    t.entladen();
}

} // namespace verdanto
