// Taxation of the levy: a share of the monthly West pension ceiling (2 % 2014 to 2019, 3 % from
// 2020) less the tax-free capital contributions is tax-free, a part up to the fund's limit is taxed
// flat-rate by the employer, the rest with the employee's pay. The tax-free and flat-taxed parts
// together (at most 100 euros) count for social insurance only with 2.5 % of the pay they
// correspond to, minus an allowance; the rest of the levy counts in full. Then the flat taxes, the
// employer's total cost and the capital contributions.

#include "deductions/steuermerkmale.h"
#include "deductions/steuernrunden.h"
#include "deductions/zusatzversorgunglauf.h"

namespace verdanto {

namespace {

constexpr std::int64_t rohjecent = Waehrung::einheit;
constexpr std::int64_t höchstbetragsvfrei = 10000; // tax-free and flat-taxed part counted at 2.5 %

std::int64_t umwandlungendesmonats(Zvklauf& l) {
    std::int64_t summe = 0;
    for (int zeile = 42; zeile <= 44; ++zeile) {
        if (istumwandlung(l.wahl(zeile))) summe += l.zw(zeile);
    }
    return summe;
}

// Tax-free amount of the month in cents: the percentage of the monthly West pension ceiling that
// § 3 no. 56 of the income-tax law allows in the year.
double steuerfreimonat(const Zvklauf& l) {
    return zvksteuerfreimonat(l.p.bbgrv[0], l.e.arbeitsjahr);
}

// Elements 13..15: the levy above the tax-free amount, its flat-taxed part and the rest.
void aufteilen(Zvklauf& l) {
    const std::int64_t umlage = l.z(12);
    const std::int64_t frei = l.z(0);
    const std::int64_t grenze = l.r.pauschalgrenze;
    const std::int64_t über = std::max<std::int64_t>(umlage - frei, 0);
    l.setze(13, über);
    l.setze(14, frei + grenze < umlage ? grenze : über);
    l.setze(15, l.z(13) - l.z(14));
}

// Elements 20, 26, 27 and 18: the social-insurance addition.
void svanteilberechnen(Zvklauf& l) {
    const Waehrung ag = l.r.kasse.aganteil;
    // The pay behind the reduced part, at the employer's share; no share, no such pay.
    l.setze(20,
            ag > Waehrung() ? teilengerade(static_cast<__int128>(l.z(19)) * 100 * rohjecent, ag.roh()) : 0);
    std::int64_t anteil = 0;
    if (const auto f = exaktfaktor(l.r.svevsatz)) {
        anteil = teilengerade(f->zähler * l.z(20), f->nenner);
    } else if (l.r.svevsatz != 0.0f) {
        anteil = zvknächste(static_cast<double>(l.r.svevsatz) * static_cast<double>(l.z(20)));
    }
    l.setze(26, anteil);
    l.setze(27, l.r.svevfreibetrag);
    l.setze(18, std::max<std::int64_t>(l.z(26) + l.z(16) - l.z(27), 0));
}

void monatsmodellberechnen(Zvklauf& l) {
    l.setze(10, umwandlungendesmonats(l) - l.zw(5));
    l.setze(0, std::max<std::int64_t>(zvknächste(steuerfreimonat(l) + static_cast<double>(l.z(10))), 0));
    aufteilen(l);
    if (l.nebenbeschäftigung()) {
        // A second employment has no tax-free amount and no flat-taxed part.
        l.setze(0, 0);
        l.setze(13, l.z(12));
        l.setze(14, 0);
        l.setze(15, l.z(12));
    }
    l.setze(9, std::min(l.z(0) + l.z(14), höchstbetragsvfrei));
    l.setze(16, std::max<std::int64_t>(l.z(12) - l.z(9), 0));
    l.setze(19, l.z(12) - l.z(16));
    svanteilberechnen(l);
}

// The annual tax-free amount is used up from January on by the levies, capital contributions and
// conversions of the earlier months.
void jahresmodellberechnen(Zvklauf& l) {
    std::int64_t verbraucht = l.e.vormonatsverbrauch + umwandlungendesmonats(l) - l.zw(5);
    const std::int64_t jahresbetrag =
        l.nebenbeschäftigung() ? 0 : zvksteuerfreijahr(l.p.bbgrv[0], l.e.arbeitsjahr);
    verbraucht = std::max(verbraucht, -jahresbetrag);
    l.setze(10, verbraucht);
    l.setze(0, std::max<std::int64_t>(jahresbetrag + verbraucht, 0));
    aufteilen(l);
    std::int64_t reduziert = std::min(l.z(14) + l.z(0), l.z(12));
    if (reduziert > höchstbetragsvfrei) {
        l.setze(16, l.z(12) - höchstbetragsvfrei);
        reduziert = höchstbetragsvfrei;
    } else {
        l.setze(16, l.z(12) - reduziert);
    }
    l.setze(19, reduziert);
    l.setze(9, reduziert);
    svanteilberechnen(l);
}

} // namespace

double zvksteuerfreimonat(float bbgrvwest, int arbeitsjahr) {
    return static_cast<double>(bbgrvwest) * steuerfreiprozent(arbeitsjahr) / 100;
}

std::int64_t zvksteuerfreijahr(float bbgrvwest, int arbeitsjahr) {
    return zvknächste(static_cast<double>(static_cast<float>(zvksteuerfreimonat(bbgrvwest, arbeitsjahr))) *
                      12);
}

void umlageversteuern(Zvklauf& l) {
    const int kasse = l.kassenwahl();
    if (kasse == 3 || kasse == 4) {
        l.setze(14, l.z(7) > 0 ? l.r.pauschalgrenze : l.z(12));
        return;
    }
    if (!((kasse >= 0 && kasse <= 2) || (kasse >= zvkerstekasse && kasse <= zvkletztekasse))) return;
    if (l.r.kasse.steuermodell == 0) {
        monatsmodellberechnen(l);
    } else if (l.r.kasse.steuermodell == 1) {
        jahresmodellberechnen(l);
    }
}

void zvkabschlussberechnen(Zvklauf& l) {
    l.mw(22) = l.werte[14];
    l.mw(39) = l.werte[15];
    l.mw(40) = l.werte[18];
    l.mw(46) = l.werte[0];
    if (l.r.kasse.svevregel == 1) {
        // Without the 75 % rule the individually taxed part is what counts for social insurance.
        l.setze(16, 0);
        l.setze(17, l.z(15));
        l.setze(18, l.z(15));
    }
    l.setze(21, l.z(12));
    l.setze(22, teilengerade(static_cast<__int128>(l.z(14)) * 2, 10)); // 20 %
    l.setze(23, pauschalkirchensteuer(l.z(22), l.r.kirchensteuersatz));
    l.zw(6) = l.werte[23];
    l.setze(24, teilenabschneiden(static_cast<__int128>(l.z(22)) * 55, 1000)); // 5.5 %, cut
    l.mw(23) = l.werte[24];
    l.setze(25, l.z(22) + l.z(21) + l.z(23) + l.z(24) + l.mw(25) + l.zw(5));
    l.zb.at(32) = Waehrung::vonganz(l.z(22));
    const Zvkfallwerte& k = l.r.kasse;
    const double basis = static_cast<double>(l.z(7));
    l.setze(30, k.kapitalan > Waehrung()
                    ? zvknächste(static_cast<double>(k.kapitalan.alsfloat()) * basis / -100)
                    : 0);
    if (l.nebenbeschäftigung()) {
        l.setze(32, zvknächste(static_cast<double>(kapitalagsatz(k)) * basis / 100));
        l.setze(18, l.z(18) + l.z(32));
    }
    l.mw(47) = l.werte[30];
}

} // namespace verdanto
