// Small setters of the month calculation.

#include "calc/kleinesetzer.h"

#include "deductions/steuernlauf.h"

#include <cstdint>

namespace verdanto {
namespace {

// Relations 0 to 7 are the civil servants.
constexpr int letzterbeamter = 7;

// The state's pension-levy rate, hundredths of a percent; 0 for a state outside the table.
std::int32_t pensionsumlagesatz(Monatslauf& lauf) {
    const auto& sätze = lauf.parameter().pensionsumlagesätze;
    const int land = lauf.land();
    if (land < 0 || land >= static_cast<int>(sätze.size())) return 0;
    return sätze.at(static_cast<std::size_t>(land));
}

// Pension-levy base: the base amounts of the pay lines marked in the Z column, each in whole cents.
std::int32_t pensionsumlagebasis(Monatslauf& lauf) {
    const Monatsrechnung& m = lauf.rechnung();
    std::int64_t summe = 0;
    for (std::size_t i = 0; i < m.basisbeträge.size(); ++i) {
        if (m.zvkspalte.at(i) != 0) summe += ganzcent(m.basisbeträge.at(i));
    }
    return auf32(summe);
}

// Levy = rate / 10000 x base, whole cents with ties to even.
void pensionsumlageberechnen(Monatslauf& lauf) {
    auto& zvk = lauf.stand.zvkrechenwerte;
    zvk.at(7) = pensionsumlagebasis(lauf);
    zvk.at(8) = auf32(teilengerade(static_cast<__int128>(lauf.zw(25)) * zvk.at(7), 10000));
    lauf.zw(31) = zvk.at(8);
}

} // namespace

void eingabenübernehmen(Monatsrechnung& m) {
    for (std::size_t k = 0; k <= 45; ++k) {
        if (k >= 15 && k <= 18) continue; // lines 15 to 18 keep what was typed
        m.eingabewerte.at(k) = m.zeilenwerte.at(k);
    }
}

Versorgungsrest versorgungswertesetzen(Monatslauf& lauf) {
    Monatsrechnung& m = lauf.rechnung();
    for (int k = 0; k <= 6; ++k)
        m.monatsrechenwerte.at(static_cast<std::size_t>(k)) = 0;
    for (int k = 20; k <= 23; ++k)
        m.monatsrechenwerte.at(static_cast<std::size_t>(k)) = 0;
    lauf.zw(5) = lauf.zw(6) = lauf.zw(31) = lauf.zw(32) = 0;
    lauf.stand.zvkrechenwerte.at(7) = 0;

    const int r = lauf.dienstverhältnis();
    if (r < 0 || r > letzterbeamter) return Versorgungsrest::nichts;

    switch (lauf.wahl(25)) {
    case 0:
    case 1:
        lauf.zw(25) = pensionsumlagesatz(lauf);
        pensionsumlageberechnen(lauf);
        break;
    case 2: // the rate as typed in line 25
        pensionsumlageberechnen(lauf);
        break;
    case 3: // the levy as typed
        lauf.stand.zvkrechenwerte.at(8) = lauf.ew(25);
        lauf.zw(31) = lauf.stand.zvkrechenwerte.at(8);
        break;
    case 4:
        lauf.zw(25) = pensionsumlagesatz(lauf);
        return Versorgungsrest::aufwandberechnen;
    default:
        break;
    }
    lauf.stand.zeilenbeträge.at(31) = Waehrung::vonganz(lauf.zw(31));
    return Versorgungsrest::fertig;
}

void zeile36vorbelegen(Monatsrechnung& m) {
    std::int16_t& wahl36 = m.zeilenauswahl.at(36);
    if (wahl36 != 0 && wahl36 != 1) return;
    const int land = m.zeilenauswahl.at(2);
    if (land == 0 || land == 1)
        wahl36 = 0;
    else if (land >= 2 && land <= 16)
        wahl36 = 1;
}

void kirchensteuereingabeleeren(Monatsrechnung& m) {
    if (m.zeilenauswahl.at(36) != 2) return;
    m.eingabewerte.at(36) = 0;
    m.zeilenwerte.at(36) = 0;
}

} // namespace verdanto
