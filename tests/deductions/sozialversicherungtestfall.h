#pragma once
// A case month for the contribution tests: 2019 defaults, fund 0, all pay lines liable, contribution
// options on "half each" and an employment relation that carries one-off pay.

#include "casefiles/jahresvorgaben.h"
#include "deductions/sozialversicherung.h"
#include "deductions/sozialversicherungrunden.h"

namespace verdanto {

struct Svtestfall {
    Jahresparameter parameter;
    Monatsrechnung m;
    Zeilenbeträge zb{};
    Sveingaben e;
    Svjahreswerte j;
    Svkassensätze k;
    int kasse = 0;

    explicit Svtestfall(int jahr = 2019, int monatsindex = 0) {
        svjahreswertevorgeben(parameter, jahr);
        kassensätzevorgeben(parameter, jahr);
        parameter.insolvenzumlage = 60;
        j = svjahreswertelesen(parameter, jahr);
        m.sozspalte.fill(-1);
        m.zeilenauswahl[4] = 10;
        m.zeilenauswahl[37] = 92; // 14.6 %
        monat(monatsindex);
    }
    void monat(int monatsindex) {
        m.zeilenauswahl[20] = static_cast<std::int16_t>(monatsindex);
        kassewählen(kasse);
    }
    void kassewählen(int nummer) {
        kasse = nummer;
        m.zeilenauswahl[46] = static_cast<std::int16_t>(nummer);
        k = svkassensätzelesen(parameter, m.zeilenauswahl[20], nummer);
    }
    void wahl(int zeile, int option) { m.zeilenauswahl.at(zeile) = static_cast<std::int16_t>(option); }
    // Current pay of the month on line 7.
    void brutto(std::int64_t cent) {
        zb[7] = Waehrung::vonganz(cent);
        zb[22] = zb[7] + zb[18];
        m.zeilenwerte[22] = static_cast<std::int32_t>(cent);
    }
    // One-off pay on line 18 on top of the current pay.
    void einmalzahlung(std::int64_t cent) {
        zb[18] = Waehrung::vonganz(cent);
        zb[22] = zb[7] + zb[18];
    }
    void gleitzoneoptionen() {
        wahl(37, 128);
        wahl(38, 7);
        wahl(39, 7);
        wahl(40, 3);
    }
    Svergebnis rechnen(Svlaufart art = Svlaufart::gespeichert) {
        return sozialversicherungberechnen(m, zb, e, j, k, art);
    }
    std::int32_t an(int zeile) const { return centgerade(zb.at(zeile)); }
    std::int32_t ag(int element) const { return m.monatsrechenwerte.at(element); }
};

} // namespace verdanto
