#include "basis/befehlsgrenze.h"
#include "basis/textfeld.h"
#include "casefiles/fallumordnung.h"
#include "casefiles/fallverwaltung.h"
#include "dialog/erlaeuterungsseite.h"
#include "dialog/fallpflegeseiten.h"
#include "dialog/zusatzelemente_ansicht.h"
#include "platform/ui/rollbalken.h"

#include <QApplication>

namespace verdanto {

namespace {

constexpr Farbwert grau = rgbfarbe(227, 227, 227);
constexpr Farbwert weiß = rgbfarbe(255, 255, 255);

ui::Rollbalken& rollbalken(Tablett& t) {
    return zusatzelement<ui::Rollbalken>(t, "SSScroll1");
}

} // namespace

void Namenordnenseite::aufbauen(Tablett& t) {
    const Arbeitsstand& st = u_.zustand.stand;
    const int h = t.höhe();
    const int w = t.breite();
    const int zeilenhöhe = h / 25;
    for (int i = 1; i <= 20; ++i) {
        const int oben = zeilenhöhe * i + 100 + (i > 10 ? 2 * zeilenhöhe : 0) - zeilenhöhe;
        t.zeile(i).lagesetzen(w / 100, oben, 8 * w / 100, zeilenhöhe);
        t.zeile(i).setAlignment(Qt::AlignCenter);
        t.zeile(i).sichtbarsetzen(true);
        t.kasten(i).lagesetzen(w / 10, oben, 48 * w / 100, zeilenhöhe);
        t.kasten(i).ausrichtungsetzen(ui::Ausrichtung::links, ui::Senkrecht::mitte);
        t.kasten(i).sichtbarsetzen(true);
    }
    const int rechts = 61 * w / 100;
    const int rechtsbreite = 38 * w / 100;
    t.kasten(21).beschriftungsetzen("N A M E N");
    t.kasten(22).beschriftungsetzen("O R D N E N");
    for (int k : {21, 22}) {
        t.kasten(k).lagesetzen(rechts, zeilenhöhe * (k == 21 ? 0 : 1) + 100, rechtsbreite, zeilenhöhe);
        t.kasten(k).hintergrundfarbesetzen(rgbfarbe(0, 0, 128));
        t.kasten(k).schriftfarbesetzen(weiß);
        t.kasten(k).fettsetzen(true);
        t.kasten(k).ausrichtungsetzen(ui::Ausrichtung::mitte, ui::Senkrecht::mitte);
        t.kasten(k).sichtbarsetzen(true);
    }
    const char* hinweise[] = {"Klicken Sie auf den Datensatz,", "den Sie verschieben möchten.",
                              "Sie können ihn dann auf die Position", "des darüber- oder darunterliegenden",
                              "Datensatzes verschieben."};
    for (int i = 0; i < 5; ++i) {
        ui::Bezeichnung& zeile = t.zeile(24 + i);
        zeile.beschriftungsetzen(hinweise[i]);
        zeile.lagesetzen(rechts, zeilenhöhe * (3 + i) + 100, rechtsbreite, zeilenhöhe);
        zeile.sichtbarsetzen(true);
    }
    ui::Rollbalken& balken = rollbalken(t);
    balken.setOrientation(Qt::Horizontal);
    balken.lagesetzen(rechts, 11 * h / 25, rechtsbreite, zeilenhöhe);
    balken.minimumsetzen(1);
    balken.maximumsetzen(std::max(st.fallanzahl, 1));
    balken.wertsetzen(std::clamp(st.fallnummer, 1, std::max(st.fallanzahl, 1)));
    balken.sichtbarsetzen(true);
    balken.beirollen = [this, &t] { namenlisteanzeigen(t); };
    balken.beiänderung = [this, &t] { namenlisteanzeigen(t); };
    const auto knopf = [&](int k, const char* text, int reihe, int spalte) {
        const int breite = (rechtsbreite - 100) / 2;
        t.befehl(k).beschriftungsetzen(text);
        t.befehl(k).lagesetzen(rechts + spalte * (breite + 100), 13 * h / 25 + reihe * (zeilenhöhe + 150),
                               spalte < 0 ? rechtsbreite : breite, zeilenhöhe + 100);
        t.befehl(k).sichtbarsetzen(true);
    };
    knopf(1, "nach oben", 0, 0);
    knopf(2, "nach unten", 0, 1);
    t.befehl(5).beschriftungsetzen("Gelb markierten Datensatz löschen");
    t.befehl(6).beschriftungsetzen("Alle Datensätze alphabetisch ordnen");
    for (int k : {5, 6}) {
        t.befehl(k).lagesetzen(rechts, 13 * h / 25 + (k - 4) * (zeilenhöhe + 150), rechtsbreite,
                               zeilenhöhe + 100);
        t.befehl(k).sichtbarsetzen(true);
    }
    knopf(4, "Hilfe", 3, 0);
    knopf(3, "Schließen", 3, 1);
    namenlisteanzeigen(t);
}

void Namenordnenseite::namenlisteanzeigen(Tablett& t) {
    const Arbeitsstand& st = u_.zustand.stand;
    ui::Rollbalken& balken = rollbalken(t);
    balken.minimumsetzen(1);
    const int v = balken.wert();
    const int m = balken.maximum();
    for (int i = 1; i <= 20; ++i) {
        const int n = v - 10 + i;
        const bool fall = n >= 1 && n <= m;
        t.zeile(i).beschriftungsetzen(std::to_string(n));
        const std::string name = fall && static_cast<std::size_t>(n) <= st.fallnamen.size()
                                     ? st.fallnamen[static_cast<std::size_t>(n - 1)]
                                     : std::string();
        t.kasten(i).beschriftungsetzen(name);
        const Farbwert farbe = i == 10 ? gelb : fall ? weiß : grau;
        t.zeile(i).hintergrundfarbesetzen(farbe);
        t.kasten(i).hintergrundfarbesetzen(farbe);
    }
}

void Namenordnenseite::tafel(Tablett& t, int index) {
    if (index < 1 || index > 20) return;
    ui::Rollbalken& balken = rollbalken(t);
    const int ziel = balken.wert() + index - 10;
    if (ziel < 1 || ziel > balken.maximum()) return;
    balken.wertsetzen(ziel);
    namenlisteanzeigen(t);
}

void Namenordnenseite::knopf(Tablett& t, int nummer) {
    Programmzustand& z = u_.zustand;
    ui::Rollbalken& balken = rollbalken(t);
    const int v = balken.wert();
    switch (nummer) {
    case 1:
    case 2: {
        const int anderer = nummer == 1 ? v - 1 : v + 1;
        if (anderer < 1 || anderer > z.stand.fallanzahl) return;
        const int gezeigt = z.stand.fallnummer;
        QApplication::setOverrideCursor(Qt::WaitCursor);
        const bool ok = fälletauschen(z, u_.dienste, v, anderer);
        QApplication::restoreOverrideCursor();
        z.stand.fallnummer = gezeigt;
        if (ok) balken.wertsetzen(anderer);
        namenlisteanzeigen(t);
        break;
    }
    case 5: {
        if (v < 1 || v > z.stand.fallanzahl) return;
        if (!falllöschenbestätigt(z.stand, u_.dienste.meldungen, v)) return;
        falllöschen(z, u_.dienste, v);
        aufbauen(t);
        break;
    }
    case 6:
        t.befehl(6).beschriftungsetzen("Sortiere Personalfälle ....");
        t.befehl(6).repaint();
        QApplication::setOverrideCursor(Qt::WaitCursor);
        if (fällesortieren(z, u_.dienste)) {
            t.befehl(6).beschriftungsetzen("Sortierung abgeschlossen.");
            balken.wertsetzen(1);
        } else {
            t.befehl(6).beschriftungsetzen("Alle Datensätze alphabetisch ordnen");
        }
        QApplication::restoreOverrideCursor();
        namenlisteanzeigen(t);
        break;
    case 3:
        z.stand.fallnummer = 1;
        t.entladen();
        break;
    case 4:
        if (u_.hilfe) u_.hilfe("111", "134");
        break;
    default:
        break;
    }
}

void Namenordnenseite::geschlossen(Tablett&) {
    // The main window still holds the month of the case that was at this record number before the
    // cases moved; the next command would store it over the case there now.
    Programmzustand& z = u_.zustand;
    if (z.stand.programmende) return; // the files are closed for good
    befehlsgrenze(u_.dienste.meldungen, [&] {
        fallnamenladen(z, u_.dienste);
        z.stand.fallnummer = std::clamp(z.stand.fallnummer, 1, std::max(z.stand.fallanzahl, 1));
        fallmonatholen(z, u_.dienste);
        u_.dienste.anzeige.bildschirmaktualisieren(z);
    });
}

} // namespace verdanto
