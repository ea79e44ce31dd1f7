// Page 555: the special payments of the case month by month under the rules of a chosen state, at
// full-time or part-time amounts, laid out by fractions of the dialog's width W and height H. The
// case's months are read once when the page opens; each choice recomputes the model, which gives
// every text of the grid and of the printout.

#include "dialog/seitencodes.h"
#include "dialog/seitenknopf_ansicht.h"
#include "dialog/sonderzahlungenumgebung.h"
#include "dialog/sonderzahlungsdruck.h"
#include "dialog/sonderzahlungsfall.h"
#include "dialog/sonderzahlungsseite.h"
#include "dialog/tablett_fenster.h"

#include <algorithm>
#include <cmath>

namespace verdanto {

namespace {

constexpr int listenoben = 240; // where the dialog's design puts the state list
constexpr int listenhöhe = 285;
constexpr int vollzeit = 0;
constexpr int teilzeit = 1;

template <class T> const T& eintrag(const std::vector<T>& liste, int i) {
    static const T leer{};
    return i >= 0 && static_cast<std::size_t>(i) < liste.size() ? liste[static_cast<std::size_t>(i)] : leer;
}

class Sonderzahlungenseite : public Tablettseite {
public:
    explicit Sonderzahlungenseite(const Sonderzahlungenumgebung& u) : u_(u) {}

    void aufbauen(Tablett& t) override;
    void liste(Tablett& t, int index) override;
    void knopf(Tablett& t, int nummer) override;
    void gitterklick(Tablett& t, int zeile, int spalte) override;

private:
    void gitteraufbauen(Tablett& t, int w, int h, int oben);
    void rechnen(Tablett& t, bool vollewerte);
    void gitterschreiben(Tablett& t);
    Sonderzahlungsdruck druck() const;
    std::string fallname() const;

