#include "dialog/arbeitgeberseite.h"
#include "dialog/erlaeuterungsseite.h"
#include "dialog/tablett_fenster.h"

#include <memory>

namespace verdanto {

namespace {

struct Beschriftung {
    int zeile;
    const char* text;
    int oben;
    int box; // -1: a caption without a box
    int boxoben;
    int boxhöhe;
};
constexpr Beschriftung beschriftungen[] = {
    {5, "Angaben, die auf Ausdrucken erscheinen:", 600, -1, 0, 0},
    {6, "Dienstherr", 1000, 4, 1270, 300},
    {7, "Gehaltsabrechnende Stelle", 1800, 5, 2070, 300},
    {8, "Adresszeile 1 (Straße)", 2600, 8, 2870, 300},
    {9, "Adresszeile 2 (PLZ, Ort)", 3400, 9, 3670, 300},
    {28, "Steuer-Nummer", 4200, 10, 4470, 300},
    {10, "Vorgabedatum (sonst Systemdatum)", 5000, 6, 5270, 300},
    {11, "Zusatz am Ende der Gehaltsabrechnung", 5800, -1, 0, 0},
    // One line high: the box is a single line that scrolls, and a taller one would only look empty.
    {12, "$-Zeichen ergibt neue Druckzeile", 6070, 7, 6340, 300},
    {14, "Adresse des Herausgebers (mit Enter übernehmen)", 8500, herausgeberbox, 8770, 300},
};

int spalte(const Tablett& t) {
    return t.breite() / 2 + 200;
}

void zählerzeigen(Tablett& t, const Einstellungssatz& s) {
    t.zeile(13).beschriftungsetzen(std::to_string(zusatzrest(s)));
}

} // namespace

void Arbeitgeberseite::aufbauen(Tablett& t) {
    aufbau_ = true;
    Einstellungssatz& s = u_.stand.akteinstellungssatz;
    const int x = spalte(t);
    for (const Beschriftung& b : beschriftungen) {
        ui::Bezeichnung& z = t.zeile(b.zeile);
        z.beschriftungsetzen(b.text);
        z.lagesetzen(x, b.oben, 5000, 270);
        z.fettsetzen(b.zeile == 5);
        z.sichtbarsetzen(true);
        if (b.box < 0) continue;
        ui::Textfeld& f = t.text(b.box);
        const ui::Stumm still(f);
        f.lagesetzen(x, b.boxoben, 4500, b.boxhöhe);
        f.schriftgrößesetzen(11);
        f.hintergrundfarbesetzen(fensterhintergrund);
        // A box takes no more than its field holds.
        f.maxlängesetzen(static_cast<int>(arbeitgeberfeld(b.box)->breite));
        f.inhaltsetzen(arbeitgeberfeldwert(s, b.box));
        f.setCursorPosition(0); // long texts show their beginning
        f.sichtbarsetzen(true);
    }
    ui::Bezeichnung& zähler = t.zeile(13);
    zähler.lagesetzen(x + 4500 + 50, 6340, 500, 300);
    zähler.sichtbarsetzen(true);
    zählerzeigen(t, s);

    const int w = t.breite();
    t.befehl(1).beschriftungsetzen("Schließen");
    t.befehl(1).lagesetzen(w / 2 - 200, 100, w / 2 - 300, 300);
    t.befehl(1).sichtbarsetzen(true);
    t.befehl(2).beschriftungsetzen("Hilfe");
    t.befehl(2).lagesetzen(100, 100, w / 2 - 500, 300);
    t.befehl(2).sichtbarsetzen(true);

    // A printer kind or REAL lock outside 0 and 1 is taken as 0, on file too.
    if (druckereinstellungenbereinigen(s) && u_.einstellungenspeichern) u_.einstellungenspeichern();
    ui::Auswahlliste& drucker = t.combo(0);
    {
        const ui::Stumm still(drucker);
        drucker.leeren();
        for (const std::string& art : druckerarten)
            drucker.hinzufügen(art);
        drucker.listenindexsetzen(s.druckerart);
    }
    drucker.lagesetzen(x, 7500, 4500, 300);
    drucker.sichtbarsetzen(true);

    const auto kasten = [&t](int i, const char* text, bool wert, int links, int breite) {
        ui::Kontrollkasten& k = t.check(i);
        const ui::Stumm still(k);
        k.beschriftungsetzen(text);
        k.wertsetzen(wert);
        k.lagesetzen(links, 8000, breite, 400);
        k.sichtbarsetzen(true);
    };
    kasten(0, "REAL gesperrt", s.realgesperrt == 1, x, 2000);
    kasten(1, "Internetaufrufe gesperrt", s.internetgesperrt == 1, x + 2200, 3000);
    aufbau_ = false;
}

void Arbeitgeberseite::textgeändert(Tablett& t, int index) {
    if (aufbau_ || index == herausgeberbox || !arbeitgeberfeld(index)) return;
    Einstellungssatz& s = u_.stand.akteinstellungssatz;
    arbeitgeberfeldsetzen(s, index, t.text(index).inhalt());
    if (index == 7) zählerzeigen(t, s);
    if (u_.einstellungenspeichern) u_.einstellungenspeichern();
}

void Arbeitgeberseite::texttaste(Tablett& t, int index, int& taste) {
    if (index != herausgeberbox || taste != 13) return;
    taste = 0;
    herausgeberübernehmen(t);
}

bool Arbeitgeberseite::herausgeberübernehmen(Tablett& t) {
    Einstellungssatz& s = u_.stand.akteinstellungssatz;
    const std::string text = t.text(herausgeberbox).inhalt();
    if (text == arbeitgeberfeldwert(s, herausgeberbox)) return true;
    if (const auto fehler = herausgeberadressesetzen(s, text)) {
        u_.meldungen.meldung(*fehler, Knoepfe::ok, Symbol::ausruf, "Adresse des Herausgebers");
        return false;
    }
    if (u_.einstellungenspeichern) u_.einstellungenspeichern();
    return true;
}

void Arbeitgeberseite::liste(Tablett& t, int index) {
    if (aufbau_ || index != 0) return;
    const int wahl = t.combo(0).listenindex();
    if (wahl < 0 || wahl >= static_cast<int>(druckerarten.size())) return;
    u_.stand.akteinstellungssatz.druckerart = static_cast<std::int16_t>(wahl);
    if (u_.einstellungenspeichern) u_.einstellungenspeichern();
}

void Arbeitgeberseite::kontrollkasten(Tablett& t, int) {
    if (aufbau_) return;
    // Both locks follow the boxes and reach the file with the click.
    Einstellungssatz& s = u_.stand.akteinstellungssatz;
    s.realgesperrt = t.check(0).wert() ? 1 : 0;
    s.internetgesperrt = t.check(1).wert() ? 1 : 0;
    if (u_.einstellungenspeichern) u_.einstellungenspeichern();
}

void Arbeitgeberseite::knopf(Tablett& t, int nummer) {
    switch (nummer) {
    case 1:
        // An address typed but not taken with Enter is taken now; a refused one keeps the page open.
        if (!herausgeberübernehmen(t)) return;
        if (u_.jahresparameterspeichern) u_.jahresparameterspeichern();
        if (u_.einstellungenspeichern) u_.einstellungenspeichern();
        t.entladen();
        break;
    case 2:
        if (u_.link) u_.link({"111", "148", 0});
        break;
    default:
        break;
    }
}

void arbeitgeberseiteeintragen(Seitenregister& register_, Arbeitgeberseitenumgebung& u) {
    register_.eintragen(arbeitgeberseitencode, [&u] { return std::make_unique<Arbeitgeberseite>(u); });
}

} // namespace verdanto
