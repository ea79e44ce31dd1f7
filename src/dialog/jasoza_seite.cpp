// Page 117: the annual special-payment percentages by pay group. The list chooses the relation
// group; the grid shows its pay groups with West and East, typed key by key into the cells.

#include "dialog/einpassen_ansicht.h"
#include "dialog/erlaeuterungsseite.h"
#include "dialog/gitterraster_ansicht.h"
#include "dialog/linkseite.h"
#include "dialog/sonderzahlungsseiten.h"
#include "dialog/tablett_fenster.h"
#include "dialog/zusatzelemente_ansicht.h"
#include "platform/ui/auswahlliste.h"
#include "tariffs/textkatalog.h"

#include <algorithm>
#include <cmath>

namespace verdanto {

namespace {

ui::Auswahlliste& gruppenliste(Tablett& t) {
    return zusatzelement<ui::Auswahlliste>(t, "combo0");
}

int anteil(int ganzes, double faktor) {
    return static_cast<int>(std::lround(ganzes * faktor));
}

void gitteranlegen(Tablett& t, Farbwert festfarbe) {
    const int w = t.breite();
    ui::Gitter& g = t.gitter1();
    g.leeren();
    g.zeilensetzen(jasozagitterzeilen);
    g.spaltensetzen(3);
    g.festzeilensetzen(1);
    g.festspaltensetzen(1);
    g.schriftartsetzen("Arial");
    const int breite = anteil(w, 0.56);
    int höhe = t.höhe() - 800;
    g.spaltenbreitesetzen(0, anteil(breite, 0.5));
    g.spaltenbreitesetzen(1, anteil(breite, 0.24));
    g.spaltenbreitesetzen(2, anteil(breite, 0.24));
    const int zeilenhöhe = anteil(höhe, 1.0 / 27.0);
    höhe = 26 * zeilenhöhe + 75;
    for (int z = 0; z < jasozagitterzeilen; ++z)
        g.zeilenhöhesetzen(z, zeilenhöhe);
    for (int spalte = 1; spalte <= 2; ++spalte) {
        g.spaltenausrichtungsetzen(spalte, ui::Ausrichtung::rechts);
        for (int z = 0; z < jasozagitterzeilen; ++z)
            g.zellschriftgrößesetzen(z, spalte, 9);
    }
    const char* köpfe[] = {"Entgeltgruppe", "West in % ", "Ost in % "};
    for (int spalte = 0; spalte < 3; ++spalte) {
        g.textsetzen(0, spalte, köpfe[spalte]);
        g.zellfettsetzen(0, spalte, true);
    }
    g.festhintergrundsetzen(festfarbe);
    g.leerfarbesetzen(fensterhintergrund);
    g.lagesetzen(anteil(w, 0.43), 600, breite, höhe);
    g.sichtbarsetzen(true);
}

} // namespace

void Jasozahessenseite::aufbauen(Tablett& t) {
    Programmzustand& z = u_.zustand;
    const int jahr = z.stand.arbeitsjahr;
    const int spalte = anteil(t.breite(), 0.4);

    ui::Bezeichnung& titel = t.zeile(0);
    titel.lagesetzen(300, 200, 7000, 400);
    titel.schriftgrößesetzen(12);
    titel.fettsetzen(true);
    titel.beschriftungsetzen("Jahressonderzahlung " + std::to_string(jahr));
    titel.sichtbarsetzen(true);

    const char* hinweis[] = {"Klicken Sie nach einer Änderung ", " in der Menüzeile auf",
                             "\"Personaldaten/Alle Fälle neu durchrechnen\"",
                             "Ansonsten wird die Änderung erst", "bei neu angelegten Fällen wirksam."};
    double hinweisgröße = 11;
    for (int i = 2; i <= 6; ++i) {
        ui::Bezeichnung& zeile = t.zeile(i);
        zeile.lagesetzen(300, 3000 + 300 * i, spalte, 300);
        zeile.schriftgrößesetzen(11);
        zeile.beschriftungsetzen(hinweis[i - 2]);
        zeile.sichtbarsetzen(true);
        // The menu path is the longest line: the note takes the size at which it is whole.
        schrifteinpassen(zeile);
        hinweisgröße = std::min(hinweisgröße, zeile.schriftgröße());
    }
    for (int i = 2; i <= 6; ++i)
        t.zeile(i).schriftgrößesetzen(hinweisgröße);
    const std::pair<int, const char*> knöpfe[] = {
        {1, "Vorgabewerte"}, {4, "Vorschrift"}, {3, "Hilfe"}, {2, "Schließen"}};
    int oben = 1100;
    for (const auto& [nummer, text] : knöpfe) {
        ui::Befehlsknopf& knopf = t.befehl(nummer);
        knopf.beschriftungsetzen(text);
        knopf.lagesetzen(300, oben, spalte, 400);
        knopf.schriftgrößesetzen(10);
        knopf.sichtbarsetzen(true);
        oben += 500;
    }
    gitteranlegen(t, z.parameter.farbtabelle[0]);

    modell_ = std::make_unique<Jasozaseite>(z.dateien.jasoza(), jahr, [&z](int nummer) {
        return texteintrag(z.dateien.jahrestextdatei, nummer);
    });
    ui::Auswahlliste& liste = gruppenliste(t);
    {
        ui::Stumm still(liste);
        liste.leeren();
        for (const std::string& eintrag : jasozalistentexte(u_.dienstverhältnisse()))
            liste.hinzufügen(eintrag);
    }
    liste.lagesetzen(300, 600, spalte, 315);
    liste.sichtbarsetzen(true);
    liste.beiklick = [this, &t] { t.seitenereignis([this, &t] { gitterfüllen(t); }); };
    // Choosing the case's group fills the grid.
    const auto& wahl = z.rechnung.zeilenauswahl;
    liste.listenindexsetzen(jasozavorwahl(wahl[2], wahl[4]));
}

void Jasozahessenseite::gitterfüllen(Tablett& t) {
    modell_->positionwählen(gruppenliste(t).listenindex());
    ui::Gitter& g = t.gitter1();
    const int zeilenhöhe = g.zeilenhöhe(0);
    g.neuzeichnensetzen(false);
    int erste = 0;
    for (int zeile = 1; zeile < jasozagitterzeilen; ++zeile) {
        const bool sichtbar = modell_->zeilesichtbar(zeile);
        if (sichtbar && erste == 0) erste = zeile;
        g.zeilenhöhesetzen(zeile, sichtbar ? zeilenhöhe : 0);
        g.textsetzen(zeile, 0, modell_->beschriftungen().at(static_cast<std::size_t>(zeile - 1)));
        for (int spalte = 1; spalte <= 2; ++spalte)
            g.textsetzen(zeile, spalte, modell_->zelltext(zeile, spalte));
    }
    if (erste > 0) {
        g.zeilesetzen(erste);
        g.spaltesetzen(1);
        g.oberstezeilesetzen(erste);
    }
    g.neuzeichnensetzen(true);
}

void Jasozahessenseite::knopf(Tablett& t, int nummer) {
    switch (nummer) {
    case 1:
        modell_->vorgabenschreiben();
        gitterfüllen(t);
        break;
    case 4:
        if (u_.link) u_.link(linkauswahlaufrufen(modell_->position()), jasozavorschrift);
        break;
    case 3:
        if (u_.hilfe) u_.hilfe("111", "127");
        break;
    case 2:
        t.entladen();
        break;
    default:
        break;
    }
}

void Jasozahessenseite::gitterzeichen(Tablett& t, int& zeichen) {
    if (!modell_) return;
    Gitterraster raster(t.gitter1());
    modell_->zeichen(raster, zeichen);
}

} // namespace verdanto
