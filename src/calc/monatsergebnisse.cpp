#include "calc/monatsergebnisse.h"

#include "deductions/steuernlauf.h"
#include "tariffs/tarifrunden.h"

#include <array>
#include <string>

namespace verdanto {

namespace {

Waehrung cent(std::int64_t c) {
    return Waehrung::vonganz(c);
}

std::int32_t& mrw(Monatslauf& lauf, int k) {
    return lauf.rechnung().monatsrechenwerte.at(static_cast<std::size_t>(k));
}

Waehrung& zb(Monatslauf& lauf, int k) {
    return lauf.stand.zeilenbeträge.at(static_cast<std::size_t>(k));
}

Waehrung tabelle(const Monatslauf& lauf, int i, int j) {
    return lauf.stand.arbeitstabelle.at(static_cast<std::size_t>(i)).at(static_cast<std::size_t>(j));
}

} // namespace

void bruttosucheübernehmen(Monatslauf& lauf) {
    const float f = lauf.stand.teilzeitfaktor;
    const float g = lauf.stand.teilmonatsfaktor;
    lauf.zw(7) = lauf.zw(20);
    // Each product rounded once to the cent: a detour over four decimals would turn a product just
    // above half a cent into a tie.
    lauf.zw(21) = auf32(tabellenanteilrunden(lauf.zw(20), f));
    lauf.zw(22) = auf32(tabellenanteilrunden(lauf.zw(21), g));
    lauf.rechnung().basisbeträge[0] = cent(lauf.zw(22));
    zb(lauf, 22) = cent(lauf.zw(22));
}

void versorgungsergebnisseleeren(Monatslauf& lauf) {
    lauf.stand.zvkrechenwerte.fill(0);
    for (int k = 20; k <= 30; ++k)
        mrw(lauf, k) = 0;
    // What the levy run also keeps in the month's values (its taxed parts and its base): a month
    // without a levy stores none of an earlier calculation of the case, whose relation had one.
    for (const int k : {39, 40, 46})
        mrw(lauf, k) = 0;
    lauf.stand.zvkaganteil = Waehrung();
}

void versorgungszeilenleeren(Monatslauf& lauf) {
    // Line 31 keeps its amount in zeilenbeträge; the result transfer takes it back from there.
    zb(lauf, 32) = Waehrung();
    for (const int k : {5, 6, 30, 31, 32})
        lauf.zw(k) = 0;
}

void zusatzversorgungleeren(Monatslauf& lauf) {
    versorgungsergebnisseleeren(lauf);
    for (int k = 4; k <= 6; ++k)
        mrw(lauf, k) = 0;
    for (const int k : {5, 6, 30, 31, 32}) {
        lauf.zw(k) = 0;
        zb(lauf, k) = Waehrung();
    }
}

void pauschalsteueroptionenanwenden(Monatslauf& lauf) {
    const std::int64_t st7 = lauf.stand.steuerrechenwerte[7];
    switch (lauf.wahl(33)) {
    case 52: // "Nichtveranlagungsbescheinigung"
        zb(lauf, 33) = zb(lauf, 35) = zb(lauf, 36) = Waehrung();
        break;
    case 53: // "Pauschalsteuer AG=2%, AN=0%"
        zb(lauf, 33) = zb(lauf, 35) = zb(lauf, 36) = Waehrung();
        mrw(lauf, 4) = auf32(teilengerade(static_cast<__int128>(st7) * 2, 100));
        break;
    case 54: // "Pauschalsteuer AG=0%, AN=2%"
        zb(lauf, 33) = -(cent(st7) * 2 / 100);
        zb(lauf, 35) = zb(lauf, 36) = Waehrung();
        mrw(lauf, 4) = 0;
        break;
    default:
        break;
    }
}

void ergebnisseübernehmen(Monatslauf& lauf) {
    const Monatsstand& s = lauf.stand;
    lauf.zw(27) = s.steuerrechenwerte[7];
    lauf.zw(65) = s.svrechenwerte[14];
    lauf.zw(28) = s.svrechenwerte[17];
    lauf.zw(61) = s.svrechenwerte[31];
    lauf.zw(30) = s.zvkrechenwerte[7];
    // An option change of line 48 keeps the employer values the pages were opened with.
    if (lauf.rechnung().änderung.änderungscode != 148) {
        for (int k = 0; k <= 6; ++k)
            lauf.stand.rechenpuffer.at(static_cast<std::size_t>(k)) = cent(mrw(lauf, k));
    }
    for (const int k : {26, 31, 32, 33, 35, 36, 37, 38, 39, 40, 41})
        lauf.zw(k) = auf32(ganzcent(zb(lauf, k)));
    // The tax lines now hold this calculation's taxes, without the multi-year taxes that the record
    // adds to them: the next store adds those once more.
    lauf.rechnung().steuerkorrekturenenthalten = {};
}

void kindergeldsummensetzen(Monatslauf& lauf) {
    auto& summen = lauf.stand.kindergeldsummen;
    // Every calculation starts from the year parameters of its own year.
    summen = lauf.parameter().kindergeldsummen;
    // 2019 raised the child benefit from July on.
    if (lauf.arbeitsjahr() == 2019) {
        if (lauf.monatsindex() < 6)
            summen = {0, 194, 388, 588, 813, 1038, 1263};
        else
            summen = {0, 204, 408, 618, 853, 1088, 1323};
    }
}

void kindergeldzeilesetzen(Monatslauf& lauf) {
    const auto& summen = lauf.stand.kindergeldsummen;
    const int option = lauf.wahl(34);
    if (option == 0) {
        lauf.zw(34) = 0;
    } else if (option >= 1 && option <= 6) {
        lauf.zw(34) = summen.at(static_cast<std::size_t>(option)) * 100;
    } else if (option == 7 || option == 10) {
        lauf.zw(34) = lauf.ew(34);
    } else if (option == 11) {
        // Digits 3 to 8 of the mark say which of the children 1 to 6 count.
        std::int32_t& kennung = lauf.rechnung().kinderkennung;
        std::string text = std::to_string(kennung);
        if (text.size() < 3) {
            kennung = 10000000;
            text = std::to_string(kennung);
        }
        std::int32_t euro = 0;
        if (text[2] == '1') euro = summen[1];
        for (int n = 2; n <= 6; ++n) {
            const auto stelle = static_cast<std::size_t>(n + 1); // character n + 2, counted from 1
            if (stelle < text.size() && text[stelle] == static_cast<char>('0' + n))
                euro += summen.at(static_cast<std::size_t>(n)) - summen.at(static_cast<std::size_t>(n - 1));
        }
        lauf.zw(34) = euro * 100;
    }
}

void atzergebnisseübernehmen(Monatslauf& lauf) {
    const auto& puffer = lauf.stand.rechenpuffer;
    mrw(lauf, 2) = auf32(ganzcent(puffer[2]));
    for (int k = 4; k <= 6; ++k)
        mrw(lauf, k) = auf32(ganzcent(puffer.at(static_cast<std::size_t>(k))));
    lauf.zw(33) = auf32(ganzcent(tabelle(lauf, 3, 23)));
    for (int k = 35; k <= 41; ++k)
        lauf.zw(k) = auf32(ganzcent(tabelle(lauf, 3, k - 11)));
    if (lauf.wahl(34) < 10) lauf.zw(34) = auf32(ganzcent(tabelle(lauf, 10, 10)));
}

void atzrentenanteilübernehmen(Monatslauf& lauf) {
    mrw(lauf, 2) = auf32(ganzcent(cent(mrw(lauf, 2)) + tabelle(lauf, 6, 5)));
}

void auszahlungberechnen(Monatslauf& lauf) {
    std::int64_t summe = 0;
    for (int k = 33; k <= 44; ++k)
        summe += lauf.zw(k);
    summe += lauf.zw(22);
    summe += lauf.zw(26);
    // The taxes on multi-year pay are held in whole euros.
    summe += 100 * (static_cast<std::int64_t>(lauf.zw(54)) + lauf.zw(55) + lauf.zw(56));
    lauf.zw(45) = auf32(summe);
}

void verhältnis27monatleeren(Monatslauf& lauf) {
    if (lauf.dienstverhältnis() != 27) return;
    for (int k = 4; k <= 50; ++k)
        lauf.zw(k) = lauf.ew(k) = 0;
    for (int k = 0; k <= 35; ++k)
        mrw(lauf, k) = 0;
    lauf.rechnung().teilzeitbeträge.fill(Waehrung());
    lauf.rechnung().basisbeträge.fill(Waehrung());
}

void arbeitgeberpauschalsteuernberechnen(Monatslauf& lauf) {
    const Pauschalbasen& b = lauf.stand.schlüssel.pauschalbasen;
    // Church-tax rate in percent, as raw ten-thousandths.
    const __int128 kirchensatz = lauf.stand.merkmale.kirchensteuersatz.roh();
    const std::array<std::pair<std::int32_t, int>, 3> basen = {{{b.ag20, 20}, {b.ag25, 25}, {b.ag15, 15}}};
    std::int64_t pauschsteuer = 0; // cents, each flat tax rounded as levied
    for (const auto& [basis, prozent] : basen) {
        if (basis == 0) continue; // no tax, and the fields below stay as they are
        const __int128 steuer = static_cast<__int128>(basis) * prozent; // hundredths of a cent
        const std::int64_t gerundet = teilengerade(steuer, 100);
        pauschsteuer += gerundet;
        mrw(lauf, 4) = auf32(static_cast<std::int64_t>(mrw(lauf, 4)) + gerundet);
        // rate (percent, ten-thousandths) x steuer / 100, in hundredths of a cent; fractions of a cent
        // are dropped, as for the church tax on the wage tax.
        mrw(lauf, 6) = auf32(teilenabschneiden(
            static_cast<__int128>(mrw(lauf, 6)) * 100000000 + kirchensatz * steuer, 100000000));
    }
    // The surcharge is levied on the employer's flat wage tax of the month as one amount, 5.5 % with
    // fractions of a cent dropped; the 2 % flat tax of a mini-job already includes it.
    mrw(lauf, 5) = auf32(static_cast<std::int64_t>(mrw(lauf, 5)) +
                         teilenabschneiden(static_cast<__int128>(pauschsteuer) * 55, 1000));
}

} // namespace verdanto
