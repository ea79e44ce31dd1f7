/*
 * Checks which row of the tariff files is read for a given Bereich, table, group and date, and how
 * a row that was read is taken over into the working values. The expected rows follow one sum: 440
 * rows for each Bereich, plus the start of the table, plus the group, with exceptions for some
 * tables and dates. The helper functions for table starts and for the date-dependent group are
 * also tested alone, so a failure there points to the cause of a wrong row. Months count from 0,
 * so 5 is June and 6 is July.
 */
#include "tariffs/tarifstand.h"
#include "tariffs/tarifzeilenwahl.h"

#include <gtest/gtest.h>

using namespace verdanto;

namespace {

struct Zeilenfall {
    // Becomes part of the test's name, for which gtest needs unique names made of letters and
    // digits.
    const char* name;
    int bereich, r, g, jahr, m;
    std::int64_t zeile;
};

class Zeilenwahl : public testing::TestWithParam<Zeilenfall> {};

TEST_P(Zeilenwahl, ZeileAusBereichTabelleVerhaeltnisUndGruppe) {
    const auto& f = GetParam();
    // 5555 stands in as the previous row. It must not affect the result in these cases, where each
    // table has a start of its own.
    EXPECT_EQ(tarifzeilebestimmen(f.bereich, f.r, f.g, f.jahr, f.m, 5555), f.zeile);
}

// The last row shows the sum: 17 * 440 + 420 + 16 = 7916. In Bereich 7, groups of table 3 from 3
// up sit three rows lower, so group 5 shares row 51 with group 2. Table 14 changes with the date:
// from July 2015 group 20 reads 240 + 20 + 175 = 435, while the group of the supplementary
// agreement reads 239 before that and 414 after.
INSTANTIATE_TEST_SUITE_P(
    Tabellen, Zeilenwahl,
    testing::Values(
        Zeilenfall{"ErsteZeile", 0, 0, 0, 2019, 0, 1},
        Zeilenfall{"LetzteZeileSondertarifBereich17", 17, 24, 16, 2019, 0, 7916},
        Zeilenfall{"BeamteBTabelle", 2, 1, 3, 2019, 0, 880 + 26},
        Zeilenfall{"CTabelle", 0, 2, 0, 2019, 0, 35}, Zeilenfall{"WLiegtAb49", 0, 3, 2, 2019, 0, 51},
        Zeilenfall{"RLiegtAb39", 0, 4, 9, 2019, 0, 48}, Zeilenfall{"Anwaerter", 1, 5, 7, 2019, 0, 440 + 59},
        Zeilenfall{"AokDienstverhaeltnis", 0, 6, 15, 2019, 0, 75},
        Zeilenfall{"Verhaeltnis7LiestTabelleA", 4, 7, 3, 2019, 0, 1760 + 4},
        Zeilenfall{"Verhaeltnis8LiestTabelleA", 4, 8, 0, 2019, 0, 1761},
        Zeilenfall{"Verhaeltnis9LiestTabelleA", 4, 9, 20, 2019, 0, 1781},
        Zeilenfall{"TvoedBund", 0, 10, 0, 2019, 0, 160}, Zeilenfall{"TvL", 3, 11, 19, 2019, 0, 1320 + 199},
        Zeilenfall{"WInBereich7AbGruppe3", 7, 3, 5, 2019, 0, 3080 + 49 + 2},
        Zeilenfall{"WInBereich7Gruppe2", 7, 3, 2, 2019, 0, 3080 + 51},
        Zeilenfall{"WInBereich6AbGruppe3", 6, 3, 5, 2019, 0, 2640 + 54},
        Zeilenfall{"PraktikantenGruppe12LiestGruppe2", 0, 21, 12, 2019, 0, 372},
        Zeilenfall{"PraktikantenGruppe9", 0, 21, 9, 2019, 0, 379},
        Zeilenfall{"SozialdienstVorJuli2015Gruppe21", 2, 14, 21, 2015, 5, 880 + 261},
        Zeilenfall{"ZusatzvereinbarungBisJuni2015", 2, 14, 20, 2015, 5, 880 + 239},
        Zeilenfall{"ZusatzvereinbarungVor2015", 2, 14, 20, 2014, 11, 880 + 239},
        Zeilenfall{"Gruppe20AbJuli2015Plus175", 2, 14, 20, 2015, 6, 880 + 435},
        Zeilenfall{"ZusatzvereinbarungAbJuli2015", 2, 14, 23, 2015, 6, 880 + 414},
        Zeilenfall{"ZusatzvereinbarungFebruar2016", 2, 14, 23, 2016, 1, 880 + 414},
        Zeilenfall{"Gruppe23AbMaerz2016", 2, 14, 23, 2016, 2, 880 + 438},
        Zeilenfall{"Gruppe21Maerz2016IstSondertarif17", 5, 14, 21, 2016, 2, 2200 + 436},
        Zeilenfall{"ZusatzvereinbarungAb2017", 0, 14, 24, 2017, 0, 414},
        Zeilenfall{"SozialdienstGruppe19Ohne175", 0, 14, 19, 2019, 0, 259},
        Zeilenfall{"Sondertarif", 0, 24, 0, 2019, 0, 420}),
    [](const testing::TestParamInfo<Zeilenfall>& info) { return std::string(info.param.name); });

// Without a table the previous row serves as the base, and the Bereich is still added: 1000 + 2 *
// 440 = 1880.
TEST(Zeilenwahl, VerhaeltnisUeber27BehaeltVorigeZeileUndAddiertBereich) {
    EXPECT_EQ(tarifzeilebestimmen(2, 30, 7, 2019, 0, 1000), 1000 + 880);
    EXPECT_EQ(tarifzeilebestimmen(0, 38, 7, 2019, 0, 1000), 1000);
}

TEST(Zeilenwahl, WiederholtesNachschlagenOhneTabelleLaeuftNichtUeber) {
    // Each round feeds the result back in and adds 32767 * 440 = 14417480. A 32-bit row would
    // overflow after about 149 rounds, which is why the row is 64 bits wide.
    std::int64_t zeile = 1;
    for (int k = 0; k < 100000; ++k)
        zeile = tarifzeilebestimmen(32767, 30, 0, 2019, 0, zeile);
    EXPECT_GT(zeile, 7920); // far beyond every file, so it reads zeros
}

// Bad input must end below row 1 or above row 7920, the end of 18 * 440 rows, and not on a valid
// row that belongs to something else.
TEST(Zeilenwahl, UngueltigeEingabenGebenZeilenAusserhalbDerDateien) {
    EXPECT_LT(tarifzeilebestimmen(-3, 0, 0, 2019, 0, 1), 1);
    EXPECT_GT(tarifzeilebestimmen(32767, 24, 32767, 2019, 0, 1), 7920);
    EXPECT_LT(tarifzeilebestimmen(0, 0, -32768, 2019, 0, 1), 1);
}

TEST(Tabellenanfang, NachDienstverhaeltnis) {
    // The index is the Dienstverhältnis. 7, 8 and 9 share the start of 0, and values outside the
    // list fall back to 1.
    const int erwartet[] = {1,   23,  35,  49,  39,  52,  60,  1,   1,   1,   160, 180, 200,
                            220, 240, 260, 280, 300, 320, 340, 360, 370, 380, 400, 420};
    for (int r = 0; r < 25; ++r)
        EXPECT_EQ(tabellenanfangsetzen(r), erwartet[r]) << r;
    EXPECT_EQ(tabellenanfangsetzen(25), 1);
    EXPECT_EQ(tabellenanfangsetzen(-1), 1);
}

TEST(Zusatzvereinbarung, GruppeNachJahrUndMonat) {
    // The pairs sit on both sides of each change: June to July 2015 moves the group from 20 to 23,
    // February to March 2016 from 23 to 24.
    struct Fall {
        int jahr, m, gruppe;
    } faelle[] = {{2014, 11, 20}, {2015, 5, 20}, {2015, 6, 23}, {2016, 1, 23}, {2016, 2, 24}, {2019, 0, 24}};
    for (const auto& f : faelle)
        EXPECT_EQ(zusatzvereinbarungsgruppe(f.jahr, f.m), f.gruppe) << f.jahr << "/" << f.m;
}

TEST(Zulagentabelle, AnfangNachDienstverhaeltnis) {
    // Unlike the table starts above, values from 25 up give 0 here, while -1 is treated like 0.
    struct Fall {
        int r, anfang;
    } faelle[] = {{-1, 100}, {0, 100},  {9, 100},  {10, 110}, {18, 110}, {11, 120}, {17, 120},
                  {19, 120}, {12, 130}, {16, 130}, {20, 130}, {24, 130}, {25, 0},   {38, 0}};
    for (const auto& f : faelle)
        EXPECT_EQ(zulagentabellenanfang(f.r), f.anfang) << f.r;
}

struct Titelfall {
    const char* name;
    int r, titel;
    int letztekorrigiertespalte; // -1: none
};

class Titelkorrektur : public testing::TestWithParam<Titelfall> {};

TEST_P(Titelkorrektur, SpaltenWerdenUmSpalte23Gemindert) {
    const auto& f = GetParam();
    Tarifstand stand;
    for (int i = 0; i < tarifspalten; ++i)
        stand.tarifzeilenpuffer[static_cast<std::size_t>(i)] = 1000 + i;
    // Column 23 holds the amount to subtract. It differs from the 1000 + i pattern so that a
    // corrected column shows at once: column 0 must become 900, and 800 if the correction were
    // applied twice.
    stand.tarifzeilenpuffer[23] = 100;
    tarifzeileübernehmen(stand, f.r, f.titel);
    tarifzeileübernehmen(stand, f.r, f.titel); // twice: corrected once, from the fresh buffer
    for (int i = 0; i < tarifspalten; ++i) {
        const std::int32_t roh = stand.tarifzeilenpuffer[static_cast<std::size_t>(i)];
        EXPECT_EQ(stand.tarifwerte[static_cast<std::size_t>(i)],
                  i <= f.letztekorrigiertespalte ? roh - 100 : roh)
            << i;
    }
}

// Only title 4 corrects anything, and how far depends on the Dienstverhältnis: columns 0 to 12 for
// 8, columns 0 to 5 for 11 and 12, none for 10.
INSTANTIATE_TEST_SUITE_P(
    Titel4, Titelkorrektur,
    testing::Values(Titelfall{"Verhaeltnis8", 8, 4, 12}, Titelfall{"Verhaeltnis11", 11, 4, 5},
                    Titelfall{"Verhaeltnis12", 12, 4, 5}, Titelfall{"Verhaeltnis10", 10, 4, -1},
                    Titelfall{"Verhaeltnis8Titel3", 8, 3, -1}),
    [](const testing::TestParamInfo<Titelfall>& info) { return std::string(info.param.name); });

// The minimum less 5 does not fit into 32 bits, so the value has to stay at the minimum instead of
// turning positive.
TEST(Titelkorrektur, UeberlaufBleibtImBereich) {
    Tarifstand stand;
    stand.tarifzeilenpuffer[0] = std::numeric_limits<std::int32_t>::min();
    stand.tarifzeilenpuffer[23] = 5;
    tarifzeileübernehmen(stand, 8, 4);
    EXPECT_EQ(stand.tarifwerte[0], std::numeric_limits<std::int32_t>::min());
}

} // namespace
