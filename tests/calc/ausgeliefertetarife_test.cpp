// The full month calculation of a federal civil servant with the tariff files the program ships: base
// pay and family allowance to the cent as the published tables give them.

#include "rechenfall.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using namespace verdanto;
using namespace verdanto::test;

namespace {

// A case of a state (Hesse) whose pay rows are not shipped: civil servant A 9 step 3.
void hessena9(Monatsrechnung& m, int) {
    wahl(m, 2, 7);
    wahl(m, 3, 0);
    wahl(m, 4, 0);
    wahl(m, 5, 9);
    wahl(m, 7, 2);
    wahl(m, 8, 0);
    wahl(m, 9, 3);
}

struct Bundesfall {
    const char* was;
    int monatsindex;
    int bereich;
    int gruppe;
    int stufe;
    int familie;              // option of line 8
    std::int32_t grundgehalt; // line 7, cents, from the published table
    std::int32_t familienzuschlag;
};

TEST(AusgelieferteTarifeImMonat, BundesbeamterAufDenCent) {
    const std::vector<Bundesfall> fälle = {
        // A 9 step 3 in March 2019: table of 1 March 2018, 3 016,23; married: level 1 143,34.
        {"A 9 Stufe 3, März 2019, verheiratet", 2, 3, 9, 2, 1, 301623, 14334},
        // Level 2 (one child) 265,87.
        {"A 9 Stufe 3, März 2019, 1 Kind, Bund Ost", 2, 17, 9, 2, 2, 301623, 26587},
        // From 1 April 2019: 3 109,43; married: level 1 147,78 (BBesG Anlage V of 1 April 2019).
        {"A 9 Stufe 3, April 2019", 3, 3, 9, 2, 1, 310943, 14778},
        // Upper service: + 9,71 (2018) and + 10,01 (2019).
        {"A 9 gehobener Dienst, Januar 2019", 0, 3, 11, 2, 0, 301623 + 971, 0},
        {"A 9 gehobener Dienst, Dezember 2019", 11, 3, 11, 2, 0, 310943 + 1001, 0},
        {"A 16 Stufe 8, Juni 2019", 5, 3, 20, 7, 0, 775903, 0},
    };
    for (const Bundesfall& b : fälle) {
        Rechenfall f(VERDANTO_TARIFORDNER);
        f.monatrechnen(b.monatsindex, [&b](Monatsrechnung& m, int) {
            wahl(m, 2, b.bereich);
            wahl(m, 3, 0);
            wahl(m, 4, 0);
            wahl(m, 5, b.gruppe);
            wahl(m, 7, b.stufe);
            wahl(m, 8, b.familie);
            wahl(m, 9, 3); // no post allowance
            for (const int zeile : {10, 11, 12, 13, 14, 17, 18})
                wahl(m, zeile, 0);
        });
        const Monatssatz s = f.gespeichert(b.monatsindex);
        EXPECT_EQ(s.werte[7], b.grundgehalt) << b.was;
        EXPECT_EQ(s.werte[8], b.familienzuschlag) << b.was;
        EXPECT_EQ(s.werte[9], 0) << b.was;
    }
}

TEST(AusgelieferteTarifeImMonat, AbgeschnitteneDateiRechnetOhneAbsturz) {
    Rechenfall f(VERDANTO_TARIFORDNER);
    // Cut January inside the row of A 9 (record 1330) while the program has the file open.
    const std::filesystem::path januar = f.ordner / "Tarife" / "20191.ttt";
    const std::string inhalt = Testordner::inhalt(januar);
    ASSERT_GT(inhalt.size(), 1330u * 108u);
    std::ofstream(januar, std::ios::binary | std::ios::trunc).write(inhalt.data(), 1329 * 108 + 6);
    const auto a9 = [](Monatsrechnung& m, int) {
        wahl(m, 2, 3);
        wahl(m, 4, 0);
        wahl(m, 5, 9);
        wahl(m, 7, 2);
        wahl(m, 8, 0);
        wahl(m, 9, 3);
    };
    f.monatrechnen(0, a9);
    EXPECT_EQ(f.gespeichert(0).werte[7], 0) << "the cut row has no step 3";
    f.monatrechnen(2, a9);
    EXPECT_EQ(f.gespeichert(2).werte[7], 301623) << "March is whole";
}

TEST(AusgelieferteTarifeImMonat, FehlendeZeileEinerBeschaedigtenDateiWirdGemeldet) {
    Rechenfall f(VERDANTO_TARIFORDNER);
    // January ends before the row of A 9 (record 1330).
    const std::filesystem::path januar = f.ordner / "Tarife" / "20191.ttt";
    const std::string inhalt = Testordner::inhalt(januar);
    ASSERT_GT(inhalt.size(), 1330u * 108u);
    std::ofstream(januar, std::ios::binary | std::ios::trunc).write(inhalt.data(), 1329 * 108);
    const auto a9 = [](Monatsrechnung& m, int monat) {
        hessena9(m, monat);
        wahl(m, 2, 3);
    };
    f.monatrechnen(0, a9);
    EXPECT_EQ(f.gespeichert(0).werte[7], 0);
    EXPECT_EQ(tabellenlücken(f), 1u) << "the missing row is reported, not passed off as a result";
    f.monatrechnen(2, a9);
    EXPECT_EQ(f.gespeichert(2).werte[7], 301623) << "March is whole";
    EXPECT_EQ(tabellenlücken(f), 1u);
}

TEST(AusgelieferteTarifeImMonat, BundesfallOhneMeldung) {
    Rechenfall f(VERDANTO_TARIFORDNER);
    f.monatrechnen(2, [](Monatsrechnung& m, int monat) {
        hessena9(m, monat);
        wahl(m, 2, 3);
    });
    EXPECT_EQ(f.gespeichert(2).werte[7], 301623);
    EXPECT_EQ(tabellenlücken(f), 0u);
}

TEST(AusgelieferteTarifeImMonat, LandesfallOhneTabelleWirdEinmalGemeldet) {
    Rechenfall f(VERDANTO_TARIFORDNER);
    f.monatrechnen(2, hessena9);
    EXPECT_EQ(f.gespeichert(2).werte[7], 0) << "the result stays as it is";
    ASSERT_EQ(tabellenlücken(f), 1u);
    const std::string text = f.meldungen.letztertext();
    EXPECT_NE(text.find("März 2019"), std::string::npos) << text;
    EXPECT_NE(text.find("keine Tabellenwerte vorhanden"), std::string::npos) << text;
    EXPECT_NE(text.find("0,00 €"), std::string::npos) << text;
    // The same case month calculated again tells nothing new.
    f.monatrechnen(2, hessena9);
    EXPECT_EQ(tabellenlücken(f), 1u);
}

TEST(AusgelieferteTarifeImMonat, FortschreibungMeldetDieLueckeNurEinmal) {
    Rechenfall f(VERDANTO_TARIFORDNER);
    f.monatrechnen(0, [](Monatsrechnung& m, int monat) {
        hessena9(m, monat);
        // The state was chosen last; the carry-forward repeats that in February to December.
        m.änderung = Änderung{};
        m.änderung.änderungscode = 100 + 2;
        m.änderung.änderungsauswahl = 7;
    });
    EXPECT_EQ(tabellenlücken(f), 1u);
    f.rechner.änderungfortschreiben(f.zustand);
    for (int monat = 0; monat < 12; ++monat)
        EXPECT_EQ(f.gespeichert(monat).werte[7], 0) << monat;
    EXPECT_EQ(tabellenlücken(f), 1u);
}

} // namespace
