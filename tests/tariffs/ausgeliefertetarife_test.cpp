// The tariff month files the build puts into the program folder, read through the real lookup. Every
// expected amount is copied by hand from the published table (see data/tarifquellen/SOURCES.md), so a
// wrong row, column, month or increase shows here.

#include "basis/testordner.h"
#include "casefiles/dateipfade.h"
#include "casefiles/monatsrechnung.h"
#include "tariffs/tarifnachschlagen.h"
#include "tarifhilfen.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

using namespace verdanto;
using namespace verdanto::test;
namespace fs = std::filesystem;

namespace {

const fs::path ausgeliefert = VERDANTO_TARIFORDNER;

// A data folder whose tariff folder holds the shipped files of one year.
void jahrkopieren(const fs::path& datenpfad, int jahr) {
    fs::create_directories(datenpfad / "Tarife");
    for (int monat = 1; monat <= 12; ++monat) {
        const fs::path quelle = ausgeliefert / tarifdateiname(jahr, monat);
        if (fs::exists(quelle)) fs::copy_file(quelle, datenpfad / "Tarife" / tarifdateiname(jahr, monat));
    }
}

struct Fall {
    const char* was;
    int jahr;
    int monat; // 1..12
    int bereich;
    int r;
    int g;
    int s;
    std::int32_t grundgehalt; // cents
};

struct Ergebnis {
    std::int32_t zeile7 = 0;
    std::int32_t zeile8 = 0;
    std::int32_t zeile9 = 0;
    std::vector<Tariflücke> lücken; // what the notice of the month names
};

Ergebnis nachschlagen(const Fall& f, int familienoption = 0) {
    Testordner ordner;
    jahrkopieren(ordner.pfad(), f.jahr);
    Monatsrechnung mr;
    auto Z = [&mr](int i, int option) {
        mr.zeilenauswahl.at(static_cast<std::size_t>(i)) = static_cast<std::int16_t>(option);
    };
    Z(2, f.bereich);
    Z(4, f.r);
    Z(5, f.g);
    Z(7, f.s);
    Z(8, familienoption);
    Z(9, 3); // no post allowance
    Z(20, f.monat - 1);
    mr.zeilenwerte[7] = 4711; // a value of an earlier calculation must not survive
    Tarifstand stand;
    Tarifangaben angaben;
    angaben.arbeitsjahr = f.jahr;
    angaben.stufenanzahl = -1; // no step of these cases is the "as entered" one
    const Jahresdateisatz jahr(ordner.pfad(), f.jahr);
    EXPECT_FALSE(jahr.tarife().tarifdateifehlt()) << f.was;
    tarifnachschlagen(mr, stand, jahr.tarife(), angaben);
    return {mr.zeilenwerte[7], mr.zeilenwerte[8], mr.zeilenwerte[9], stand.lücken};
}

TEST(AusgelieferteTarife, JedesJahrHatZwoelfMonatsdateien) {
    for (int jahr = 2016; jahr <= 2020; ++jahr)
        for (int monat = 1; monat <= 12; ++monat)
            EXPECT_TRUE(fs::exists(ausgeliefert / tarifdateiname(jahr, monat))) << jahr << "/" << monat;
}

TEST(AusgelieferteTarife, BundesbeamteGrundgehaltAufDenCent) {
    const std::vector<Fall> fälle = {
        // The case of the acceptance: A 9 step 3 in March 2019 still has the table of 1 March 2018.
        {"A 9 Stufe 3, März 2019", 2019, 3, 3, 0, 9, 2, 301623},
        {"dasselbe im Bereich Bund Ost", 2019, 3, 17, 0, 9, 2, 301623},
        {"A 9 Stufe 3, April 2019", 2019, 4, 3, 0, 9, 2, 310943},
        {"A 9 gehobener Dienst mit Erhöhungsbetrag", 2019, 3, 3, 0, 11, 2, 301623 + 971},
        {"A 9 mit Amtszulage: Grundgehalt A 9", 2019, 12, 3, 0, 10, 2, 310943},
        {"A 2 Stufe 1, Januar 2016 (Tabelle 1.3.2015)", 2016, 1, 3, 0, 0, 0, 197472},
        {"A 2 Stufe 1, März 2016", 2016, 3, 3, 0, 0, 0, 201816},
        {"A 13 Stufe 5, Januar 2017", 2017, 1, 3, 0, 15, 4, 480288},
        {"A 13 Stufe 5, Februar 2017", 2017, 2, 17, 0, 16, 4, 491575},
        {"A 16 Stufe 8, Februar 2017", 2017, 2, 3, 0, 20, 7, 730795},
        {"A 10 Stufe 8 mit Erhöhungsbetrag, März 2018", 2018, 3, 3, 0, 12, 7, 403818 + 971},
        {"A 5 mittlerer Dienst mit Erhöhungsbetrag", 2020, 3, 3, 0, 5, 3, 256724 + 2319},
        {"A 5 einfacher Dienst", 2020, 12, 17, 0, 3, 3, 256724},
        {"A 16 Stufe 8, Februar 2020", 2020, 2, 3, 0, 20, 7, 775903},
        {"B 3, Februar 2017", 2017, 2, 3, 1, 2, 0, 806925},
        {"B 10, März 2020", 2020, 3, 17, 1, 9, 0, 1419753},
        {"C 1 Stufe 14, Februar 2016", 2016, 2, 3, 2, 0, 13, 501514},
        {"C 4 Stufe 15, Januar 2016", 2016, 1, 3, 2, 3, 14, 786113},
        {"C 4 Stufe 15, Dezember 2020", 2020, 12, 17, 2, 3, 14, 882295},
        {"C 2 Stufe 1, März 2020", 2020, 3, 3, 2, 1, 0, 389540},
        {"W 2 Stufe 3, Februar 2017", 2017, 2, 3, 3, 1, 2, 633926},
        {"W 1, März 2020", 2020, 3, 3, 3, 0, 0, 489868},
        {"R 1 Stufe 1, Januar 2016", 2016, 1, 3, 4, 0, 0, 397166},
        {"R 2 Stufe 3, März 2019", 2019, 3, 3, 4, 1, 2, 573159},
        {"R 3, Februar 2017", 2017, 2, 3, 4, 2, 0, 806925},
        {"R 10, Dezember 2020", 2020, 12, 17, 4, 9, 0, 1480825},
        // Law text "Gültig ab 1. April 2019" (BBesG Anlage IV, BGBl. I 2018, 1825): B 3 8 567,32, W 2
        // Stufe 1 6 022,05, B 11 14 594,79.
        {"B 3, April 2019", 2019, 4, 3, 1, 2, 0, 856732},
        {"W 2 Stufe 1, Juni 2019", 2019, 6, 3, 3, 1, 0, 602205},
        {"B 11, Februar 2020", 2020, 2, 17, 1, 10, 0, 1459479},
        // 1 March 2018: the 2017 law text x 1.0299, which x 1.0309 gives the 2019 law text again:
        // B 3 8 069,25 -> 8 310,52 -> 8 567,32; R 3 equals B 3.
        {"B 3, März 2019", 2019, 3, 3, 1, 2, 0, 831052},
        {"R 3, März 2019", 2019, 3, 3, 4, 2, 0, 831052},
        // 1 March 2016: the one cent amount x with round(x x 1.0235) = 8 069,25 (law text 2017).
        {"B 3, Januar 2017", 2017, 1, 3, 1, 2, 0, 788398},
        // B 11 of the 2017 law text, confirmed by the 2019 law text (x 1.0299 x 1.0309 = 14 594,79).
        {"B 11, Februar 2017", 2017, 2, 3, 1, 10, 0, 1374632},
        // Candidates: Anlage VIII "Gültig ab 1. März 2019" (BGBl. I 2018, 1824), A 9 to A 11 1 323,38.
        {"Anwärter gehobener Dienst, März 2019", 2019, 3, 3, 5, 2, 0, 132338},
    };
    for (const Fall& f : fälle)
        EXPECT_EQ(nachschlagen(f).zeile7, f.grundgehalt) << f.was;
}

TEST(AusgelieferteTarife, OhneGepruefteTabelleBleibtDieZeileLeer) {
    const std::vector<Fall> fälle = {
        {"B 11 (nur eine Quelle)", 2020, 3, 3, 1, 10, 0, 0},
        {"Land ohne Tabelle", 2019, 3, 0, 0, 9, 2, 0},
        {"Berlin", 2019, 3, 2, 0, 9, 2, 0},
        {"B 3 in einem Land", 2019, 3, 1, 1, 2, 0, 0},
        {"Anwärter vor März 2018", 2018, 2, 3, 5, 2, 0, 0},
        {"Anwärter ab März 2020", 2020, 3, 3, 5, 2, 0, 0},
        {"TVöD Bund vor Februar 2017", 2017, 1, 3, 10, 5, 2, 0},
        {"TVöD Bund E 9c vor März 2020", 2019, 3, 3, 10, 19, 2, 0},
        {"TV-L im Bund", 2019, 3, 3, 11, 5, 2, 0},
        {"TV-L in Hessen", 2019, 3, 7, 11, 5, 2, 0},
    };
    for (const Fall& f : fälle)
        EXPECT_EQ(nachschlagen(f).zeile7, 0) << f.was;
}

// Hessen (area 7) and Bavaria (area 1), table A. Printed cells are copied from the print; a derived
// month is the printed cell raised step by step by hand, each step rounded half up to the cent and a
// raise "at least 75 EUR" taking the larger amount (data/tarifquellen/SOURCES.md).
TEST(AusgelieferteTarife, LandesbeamteGrundgehaltAufDenCent) {
    const std::vector<Fall> fälle = {
        // HBesG Anlage IV "Gültig ab 1. Juli 2016": A 9 Stufe 5 2 746,72, A 5 Stufe 1 1 955,67, A 16
        // Stufe 8 6 514,96.
        {"Hessen A 9 Stufe 5, Juli 2016", 2016, 7, 7, 0, 9, 4, 274672},
        {"Hessen A 9 gehobener Dienst: dieselbe Zeile", 2016, 12, 7, 0, 11, 4, 274672},
        {"Hessen A 5 einfacher Dienst Stufe 1", 2017, 6, 7, 0, 3, 0, 195567},
        {"Hessen A 5 mittlerer Dienst: ohne Erhöhungsbetrag", 2017, 6, 7, 0, 5, 0, 195567},
        {"Hessen A 16 Stufe 8, Juni 2017", 2017, 6, 7, 0, 20, 7, 651496},
        // 1 July 2017: 2 746,72 x 1,02 = 2 801,65, at least + 75 = 2 821,72.
        {"Hessen A 9 Stufe 5, Juli 2017", 2017, 7, 7, 0, 9, 4, 282172},
        // 1 February 2018: 2 821,72 x 1,022 = 2 883,79784 -> 2 883,80.
        {"Hessen A 9 Stufe 5, Februar 2019", 2019, 2, 7, 0, 9, 4, 288380},
        // 1 March 2019: 2 883,80 x 1,032 = 2 976,0816 -> 2 976,08 (the case of the issue).
        {"Hessen A 9 Stufe 5, März 2019", 2019, 3, 7, 0, 9, 4, 297608},
        {"Hessen A 9 Stufe 5, Januar 2020", 2020, 1, 7, 0, 9, 4, 297608},
        // Besoldungstabelle A Hessen 01.02.2020: A 9 Stufe 5 3 071,31, A 16 Stufe 8 7 233,07, A 13
        // Stufe 8 5 174,87.
        {"Hessen A 9 Stufe 5, Februar 2020", 2020, 2, 7, 0, 9, 4, 307131},
        {"Hessen A 16 Stufe 8, Dezember 2020", 2020, 12, 7, 0, 20, 7, 723307},
        {"Hessen A 13 + Z Stufe 8: Grundgehalt A 13", 2020, 12, 7, 0, 17, 7, 517487},
        // BayBesG Anlage 3 of 1 January 2014: A 12 Stufe 6 3 683,62; x 1,021 = 3 760,98 (1.3.2015);
        // x 1,023 = 3 847,48 (1.3.2016, more than + 75); x 1,02 = 3 924,43 (1.1.2017); x 1,0235 =
        // 4 016,65 (1.1.2018); x 1,032 = 4 145,18 (1.1.2019); x 1,032 = 4 277,83 (1.1.2020).
        {"Bayern A 12 Stufe 6, Februar 2016", 2016, 2, 1, 0, 14, 5, 376098},
        {"Bayern A 12 Stufe 6, März 2016", 2016, 3, 1, 0, 14, 5, 384748},
        {"Bayern A 12 Stufe 6, Dezember 2017", 2017, 12, 1, 0, 14, 5, 392443},
        {"Bayern A 12 Stufe 6, Januar 2018", 2018, 1, 1, 0, 14, 5, 401665},
        {"Bayern A 12 Stufe 6, Dezember 2019", 2019, 12, 1, 0, 14, 5, 414518},
        {"Bayern A 12 Stufe 6, Januar 2020", 2020, 1, 1, 0, 14, 5, 427783},
        // A 3 Stufe 1 1 910,87: x 1,021 = 1 951,00 (1.3.2015); x 1,023 = 1 995,87 < 1 951,00 + 75, so
        // 2 026,00 from 1 March 2016.
        {"Bayern A 3 Stufe 1, Januar 2016", 2016, 1, 1, 0, 1, 0, 195100},
        {"Bayern A 3 Stufe 1, März 2016", 2016, 3, 1, 0, 1, 0, 202600},
        // Drucksache 17/16543 prints A 13 Stufe 4 of 1 January 2017: 4 024,25.
        {"Bayern A 13 Stufe 4, Januar 2017", 2017, 1, 1, 0, 15, 3, 402425},
        {"Bayern A 13 gehobener Dienst: dieselbe Zeile", 2017, 6, 1, 0, 16, 3, 402425},
    };
    for (const Fall& f : fälle) {
        const Ergebnis e = nachschlagen(f);
        EXPECT_EQ(e.zeile7, f.grundgehalt) << f.was;
        EXPECT_TRUE(e.lücken.empty()) << f.was;
    }
}

// A group or step the state's table does not have, and the months before Hessen's first print, stay
// empty: the month is calculated with 0 and the notice names the base pay, a step before the group's
// first as one the group does not have. The family allowance of the states is not shipped: a married
// civil servant's notice names it, to be entered by hand.
TEST(AusgelieferteTarife, LandesbeamteOhneTabellenwertBekommenDenHinweis) {
    struct Lücke {
        Fall fall;
        bool stufegibtesnicht;
    };
    const std::vector<Lücke> fälle = {
        {{"Hessen A 4 (die Tabelle beginnt mit A 5)", 2019, 3, 7, 0, 2, 0, 0}, false},
        {{"Hessen A 2", 2019, 3, 7, 0, 0, 0, 0}, false},
        {{"Hessen vor Juli 2016", 2016, 6, 7, 0, 9, 4, 0}, false},
        {{"Bayern A 2 (die Tabelle beginnt mit A 3)", 2018, 5, 1, 0, 0, 0, 0}, false},
        {{"Bayern A 12 Stufe 2 (die Gruppe beginnt mit Stufe 3)", 2019, 12, 1, 0, 14, 1, 0}, true},
        {{"Bayern A 12 Stufe 3 ab 2020 gestrichen", 2020, 1, 1, 0, 14, 2, 0}, true},
        {{"Bayern A 3 Stufe 1 ab 2020 gestrichen", 2020, 6, 1, 0, 1, 0, 0}, true},
        {{"Bayern B 3", 2019, 3, 1, 1, 2, 0, 0}, false},
    };
    for (const auto& [f, gibtesnicht] : fälle) {
        const Ergebnis e = nachschlagen(f);
        EXPECT_EQ(e.zeile7, 0) << f.was;
        EXPECT_EQ(e.lücken, (std::vector<Tariflücke>{{7, f.s, gibtesnicht}})) << f.was;
    }
    // Only the struck step is empty from 2020 on, the next one is there: A 12 Stufe 4 3 375,48 (2014)
    // x 1,021 = 3 446,37; x 1,023 = 3 525,64; x 1,02 = 3 596,15 < 3 525,64 + 75 = 3 600,64; x 1,0235
    // = 3 685,26; x 1,032 = 3 803,19; x 1,032 = 3 924,89.
    EXPECT_EQ(nachschlagen({"Bayern A 12 Stufe 4, Januar 2020", 2020, 1, 1, 0, 14, 3, 0}).zeile7, 392489);

    // Married (family option 1): no state family allowance, the notice names level 1.
    for (const Fall& f : {Fall{"Hessen A 9 Stufe 5, März 2019", 2019, 3, 7, 0, 9, 4, 297608},
                          Fall{"Bayern A 12 Stufe 6, Januar 2020", 2020, 1, 1, 0, 14, 5, 427783}}) {
        const Ergebnis e = nachschlagen(f, 1);
        EXPECT_EQ(e.zeile7, f.grundgehalt) << f.was;
        EXPECT_EQ(e.zeile8, 0) << f.was;
        EXPECT_EQ(e.lücken, (std::vector<Tariflücke>{{8, 1}})) << f.was;
    }
}

// The state tables leave the federal areas as they were: the federal cases of the same months.
TEST(AusgelieferteTarife, BundesbereicheNebenDenLaendernUnveraendert) {
    EXPECT_EQ(nachschlagen({"Bund A 9 Stufe 3, März 2019", 2019, 3, 3, 0, 9, 2, 0}).zeile7, 301623);
    EXPECT_EQ(nachschlagen({"Bund Ost A 9 Stufe 3, März 2019", 2019, 3, 17, 0, 9, 2, 0}).zeile7, 301623);
    const Ergebnis verheiratet = nachschlagen({"Bund A 9 Stufe 3, März 2019", 2019, 3, 3, 0, 9, 2, 0}, 1);
    EXPECT_EQ(verheiratet.zeile8, 14334);
    EXPECT_TRUE(verheiratet.lücken.empty());
}

TEST(AusgelieferteTarife, FamilienzuschlagDesBundes) {
    // 1 March 2018: level 1 143.34, level 2 265.87, 2nd child + 122.53.
    const Fall a9{"A 9 Stufe 3, März 2019", 2019, 3, 3, 0, 9, 2, 301623};
    EXPECT_EQ(nachschlagen(a9, 0).zeile8, 0) << "ledig";
    EXPECT_EQ(nachschlagen(a9, 1).zeile8, 14334) << "verheiratet";
    EXPECT_EQ(nachschlagen(a9, 2).zeile8, 26587) << "verheiratet, 1 Kind";
    EXPECT_EQ(nachschlagen(a9, 3).zeile8, 38840) << "verheiratet, 2 Kinder";
    EXPECT_EQ(nachschlagen(a9, 4).zeile8, 77017) << "verheiratet, 3 Kinder";
    // 1 February 2017: level 1 139.18, level 2 258.15.
    const Fall b6{"B 6, Februar 2018", 2018, 2, 17, 1, 5, 0, 0};
    EXPECT_EQ(nachschlagen(b6, 2).zeile8, 25815);
    // 1 April 2019 (law text, BBesG Anlage V, BGBl. I 2018, 1827): level 1 147.78, level 2 274.10.
    const Fall april{"A 9 Stufe 3, April 2019", 2019, 4, 3, 0, 9, 2, 310943};
    EXPECT_EQ(nachschlagen(april, 1).zeile8, 14778);
    // From March 2020 level 1 and 2 are not verified: no family allowance.
    const Fall märz2020{"A 9 Stufe 3, März 2020", 2020, 3, 3, 0, 9, 2, 0};
    EXPECT_EQ(nachschlagen(märz2020, 1).zeile8, 0);
    // A 5 takes the child increase of Anlage V: level 2 265.87 + 5.37 for the first child.
    const Fall a5{"A 5", 2018, 6, 3, 0, 3, 2, 0};
    EXPECT_EQ(nachschlagen(a5, 2).zeile8, 27124);
    // April 2019: 274.10 + 5.37.
    const Fall a5april{"A 5, April 2019", 2019, 4, 3, 0, 3, 2, 0};
    EXPECT_EQ(nachschlagen(a5april, 2).zeile8, 27947);
}

TEST(AusgelieferteTarife, KaputteDateiGibtNullbetraegeOhneAbsturz) {
    const Fall f{"A 9 Stufe 3, März 2019", 2019, 3, 3, 0, 9, 2, 301623};
    const std::string märz = Testordner::inhalt(ausgeliefert / tarifdateiname(2019, 3));
    ASSERT_GT(märz.size(), 1330u * 108u);
    const std::vector<std::pair<const char*, std::string>> verdorben = {
        {"leer", ""},
        {"vor der Zeile abgeschnitten", märz.substr(0, 1329 * 108)},
        {"in der Zeile abgeschnitten", märz.substr(0, 1329 * 108 + 2)},
        {"krumme Länge", märz + "xyz"},
    };
    for (const auto& [was, inhalt] : verdorben) {
        Testordner ordner;
        jahrkopieren(ordner.pfad(), 2019);
        ordner.datei("Tarife/" + tarifdateiname(2019, 3), inhalt);
        Monatsrechnung mr;
        mr.zeilenauswahl[2] = 3;
        mr.zeilenauswahl[5] = 9;
        mr.zeilenauswahl[7] = 2;
        mr.zeilenauswahl[9] = 3;
        mr.zeilenauswahl[20] = 2;
        Tarifstand stand;
        Tarifangaben angaben;
        const Jahresdateisatz jahr(ordner.pfad(), 2019);
        tarifnachschlagen(mr, stand, jahr.tarife(), angaben);
        const std::int32_t erwartet = std::string(was) == "krumme Länge" ? f.grundgehalt : 0;
        EXPECT_EQ(mr.zeilenwerte[7], erwartet) << was;
    }
}

} // namespace
