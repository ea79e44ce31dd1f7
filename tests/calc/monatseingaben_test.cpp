// Inputs of the month, the two factors, the additional health rate and the tariff pass.

#include "calc/monatseingaben.h"

#include "basis/testordner.h"
#include "calc/stufenanzahl.h"
#include "casefiles/jahresdateien.h"
#include "monatslauftest.h"
#include "tarifhilfen.h"

#include <set>
#include <string>

namespace verdanto::test {
namespace {

// Fixture for the tests that need no parameters. Where such a test loops over cases, they share
// one month, so each pass must set again whatever it relies on.
class Monatseingaben : public Monatslauftest {};

// Hours and days as typed (x 100000) and what the calculation makes of them.
struct Faktorfall {
    // Becomes part of the test name, so it must be unique and consist of ASCII letters, digits or
    // underscores; hence Ueber instead of an umlaut.
    const char* name;
    std::int32_t regel, vereinbart, basis, tage;
    // Agreed hours divided by regular hours, and days divided by base days, each limited to 2 at
    // the top.
    float teilzeit, teilmonat;
    std::int32_t zw0, zw1, zw2, zw3; // computed values afterwards
    std::int32_t ew0, ew1, ew2, ew3; // inputs afterwards
};

// Each Faktorfall runs as a test of its own with a new fixture, so no hours or days carry over
// between cases.
class Faktoren : public Monatslauftest, public testing::WithParamInterface<Faktorfall> {};

TEST_P(Faktoren, AusStundenUndTagen) {
    const Faktorfall& f = GetParam();
    EW(0, f.regel);
    EW(1, f.vereinbart);
    EW(2, f.basis);
    EW(3, f.tage);
    // The inputs have to be taken over first, because the factors are worked out from the copied
    // hours and days, which faktorenberechnen then corrects.
    eingabenübernehmenmonat(lauf);
    faktorenberechnen(lauf);
    EXPECT_FLOAT_EQ(stand.teilzeitfaktor, f.teilzeit);
    EXPECT_FLOAT_EQ(stand.teilmonatsfaktor, f.teilmonat);
    EXPECT_EQ(ZW(0), f.zw0);
    EXPECT_EQ(ZW(1), f.zw1);
    EXPECT_EQ(ZW(2), f.zw2);
    EXPECT_EQ(ZW(3), f.zw3);
    EXPECT_EQ(EW(0), f.ew0);
    EXPECT_EQ(EW(1), f.ew1);
    EXPECT_EQ(EW(2), f.ew2);
    EXPECT_EQ(EW(3), f.ew3);

    // The stored inputs give the same factors again.
    eingabenübernehmenmonat(lauf);
    // Matters most for capped hours: 30 of 10 hours were rewritten as 2 of 1, which again gives
    // exactly 2 and is not capped a second time.
    faktorenberechnen(lauf);
    EXPECT_FLOAT_EQ(stand.teilzeitfaktor, f.teilzeit);
}

// Missing regular hours count as 38.5 and missing base days as 30, but the inputs stay 0. Hours of
// 30 to 10 give 3, are cut to 2 and stored as 2 to 1 in the inputs too. Days of 25 to 10 give 2.5,
// and here just the computed days become 20 while the input keeps 25. Zero agreed hours also force
// the part-month factor to 0, despite 30 of 30 days. There is no cut at zero: -19.25 of 38.5 hours
// gives -0.5.
INSTANTIATE_TEST_SUITE_P(
    Monat, Faktoren,
    testing::Values(Faktorfall{"Vollzeit", 3850000, 3850000, 3000000, 3000000, 1.0f, 1.0f, 3850000, 3850000,
                               3000000, 3000000, 3850000, 3850000, 3000000, 3000000},
                    Faktorfall{"RegelstundenVorgabe", 0, 1925000, 3000000, 3000000, 0.5f, 1.0f, 3850000,
                               1925000, 3000000, 3000000, 0, 1925000, 3000000, 3000000},
                    Faktorfall{"MonatstageVorgabe", 3850000, 3850000, 0, 1500000, 1.0f, 0.5f, 3850000,
                               3850000, 3000000, 1500000, 3850000, 3850000, 0, 1500000},
                    Faktorfall{"TeilzeitUeberZweiGekappt", 1000000, 3000000, 3000000, 3000000, 2.0f, 1.0f,
                               100000, 200000, 3000000, 3000000, 100000, 200000, 3000000, 3000000},
                    Faktorfall{"GenauZweiBleibt", 1000000, 2000000, 3000000, 3000000, 2.0f, 1.0f, 1000000,
                               2000000, 3000000, 3000000, 1000000, 2000000, 3000000, 3000000},
                    Faktorfall{"TeilmonatUeberZweiGekappt", 3850000, 3850000, 1000000, 2500000, 1.0f, 2.0f,
                               3850000, 3850000, 1000000, 2000000, 3850000, 3850000, 1000000, 2500000},
                    Faktorfall{"KeineTageKeinTeilmonat", 3850000, 3850000, 3000000, 0, 1.0f, 0.0f, 3850000,
                               3850000, 3000000, 0, 3850000, 3850000, 3000000, 0},
                    Faktorfall{"KeineStundenBeideNull", 3850000, 0, 3000000, 3000000, 0.0f, 0.0f, 3850000, 0,
                               3000000, 3000000, 3850000, 0, 3000000, 3000000},
                    Faktorfall{"NegativeStundenBleibenNegativ", 3850000, -1925000, 3000000, 3000000, -0.5f,
                               1.0f, 3850000, -1925000, 3000000, 3000000, 3850000, -1925000, 3000000,
                               3000000}),
    [](const testing::TestParamInfo<Faktorfall>& info) { return std::string(info.param.name); });

TEST_F(Monatseingaben, ZusatzbeitragsatzDerKasseImMonat) {
    struct Fall {
        int jahr, monat, kasse;
        std::int64_t gespeichert; // hundredths of a percent
        float satz;
    };
    // In 2019 and 2020 half of the stored rate applies, 0.90 % -> 0.45, in 2018 the whole, 1.10 %
    // -> 1.1. Months count from 0 and funds from 0 to 35; a fund outside that range gives 0.
    const Fall fälle[] = {
        {2019, 0, 0, 90, 0.45f},  {2019, 11, 35, 110, 0.55f}, {2018, 3, 7, 110, 1.1f},
        {2020, 5, 2, 130, 0.65f}, {2019, 0, 36, 90, 0.0f},    {2019, 0, -1, 90, 0.0f},
    };
    for (const Fall& f : fälle) {
        zustand.stand.arbeitsjahr = f.jahr;
        Z(20, f.monat);
        Z(46, f.kasse);
        // Filling the table with 9.99 % exposes a read from the wrong month, fund or rate kind.
        zustand.parameter.kassensätze.fill(Waehrung::vonganz(999));
        // Funds 36 and -1 have no cell to write to, so they are left out here and just passed to
        // the function under test.
        if (f.kasse >= 0 && f.kasse < 36)
            zustand.parameter.kassensatz(4, f.monat, f.kasse) = Waehrung::vonganz(f.gespeichert);
        zusatzbeitragsatzsetzen(lauf);
        EXPECT_FLOAT_EQ(stand.zusatzbeitragsatz, f.satz) << f.jahr << " Kasse " << f.kasse;
    }
}

TEST_F(Monatseingaben, EingabezeilenWerdenUebernommenAndereNicht) {
    // The computed value -1 cannot come from an input, so a line that still shows it was not taken
    // over.
    for (int k = 0; k < 66; ++k) {
        EW(k, 1000 + k);
        ZW(k, -1);
    }
    eingabenübernehmenmonat(lauf);
    const std::set<int> übernommen = {0,  1,  2,  3,  4,  23, 24, 25, 33, 35, 36, 37,
                                      38, 39, 40, 41, 42, 43, 44, 46, 47, 58, 59};
    for (int k = 0; k < 66; ++k)
        EXPECT_EQ(ZW(k), übernommen.count(k) ? 1000 + k : -1) << "Element " << k;
    EXPECT_EQ(ZB(23), 1023);
}

TEST_F(Monatseingaben, Verhaeltnis27LeertDieBezugszeilen) {
    // Relationship 26 is the counter-check: with the same starting values nothing may change.
    for (const int r : {27, 26}) {
        Z(4, r);
        for (int k = 0; k < 66; ++k) {
            ZW(k, 5000);
            EW(k, 6000);
        }
        zustand.rechnung.teilzeitbeträge.fill(Waehrung::vonganz(7));
        zustand.rechnung.basisbeträge.fill(Waehrung::vonganz(8));
        verhältnis27bezügeleeren(lauf);
        const bool leer = r == 27;
        for (int k = 0; k < 66; ++k) {
            const bool bezug = k >= 7 && k <= 19;
            EXPECT_EQ(ZW(k), leer && bezug ? 0 : 5000) << r << " " << k;
            EXPECT_EQ(EW(k), leer && bezug ? 0 : 6000) << r << " " << k;
        }
        for (std::size_t i = 0; i < 13; ++i) {
            EXPECT_EQ(zustand.rechnung.teilzeitbeträge[i], Waehrung::vonganz(leer ? 0 : 7));
            EXPECT_EQ(zustand.rechnung.basisbeträge[i], Waehrung::vonganz(leer ? 0 : 8));
        }
    }
}

TEST_F(Monatseingaben, OhneTarifdateienZeilenSiebenBisNeunNachVerhaeltnis) {
    struct Fall {
        int r;
        bool null;
    };
    for (const Fall f : {Fall{0, true}, Fall{10, true}, Fall{24, true}, Fall{25, true}, Fall{26, true},
                         Fall{27, true}, Fall{28, false}, Fall{37, false}, Fall{-1, false}}) {
        Z(4, f.r);
        for (const int k : {7, 8, 9, 10})
            ZW(k, 4444);
        tarifzeilensetzen(lauf);
        for (const int k : {7, 8, 9})
            EXPECT_EQ(ZW(k), f.null ? 0 : 4444) << "Verhältnis " << f.r << ", Zeile " << k;
        EXPECT_EQ(ZW(10), 4444);
    }
}

TEST_F(Monatseingaben, TarifnachschlagenMitStufenanzahlDesFallmonats) {
    Testordner ordner;
    tarifmonatschreiben(ordner.pfad(), 2019, 1);
    Jahresdateisatz jahr(ordner.pfad(), 2019);
    // Moves the open tariff files into the program state, which owns them from here on; jahr must
    // not be used for lookups afterwards.
    zustand.dateien.tarifdateien = std::move(jahr.dateien.tarifdateien);
    ASSERT_FALSE(lauf.tarifjahr().tarifdateifehlt());
    // Federal civil servant, group 5, step 4 (option 3): row 6, column 3.
    Z(2, 0);
    Z(4, 0);
    Z(5, 5);
    Z(7, 3);
    // Tells the two sources apart: 99999 is the typed amount, 603 the table entry of row 6, column
    // 3. With the leftover count of 3, option 3 would be the "as entered" entry and yield 99999.
    EW(7, 99999);
    stand.stufenanzahl = 3; // left over from elsewhere: not used
    tarifzeilensetzen(lauf);
    EXPECT_EQ(ZW(7), 603);
    const int anzahl = stufenanzahlermitteln(0, 0, 5, 0, 0, 2019, 0);
    // The lookup also stores the count it determined, replacing the leftover 3.
    EXPECT_EQ(stand.stufenanzahl, anzahl);
    // Ensures that option 3 was a real step of the scale. The option equal to the count comes
    // after the last step, since steps are numbered from 0.
    ASSERT_GT(anzahl, 4);
    // The "as entered" entry of the step list takes the typed amount.
    Z(7, anzahl);
    tarifzeilensetzen(lauf);
    EXPECT_EQ(ZW(7), 99999);
    // A missing tariff file is never created.
    EXPECT_FALSE(std::filesystem::exists(tarifpfad(ordner.pfad(), 2019, 2)));
}

TEST_F(Monatseingaben, EingabezeilenNachVerhaeltnis) {
    struct Fall {
        int r, stufe;
        bool z7, z8, z9;
    };
    const Fall fälle[] = {
        {25, 0, true, true, true},
        {33, 8, true, false, false},
        {33, 7, false, false, false},
        {10, 8, false, false, false},
    };
    for (const Fall& f : fälle) {
        Z(4, f.r);
        Z(7, f.stufe);
        for (const int k : {4, 5, 7, 8, 9, 15, 16, 19}) {
            EW(k, 100 + k);
            ZW(k, 1);
        }
        eingabezeilensetzen(lauf);
        EXPECT_EQ(ZW(4), 104);
        EXPECT_EQ(ZW(5), 105);
        EXPECT_EQ(ZW(7), f.z7 ? 107 : 1) << f.r;
        EXPECT_EQ(ZW(8), f.z8 ? 108 : 1) << f.r;
        EXPECT_EQ(ZW(9), f.z9 ? 109 : 1) << f.r;
        EXPECT_EQ(ZW(15), 115);
        EXPECT_EQ(ZW(16), 116);
        EXPECT_EQ(ZW(19), 119);
    }
}

TEST_F(Monatseingaben, JahresuebersichtImRestjahrBehaeltDieZeilen) {
    Z(4, 25);
    for (const int k : {4, 5, 7, 15, 16, 19}) {
        EW(k, 100 + k);
        ZW(k, 1);
    }
    stand.schalter.restjahrläuft = true;
    stand.schalter.jahresübersichtlädt = true;
    eingabezeilensetzen(lauf);
    for (const int k : {4, 5, 7, 15, 16, 19})
        EXPECT_EQ(ZW(k), 1) << k;
    // Only one of the two switches: the typed values count.
    stand.schalter.jahresübersichtlädt = false;
    eingabezeilensetzen(lauf);
    for (const int k : {4, 5, 7, 15, 16, 19})
        EXPECT_EQ(ZW(k), 100 + k) << k;
}

TEST_F(Monatseingaben, ZulagenzeilenNachOption) {
    struct Fall {
        int zeile, option, r;
        std::int32_t erwartet; // 1: tariff amount kept, 0: cleared, else the typed amount
    };
    const Fall fälle[] = {
        {10, 6, 10, 1},    {10, 7, 10, 5010},  {11, 0, 10, 5011},   {11, 11, 10, 5011}, {11, 5, 10, 1},
        {12, 0, 10, 5012}, {12, 90, 10, 5012}, {12, 161, 10, 5012}, {12, 30, 10, 0},    {13, 30, 5, 1},
        {13, 30, 8, 0},    {14, 29, 8, 1},     {14, 89, 8, 1},
    };
    for (const Fall& f : fälle) {
        Z(4, f.r);
        // Resets the five lines for each case, so the option set in the previous pass does not
        // linger.
        for (int k = 10; k <= 14; ++k) {
            Z(k, 1);
            ZW(k, 1);
            EW(k, 5000 + k);
        }
        Z(f.zeile, f.option);
        zulagenzeilensetzen(lauf);
        EXPECT_EQ(ZW(f.zeile), f.erwartet) << "Zeile " << f.zeile << ", Option " << f.option << ", r " << f.r;
    }
}

TEST_F(Monatseingaben, SonderzahlungszeilenBeginnenBeiNull) {
    ZW(17, 5);
    ZW(18, 6);
    EW(17, 7);
    sonderzahlungszeilenleeren(lauf);
    EXPECT_EQ(ZW(17), 0);
    EXPECT_EQ(ZW(18), 0);
    EXPECT_EQ(EW(17), 7);
}

} // namespace
} // namespace verdanto::test
