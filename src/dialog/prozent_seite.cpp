// Page 64: the annual special-payment percentages per employment relation, West and East, of the
// relations whose percentage does not come from a pay-group table.

#include "dialog/einpassen_ansicht.h"
#include "dialog/erlaeuterungsseite.h"
#include "dialog/gitterraster_ansicht.h"
#include "dialog/sonderzahlungsseiten.h"
#include "dialog/tablett_fenster.h"
#include "tariffs/textkatalog.h"

#include <algorithm>
#include <cmath>

namespace verdanto {

namespace {

constexpr Farbwert weiß = rgbfarbe(255, 255, 255);

int anteil(int ganzes, double faktor) {
    return static_cast<int>(std::lround(ganzes * faktor));
}

// On a narrow dialog the grid starts left of the title's end: the title keeps to the space before
// the grid and takes a smaller font where its text would not fit there.
void titeleinpassen(ui::Bezeichnung& titel, int rechterrand) {
    titel.breitesetzen(std::min(titel.breite(), rechterrand - titel.links()));
    schrifteinpassen(titel);
}

} // namespace

void Jasozaprozenteseite::aufbauen(Tablett& t) {
    Programmzustand& z = u_.zustand;
    const int jahr = z.stand.arbeitsjahr;
    const int w = t.breite();
    const auto text = [&z](int nummer) { return texteintrag(z.dateien.jahrestextdatei, nummer); };

    ui::Bezeichnung& titel = t.zeile(0);
    titel.lagesetzen(300, 5240, 5000, 300);
    titel.schriftgrößesetzen(12);
    titel.fettsetzen(true);
    titel.beschriftungsetzen(prozenttitel(jahr, text));
    titel.sichtbarsetzen(true);
    const auto erklärung = prozenterklärung(z.rechnung.zeilenauswahl[4], jahr, text);
    for (int i = 2; i <= 7; ++i) {
        ui::Bezeichnung& zeile = t.zeile(i);
        zeile.lagesetzen(300, 5000 + 240 * i, anteil(w, 0.4), 300);
        zeile.schriftgrößesetzen(12);
        zeile.beschriftungsetzen(erklärung.at(static_cast<std::size_t>(i - 2)));
        zeile.sichtbarsetzen(true);
    }

    ui::Gitter& g = t.gitter1();
    g.leeren();
    g.zeilensetzen(prozentgitterzeilen);
    g.spaltensetzen(3);
    g.festzeilensetzen(1);
    g.festspaltensetzen(1);
    g.schriftartsetzen("Arial");
    g.festhintergrundsetzen(z.parameter.farbtabelle[0]);
    g.leerfarbesetzen(fensterhintergrund);
    const int breite = anteil(w, 0.56);
    g.spaltenbreitesetzen(0, anteil(breite, 0.5));
    g.spaltenbreitesetzen(1, anteil(breite, 0.24));
    g.spaltenbreitesetzen(2, anteil(breite, 0.24));
    const int zeilenhöhe = (t.höhe() - 200) / 15;
    for (int zeile = 0; zeile < prozentgitterzeilen; ++zeile) {
        g.zeilenhöhesetzen(zeile, zeilenhöhe);
        for (int spalte = 1; spalte <= 2; ++spalte) {
            g.zellschriftgrößesetzen(zeile, spalte, 12);
            if (zeile >= 25) g.zellausrichtungsetzen(zeile, spalte, ui::Ausrichtung::rechts);
        }
    }
    const auto texte = prozentzeilentexte(u_.dienstverhältnisse());
    for (int zeile = 0; zeile < prozentgitterzeilen; ++zeile)
        g.textsetzen(zeile, 0, texte.at(static_cast<std::size_t>(zeile)));
    const char* köpfe[] = {"West in % ", "Ost in % "};
    for (int spalte = 1; spalte <= 2; ++spalte)
        g.textsetzen(0, spalte, köpfe[spalte - 1]);
    for (int spalte = 0; spalte < 3; ++spalte)
        g.zellfettsetzen(0, spalte, true);
    g.lagesetzen(anteil(w, 0.43), 150, breite, 15 * zeilenhöhe + 75);
    titeleinpassen(titel, g.links() - 60);
    prozentgitterformatieren(t);
    g.zeilesetzen(prozenterstezeile);
    g.spaltesetzen(1);
    g.sichtbarsetzen(true);

    const int knopfbreite = (w - 1200) / 3;
    const std::pair<int, const char*> knöpfe[] = {
        {1, "Vorgabewerte"}, {4, "Vorschrift"}, {3, "Hilfe"}, {2, "Schließen"}};
    int oben = 300;
    for (const auto& [nummer, beschriftung] : knöpfe) {
        ui::Befehlsknopf& knopf = t.befehl(nummer);
        knopf.beschriftungsetzen(beschriftung);
        knopf.lagesetzen(300, oben, knopfbreite, 400);
        knopf.sichtbarsetzen(true);
        oben += 500;
    }
}

void Jasozaprozenteseite::prozentgitterformatieren(Tablett& t) {
    ui::Gitter& g = t.gitter1();
    for (int zeile = 1; zeile < prozenterstezeile; ++zeile)
        g.zeilenhöhesetzen(zeile, 0);
    for (int zeile = prozenterstezeile; zeile <= prozentletztezeile; ++zeile) {
        for (int spalte = 1; spalte <= 2; ++spalte) {
            g.zellhintergrundsetzen(zeile, spalte, weiß);
            g.textsetzen(zeile, spalte, modell_.zelltext(zeile, spalte));
        }
    }
}

void Jasozaprozenteseite::knopf(Tablett& t, int nummer) {
    switch (nummer) {
    case 1:
        modell_.vorgabenschreiben();
        prozentgitterformatieren(t);
        break;
    case 4:
        if (u_.link) u_.link({"134", "", u_.zustand.rechnung.ostgebiet == 0 ? 767 : 768}, jasozavorschrift);
        break;
    case 3:
        if (u_.hilfe) u_.hilfe("111", "20510");
        break;
    case 2:
        t.entladen();
        break;
    default:
        break;
    }
}

void Jasozaprozenteseite::gitterklick(Tablett& t, int zeile, int spalte) {
    if (!Prozentseite::zeilesichtbar(zeile) || spalte < 1 || spalte > 2) return;
    ui::Gitter& g = t.gitter1();
    g.zellhintergrundsetzen(zeile, spalte, Prozentseite::klickfarbe(g.zellhintergrund(zeile, spalte)));
}

void Jasozaprozenteseite::gittertaste(Tablett& t, int& taste) {
    Gitterraster raster(t.gitter1());
    modell_.taste(raster, taste);
}

void Jasozaprozenteseite::gitterzeichen(Tablett& t, int& zeichen) {
    Gitterraster raster(t.gitter1());
    modell_.zeichen(raster, zeichen);
}

void sonderzahlungsseiteneintragen(Seitenregister& r, const Sonderzahlungsseitenumgebung& u) {
    r.eintragen(jasozaseitencode, [&u] { return std::make_unique<Jasozahessenseite>(u); });
    r.eintragen(prozentseitencode, [&u] { return std::make_unique<Jasozaprozenteseite>(u); });
    r.eintragen(kindergeldseitencode, [&u] { return std::make_unique<Kindergeldseite>(u); });
    r.eintragen(jahressonderzahlungseitencode,
                [&u] { return std::make_unique<Jahressonderzahlungseite>(u); });
    r.eintragen(versorgungsfreibetragseitencode,
                [&u] { return std::make_unique<Versorgungsfreibetragseite>(u); });
}

} // namespace verdanto
