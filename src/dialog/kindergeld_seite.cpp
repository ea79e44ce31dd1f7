// Page 84: the monthly child benefit of the working year for one to six children.

#include "dialog/gitterraster_ansicht.h"
#include "dialog/sonderzahlungsseiten.h"
#include "dialog/tablett_fenster.h"

#include <algorithm>

namespace verdanto {

namespace {

constexpr Farbwert knopffarbe = rgbfarbe(240, 240, 240);
constexpr int gitterbreite = 4500;

} // namespace

void Kindergeldseite::aufbauen(Tablett& t) {
    const int jahr = u_.zustand.stand.arbeitsjahr;
    const int x = t.breite() / 2 - gitterbreite / 2;
    const struct {
        int oben;
        std::string text;
        double größe;
    } zeilen[] = {{200, "Vorgaben für das Kindergeld", 13},
                  {550, "im Jahr " + std::to_string(jahr) + " in EURO", 13},
                  {3500, "Monatsbeträge", 10},
                  {4000, "Erhöhung ab Juli 2019 (+10€) wird intern berechnet", 10}};
    for (int i = 1; i <= 4; ++i) {
        ui::Bezeichnung& zeile = t.zeile(i);
        // The note on July 2019 is wider than the block: the labels may use the room to the right.
        zeile.lagesetzen(x, zeilen[i - 1].oben, std::max(5000, t.breite() - x - 200), 300);
        zeile.schriftgrößesetzen(zeilen[i - 1].größe);
        zeile.fettsetzen(true);
        zeile.beschriftungsetzen(zeilen[i - 1].text);
        zeile.sichtbarsetzen(i < 4 || jahr == 2019);
    }

    ui::Gitter& g = t.gitter1();
    g.leeren();
    g.zeilensetzen(kindergeldkinder + 1);
    g.spaltensetzen(3);
    g.festzeilensetzen(1);
    g.festspaltensetzen(1);
    g.balkensetzen(ui::Gitterbalken::keine); // all seven rows fit
    g.festhintergrundsetzen(knopffarbe);
    g.leerfarbesetzen(knopffarbe);
    g.spaltenbreitesetzen(0, gitterbreite / 2);
    g.spaltenbreitesetzen(1, gitterbreite * 23 / 100);
    g.spaltenbreitesetzen(2, gitterbreite * 24 / 100);
    const char* köpfe[] = {"Kindergeld für ", "einzeln", "Summe"};
    const char* kinder[] = {"erstes Kind",  "zweites Kind", "drittes Kind",
                            "viertes Kind", "fünftes Kind", "sechstes Kind"};
    for (int spalte = 0; spalte < 3; ++spalte)
        g.textsetzen(0, spalte, köpfe[spalte]);
    for (int zeile = 0; zeile <= kindergeldkinder; ++zeile) {
        g.zeilenhöhesetzen(zeile, 300);
        if (zeile == 0) continue;
        g.textsetzen(zeile, 0, kinder[zeile - 1]);
        for (int spalte = 1; spalte <= 2; ++spalte) {
            g.zellausrichtungsetzen(zeile, spalte, ui::Ausrichtung::rechts);
            g.zellschriftgrößesetzen(zeile, spalte, 12);
        }
        g.zellhintergrundsetzen(zeile, 2, knopffarbe);
    }
    g.lagesetzen(x, 1000, gitterbreite, 2200);
    beträgezeigen(t);
    g.zeilesetzen(1);
    g.spaltesetzen(1);
    g.sichtbarsetzen(true);

    const std::pair<int, const char*> knöpfe[] = {{3, "Hilfe"},
                                                  {4, "Bundeskindergeldgesetz"},
                                                  {5, "Abschnitt Kindergeld im EStG"},
                                                  {1, "Vorgabewerte"},
                                                  {2, "Schließen"}};
    int oben = 5000;
    for (const auto& [nummer, text] : knöpfe) {
        ui::Befehlsknopf& knopf = t.befehl(nummer);
        knopf.beschriftungsetzen(text);
        knopf.lagesetzen(x, oben, gitterbreite, 400);
        knopf.sichtbarsetzen(true);
        oben += 600;
    }
}

void Kindergeldseite::beträgezeigen(Tablett& t) {
    ui::Gitter& g = t.gitter1();
    for (int kind = 1; kind <= kindergeldkinder; ++kind) {
        g.textsetzen(kind, 1, std::to_string(modell_.einzeln(kind)));
        g.textsetzen(kind, 2, std::to_string(modell_.summe(kind)));
    }
}

void Kindergeldseite::knopf(Tablett& t, int nummer) {
    switch (nummer) {
    case 3:
        if (u_.hilfe) u_.hilfe("111", "20280");
        break;
    case 4:
        if (u_.link) u_.link({"160", "", 770}, "Bundeskindergeldgesetz");
        break;
    case 5:
        if (u_.link) u_.link({"193", "Inhalt10", 0}, "Abschnitt Kindergeld im EStG");
        break;
    case 1:
        modell_.vorgabenschreiben();
        beträgezeigen(t);
        break;
    case 2:
        t.entladen();
        break;
    default:
        break;
    }
}

void Kindergeldseite::gitterklick(Tablett& t, int zeile, int spalte) {
    Gitterraster raster(t.gitter1());
    modell_.klick(raster, zeile, spalte);
}

void Kindergeldseite::gitterzeichen(Tablett& t, int& zeichen) {
    Gitterraster raster(t.gitter1());
    modell_.zeichen(raster, zeichen);
}

} // namespace verdanto
