// The full month calculation of a federal civil servant with the tariff files the program ships: base
// pay and family allowance to the cent as the published tables give them.

#include "rechenfall.h"

#include "calc/kleinesetzer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using namespace verdanto;
using namespace verdanto::test;

namespace {

// A civil servant of table A (relation 0) in `bereich`: group, step and family as given, no post
// allowance, and nothing else that adds to the pay.
void beamtenmonatwählen(Monatsrechnung& m, int bereich, int gruppe, int stufe, int familie) {
    wahl(m, 2, bereich);
    wahl(m, 3, 0);
    wahl(m, 4, 0);
    wahl(m, 5, gruppe);
    wahl(m, 7, stufe);
    wahl(m, 8, familie);
    wahl(m, 9, 3); // no post allowance
    for (const int zeile : {10, 11, 12, 13, 14, 17, 18})
        wahl(m, zeile, 0);
}

// A case of a state (Baden-Württemberg) whose pay rows are not shipped: civil servant A 9 step 3.
void landohnetabellea9(Monatsrechnung& m, int) {
    wahl(m, 2, 0);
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
            beamtenmonatwählen(m, b.bereich, b.gruppe, b.stufe, b.familie);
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
        landohnetabellea9(m, monat);
        wahl(m, 2, 3);
    };
    f.monatrechnen(0, a9);
    EXPECT_EQ(f.gespeichert(0).werte[7], 0);
    EXPECT_EQ(tabellenlücken(f), 1u) << "the missing row is reported, not passed off as a result";
    f.monatrechnen(2, a9);
    EXPECT_EQ(f.gespeichert(2).werte[7], 301623) << "March is whole";
    EXPECT_EQ(tabellenlücken(f), 0u) << "and has no gap";
}

TEST(AusgelieferteTarifeImMonat, BundesfallOhneMeldung) {
    Rechenfall f(VERDANTO_TARIFORDNER);
    f.monatrechnen(2, [](Monatsrechnung& m, int monat) {
        landohnetabellea9(m, monat);
        wahl(m, 2, 3);
    });
    EXPECT_EQ(f.gespeichert(2).werte[7], 301623);
    EXPECT_EQ(tabellenlücken(f), 0u);
}

TEST(AusgelieferteTarifeImMonat, LandesfallOhneTabelleNenntDieLueckeJedesMal) {
    Rechenfall f(VERDANTO_TARIFORDNER);
    f.monatrechnen(2, landohnetabellea9);
    EXPECT_EQ(f.gespeichert(2).werte[7], 0) << "the result stays as it is";
    EXPECT_EQ(tariflücken(f), (std::vector<Tariflücke>{{7, 2}})) << "base pay, step option 2";
    // The same case month calculated again still misses it; the result panel says so, no box.
    f.monatrechnen(2, landohnetabellea9);
    EXPECT_EQ(tabellenlücken(f), 1u);
    EXPECT_TRUE(f.meldungen.aufrufe.empty());
}

TEST(AusgelieferteTarifeImMonat, FortschreibungOhneMeldungsfenster) {
    Rechenfall f(VERDANTO_TARIFORDNER);
    f.monatrechnen(0, [](Monatsrechnung& m, int monat) {
        landohnetabellea9(m, monat);
        // The state was chosen last; the carry-forward repeats that in February to December.
        m.änderung = Änderung{};
        m.änderung.änderungscode = 100 + 2;
        m.änderung.änderungsauswahl = 0;
    });
    EXPECT_EQ(tabellenlücken(f), 1u);
    f.rechner.änderungfortschreiben(f.zustand);
    for (int monat = 0; monat < 12; ++monat)
        EXPECT_EQ(f.gespeichert(monat).werte[7], 0) << monat;
    EXPECT_EQ(tabellenlücken(f), 1u) << "December, calculated last, misses its base pay too";
    EXPECT_TRUE(f.meldungen.aufrufe.empty());
}

