#include "calc/sonderzahlungen.h"

#include "zeilentestfall.h"

#include "casefiles/monatskennung.h"
#include "casefiles/sonderzahlungvorgaben.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace verdanto {
namespace {

using test::ct;
using test::Zeilenfall;

constexpr int spalte = 20; // grade column of relation 2, pay group 2

// A part-time civil servant of relation 2, pay group 2, state 5.
struct Beamtenfall : Zeilenfall {
    Sonderzahlungssatz& satz = zustand.parameter.aktsonderzahlungssatz;

    explicit Beamtenfall(int monat, float faktor = 0.5f) : Zeilenfall(2, monat) {
        wahl(2, 5);
        wahl(5, 2);
        stand.gruppenspalte = spalte;
        faktoren(faktor);
    }
    static float& zelle(Sonderzahlungssatz::Spalte& s) { return s.at(spalte - 1); }
    void kürzen(int element) { satz.szteilzeitkürzung.at(static_cast<std::size_t>(element - 1)) = 1; }
    void beiderechnen() {
        zeilenbasenberechnen(lauf);
        zeile17basisberechnen(lauf);
    }
};

TEST(Zeilenbasen, OhneSonderzahlungAllesNull) {
    Beamtenfall z(11);
    z.zelle(z.satz.szdezemberfestbetrag) = 100.0f;
    for (int k : {17, 18}) {
        z.tzb(k) = ct(123);
        z.bb(k) = ct(456);
    }
    zeilenbasenberechnen(z.lauf);
    for (int k : {17, 18}) {
        EXPECT_EQ(z.tzb(k), Waehrung{}) << k;
        EXPECT_EQ(z.bb(k), Waehrung{}) << k;
    }
}

TEST(Zeilenbasen, Zeile17MitRegelnUndEigenemBetrag) {
    struct Fall {
        const char* name;
        int option17;
        bool markiert;
        std::initializer_list<int> kürzungen;
        double teilzeit, basis;
    };
    // Pay: line 7 = 300000 (W), 8 = 20000, 9 = 10000 (W), 10 = 5000 (not W); part-time amounts
    // 150000, 10000, 5000, base amounts 75000, 5000, 2500. Columns: 5 % of the pay, 10 % of the
    // family allowance, 25.00 per child, 12.50 fixed. Line 17 = 10000 computed.
    const Fall fälle[] = {
        {"eigener Betrag, T", 7, true, {}, 5000, 2500},
        {"eigener Betrag ohne T", 7, false, {}, 10000, 10000},
        {"nichts gekürzt",
         2,
         true,
         {},
         310000 * 0.05 + 2000 + 5000 + 1250,
         310000 * 0.05 + 2000 + 5000 + 1250},
        {"Bezüge gekürzt",
         2,
         true,
         {1},
         155000 * 0.05 + 2000 + 5000 + 1250,
         77500 * 0.05 + 2000 + 5000 + 1250},
        {"Familienanteil gekürzt", 2, true, {2}, 15500 + 1000 + 5000 + 1250, 15500 + 500 + 5000 + 1250},
        {"Kinder gekürzt", 2, true, {3}, 15500 + 2000 + 2500 + 1250, 15500 + 2000 + 1250 + 1250},
        {"Festbetrag gekürzt", 2, true, {4}, 15500 + 2000 + 5000 + 625, 15500 + 2000 + 5000 + 312.5},
    };
    for (const Fall& f : fälle) {
        Beamtenfall z(3);
        z.wahl(17, f.option17);
        z.t(17, f.markiert);
        z.wert(17, 10000);
        z.wert(7, 300000);
        z.wert(8, 20000);
        z.wert(9, 10000);
        z.wert(10, 5000);
        z.w(7);
        z.w(9);
        z.tzb(7) = ct(150000);
        z.tzb(8) = ct(10000);
        z.tzb(9) = ct(5000);
        z.bb(7) = ct(75000);
        z.bb(8) = ct(5000);
        z.bb(9) = ct(2500);
        z.zelle(z.satz.szlaufendprozent) = 5.0f;
        z.zelle(z.satz.szlaufendfamilienprozent) = 10.0f;
        z.zelle(z.satz.szlaufendkinderbetrag) = 25.0f;
        z.zelle(z.satz.szlaufendfestbetrag) = 12.5f;
        for (int e : f.kürzungen)
            z.kürzen(e);
        zeilenbasenberechnen(z.lauf);
        EXPECT_EQ(z.tzb(17), ct(f.teilzeit)) << f.name;
        zeile17basisberechnen(z.lauf);
        EXPECT_EQ(z.bb(17), ct(f.basis)) << f.name;
    }
}

TEST(Zeilenbasen, KinderanteilMitDreiviertelStelle) {
    Beamtenfall z(3, 0.75f);
    z.wahl(17, 2);
    z.wert(17, 1);
    z.zelle(z.satz.szlaufendkinderbetrag) = 25.0f;
    z.kürzen(3);
    z.beiderechnen();
    EXPECT_EQ(z.tzb(17), ct(3750));
    EXPECT_EQ(z.bb(17), ct(1875));
}

TEST(Zeilenbasen, Juli) {
    struct Fall {
        const char* name;
        int option18;
        std::initializer_list<int> kürzungen;
        double teilzeit, basis;
    };
    // 100.00 fixed, 30.00 per child, line 18 = 8000 with T; factor 0.5.
    const Fall fälle[] = {
        {"Festbetrag ungekürzt", 0, {}, 10000, 10000},
        {"zwei Kinder", 2, {}, 16000, 16000},
        {"Festbetrag gekürzt", 2, {5}, 5000 + 6000, 2500 + 6000},
        {"Kinder gekürzt", 2, {6}, 10000 + 3000, 10000 + 1500},
        {"eigener Betrag", 7, {}, 4000, 2000},
    };
    for (const Fall& f : fälle) {
        Beamtenfall z(6);
        z.wahl(18, f.option18);
        z.wert(18, 8000);
        z.t(18);
        z.zelle(z.satz.szjulifestbetrag) = 100.0f;
        z.zelle(z.satz.szjulikinderbetrag) = 30.0f;
        for (int e : f.kürzungen)
            z.kürzen(e);
        z.beiderechnen();
        EXPECT_EQ(z.tzb(18), ct(f.teilzeit)) << f.name;
        EXPECT_EQ(z.bb(18), ct(f.basis)) << f.name;
    }
}

TEST(Zeilenbasen, DezemberKinderNachLand) {
    struct Fall {
        const char* name;
        int land, jahr, kinder;
        bool gekürzt;
        double teilzeit, basis;
    };
    // 50.00 per child, 200.00 fixed (not reduced), factor 0.5.
    const Fall fälle[] = {
        {"Land 5", 5, 2019, 4, false, 20000 + 20000, 20000 + 20000},
        {"Land 9, zwei Kinder", 9, 2019, 2, false, 20000 + 10000, 20000 + 10000},
        {"Land 9, vier Kinder", 9, 2019, 4, false, 20000 + 10000 + 80000, 20000 + 10000 + 80000},
        {"Land 14, drei Kinder", 14, 2019, 3, false, 20000 + 15000 + 37444, 20000 + 15000 + 37444},
        {"Land 14 im Jahr 2006", 14, 2006, 3, false, 20000 + 15000, 20000 + 15000 + 37444},
        {"Land 14 gekürzt", 14, 2019, 3, true, 20000 + 7500 + 40000, 20000 + 3750 + 37444},
        {"Land 5 gekürzt", 5, 2019, 3, true, 20000 + 7500, 20000 + 3750},
        {"Land 14, zwei Kinder", 14, 2019, 2, false, 20000 + 10000, 20000 + 10000},
    };
    for (const Fall& f : fälle) {
        Beamtenfall z(11);
        z.wahl(2, f.land);
        z.zustand.stand.arbeitsjahr = f.jahr;
        z.wahl(18, f.kinder);
        z.wert(18, 1);
        z.zelle(z.satz.szdezemberkinderbetrag) = 50.0f;
        z.zelle(z.satz.szdezemberfestbetrag) = 200.0f;
        if (f.gekürzt) z.kürzen(10);
        z.beiderechnen();
        EXPECT_EQ(z.tzb(18), ct(f.teilzeit)) << f.name;
        EXPECT_EQ(z.bb(18), ct(f.basis)) << f.name;
        // A second calculation gives the same, it never adds onto the first.
        z.beiderechnen();
        EXPECT_EQ(z.tzb(18), ct(f.teilzeit)) << f.name;
    }
}

TEST(Zeilenbasen, DezemberbezügeMaßgeblich) {
    Beamtenfall z(11);
    z.satz.szbemessung[0] = 1;
    z.wahl(18, 1);
    z.wert(18, 1);
    z.wert(7, 300000);
    z.wert(8, 20000);
    z.w(7);
    z.tzb(7) = ct(150000);
    z.tzb(8) = ct(10000);
    z.bb(7) = ct(75000);
    z.bb(8) = ct(5000);
    z.tzb(17) = ct(999);
    z.zelle(z.satz.szdezemberprozent) = 10.0f;
    z.zelle(z.satz.szdezemberfamilienprozent) = 50.0f;
    z.zelle(z.satz.szdezemberfestbetrag) = 100.0f;
    z.zelle(z.satz.szdezemberkinderbetrag) = 20.0f;
    z.kürzen(7);
    z.kürzen(9);
    z.beiderechnen();
    EXPECT_EQ(z.tzb(17), Waehrung{});
    EXPECT_EQ(z.tzb(18), ct(15000 + 10000 + 5000 + 2000));
    EXPECT_EQ(z.bb(18), ct(7500 + 10000 + 2500 + 2000));
}

// December when all monthly pays of the year count: eleven stored months and December.
struct Jahresfall : Beamtenfall {
    Jahresfall() : Beamtenfall(11) {
        monatsdateienöffnen();
        satz.szbemessung[1] = 1;
        zelle(satz.szdezemberprozent) = 10.0f;
        zelle(satz.szdezemberfamilienprozent) = 50.0f;
        zelle(satz.szdezemberfestbetrag) = 10.0f;
        zelle(satz.szdezemberkinderbetrag) = 2.0f;
        wahl(18, 1);
        wert(18, 1);
        wert(7, 300000);
        wert(8, 20000);
        w(7);
        w(8);
        tzb(7) = ct(150000);
        tzb(8) = ct(10000);
        bb(7) = ct(75000);
        bb(8) = ct(5000);
        for (int monat = 1; monat <= 11; ++monat)
            monatspeichern(monat, gespeichert({{7, 300000, 150000, 120000}, {8, 20000, 10000, 8000}}));
    }
};

TEST(Zeilenbasen, AlleMonatsbezügeMaßgeblich) {
    Jahresfall z;
    z.zustand.rechnung.aktmonatssatz.werte[7] = 4711;
    z.beiderechnen();
    // Full amounts: 11 x (30000 + 10000) + December 30000 + 10000; fixed 12 x 1000; child 2400.
    EXPECT_EQ(z.tzb(17), ct(12 * 10000));
    EXPECT_EQ(z.tzb(18), ct(12 * 30000 + 12 * 1000 + 2400));
    EXPECT_EQ(z.bb(17), ct(12 * 10000));
    EXPECT_EQ(z.bb(18), ct(12 * 30000 + 12000 + 2400));
    EXPECT_EQ(z.lauf.wahl(18), 1);
    EXPECT_EQ(z.lauf.wahl(4), 2);
    EXPECT_EQ(z.stand.gruppenspalte, spalte);
    EXPECT_EQ(z.zustand.rechnung.aktmonatssatz.werte[7], 4711); // the record buffer is not touched
}

TEST(Zeilenbasen, AlleMonatsbezügeMitGekürztenBeträgen) {
    Jahresfall z;
    z.kürzen(7);
    z.kürzen(9);
    z.kürzen(10);
    z.beiderechnen();
    // Part-time: stored bases 11 x (12000 + 4000), December's part-time amounts 15000 + 5000;
    // fixed 12 x 500, child 1200. Base: stored computed amounts and December's base amounts,
    // fixed 12000 x 0.25, child 2400 x 0.25.
    EXPECT_EQ(z.tzb(17), ct(11 * 4000 + 5000));
    EXPECT_EQ(z.tzb(18), ct(11 * 12000 + 15000 + 6000 + 1200));
    EXPECT_EQ(z.bb(17), ct(11 * 4000 + 2500));
    EXPECT_EQ(z.bb(18), ct(11 * 12000 + 7500 + 3000 + 600));
}

TEST(Zeilenbasen, MonatEinesAnderenLandesZähltNichtUndSchaltetAufBetrag) {
    Jahresfall z;
    Monatssatz anders = z.gespeichert({{7, 300000, 150000, 120000}});
    anders.auswahlelement(2) = 7;
    z.monatspeichern(4, anders);
    z.beiderechnen();
    EXPECT_EQ(z.lauf.wahl(18), 7);
    EXPECT_EQ(z.tzb(17), ct(11 * 10000));
    EXPECT_EQ(z.tzb(18), ct(11 * 30000 + 11 * 1000 + 2400));
}

TEST(Zeilenbasen, StufeJedesMonatsWähltDieSpalte) {
    Jahresfall z;
    // Month 3 stored in pay group 3 (column 21), where December's percentage is 20 %.
    Monatssatz satz = z.gespeichert({{7, 300000, 150000, 120000}});
    satz.auswahlelement(5) = 3;
    z.monatspeichern(3, satz);
    z.satz.szdezemberprozent.at(21 - 1) = 20.0f;
    zeilenbasenberechnen(z.lauf);
    EXPECT_EQ(z.tzb(17), ct(11 * 10000));
    // That month's fixed amount is the one of its column (none).
    EXPECT_EQ(z.tzb(18), ct(12 * 30000 + 30000 + 11 * 1000 + 2400));
    EXPECT_EQ(z.lauf.wahl(5), 2);
}

TEST(Zeilenbasen, BeideRegelnMaßgeblichNimmtAlleMonate) {
    Jahresfall z;
    z.satz.szbemessung[0] = 1;
    z.beiderechnen();
    EXPECT_EQ(z.tzb(18), ct(12 * 30000 + 12 * 1000 + 2400));
}

TEST(Zeilenbasen, BundesversorgungsempfängerMitKrankenversicherungsabzug) {
    Jahresfall z;
    z.wahl(21, 3);
    z.zustand.rechnung.aktstammsatz.monatsmerker[11] = "j";
    z.kürzen(7);
    z.zustand.parameter.bbgkv = {450000.0f, 450000.0f};
    // The federal record lies in the special-payment file (record 3 x 20 + 18 in 2019).
    z.zustand.dateien.sonderzahlungsdatei.emplace(z.ordner / "sonderzahlung.vee",
                                                  Sonderzahlungssatz::satzlaenge, Dateimodus::anlegen);
    satzablegen(*z.zustand.dateien.sonderzahlungsdatei, 78, z.satz);
    // The state's record in memory differs; the months under federal law do not use it.
    z.zelle(z.satz.szdezemberprozent) = 99.0f;
    zeilenbasenberechnen(z.lauf);
    const double b18 = 11 * 12000 + 15000 + 12 * 1000 + 2400;
    const double s = 11 * 128000.0 + 150000 + 10000 + b18;
    EXPECT_EQ(z.tzb(17), ct(11 * 4000 + 5000));
    EXPECT_EQ(z.tzb(18), ct(b18 - s * 0.0085));

    // Above the health ceiling the deduction stops at 12 months of it.
    z.zustand.parameter.bbgkv = {100000.0f, 100000.0f};
    zeilenbasenberechnen(z.lauf);
    EXPECT_EQ(z.tzb(18), ct(b18 - 1200000 * 0.0085));
}

// A federal pensioner (line 21 option 3) of 2019 whose months are marked by choosing the federal
// service on line 2, as the line input and a new case mark them. The federal special-payment record
// pays nothing (the payment is part of the monthly pay); the care share is deducted from it:
// § 4a Bundessonderzahlungsgesetz ("Abzug für Pflegeleistungen", inserted by the Act on the
// equivalent transfer of social care insurance rules into civil-service law of 2004): 0.85 % of the
// year's pension including the special payment, at most of the annual contribution ceiling. The
// ceiling of health and care insurance 2019 is 54,450.00 euros a year, 4,537.50 a month
// (Sozialversicherungs-Rechengrößenverordnung 2019, BGBl. I 2018 S. 2024).
TEST(Zeilenbasen, BundesversorgungsempfängerDurchDieMonatsmarken) {
    struct Fall {
        const char* name;
        std::int32_t ruhegehalt; // the pension paid each month, cents
        double abzug;            // hand-computed, cents
    };
    const Fall fälle[] = {
        // 12 x 2,400.00 = 28,800.00; 0.85 % = 244.80.
        {"unter der Grenze", 240000, -24480},
        // 12 x 5,000.00 = 60,000.00 above 54,450.00; 0.85 % of 54,450.00 = 462.825 (the part-time
        // amount keeps the fraction of a cent; it is rounded where the gross pay takes it).
        {"über der Grenze", 500000, -46282.5},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.name);
        Beamtenfall z(11, 0.6f);
        z.monatsdateienöffnen();
        z.wahl(2, 3);
        z.wahl(21, 3);
        z.wahl(18, 0);
        z.satz = sonderzahlungvorgabe(2019, 3);
        z.zustand.parameter.bbgkv = {453750.0f, 453750.0f};
        z.zustand.dateien.sonderzahlungsdatei.emplace(z.ordner / "sonderzahlung.vee",
                                                      Sonderzahlungssatz::satzlaenge, Dateimodus::anlegen);
        satzablegen(*z.zustand.dateien.sonderzahlungsdatei, sonderzahlungssatznummer(2019, 3), z.satz);
        const std::int32_t voll = f.ruhegehalt * 5 / 3; // the pay the pension is 60 % of
        for (int monat = 1; monat <= 11; ++monat)
            z.monatspeichern(monat, z.gespeichert({{7, voll, f.ruhegehalt, f.ruhegehalt}}));
        z.wert(7, voll);
        z.w(7);
        z.tzb(7) = ct(f.ruhegehalt);
        z.bb(7) = ct(f.ruhegehalt);

        // Without marks (a case stored before they were kept) the deduction does not apply.
        sonderzahlungberechnen(z.lauf);
        zeilenbasenberechnen(z.lauf);
        EXPECT_EQ(z.tzb(18), Waehrung{});

        // Choosing the federal service in January marks the whole year.
        z.wahl(20, 0);
        ASSERT_TRUE(monatskennungsetzen(z.m()));
        z.wahl(20, 11);
        sonderzahlungberechnen(z.lauf);
        zeilenbasenberechnen(z.lauf);
        EXPECT_EQ(z.tzb(18), ct(f.abzug));
        EXPECT_EQ(z.tzb(17), Waehrung{});
    }
}

