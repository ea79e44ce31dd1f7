// The employer's levy for the pension provision of civil servants taken from the pay table: the
// final step of the pay group with the family-allowance column and the post allowance of July, at
// the state's levy rate, scaled by the working-time share, with the levy on the special payment.

#include "calc/sonderzahlungen.h"
#include "calc/sonderzahlungslesen.h"
#include "calc/stufenanzahl.h"

namespace verdanto {

namespace {

constexpr int juli = 7; // tariff month file

void zeile31setzen(Monatslauf& lauf, std::int32_t betrag) {
    lauf.ew(31) = betrag;
    lauf.zw(31) = betrag;
}

} // namespace

void versorgungsaufwandberechnen(Monatslauf& lauf) {
    const int dv = lauf.dienstverhältnis();
    if (dv < 0 || dv > 5) return;
    // The final step of the pay group is the last step of the case's step list.
    stufenanzahlermitteln(lauf);
    // Without the July tariff file there is no table amount to take the levy from.
    if (!lauf.zustand.dateien.tarifdateien.at(juli - 1)) {
        zeile31setzen(lauf, 0);
        return;
    }
    // The July row in a copy of its own: the month's taken-over row stays what its lookup gave.
    Tarifstand julistand = lauf.stand.tarif;
    julistand.tarifzeilenpuffer = lauf.tarifjahr().zeile(juli, lauf.stand.tarif.tarifzeilennummer);
    tarifzeileübernehmen(julistand, dv, 0);
    const Tarifzeilenwerte& row = julistand.tarifwerte;

    const int partzeit = lauf.wahl(22);
    const double anteil = (partzeit == 2 || partzeit == 3) ? 0.5 : static_cast<double>(lauf.stand.teilzeitfaktor);
    const double s = tarifspalte(row, lauf.stand.stufenanzahl - 1);
    const double a = tarifspalte(row, 16);
    const double p = tarifspalte(row, 25);
    const int land = lauf.land();
    const auto& sätze = lauf.parameter().pensionsumlagesätze;
    const double rate = land >= 0 && land < static_cast<int>(sätze.size()) ? sätze[static_cast<std::size_t>(land)] : 0;

    if (land == 0 && lauf.arbeitsjahr() >= 2008) {
        zeile31setzen(lauf, centsicher((s * 0.984 + a + p * 0.984) / 10000.0 * rate * anteil));
        return;
    }
    std::int32_t umlage = centsicher((s + a + p) / 10000.0 * rate * anteil);
    lauf.ew(31) = umlage;
    gruppenspaltesetzen(lauf);
    const int g = lauf.stand.gruppenspalte;
    const Sonderzahlungssatz sz = sonderzahlungssatzlesen(lauf, land);
    const double satz25 = lauf.zw(25);
    umlage = centsicher(szwert(sz.szlaufendprozent, g) * (s + p) / 1000000.0 * satz25 * anteil + umlage);
    lauf.ew(31) = umlage;
    umlage = centsicher(szwert(sz.szlaufendfamilienprozent, g) * a / 1000000.0 * satz25 * anteil + umlage);
    zeile31setzen(lauf, umlage);
}

} // namespace verdanto
