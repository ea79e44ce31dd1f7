#include "dialog/versorgungsumlageseite.h"

#include "basis/textfeld.h"
#include "basis/zahlrunden.h"
#include "basis/zahltext.h"

#include <cstddef>

namespace verdanto {

namespace {

constexpr Farbwert fensterfarbe = rgbfarbe(255, 255, 255);
constexpr int gesamtzeile = 22;

// The screen height of a line's option button, as a top within the dialog.
int zeilenoben(const Hauptfenstermasse& h, const Rechteck& dialog, int zeile) {
    return h.fenster.oben + zeilenknopfimfenster(h, zeile) - dialog.oben;
}

Erläuterungszeile titelzeile(const char* text, int index) {
    Erläuterungszeile z;
    z.text = text;
    z.fett = true;
    z.zeilenlage = {150, 150 + 300 * index, 4000, 300};
    return z;
}

} // namespace

bool zeigtumlageseite(int zeile25wahl, int dienstverhältnis) {
    return zeile25wahl <= 4 && dienstverhältnis <= 7;
}

Umlagedaten umlagedaten(const Programmzustand& zustand, const std::function<std::string(int)>& beschriftung) {
    const Monatsrechnung& m = zustand.rechnung;
    Umlagedaten d;
    d.umlagesatz = m.zeilenwerte[25];
    d.gesamt = m.zeilenwerte[31];
    // The flag and base arrays hold pay lines 7..19 at [line - 7].
    for (std::size_t i = 7; i <= 19; ++i) {
        d.basis[i] = m.basisbeträge.at(i - 7);
        d.zflag[i] = m.zvkspalte.at(i - 7) != 0;
        if (beschriftung) d.beschriftungen[i] = beschriftung(static_cast<int>(i));
    }
    return d;
}

std::int32_t umlageanteil(Waehrung basis, std::int32_t umlagesatz) {
    const Waehrung produkt = basis * Waehrung::vonganz(umlagesatz);
    return static_cast<std::int32_t>(rundenhalbgerade(produkt.alsdouble() / 10000));
}

Erläuterungsseite versorgungsumlageseite(const Umlagedaten& d, const Hauptfenstermasse& h,
                                         const Rechteck& dialog) {
    Erläuterungsseite s;
    s.zeilen.resize(gesamtzeile + 1);
    s.zeilen[0] = titelzeile("U M L A G E   F Ü R   D I E", 0);
    s.zeilen[1] = titelzeile("B E A M T E N V E R S O R G U N G", 1);
    const int kastenlinks = dialog.breite - 1350;
    for (int i = 7; i <= 19; ++i) {
        const auto k = static_cast<std::size_t>(i);
        const std::string text(trimmen(d.beschriftungen[k]));
        const std::int32_t anteil = d.zflag[k] ? umlageanteil(d.basis[k], d.umlagesatz) : 0;
        Erläuterungszeile& z = s.zeilen[k];
        z.text =
            (d.zflag[k] ? allgemeintext(static_cast<double>(d.umlagesatz) / 10000) : std::string("0,000")) +
            " x " + text;
        const int oben = zeilenoben(h, dialog, i);
        z.zeilenlage = {150, oben, 4000, 300};
        z.kastenlage = {kastenlinks, oben, 1150, 300};
        z.betrag = kastenbetrag(anteil, 0);
        z.kastenfarbe = fensterfarbe;
    }
    const int gesamtoben = zeilenoben(h, dialog, 21) - 400;
    Erläuterungszeile& g = s.zeilen[gesamtzeile];
    g.text = "GESAMTUMLAGE";
    g.zeilenlage = {150, gesamtoben, 4000, 250};
    g.kastenlage = {kastenlinks, gesamtoben, 1150, 250};
    g.betrag = kastenbetrag(d.gesamt, 0);
    g.kastenfarbe = fensterfarbe;
    const int knopfoben = zeilenoben(h, dialog, 21);
    const int breite = (dialog.breite - 600) / 2;
    s.knöpfe = {{3, "Hilfe", {200, knopfoben, breite, 400}},
                {2, "Schließen", {(dialog.breite + 400) / 2, knopfoben, breite, 400}}};
    return s;
}

} // namespace verdanto
