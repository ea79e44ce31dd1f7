#include "dialog/zulagenassistentseite.h"

#include "calc/monatseingaben.h"
#include "dialog/tablett_fenster.h"
#include "dialog/zusatzelemente_ansicht.h"
#include "platform/ui/optionsknopf.h"

namespace verdanto {

namespace {

constexpr Farbwert gelb = rgbfarbe(255, 255, 0);
constexpr Farbwert hellgrün = rgbfarbe(0, 255, 0);
constexpr Farbwert realfarbe = rgbfarbe(68, 255, 238);

ui::Optionsknopf& optionsknopf(Tablett& t, int i) {
    return zusatzelement<ui::Optionsknopf>(t, ("Opt" + std::to_string(i)).c_str());
}

} // namespace

int Zulagenassistenttablettseite::zeile(const Tablett& t) const {
    const int code = t.seitencode();
    return code > 1000 ? code - 1100 : code - 100;
}

void Zulagenassistenttablettseite::aufbauen(Tablett& t) {
    const Monatsrechnung& m = u_.zustand.rechnung;
    const Arbeitsstand& st = u_.zustand.stand;
    const int r = m.zeilenauswahl[4], s = m.zeilenauswahl[2], monat = m.zeilenauswahl[20];
    const int y = st.arbeitsjahr;
    const auto& farben = u_.zustand.parameter.farbtabelle;
    const int w = t.breite();
    t.hintergrundfarbesetzen(farben[13]);

    ui::Tafel& titel = t.kasten(6);
    titel.beschriftungsetzen(zulagenassistenttitel(t.seitencode()));
    titel.schriftgrößesetzen(12);
    titel.ausrichtungsetzen(ui::Ausrichtung::mitte, ui::Senkrecht::mitte);
    titel.hintergrundfarbesetzen(farben[12]);
    titel.lagesetzen(20, 20, w - 70, 460);
    titel.sichtbarsetzen(true);

    const Zulagenreiter reiter = zulagenreiter(r, s, y, monat);
    for (int k = 0; k < 6; ++k) {
        ui::Tafel& tab = t.kasten(k);
        tab.beschriftungsetzen(reiter.beschriftungen[static_cast<std::size_t>(k)]);
        tab.schriftgrößesetzen(8);
        tab.fettsetzen(false);
        tab.ausrichtungsetzen(ui::Ausrichtung::mitte, ui::Senkrecht::mitte);
        tab.aussenkantesetzen(k == 0 ? ui::Kante::vertieft : ui::Kante::erhaben);
        const Farbwert ebenenfarbe = st.arbeitsebene == 0 ? gelb : st.arbeitsebene == 1 ? hellgrün : realfarbe;
        tab.hintergrundfarbesetzen(k == 0 ? ebenenfarbe : farben[12]);
        tab.lagesetzen(k % 3 * (w / 3), k < 3 ? 500 : 850, w / 3, 350);
        tab.sichtbarsetzen(reiter.sichtbar[static_cast<std::size_t>(k)]);
    }

    const int knöpfe = zulagenknopfanzahl(s, r, y);
    const int knopfoben = knöpfe == 27 ? 10000 : 7000;
    const std::pair<int, const char*> befehle[] = {{3, "Hilfe"}, {2, "Schließen"}};
    for (const auto& [nummer, text] : befehle) {
        ui::Befehlsknopf& b = t.befehl(nummer);
        b.beschriftungsetzen(text);
        b.schriftgrößesetzen(10);
        b.lagesetzen(nummer == 3 ? 200 : 2300, knopfoben, 2000, 400);
        b.sichtbarsetzen(true);
    }
    for (int i = 0; i < knöpfe; ++i) {
        ui::Bezeichnung& betrag = t.zeile(i);
        betrag.ausrichtungsetzen(ui::Ausrichtung::rechts);
        betrag.schriftgrößesetzen(10);
        betrag.lagesetzen(100, 1300 + 300 * i, 1000, 300);
        betrag.sichtbarsetzen(true);
        ui::Optionsknopf& knopf = optionsknopf(t, i);
        knopf.schriftgrößesetzen(10);
        knopf.hintergrundfarbesetzen(farben[13]);
        knopf.lagesetzen(1200, 1300 + 300 * i, w - 1000, 300);
        knopf.wertsetzen(false);
        knopf.sichtbarsetzen(true);
        knopf.beiklick = [this, &t, i] {
            const int option = seite_.optionen[static_cast<std::size_t>(i)];
            if (option < 0) return;
            const int z = zeile(t);
            const bool manuell = i == 0 && (assistent_ == 0 || assistent_ == 6);
            t.entladen();
            if (u_.wählen) u_.wählen(z, option, manuell);
        };
    }
    assistent_ = zulagenassistentanfang(r);
    füllen(t);
}

void Zulagenassistenttablettseite::füllen(Tablett& t) {
    Monatslauf lauf = u_.rechner.lauf(u_.zustand);
    const Tarifjahr tarife = lauf.tarifjahr();
    const Tarifangaben angaben = tarifangabenbilden(lauf);
    const std::vector<std::string> liste = u_.zulagenliste ? u_.zulagenliste() : std::vector<std::string>{};
    const Zulagenassistentlage lage{zeile(t), assistent_, &u_.zustand.rechnung, &u_.rechner.stand().tarif,
                                    &tarife, &angaben, &liste};
    seite_ = zulagenassistentfüllen(lage);
    for (int i = 0; i < seite_.knöpfe; ++i) {
        const auto k = static_cast<std::size_t>(i);
        t.zeile(i).beschriftungsetzen(seite_.beträge[k]);
        ui::Optionsknopf& knopf = optionsknopf(t, i);
        knopf.beschriftungsetzen(seite_.beschriftungen[k]);
        knopf.wertsetzen(false);
    }
}

void Zulagenassistenttablettseite::tafel(Tablett& t, int index) {
    if (index < 0 || index > 5) return;
    assistent_ = zulagenassistentanfang(u_.zustand.rechnung.zeilenauswahl[4]) + index;
    for (int k = 0; k < 6; ++k)
        t.kasten(k).aussenkantesetzen(k == index ? ui::Kante::vertieft : ui::Kante::erhaben);
    füllen(t);
}

void Zulagenassistenttablettseite::knopf(Tablett& t, int nummer) {
    if (nummer == 2) {
        t.entladen();
    } else if (nummer == 3 && u_.hilfe) {
        u_.hilfe("111", std::to_string(t.seitencode()));
    }
}

void zulagenassistentseiteneintragen(Seitenregister& r, const Zulagenassistentumgebung& u) {
    for (int code : {112, 113, 114, 1112, 1113, 1114})
        r.eintragen(code, [&u] { return std::make_unique<Zulagenassistenttablettseite>(u); });
}

} // namespace verdanto
