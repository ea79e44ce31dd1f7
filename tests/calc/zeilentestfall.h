#pragma once
// A calculation context for the pay-line tests: a working state of its own, 2019, relation 10,
// January, full time and full month, and on request month files of the case in a temporary folder.

#include "../basis/testordner.h"

#include "basis/satzdatei.h"
#include "calc/monatsstand.h"
#include "casefiles/jahresdateien.h"

#include <cstdint>
#include <string>

namespace verdanto::test {

// An amount in cents, possibly with fractions of a cent (up to four decimals).
inline Waehrung ct(double cent) {
    return Waehrung::vondouble(cent);
}

struct Zeilenfall {
    Testordner ordner;
    Programmzustand zustand;
    Monatsstand stand;
    Rechendienste dienste;
    Monatslauf lauf{zustand, stand, dienste};

    explicit Zeilenfall(int dienstverhältnis = 10, int monatsindex = 0) {
        zustand.stand.arbeitsjahr = 2019;
        zustand.stand.fallnummer = 2;
        wahl(4, dienstverhältnis);
        wahl(20, monatsindex);
    }

    Monatsrechnung& m() { return zustand.rechnung; }
    void wahl(int zeile, int option) { lauf.wahl(zeile) = static_cast<std::int16_t>(option); }
    void wert(int zeile, std::int32_t cent) {
        lauf.zw(zeile) = cent;
        lauf.ew(zeile) = cent;
    }
    void faktoren(float teilzeit, float teilmonat = 1.0f) {
        stand.teilzeitfaktor = teilzeit;
        stand.teilmonatsfaktor = teilmonat;
    }
    static std::size_t platz(int zeile) { return static_cast<std::size_t>(zeile - 7); }
    void t(int zeile, bool markiert = true) { m().teispalte.at(platz(zeile)) = markiert ? -1 : 0; }
    void w(int zeile, bool markiert = true) { m().weispalte.at(platz(zeile)) = markiert ? -1 : 0; }
    void b(int zeile, int wert) { m().bruspalte.at(platz(zeile)) = static_cast<std::int16_t>(wert); }
    Waehrung& tzb(int zeile) { return m().teilzeitbeträge.at(platz(zeile)); }
    Waehrung& bb(int zeile) { return m().basisbeträge.at(platz(zeile)); }

    // The twelve month files of the case, empty, below the temporary folder.
    void monatsdateienöffnen() {
        for (int monat = 1; monat <= 12; ++monat)
            zustand.dateien.monatsdateien.at(static_cast<std::size_t>(monat - 1))
                .emplace(ordner / ("monat" + std::to_string(monat) + ".vee"), Monatssatz::satzlaenge,
                         Dateimodus::anlegen);
    }
    void monatspeichern(int monat, const Monatssatz& satz) {
        satzablegen(zustand.dateien.monat(monat), zustand.stand.fallnummer, satz);
    }
    // A stored month of the case's state with W-marked pay lines: line -> (value, part-time, base).
    struct Zahlzeile {
        int zeile;
        std::int32_t wert, teilzeit, basis;
        bool markiert = true;
    };
    Monatssatz gespeichert(std::initializer_list<Zahlzeile> zeilen) {
        Monatssatz satz;
        satz.auswahlelement(2) = lauf.wahl(2);
        satz.auswahlelement(4) = lauf.wahl(4);
        satz.auswahlelement(5) = lauf.wahl(5);
        for (const Zahlzeile& z : zeilen) {
            satz.werte.at(static_cast<std::size_t>(z.zeile)) = z.wert;
            satz.teilzeitbeträge.at(platz(z.zeile)) = z.teilzeit;
            satz.zusatzleistungen.at(platz(z.zeile)) = z.basis;
            satz.rechenwerte.at(static_cast<std::size_t>(z.zeile)) = z.basis;
            satz.weimarken.at(platz(z.zeile)) = z.markiert ? -1 : 0;
        }
        return satz;
    }
};

} // namespace verdanto::test
