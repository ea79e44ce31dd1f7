// Line 8: the family allowance.

#include "nachschlagtest.h"

using namespace verdanto;
using namespace verdanto::test;

namespace {

constexpr std::int32_t eingabe = 55555; // entered amount of line 8
constexpr std::int32_t vorher = 8888;   // line 8 before the lookup

struct Familienfall {
    const char* name;
    int bereich, r, g, option, jahr;
    std::int32_t zw8;
    int manuell = 0;
    int verheiratetenteil = 0; // option of line 3
    std::int32_t kinderkennung = 10000000;
    std::int32_t ew8 = eingabe;
};

class Familienzuschlag : public Nachschlagtest, public testing::WithParamInterface<Familienfall> {};

TEST_P(Familienzuschlag, ZeileAchtNachVerhaeltnisUndOption) {
    const auto& f = GetParam();
    fall(f.bereich, f.r, f.g, 2, f.jahr);
    Z(8, f.option);
    Z(3, f.verheiratetenteil);
    mr.kinderkennung = f.kinderkennung;
    EW(8, eingabe);
    ZW(8, vorher);
    nachschlagen();
    EXPECT_EQ(ZW(8), f.zw8);
    EXPECT_EQ(EW(8), f.ew8);
    EXPECT_EQ(stand.familienzuschlagmanuell, f.manuell);
}

// Area 0, relation 0, group 2: the case's row is 3.
constexpr std::int32_t verheiratet = tw(3, 15) + tw(3, 16);

INSTANTIATE_TEST_SUITE_P(
    Beamte, Familienzuschlag,
    testing::Values(
        Familienfall{"Option0Stufe1", 0, 0, 2, 0, 2019, tw(3, 15)},
        Familienfall{"Option1Verheiratet", 0, 0, 2, 1, 2019, verheiratet},
        Familienfall{"Option1HalberVerheiratetenteil", 0, 0, 2, 1, 2019, tw(3, 15) + tw(3, 16) / 2, 0, 1},
        Familienfall{"Option3MitZweiKindern", 0, 0, 2, 3, 2019, verheiratet + tw(3, 18)},
        Familienfall{"Option9OhneVerheiratetenteil", 0, 0, 2, 9, 2019, tw(3, 18) + tw(3, 15)},
        Familienfall{"Option14Gruppe2Spalte23", 0, 0, 2, 14, 2019, tw(3, 23)},
        Familienfall{"Option14Gruppe16Null", 0, 0, 16, 14, 2019, 0},
        Familienfall{"Option14Gruppe21Unveraendert", 0, 0, 21, 14, 2019, vorher},
        Familienfall{"Option14BTabelleNull", 0, 1, 2, 14, 2019, 0},
        Familienfall{"Option15AlsEingabe", 0, 0, 2, 15, 2019, eingabe, 1},
        Familienfall{"Option16NachFamiliencode", 0, 0, 2, 16, 2019, verheiratet + tw(3, 17), 0, 0, 12100000},
        Familienfall{"Option16SechsKinder", 0, 0, 2, 16, 2019, verheiratet + tw(3, 22), 0, 0, 12123456},
        Familienfall{"Option16LedigMitKind", 0, 0, 2, 16, 2019, tw(3, 17), 0, 0, 11100000},
        Familienfall{"Option16KurzerCode", 0, 0, 2, 16, 2019, 0, 0, 0, 7},
        Familienfall{"Option16NegativerCode", 0, 0, 2, 16, 2019, 0, 0, 0, -12100000},
        Familienfall{"Option17Unveraendert", 0, 0, 2, 17, 2019, vorher},
        Familienfall{"NegativeOptionUnveraendert", 0, 0, 2, -1, 2019, vorher},
        Familienfall{"Bereich6OhneStufe1", 6, 0, 2, 0, 2019, 0},
        Familienfall{"Bereich14OhneStufe1", 14, 0, 2, 1, 2019, tw(6163, 16)},
        Familienfall{"Bereich6AokMitStufe1", 6, 6, 2, 0, 2019, tw(2640 + 62, 15)},
        Familienfall{"Verhaeltnis8Vor2008Option14", 0, 8, 10, 14, 2007, tw(11, 24)},
        Familienfall{"Verhaeltnis8Ab2008Option14", 0, 8, 10, 14, 2019, tw(11, 23)},
        Familienfall{"Verhaeltnis8Ab2008Option3", 0, 8, 10, 3, 2019, 2 * tw(11, 15)},
        Familienfall{"Verhaeltnis8Ab2008Option0AlsEingabe", 0, 8, 10, 0, 2019, eingabe, 1},
        Familienfall{"Verhaeltnis8Ab2008Option1Keiner", 0, 8, 10, 1, 2019, 0, 0, 0, 10000000, 0},
        Familienfall{"Verhaeltnis9Vor2008Gruppe13Option14", 0, 9, 13, 14, 2007, 0},
        Familienfall{"Verhaeltnis9Vor2008Gruppe3Option14", 0, 9, 3, 14, 2007, tw(4, 24)},
        Familienfall{"Verhaeltnis9Option15AlsEingabe", 0, 9, 3, 15, 2019, eingabe, 1},
        Familienfall{"Verhaeltnis7Option15AlsEingabe", 0, 7, 3, 15, 2019, eingabe, 1},
        Familienfall{"Verhaeltnis7Option0Unveraendert", 0, 7, 3, 0, 2019, vorher}),
    [](const testing::TestParamInfo<Familienfall>& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    Tarif, Familienzuschlag,
    testing::Values(Familienfall{"Option0AlsEingabe", 0, 10, 2, 0, 2019, eingabe, 1},
                    Familienfall{"Option1Keiner", 0, 10, 2, 1, 2019, 0, 0, 0, 10000000, 0},
                    Familienfall{"Option5Spalte20", 0, 10, 2, 5, 2019, tw(162, 20)},
                    Familienfall{"Option12JenseitsDerZeileNull", 0, 10, 2, 12, 2019, 0},
                    Familienfall{"SondertarifOption3", 0, 24, 2, 3, 2019, tw(422, 18)},
                    Familienfall{"AuszubildendeWieBeamte", 0, 20, 2, 2, 2019,
                                 tw(362, 15) + tw(362, 16) + tw(362, 17)},
                    Familienfall{"VerkehrWieBeamteOption0", 0, 23, 2, 0, 2019, tw(402, 15)},
                    Familienfall{"VersorgungOption0AlsEingabe", 0, 22, 2, 0, 2019, eingabe, 1},
                    Familienfall{"VersorgungOption1HoechstensNull", 0, 22, 2, 1, 2019, 0},
                    Familienfall{"VersorgungOption2Unveraendert", 0, 22, 2, 2, 2019, vorher}),
    [](const testing::TestParamInfo<Familienfall>& info) { return std::string(info.param.name); });

class Familienzuschlagsonderfall : public Nachschlagtest {};

TEST_F(Familienzuschlagsonderfall, UngeraderVerheiratetenteilWirdVorDemHalbierenAufgerundet) {
    fall(0, 0, 2, 2);
    Z(8, 1);
    Z(3, 1);
    spalten(3, {{15, 100000}, {16, 12345}});
    nachschlagen();
    EXPECT_EQ(stand.tarifwerte[16], 12346);
    EXPECT_EQ(ZW(8), 100000 + 6173);
}

TEST_F(Familienzuschlagsonderfall, NegativerUngeraderTeilWirdUmEinenCentAngehoben) {
    fall(0, 0, 2, 2);
    Z(8, 1);
    Z(3, 2);
    spalten(3, {{15, 0}, {16, -7}});
    nachschlagen();
    EXPECT_EQ(stand.tarifwerte[16], -6);
    EXPECT_EQ(ZW(8), -3);
}

TEST_F(Familienzuschlagsonderfall, VersorgungsbetriebeZahlenDieDifferenzZurZeileDavor) {
    fall(0, 22, 1, 5);
    Z(8, 1);
    spalten(380, {{5, 999999}});
    nachschlagen();
    EXPECT_EQ(ZW(7), tw(381, 5));
    EXPECT_EQ(ZW(8), 999999 - tw(381, 5));
    EXPECT_EQ(stand.tarifwerte[5], tw(381, 5)); // the case's row again
}

struct Praktikantenfall {
    const char* name;
    const char* stufendatum;
    int option;
    std::int32_t zw8;
};

class Praktikanten : public Nachschlagtest, public testing::WithParamInterface<Praktikantenfall> {};

TEST_P(Praktikanten, AltesRechtEndetMitDenStufendatenVon2005) {
    const auto& f = GetParam();
    fall(0, 21, 3, 0);
    Z(8, f.option);
    ZW(8, vorher);
    mr.stufendatum = f.stufendatum;
    nachschlagen();
    EXPECT_EQ(ZW(8), f.zw8);
}

INSTANTIATE_TEST_SUITE_P(Stufendatum, Praktikanten,
                         testing::Values(Praktikantenfall{"Mai2005", "01.05.2005", 0, tw(373, 16)},
                                         Praktikantenfall{"Oktober2005", "01.10.2005", 0, 0},
                                         Praktikantenfall{"Ab2006Option1", "01.01.2007", 1, 0},
                                         Praktikantenfall{"Ab2006Option2", "01.01.2007", 2, vorher},
                                         Praktikantenfall{"Vor2005", "01.01.2004", 1, vorher},
                                         Praktikantenfall{"LeeresDatum", "          ", 0, vorher},
                                         Praktikantenfall{"KurzesDatum", "5", 0, vorher},
                                         Praktikantenfall{"KeinDatum", "", 0, vorher},
                                         Praktikantenfall{"RiesigeJahreszahl", "ab.cd.9E99", 0, 0},
                                         Praktikantenfall{"Unsinn", "ab.cd.efgh", 0, vorher}),
                         [](const testing::TestParamInfo<Praktikantenfall>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
