/*
 * Puts the month's deductions into the shared dialog, either as one grid or as the levy
 * explanation, depending on the case's fund and employment relation. aufbauen picks the view, and
 * each view first stores its own page code in the dialog; knopf and zeilenklick read that code
 * back to know which view they serve. Texts are built from the current case state each time a view
 * is shown. The callbacks of the environment may be empty, so each is tested before it is called.
 */
#include "dialog/abzuegeseite.h"
#include "dialog/abzugsseiten.h"
#include "dialog/atvaufwand.h"
#include "dialog/atverlaeuterung.h"
#include "dialog/erlaeuterungsansicht.h"
#include "dialog/seitencodes.h"
#include "dialog/steuererlaeuterung.h"
#include "dialog/sverlaeuterung.h"
#include "dialog/tablett_fenster.h"
#include "dialog/versorgungsumlageseite.h"

namespace verdanto {

namespace {

constexpr int steuerbreite = 9000; // the explanations' own layout; the grid takes only their texts

std::string beschriftungvon(const Abzugsumgebung& u, int zeile) {
    return u.beschriftung ? u.beschriftung(zeile) : std::string();
}

// The explanations go in as tax, social insurance, pension; gitterspalte in abzügegitter has to
// match the column order of the buffer that results.
Druckzeilen zeilenvon(const Abzugsumgebung& u) {
    const Erläuterungsumgebung& e = u.erläuterung;
    const Svzweigtexte zweige = e.svzweigtexte ? e.svzweigtexte() : Svzweigtexte{};
    return druckzeilen(steuererläuterung(steuererläuterungsdaten(e.zustand, e.stand), steuerbreite),
                       sverläuterung(sverläuterungsdaten(e.zustand, e.stand, zweige), steuerbreite),
                       atverläuterung(atverläuterungsdaten(e.zustand, e.stand)));
}

void gittereinsetzen(ui::Gitter& g, const Abzugsgitter& a) {
    g.zeilensetzen(abzugszeilen);
    g.spaltensetzen(abzugsspalten);
    g.festzeilensetzen(1);
    g.festspaltensetzen(0);
    g.schriftartsetzen("Arial");
    g.schriftgrößesetzen(9.25);
    g.fettsetzen(false);
    g.hintergrundfarbesetzen(rgbfarbe(255, 255, 255));
    g.leerfarbesetzen(rgbfarbe(255, 255, 255));
    g.balkensetzen(ui::Gitterbalken::keine);
    // The title stands in every cell of row 0, which merges them into one.
    g.verbindensetzen(true);
    // Merging is switched off explicitly below the title, so equal neighbours there, such as two
    // empty cells, stay separate.
    for (int r = 0; r < abzugszeilen; ++r)
        g.zeileverbindensetzen(r, r == 0);
    lagesetzen(g, a.lage);
    for (int k = 0; k < abzugsspalten; ++k)
        g.spaltenbreitesetzen(k, a.spaltenbreiten[static_cast<std::size_t>(k)]);
    for (int r = 0; r < abzugszeilen; ++r) {
        g.zeilenhöhesetzen(r, a.zeilenhöhe);
        for (int k = 0; k < abzugsspalten; ++k) {
            const Gitterzelle& z = a.zellen[static_cast<std::size_t>(r)][static_cast<std::size_t>(k)];
            g.textsetzen(r, k, z.text);
            g.zellhintergrundsetzen(r, k, z.hintergrund);
            g.zellschriftfarbesetzen(r, k, z.schrift);
            g.zellfettsetzen(r, k, z.fett);
            g.zellschriftgrößesetzen(r, k, z.größe);
            g.zellausrichtungsetzen(r, k, z.rechts ? ui::Ausrichtung::rechts : ui::Ausrichtung::links);
        }
    }
    // Needed because umlagezeigen hides the grid when the same dialog switches to the levy view.
    g.sichtbarsetzen(true);
}

} // namespace

void Abzugsseite::aufbauen(Tablett& t) {
    const Monatsrechnung& m = u_.erläuterung.zustand.rechnung;
    if (zeigtumlageseite(m.zeilenauswahl[25], m.zeilenauswahl[4]))
        umlagezeigen(t);
    else
        gitterzeigen(t);
}

void Abzugsseite::gitterzeigen(Tablett& t) {
    t.seitencodesetzen(abzugsseitencode);
    // The grid needs the whole window: the page lies exactly over it.
    if (u_.hauptfenster) {
        // A main window without extent leaves the dialog at its present size.
        const Rechteck f = u_.hauptfenster().fenster;
        if (f.breite > 0 && f.höhe > 0)
            t.setGeometry(t.eigenermassstab().rechteck(f.links, f.oben, f.breite, f.höhe));
    }
    const Programmzustand& z = u_.erläuterung.zustand;
    const std::string titel = abzügetitel(beschriftungvon(u_, 0), beschriftungvon(u_, 20));
    // Width and height are read only after the geometry is set above, so that the grid is laid out
    // for the new size.
    const Abzugsgitter a = abzügegitter(zeilenvon(u_), titel, z.stand.arbeitsebene,
                                        z.rechnung.zeilenauswahl[33], t.breite(), t.höhe());
    // The levy view makes some of these lines visible; left on, they would show along with the
    // grid.
    for (int i = 0; i <= 34; ++i) {
        t.zeile(i).sichtbarsetzen(false);
        t.kasten(i).sichtbarsetzen(false);
    }
    gittereinsetzen(t.gitter1(), a);
    knöpfeeinsetzen(t, a.knöpfe, 10);
}

void Abzugsseite::umlagezeigen(Tablett& t) {
    t.seitencodesetzen(umlageseitencode);
    const Hauptfenstermasse h = u_.hauptfenster ? u_.hauptfenster() : Hauptfenstermasse{};
    // The position is looked up under the code of the deductions page, not the levy code just
    // stored. Only left and top are used from it; the size below is the dialog's own.
    const Rechteck dialog = tablettplatzieren(abzugsseitencode, h);
    const Umlagedaten d =
        umlagedaten(u_.erläuterung.zustand, [this](int zeile) { return beschriftungvon(u_, zeile); });
    const Erläuterungsseite seite =
        versorgungsumlageseite(d, h, {dialog.links, dialog.oben, t.breite(), t.höhe()});
    if (t.hatgitter1()) t.gitter1().sichtbarsetzen(false);
    erläuterungeinsetzen(t, seite);
    for (std::size_t i = 0; i < seite.zeilen.size(); ++i) {
        const bool genutzt = i <= 1 || (i >= 7 && i <= 19) || i == 22;
        ui::Bezeichnung& text = t.zeile(static_cast<int>(i));
        text.sichtbarsetzen(genutzt);
        text.schriftgrößesetzen(10);
    }
    knöpfeeinsetzen(t, seite.knöpfe, 10);
}

// Button numbers depend on the view: 3 is help in the levy view but printing in the grid, while 2
// closes both. The early return keeps a levy button from being read with the grid's meaning; other
// numbers do nothing.
void Abzugsseite::knopf(Tablett& t, int nummer) {
    const Erläuterungsumgebung& e = u_.erläuterung;
    if (t.seitencode() == umlageseitencode) {
        if (nummer == 3 && e.hilfe) e.hilfe("111", "218764");
        if (nummer == 2) t.entladen();
        return;
    }
    switch (nummer) {
    case 1:
        // The help topic changes at relation 8: relation 7 still opens the second one, 8 the
        // first.
        if (e.hilfe) e.hilfe("111", e.zustand.rechnung.zeilenauswahl[4] >= 8 ? "20531" : "20497");
        break;
    case 2:
        t.entladen();
        break;
    case 3:
        if (u_.anlagedrucken) u_.anlagedrucken();
        break;
    case 4:
        if (t.beiseitenwahl) t.beiseitenwahl(atvaufwandseitencode);
        break;
    default:
        break;
    }
}

// A click on a line closes the grid view only; in the levy view it has no effect, whichever line
// was hit.
void Abzugsseite::zeilenklick(Tablett& t, int) {
    if (t.seitencode() == abzugsseitencode) t.entladen();
}

// Both factories capture the environment by reference, so it must outlive the register. The levy
// view gets no entry here, since Abzugsseite switches to it by itself.
void abzugsseiteneintragen(Seitenregister& r, const Abzugsumgebung& u) {
    r.eintragen(abzugsseitencode, [&u] { return std::make_unique<Abzugsseite>(u); });
    r.eintragen(atvaufwandseitencode, [&u] { return std::make_unique<Aufwandsseite>(u); });
}

} // namespace verdanto
