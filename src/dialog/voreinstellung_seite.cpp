#include "casefiles/jahresdateien.h"
#include "casefiles/voreinstellung.h"
#include "dialog/fallpflegeseiten.h"
#include "dialog/tablett_fenster.h"

#include <QApplication>

namespace verdanto {

void Voreinstellungsseite::aufbauen(Tablett& t) {
    const Programmzustand& z = u_.zustand;
    const int x0 = t.breite() / 2 - 2000;
    for (int i = 0; i <= 12; ++i) {
        ui::Bezeichnung& zeile = t.zeile(i);
        zeile.beschriftungsetzen(std::string(trimmen(textlesen(z.dateien.jahrestextdatei, 3971 + i))));
        zeile.schriftgrößesetzen(12);
        zeile.lagesetzen(x0, 500 + 270 * i, 5000, 270);
        zeile.sichtbarsetzen(true);
    }
    const auto knopf = [&t](int k, const char* text, int oben, int links, int breite) {
        t.befehl(k).beschriftungsetzen(text);
        t.befehl(k).lagesetzen(links, oben, breite, 400);
        t.befehl(k).sichtbarsetzen(true);
    };
    knopf(1, "Aktuelle Berechnung als Voreinstellung übernehmen", 5500, x0 - 1000, 6000);
    knopf(4, "10 neue Personalfälle anlegen", 6000, x0, 4000);
    knopf(3, "Hilfe", 6500, x0, 4000);
    knopf(2, "Schließen", 7000, x0, 4000);
    ui::Bezeichnung& anzahl = t.zeile(13);
    anzahl.beschriftungsetzen(std::to_string(z.stand.fallanzahl));
    anzahl.schriftgrößesetzen(12);
    anzahl.fettsetzen(true);
    anzahl.lagesetzen(x0 + 4200, 6100, 1500, 400);
    anzahl.sichtbarsetzen(true);
}

void Voreinstellungsseite::knopf(Tablett& t, int nummer) {
    switch (nummer) {
    case 1:
        voreinstellungübernehmen(u_.zustand);
        t.entladen();
        break;
    case 4: {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        const bool angelegt = zehnfälleanlegen(
            u_.zustand, u_.dienste,
            [&t](int anzahl) {
                t.zeile(13).beschriftungsetzen(std::to_string(anzahl));
                t.zeile(13).repaint();
            },
            u_.störung);
        QApplication::restoreOverrideCursor();
        t.zeile(13).beschriftungsetzen(std::to_string(u_.zustand.stand.fallanzahl) +
                                       (angelegt ? " (fertig)" : ""));
        break;
    }
    case 3:
        if (u_.hilfe) u_.hilfe("111", "20500");
        break;
    case 2:
        t.entladen();
        break;
    default:
        break;
    }
}

} // namespace verdanto