    const Sonderzahlungenumgebung& u_;
    Sonderzahlungsfalldaten fall_;
    Sonderzahlungsgitter gitter_{};
    bool vollewerte_ = true;
};

std::string Sonderzahlungenseite::fallname() const {
    return eintrag(u_.zustand.stand.fallnamen, u_.zustand.rechnung.zeilenauswahl[0]);
}

void Sonderzahlungenseite::aufbauen(Tablett& t) {
    const int w = t.breite();
    const int h = t.höhe();
    const int u = ganztwips((w - 100) / 7.0);
    const int knopfhöhe = ganztwips(0.04 * h);
    t.hintergrundfarbesetzen(szübersichtseitenfarbe);
    fall_ = sonderzahlungsfalllesen(u_.zustand);

    knopfsetzen(t.befehl(2), "Vorgabewerte", 3 * u + 50, u, knopfhöhe);
    knopfsetzen(t.befehl(1), "Hilfe", 4 * u + 50, u, knopfhöhe);
    knopfsetzen(t.befehl(3), "Drucken", 5 * u + 50, u, knopfhöhe);
    knopfsetzen(t.befehl(4), "Schließen", 6 * u + 50, u, knopfhöhe);

    ui::Bezeichnung& titel = t.zeile(0);
    titel.lagesetzen(0, knopfhöhe + 150, w, listenhöhe + 90);
    titel.ausrichtungsetzen(ui::Ausrichtung::mitte);
    titel.schriftgrößesetzen(16);
    titel.fettsetzen(true);
    titel.hintergrundfarbesetzen(szübersichtseitenfarbe);
    titel.schriftfarbesetzen(szübersichtgrün);
    titel.beschriftungsetzen(szübersichttitel(fallname(), u_.zustand.stand.arbeitsjahr));
    titel.sichtbarsetzen(true);

    // The grid stands below the title (on a tall dialog the design's top would cover its lower half).
    gitteraufbauen(t, w, h, std::max(listenoben + listenhöhe + 200, titel.oben() + titel.höhe() + 50));

    ui::Auswahlliste& basis = t.combo(2);
    {
        ui::Stumm still(basis);
        basis.leeren();
        basis.hinzufügen("bei Vollzeit");
        basis.hinzufügen("bei Teilzeit");
        basis.lagesetzen(2 * u + 50, 0, u, knopfhöhe);
        basis.sichtbarsetzen(true);
    }
    ui::Auswahlliste& länder = t.combo(1);
    {
        ui::Stumm still(länder);
        länder.leeren();
        for (const std::string& name : u_.ländernamen ? u_.ländernamen() : std::vector<std::string>{})
            länder.hinzufügen(std::string(trimmen(name)));
        länder.lagesetzen(50, 0, 2 * u, knopfhöhe);
        länder.sichtbarsetzen(true);
    }
    // Each choice runs its reaction: the table is computed and shown before the dialog is.
    länder.listenindexsetzen(u_.zustand.rechnung.zeilenauswahl[2]);
    basis.listenindexsetzen(vollzeit);
}

void Sonderzahlungenseite::gitteraufbauen(Tablett& t, int w, int h, int oben) {
    ui::Gitter& g = t.gitter1();
    g.neuzeichnensetzen(false);
    g.zeilensetzen(szübersichtzeilen);
    g.spaltensetzen(szübersichtspalten);
    g.festzeilensetzen(1);
    g.festspaltensetzen(1);
    g.festhintergrundsetzen(szübersichtseitenfarbe);
    g.hintergrundfarbesetzen(szübersichtzellfarbe);
    g.linienfarbesetzen(szübersichtgrün);
    const int breite = w - 100;
    const auto höhen = szübersichtzeilenhöhen(ganztwips(0.85 * h));
    int summe = 0;
    for (int z = 0; z < szübersichtzeilen; ++z) {
        g.zeilenhöhesetzen(z, höhen[static_cast<std::size_t>(z)]);
        summe += höhen[static_cast<std::size_t>(z)];
    }
    for (int s = 0; s < szübersichtspalten; ++s)
        g.spaltenbreitesetzen(s, ganztwips(breite * szübersichtspaltenanteile[static_cast<std::size_t>(s)]));
    g.lagesetzen(50, oben, breite, summe + 100);
    g.leerfarbesetzen(szübersichtseitenfarbe);
    g.schriftgrößesetzen(8);
    for (int z = 0; z <= 4; ++z)
        g.zeileverbindensetzen(z, true);
    g.verbindensetzen(true);
    for (int z = 0; z <= 5; ++z)
        for (int s = 1; s < szübersichtspalten; ++s)
            g.zellausrichtungsetzen(z, s, ui::Ausrichtung::mitte);
    for (int z = 6; z <= 20; ++z)
        for (int s = 1; s < szübersichtspalten; ++s)
            g.zellausrichtungsetzen(z, s, ui::Ausrichtung::rechts);
    for (int z = 0; z < szübersichtzeilen; ++z) {
        if (z <= 19) g.zellausrichtungsetzen(z, 0, ui::Ausrichtung::links);
        for (int s = 0; s < szübersichtspalten; ++s)
            if (const auto farbe = szübersichtbandfarbe(z, s)) g.zellhintergrundsetzen(z, s, *farbe);
    }
    g.neuzeichnensetzen(true);
    g.sichtbarsetzen(true);
}

void Sonderzahlungenseite::rechnen(Tablett& t, bool vollewerte) {
    vollewerte_ = vollewerte;
    const int land = t.combo(1).listenindex();
    const bool teilzeitbasis = t.combo(2).listenindex() == teilzeit;
    const auto tabelle =
        sonderzahlungsübersichtberechnen(fall_, land < 0 ? fall_.fallland : land, vollewerte_, teilzeitbasis,
                                         sonderzahlungssatzquelle(u_.zustand));
    gitter_ = sonderzahlungsgitterbilden(tabelle, fall_.fallland);
    gitterschreiben(t);
}

void Sonderzahlungenseite::gitterschreiben(Tablett& t) {
    ui::Gitter& g = t.gitter1();
    g.neuzeichnensetzen(false);
    for (int z = 0; z < szübersichtzeilen; ++z)
        for (int s = 0; s < szübersichtspalten; ++s)
            g.textsetzen(z, s, gitter_[static_cast<std::size_t>(z)][static_cast<std::size_t>(s)]);
    g.neuzeichnensetzen(true);
}

void Sonderzahlungenseite::liste(Tablett& t, int index) {
    if (index == 1) {
        // Another state: the full line values (the part-time flags still count under "bei Teilzeit").
        rechnen(t, true);
    } else if (index == 2) {
        const int basis = t.combo(2).listenindex();
        rechnen(t, basis == vollzeit ? true : basis == teilzeit ? false : vollewerte_);
    }
}

Sonderzahlungsdruck Sonderzahlungenseite::druck() const {
    const Programmzustand& z = u_.zustand;
    const Einstellungssatz& e = z.stand.akteinstellungssatz;
    const auto& auswahl = z.rechnung.zeilenauswahl;
    Sonderzahlungsdruck d;
    d.dienstherr = e.dienstherr;
    d.abrechnungsstelle = e.abrechnungsstelle;
    d.vorgabedatum = e.vorgabedatum;
    d.heute = u_.heute ? u_.heute() : std::chrono::year_month_day{};
    d.fallname = fallname();
    d.jahr = z.stand.arbeitsjahr;
    d.gruppe = eintrag(u_.gruppennamen ? u_.gruppennamen() : std::vector<std::string>{}, auswahl[5]);
    d.land = eintrag(u_.ländernamen ? u_.ländernamen() : std::vector<std::string>{}, auswahl[2]);
    d.bund = sonderzahlungbundesgesetz(z.rechnung.aktstammsatz, auswahl[20]);
    d.laser = e.druckerart == 0;
    d.gitter = gitter_;
    return d;
}

void Sonderzahlungenseite::knopf(Tablett& t, int nummer) {
    switch (nummer) {
    case 1: // the law of the case's own state, whichever state is shown
        if (u_.gesetzöffnen) u_.gesetzöffnen(u_.zustand.rechnung.zeilenauswahl[2]);
        break;
    case 2:
        if (t.beiseitenwahl) t.beiseitenwahl(sonderzahlungsseitencode);
        break;
    case 3:
        if (u_.drucken)
            u_.drucken(seitenüberschrift(sonderzahlungenseitencode),
                       [d = druck()](Zeichenflaeche& f) { sonderzahlungendrucken(f, d); });
        break;
    case 4:
        t.entladen();
        break;
    default:
        break;
    }
}

void Sonderzahlungenseite::gitterklick(Tablett& t, int zeile, int) {
    const auto monat = szübersichtmonat(zeile);
    if (!monat) return; // the head, the separator and the sums name no month
    const auto monatzeigen = u_.monatzeigen;
    t.entladen();
    if (monatzeigen) monatzeigen(*monat);
}

} // namespace

void sonderzahlungenseiteeintragen(Seitenregister& r, const Sonderzahlungenumgebung& u) {
    r.eintragen(sonderzahlungenseitencode, [&u] { return std::make_unique<Sonderzahlungenseite>(u); });
}

} // namespace verdanto
