// Page 500: the civil servants' special-payment rules of one state for the working year, laid out by
// fractions of the dialog's width W and height H.

#include "basis/textfeld.h"
#include "dialog/schliessregeln.h"
#include "dialog/seitenknopf_ansicht.h"
#include "dialog/sonderzahlungsseite.h"
#include "dialog/tablett_fenster.h"
#include "dialog/zusatzelemente_ansicht.h"

#include <cmath>

namespace verdanto {

namespace {

constexpr Farbwert seitenfarbe = 16645629;  // near-white grey
constexpr Farbwert festfarbe = 15724527;    // fixed cells
constexpr Farbwert bandlaufend = 16777152;  // light cyan: monthly part
constexpr Farbwert bandjuli = 12648447;     // light yellow: July
constexpr Farbwert banddezember = 12648384; // light green: December
constexpr Farbwert weiß = rgbfarbe(255, 255, 255);
constexpr Farbwert fehlerfarbe = rgbfarbe(255, 160, 160);

constexpr double spaltenanteile[szgitterspalten] = {0.09, 0.1,   0.09, 0.09, 0.09, 0.002, 0.09,
                                                    0.08, 0.002, 0.1,  0.09, 0.09, 0.08};

constexpr const char* gespeichert = "Änderungen wurden gespeichert.";
constexpr const char* fehlertitel = "Sonderzahlung Beamte";

// The banding of the value rows: every second row from row 6, by the column's group.
Farbwert zellfarbe(int zeile, int spalte) {
    if (zeile < szerstezeile || (zeile - szerstezeile) % 2 != 0) return weiß;
    if (spalte >= 1 && spalte <= 5) return bandlaufend;
    if (spalte == 6 || spalte == 7) return bandjuli;
    if (spalte >= 9) return banddezember;
    return weiß;
}

class Sonderzahlungstablettseite : public Tablettseite {
public:
    explicit Sonderzahlungstablettseite(const Beamtensonderzahlungsumgebung& u) : u_(u) {}

    void aufbauen(Tablett& t) override;
    void liste(Tablett& t, int index) override;
    void knopf(Tablett& t, int nummer) override;
    void tafel(Tablett& t, int index) override;
    void kontrollkasten(Tablett& t, int index) override;
    void gitterzeichen(Tablett& t, int& zeichen) override;
    void geschlossen(Tablett& t) override;

private:
    Satzdatei& datei() { return u_.zustand.dateien.sonderzahlung(); }
    void gitteraufbauen(Tablett& t, int oben);
    void anzeigen(Tablett& t);
    bool speichern(Tablett& t);
    bool änderungenbewahren(Tablett& t);

