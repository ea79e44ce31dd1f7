#include "dialog/pensionsumlageseite.h"

#include "basis/zahlformat.h"
#include "casefiles/jahresparameterdatei.h"
#include "casefiles/jahresvorgaben.h"
#include "dialog/hundertstel.h"
#include "dialog/zellenuebernahme.h"

#include <algorithm>

namespace verdanto {

namespace {

std::size_t element(int zeile) {
    return static_cast<std::size_t>(zeile - 1);
}

std::string satztext(int satz, const char* maske) {
    return zahlformatieren(Waehrung::voncent(satz), maske);
}

} // namespace

std::vector<std::string> pensionsumlagezeilentexte(const std::vector<std::string>& gebiete) {
    std::vector<std::string> texte(pensionsumlagegebiete);
    for (std::size_t i = 0; i + 1 < texte.size() && i < gebiete.size(); ++i)
        texte[i] = gebiete[i];
    texte.back() = pensionsumlagebundesverwaltung;
    return texte;
}

Zellregeln Pensionsumlagetabelle::regeln() {
    Zellregel r;
    r.spalten = {1};
    r.vonzeile = 1;
    r.biszeile = pensionsumlagegebiete;
    r.tippen.dezimal.komma = true;
    r.tippen.dezimal.punkt = true;
    r.tippen.dezimal.zeichen = '.';
    r.enter.art = Enterart::prüfen;
    r.enter.mindestens = 0.0;
    r.enter.höchstens = 80.0;
    r.enter.höchstlänge = 5;
    r.enter.fett = true;
    return {r};
}

int Pensionsumlagetabelle::satz(int zeile) const {
    return z_.parameter.pensionsumlagesätze.at(element(zeile));
}

std::string Pensionsumlagetabelle::zelltext(int zeile) const {
    return satztext(satz(zeile), "00.00");
}

bool Pensionsumlagetabelle::übernehmen(Zellenraster& raster, const Zellwert& wert) {
    // At most 80 %: 8000 hundredths fit the 16-bit field.
    const auto neu = static_cast<std::int16_t>(hundertstellesen(wert.text).value_or(0));
    Jahresparameter& p = z_.parameter;
    const auto i = element(wert.zeile);
    const auto vorher = p.pensionsumlagesätze;
    const auto vorhersatz = p.aktvorgabensatz.pensionsumlagesätze;
    p.pensionsumlagesätze.at(i) = neu;
    p.aktvorgabensatz.pensionsumlagesätze.at(i) = neu;
    try {
        jahresparameterspeichern(z_.stand, z_.dateien, p);
    } catch (...) {
        p.pensionsumlagesätze = vorher;
        p.aktvorgabensatz.pensionsumlagesätze = vorhersatz;
        throw;
    }
    raster.textsetzen(wert.zeile, wert.spalte, satztext(neu, "#0.00"));
    return true;
}

Eingabeergebnis Pensionsumlagetabelle::zeichen(Zellenraster& raster, int& zeichen) {
    const Eingabeergebnis e =
        zeichenübernehmen(eingabe_, raster, zeichen,
                          [this, &raster](const Zellwert& wert) { return übernehmen(raster, wert); });
    // A refused rate shows the rate in force, not a figure that was never stored.
    if (e.art == Eingabeart::ungültig) raster.textsetzen(e.zeile, e.spalte, zelltext(e.zeile));
    return e;
}

void Pensionsumlagetabelle::vorgabenschreiben() {
    Jahresparameter& p = z_.parameter;
    const auto vorhersatz = p.aktvorgabensatz.pensionsumlagesätze;
    pensionsumlagevorgeben(p.aktvorgabensatz);
    try {
        jahresparameterspeichern(z_.stand, z_.dateien, p);
    } catch (...) {
        p.aktvorgabensatz.pensionsumlagesätze = vorhersatz;
        throw;
    }
    const auto& satz = p.aktvorgabensatz.pensionsumlagesätze;
    std::copy(satz.begin(), satz.end(), p.pensionsumlagesätze.begin());
}

} // namespace verdanto
