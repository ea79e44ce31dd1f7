#include "casefiles/fallumordnung.h"
#include "casefiles/fallverwaltung.h"
#include "dialog/fallpflegeseiten.h"
#include "dialog/tablett_fenster.h"
#include "platform/ui/auswahlliste.h"

#include <QApplication>

namespace verdanto {

namespace {

ui::Auswahlliste& fallliste(Tablett& t) {
    return t.combo(1);
}

} // namespace

void Falllöschseite::aufbauen(Tablett& t) {
    const char* zeilen[] = {"Einzelne Personalfälle löschen",
                            "Sie können einzelne Personalfälle löschen.",
                            "Wählen Sie unten aus, welcher Datensatz",
                            "gelöscht werden soll. Mit dem Anklicken der Schalt-",
                            "fläche \"Datensatz löschen\" wird der angezeigte",
                            "Datensatz in INFO, PLAN und REAL des eingestellten ",
                            "Jahres gelöscht."};
    const int links = 400;
    const int breite = std::max(5000, t.breite() / 2);
    for (int i = 1; i <= 7; ++i) {
        ui::Bezeichnung& zeile = t.zeile(i);
        zeile.beschriftungsetzen(zeilen[i - 1]);
        zeile.schriftgrößesetzen(i == 1 ? 12 : 10);
        zeile.fettsetzen(i == 1);
        zeile.lagesetzen(links, 300 + 300 * i + (i > 1 ? 150 : 0), breite, 300);
        zeile.sichtbarsetzen(true);
    }
    ui::Auswahlliste& liste = fallliste(t);
    liste.lagesetzen(links, 2900, breite, 400);
    liste.sichtbarsetzen(true);
    t.befehl(3).beschriftungsetzen("Personalfall endgültig löschen");
    t.befehl(3).lagesetzen(links, 3600, breite, 400);
    t.befehl(4).beschriftungsetzen("Schließen");
    t.befehl(4).lagesetzen(links, 4150, breite, 400);
    for (int k : {3, 4})
        t.befehl(k).sichtbarsetzen(true);
    listefüllen(t);
}

void Falllöschseite::listefüllen(Tablett& t) {
    ui::Auswahlliste& liste = fallliste(t);
    liste.leeren();
    for (const std::string& eintrag : falllöschliste(u_.zustand.stand))
        liste.hinzufügen(eintrag);
    liste.listenindexsetzen(0);
    t.befehl(3).aktivsetzen(u_.zustand.stand.fallanzahl > 1);
}

void Falllöschseite::knopf(Tablett& t, int nummer) {
    Programmzustand& z = u_.zustand;
    switch (nummer) {
    case 3: {
        const int fall = fallliste(t).listenindex() + 1;
        if (!falllöschenbestätigt(z.stand, u_.dienste.meldungen, fall)) return;
        QApplication::setOverrideCursor(Qt::WaitCursor);
        const bool ok = falllöschen(z, u_.dienste, fall);
        QApplication::restoreOverrideCursor();
        if (!ok) return;
        fallmonatholen(z, u_.dienste);
        u_.dienste.anzeige.bildschirmaktualisieren(z);
        listefüllen(t);
        break;
    }
    case 4:
        t.entladen();
        break;
    default:
        break;
    }
}

} // namespace verdanto