// A month file or the special-payment file that cannot be read counts as empty: the month adds
// nothing and switches line 18 to its typed amount, the federal record gives nothing.
TEST(Zeilenbasen, UnlesbareDateienZählenAlsLeer) {
    Jahresfall z;
    z.zustand.dateien.monat(4).schliessen();
    EXPECT_NO_THROW(z.beiderechnen());
    EXPECT_EQ(z.lauf.wahl(18), 7);
    EXPECT_EQ(z.tzb(17), ct(11 * 10000));
    EXPECT_EQ(z.tzb(18), ct(11 * 30000 + 11 * 1000 + 2400));

    Jahresfall bund;
    bund.zustand.rechnung.aktstammsatz.monatsmerker[11] = "j";
    bund.zustand.dateien.sonderzahlungsdatei.emplace(bund.ordner / "sonderzahlung.vee",
                                                     Sonderzahlungssatz::satzlaenge, Dateimodus::anlegen);
    bund.zustand.dateien.sonderzahlungsdatei->schliessen();
    EXPECT_NO_THROW(zeilenbasenberechnen(bund.lauf));
    EXPECT_EQ(bund.tzb(17), Waehrung{});
    EXPECT_EQ(bund.tzb(18), Waehrung{});
}

TEST(Zeilenbasen, Februarregel) {
    Beamtenfall z(1);
    z.wahl(2, 4);
    z.wahl(17, 7);
    z.wahl(18, 3);
    z.wert(17, 1000);
    z.wert(18, 10001);
    z.t(18);
    zeilenbasenberechnen(z.lauf);
    EXPECT_EQ(z.tzb(18), ct(10001));
    EXPECT_EQ(z.bb(18), ct(5000.5));
    // With line 17 computed, the part-time amounts restart after the February rule.
    z.wahl(17, 0);
    zeilenbasenberechnen(z.lauf);
    EXPECT_EQ(z.tzb(18), Waehrung{});
    zeile17basisberechnen(z.lauf);
    EXPECT_EQ(z.bb(18), ct(5000.5));
}

TEST(Zeilenbasen, UnbrauchbareParameterGebenNull) {
    for (const int gruppe : {0, 35, -3}) {
        Beamtenfall z(11);
        z.stand.gruppenspalte = gruppe;
        z.wahl(18, 2);
        z.wert(18, 1);
        for (auto& wert : z.satz.szdezemberfestbetrag)
            wert = 100.0f;
        z.beiderechnen();
        EXPECT_EQ(z.tzb(18), Waehrung{}) << gruppe;
        EXPECT_EQ(z.bb(18), Waehrung{}) << gruppe;
    }
    Beamtenfall z(11);
    z.wahl(18, 2);
    z.wert(18, 1);
    z.zelle(z.satz.szdezemberfestbetrag) = std::numeric_limits<float>::quiet_NaN();
    z.zelle(z.satz.szdezemberkinderbetrag) = std::numeric_limits<float>::infinity();
    z.beiderechnen();
    EXPECT_EQ(z.tzb(18), Waehrung{});
    EXPECT_EQ(z.bb(18), Waehrung{});
}

} // namespace
} // namespace verdanto
