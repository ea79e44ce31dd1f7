// Turning a plan and its tables into month files: which months get a file, which rows and columns are
// filled, what stays empty, and the bytes on file.

#include "basis/satzfelder.h"
#include "tariffs/tarifmonate.h"
#include "tariffs/tarifzeilenwahl.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>

using namespace verdanto;

namespace {

class Tarifmonate : public testing::Test {
protected:
    std::map<std::string, Quelltabelle> tabellen;

    void tabelle(const std::string& name, const std::string& zeilen) {
        tabellen[name] = quelltabelleauslesen("group,step,amount_eur\n" + zeilen, name);
    }
    std::map<Tarifmonat, Tarifmonatszeilen> bilden(const std::string& plan) {
        return tarifmonatebilden(tarifplanauslesen(plan, "plan.txt"),
                                 [this](const std::string& name) -> const Quelltabelle& {
                                     const auto it = tabellen.find(name);
                                     if (it == tabellen.end()) throw Tarifquellenfehler(name + ": fehlt");
                                     return it->second;
                                 });
    }
    std::string fehler(const std::string& plan) {
        try {
            bilden(plan);
        } catch (const Tarifquellenfehler& f) {
            return f.what();
        }
        return "";
    }

    void SetUp() override {
        tabelle("a.csv", "A9,1,100.00\nA9,2,200.00\nA9,3,300.01\nA5,1,50.00\nB1,,1000.00\nB2,,2000.00\n");
        tabelle("e.csv", "A9,gd,1.11\n");
        tabelle("f.csv",
                "familienzuschlag,stufe1,140.00\nfamilienzuschlag,stufe2,260.00\n"
                "familienzuschlag,child2_increment,120.00\nfamilienzuschlag,child3plus_increment,370.00\n");
    }
};

// Row of table A, position p, in area b (the lookup's own addressing).
std::int64_t azeile(int bereich, int position) {
    return tarifzeilebestimmen(bereich, 0, position - 1, 2019, 0, 0);
}

TEST_F(Tarifmonate, FuelltDieZeilenDerGenanntenBereicheInDenGenanntenMonaten) {
    const auto monate = bilden("bereiche 3 17\n"
                               "a 10 A9\n"
                               "a 12 A9 +gd\n"
                               "tabelle a 2019-03 2019-04 a.csv erhöhungen=e.csv\n");
    ASSERT_EQ(monate.size(), 2u);
    EXPECT_EQ(monate.begin()->first, (Tarifmonat{2019, 3}));
    const Tarifmonatszeilen& märz = monate.at({2019, 3});
    // Area 3 position 10 is record 3 * 440 + 10, area 17 position 12 record 17 * 440 + 12.
    EXPECT_EQ(azeile(3, 10), 1330);
    EXPECT_EQ(azeile(17, 12), 7492);
    ASSERT_EQ(märz.size(), 4u);
    Tarifzeilenwerte a9{};
    a9[0] = 10000;
    a9[1] = 20000;
    a9[2] = 30001;
    Tarifzeilenwerte a9gd{};
    a9gd[0] = 10111;
    a9gd[1] = 20111;
    a9gd[2] = 30112;
    EXPECT_EQ(märz.at(1330), a9);
    EXPECT_EQ(märz.at(17 * 440 + 10), a9);
    EXPECT_EQ(märz.at(3 * 440 + 12), a9gd);
    EXPECT_EQ(märz.at(7492), a9gd);
    EXPECT_EQ(monate.at({2019, 4}), märz);
}

// A state's table A fills relation 0 in its own area only, beside the federal table of the same month;
// a group that begins at a later step leaves the columns before it empty, and the family allowance of
// the federal rows does not reach the state's rows.
TEST_F(Tarifmonate, LandestabelleInIhremBereich) {
    tabelle("land.csv", "A9,1,111.00\nA9,2,222.00\nA13,4,400.00\nA13,5,500.00\nA13,6,600.00\n");
    const auto monate = bilden("bereiche 3\n"
                               "bereiche a_bayern 1\n"
                               "a 10 A9 fz\n"
                               "a_bayern 10 A9\n"
                               "a_bayern 16 A13\n"
                               "tabelle a 2019-03 2019-03 a.csv\n"
                               "tabelle a_bayern 2019-02 2019-03 land.csv\n"
                               "familienzuschlag 2019-03 2019-03 f.csv\n");
    ASSERT_EQ(monate.size(), 2u);
    const Tarifmonatszeilen& märz = monate.at({2019, 3});
    ASSERT_EQ(märz.size(), 3u);
    Tarifzeilenwerte a9{};
    a9[0] = 11100;
    a9[1] = 22200;
    EXPECT_EQ(märz.at(azeile(1, 10)), a9) << "no family allowance in the state's row";
    Tarifzeilenwerte a13{};
    a13[3] = 40000;
    a13[4] = 50000;
    a13[5] = 60000;
    EXPECT_EQ(märz.at(azeile(1, 16)), a13);
    EXPECT_EQ(märz.at(azeile(3, 10))[0], 10000);
    EXPECT_EQ(märz.at(azeile(3, 10))[16], 14000);
    const Tarifmonatszeilen& februar = monate.at({2019, 2});
    EXPECT_EQ(februar.size(), 2u);
    EXPECT_EQ(februar.count(azeile(3, 10)), 0u);
}

TEST_F(Tarifmonate, KaputteLandestabellenHaltenDenBauAn) {
    tabelle("lücke.csv", "A13,4,400.00\nA13,5,500.00\nA13,7,700.00\n");
    tabelle("fallend.csv", "A13,4,400.00\nA13,5,399.99\n");
    tabelle("zuweit.csv", "A13,14,1400.00\nA13,15,1500.00\nA13,16,1600.00\n");
    const std::string kopf = "bereiche 3\nbereiche a_bayern 1\na_bayern 16 A13\n";
    const std::map<std::string, std::string> fälle = {
        {"tabelle a_bayern 2019-01 2019-01 lücke.csv\n", "lücke.csv: Gruppe A13 Stufe 6 fehlt"},
        {"tabelle a_bayern 2019-01 2019-01 fallend.csv\n",
         "fallend.csv:3: Gruppe A13: Stufe 5 ist nicht höher"},
        {"tabelle a_bayern 2019-01 2019-01 zuweit.csv\n", "zuweit.csv: Gruppe A13 hat mehr als 15 Stufen"},
        {"tabelle a_bayern 2019-01 2019-01 a.csv\n", "a.csv: Gruppe A13 hat keine Stufe"},
    };
    for (const auto& [plan, meldung] : fälle)
        EXPECT_NE(fehler(kopf + plan).find(meldung), std::string::npos)
            << plan << "-> " << fehler(kopf + plan);
    // A state's area that is also a federal area: the second table to write the row stops the build.
    const std::string doppelt = "bereiche 3\nbereiche a_hessen 3\na 10 A9\na_hessen 10 A9\n"
                                "tabelle a 2019-01 2019-01 a.csv\ntabelle a_hessen 2019-01 2019-01 a.csv\n";
    EXPECT_NE(
        fehler(doppelt).find("plan.txt:6: tabelle a_hessen aus a.csv schreibt im Monat 2019-01 Zeile 1330"),
        std::string::npos)
        << fehler(doppelt);
}

TEST_F(Tarifmonate, TabelleBUndFamilienzuschlagNurInZeilenMitGehalt) {
    const auto monate = bilden("bereiche 0\n"
                               "a 4 A5\n"
                               "a 10 A9 fz\n"
                               "b 1 B1 fz\n"
                               "b 2 B2 fz\n"
                               "tabelle a 2018-01 2018-12 a.csv\n"
                               "tabelle b 2018-06 2018-12 a.csv ohne=B2\n"
                               "familienzuschlag 2018-03 2019-02 f.csv\n");
    // 2019: the family allowance alone makes no month.
    EXPECT_EQ(monate.size(), 12u);
    EXPECT_EQ(monate.count({2019, 1}), 0u);

    const Tarifzeilenwerte familie = [] {
        Tarifzeilenwerte f{};
        f[16] = 14000;
        f[17] = 12000;
        f[18] = 24000;
        f[19] = 61000;
        f[20] = 98000;
        f[21] = 135000;
        f[22] = 172000;
        return f;
    }();
    auto mitgehalt = [](Tarifzeilenwerte werte, std::initializer_list<std::int32_t> stufen) {
        std::size_t k = 0;
        for (const std::int32_t s : stufen)
            werte[k++] = s;
        return werte;
    };

    // February: table A only, no family allowance yet.
    const Tarifmonatszeilen& februar = monate.at({2018, 2});
    EXPECT_EQ(februar.size(), 2u);
    EXPECT_EQ(februar.at(10), mitgehalt({}, {10000, 20000, 30001}));
    // March: A 9 takes it, A 5 is not marked.
    const Tarifmonatszeilen& märz = monate.at({2018, 3});
    EXPECT_EQ(märz.at(10), mitgehalt(familie, {10000, 20000, 30001}));
    EXPECT_EQ(märz.at(4), mitgehalt({}, {5000}));
    EXPECT_EQ(märz.count(23), 0u); // B 1 has no salary before June
    // June: B 1 with family allowance, B 2 left out.
    const Tarifmonatszeilen& juni = monate.at({2018, 6});
    EXPECT_EQ(juni.at(23), mitgehalt(familie, {100000}));
    EXPECT_EQ(juni.count(24), 0u);
}

TEST_F(Tarifmonate, StufenUndFesteGehaelterInEinerTabelle) {
    tabelle("r.csv", "R1,1,4000.00\nR1,2,4100.00\nR3,,8000.00\n");
    tabelle("c.csv",
            "C2,1,1.00\nC2,2,2.00\nC2,3,3.00\nC2,4,4.00\nC2,5,5.00\nC2,6,6.00\nC2,7,7.00\nC2,8,8.00\n"
            "C2,9,9.00\nC2,10,10.00\nC2,11,11.00\nC2,12,12.00\nC2,13,13.00\nC2,14,14.00\nC2,15,15.00\n");
    const auto monate = bilden("bereiche 3\n"
                               "r 1 R1\nr 3 R3\nr 4 R4\nc 2 C2\n"
                               "tabelle r 2019-01 2019-01 r.csv ohne=R4\n"
                               "tabelle r 2019-02 2019-02 r.csv nur=R1\n"
                               "tabelle c 2019-01 2019-01 c.csv\n");
    ASSERT_EQ(monate.size(), 2u);
    // R starts at row 39 of the area, C at row 35.
    const Tarifmonatszeilen& januar = monate.at({2019, 1});
    ASSERT_EQ(januar.size(), 3u);
    EXPECT_EQ(januar.at(3 * 440 + 39)[0], 400000);
    EXPECT_EQ(januar.at(3 * 440 + 39)[1], 410000);
    EXPECT_EQ(januar.at(3 * 440 + 41)[0], 800000);
    EXPECT_EQ(januar.at(3 * 440 + 41)[1], 0);
    EXPECT_EQ(januar.at(3 * 440 + 36)[14], 1500); // step 15 in column 14
    const Tarifmonatszeilen& februar = monate.at({2019, 2});
    ASSERT_EQ(februar.size(), 1u);
    EXPECT_EQ(februar.count(3 * 440 + 39), 1u);
}

// The candidates' base amounts (relation 5) from row 52 of the area, a fixed amount in column 0; one
// group may fill several positions. Position 9 lies outside the table.
TEST_F(Tarifmonate, AnwaerterGrundbetraegeAbZeile52) {
    tabelle("anw.csv", "A5-A8,,1268.99\nA13/R1,,1534.68\n");
    const auto monate = bilden("bereiche 3 17\n"
                               "anw 2 A5-A8\nanw 5 A13/R1\nanw 6 A13/R1\n"
                               "tabelle anw 2019-03 2019-03 anw.csv\n");
    ASSERT_EQ(monate.size(), 1u);
    const Tarifmonatszeilen& märz = monate.at({2019, 3});
    ASSERT_EQ(märz.size(), 6u);
    EXPECT_EQ(märz.at(3 * 440 + 53)[0], 126899);
    EXPECT_EQ(märz.at(17 * 440 + 56)[0], 153468);
    EXPECT_EQ(märz.at(17 * 440 + 57)[0], 153468);
    EXPECT_EQ(märz.at(3 * 440 + 53)[1], 0);
    EXPECT_NE(fehler("bereiche 3\nanw 9 A12\n").find("plan.txt:2: Position \"9\" liegt nicht in 1 bis 8"),
              std::string::npos);
}

TEST_F(Tarifmonate, FehlendeOderUnstimmigeQuellenHaltenDenBauAn) {
    const std::string kopf = "bereiche 3\n";
    tabelle("fallend.csv", "A9,1,200.00\nA9,2,199.99\n");
    tabelle("gleich.csv", "A9,1,200.00\nA9,2,200.00\n");
    tabelle("lücke.csv", "A9,2,200.00\n");
    tabelle("zuviele.csv", "A9,1,1.00\nA9,2,2.00\nA9,3,3.00\nA9,4,4.00\nA9,5,5.00\nA9,6,6.00\nA9,7,7.00\n"
                           "A9,8,8.00\nA9,9,9.00\nA9,10,10.00\nA9,11,11.00\nA9,12,12.00\nA9,13,13.00\n"
                           "A9,14,14.00\nA9,15,15.00\nA9,16,16.00\n");
    tabelle("f2.csv",
            "familienzuschlag,stufe1,140.00\nfamilienzuschlag,stufe2,140.00\n"
            "familienzuschlag,child2_increment,120.00\nfamilienzuschlag,child3plus_increment,370.00\n");
    tabelle("f3.csv", "familienzuschlag,stufe1,140.00\nfamilienzuschlag,stufe2,260.00\n"
                      "familienzuschlag,child2_increment,120.00\n");
    const std::map<std::string, std::string> fälle = {
        {"a 10 A8\ntabelle a 2019-01 2019-01 a.csv\n", "a.csv: Gruppe A8 Stufe 1 fehlt"},
        {"a 10 A9\ntabelle a 2019-01 2019-01 fallend.csv\n",
         "fallend.csv:3: Gruppe A9: Stufe 2 ist nicht höher"},
        {"a 10 A9\ntabelle a 2019-01 2019-01 gleich.csv\n",
         "gleich.csv:3: Gruppe A9: Stufe 2 ist nicht höher"},
        {"a 10 A9\ntabelle a 2019-01 2019-01 lücke.csv\n", "lücke.csv: Gruppe A9 Stufe 1 fehlt"},
        {"a 10 A9\ntabelle a 2019-01 2019-01 zuviele.csv\n", "zuviele.csv: Gruppe A9 hat mehr als 15 Stufen"},
        {"a 10 A9 +gd\ntabelle a 2019-01 2019-01 a.csv\n",
         "a.csv: Gruppe A9 braucht eine Tabelle der Erhöhungs"},
        {"a 10 A9 +md\ntabelle a 2019-01 2019-01 a.csv erhöhungen=e.csv\n", "e.csv: Gruppe A9 \"md\" fehlt"},
        {"b 3 B3\ntabelle b 2019-01 2019-01 a.csv\n", "a.csv: Gruppe B3 Stufe 1 fehlt"},
        {"a 10 A9 fz\ntabelle a 2019-01 2019-01 a.csv\nfamilienzuschlag 2019-01 2019-01 f2.csv\n",
         "f2.csv: Stufe 2 ist nicht höher als Stufe 1"},
        {"a 10 A9 fz\ntabelle a 2019-01 2019-01 a.csv\nfamilienzuschlag 2019-01 2019-01 f3.csv\n",
         "f3.csv: Gruppe familienzuschlag \"child3plus_increment\" fehlt"},
        {"a 10 A9\ntabelle a 2019-01 2019-01 nichtda.csv\n", "nichtda.csv: fehlt"},
    };
    for (const auto& [plan, meldung] : fälle)
        EXPECT_NE(fehler(kopf + plan).find(meldung), std::string::npos)
            << plan << "-> " << fehler(kopf + plan);
}

TEST_F(Tarifmonate, DateiinhaltBisZurLetztenZeile) {
    EXPECT_EQ(tarifmonatsinhalt({}), "");
    Tarifzeilenwerte werte{};
    werte[0] = 301623;
    werte[26] = -2;
    const std::string inhalt = tarifmonatsinhalt({{3, werte}});
    ASSERT_EQ(inhalt.size(), 3u * 108u);
    EXPECT_EQ(inhalt.substr(0, 216), std::string(216, '\0'));
    // 301623 = 0x0004 9A37, little-endian in the first four bytes of row 3; -2 in the last four.
    EXPECT_EQ(inhalt.substr(216, 4), std::string("\x37\x9a\x04\x00", 4));
    EXPECT_EQ(inhalt.substr(320, 4), std::string("\xfe\xff\xff\xff", 4));
    Satzpuffer satz(108);
    std::memcpy(satz.bytes().data(), inhalt.data() + 216, 108);
    EXPECT_EQ(satzlesen<Tarifzeile>(satz).beträge, werte);
}

TEST_F(Tarifmonate, ZweimalGebautGleicheBytes) {
    const std::string plan =
        "bereiche 3 17\na 10 A9 fz\na 12 A9 +gd\nb 1 B1\n"
        "tabelle a 2016-01 2020-12 a.csv erhöhungen=e.csv\ntabelle b 2017-01 2017-12 a.csv\n"
        "familienzuschlag 2016-05 2016-07 f.csv\n";
    const auto eins = bilden(plan);
    const auto zwei = bilden(plan);
    ASSERT_EQ(eins.size(), 60u);
    for (const auto& [monat, zeilen] : eins)
        EXPECT_EQ(tarifmonatsinhalt(zeilen), tarifmonatsinhalt(zwei.at(monat)))
            << monat.jahr << "/" << monat.monat;
}

// Employee row of relation r, position p, area b, as the lookup addresses it.
std::int64_t entgeltzeile(int bereich, int verhältnis, int position) {
    return tarifzeilebestimmen(bereich, verhältnis, position - 1, 2019, 0, 0);
}

TEST_F(Tarifmonate, EntgelttabellenInIhrenZeilenSpaltenUndBereichen) {
    tabelle("tvl.csv", "E1,2,2.00\nE1,3,3.00\nE1,4,4.00\nE1,5,5.00\nE1,6,6.00\n"
                       "E9b,1,91.00\nE9b,2,92.00\nE9b,3,93.00\nE9b,4,94.00\nE9b,5,95.00\nE9b,6,96.00\n"
                       "E9a,1,81.00\nE9a,2,82.00\nE9a,3,83.00\nE9a,4,84.00\nE9a,5,85.00\nE9a,6,86.00\n");
    tabelle("bund.csv", "E15Ü,1,151.00\nE15Ü,2,152.00\nE15Ü,3,153.00\nE15Ü,4,154.00\nE15Ü,5,155.00\n");
    const auto monate = bilden("bereiche 3\n"
                               "bereiche tvl 0 2 13\n"
                               "bereiche tvoed_bund 3 17\n"
                               "tvl 15 E1\n"
                               "tvl 7 E9\n"
                               "tvl 7 E9b\n"
                               "tvl 7 E9a spalte=6\n"
                               "tvoed_bund 18 E15Ü\n"
                               "a 10 A9\n"
                               "tabelle tvl 2019-01 2019-11 tvl.csv ohne=E9 ohnebereiche=2\n"
                               "tabelle tvl 2019-12 2019-12 tvl.csv ohne=E9\n"
                               "tabelle tvoed_bund 2019-12 2019-12 bund.csv\n");
    ASSERT_EQ(monate.size(), 12u);
    // TV-L starts at row 180 of the area, TVöD Bund at 160.
    EXPECT_EQ(entgeltzeile(13, 11, 15), 13 * 440 + 194);
    EXPECT_EQ(entgeltzeile(17, 10, 18), 17 * 440 + 177);
    const Tarifmonatszeilen& januar = monate.at({2019, 1});
    ASSERT_EQ(januar.size(), 4u) << "two rows in areas 0 and 13, Berlin left out";
    Tarifzeilenwerte e1{};
    for (int k = 2; k <= 6; ++k)
        e1[static_cast<std::size_t>(k - 1)] = k * 100;
    EXPECT_EQ(januar.at(entgeltzeile(0, 11, 15)), e1) << "no step 1: column 0 stays 0";
    EXPECT_EQ(januar.at(entgeltzeile(13, 11, 15)), e1);
    Tarifzeilenwerte e9{};
    for (std::size_t k = 0; k < 6; ++k) {
        e9[k] = 9100 + static_cast<std::int32_t>(k) * 100;
        e9[k + 6] = 8100 + static_cast<std::int32_t>(k) * 100;
    }
    EXPECT_EQ(januar.at(entgeltzeile(0, 11, 7)), e9) << "E 9b from column 0, E 9a from column 6";
    EXPECT_EQ(januar.count(entgeltzeile(2, 11, 7)), 0u);
    const Tarifmonatszeilen& dezember = monate.at({2019, 12});
    EXPECT_EQ(dezember.at(entgeltzeile(2, 11, 7)), e9);
    Tarifzeilenwerte e15ü{};
    for (std::size_t k = 0; k < 5; ++k)
        e15ü[k] = 15100 + static_cast<std::int32_t>(k) * 100;
    EXPECT_EQ(dezember.at(entgeltzeile(3, 10, 18)), e15ü);
    EXPECT_EQ(dezember.at(entgeltzeile(17, 10, 18)), e15ü);
    EXPECT_EQ(dezember.size(), 8u) << "3 areas x 2 TV-L rows and 2 areas x 1 TVöD Bund row";
}

TEST_F(Tarifmonate, UnstimmigeEntgelttabellenHaltenDenBauAn) {
    tabelle("sieben.csv", "E5,1,1.00\nE5,7,7.00\n");
    tabelle("fest.csv", "E5,1,1.00\nE5,,7.00\n");
    tabelle("lücke.csv", "E5,1,1.00\nE5,2,2.00\nE5,4,4.00\n");
    tabelle("fallend.csv", "E5,2,2.00\nE5,3,1.99\n");
    tabelle("e9.csv", "E9,1,1.00\nE9b,1,2.00\n");
    tabelle("e9a.csv", "E9,1,1.00\nE9,2,2.00\nE9,3,3.00\nE9,4,4.00\nE9,5,5.00\nE9,6,6.00\nE9,7,7.00\n");
    const std::string kopf = "bereiche tvl 0\ntvl 11 E5\n";
    const std::map<std::string, std::string> fälle = {
        {"tabelle tvl 2019-01 2019-01 sieben.csv\n",
         "sieben.csv:3: Stufe \"7\" der Gruppe E5 liegt nicht in 1 bis 6"},
        {"tabelle tvl 2019-01 2019-01 fest.csv\n", "fest.csv:3: Stufe \"\" der Gruppe E5"},
        {"tabelle tvl 2019-01 2019-01 lücke.csv\n", "lücke.csv:4: Gruppe E5 Stufe 4: Stufe 3 fehlt"},
        {"tabelle tvl 2019-01 2019-01 fallend.csv\n",
         "fallend.csv:3: Gruppe E5 Stufe 3 ist nicht höher als Stufe 2"},
        {"tabelle tvl 2019-01 2019-01 a.csv\n",
         "plan.txt:3: a.csv hat keine Gruppe E5 (ohne=E5 lässt die Zeile leer)"},
        {"tvl 7 E9\ntvl 7 E9b\ntabelle tvl 2019-01 2019-01 e9.csv nur=E9,E9b\n",
         "plan.txt:4: Gruppe E9b aus e9.csv füllt Zeile 186 Spalte 0 im Monat 2019-01, die eine andere "
         "Gruppe "
         "schon füllt"},
        {"tvl 7 E9\ntvl 7 E9a spalte=6\ntabelle tvl 2019-01 2019-01 e9a.csv nur=E9\n",
         "e9a.csv:8: Stufe \"7\" der Gruppe E9"},
    };
    for (const auto& [plan, meldung] : fälle)
        EXPECT_NE(fehler(kopf + plan).find(meldung), std::string::npos)
            << plan << "-> " << fehler(kopf + plan);
    // The same cell from two groups in different months is fine.
    EXPECT_NO_THROW(bilden(kopf + "tvl 7 E9\ntvl 7 E9b\ntabelle tvl 2019-01 2019-01 e9.csv nur=E9\n"
                                  "tabelle tvl 2019-02 2019-02 e9.csv nur=E9b\n"));
}

// The S table: positions 21 to 24 (options 20 to 23) lie at rows 435 to 438 of the area, the others
// from row 240; the P table from row 220; both only in their areas.
TEST_F(Tarifmonate, SozialUndPflegedienstInIhrenZeilen) {
    tabelle("s.csv", "S18,1,1.00\nS18,2,2.00\nS8b,1,3.00\nS8b,2,4.00\nS11a,6,5.00\n");
    tabelle("p.csv", "P16,2,10.00\nP16,3,11.00\nP5,1,20.00\n");
    const auto monate = bilden("bereiche tvoed_s 1 9\n"
                               "bereiche tvoed_p 9\n"
                               "tvoed_s 1  S18\n"
                               "tvoed_s 22 S8b\n"
                               "tvoed_s 24 S11a\n"
                               "tvoed_p 1  P16\n"
                               "tvoed_p 15 P5\n"
                               "tabelle tvoed_s 2020-03 2020-12 s.csv\n"
                               "tabelle tvoed_p 2018-03 2019-02 p.csv\n");
    ASSERT_EQ(monate.size(), 22u);
    EXPECT_EQ(entgeltzeile(9, 14, 22), 9 * 440 + 436);
    EXPECT_EQ(entgeltzeile(9, 14, 24), 9 * 440 + 438);
    EXPECT_EQ(entgeltzeile(9, 13, 15), 9 * 440 + 234);
    const Tarifmonatszeilen& mai = monate.at({2020, 5});
    ASSERT_EQ(mai.size(), 6u) << "three rows in two areas";
    EXPECT_EQ(mai.at(9 * 440 + 240)[1], 200);
    EXPECT_EQ(mai.at(1 * 440 + 436)[0], 300);
    EXPECT_EQ(mai.at(1 * 440 + 436)[1], 400);
    EXPECT_EQ(mai.at(9 * 440 + 438)[5], 500);
    EXPECT_EQ(mai.at(9 * 440 + 438)[0], 0) << "only the steps the table has";
    const Tarifmonatszeilen& juni = monate.at({2018, 6});
    ASSERT_EQ(juni.size(), 2u);
    EXPECT_EQ(juni.at(9 * 440 + 220)[0], 0) << "P 16 has no step 1";
    EXPECT_EQ(juni.at(9 * 440 + 220)[1], 1000);
    EXPECT_EQ(juni.at(9 * 440 + 234)[0], 2000);
}

// One trainee table fills the federal position in the federal areas and the VKA position in the VKA
// areas; the care trainees' table its own position everywhere.
TEST_F(Tarifmonate, AuszubildendeJeTarifvertragInEigenenBereichen) {
    tabelle("bbig.csv", "BBiG,1,1.00\nBBiG,2,2.00\nBBiG,3,3.00\nBBiG,4,4.00\n");
    tabelle("pflege.csv", "Pflege,1,5.00\nPflege,2,6.00\nPflege,3,7.00\n");
    const auto monate = bilden("bereiche tvaoed_bbig_bund 3 17\n"
                               "bereiche tvaoed_bbig_vka 0 7\n"
                               "bereiche tvaoed_pflege 0 3 7 17\n"
                               "tvaoed_bbig_bund 1 BBiG\n"
                               "tvaoed_bbig_vka  3 BBiG\n"
                               "tvaoed_pflege    4 Pflege\n"
                               "tabelle tvaoed_bbig_bund 2016-01 2016-12 bbig.csv\n"
                               "tabelle tvaoed_bbig_vka  2016-01 2016-12 bbig.csv\n"
                               "tabelle tvaoed_pflege    2016-03 2016-12 pflege.csv\n");
    ASSERT_EQ(monate.size(), 12u);
    EXPECT_EQ(monate.at({2016, 1}).size(), 4u) << "no care trainees before March";
    const Tarifmonatszeilen& juni = monate.at({2016, 6});
    Tarifzeilenwerte bbig{};
    bbig[0] = 100;
    bbig[1] = 200;
    bbig[2] = 300;
    bbig[3] = 400;
    Tarifzeilenwerte pflege{};
    pflege[0] = 500;
    pflege[1] = 600;
    pflege[2] = 700;
    std::map<std::int64_t, Tarifzeilenwerte> erwartet;
    for (const int b : {3, 17})
        erwartet[b * 440 + 360] = bbig;
    for (const int b : {0, 7})
        erwartet[b * 440 + 362] = bbig;
    for (const int b : {0, 3, 7, 17})
        erwartet[b * 440 + 363] = pflege;
    EXPECT_EQ(juni, erwartet);
    EXPECT_EQ(entgeltzeile(3, 20, 1), 3 * 440 + 360);
}

// Two tables writing the same row of an area in one month stop the build, naming the plan line;
// the same rows in other areas or months are fine.
TEST_F(Tarifmonate, ZweiTabellenInEinerZeileHaltenDenBauAn) {
    tabelle("bbig.csv", "BBiG,1,1.00\nBBiG,2,2.00\n");
    tabelle("pflege.csv", "Pflege,1,5.00\nPflege,2,6.00\n");
    const std::string kopf = "bereiche tvaoed_bbig_bund 3 17\n"
                             "bereiche tvaoed_pflege 0 3\n"
                             "tvaoed_bbig_bund 1 BBiG\n"
                             "tvaoed_pflege    1 Pflege\n"
                             "tabelle tvaoed_bbig_bund 2019-01 2019-12 bbig.csv\n";
    EXPECT_EQ(
        fehler(kopf + "tabelle tvaoed_pflege 2019-06 2019-06 pflege.csv\n"),
        "plan.txt:6: tabelle tvaoed_pflege aus pflege.csv schreibt im Monat 2019-06 Zeile 1680 (Bereich 3, "
        "Zeile 360 des Bereichs), die tabelle tvaoed_bbig_bund aus bbig.csv (Zeile 5) schon füllt");
    EXPECT_NE(fehler(kopf + "tabelle tvaoed_pflege 2019-06 2019-06 pflege.csv ohnebereiche=0\n"), "")
        << "area 3 is still shared";
    EXPECT_EQ(fehler(kopf + "tabelle tvaoed_pflege 2019-06 2019-06 pflege.csv ohnebereiche=3\n"), "");
    EXPECT_EQ(fehler(kopf + "tabelle tvaoed_pflege 2020-01 2020-12 pflege.csv\n"), "");
    // Also between the cells of different columns: a row belongs to one table.
    tabelle("spät.csv", "Pflege,3,7.00\n");
    EXPECT_NE(fehler(kopf + "tabelle tvaoed_pflege 2019-01 2019-01 spät.csv\n").find("plan.txt:6: "),
              std::string::npos);
}

// A 2 to A 5 (fz+): the first child's part rises by child1, each further child's by child2plus, on the
// cumulative columns; only with a line that names the increases.
TEST_F(Tarifmonate, KindererhoehungenVonA2BisA5) {
    tabelle("k.csv", "A5,child1_increment,5.37\nA5,child2plus_increment,16.10\n");
    tabelle("ohnea5.csv", "A4,child1_increment,5.37\nA4,child2plus_increment,21.47\n");
    const std::string kopf = "bereiche 3\n"
                             "a 4 A5 fz+\n"
                             "a 10 A9 fz\n"
                             "tabelle a 2018-01 2018-12 a.csv\n";
    const auto monate = bilden(kopf + "familienzuschlag 2018-03 2018-05 f.csv erhöhungen=k.csv\n"
                                      "familienzuschlag 2018-06 2018-06 f.csv\n");
    // f.csv: level 1 140.00, level 2 260.00, second child +120.00, each further child +370.00.
    Tarifzeilenwerte a5{};
    a5[0] = 5000;
    a5[16] = 14000;
    a5[17] = 12000 + 537;
    a5[18] = 24000 + 537 + 1610;
    a5[19] = 61000 + 537 + 2 * 1610;
    a5[20] = 98000 + 537 + 3 * 1610;
    a5[21] = 135000 + 537 + 4 * 1610;
    a5[22] = 172000 + 537 + 5 * 1610;
    EXPECT_EQ(monate.at({2018, 3}).at(3 * 440 + 4), a5);
    EXPECT_EQ(monate.at({2018, 3}).at(3 * 440 + 10)[19], 61000) << "fz rows take no increases";
    Tarifzeilenwerte ohne{};
    ohne[0] = 5000;
    EXPECT_EQ(monate.at({2018, 6}).at(3 * 440 + 4), ohne) << "no increases named: no family allowance";
    EXPECT_EQ(monate.at({2018, 2}).at(3 * 440 + 4), ohne);
    EXPECT_EQ(fehler(kopf + "familienzuschlag 2018-03 2018-05 f.csv erhöhungen=ohnea5.csv\n"),
              "ohnea5.csv: Gruppe A5 \"child1_increment\" fehlt");
}

} // namespace
