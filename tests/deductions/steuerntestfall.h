#pragma once
// A case month for the wage-tax driver tests: 2019 defaults, fund 0, every pay line liable to wage
// tax, church member at 9 % in a state without minimum church tax, full month.

#include "casefiles/jahresvorgaben.h"
#include "deductions/steuern.h"

namespace verdanto {

struct Steuertestfall {
    Jahresparameter p;
    Monatsrechnung m;
    Zeilenbeträge zb{};
    Steuermerkmale s;
    Steuereingaben e;

    explicit Steuertestfall(int jahr = 2019, int monatsindex = 0) {
        e.arbeitsjahr = jahr;
        kassensätzevorgeben(p, jahr);
        kirchensteuervorgabesetzen(p.aktkirchensteuervorgabe, 4);
        for (int land = 0; land < 17; ++land)
            for (int spalte = 0; spalte < 4; ++spalte)
                p.kirchensteuertabelle[static_cast<std::size_t>(land)][static_cast<std::size_t>(spalte)] =
                    p.aktkirchensteuervorgabe.wert(land, spalte);
        m.lstspalte.fill(-1);
        m.zeilenwerte[57] = 1000;
        for (auto& merker : m.aktstammsatz.monatsmerker)
            merker = "n";
        wahl(2, 2); // a state with 9 % and no minimum church tax
        wahl(4, 10);
        wahl(36, 1);
        wahl(22, 2); // not a partial month
        wahl(23, 2);
        wahl(30, 1); // no annual equalisation
        wahl(41, 401);
        monat(monatsindex);
    }
    void monat(int monatsindex) { wahl(20, monatsindex); }
    void wahl(int zeile, int option) { m.zeilenauswahl.at(zeile) = static_cast<std::int16_t>(option); }
    // Current pay of the month on line 7.
    void brutto(std::int64_t cent) {
        zb[7] = Waehrung::vonganz(cent);
        summebilden();
    }
    void einmalzahlung(std::int64_t cent, int zeile = 18) {
        zb.at(zeile) = Waehrung::vonganz(cent);
        summebilden();
    }
    void summebilden() {
        Waehrung summe;
        for (int zeile = 7; zeile <= 19; ++zeile)
            summe += zb.at(zeile);
        zb[22] = summe;
    }
    Steuerergebnis rechnen(Steuerlaufart art = Steuerlaufart::gespeichert) {
        return steuernberechnen(m, zb, s, e, p, art);
    }
    std::int64_t zeile(int z) const { return zb.at(z).roh() / Waehrung::einheit; }

    // The engine input a month run of this case is expected to use.
    Lohnsteuereingabe monatseingabe(int stkl, std::int64_t re4) const {
        Lohnsteuereingabe x;
        x.steuerjahr = e.arbeitsjahr;
        x.LZZ = 2;
        x.STKL = stkl;
        x.RE4 = re4;
        x.R = 1;
        x.AJAHR = 2005;
        x.KVZ = Dezimal(p.kassensatz(4, m.zeilenauswahl[20], 0).roh(), 6);
        return x;
    }
};

} // namespace verdanto
