#include "dialog/erlaeuterungsansicht.h"

namespace verdanto {

void lagesetzen(ui::Steuerelement& s, const Rechteck& r) {
    s.lagesetzen(r.links, r.oben, r.breite, r.höhe);
}

void knöpfeeinsetzen(Tablett& t, const std::vector<Erläuterungsknopf>& knöpfe, double schriftgröße) {
    for (const Erläuterungsknopf& k : knöpfe) {
        ui::Befehlsknopf& knopf = t.befehl(k.nummer);
        lagesetzen(knopf, k.lage);
        knopf.beschriftungsetzen(k.beschriftung);
        knopf.schriftgrößesetzen(schriftgröße);
        knopf.aktivsetzen(k.aktiv);
        knopf.sichtbarsetzen(true);
    }
}

void erläuterungeinsetzen(Tablett& t, const Erläuterungsseite& seite) {
    for (std::size_t r = 0; r < seite.zeilen.size(); ++r) {
        const Erläuterungszeile& z = seite.zeilen[r];
        const int i = static_cast<int>(r);
        ui::Bezeichnung& text = t.zeile(i);
        lagesetzen(text, z.zeilenlage);
        text.schriftartsetzen("Arial");
        text.beschriftungsetzen(z.text);
        text.fettsetzen(z.fett);
        text.schriftgrößesetzen(z.schriftgröße);
        text.durchsichtigsetzen(true);
        text.sichtbarsetzen(true);
        ui::Tafel& kasten = t.kasten(i);
        if (!z.betrag) {
            kasten.sichtbarsetzen(false);
            continue;
        }
        lagesetzen(kasten, z.kastenlage);
        kasten.schriftartsetzen("Arial");
        kasten.beschriftungsetzen(*z.betrag);
        kasten.hintergrundfarbesetzen(z.kastenfarbe);
        kasten.schriftfarbesetzen(z.betragsfarbe);
        kasten.fettsetzen(z.betragfett);
        kasten.ausrichtungsetzen(ui::Ausrichtung::rechts, ui::Senkrecht::mitte);
        kasten.umrisssetzen(true);
        kasten.sichtbarsetzen(true);
    }
    knöpfeeinsetzen(t, seite.knöpfe);
}

} // namespace verdanto
