#include "dialog/fallpflegeseiten.h"
#include "dialog/knopffortschritt_ansicht.h"
#include "dialog/tablett_fenster.h"
#include "lines/fallneurechnung.h"

#include <QApplication>

namespace verdanto {

namespace {

std::string knopftext() {
    return "Dez " + std::to_string(vorprogrammjahr) + " -> Januar " + std::to_string(programmjahr1) +
           " fortschreiben";
}

} // namespace

void Fortschreibungsseite::aufbauen(Tablett& t) {
    const std::string von = std::to_string(vorprogrammjahr);
    const std::string nach = std::to_string(programmjahr1);
    const int breite = t.breite() - 400;
    t.kasten(1).beschriftungsetzen("Fortschreibung Dezember " + von + " > Januar " + nach);
    t.kasten(1).schriftgrößesetzen(12);
    t.kasten(1).fettsetzen(true);
    t.kasten(1).ausrichtungsetzen(ui::Ausrichtung::links, ui::Senkrecht::mitte);
    t.kasten(1).lagesetzen(200, 300, breite, 400);
    t.kasten(1).sichtbarsetzen(true);
    t.zeile(1).beschriftungsetzen("Damit werden die Personalfälle mit dem Stand vom Dezember " + von +
                                  " in den Januar " + nach + " übertragen und für die Zeit von Januar " +
                                  nach + " bis Dezember " + nach + " fortgeschrieben. Wenn schon Daten für " +
                                  nach + " angelegt worden sind, werden diese überschrieben.");
    t.zeile(1).lagesetzen(200, 900, breite, 1200);
    const Vorjahresbestand bestand = vorjahresbestand(u_.zustand.stand);
    t.zeile(2).beschriftungsetzen(bestand.text);
    t.zeile(2).fettsetzen(true);
    t.zeile(2).lagesetzen(200, 2200, breite, 600);
    for (int i : {1, 2}) {
        t.zeile(i).zeilenumbruchsetzen(true);
        t.zeile(i).sichtbarsetzen(true);
    }
    t.befehl(1).beschriftungsetzen(knopftext());
    t.befehl(1).lagesetzen(200, 3000, breite, 400);
    t.befehl(1).aktivsetzen(bestand.fälle > 0);
    t.befehl(2).beschriftungsetzen("Schließen");
    t.befehl(2).lagesetzen(200, 3550, breite, 400);
    for (int k : {1, 2})
        t.befehl(k).sichtbarsetzen(true);
}

void Fortschreibungsseite::knopf(Tablett& t, int nummer) {
    Programmzustand& z = u_.zustand;
    switch (nummer) {
    case 1: {
        if (fortgeschrieben_) return;
        Knopffortschritt fortschritt(t.befehl(1));
        QApplication::setOverrideCursor(Qt::WaitCursor);
        const bool ok =
            jahrfortschreiben(z, u_.dienste, u_.rechner, vorprogrammjahr, true, fortschritt, u_.störung);
        QApplication::restoreOverrideCursor();
        if (!ok) {
            t.befehl(1).beschriftungsetzen(knopftext());
            return;
        }
        // Carried once per showing: a second run would overwrite January again.
        fortgeschrieben_ = true;
        t.befehl(1).beschriftungsetzen("Fertig");
        t.befehl(1).aktivsetzen(false);
        u_.dienste.anzeige.bildschirmaktualisieren(z);
        break;
    }
    case 2:
        t.entladen();
        break;
    default:
        break;
    }
}

} // namespace verdanto
