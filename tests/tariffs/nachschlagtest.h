#pragma once
// A case month and a data folder whose tariff rows hold row * 100 + column, for the lookup tests.

#include "basis/testordner.h"
#include "casefiles/monatsrechnung.h"
#include "tariffs/tarifdateien.h"
#include "tariffs/tarifnachschlagen.h"
#include "tariffs/tarifzeilenwahl.h"
#include "tarifhilfen.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

namespace verdanto::test {

// The standard amount of row `zeile`, column `spalte`.
constexpr std::int32_t tw(std::int64_t zeile, int spalte) {
    return static_cast<std::int32_t>(zeile * 100 + spalte);
}

class Nachschlagtest : public testing::Test {
protected:
    Testordner ordner;
    Monatsrechnung mr;
    Tarifstand stand;
    Tarifangaben angaben;

    // Area, relation, group, step, year and month index of the case; other options 0.
    void fall(int bereich, int r, int g, int s, int jahr = 2019, int m = 0) {
        Z(2, bereich);
        Z(4, r);
        Z(5, g);
        Z(7, s);
        Z(20, m);
        angaben.arbeitsjahr = jahr;
    }

    void Z(int i, int option) {
        mr.zeilenauswahl.at(static_cast<std::size_t>(i)) = static_cast<std::int16_t>(option);
    }
    void EW(int i, std::int32_t betrag) { mr.eingabewerte.at(static_cast<std::size_t>(i)) = betrag; }
    void ZW(int i, std::int32_t betrag) { mr.zeilenwerte.at(static_cast<std::size_t>(i)) = betrag; }
    std::int32_t EW(int i) const { return mr.eingabewerte.at(static_cast<std::size_t>(i)); }
    std::int32_t ZW(int i) const { return mr.zeilenwerte.at(static_cast<std::size_t>(i)); }
    int Z(int i) const { return mr.zeilenauswahl.at(static_cast<std::size_t>(i)); }

    // The month file of the case (and January) with the standard amounts, written once.
    void monatsdateibereitstellen(int jahr, int monat) {
        for (const int mon : {1, monat})
            if (mon >= 1 && mon <= 12 && !std::filesystem::exists(tarifpfad(ordner.pfad(), jahr, mon)))
                tarifmonatschreiben(ordner.pfad(), jahr, mon);
    }

    // Overwrites columns of one row of the case's month file.
    void spalten(std::int64_t zeile, std::vector<std::pair<int, std::int32_t>> werte) {
        const int monat = Z(20) + 1;
        monatsdateibereitstellen(angaben.arbeitsjahr, monat);
        tarifspaltenschreiben(ordner.pfad(), angaben.arbeitsjahr, monat, zeile, werte);
    }

    void nachschlagen() {
        monatsdateibereitstellen(angaben.arbeitsjahr, Z(20) + 1);
        const Jahresdateisatz jahr(ordner.pfad(), angaben.arbeitsjahr);
        tarifnachschlagen(mr, stand, jahr.tarife(), angaben);
    }
};

} // namespace verdanto::test