// Civil servants of Hessen (area 7) and Bavaria (area 1) through the month calculation: the base pay of
// the state's table A, and no family allowance of the state (the notice names it).
//   Hessen A 9 Stufe 5, March 2019: HBesG Anlage IV of 1 July 2016 2 746,72, raised by 2 % at least
//   75 EUR (1 July 2017) to 2 821,72, by 2,2 % (1 February 2018) to 2 883,80, by 3,2 % (1 March 2019)
//   to 2 976,08;
//   Bavaria A 12 Stufe 6, January 2020: BayBesG Anlage 3 of 1 January 2014 3 683,62, raised by 2,1 %,
//   2,3 %, 2 %, 2,35 %, 3,2 % and 3,2 % (no minimum reached) to 4 277,83.
TEST(AusgelieferteTarifeImMonat, LandesbeamteHessenUndBayern) {
    struct Landesfall {
        const char* was;
        int jahr, monatsindex, bereich, gruppe, stufe, familie;
        std::int32_t grundgehalt;
        std::vector<Tariflücke> lücken;
    };
    const std::vector<Landesfall> fälle = {
        {"Hessen A 9 Stufe 5, März 2019, ledig", 2019, 2, 7, 9, 4, 0, 297608, {}},
        {"Hessen A 9 Stufe 5, März 2019, verheiratet", 2019, 2, 7, 9, 4, 1, 297608, {{8, 1}}},
        {"Bayern A 12 Stufe 6, Januar 2020, ledig", 2020, 0, 1, 14, 5, 0, 427783, {}},
        {"Bayern A 12 Stufe 6, Januar 2020, verheiratet", 2020, 0, 1, 14, 5, 1, 427783, {{8, 1}}},
        {"Bayern A 2 (keine Gruppe des Landes)", 2020, 0, 1, 0, 0, 0, 0, {{7, 0}}},
    };
    for (const Landesfall& l : fälle) {
        Rechenfall f(VERDANTO_TARIFORDNER, l.jahr);
        f.monatrechnen(l.monatsindex, [&l](Monatsrechnung& m, int) {
            beamtenmonatwählen(m, l.bereich, l.gruppe, l.stufe, l.familie);
            wahl(m, 6, 0);
        });
        const Monatssatz s = f.gespeichert(l.monatsindex);
        EXPECT_EQ(s.werte[7], l.grundgehalt) << l.was;
        EXPECT_EQ(s.werte[8], 0) << l.was;
        EXPECT_EQ(tariflücken(f), l.lücken) << l.was;
    }
}

// Whole months of a federal A 9 (middle service, option 9) step 5 (option 4), area 3, through the
// month calculation. Expected amounts from the shipped tables:
//   base pay: BBesG Anlage IV in force from 1 March 2018 (bbesg_2018-03-01.csv), A 9 step 5 3.305,60;
//             from 1 March 2015 (bbesg_2015-03-01.csv, in force to February 2016) 3.068,43;
//   family allowance: Anlage V from 1 March 2018, Stufe 1 (married) 143,34; the program ships no
//             family allowance before February 2017 (data/tarifquellen/tarifplan.txt).
struct A9fall {
    const char* was;
    int jahr, monatsindex;
    int familie; // option of line 8: 1 married, 3 married with two children
    std::int32_t grundgehalt, familienzuschlag;
    std::vector<Tariflücke> lücken; // what the result panel names
};

void a9stufe5(Monatsrechnung& m, int familie) {
    wahl(m, 2, 3);
    wahl(m, 3, 0);
    wahl(m, 4, 0);
    wahl(m, 5, 9);
    wahl(m, 6, 0);
    wahl(m, 7, 4);
    wahl(m, 8, familie);
    wahl(m, 9, 3); // the federal post allowance is part of the base pay
    for (const int zeile : {10, 11, 12, 13, 14, 17, 18})
        wahl(m, zeile, 0);
}

TEST(AusgelieferteTarifeImMonat, FamilienzuschlagUndSeineLuecke) {
    const std::vector<A9fall> fälle = {
        {"verheiratet ohne Kinder, Januar 2019", 2019, 0, 1, 330560, 14334, {}},
        // A month whose family allowance is not shipped (January 2016): married with two children
        // needs Stufe 3, which the row lacks; the base pay is there. (From April 2019 the program
        // ships no family allowance either, until its table is added: 400,42 then, Stufe 3 of the
        // table from 1 April 2019.)
        {"verheiratet, zwei Kinder, Januar 2016", 2016, 0, 3, 306843, 0, {{8, 3}}},
    };
    for (const A9fall& a : fälle) {
        Rechenfall f(VERDANTO_TARIFORDNER, a.jahr);
        f.monatrechnen(a.monatsindex, [&a](Monatsrechnung& m, int) { a9stufe5(m, a.familie); });
        const Monatssatz s = f.gespeichert(a.monatsindex);
        EXPECT_EQ(s.werte[7], a.grundgehalt) << a.was;
        EXPECT_EQ(s.werte[8], a.familienzuschlag) << a.was;
        EXPECT_EQ(s.werte[22], a.grundgehalt + a.familienzuschlag) << a.was << ": gross pay";
        EXPECT_EQ(tariflücken(f), a.lücken) << a.was;
    }
}

