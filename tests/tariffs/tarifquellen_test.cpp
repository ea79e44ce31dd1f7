// Reading the pay-table sources of the build: what a sound table and plan give, and that every kind of
// malformed source is refused with its file and line.

#include "tariffs/tarifquellen.h"

#include <gtest/gtest.h>

#include <functional>

#include <string>
#include <vector>

using namespace verdanto;

namespace {

std::string fehlertext(const std::function<void()>& tun) {
    try {
        tun();
    } catch (const Tarifquellenfehler& f) {
        return f.what();
    }
    return "";
}

struct Kaputt {
    const char* was;
    std::string text;
    std::string meldung; // part of the message, which always starts with file and line
};

// Every plan is refused with a message that contains the expected part.
void planeabgewiesen(const std::vector<Kaputt>& fälle) {
    for (const Kaputt& f : fälle) {
        const std::string text = fehlertext([&] { tarifplanauslesen(f.text, "plan.txt"); });
        EXPECT_NE(text.find(f.meldung), std::string::npos) << f.was << ": " << text;
    }
}

TEST(Quelltabelle, LiestBetraegeInCent) {
    const Quelltabelle t = quelltabelleauslesen("group,step,amount_eur\r\n"
                                                "A9,3,3016.23\r\n"
                                                "B1,,7038.72\n"
                                                "\n"
                                                "A2,1,0.05\n",
                                                "t.csv");
    ASSERT_NE(t.betrag("A9", "3"), nullptr);
    EXPECT_EQ(*t.betrag("A9", "3"), 301623);
    EXPECT_EQ(*t.betrag("B1", ""), 703872);
    EXPECT_EQ(*t.betrag("A2", "1"), 5);
    EXPECT_EQ(t.betrag("A9", "4"), nullptr);
    EXPECT_EQ(t.betrag("B1", "1"), nullptr);
    EXPECT_EQ(t.name, "t.csv");
}

TEST(Quelltabelle, KaputteTabellenWerdenAbgewiesen) {
    const std::vector<Kaputt> fälle = {
        {"leer", "", "t.csv:1: die erste Zeile"},
        {"falscher Kopf", "gruppe,stufe,betrag\nA9,3,1.00\n", "t.csv:1: die erste Zeile"},
        {"nur Kopf", "group,step,amount_eur\n", "t.csv:1: die Tabelle hat keine Beträge"},
        {"Komma statt Punkt", "group,step,amount_eur\nA9,3,3016,23\n", "t.csv:2: drei Felder"},
        {"deutsches Format", "group,step,amount_eur\nA9,3,3.016,23\n", "t.csv:2: drei Felder"},
        {"eine Nachkommastelle", "group,step,amount_eur\nA9,3,3016.2\n", "t.csv:2: Betrag \"3016.2\""},
        {"ohne Nachkommastellen", "group,step,amount_eur\nA9,3,3016\n", "t.csv:2: Betrag"},
        {"negativ", "group,step,amount_eur\nA9,3,-3016.23\n", "t.csv:2: Betrag"},
        {"Leerzeichen", "group,step,amount_eur\nA9,3, 3016.23\n", "t.csv:2: Betrag"},
        {"Buchstabe", "group,step,amount_eur\nA9,3,30l6.23\n", "t.csv:2: Betrag"},
        {"zu groß", "group,step,amount_eur\nA9,3,21474836.48\n", "t.csv:2: Betrag"},
        {"fehlende Gruppe", "group,step,amount_eur\n,3,1.00\n", "t.csv:2: Gruppe fehlt"},
        {"vier Felder", "group,step,amount_eur\nA9,3,1.00,x\n", "t.csv:2: drei Felder"},
        {"abgeschnitten", "group,step,amount_eur\nA9,3,1.00\nA9,4\n", "t.csv:3: drei Felder"},
        {"doppelt", "group,step,amount_eur\nA9,3,1.00\nA9,3,1.00\n",
         "t.csv:3: Gruppe A9 Stufe \"3\" ist doppelt"},
    };
    for (const Kaputt& f : fälle)
        EXPECT_NE(fehlertext([&] { quelltabelleauslesen(f.text, "t.csv"); }).find(f.meldung),
                  std::string::npos)
            << f.was << ": " << fehlertext([&] { quelltabelleauslesen(f.text, "t.csv"); });
    EXPECT_EQ(*quelltabelleauslesen("group,step,amount_eur\nA9,3,21474836.47\n", "t.csv").betrag("A9", "3"),
              2147483647);
}

TEST(Tarifplan, LiestBereicheZeilenUndQuellen) {
    const Tarifplan plan = tarifplanauslesen("# Kommentar\n"
                                             "bereiche 3 17   # beide\n"
                                             "a 10 A9 fz\n"
                                             "a 12 A9 +erhoehung fz\n"
                                             "b 11 B11\n"
                                             "tabelle a 2016-01 2016-02 a.csv erhöhungen=e.csv\n"
                                             "tabelle b 2017-02 2018-02 b.csv ohne=B11,B10\n"
                                             "familienzuschlag 2020-12 2020-12 f.csv\n",
                                             "plan.txt");
    EXPECT_EQ(plan.bereiche, (std::vector<int>{3, 17}));
    ASSERT_EQ(plan.zeilen.size(), 3u);
    EXPECT_EQ(plan.zeilen[0].dienstverhältnis, 0);
    EXPECT_EQ(plan.zeilen[0].position, 10);
    EXPECT_EQ(plan.zeilen[0].gruppe, "A9");
    EXPECT_TRUE(plan.zeilen[0].familienzuschlag);
    EXPECT_EQ(plan.zeilen[0].erhöhung, "");
    EXPECT_EQ(plan.zeilen[1].erhöhung, "erhoehung");
    EXPECT_EQ(plan.zeilen[2].dienstverhältnis, 1);
    EXPECT_FALSE(plan.zeilen[2].familienzuschlag);
    ASSERT_EQ(plan.quellen.size(), 3u);
    EXPECT_EQ(plan.quellen[0].art, Quellart::tabelle);
    EXPECT_EQ(plan.quellen[0].dienstverhältnis, 0);
    EXPECT_EQ(plan.quellen[0].von, (Tarifmonat{2016, 1}));
    EXPECT_EQ(plan.quellen[0].bis, (Tarifmonat{2016, 2}));
    EXPECT_EQ(plan.quellen[0].datei, "a.csv");
    EXPECT_EQ(plan.quellen[0].zusatzdatei, "e.csv");
    EXPECT_EQ(plan.quellen[1].ohne, (std::set<std::string>{"B10", "B11"}));
    EXPECT_EQ(plan.quellen[2].art, Quellart::familienzuschlag);
}

TEST(Tarifplan, TabellenDerBeamtenUndIhreVerhaeltnisse) {
    const Tarifplan plan = tarifplanauslesen("bereiche 0\n"
                                             "a 21 A16\nb 11 B11\nc 4 C4 fz\nw 3 W3\nr 10 R10\n"
                                             "tabelle r 2016-01 2016-02 r.csv nur=R1,R2\n"
                                             "tabelle c 2016-01 2016-02 c.csv ohne=C1\n",
                                             "plan.txt");
    std::vector<std::pair<int, int>> zeilen;
    for (const Planzeile& z : plan.zeilen)
        zeilen.emplace_back(z.dienstverhältnis, z.position);
    EXPECT_EQ(zeilen, (std::vector<std::pair<int, int>>{{0, 21}, {1, 11}, {2, 4}, {3, 3}, {4, 10}}));
    ASSERT_EQ(plan.quellen.size(), 2u);
    const Planquelle& r = plan.quellen[0];
    EXPECT_EQ(r.dienstverhältnis, 4);
    EXPECT_EQ(r.nur, (std::set<std::string>{"R1", "R2"}));
    EXPECT_TRUE(r.füllt({"r", 4, 1, "R1", "", false}));
    EXPECT_FALSE(r.füllt({"r", 4, 3, "R3", "", false}));
    EXPECT_FALSE(r.füllt({"c", 2, 1, "R1", "", false})) << "another table";
    const Planquelle& c = plan.quellen[1];
    EXPECT_TRUE(c.füllt({"c", 2, 2, "C2", "", false}));
    EXPECT_FALSE(c.füllt({"c", 2, 1, "C1", "", false}));
}

TEST(Tarifplan, KaputtePlaeneWerdenAbgewiesen) {
    const std::string b = "bereiche 3\n";
    const std::vector<Kaputt> fälle = {
        {"ohne Bereiche", "a 1 A2\n", "plan.txt:1: keine Zeile \"bereiche\""},
        {"Bereich 18", "bereiche 3 18\n", "plan.txt:1: Bereich \"18\" liegt nicht in 0 bis 17"},
        {"Bereich doppelt", "bereiche 3 3\n", "plan.txt:1: Bereich 3 ist doppelt"},
        {"Bereiche zweimal", b + "bereiche 17\n",
         "plan.txt:2: die Bereiche der Beamtentabellen sind schon genannt"},
        {"Position 0", b + "a 0 A2\n", "plan.txt:2: Position \"0\" liegt nicht in 1 bis 21"},
        {"Position 22", b + "a 22 A2\n", "plan.txt:2: Position \"22\" liegt nicht in 1 bis 21"},
        {"B-Position 12", b + "b 12 B12\n", "plan.txt:2: Position \"12\" liegt nicht in 1 bis 11"},
        {"Position doppelt", b + "a 1 A2\na 1 A3\n", "plan.txt:3: Position 1 von Tabelle a ist doppelt"},
        {"ohne Gruppe", b + "a 1\n", "plan.txt:2: Zeile \"a\" braucht Position und Gruppe"},
        {"Erhöhung doppelt", b + "b 1 B1 +x +y\n", "plan.txt:2: unbekannte Angabe \"+y\""},
        {"Tabelle x", b + "x 1 X1\n", "plan.txt:2: unbekanntes Stichwort \"x\""},
        {"C-Position 5", b + "c 5 C5\n", "plan.txt:2: Position \"5\" liegt nicht in 1 bis 4"},
        {"W-Position 4", b + "w 4 W4\n", "plan.txt:2: Position \"4\" liegt nicht in 1 bis 3"},
        {"R-Position 11", b + "r 11 R11\n", "plan.txt:2: Position \"11\" liegt nicht in 1 bis 10"},
        {"tabelle ohne Buchstaben", b + "tabelle 2016-01 2016-12 a.csv\n",
         "plan.txt:2: nach \"tabelle\" fehlt"},
        {"tabelle z", b + "tabelle z 2016-01 2016-12 a.csv\n", "plan.txt:2: nach \"tabelle\" fehlt"},
        {"nur zweimal", b + "tabelle r 2016-01 2016-12 a.csv nur=R1 nur=R2\n",
         "plan.txt:2: unbekannte Angabe \"nur=R2\""},
        {"ohne beim Familienzuschlag", b + "familienzuschlag 2016-01 2016-12 f.csv ohne=A2\n",
         "plan.txt:2: unbekannte Angabe \"ohne=A2\""},
        {"Familienzuschlag überschneidet",
         b + "familienzuschlag 2016-01 2016-12 f.csv\nfamilienzuschlag 2016-12 2016-12 g.csv\n",
         "plan.txt:3: familienzuschlag 2016-12 bis 2016-12 überschneidet sich mit f.csv"},
        {"Tippfehler", b + "a 1 A2 f\n", "plan.txt:2: unbekannte Angabe \"f\""},
        {"Stichwort", b + "grundgehälter 2016-01 2016-02 a.csv\n", "plan.txt:2: unbekanntes Stichwort"},
        {"Monat 13", b + "tabelle a 2016-13 2016-12 a.csv\n", "plan.txt:2: Monate"},
        {"vor 2016", b + "tabelle a 2015-12 2016-12 a.csv\n", "plan.txt:2: Monate"},
        {"nach 2020", b + "tabelle a 2020-01 2021-01 a.csv\n", "plan.txt:2: Monate"},
        {"Tag dabei", b + "tabelle a 2016-01-01 2016-12 a.csv\n", "plan.txt:2: Monate"},
        {"rückwärts", b + "tabelle a 2017-01 2016-12 a.csv\n", "plan.txt:2: Ende 2016-12 liegt vor"},
        {"ohne Tabelle", b + "tabelle a 2016-01 2016-12\n", "plan.txt:2: Zeile \"tabelle\" braucht"},
        {"Überschneidung", b + "tabelle a 2016-01 2016-12 a.csv\ntabelle a 2016-12 2017-01 b.csv\n",
         "plan.txt:3: tabelle a 2016-12 bis 2017-01 überschneidet sich mit a.csv"},
        {"zweite Erhöhungstabelle", b + "tabelle a 2016-01 2016-12 a.csv erhöhungen=e.csv f.csv\n",
         "plan.txt:2: unbekannte Angabe \"f.csv\""},
        {"Zusatz bei B", b + "tabelle b 2016-01 2016-12 a.csv e.csv\n",
         "plan.txt:2: unbekannte Angabe \"e.csv\""},
    };
    planeabgewiesen(fälle);
    // Different kinds may cover the same months.
    EXPECT_NO_THROW(tarifplanauslesen(b + "tabelle a 2016-01 2016-12 a.csv\ntabelle b 2016-01 2016-12 a.csv\n"
                                          "familienzuschlag 2016-01 2016-12 f.csv\n",
                                      "plan.txt"));
}

TEST(Tarifplan, EntgelttabellenMitEigenenBereichen) {
    const Tarifplan plan = tarifplanauslesen("bereiche 3 17\n"
                                             "bereiche tvoed_bund 17 3\n"
                                             "bereiche tvl 0 2 16\n"
                                             "tvoed_bund 8 E9a\n"
                                             "tvl 7 E9\n"
                                             "tvl 7 E9b\n"
                                             "tvl 7 E9a spalte=6\n"
                                             "tvoed_vka 20 E9a\n"
                                             "bereiche tvoed_vka 9\n"
                                             "tabelle tvl 2019-01 2019-12 t.csv ohne=E9 ohnebereiche=2,16\n"
                                             "tabelle tvoed_bund 2019-01 2019-12 t.csv nur=E9a\n",
                                             "plan.txt");
    EXPECT_EQ(plan.name, "plan.txt");
    EXPECT_EQ(plan.bereiche, (std::vector<int>{3, 17}));
    EXPECT_EQ(plan.bereichefür("a"), (std::vector<int>{3, 17}));
    EXPECT_EQ(plan.bereichefür("r"), (std::vector<int>{3, 17}));
    EXPECT_EQ(plan.bereichefür("tvoed_bund"), (std::vector<int>{17, 3}));
    EXPECT_EQ(plan.bereichefür("tvl"), (std::vector<int>{0, 2, 16}));
    EXPECT_EQ(plan.bereichefür("tvoed_vka"), (std::vector<int>{9}));
    struct Zeile {
        int verhältnis, position;
        std::string gruppe;
        int spalte, planzeile;
        bool operator==(const Zeile&) const = default;
    };
    std::vector<Zeile> zeilen;
    for (const Planzeile& z : plan.zeilen)
        zeilen.push_back({z.dienstverhältnis, z.position, z.gruppe, z.spalte, z.planzeile});
    EXPECT_EQ(zeilen, (std::vector<Zeile>{{10, 8, "E9a", 0, 4},
                                          {11, 7, "E9", 0, 5},
                                          {11, 7, "E9b", 0, 6},
                                          {11, 7, "E9a", 6, 7},
                                          {12, 20, "E9a", 0, 8}}));
    ASSERT_EQ(plan.quellen.size(), 2u);
    EXPECT_EQ(plan.quellen[0].dienstverhältnis, 11);
    EXPECT_EQ(plan.quellen[0].ohnebereiche, (std::set<int>{2, 16}));
    EXPECT_EQ(plan.quellen[0].planzeile, 10);
    EXPECT_FALSE(plan.quellen[0].füllt(plan.zeilen[1]));
    EXPECT_TRUE(plan.quellen[0].füllt(plan.zeilen[2]));
    EXPECT_FALSE(plan.quellen[0].füllt(plan.zeilen[0])) << "another agreement";
    EXPECT_EQ(plan.quellen[1].dienstverhältnis, 10);
    EXPECT_TRUE(plan.quellen[1].ohnebereiche.empty());
    // Employee tables alone need no civil servants' areas.
    EXPECT_NO_THROW(tarifplanauslesen("bereiche tvl 0\ntvl 1 E15\ntabelle tvl 2019-01 2019-01 t.csv\n", "p"));
}

TEST(Tarifplan, KaputteEntgeltplaeneWerdenAbgewiesen) {
    const std::string b = "bereiche tvl 0 2\n";
    const std::vector<Kaputt> fälle = {
        {"Bereiche zweimal", b + "bereiche tvl 3\n", "plan.txt:2: die Bereiche von tvl sind schon genannt"},
        {"ohne Bereiche", "bereiche tvl\n", "plan.txt:1: keine Bereiche genannt"},
        {"Bereich doppelt", "bereiche tvoed_vka 4 4\n", "plan.txt:1: Bereich 4 ist doppelt genannt"},
        {"Bereich 18", "bereiche tvoed_vka 18\n", "plan.txt:1: Bereich \"18\" liegt nicht in 0 bis 17"},
        {"Zeile ohne ihre Bereiche", b + "tvoed_bund 1 E15\n",
         "plan.txt:2: keine Zeile \"bereiche tvoed_bund\""},
        {"Tabelle ohne ihre Bereiche", b + "tabelle tvoed_vka 2019-01 2019-01 t.csv\n",
         "plan.txt:2: keine Zeile \"bereiche tvoed_vka\""},
        {"Beamte ohne Bereiche", b + "a 1 A2\n",
         "plan.txt:2: keine Zeile \"bereiche\" für die Beamtentabellen"},
        {"Position 21", b + "tvl 21 E1\n", "plan.txt:2: Position \"21\" liegt nicht in 1 bis 20"},
        {"Position 0", b + "tvl 0 E1\n", "plan.txt:2: Position \"0\" liegt nicht in 1 bis 20"},
        {"Familienzuschlag", b + "tvl 1 E15 fz\n", "plan.txt:2: unbekannte Angabe \"fz\""},
        {"Erhöhung", b + "tvl 1 E15 +x\n", "plan.txt:2: unbekannte Angabe \"+x\""},
        {"Spalte zu groß", b + "tvl 7 E9a spalte=22\n", "plan.txt:2: Spalte \"22\" liegt nicht in 0 bis 21"},
        {"Spalte keine Zahl", b + "tvl 7 E9a spalte=x\n", "plan.txt:2: Spalte \"x\""},
        {"Spalte zweimal", b + "tvl 7 E9a spalte=6 spalte=6\n", "plan.txt:2: unbekannte Angabe \"spalte=6\""},
        {"Gruppe doppelt", b + "tvl 7 E9\ntvl 7 E9 spalte=6\n",
         "plan.txt:3: Position 7 von Tabelle tvl ist doppelt belegt"},
        {"Erhöhungstabelle", b + "tabelle tvl 2019-01 2019-01 t.csv erhöhungen=e.csv\n",
         "plan.txt:2: unbekannte Angabe \"erhöhungen=e.csv\""},
        {"fremder Bereich", b + "tabelle tvl 2019-01 2019-01 t.csv ohnebereiche=3\n",
         "plan.txt:2: Bereich 3 gehört nicht zu den Bereichen von tvl"},
        {"Bereich zweimal weggelassen", b + "tabelle tvl 2019-01 2019-01 t.csv ohnebereiche=2,2\n",
         "plan.txt:2: Bereich 2 ist doppelt genannt"},
        {"leere Liste", b + "tabelle tvl 2019-01 2019-01 t.csv ohnebereiche=\n",
         "plan.txt:2: keine Bereiche genannt"},
        {"Bereich 18 weggelassen", b + "tabelle tvl 2019-01 2019-01 t.csv ohnebereiche=18\n",
         "plan.txt:2: Bereich \"18\" liegt nicht"},
        {"Überschneidung", b + "tabelle tvl 2019-01 2019-06 t.csv\ntabelle tvl 2019-06 2019-12 u.csv\n",
         "plan.txt:3: tabelle tvl 2019-06 bis 2019-12 überschneidet sich mit t.csv"},
        {"unbekannter Tarifvertrag", b + "tabelle tvoed_land 2019-01 2019-01 t.csv\n",
         "plan.txt:2: nach \"tabelle\" fehlt die Tabelle"},
    };
    planeabgewiesen(fälle);
}

// The P and S tables of the TVöD VKA and the trainees: each kind has its relation, positions and areas;
// the three trainee kinds share relation 20.
TEST(Tarifplan, PflegeSozialdienstUndAuszubildende) {
    const Tarifplan plan = tarifplanauslesen("bereiche 3 17\n"
                                             "bereiche tvoed_p 0 9\n"
                                             "bereiche tvoed_s 9\n"
                                             "bereiche tvaoed_bbig_bund 3 17\n"
                                             "bereiche tvaoed_bbig_vka 0 9\n"
                                             "bereiche tvaoed_pflege 0 3\n"
                                             "tvoed_p 20 P5\n"
                                             "tvoed_s 24 S11a\n"
                                             "tvaoed_bbig_bund 1 BBiG\n"
                                             "tvaoed_bbig_vka 3 BBiG\n"
                                             "tvaoed_pflege 10 Pflege\n"
                                             "a 4 A5 fz+\n"
                                             "tabelle tvaoed_bbig_bund 2019-01 2019-12 azubi.csv\n"
                                             "tabelle tvaoed_bbig_vka 2019-01 2019-12 azubi.csv\n"
                                             "familienzuschlag 2019-01 2019-12 f.csv erhöhungen=k.csv\n",
                                             "plan.txt");
    EXPECT_EQ(plan.bereichefür("tvoed_p"), (std::vector<int>{0, 9}));
    EXPECT_EQ(plan.bereichefür("tvoed_s"), (std::vector<int>{9}));
    EXPECT_EQ(plan.bereichefür("tvaoed_bbig_bund"), (std::vector<int>{3, 17}));
    EXPECT_EQ(plan.bereichefür("tvaoed_pflege"), (std::vector<int>{0, 3}));
    EXPECT_EQ(plan.bereichefür(""), (std::vector<int>{3, 17})) << "the family allowance";
    struct Zeile {
        std::string tabelle;
        int verhältnis, position;
        bool operator==(const Zeile&) const = default;
    };
    std::vector<Zeile> zeilen;
    for (const Planzeile& z : plan.zeilen)
        zeilen.push_back({z.tabelle, z.dienstverhältnis, z.position});
    EXPECT_EQ(zeilen, (std::vector<Zeile>{{"tvoed_p", 13, 20},
                                          {"tvoed_s", 14, 24},
                                          {"tvaoed_bbig_bund", 20, 1},
                                          {"tvaoed_bbig_vka", 20, 3},
                                          {"tvaoed_pflege", 20, 10},
                                          {"a", 0, 4}}));
    EXPECT_TRUE(plan.zeilen[5].familienzuschlag);
    EXPECT_TRUE(plan.zeilen[5].kindererhöhung);
    EXPECT_FALSE(plan.zeilen[4].kindererhöhung);
    // The same file for two trainee kinds in the same months: two tables, each filling its own rows.
    ASSERT_EQ(plan.quellen.size(), 3u);
    EXPECT_TRUE(plan.quellen[0].füllt(plan.zeilen[2]));
    EXPECT_FALSE(plan.quellen[0].füllt(plan.zeilen[3])) << "the VKA trainees are another table";
    EXPECT_TRUE(plan.quellen[1].füllt(plan.zeilen[3]));
    EXPECT_EQ(plan.quellen[2].zusatzdatei, "k.csv");
    for (const int r : {13, 14, 20})
        EXPECT_TRUE(angestelltentabelle(r)) << r;
    for (const int r : {0, 9, 15, 21, 24})
        EXPECT_FALSE(angestelltentabelle(r)) << r;
}

// A state's table A fills relation 0 in the areas of its own "bereiche" line; the federal tables keep
// theirs, and the family allowance stays with the federal rows.
TEST(Tarifplan, LandestabellenMitEigenenBereichen) {
    const Tarifplan plan = tarifplanauslesen("bereiche 3 17\n"
                                             "bereiche a_hessen 7\n"
                                             "bereiche a_bayern 1\n"
                                             "a 10 A9 fz\n"
                                             "a_hessen 10 A9\n"
                                             "a_bayern 21 A16 +x\n"
                                             "tabelle a 2019-01 2019-12 bund.csv\n"
                                             "tabelle a_hessen 2019-03 2020-01 he.csv\n"
                                             "tabelle a_bayern 2019-01 2019-12 by.csv\n",
                                             "plan.txt");
    EXPECT_EQ(plan.bereichefür("a"), (std::vector<int>{3, 17}));
    EXPECT_EQ(plan.bereichefür(""), (std::vector<int>{3, 17})) << "family allowance";
    EXPECT_EQ(plan.bereichefür("a_hessen"), (std::vector<int>{7}));
    EXPECT_EQ(plan.bereichefür("a_bayern"), (std::vector<int>{1}));
    ASSERT_EQ(plan.zeilen.size(), 3u);
    EXPECT_EQ(plan.zeilen[1].tabelle, "a_hessen");
    EXPECT_EQ(plan.zeilen[1].dienstverhältnis, 0);
    EXPECT_EQ(plan.zeilen[1].position, 10);
    EXPECT_EQ(plan.zeilen[2].erhöhung, "x");
    ASSERT_EQ(plan.quellen.size(), 3u);
    EXPECT_EQ(plan.quellen[1].tabelle, "a_hessen");
    EXPECT_EQ(plan.quellen[1].dienstverhältnis, 0);
    EXPECT_TRUE(plan.quellen[1].füllt(plan.zeilen[1]));
    EXPECT_FALSE(plan.quellen[1].füllt(plan.zeilen[0])) << "the federal row is another table's";
    EXPECT_FALSE(plan.quellen[0].füllt(plan.zeilen[1]));
    EXPECT_TRUE(eigenebereiche("a_bayern"));
    EXPECT_TRUE(eigenebereiche("tvl"));
    EXPECT_FALSE(eigenebereiche("a"));
    EXPECT_FALSE(eigenebereiche(""));
}

TEST(Tarifplan, KaputteLandesplaeneWerdenAbgewiesen) {
    const std::string b = "bereiche 3\nbereiche a_hessen 7\n";
    const std::vector<Kaputt> fälle = {
        {"Zeile ohne ihre Bereiche", b + "a_bayern 10 A9\n", "plan.txt:3: keine Zeile \"bereiche a_bayern\""},
        {"Quelle ohne ihre Bereiche", b + "tabelle a_bayern 2019-01 2019-12 by.csv\n",
         "plan.txt:3: keine Zeile \"bereiche a_bayern\""},
        {"Bereiche zweimal", b + "bereiche a_hessen 6\n", "plan.txt:3: die Bereiche von a_hessen sind schon"},
        {"Position 22", b + "a_hessen 22 A16\n", "plan.txt:3: Position \"22\" liegt nicht in 1 bis 21"},
        {"Position doppelt", b + "a_hessen 10 A9\na_hessen 10 A9\n",
         "plan.txt:4: Position 10 von Tabelle a_hessen ist doppelt belegt"},
        {"Familienzuschlag", b + "a_hessen 10 A9 fz\n",
         "plan.txt:3: \"fz\": den Familienzuschlag tragen nur die Tabellen der Bereiche aus \"bereiche\""},
        {"fremder Bereich ausgelassen", b + "tabelle a_hessen 2019-01 2019-12 he.csv ohnebereiche=3\n",
         "plan.txt:3: Bereich 3 gehört nicht zu den Bereichen von a_hessen"},
        {"Quellen überschneiden",
         b + "tabelle a_hessen 2019-01 2019-06 he.csv\ntabelle a_hessen 2019-06 2019-12 he2.csv\n",
         "plan.txt:4: tabelle a_hessen 2019-06 bis 2019-12 überschneidet sich mit he.csv"},
    };
    planeabgewiesen(fälle);
}

TEST(Tarifplan, KaputteSonderUndAusbildungsplaeneWerdenAbgewiesen) {
    const std::string b = "bereiche 3\nbereiche tvoed_s 0\nbereiche tvoed_p 0\nbereiche tvaoed_pflege 0\n";
    const std::vector<Kaputt> fälle = {
        {"S-Position 25 (mit Zusatzvereinbarung)", b + "tvoed_s 25 S2\n",
         "plan.txt:5: Position \"25\" liegt nicht in 1 bis 24"},
        {"P-Position 21", b + "tvoed_p 21 P5\n", "plan.txt:5: Position \"21\" liegt nicht in 1 bis 20"},
        {"Azubi-Position 11", b + "tvaoed_pflege 11 Pflege\n",
         "plan.txt:5: Position \"11\" liegt nicht in 1 bis 10"},
        {"Azubi-Position 0", b + "tvaoed_pflege 0 Pflege\n", "plan.txt:5: Position \"0\" liegt nicht"},
        {"unbekannte Tabelle", b + "tabelle tvoed_x 2019-01 2019-01 t.csv\n",
         "plan.txt:5: nach \"tabelle\" fehlt die Tabelle a, b, c, w, r, anw, a_bayern, a_hessen, tvoed_bund, "
         "tvl, tvoed_vka, tvoed_p, tvoed_s, tvaoed_bbig_bund, tvaoed_bbig_vka oder tvaoed_pflege "
         "(\"tvoed_x\" gibt es nicht)"},
        {"unbekannte Bereichstabelle", b + "bereiche tvaoed 0 1\n",
         "plan.txt:5: \"tvaoed\" ist weder ein Bereich noch eine der Tabellen mit eigenen Bereichen "
         "a_bayern, a_hessen, tvoed_bund, tvl, tvoed_vka, tvoed_p, tvoed_s, tvaoed_bbig_bund, "
         "tvaoed_bbig_vka oder tvaoed_pflege"},
        {"Beamtentabelle als Bereichstabelle", b + "bereiche a 3\n",
         "plan.txt:5: \"a\" ist weder ein Bereich noch eine der Tabellen mit eigenen Bereichen"},
        {"Zeile ohne ihre Bereiche", b + "tvaoed_bbig_vka 3 BBiG\n",
         "plan.txt:5: keine Zeile \"bereiche tvaoed_bbig_vka\""},
        {"fz+ bei Beschäftigten", b + "tvoed_p 1 P16 fz+\n", "plan.txt:5: unbekannte Angabe \"fz+\""},
        {"fz und fz+", b + "a 1 A2 fz fz+\n", "plan.txt:5: unbekannte Angabe \"fz+\""},
        {"Erhöhungen zweimal",
         b + "familienzuschlag 2019-01 2019-01 f.csv erhöhungen=k.csv erhöhungen=l.csv\n",
         "plan.txt:5: unbekannte Angabe \"erhöhungen=l.csv\""},
        {"Azubi-Tabelle überschneidet",
         b + "tabelle tvaoed_pflege 2019-01 2019-06 t.csv\n"
             "tabelle tvaoed_pflege 2019-06 2019-12 u.csv\n",
         "plan.txt:6: tabelle tvaoed_pflege 2019-06 bis 2019-12 überschneidet sich mit t.csv"},
    };
    planeabgewiesen(fälle);
}

} // namespace
