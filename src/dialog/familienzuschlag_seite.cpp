#include "dialog/familienzuschlagseite.h"

#include "dialog/tablett_fenster.h"

namespace verdanto {

namespace {

constexpr Farbwert gelb = rgbfarbe(255, 255, 0);
constexpr Farbwert weiß = rgbfarbe(255, 255, 255);

} // namespace

void Familienzuschlagseite::aufbauen(Tablett& t) {
    const Familienzuschlagbild b = familienzuschlagbilden(familienzuschlagfallholen(u_.zustand, u_.stand));
    hilfepfad_ = b.hilfepfad;

    ui::Bezeichnung& kopf = t.zeile(0);
    kopf.lagesetzen(100, 0, 5000, 350);
    kopf.schriftgrößesetzen(13);
    kopf.fettsetzen(true);
    kopf.hintergrundfarbesetzen(gelb);
    kopf.beschriftungsetzen(b.überschrift);
    kopf.sichtbarsetzen(true);
    t.kasten(0).sichtbarsetzen(false);

    const double schrift = u_.zeilenschriftgröße ? u_.zeilenschriftgröße() : 8.0;
    for (int i = 1; i <= 18; ++i) {
        const Familienzuschlagzeile& zeile = b.zeilen[static_cast<std::size_t>(i)];
        const int oben = 300 * i + 200;
        ui::Bezeichnung& z = t.zeile(i);
        z.lagesetzen(100, oben, i == 12 ? 4500 : 2600, 300);
        z.schriftgrößesetzen(schrift);
        z.fettsetzen(zeile.fett);
        z.beschriftungsetzen(zeile.beschriftung);
        z.setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        z.sichtbarsetzen(true);
        ui::Tafel& k = t.kasten(i);
        k.lagesetzen(2800, oben, 1500, 300);
        k.beschriftungsetzen(zeile.betrag);
        k.ausrichtungsetzen(ui::Ausrichtung::rechts);
        k.hintergrundfarbesetzen(zeile.gelb ? gelb : weiß);
        k.sichtbarsetzen(zeile.betragsichtbar);
    }
    const std::pair<int, const char*> knöpfe[] = {{1, "Hilfe"}, {2, "Schließen"}};
    for (const auto& [nummer, text] : knöpfe) {
        ui::Befehlsknopf& knopf = t.befehl(nummer);
        knopf.lagesetzen(nummer == 1 ? 100 : 2300, 6500, 2000, 400);
        knopf.beschriftungsetzen(text);
        knopf.schriftgrößesetzen(10);
        knopf.sichtbarsetzen(true);
    }
}

void Familienzuschlagseite::knopf(Tablett& t, int nummer) {
    if (nummer == 1) {
        if (u_.hilfe) u_.hilfe("111", hilfepfad_);
    } else if (nummer == 2) {
        t.entladen();
    }
}

void familienzuschlagseiteeintragen(Seitenregister& r, const Infoseitenumgebung& u) {
    r.eintragen(familienzuschlagseitencode, [&u] { return std::make_unique<Familienzuschlagseite>(u); });
}

} // namespace verdanto