    const Beamtensonderzahlungsumgebung& u_;
    Sonderzahlungsseite seite_;
};

void Sonderzahlungstablettseite::aufbauen(Tablett& t) {
    const int w = t.breite();
    const int h = t.höhe();
    const int u = ganztwips((w - 100) / 11.0);
    const int knopfhöhe = ganztwips(0.04 * h);
    t.hintergrundfarbesetzen(seitenfarbe);

    knopfsetzen(t.befehl(1), "Vorschrift", 3 * u + 50, u, knopfhöhe);
    knopfsetzen(t.befehl(2), "Vorgabewerte", 4 * u + 50, 2 * u, knopfhöhe);
    knopfsetzen(t.befehl(3), "Drucken", 6 * u + 50, u, knopfhöhe);
    t.befehl(3).aktivsetzen(false); // the page has nothing to print
    knopfsetzen(t.befehl(4), "Änderungen speichern", 7 * u + 50, 3 * u, knopfhöhe);
    knopfsetzen(t.befehl(5), "Schließen", 10 * u + 50, u, knopfhöhe);

    ui::Bezeichnung& titel = t.zeile(0);
    titel.lagesetzen(0, ganztwips(1.1 * knopfhöhe), ganztwips(0.7 * w), ganztwips(1.2 * knopfhöhe));
    titel.ausrichtungsetzen(ui::Ausrichtung::mitte);
    titel.schriftgrößesetzen(16);
    titel.fettsetzen(true);
    titel.schriftfarbesetzen(hellrot);
    titel.hintergrundfarbesetzen(seitenfarbe);
    titel.beschriftungsetzen("Vorgaben für die Sonderzahlungen im Jahr " +
                             std::to_string(u_.zustand.stand.arbeitsjahr));
    // On a small dialog the title gets smaller rather than losing its ends.
    while (titel.schriftgröße() > 9 && titel.sizeHint().width() + 20 > titel.width())
        titel.schriftgrößesetzen(titel.schriftgröße() - 1);
    titel.sichtbarsetzen(true);

    const char* schalter[] = {"maßgeblich sind die Dezemberbezüge", "maßgeblich sind alle Monatsbezüge"};
    for (int i = 0; i < 2; ++i) {
        ui::Kontrollkasten& k = t.check(i);
        ui::Stumm still(k);
        k.beschriftungsetzen(schalter[i]);
        k.lagesetzen(ganztwips(0.71 * w), ganztwips((i == 0 ? 1.1 : 1.8) * knopfhöhe), ganztwips(0.3 * w),
                     200);
        k.hintergrundfarbesetzen(seitenfarbe);
        k.schriftgrößesetzen(8);
        while (k.schriftgröße() > 6 && k.sizeHint().width() > k.width())
            k.schriftgrößesetzen(k.schriftgröße() - 0.5);
        k.sichtbarsetzen(true);
    }

    gitteraufbauen(t, ganztwips(2.5 * knopfhöhe));

    const ui::Gitter& g = t.gitter1();
    const int unten = g.oben() + g.höhe();
    const int v = ganztwips(w / 11.0);
    ui::Bezeichnung& kürzung = zusatzelement<ui::Bezeichnung>(t, "Label1");
    kürzung.lagesetzen(0, unten, ganztwips(1.5 * v), 250);
    kürzung.beschriftungsetzen("Kürzung b.Teilzeit");
    kürzung.schriftgrößesetzen(8);
    kürzung.hintergrundfarbesetzen(seitenfarbe);
    kürzung.sichtbarsetzen(true);
    for (int k = 1; k <= szwertspaltenanzahl; ++k) {
        ui::Tafel& kasten = t.kasten(k);
        kasten.lagesetzen(k * v + v / 3, unten, 600, 250);
        kasten.schriftgrößesetzen(8);
        kasten.ausrichtungsetzen(ui::Ausrichtung::mitte);
        kasten.aussenkantesetzen(ui::Kante::erhaben);
        kasten.hintergrundfarbesetzen(weiß);
        kasten.sichtbarsetzen(true);
    }

    // The state list last: choosing the case's state loads its record.
    ui::Auswahlliste& länder = t.combo(1);
    {
        ui::Stumm still(länder);
        länder.leeren();
        for (const std::string& name : u_.ländernamen())
            länder.hinzufügen(name);
        länder.lagesetzen(50, 0, 3 * u, knopfhöhe);
        länder.sichtbarsetzen(true);
    }
    länder.listenindexsetzen(u_.zustand.rechnung.zeilenauswahl[2]);
}

void Sonderzahlungstablettseite::gitteraufbauen(Tablett& t, int oben) {
    const int w = t.breite();
    ui::Gitter& g = t.gitter1();
    g.neuzeichnensetzen(false);
    g.zeilensetzen(szgitterzeilen);
    g.spaltensetzen(szgitterspalten);
    g.festzeilensetzen(szkopfzeilen);
    g.festspaltensetzen(1);
    const int breite = w - 100;
    const int zeilenhöhe = ganztwips(0.85 * t.höhe() / szgitterzeilen);
    for (int z = 0; z < szgitterzeilen; ++z)
        g.zeilenhöhesetzen(z, zeilenhöhe);
    for (int s = 0; s < szgitterspalten; ++s)
        g.spaltenbreitesetzen(s, ganztwips(breite * spaltenanteile[s]));
    g.lagesetzen(50, oben, breite, zeilenhöhe * szgitterzeilen + 100);
    g.schriftgrößesetzen(8);
    g.festhintergrundsetzen(festfarbe);
    g.zeileverbindensetzen(0, true);
    g.verbindensetzen(true);
    for (int z = 0; z < szgitterzeilen; ++z)
        g.textsetzen(z, 0, szgruppentext(z));
    for (const Szwertspalte& s : szwertspalten())
        for (int z = 0; z < szkopfzeilen; ++z) {
            g.textsetzen(z, s.gitterspalte, s.kopf[static_cast<std::size_t>(z)]);
            g.zellausrichtungsetzen(z, s.gitterspalte, ui::Ausrichtung::mitte);
        }
    for (int z = szerstezeile; z <= szletztezeile; ++z)
        for (int s = 1; s < szgitterspalten; ++s) {
            g.zellhintergrundsetzen(z, s, zellfarbe(z, s));
            g.zellausrichtungsetzen(z, s, ui::Ausrichtung::rechts);
        }
    g.zeilesetzen(szerstezeile);
    g.spaltesetzen(1);
    g.neuzeichnensetzen(true);
    g.sichtbarsetzen(true);
}

void Sonderzahlungstablettseite::anzeigen(Tablett& t) {
    ui::Gitter& g = t.gitter1();
    g.neuzeichnensetzen(false);
    for (int z = szerstezeile; z <= szletztezeile; ++z)
        for (const Szwertspalte& s : szwertspalten()) {
            g.textsetzen(z, s.gitterspalte, seite_.zelle(z, s.gitterspalte));
            g.zellhintergrundsetzen(z, s.gitterspalte, zellfarbe(z, s.gitterspalte));
        }
    g.neuzeichnensetzen(true);
    for (int k = 1; k <= szwertspaltenanzahl; ++k)
        t.kasten(k).beschriftungsetzen(seite_.kasten(k));
    const bool werte[] = {seite_.dezemberbezüge, seite_.allemonatsbezüge};
    for (int i = 0; i < 2; ++i) {
        ui::Stumm still(t.check(i));
        t.check(i).wertsetzen(werte[i]);
    }
}

void Sonderzahlungstablettseite::liste(Tablett& t, int index) {
    if (index != 1) return;
    if (!änderungenbewahren(t)) {
        // The state shown stays, with what was typed and the cell that could not be stored.
        ui::Stumm still(t.combo(1));
        t.combo(1).listenindexsetzen(seite_.land());
        return;
    }
    seite_.laden(datei(), u_.zustand.stand.arbeitsjahr, t.combo(1).listenindex());
    anzeigen(t);
}

// What the page shows and has not stored is offered for storing before the state changes or the
// page closes. False when it was to be stored and could not be (the cell is marked and named).
bool Sonderzahlungstablettseite::änderungenbewahren(Tablett& t) {
    if (!seite_.geändert()) return true;
    const std::vector<std::string> namen = u_.ländernamen ? u_.ländernamen() : std::vector<std::string>{};
    const auto land = static_cast<std::size_t>(seite_.land());
    const std::string name(trimmen(land < namen.size() ? namen[land] : std::string()));
    const std::string was = "Die Sonderzahlungsregeln" + (name.empty() ? std::string() : " für " + name);
    if (u_.meldungen.meldung(speicherfrage(was), Knoepfe::janein, Symbol::frage, fehlertitel) != antwortja)
        return true;
    return speichern(t);
}

void Sonderzahlungstablettseite::geschlossen(Tablett& t) {
    if (!änderungenbewahren(t))
        u_.meldungen.meldung("Die Änderungen werden verworfen.", Knoepfe::ok, Symbol::information,
                             fehlertitel);
}

void Sonderzahlungstablettseite::knopf(Tablett& t, int nummer) {
    switch (nummer) {
    case 1: // the law of the case's own state, whichever state is shown
        if (u_.gesetzöffnen) u_.gesetzöffnen(u_.zustand.rechnung.zeilenauswahl[2]);
        break;
    case 2:
        seite_.vorgabenschreiben(u_.zustand.dateien);
        anzeigen(t);
        break;
    case 4:
        speichern(t);
        break;
    case 5:
        t.entladen();
        break;
    default:
        break;
    }
}

bool Sonderzahlungstablettseite::speichern(Tablett& t) {
    if (const auto fehler = seite_.speichern(datei())) {
        ui::Gitter& g = t.gitter1();
        g.zellhintergrundsetzen(fehler->zeile, fehler->spalte, fehlerfarbe);
        g.zeilesetzen(fehler->zeile);
        g.spaltesetzen(fehler->spalte);
        u_.meldungen.meldung(fehler->meldung, Knoepfe::ok, Symbol::ausruf, fehlertitel);
        return false;
    }
    anzeigen(t);
    t.befehl(4).beschriftungsetzen(gespeichert);
    return true;
}

void Sonderzahlungstablettseite::tafel(Tablett& t, int index) {
    if (index < 1 || index > szwertspaltenanzahl) return;
    seite_.kastenklicken(index);
    t.kasten(index).beschriftungsetzen(seite_.kasten(index));
}

void Sonderzahlungstablettseite::kontrollkasten(Tablett& t, int index) {
    if (index != 0 && index != 1) return;
    seite_.dezemberbezüge = t.check(0).wert();
    seite_.allemonatsbezüge = t.check(1).wert();
    szbemessungregeln(seite_.dezemberbezüge, seite_.allemonatsbezüge);
    const bool werte[] = {seite_.dezemberbezüge, seite_.allemonatsbezüge};
    for (int i = 0; i < 2; ++i) {
        ui::Stumm still(t.check(i));
        t.check(i).wertsetzen(werte[i]);
    }
}

void Sonderzahlungstablettseite::gitterzeichen(Tablett& t, int& zeichen) {
    ui::Gitter& g = t.gitter1();
    seite_.aktuellezellesetzen(g.zeile(), g.spalte());
    const Eingabeergebnis e = seite_.tippen(zeichen);
    if (e.art == Eingabeart::keine || e.art == Eingabeart::ignoriert) return;
    g.textsetzen(e.zeile, e.spalte, seite_.zelle(e.zeile, e.spalte));
    g.zeilesetzen(seite_.aktzeile());
    g.spaltesetzen(seite_.aktspalte());
}

} // namespace

void sonderzahlungsseiteeintragen(Seitenregister& r, const Beamtensonderzahlungsumgebung& u) {
    r.eintragen(sonderzahlungsseitencode, [&u] { return std::make_unique<Sonderzahlungstablettseite>(u); });
}

} // namespace verdanto
