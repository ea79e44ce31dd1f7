#include "dialog/erlaeuterungdrucken.h"

#include "basis/datum.h"

#include <algorithm>

namespace verdanto {

namespace {

constexpr double rand = 400;      // left margin, twips: the social-insurance rows reach 10900
constexpr double kopfhöhe = 1100; // the heading above the rows
constexpr double zellenhöhe = 260;

Farbe druckfarbe(Farbwert f) {
    return Farbe::auszahl(f);
}

void rechtsbündig(Zeichenflaeche& f, const std::string& text, double rechts, double oben) {
    f.currentx(rechts - f.textwidth(text));
    f.currenty(oben);
    f.textdrucken(text);
}

void zeiledrucken(Zeichenflaeche& f, const Erläuterungszeile& z, double oben) {
    f.fontsize(z.schriftgröße);
    f.fontbold(z.fett);
    f.forecolor(druckfarbe(textschwarz));
    f.currentx(rand + z.zeilenlage.links);
    f.currenty(oben + z.zeilenlage.oben);
    f.textdrucken(z.text);
    if (!z.betrag) return;
    const double links = rand + z.kastenlage.links;
    const double kastenoben = oben + z.kastenlage.oben;
    if (z.kastenfarbe != fensterhintergrund) {
        f.fillstyle(Fuellstil::voll);
        f.fillcolor(druckfarbe(z.kastenfarbe));
        f.line(links, kastenoben, links + z.kastenlage.breite, kastenoben + z.kastenlage.höhe,
               druckfarbe(z.kastenfarbe), Linienform::flaeche);
        f.fillstyle(Fuellstil::leer);
    }
    f.fontsize(10);
    f.fontbold(z.betragfett);
    f.forecolor(druckfarbe(z.betragsfarbe));
    rechtsbündig(f, *z.betrag, links + z.kastenlage.breite - 60, kastenoben);
}

void tabelledrucken(Zeichenflaeche& f, const Grenzentabelle& t, double oben) {
    f.fontsize(8);
    f.fontbold(false);
    f.forecolor(druckfarbe(textschwarz));
    const double spalte = 1500;
    for (int z = 0; z < Grenzentabelle::zeilen; ++z) {
        const auto& zeile = t.text.at(static_cast<std::size_t>(z));
        const double y = oben + zellenhöhe * z;
        for (int s = 0; s < Grenzentabelle::spalten; ++s) {
            const auto& text = zeile.at(static_cast<std::size_t>(s));
            if (text.empty()) continue;
            // Merged cells are printed once, over the whole block of equal neighbours.
            if (s > 0 && text == zeile.at(static_cast<std::size_t>(s - 1))) continue;
            int ende = s;
            while (ende + 1 < Grenzentabelle::spalten && zeile.at(static_cast<std::size_t>(ende + 1)) == text)
                ++ende;
            if (s == 0 || z < 5) {
                f.currentx(rand + spalte * s);
                f.currenty(y);
                f.textdrucken(text);
            } else {
                rechtsbündig(f, text, rand + spalte * (ende + 1) - 60, y);
            }
        }
    }
}

std::string getrimmt(const std::string& s) {
    const auto a = s.find_first_not_of(' ');
    if (a == std::string::npos) return {};
    return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

} // namespace

std::string erläuterungskopf(const Programmzustand& z) {
    const auto& namen = z.stand.fallnamen;
    const int fall = z.stand.fallnummer;
    std::string name = fall >= 1 && static_cast<std::size_t>(fall) <= namen.size()
                           ? getrimmt(namen[static_cast<std::size_t>(fall - 1)])
                           : std::string();
    if (name.empty()) name = getrimmt(z.rechnung.aktstammsatz.fallname.str());
    if (name.empty()) name = "Fall " + std::to_string(fall);
    const int monat = z.rechnung.zeilenauswahl.at(20);
    const std::string jahr = std::to_string(z.stand.arbeitsjahr);
    const std::string zeitraum =
        monat >= 0 && monat <= 11 ? kalendermonatsname(monat + 1) + " " + jahr : "Jahresgehalt " + jahr;
    return "Fall: " + name + "      Monat: " + zeitraum;
}

void erläuterungdrucken(Zeichenflaeche& f, const std::string& betreff, const std::string& kopf,
                        const Erläuterungsseite& seite, const Grenzentabelle* tabelle) {
    f.scalemode(Masseinheit::twip);
    f.ausrichtung(Ausrichtung::hochformat);
    f.fontname("Arial");
    f.forecolor(druckfarbe(textschwarz));
    f.fontsize(12);
    f.fontbold(true);
    f.currentx(rand);
    f.currenty(300);
    f.textdrucken(betreff);
    f.fontsize(10);
    f.fontbold(false);
    f.currentx(rand);
    f.currenty(650);
    f.textdrucken(kopf);
    double unten = 0;
    for (const auto& z : seite.zeilen) {
        zeiledrucken(f, z, kopfhöhe);
        unten = std::max(unten, kopfhöhe + std::max(z.zeilenlage.oben + z.zeilenlage.höhe,
                                                    z.kastenlage.oben + z.kastenlage.höhe));
    }
    if (tabelle) tabelledrucken(f, *tabelle, unten + 400);
}

} // namespace verdanto
