// Lines 12 to 14 (allowances) and the computed allowance amounts.

#include "nachschlagtest.h"
#include "tariffs/tarifrunden.h"
#include "tariffs/zulagenbetrag.h"

using namespace verdanto;
using namespace verdanto::test;

namespace {

class Zulagenbetrag : public testing::Test {
protected:
    Testordner ordner;

    std::optional<std::int64_t> berechnen(int option, const Zulagenlage& lage) {
        tarifmonatschreiben(ordner.pfad(), 2019, 1);
        for (const auto& [zeile, werte] : zeilen)
            tarifspaltenschreiben(ordner.pfad(), 2019, 1, zeile, werte);
        const Jahresdateisatz jahr(ordner.pfad(), 2019);
        return zulagenbetragberechnen(option, lage, jahr.tarife());
    }

    std::vector<std::pair<std::int64_t, std::vector<std::pair<int, std::int32_t>>>> zeilen;
};

Zulagenlage lage(int bereich, int r, int s, std::int64_t eigenezeile) {
    Zulagenlage l;
    l.bereich = bereich;
    l.dienstverhältnis = r;
    l.stufe = s;
    l.tarifzeilennummer = eigenezeile;
    return l;
}

TEST_F(Zulagenbetrag, NeunzehnProzentVonGrundgehaltUndStellenzulage) {
    zeilen.push_back({1, {{3, 400000}, {25, 2000}}});
    EXPECT_EQ(berechnen(30, lage(0, 0, 3, 1)), 76380);
}

TEST_F(Zulagenbetrag, NeunzehnProzentMitEingegebenerStellenzulage) {
    zeilen.push_back({1, {{3, 400000}, {25, 2000}}});
    auto l = lage(0, 0, 3, 1);
    l.stellenzulagenoption = 2;
    l.stellenzulageeingabe = 10000;
    EXPECT_EQ(berechnen(30, l), 77900);
}

TEST_F(Zulagenbetrag, NeunzehnProzentFuerAnwaerterUndVerhaeltnis9Null) {
    zeilen.push_back({1, {{3, 400000}, {25, 2000}}});
    EXPECT_EQ(berechnen(30, lage(0, 5, 3, 1)), 0);
    EXPECT_EQ(berechnen(30, lage(0, 9, 3, 1)), 0);
}

TEST_F(Zulagenbetrag, StufeAusserhalbDerZeileZaehltNull) {
    zeilen.push_back({1, {{25, 2000}}});
    EXPECT_EQ(berechnen(30, lage(0, 0, 27, 1)), 380);
    EXPECT_EQ(berechnen(30, lage(0, 0, -1, 1)), 380);
}

struct Prozentfall {
    const char* name;
    int option, bereich;
    std::int64_t zeile;
    int spalte;
    std::int64_t betrag;
};

class Prozentzulagen : public Zulagenbetrag, public testing::WithParamInterface<Prozentfall> {};

TEST_P(Prozentzulagen, ZeileSpalteUndSatz) {
    const auto& f = GetParam();
    EXPECT_EQ(berechnen(f.option, lage(f.bereich, 0, 0, 1)), f.betrag);
}

INSTANTIATE_TEST_SUITE_P(
    Optionen, Prozentzulagen,
    testing::Values(Prozentfall{"Option90", 90, 0, 4, 7, 51},                     // 407 x 0.125 = 50.875
                    Prozentfall{"Option91Spalte10", 91, 0, 10, 10, 126},          // 1010 x 0.125 = 126.25
                    Prozentfall{"Option97Bereich3", 97, 3, 1360, 14, 17002},      // 136014 x 0.125
                    Prozentfall{"Option100", 100, 0, 48, 0, 600},                 // 4800 x 0.125
                    Prozentfall{"Option101", 101, 0, 20, 11, 271},                // 2011 x 0.135 = 271.485
                    Prozentfall{"Option107Bereich17", 107, 17, 7509, 0, 101372}), // 750900 x 0.135 = 101371.5
    [](const testing::TestParamInfo<Prozentfall>& info) { return std::string(info.param.name); });

TEST_F(Zulagenbetrag, HalbeCentWerdenZumGeradenCentGerundet) {
    zeilen.push_back({4, {{7, 100}}});
    zeilen.push_back({20, {{11, 100}}});
    EXPECT_EQ(berechnen(90, lage(0, 0, 0, 1)), 12);  // 12.5
    EXPECT_EQ(berechnen(101, lage(0, 0, 0, 1)), 14); // 13.5
}

TEST_F(Zulagenbetrag, Titel4MindertDieGelesenenZeilen) {
    auto l = lage(0, 8, 0, 1);
    l.dienstbezeichnung = 4;
    EXPECT_EQ(berechnen(90, l), -2); // (407 - 423) x 0.125
}

TEST_F(Zulagenbetrag, AndereOptionenSindKeineBerechnetenZulagen) {
    for (const int option : {-1, 0, 17, 29, 31, 63, 89, 108, 153, 32767})
        EXPECT_EQ(berechnen(option, lage(0, 0, 0, 1)), std::nullopt) << option;
}

TEST_F(Zulagenbetrag, TabelleDeckt90Bis107) {
    ASSERT_EQ(prozentzulagen.size(), 18u);
    for (std::size_t j = 0; j < prozentzulagen.size(); ++j)
        EXPECT_EQ(prozentzulagen[j].option, 90 + static_cast<int>(j));
}

// The allowance lines inside the lookup.
class Zulagenzeilen : public Nachschlagtest {};

TEST_F(Zulagenzeilen, StandardkodierungOption40AufZeile13) {
    fall(0, 12, 3, 2);
    Z(13, 40);
    ZW(12, 111);
    nachschlagen();
    EXPECT_EQ(ZW(13), tw(132, 4));
    EXPECT_EQ(EW(13), tw(132, 4));
    EXPECT_EQ(ZW(12), 111);
}

TEST_F(Zulagenzeilen, Bereich10Ab2017BeamteMit27Spalten) {
    fall(10, 0, 3, 2, 2018);
    Z(12, 60);
    nachschlagen();
    EXPECT_EQ(ZW(12), tw(4400 + 102, 6));
}

TEST_F(Zulagenzeilen, Bereich10Ab2017TarifbeschaeftigteMit18Spalten) {
    fall(10, 10, 3, 2, 2018);
    Z(12, 60);
    nachschlagen();
    EXPECT_EQ(ZW(12), tw(4400 + 113, 6));
}

TEST_F(Zulagenzeilen, Bereich10Vor2017BeamteMit18Spalten) {
    fall(10, 0, 3, 2, 2016);
    Z(12, 60);
    nachschlagen();
    EXPECT_EQ(ZW(12), tw(4400 + 103, 6));
}

TEST_F(Zulagenzeilen, HalbeDifferenzMitGrundgehaltDerLetztenRechnung) {
    fall(0, 0, 0, 3);
    Z(12, 63);
    ZW(7, 300000);
    spalten(9, {{3, 320001}});
    nachschlagen();
    EXPECT_EQ(EW(12), 10000); // half of 20001, to the even cent
    EXPECT_EQ(ZW(12), 10000);
    EXPECT_EQ(ZW(7), tw(1, 3)); // line 7 recomputed afterwards
}

TEST_F(Zulagenzeilen, HalbeDifferenzIn27SpaltenAlsOption153) {
    fall(10, 1, 0, 3, 2019);
    Z(14, 153);
    ZW(7, 300000);
    spalten(4400 + 9, {{3, 320001}});
    nachschlagen();
    EXPECT_EQ(ZW(14), 10000);
}

TEST_F(Zulagenzeilen, TabellenanteilWirdImZugDerNaechstenZeileNochmalsVerteilt) {
    fall(1, 0, 3, 2);
    Z(12, 5);
    Z(13, 17);
    Z(14, 0);
    EW(14, 1000);
    mr.tabellenanteil = 0.5f;
    nachschlagen();
    EXPECT_EQ(ZW(12), 13501); // 54005 x 0.5 = 27002 (even), again x 0.5
    EXPECT_EQ(ZW(13), 0);
    EXPECT_EQ(ZW(14), 500);
    EXPECT_EQ(EW(14), 500);
}

TEST_F(Zulagenzeilen, BesitzstandAb100001ZaehltNull) {
    fall(0, 12, 3, 2);
    Z(12, 16);
    Z(13, 17);
    mr.aktstammsatz.besitzstände[4] = 120000; // line 12
    mr.aktstammsatz.besitzstände[5] = 50000;  // line 13
    nachschlagen();
    EXPECT_EQ(ZW(12), 0);
    EXPECT_EQ(ZW(13), 50000);
}

TEST_F(Zulagenzeilen, UnbekannteBerechneteOptionWirdFuerGemeindenZurueckgesetzt) {
    fall(2, 12, 3, 2);
    Z(12, 90);
    EW(12, 5000);
    ZW(12, 5000);
    nachschlagen();
    EXPECT_EQ(Z(12), 0);
    EXPECT_EQ(EW(12), 0);
    EXPECT_EQ(ZW(12), 0);
}

TEST_F(Zulagenzeilen, Bund2019Option30LiestSpalte12) {
    fall(2, 10, 3, 2);
    Z(12, 30);
    nachschlagen();
    EXPECT_EQ(Z(12), 30);
    EXPECT_EQ(ZW(12), tw(880 + 111, 12));
}

TEST_F(Zulagenzeilen, Bund2013Option30WirdZurueckgesetzt) {
    fall(2, 10, 3, 2, 2013);
    Z(12, 30);
    EW(12, 5000);
    nachschlagen();
    EXPECT_EQ(Z(12), 0);
    EXPECT_EQ(ZW(12), 0);
}

TEST_F(Zulagenzeilen, LaenderAb2012LesenDieSpalteNochmals) {
    fall(2, 11, 3, 2, 2012);
    Z(12, 90);
    nachschlagen();
    EXPECT_EQ(ZW(12), tw(880 + 125, 0));
    EXPECT_EQ(Z(12), 90);
}

TEST_F(Zulagenzeilen, Bereich0Ab2011LiestBerechneteOptionAusDerZeile) {
    fall(0, 0, 0, 2);
    Z(12, 95);
    nachschlagen();
    EXPECT_EQ(ZW(12), tw(105, 5));
}

TEST_F(Zulagenzeilen, Bereich0Vor2011BerechnetDieOption) {
    fall(0, 0, 0, 2, 2010);
    Z(12, 95);
    nachschlagen();
    EXPECT_EQ(ZW(12), 350); // row 28 column 0 x 0.125
}

TEST_F(Zulagenzeilen, NeunzehnProzentInBereich2) {
    fall(2, 0, 0, 3);
    Z(12, 30);
    nachschlagen();
    EXPECT_EQ(ZW(12), 33483); // (88103 + 88125) x 0.19 = 33483.32
}

TEST_F(Zulagenzeilen, Bereich7AbMaerz2014LiestDieSpalteDerSonderoption) {
    fall(7, 0, 0, 3, 2014, 2);
    Z(12, 17);
    EW(12, 1234);
    nachschlagen();
    EXPECT_EQ(ZW(12), tw(3180, 17));
}

TEST_F(Zulagenzeilen, Bereich7Februar2014BehaeltDieEingabe) {
    fall(7, 0, 0, 3, 2014, 1);
    Z(12, 17);
    EW(12, 1234);
    nachschlagen();
    EXPECT_EQ(ZW(12), 1234);
}

TEST_F(Zulagenzeilen, Bereich7Maerz2014OhneOptionBehaeltDieEingabe) {
    fall(7, 0, 0, 3, 2014, 2);
    Z(12, -1);
    EW(12, 1234);
    nachschlagen();
    EXPECT_EQ(ZW(12), 1234);
    EXPECT_EQ(EW(12), 1234);
}

TEST_F(Zulagenzeilen, Bereich3TarifbeschaeftigteLesenSpalten) {
    fall(3, 10, 3, 2);
    Z(12, 5);
    nachschlagen();
    EXPECT_EQ(ZW(12), tw(1320 + 110, 5));
}

TEST_F(Zulagenzeilen, OptionAusserhalbBehaeltTeiltabelleUndAddiertAnfangErneut) {
    fall(0, 0, 0, 2);
    Z(12, 200);
    Z(13, 200);
    Z(14, 200);
    nachschlagen();
    EXPECT_EQ(ZW(12), tw(100, 2));
    EXPECT_EQ(ZW(13), tw(200, 2));
    EXPECT_EQ(ZW(14), tw(300, 2));
}

TEST_F(Zulagenzeilen, BeamteOhneOptionZeigenDieEingabe) {
    fall(0, 0, 0, 2);
    EW(12, 100);
    EW(13, 200);
    EW(14, 300);
    nachschlagen();
    EXPECT_EQ(ZW(12), 100);
    EXPECT_EQ(ZW(13), 200);
    EXPECT_EQ(ZW(14), 300);
}

TEST_F(Zulagenzeilen, NegativeOptionenDerGemeindenLassenDieZeilen) {
    fall(0, 12, 3, 2);
    Z(12, -5);
    ZW(12, 777);
    EW(12, 888);
    nachschlagen();
    EXPECT_EQ(ZW(12), 777);
    EXPECT_EQ(EW(12), 888);
}

TEST_F(Zulagenzeilen, Option39In27SpaltenAendertNichtsAusserDemAnteil) {
    fall(10, 0, 0, 2, 2019);
    Z(12, 39);
    EW(12, 1001);
    mr.tabellenanteil = 0.5f;
    nachschlagen();
    EXPECT_EQ(ZW(12), 500); // 500.5 to the even cent
}

} // namespace

namespace {

// The line amount of a computed option is the shared allowance amount, times the table share.
TEST_F(Zulagenzeilen, BerechneteOptionenNutzenDenGemeinsamenZulagenbetrag) {
    std::vector<int> optionen{30};
    for (const auto& zulage : prozentzulagen)
        optionen.push_back(zulage.option);
    for (const int option : optionen) {
        fall(2, 0, 1, 3);
        Z(12, option);
        Z(9, 2);
        EW(9, 4321);
        mr.tabellenanteil = 0.5f;
        nachschlagen();
        Zulagenlage lage;
        lage.bereich = 2;
        lage.stufe = 3;
        lage.stellenzulagenoption = 2;
        lage.stellenzulageeingabe = 4321;
        lage.tarifzeilennummer = 882;
        const Jahresdateisatz jahr(ordner.pfad(), 2019);
        const auto betrag = zulagenbetragberechnen(option, lage, jahr.tarife());
        ASSERT_TRUE(betrag.has_value()) << option;
        EXPECT_EQ(ZW(12), tabellenanteilrunden(*betrag, 0.5f)) << option;
    }
}

} // namespace
