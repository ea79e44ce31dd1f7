// Line 11: the performance allowance.

#include "nachschlagtest.h"

using namespace verdanto;
using namespace verdanto::test;

namespace {

constexpr std::int32_t vorher = 3333;
constexpr std::int32_t eingabe = 2222;

// Row 1 (area 0, table A, group 0) with step amounts that make every difference visible.
class Leistungszulage : public Nachschlagtest {
protected:
    void beamtenzeile() {
        spalten(1, {{0, 100000},
                    {1, 103001},
                    {2, 106000},
                    {3, 109500},
                    {13, 150000},
                    {14, 151001},
                    {15, 152000},
                    {16, 160000},
                    {25, 2000}});
    }
};

struct Beamtenfall {
    const char* name;
    int s, option;
    std::int32_t zw11;
};

class Beamtenleistung : public Leistungszulage, public testing::WithParamInterface<Beamtenfall> {};

TEST_P(Beamtenleistung, StufendifferenzenUndProzente) {
    const auto& f = GetParam();
    fall(0, 0, 0, f.s);
    Z(11, f.option);
    ZW(11, vorher);
    EW(11, eingabe);
    beamtenzeile();
    nachschlagen();
    EXPECT_EQ(ZW(11), f.zw11);
    EXPECT_EQ(EW(11), f.zw11);
}

INSTANTIATE_TEST_SUITE_P(
    Optionen, Beamtenleistung,
    testing::Values(
        Beamtenfall{"Option0BehaeltWertUndUeberschreibtEingabe", 1, 0, vorher},
        Beamtenfall{"Option1HalbeDifferenzGeradeGerundet", 1, 1, 1500},
        Beamtenfall{"Option1AbStufe14Null", 14, 1, 0}, Beamtenfall{"Option2Differenz", 1, 2, 2999},
        Beamtenfall{"Option3DifferenzUndHalbeNaechste", 1, 3, 2999 + 1750},
        Beamtenfall{"Option3Stufe13OhneZweiteStufe", 13, 3, 1001},
        Beamtenfall{"Option4ZweiStufen", 1, 4, 6499}, Beamtenfall{"Option4Stufe13Null", 13, 4, 0},
        Beamtenfall{"Option5MinusHalbierteUngeradeDifferenz", 1, 5, -1500},
        Beamtenfall{"Option5Stufe0Null", 0, 5, 0}, Beamtenfall{"Option6MinusDifferenz", 1, 6, -3001},
        Beamtenfall{"Option7Stufe1", 1, 7, -3001}, Beamtenfall{"Option7Stufe2", 2, 7, -(2999 + 1500)},
        Beamtenfall{"Option8AchtProzentWeniger", 1, 8, -8240},
        Beamtenfall{"Option9VierProzentWeniger", 1, 9, -4120},
        Beamtenfall{"Option10MitStellenzulage", 1, 10, -8400},
        Beamtenfall{"Option11MitStellenzulage", 1, 11, -4200},
        Beamtenfall{"Option12Unveraendert", 1, 12, vorher},
        Beamtenfall{"Option15Unveraendert", 1, 15, vorher},
        Beamtenfall{"SinkendeTabelleHoechstensNull", 15, 1, 0}),
    [](const testing::TestParamInfo<Beamtenfall>& info) { return std::string(info.param.name); });

TEST_F(Leistungszulage, AchtProzentVon250000SindMinus20000) {
    fall(0, 0, 0, 4);
    spalten(1, {{4, 250000}});
    Z(11, 8);
    nachschlagen();
    EXPECT_EQ(ZW(7), 250000);
    EXPECT_EQ(ZW(11), -20000);
}

TEST_F(Leistungszulage, BeamteProzentVomGrundgehaltMitFaktorAbSeinemMonat) {
    fall(0, 0, 0, 4, 2019, 6);
    spalten(1, {{4, 300000}});
    Z(11, 13);
    ZW(60, 350);
    angaben.faktoren.beamtenfaktor = Waehrung::vonroh(9950);
    angaben.faktoren.beamtenfaktormonat = 6;
    nachschlagen();
    // 3.5 % of 300000 = 10500, times 0.995 = 10447.5, half to even.
    EXPECT_EQ(ZW(11), 10448);
}

TEST_F(Leistungszulage, BeamteProzentVonGrundgehaltUndZulagen) {
    fall(0, 0, 0, 4);
    spalten(1, {{4, 300000}});
    Z(11, 14);
    ZW(60, 1000);
    EW(12, 1000);
    EW(13, 2000);
    EW(14, 3000);
    nachschlagen();
    EXPECT_EQ(ZW(11), 30600);
}

TEST_F(Leistungszulage, TabellenanteilHalbiertAbOption1) {
    fall(0, 0, 0, 1);
    beamtenzeile();
    Z(11, 2);
    mr.tabellenanteil = 0.5f;
    nachschlagen();
    EXPECT_EQ(ZW(11), 1500); // 2999 / 2 = 1499.5
}

TEST_F(Leistungszulage, BehaltenerBetragSchrumpftNichtMitJederNeuberechnung) {
    for (const int option : {12, 15}) {
        fall(0, 0, 0, 1);
        beamtenzeile();
        Z(11, option);
        ZW(11, 1000);
        mr.tabellenanteil = 0.5f;
        nachschlagen();
        nachschlagen();
        EXPECT_EQ(ZW(11), 1000) << option;
        EXPECT_EQ(EW(11), 1000) << option;
    }
}

struct Tariffall {
    const char* name;
    int r, option, jahr, m;
    std::int32_t besitzstand;
    std::int32_t zw11;
};

class Tarifleistung : public Leistungszulage, public testing::WithParamInterface<Tariffall> {};

TEST_P(Tarifleistung, ProzenteUndBesitzstaende) {
    const auto& f = GetParam();
    fall(0, f.r, 3, 2, f.jahr, f.m);
    Z(11, f.option);
    ZW(60, 350);
    ZW(11, vorher);
    EW(11, eingabe);
    ZW(9, 40000);
    mr.aktstammsatz.besitzstände[3] = f.besitzstand;
    spalten(tarifzeilebestimmen(0, f.r, 3, f.jahr, f.m, 1), {{2, 300000}});
    angaben.faktoren.beamtenfaktor = Waehrung::vonroh(9950);
    angaben.faktoren.beamtenfaktormonat = 6;
    nachschlagen();
    EXPECT_EQ(ZW(11), f.zw11);
    EXPECT_EQ(EW(11), f.zw11);
}

INSTANTIATE_TEST_SUITE_P(
    Optionen, Tarifleistung,
    testing::Values(Tariffall{"Bund350VonGrundgehalt", 10, 8, 2019, 5, 0, 10500},
                    Tariffall{"Bund350MitBeamtenfaktorAbJuli", 10, 8, 2019, 6, 0, 10448},
                    Tariffall{"BundMitStellenzulage", 10, 9, 2019, 0, 0, 11900},
                    Tariffall{"BundOption0Eingabe", 10, 0, 2019, 0, 0, eingabe},
                    Tariffall{"BundOption0Besitzstand", 10, 0, 2019, 0, 5000, 5000},
                    Tariffall{"BesitzstandAb100001ZaehltNicht", 10, 0, 2019, 0, 100001, eingabe},
                    Tariffall{"Besitzstand100000Zaehlt", 10, 0, 2019, 0, 100000, 100000},
                    Tariffall{"LaenderBesitzstandMaerz2011Erhoeht", 11, 1, 2011, 2, 10000, 10120},
                    Tariffall{"LaenderBesitzstandFebruar2011", 11, 1, 2011, 1, 10000, 10000},
                    Tariffall{"LaenderBesitzstand2012", 11, 4, 2012, 5, 10000, 10000},
                    Tariffall{"LaenderOhneBesitzstandNichtErhoeht", 11, 1, 2011, 5, 0, eingabe},
                    Tariffall{"BundBesitzstand2011NichtErhoeht", 10, 1, 2011, 5, 10000, 10000},
                    Tariffall{"Verhaeltnis9WieLaender", 9, 5, 2011, 5, 10000, 10120},
                    Tariffall{"VersorgungWieBund", 22, 8, 2019, 0, 0, 10500}),
    [](const testing::TestParamInfo<Tariffall>& info) { return std::string(info.param.name); });

TEST_F(Leistungszulage, ProzentAusStufe2MitTabellenanteilUndTariffaktor) {
    fall(0, 10, 3, 2, 2019, 4);
    Z(11, 6);
    ZW(60, 500);
    spalten(163, {{1, 200001}});
    mr.tabellenanteil = 0.5f;
    angaben.faktoren.tariffaktor = Waehrung::vonroh(10300);
    angaben.faktoren.tariffaktormonat = 4;
    nachschlagen();
    // 5 % of 200001 = 10000.05, halved 5000.025 -> 5000; times 1.03 = 5150.
    EXPECT_EQ(ZW(11), 5150);
}

TEST_F(Leistungszulage, ProzentDerMitWMarkiertenZeilen) {
    fall(0, 10, 3, 2);
    Z(11, 7);
    ZW(60, 1000);
    ZW(9, 5000);
    ZW(10, 7000);
    ZW(16, 100000);
    mr.weispalte[0] = -1; // line 7
    mr.weispalte[2] = -1; // line 9
    mr.weispalte[9] = 1;  // line 16
    nachschlagen();
    EXPECT_EQ(ZW(11), (tw(163, 2) + 5000 + 100000) / 10);
}

TEST_F(Leistungszulage, AokOptionenLesenSpalten) {
    for (const auto& [option, erwartet] :
         {std::pair{0, eingabe}, {1, 0}, {2, tw(62, 5)}, {5, tw(62, 8)}, {6, vorher}}) {
        fall(0, 6, 2, 1);
        Z(11, option);
        ZW(11, vorher);
        EW(11, eingabe);
        nachschlagen();
        EXPECT_EQ(ZW(11), erwartet) << option;
    }
}

TEST_F(Leistungszulage, AnwaerterUndVerhaeltnis8Unveraendert) {
    for (const int r : {5, 8, 26, 30}) {
        fall(0, r, 2, 1);
        Z(11, 2);
        ZW(11, vorher);
        EW(11, eingabe);
        nachschlagen();
        EXPECT_EQ(ZW(11), vorher) << r;
        EXPECT_EQ(EW(11), eingabe) << r;
    }
}

} // namespace
