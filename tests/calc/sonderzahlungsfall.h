#pragma once
// A case of the special-payment tests: a user area in a temporary folder with the year's files
// open, the working arrays of one case month and helpers that store earlier months and the
// special-payment records the calculation reads.

#include "../basis/testordner.h"

#include "calc/monatsstand.h"
#include "casefiles/jahresdateien.h"
#include "casefiles/jasozavorgaben.h"
#include "casefiles/sonderzahlungvorgaben.h"

#include <cstdint>
#include <initializer_list>

namespace verdanto::test {

struct Sonderzahlungsfall {
    Testordner ordner;
    Programmzustand zustand;
    Monatsstand stand;
    Rechendienste dienste;
    Monatslauf lauf{zustand, stand, dienste};

    explicit Sonderzahlungsfall(int jahr = 2019) {
        zustand.stand.programmpfad = ordner.pfad();
        zustand.stand.datenpfad = ordner.pfad();
        jahrsetzen(jahr);
        for (auto& merker : zustand.rechnung.aktstammsatz.monatsmerker)
            merker = "n";
        zustand.rechnung.aktstammsatz.neufallmarke = " "; // an older case
    }
    // Opens the files of another year (e.g. after tariff files were written).
    void jahrsetzen(int jahr) {
        zustand.stand.arbeitsjahr = jahr;
        zustand.stand.jahresindex = jahr - programmjahr1;
        std::filesystem::create_directories(zustand.stand.userpfad());
        jahresdateienöffnen(zustand.stand, zustand.dateien);
    }
    void fall(int nummer) { zustand.stand.fallnummer = nummer; }

    std::int16_t& wahl(int k) { return lauf.wahl(k); }
    std::int32_t& zw(int k) { return lauf.zw(k); }
    std::int32_t& ew(int k) { return lauf.ew(k); }
    void monat(int monatsindex) {
        wahl(20) = static_cast<std::int16_t>(monatsindex);
        zustand.stand.aktmonat = monatsindex + 1;
    }
    // The W flag of pay lines.
    void w(std::initializer_list<int> zeilen) {
        for (int z : zeilen)
            zustand.rechnung.weispalte.at(static_cast<std::size_t>(z - 7)) = -1;
    }

    // A stored month 1..12 of the current case.
    void monatspeichern(int monat, const Monatssatz& s) {
        satzablegen(zustand.dateien.monat(monat), zustand.stand.fallnummer, s);
    }
    // A month with pay on line 7 (W-flagged unless said otherwise), state, relation and pay group.
    static Monatssatz gehalt(std::int32_t zeile7, int land, int dienstverhältnis, int gruppe, bool wmarke = true) {
        Monatssatz s;
        s.werte[7] = zeile7;
        s.werte[22] = zeile7;
        s.werte[21] = zeile7;
        s.werte[2] = s.werte[3] = 3000000;
        s.werte[45] = zeile7;
        s.zusatzleistungen[0] = zeile7;
        if (wmarke) s.weimarken[0] = -1;
        s.auswahlelement(2) = static_cast<std::int16_t>(land);
        s.auswahlelement(4) = static_cast<std::int16_t>(dienstverhältnis);
        s.auswahlelement(5) = static_cast<std::int16_t>(gruppe);
        s.auswahlelement(22) = 1;
        return s;
    }

    // A special-payment record of state `land` in the working year.
    void szsatz(int land, const Sonderzahlungssatz& s) {
        satzablegen(zustand.dateien.sonderzahlung(), sonderzahlungssatznummer(zustand.stand.arbeitsjahr, land), s);
    }
    // Every pay-grade column of a column of the record set to one value.
    static void spalte(Sonderzahlungssatz::Spalte& s, float wert) { s.fill(wert); }

    void jasozasatz(int gruppe, const Jahressonderzahlungssatz& s) {
        satzablegen(zustand.dateien.jasoza(), jasozasatznummer(zustand.stand.arbeitsjahr, gruppe), s);
    }
    Jahressonderzahlungssatz jasozasatz(int gruppe) {
        return satzholen<Jahressonderzahlungssatz>(zustand.dateien.jasoza(),
                                                   jasozasatznummer(zustand.stand.arbeitsjahr, gruppe));
    }
};

// Percent as the annual table holds it (ten-thousandths).
inline std::int64_t jasozaprozent(double prozent) {
    return static_cast<std::int64_t>(prozent * 10000.0 + 0.5);
}

} // namespace verdanto::test
