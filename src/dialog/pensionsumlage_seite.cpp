// Page 9: the pension levy or pension reserve rates of civil servants per area.

#include "dialog/gitterraster_ansicht.h"
#include "dialog/jahreswerteseiten.h"
#include "dialog/tablett_fenster.h"

namespace verdanto {

void Pensionsumlageseite::aufbauen(Tablett& t) {
    const int w = t.breite();
    const int h = t.höhe();
    const int knopfbreite = (w - 600) / 3;
    const std::pair<int, const char*> knöpfe[] = {{1, "Vorgabewerte"}, {2, "Hilfe"}, {3, "Schließen"}};
    int links = 200;
    for (const auto& [nummer, text] : knöpfe) {
        ui::Befehlsknopf& knopf = t.befehl(nummer);
        knopf.beschriftungsetzen(text);
        knopf.lagesetzen(links, 50, knopfbreite, 400);
        knopf.sichtbarsetzen(true);
        links += knopfbreite + 200;
    }
    const std::string titel[] = {"Pensionsumlage bzw.", "Versorgungsrücklage im Jahr " +
                                                            std::to_string(u_.zustand.stand.arbeitsjahr)};
    for (int i = 1; i <= 2; ++i) {
        ui::Tafel& kasten = t.kasten(i);
        kasten.lagesetzen(100, i == 1 ? 550 : 900, w, 400);
        kasten.schriftgrößesetzen(12);
        kasten.fettsetzen(true);
        kasten.hintergrundfarbesetzen(t.hintergrundfarbe());
        kasten.beschriftungsetzen(titel[i - 1]);
        kasten.sichtbarsetzen(true);
    }

    ui::Gitter& g = t.gitter1();
    g.leeren();
    g.zeilensetzen(pensionsumlagegebiete + 1);
    g.spaltensetzen(2);
    g.festzeilensetzen(1);
    g.festspaltensetzen(1);
    g.schriftartsetzen("Arial");
    g.schriftgrößesetzen(11);
    g.balkensetzen(ui::Gitterbalken::keine); // every row fits
    g.leerfarbesetzen(t.hintergrundfarbe());
    const int oben = 900 + 400 + 100;
    const int breite = w * 9 / 10;
    g.spaltenbreitesetzen(0, breite * 58 / 100);
    g.spaltenbreitesetzen(1, breite * 40 / 100);
    const int zeilenhöhe = (h - oben - 500) / (pensionsumlagegebiete + 1) - 8;
    for (int zeile = 0; zeile <= pensionsumlagegebiete; ++zeile)
        g.zeilenhöhesetzen(zeile, zeilenhöhe);
    g.lagesetzen(100, oben, breite, zeilenhöhe * (pensionsumlagegebiete + 1) + 100);
    const auto texte = pensionsumlagezeilentexte(u_.gebiete ? u_.gebiete() : std::vector<std::string>{});
    for (int zeile = 1; zeile <= pensionsumlagegebiete; ++zeile) {
        g.textsetzen(zeile, 0, texte.at(static_cast<std::size_t>(zeile - 1)));
        g.zellausrichtungsetzen(zeile, 1, ui::Ausrichtung::mitte);
    }
    g.textsetzen(0, 1, "Umlagesatz in %");
    sätzezeigen(t);
    g.zeilesetzen(1);
    g.spaltesetzen(1);
    g.sichtbarsetzen(true);
}

void Pensionsumlageseite::sätzezeigen(Tablett& t) {
    ui::Gitter& g = t.gitter1();
    for (int zeile = 1; zeile <= pensionsumlagegebiete; ++zeile)
        g.textsetzen(zeile, 1, modell_.zelltext(zeile));
}

void Pensionsumlageseite::knopf(Tablett& t, int nummer) {
    switch (nummer) {
    case 1:
        modell_.vorgabenschreiben();
        sätzezeigen(t);
        break;
    case 2:
        if (u_.hilfe) u_.hilfe("111", "218764");
        break;
    case 3:
        t.entladen();
        break;
    default:
        break;
    }
}

void Pensionsumlageseite::gitterzeichen(Tablett& t, int& zeichen) {
    Gitterraster raster(t.gitter1());
    modell_.zeichen(raster, zeichen);
}

} // namespace verdanto
