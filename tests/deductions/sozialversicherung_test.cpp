// Ceilings, remaining ceilings of the year, the low-earner zones inside the month run, bad input.
#include "sozialversicherungtestfall.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <utility>

namespace verdanto {
namespace {

TEST(Beitragsgrenzen, PartialMonthHalvesTheCeilingsUnlessUnshortened) {
    struct Fall {
        int zeile22, ohnekürzung;
        std::int32_t kv, rv;
    };
    const Fall fälle[] = {{0, 0, 226875, 335000}, {0, 1000, 453750, 670000}, {1, 0, 453750, 670000}};
    for (const auto& f : fälle) {
        Svtestfall t;
        t.wahl(22, f.zeile22);
        t.e.ohnekürzung = f.ohnekürzung;
        t.e.teilmonatsfaktor = 0.5f; // 15 of 30 days
        t.brutto(300000);
        const Svergebnis r = t.rechnen();
        EXPECT_EQ(r.bbgkvmonat, f.kv);
        EXPECT_EQ(r.bbgrvmonat, f.rv);
    }
}

TEST(Beitragsgrenzen, StateThreeInTheEastTakesWestHealthAndEastPension) {
    Svtestfall t(2020);
    t.wahl(2, 3);
    t.m.ostgebiet = 1;
    t.j.bbgkv = {468750, 400000}; // distinct so that the choice shows
    t.brutto(300000);
    const Svergebnis r = t.rechnen();
    EXPECT_EQ(r.bbgkvmonat, 468750);
    EXPECT_EQ(r.bbgrvmonat, 645000);
}

TEST(Beitragsgrenzen, OneOffPayUpToTheRemainingCeilingOfTheYear) {
    // March: the pay leaves 1000.00 euros of the health ceiling; February left nothing over.
    // A one-off payment of 3000.00 makes 1000.00 liable to health and care and all of it to pension.
    Svtestfall t(2019, 2);
    t.brutto(353750);
    t.einmalzahlung(300000);
    const Svergebnis r = t.rechnen();
    EXPECT_EQ(r.svrechenwerte[13], 100000);
    EXPECT_EQ(r.svrechenwerte[14], 453750);
    EXPECT_EQ(r.svrechenwerte[16], 300000);
    EXPECT_EQ(r.svrechenwerte[17], 653750);
    EXPECT_EQ(restbbgkv(t.m.aktstammsatz, 0, 2), 0);
    EXPECT_EQ(restbbgrv(t.m.aktstammsatz, 0, 2), 16250); // 6700.00 - 3537.50 - 3000.00
    EXPECT_EQ(t.an(37), -33124);                         // on the health ceiling
}

TEST(Beitragsgrenzen, RemainingCeilingsOfEarlierMonthsAreUsedFirst) {
    Svtestfall t(2019, 2);
    restbbgkv(t.m.aktstammsatz, 0, 1) = 200000; // February left 2000.00 over
    t.brutto(353750);
    t.einmalzahlung(300000);
    const Svergebnis r = t.rechnen();
    EXPECT_EQ(r.svrechenwerte[13], 300000);
    EXPECT_EQ(restbbgkv(t.m.aktstammsatz, 0, 2), 0); // 1000.00 + 2000.00 - 3000.00
}

TEST(Beitragsgrenzen, JanuaryStartsFromTheEarlierEmploymentOfTheLayer) {
    Svtestfall t(2019, 0);
    t.e.arbeitsebene = 2;
    t.m.aktstammsatz.ungenutztebbgkv = {999999, 0, 50000}; // INFO, PLAN, REAL
    t.m.aktstammsatz.ungenutztebbgrv = {999999, 0, 70000};
    t.brutto(700000); // above both ceilings
    t.einmalzahlung(300000);
    const Svergebnis r = t.rechnen();
    EXPECT_EQ(r.svrechenwerte[13], 50000);
    EXPECT_EQ(r.svrechenwerte[16], 70000);
    EXPECT_EQ(restbbgkv(t.m.aktstammsatz, 2, 0), 0);
    EXPECT_EQ(restbbgkv(t.m.aktstammsatz, 0, 0), 0); // the INFO chain is not touched
}

TEST(Beitragsgrenzen, LowRelationsNeverMakeOneOffPayLiable) {
    Svtestfall t(2019, 2);
    t.wahl(4, 8);
    restbbgkv(t.m.aktstammsatz, 0, 1) = 200000;
    t.brutto(100000);
    t.einmalzahlung(300000);
    const Svergebnis r = t.rechnen();
    EXPECT_EQ(r.svrechenwerte[13], 0);
    EXPECT_EQ(r.svrechenwerte[16], 0);
    EXPECT_EQ(restbbgkv(t.m.aktstammsatz, 0, 2), 0);
}

TEST(Beitragsgrenzen, MonthAboveTheCeilingLeavesNothingOver) {
    Svtestfall t(2019, 4);
    t.brutto(900000);
    t.rechnen();
    EXPECT_EQ(restbbgkv(t.m.aktstammsatz, 0, 4), 0);
    EXPECT_EQ(restbbgrv(t.m.aktstammsatz, 0, 4), 0);
    EXPECT_EQ(t.m.zeilenwerte[61], 670000);
}

TEST(Beitragsgrenzen, TrialRunsLeaveTheChainUntouched) {
    for (bool rückrechnung : {false, true}) {
        Svtestfall t(2019, 2);
        restbbgkv(t.m.aktstammsatz, 0, 2) = 12345;
        restbbgrv(t.m.aktstammsatz, 0, 2) = 23456;
        t.e.rückrechnung = rückrechnung;
        t.brutto(200000);
        const Svergebnis r = t.rechnen(Svlaufart::probe);
        EXPECT_TRUE(r.restgrenzenberechnet);
        EXPECT_EQ(restbbgkv(t.m.aktstammsatz, 0, 2), 12345);
        EXPECT_EQ(restbbgrv(t.m.aktstammsatz, 0, 2), 23456);
    }
    // The stored calculation of the same month writes it.
    Svtestfall t(2019, 2);
    t.brutto(200000);
    t.rechnen(Svlaufart::gespeichert);
    EXPECT_EQ(restbbgkv(t.m.aktstammsatz, 0, 2), 253750);
}

TEST(Beitragsgrenzen, NetToGrossSearchMakesNoOneOffPayLiable) {
    Svtestfall t(2019, 2);
    t.e.rückrechnung = true;
    t.brutto(100000);
    t.einmalzahlung(300000);
    const Svergebnis r = t.rechnen(Svlaufart::probe);
    // One-off pay counts as current pay while the search runs.
    EXPECT_EQ(r.svrechenwerte[13], 0);
    EXPECT_EQ(r.svrechenwerte[6], 400000);
}

TEST(Beitragsgrenzen, AnnualViewStoresNothing) {
    Svtestfall t(2019, 12);
    restbbgkv(t.m.aktstammsatz, 0, 11) = 5000;
    t.brutto(100000);
    const Svergebnis r = t.rechnen();
    EXPECT_FALSE(r.restgrenzenberechnet);
    EXPECT_EQ(restbbgkv(t.m.aktstammsatz, 0, 11), 5000);
}

TEST(Gleitzone, JuneAgainstJuly2019ForThePayOf1000Euros) {
    struct Anteile {
        int zeile, element;
        std::int32_t juni_an, juni_ag, juli_an, juli_ag;
    };
    // June: 1000.00 lies above the sliding zone (850.00): half each on the pay.
    // July: BE 961.34 (see the zone tests); per branch total = 2 x r(BE x rate/2), employer
    // r(1000.00 x rate/2), employee the difference: health 14.6 %: 2 x 70.18 - 73.00; care 3.05 %:
    // 2 x 14.66 - 15.25; pension 18.6 %: 2 x 89.40 - 93.00; unemployment 2.5 %: 2 x 12.02 - 12.50.
    const Anteile anteile[] = {
        {37, 0, -7300, 7300, -6736, 7300},
        {38, 1, -1525, 1525, -1407, 1525},
        {39, 2, -9300, 9300, -8580, 9300},
        {40, 3, -1250, 1250, -1154, 1250},
    };
    Svtestfall juni(2019, 5), juli(2019, 6);
    for (Svtestfall* t : {&juni, &juli}) {
        t->gleitzoneoptionen();
        t->brutto(100000);
        t->rechnen();
    }
    for (const auto& a : anteile) {
        EXPECT_EQ(juni.an(a.zeile), a.juni_an) << a.zeile;
        EXPECT_EQ(juni.ag(a.element), a.juni_ag) << a.zeile;
        EXPECT_EQ(juli.an(a.zeile), a.juli_an) << a.zeile;
        EXPECT_EQ(juli.ag(a.element), a.juli_ag) << a.zeile;
    }
    EXPECT_EQ(juli.m.zeilenwerte[61], 100000); // taken before the unemployment zone
    const Svergebnis r = juli.rechnen();
    EXPECT_EQ(r.svrechenwerte[14], 96134);
    EXPECT_EQ(r.svrechenwerte[17], 96134);
    EXPECT_EQ(r.svrechenwerte[31], 96134);
}

TEST(Gleitzone, TransitionZoneSurchargeOnTheTotalBaseAdditionalRateSplit) {
    Svtestfall t(2019, 6);
    t.gleitzoneoptionen();
    t.wahl(26, 3);
    t.e.zusatzbeitragsatz = 0.45f;
    t.brutto(100000);
    t.rechnen();
    // Surcharge r(961.34 x 0.25 %) = 2.40 (2.40335), the employee's alone; additional rate split like
    // the general one: total 2 x r(961.34 x 0.45 %) = 2 x 4.33, employer r(1000.00 x 0.45 %) = 4.50,
    // employee 4.16; the employer's health share 73.00 + 4.50.
    EXPECT_EQ(t.ag(27), -240);
    EXPECT_EQ(t.ag(26), -416);
    EXPECT_EQ(t.an(26), -656);
    EXPECT_EQ(t.ag(0), 7750);
    EXPECT_EQ(t.ag(1), 1525); // r(1000.00 x 1.525 %): the surcharge does not change it
}

TEST(Gleitzone, LeviesOnTheActualPayInTheTransitionZone) {
    Svtestfall t(2019, 6);
    t.gleitzoneoptionen();
    t.m.aktstammsatz.u1pflicht = -1;
    t.m.aktstammsatz.insolvenzgeldpflicht = -1;
    t.brutto(100000);
    t.rechnen();
    EXPECT_EQ(t.ag(29), 3550); // 3.55 % of 1000.00
    EXPECT_EQ(t.ag(41), 60);
}

TEST(Gleitzone, SlidingZone2018InTheRun) {
    // 600.00: 339.615 + 1.2759625 x 150 = 531.009375 -> 531.01. Pension: employer 9.3 % of 600.00 =
    // 55.80, total 2 x 49.38, employee 42.96. The levy base is reduced the same way.
    Svtestfall t(2018, 3);
    t.gleitzoneoptionen();
    t.m.aktstammsatz.u1pflicht = -1;
    t.brutto(60000);
    const Svergebnis r = t.rechnen();
    EXPECT_EQ(t.an(39), -4296);
    EXPECT_EQ(t.ag(2), 5580);
    EXPECT_EQ(t.ag(28), 53101);
    EXPECT_EQ(r.svrechenwerte[31], 53101);
}

TEST(Gleitzone, MonthUnderTheOldRules) {
    // 2017, 600.00, old rules switched on: health by the old rules (300.36 + 1.2491 x 200 = 550.18),
    // pension by the rules from 2013 (337.905 + 1.2802375 x 150 = 529.940625 -> 529.94).
    Svtestfall t(2017, 3);
    t.gleitzoneoptionen();
    t.m.altegleitzone = -1;
    t.brutto(60000);
    const Svergebnis r = t.rechnen();
    EXPECT_EQ(r.svrechenwerte[20], 55018);
    EXPECT_EQ(r.svrechenwerte[24], 52994);
    // Without the switch both use the rules from 2013.
    Svtestfall neu(2017, 3);
    neu.gleitzoneoptionen();
    neu.brutto(60000);
    const Svergebnis rn = neu.rechnen();
    EXPECT_EQ(rn.svrechenwerte[20], 52994);
    EXPECT_EQ(rn.svrechenwerte[24], 52994);
}

TEST(Gleitzone, SaxonyCareZoneKeepsItsOwnSplit) {
    // The zone starts from the unreduced health base, also when the health branch already reduced it.
    // 2018, 600.00, state 13: employer (2 x 1.275 - 1) / 2 = 0.775 % of 600.00 = 4.65; base 531.01;
    // total 2.55 % of 531.01 = 13.540755 -> 13.54; employee 8.89.
    Svtestfall t(2018, 3);
    t.gleitzoneoptionen();
    t.wahl(2, 13);
    t.brutto(60000);
    t.rechnen();
    EXPECT_EQ(t.an(38), -889);
    EXPECT_EQ(t.ag(1), 465);
}

TEST(Gleitzone, UpperEdgeFromJuly2019) {
    for (std::int64_t brutto : {std::int64_t{130000}, std::int64_t{130001}}) {
        Svtestfall t(2019, 6);
        t.gleitzoneoptionen();
        t.brutto(brutto);
        t.rechnen();
        EXPECT_EQ(t.an(39), -12090) << brutto;
        EXPECT_EQ(t.ag(2), 12090) << brutto;
    }
}

TEST(Gleitzone, WorkedCase2020InTheRun) {
    // 2020 (F 0.7547), 800.00 euros: BE 735.07 (see the zone tests).
    // Pension 18.6 %: total 2 x 68.36 = 136.72, employer r(800.00 x 9.3 %) = 74.40, employee 62.32.
    Svtestfall t(2020, 0);
    t.gleitzoneoptionen();
    t.brutto(80000);
    const Svergebnis r = t.rechnen();
    EXPECT_EQ(t.an(39), -6232);
    EXPECT_EQ(t.ag(2), 7440);
    EXPECT_EQ(r.svrechenwerte[31], 73507);
}

TEST(Fehleingaben, ZeroAndNegativePayGiveZeroContributions) {
    for (std::int64_t brutto : {std::int64_t{0}, std::int64_t{-100000}}) {
        for (bool zone : {false, true}) {
            Svtestfall t(2019, 6);
            if (zone) t.gleitzoneoptionen();
            t.m.aktstammsatz.u1pflicht = -1;
            t.brutto(brutto);
            const Svergebnis r = t.rechnen();
            EXPECT_FALSE(r.fehler);
            for (int zeile : {37, 38, 39, 40})
                EXPECT_EQ(t.an(zeile), 0) << brutto << " " << zeile;
            for (int element : {0, 1, 2, 3, 29})
                EXPECT_EQ(t.ag(element), 0) << brutto << " " << element;
        }
    }
}

TEST(Fehleingaben, UnknownFundAndRateZero) {
    Svtestfall t(2019, 6);
    t.gleitzoneoptionen();
    t.kassewählen(99);
    t.m.aktstammsatz.u1pflicht = -1;
    EXPECT_FALSE(t.k.bekannt);
    t.brutto(100000);
    const Svergebnis r = t.rechnen();
    EXPECT_FALSE(r.fehler);
    EXPECT_EQ(t.an(37), 0); // no rate known: no health contribution in the zone
    EXPECT_EQ(t.ag(0), 0);
    EXPECT_EQ(t.ag(29), 0);
    EXPECT_EQ(t.an(39), -8580); // the other branches are unaffected

    Svtestfall null;
    null.j.rvsatz = Waehrung();
    null.brutto(300000);
    null.rechnen();
    EXPECT_EQ(null.an(39), 0);
    EXPECT_EQ(null.ag(2), 0);
}

// Runs the month, which must fail, and checks that it left the month as it was.
void schlägtfehlohnespuren(Svtestfall& t) {
    const Monatsrechnung vorher = t.m;
    const Zeilenbeträge betragvorher = t.zb;
    const Svergebnis r = t.rechnen();
    EXPECT_TRUE(r.fehler);
    EXPECT_EQ(t.m.zeilenwerte, vorher.zeilenwerte);
    EXPECT_EQ(t.m.eingabewerte, vorher.eingabewerte);
    EXPECT_EQ(t.m.monatsrechenwerte, vorher.monatsrechenwerte);
    EXPECT_EQ(t.m.aktstammsatz.monatstabelle1, vorher.aktstammsatz.monatstabelle1);
    EXPECT_EQ(t.zb, betragvorher);
}

TEST(Fehleingaben, OutOfRangeInputWritesNothing) {
    struct Fall {
        int monat, ebene;
        std::int64_t brutto;
    };
    const Fall fälle[] = {{13, 0, 300000}, {-1, 0, 300000}, {0, 3, 300000}, {0, 0, 10000000000000}};
    for (const auto& f : fälle) {
        Svtestfall t;
        t.m.zeilenauswahl[20] = static_cast<std::int16_t>(f.monat);
        t.e.arbeitsebene = f.ebene;
        t.brutto(f.brutto);
        t.m.monatsrechenwerte[0] = 777;
        schlägtfehlohnespuren(t);
    }
}

// Every element of the month arrays and line amounts set to a value of its own, so that a write
// to any of them shows.
void vorbelegen(Svtestfall& t) {
    for (std::size_t i = 0; i < t.m.zeilenwerte.size(); ++i) {
        if (i == 22) continue; // the pay of line 22 is an input
        t.m.zeilenwerte[i] = static_cast<std::int32_t>(1000 + i);
        t.m.eingabewerte[i] = static_cast<std::int32_t>(2000 + i);
    }
    for (std::size_t i = 0; i < t.m.monatsrechenwerte.size(); ++i)
        t.m.monatsrechenwerte[i] = static_cast<std::int32_t>(3000 + i);
    for (std::size_t i = 23; i < t.zb.size(); ++i)
        t.zb[i] = Waehrung::vonganz(static_cast<std::int64_t>(4000 + i));
}

TEST(Fehleingaben, RunFailingAfterTheHealthAndCareBranchesPutsEverythingBack) {
    // A pension rate beyond any range fails in the pension branch (the full rate of a topped-up
    // small job is twice it), after health, care and line 26 have written their values.
    Svtestfall t(2019, 3);
    t.wahl(26, 3);
    t.wahl(39, 3);
    t.brutto(300000);
    vorbelegen(t);
    t.j.rvsatz = Waehrung::vonroh(INT64_MAX / 2 + 1);
    const Zeilenbeträge betragvorher = t.zb;
    schlägtfehlohnespuren(t);

    // The same month with the year's rate computes, and writes.
    Svtestfall gut(2019, 3);
    gut.wahl(26, 3);
    gut.wahl(39, 3);
    gut.brutto(300000);
    vorbelegen(gut);
    EXPECT_FALSE(gut.rechnen().fehler);
    EXPECT_NE(gut.zb[37], betragvorher[37]);
}

TEST(Fehleingaben, RunsWriteOnlyTheDocumentedElements) {
    // What a failed run puts back is this list; a run, failed or not, must write nothing else.
    const std::set<std::size_t> zeilenwerte{26, 27, 37, 38, 39, 40, 49, 58, 59, 61};
    const std::set<std::size_t> eingabewerte{33, 37, 38, 39};
    const std::set<std::size_t> rechenwerte{0, 1, 2, 3, 4, 26, 27, 28, 29, 30, 34, 41};
    const std::set<std::size_t> beträge{26, 29, 33, 37, 38, 39, 40, 41};
    // Each option line through its options (and one beyond), on an ordinary and a low-earner month.
    const std::pair<int, int> zeilen[] = {{2, 16},  {22, 7},  {26, 7}, {29, 2}, {37, 130},
                                          {38, 13}, {39, 14}, {40, 6}, {41, 5}, {52, 13}};
    for (const std::int64_t brutto : {std::int64_t{300000}, std::int64_t{80000}}) {
        for (const auto& [zeile, anzahl] : zeilen) {
            for (int option = 0; option <= anzahl; ++option) {
                Svtestfall t(2020, 4);
                if (brutto < 100000) t.gleitzoneoptionen();
                t.wahl(zeile, zeile == 41 ? 400 + option : option);
                t.m.nr63markiert = -1;
                t.e.zvkumlagebasis = 250000;
                t.brutto(brutto);
                t.einmalzahlung(50000);
                vorbelegen(t);
                const Monatsrechnung vorher = t.m;
                const Zeilenbeträge betragvorher = t.zb;
                t.rechnen();
                for (std::size_t i = 0; i < t.m.zeilenwerte.size(); ++i) {
                    if (!zeilenwerte.contains(i)) {
                        EXPECT_EQ(t.m.zeilenwerte[i], vorher.zeilenwerte[i])
                            << zeile << "/" << option << " " << i;
                    }
                    if (!eingabewerte.contains(i)) {
                        EXPECT_EQ(t.m.eingabewerte[i], vorher.eingabewerte[i])
                            << zeile << "/" << option << " " << i;
                    }
                }
                for (std::size_t i = 0; i < t.m.monatsrechenwerte.size(); ++i)
                    if (!rechenwerte.contains(i)) {
                        EXPECT_EQ(t.m.monatsrechenwerte[i], vorher.monatsrechenwerte[i])
                            << zeile << "/" << option << " " << i;
                    }
                for (std::size_t i = 0; i < t.zb.size(); ++i)
                    if (!beträge.contains(i)) {
                        EXPECT_EQ(t.zb[i], betragvorher[i]) << zeile << "/" << option << " " << i;
                    }
            }
        }
    }
}

TEST(Fehleingaben, UnknownOptionsLeaveLineAndEmployerShare) {
    Svtestfall t;
    t.wahl(37, 200);
    t.wahl(38, -3);
    t.wahl(39, 99);
    t.wahl(40, 50);
    t.m.monatsrechenwerte = {};
    t.m.monatsrechenwerte[0] = 11;
    t.m.monatsrechenwerte[1] = 22;
    t.m.monatsrechenwerte[2] = 33;
    t.m.monatsrechenwerte[3] = 44;
    t.brutto(300000);
    const Svergebnis r = t.rechnen();
    EXPECT_FALSE(r.fehler);
    EXPECT_EQ(t.ag(0), 11);
    EXPECT_EQ(t.ag(1), 22);
    EXPECT_EQ(t.ag(2), 33);
    EXPECT_EQ(t.ag(3), 44);
}

TEST(Unabhaengigkeit, NothingCarriesOverFromTheRunBefore) {
    // Line 26 with an entered care zone reads a reduced base; it must come from this case.
    const auto fallB = [] {
        Svtestfall t(2019, 6);
        t.wahl(38, 8);
        t.wahl(26, 2);
        t.brutto(70000);
        return t;
    };
    Svtestfall allein = fallB();
    const Svergebnis ra = allein.rechnen();

    Svtestfall a(2019, 6);
    a.gleitzoneoptionen();
    a.brutto(120000);
    a.rechnen();
    Svtestfall nachher = fallB();
    const Svergebnis rb = nachher.rechnen();
    EXPECT_EQ(rb.svrechenwerte, ra.svrechenwerte);
    EXPECT_EQ(nachher.an(26), allein.an(26));
    EXPECT_EQ(nachher.m.monatsrechenwerte, allein.m.monatsrechenwerte);
}

} // namespace
} // namespace verdanto