// A civil servant exempt from statutory health and care insurance (line 37 "Befreit von der
// KV-Pflicht", line 38 "Keine Pflegeversicherung") owes neither the additional health rate nor the
// childless surcharge (§ 242 SGB V and § 55 Abs. 3 SGB XI bind only the insured), whatever line 26
// (shown 42) asks for, computed or entered.
TEST(AusgelieferteTarifeImMonat, BefreiterBeamterZahltKeineZusaetze) {
    for (const int zusatz : {1, 2, 3, 4, 5, 6}) {
        Rechenfall f(VERDANTO_TARIFORDNER);
        f.monatrechnen(0, [zusatz](Monatsrechnung& m, int) {
            a9stufe5(m, 1);
            wahl(m, 37, 123);
            wahl(m, 52, 3);
            wahl(m, 38, 4);
            wahl(m, 39, 1);
            wahl(m, 40, 2);
            wahl(m, 26, zusatz);
            eingabe(m, 26, -1492); // an amount typed earlier
        });
        const Monatssatz s = f.gespeichert(0);
        EXPECT_EQ(s.werte[26], 0) << "line 26 option " << zusatz;
        for (const int zeile : {37, 38, 39, 40})
            EXPECT_EQ(s.werte[static_cast<std::size_t>(zeile)], 0) << zeile;
        EXPECT_EQ(s.werte[22], 330560 + 14334);
    }
}

// Line 36 "Keine Kirchensteuer" (option 2) carried into the later months: the church tax of their
// last calculation is not kept as the amount of the line, the church tax is 0,00.
TEST(AusgelieferteTarifeImMonat, KeineKirchensteuerGibtNull) {
    Rechenfall f(VERDANTO_TARIFORDNER);
    const auto fall = [](Monatsrechnung& m, int) {
        a9stufe5(m, 1);
        wahl(m, 33, 0); // class I, no child allowance: a church tax of 9 % of the wage tax is due
        wahl(m, 36, 1);
    };
    for (int monat = 0; monat < 3; ++monat)
        f.monatrechnen(monat, fall);
    ASSERT_LT(f.gespeichert(1).werte[36], 0) << "February had church tax";
    f.monatrechnen(0, [](Monatsrechnung& m, int monat) {
        a9stufe5(m, 1);
        wahl(m, 33, 0);
        wahl(m, 36, 2);
        kirchensteuereingabeleeren(m); // what choosing it on the line does
        (void)monat;
        m.änderung = Änderung{};
        m.änderung.änderungscode = 100 + 36;
        m.änderung.änderungsauswahl = 2;
    });
    EXPECT_EQ(f.gespeichert(0).werte[36], 0) << "January, chosen there";
    f.rechner.änderungfortschreiben(f.zustand);
    for (int monat = 1; monat < 3; ++monat) {
        const Monatssatz s = f.gespeichert(monat);
        EXPECT_EQ(s.auswahl[36 - 1], 2) << monat;
        EXPECT_EQ(s.werte[36], 0) << monat;
    }
}

// Hessen pays its civil servants of A 2 to A 8 a jährlicher Festbetrag of 166,17 EUR (325 DM) with the
// pay of July (§ 7 Abs. 1 HSZG, in this wording in force from 1 March 2014 to 2024). A fresh user area's
// defaults give it to a Hessian A 8 (option 8) in July in line 18 at full time, to the cent; A 9
// (option 9) gets none, and neither does A 8 in June.
TEST(AusgelieferteTarifeImMonat, HessenJaehrlicherFestbetragImJuli) {
    struct Julifall {
        const char* was;
        int jahr, monatsindex, gruppe;
        std::int32_t zeile18;
    };
    const std::vector<Julifall> fälle = {
        {"A 8, Juli 2019", 2019, 6, 8, 16617}, {"A 8, Juli 2020", 2020, 6, 8, 16617},
        {"A 8, Juli 2017", 2017, 6, 8, 16617}, {"A 8, Juni 2019", 2019, 5, 8, 0},
        {"A 9, Juli 2019", 2019, 6, 9, 0},
    };
    for (const Julifall& j : fälle) {
        Rechenfall f(VERDANTO_TARIFORDNER, j.jahr);
        f.monatrechnen(j.monatsindex, [&j](Monatsrechnung& m, int) {
            beamtenmonatwählen(m, 7, j.gruppe, 0, 0);
            wahl(m, 6, 0);
        });
        EXPECT_EQ(f.gespeichert(j.monatsindex).werte[18], j.zeile18) << j.was;
    }
}

} // namespace
