#include "dialog/tarifuebersicht.h"

#include "dialog/tablett_fenster.h"
#include "dialog/zusatzelemente_ansicht.h"
#include "platform/ui/optionsknopf.h"
#include "tariffs/tarifkommentar.h"

#include <array>

namespace verdanto {

namespace {

constexpr std::array<const char*, 12> monatsnamen{"JANUAR", "FEBRUAR", "MÄRZ",      "APRIL",   "MAI",      "JUNI",
                                                  "JULI",   "AUGUST",  "SEPTEMBER", "OKTOBER", "NOVEMBER", "DEZEMBER"};

} // namespace

std::string tarifmonatsüberschrift(int jahr, int monatsindex) {
    return std::to_string(jahr) + " " + monatsnamen[static_cast<std::size_t>(monatsindex % 12)];
}

void Tarifübersichtseite::aufbauen(Tablett& t) {
    const int w = t.breite();
    t.zeile(25).beschriftungsetzen("Übersicht über den Inhalt der Tariftabellen");
    t.zeile(25).schriftgrößesetzen(12);
    t.zeile(25).lagesetzen(100, 100, w / 2, 400);
    t.zeile(25).sichtbarsetzen(true);
    const int b = w / 6 - 200;
    const int x = w / 2 + 100;
    const char* knöpfe[] = {"Faktoren", "Hilfe", "Schliessen"};
    for (int k = 1; k <= 3; ++k) {
        ui::Befehlsknopf& knopf = t.befehl(k);
        knopf.beschriftungsetzen(knöpfe[k - 1]);
        knopf.fettsetzen(false);
        knopf.schriftgrößesetzen(12);
        knopf.lagesetzen(x + (k - 1) * b, 0, b, 400);
        knopf.sichtbarsetzen(true);
    }
    const int jahr = u_.stand.arbeitsjahr;
    for (int m = 0; m < 12; ++m) {
        const bool zweite = m >= 6;
        const int reihe = zweite ? m - 6 : m;
        auto& kopf = zusatzelement<ui::Optionsknopf>(t, ("Opt" + std::to_string(m)).c_str());
        kopf.beschriftungsetzen(tarifmonatsüberschrift(jahr, m));
        kopf.hintergrundfarbesetzen(rgbfarbe(192, 192, 191));
        kopf.wertsetzen(false);
        kopf.lagesetzen(zweite ? w / 2 : 100, reihe * 1300 + 500, (w - 300) / 2, 270);
        kopf.beiklick = [this, &t, m] {
            t.entladen();
            if (u_.editoröffnen) u_.editoröffnen(m);
        };
        kopf.sichtbarsetzen(true);
        const auto zeilen = kommentarlesen(u_.stand.datenpfad, jahr, m);
        for (int k = 0; k < 4; ++k) {
            const int oben = 250 * k + 1300 * reihe + 800;
            if (!zweite) {
                ui::Bezeichnung& z = t.zeile(4 * m + k);
                z.beschriftungsetzen(zeilen[static_cast<std::size_t>(k)]);
                z.schriftgrößesetzen(8);
                z.lagesetzen(100, oben, w - 150, 250);
                z.sichtbarsetzen(true);
            } else {
                ui::Tafel& z = t.kasten(4 * (m - 6) + k);
                z.beschriftungsetzen(zeilen[static_cast<std::size_t>(k)]);
                z.schriftgrößesetzen(8);
                z.ausrichtungsetzen(ui::Ausrichtung::links, ui::Senkrecht::mitte);
                z.lagesetzen(w / 2, oben, (w - 300) / 2, 270);
                z.sichtbarsetzen(true);
            }
        }
    }
}

void Tarifübersichtseite::knopf(Tablett& t, int nummer) {
    switch (nummer) {
    case 1:
        if (t.beiseitenwahl) t.beiseitenwahl(faktorenseitencode);
        break;
    case 2:
        if (u_.hilfe) u_.hilfe("111", "49");
        break;
    case 3:
        t.entladen();
        break;
    default:
        break;
    }
}

void tarifübersichtseiteeintragen(Seitenregister& r, const Tarifübersichtumgebung& u) {
    r.eintragen(tarifübersichtseitencode, [&u] { return std::make_unique<Tarifübersichtseite>(u); });
}

} // namespace verdanto
