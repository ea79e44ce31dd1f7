#include "dialog/kindergeldseite.h"

#include "casefiles/jahresparameterdatei.h"
#include "casefiles/jahresvorgaben.h"
#include "dialog/zellenuebernahme.h"

#include <cmath>

namespace verdanto {

namespace {

Zellregel einzelbetragsregel() {
    Zellregel r;
    r.spalten = {1};
    r.vonzeile = 1;
    r.biszeile = kindergeldkinder;
    r.enter = {.art = Enterart::prüfen, .lesart = Lesart::punkt, .mindestens = 1.0, .höchstlänge = 4};
    r.bewegung = {.nächstezeile = true, .erstezeile = 1, .letztezeile = kindergeldkinder};
    r.klickleert = true;
    return r;
}

} // namespace

std::string kindergeldzuhoch() {
    return "Mit diesem Betrag wäre das Kindergeld für alle Kinder zusammen höher als 32.767 €. Der Betrag "
           "wird nicht übernommen.";
}

Kindergeldtabelle::Kindergeldtabelle(Programmzustand& zustand, Meldungen& meldungen)
    : z_(zustand), meldungen_(meldungen), eingabe_({einzelbetragsregel()}) {}

int Kindergeldtabelle::summe(int kind) const {
    if (kind < 1 || kind > kindergeldkinder) return 0;
    return z_.parameter.kindergeldsummen.at(static_cast<std::size_t>(kind));
}

int Kindergeldtabelle::einzeln(int kind) const {
    return summe(kind) - summe(kind - 1);
}

void Kindergeldtabelle::speichern(const std::array<std::int16_t, 6>& summen) {
    Jahresparameter& p = z_.parameter;
    const auto vorher = p.kindergeldsummen;
    const auto vorhersatz = p.aktvorgabensatz.kindergeldsummen;
    for (int k = 1; k <= kindergeldkinder; ++k)
        p.kindergeldsummen.at(static_cast<std::size_t>(k)) = summen.at(static_cast<std::size_t>(k - 1));
    // The save of the year parameters takes the sums from the record, not from the table.
    p.aktvorgabensatz.kindergeldsummen = summen;
    try {
        jahresparameterspeichern(z_.stand, z_.dateien, p);
    } catch (...) {
        p.kindergeldsummen = vorher;
        p.aktvorgabensatz.kindergeldsummen = vorhersatz;
        throw;
    }
}

bool Kindergeldtabelle::übernehmen(Zellenraster& raster, const Zellwert& wert) {
    std::array<int, 6> einzelne{};
    for (int k = 1; k <= kindergeldkinder; ++k)
        einzelne.at(static_cast<std::size_t>(k - 1)) = einzeln(k);
    einzelne.at(static_cast<std::size_t>(wert.zeile - 1)) = static_cast<int>(std::lround(wert.wert));
    std::array<std::int16_t, 6> summen{};
    int summe = 0;
    for (int k = 0; k < kindergeldkinder; ++k) {
        summe += einzelne.at(static_cast<std::size_t>(k));
        if (summe > kindergeldhöchstsumme) {
            meldungen_.meldung(kindergeldzuhoch(), Knoepfe::ok, Symbol::ausruf, kindergeldzuhochtitel);
            return false;
        }
        summen.at(static_cast<std::size_t>(k)) = static_cast<std::int16_t>(summe);
    }
    speichern(summen);
    raster.textsetzen(wert.zeile, 1, std::to_string(einzeln(wert.zeile)));
    for (int k = 1; k <= kindergeldkinder; ++k)
        raster.textsetzen(k, 2, std::to_string(this->summe(k)));
    return true;
}

Eingabeergebnis Kindergeldtabelle::zeichen(Zellenraster& raster, int& zeichen) {
    return zeichenübernehmen(eingabe_, raster, zeichen,
                             [this, &raster](const Zellwert& wert) { return übernehmen(raster, wert); });
}

Eingabeergebnis Kindergeldtabelle::klick(Zellenraster& raster, int zeile, int spalte) const {
    return eingabe_.klick(raster, zeile, spalte);
}

void Kindergeldtabelle::vorgabenschreiben() {
    Vorgabensatz vorgaben = z_.parameter.aktvorgabensatz;
    kindergeldsetzen(vorgaben, z_.stand.arbeitsjahr);
    speichern(vorgaben.kindergeldsummen);
}

} // namespace verdanto
