// The employees' top-up from given results of the trial runs: the minimum-net lookup, the statutory
// and tariff top-ups and the additional pension contributions. The run results and the table values
// are fixtures; every expected figure is worked out by hand below from the rules of the TV ATZ (§ 5
// Abs. 1, 2 and 4: 20 % top-up, 83 % minimum net, additional pension contributions up to 90 % of the
// full-time pay), § 3 Abs. 1 Nr. 1 AltTZG (20 % of the regular pay) and the 2019 pension figures
// (West ceiling 6.700 euros a month, rate 18.6 %: Sozialversicherungs-Rechengrößenverordnung 2019,
// Beitragssatzverordnung 2019).

#include "assistants/parttimeretirement/tvatzergebnis.h"

#include <gtest/gtest.h>

namespace verdanto::test {
namespace {

Waehrung cent(std::int64_t c) {
    return Waehrung::vonganz(c);
}
Waehrung eur(const char* text) {
    return *Waehrung::vontext(text);
}

// A table of `n` records whose record `k` holds `klasse1` for class I and 1..4 elsewhere.
Mindestnettotabelle tariftabelle(int n, int k, std::int32_t klasse1) {
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(n) * Mindestnettosatz::satzlaenge);
    const auto anfang = static_cast<std::size_t>(k - 1) * Mindestnettosatz::satzlaenge;
    for (int b = 0; b < 4; ++b)
        bytes[anfang + static_cast<std::size_t>(b)] =
            static_cast<std::uint8_t>(static_cast<std::uint32_t>(klasse1) >> (8 * b));
    Mindestnettotabelle t(Mindestnettoart::tarif);
    t.setzen(std::move(bytes));
    return t;
}

struct Tabelle : ::testing::Test {
    Arbeitstabelle t{};
    Waehrung& z(std::size_t s, std::size_t r) { return t.at(s).at(r); }
};

// Relevant amount 5.312,00 euros: record 531200 / 500 = 1062 of MNET2, class I 2.000,00 euros.
TEST_F(Tabelle, TarifminimumNachVorgabeprozent) {
    struct Fall {
        int prozent;
        std::int64_t zeile34; // cents
    };
    // 200.000 / 0.83 * 83 / 100 = 200.000; 200.000 / 0.83 * 90 / 100 = 216.867,469.. -> R 216.867
    for (const Fall f : {Fall{83, 200000}, Fall{90, 216867}}) {
        t = {};
        z(atztarifmindest, 22) = cent(531200);
        ASSERT_TRUE(atzmindestnettoeintragen(t, atztarifmindest, tariftabelle(1062, 1062, 200000), 3));
        EXPECT_EQ(z(atztarifmindest, 31), cent(200000));
        atzaufstockungsergebnis(t, f.prozent, 10, 2, true);
        EXPECT_EQ(z(atztarifmindest, 34), cent(f.zeile34)) << f.prozent;
    }
}

// Minimum 200.000, net 150.000, 20 % 30.000: additional 200.000 - 150.000 - 30.000 = 20.000, total
// 30.000 + 20.000 = 50.000.
TEST_F(Tabelle, AufstockungAufDasMindestnetto) {
    z(atztarifmindest, 31) = cent(200000);
    z(atztariffiktiv, 31) = cent(150000);
    z(atztarifbasis, 32) = cent(30000);
    atzaufstockungsergebnis(t, 83, 10, 2, true);
    EXPECT_EQ(z(atztariffiktiv, 34), cent(20000));
    EXPECT_EQ(z(atzteilzeitspalte, 34), cent(20000));
    EXPECT_EQ(z(atzteilzeitspalte, 32), cent(30000));
    EXPECT_EQ(z(atztariffiktiv, 35), cent(200000));
    EXPECT_EQ(z(10, 10), cent(50000));
}

// Relation 32: net 180.000 + 34 % 51.000 = 231.000 above the minimum 200.000: 200.000 - 231.000.
TEST_F(Tabelle, Verhältnis32ÜberDemMindestnetto) {
    z(atztarifmindest, 31) = cent(200000);
    z(atztariffiktiv, 31) = cent(180000);
    z(atztarifbasis, 32) = cent(51000);
    atzaufstockungsergebnis(t, 83, 32, 2, true);
    EXPECT_EQ(z(atztariffiktiv, 34), cent(-31000));
}

// No tariff table value: line 43 gets the 20 % only, whatever the relation.
TEST_F(Tabelle, OhneTarifwertNurZwanzigProzent) {
    for (const int verhältnis : {10, 32}) {
        t = {};
        z(atztarifmindest, 22) = cent(531200);
        EXPECT_FALSE(atzmindestnettoeintragen(t, atztarifmindest, tariftabelle(1061, 1, 1), 0));
        EXPECT_FALSE(
            atzmindestnettoeintragen(t, atztarifmindest, Mindestnettotabelle(Mindestnettoart::tarif), 0));
        z(atztariffiktiv, 31) = cent(150000);
        z(atztarifbasis, 32) = cent(30000);
        atzaufstockungsergebnis(t, 83, verhältnis, 2, false);
        EXPECT_EQ(z(atztariffiktiv, 34), Waehrung{});
        EXPECT_EQ(z(10, 10), cent(30000)) << verhältnis;
    }
}

// § 3 Abs. 1 Nr. 1 a AltTZG: 20 % of 2.300,00 = 460,00; the TV ATZ's 34 % for relation 32 = 782,00.
TEST_F(Tabelle, ZwanzigProzent) {
    z(atzgesetzbasis, 22) = z(atztarifbasis, 22) = cent(230000);
    atzzwanzigprozenteintragen(t, atzgesetzbasis, 32);
    atzzwanzigprozenteintragen(t, atztarifbasis, 10);
    EXPECT_EQ(z(atzgesetzbasis, 32), cent(46000));
    EXPECT_EQ(z(atztarifbasis, 32), cent(46000));
    atzzwanzigprozenteintragen(t, atztarifbasis, 32);
    EXPECT_EQ(z(atztarifbasis, 32), cent(78200));
}

// Statute: table value 1.400,00 for 70 %; the fictitious net 1.000,00 and 20 % 200,00 leave 200,00.
TEST_F(Tabelle, GesetzlicheAufstockung) {
    z(atzgesetzmindest, 22) = cent(400000);
    Mindestnettotabelle g(Mindestnettoart::gesetz);
    std::vector<std::uint8_t> bytes(800 * Mindestnettosatz::satzlaenge);
    const std::size_t a = 799 * Mindestnettosatz::satzlaenge; // record 400000 / 500 = 800
    const std::uint32_t wert = 140000;
    for (int b = 0; b < 4; ++b)
        bytes[a + static_cast<std::size_t>(b)] = static_cast<std::uint8_t>(wert >> (8 * b));
    g.setzen(std::move(bytes));
    ASSERT_TRUE(atzmindestnettoeintragen(t, atzgesetzmindest, g, 0));
    EXPECT_EQ(z(atzgesetzmindest, 31), eur("200000")); // 140.000 / 0.7
    EXPECT_EQ(z(atzgesetzmindest, 33), cent(140000));
    z(atzgesetzfiktiv, 31) = cent(100000);
    z(atzgesetzbasis, 32) = cent(20000);
    atzaufstockungsergebnis(t, 83, 10, 4, false);
    EXPECT_EQ(z(atzgesetzfiktiv, 33), cent(20000));
    EXPECT_EQ(z(atzteilzeitspalte, 33), cent(20000));
    EXPECT_EQ(z(atzteilzeitspalte, 34), Waehrung{});
}

struct Rentenblock : Tabelle {
    const std::int64_t bbgrv = 670000;
    const Waehrung rvsatz = eur("9.3"); // employee half of 18.6 %

    void monat(std::int64_t vollzeit, std::int64_t teilzeit, std::int64_t einmalvoll,
               std::int64_t einmalteil) {
        z(atzvollzeitspalte, 21) = cent(vollzeit + einmalvoll);
        z(atzteilzeitspalte, 21) = cent(teilzeit + einmalteil);
        z(atzgesetzmindest, 11) = cent(einmalvoll);
        z(atzteilzeitspalte, 11) = cent(einmalteil);
        z(atzgesetzmindest, 22) = cent(vollzeit);
    }
};

// January, full time 4.000, part time 2.000: 90 % = 3.600, base 1.600, 2 x 1.600 x 9,3 % = 297,60.
TEST_F(Rentenblock, Januar) {
    monat(400000, 200000, 0, 0);
    atzrentenblockberechnen(t, bbgrv, rvsatz, {});
    EXPECT_EQ(z(12, 4), eur("3600"));
    EXPECT_EQ(z(12, 3), eur("1600"));
    EXPECT_EQ(z(12, 5), eur("1600"));
    EXPECT_EQ(z(12, 6), eur("297.60"));
    EXPECT_EQ(z(13, 8), eur("297.60"));
}

// March after two such months, one-off 3.000 (1.500 part time): A = 2.700 - 1.500 = 1.200,
// B = 18.090 - (7.200 + 2.000 + 1.600) = 7.290; base 1.600 + 1.200 = 2.800, 2 x 2.800 x 9,3 % = 520,80.
// The statute's reimbursement variant: limit 18.090 less 7.200 + 2.000 + 1.600 borne, the same 2.800.
TEST_F(Rentenblock, MärzMitEinmalzahlung) {
    monat(400000, 200000, 300000, 150000);
    atzrentenblockberechnen(t, bbgrv, rvsatz, {2, 720000, 720000});
    EXPECT_EQ(z(11, 4), eur("3000"));
    EXPECT_EQ(z(11, 7), eur("1200"));
    EXPECT_EQ(z(11, 1), eur("18090"));
    EXPECT_EQ(z(11, 3), eur("7290"));
    EXPECT_EQ(z(11, 8), eur("1200"));
    EXPECT_EQ(z(12, 5), eur("2800"));
    EXPECT_EQ(z(12, 6), eur("520.80"));
    EXPECT_EQ(z(13, 5), eur("7290"));
    EXPECT_EQ(z(13, 7), eur("2800"));
    EXPECT_EQ(z(13, 8), eur("520.80"));
}

// The one-off counts from 150,00 on: 90 % of 150 = 135 less the part-time 75 = 60.
TEST_F(Rentenblock, Einmalzahlungsgrenze) {
    struct Fall {
        std::int64_t einmal;
        const char* grenzeA;
    };
    for (const Fall f : {Fall{14999, "0"}, Fall{15000, "60"}}) {
        t = {};
        monat(400000, 200000, f.einmal, f.einmal / 2);
        atzrentenblockberechnen(t, bbgrv, rvsatz, {2, 720000, 720000});
        EXPECT_EQ(z(11, 7), eur(f.grenzeA)) << f.einmal;
    }
}

// 2020 West: ceiling 6.900 euros a month (Sozialversicherungs-Rechengrößenverordnung 2020), rate
// 18,6 % (kept for 2020 as in 2018 and 2019). March after two months that bore 4.000 + 2.210 each;
// full time 8.000 above the ceiling, part time 4.000, one-off 6.000 (3.000 part time).
// Running pay: min(8.000, 6.900) = 6.900, 90 % = 6.210, less 4.000 = 2.210 (§ 163 Abs. 5 SGB VI
// with § 3 Abs. 1 Nr. 1 b AltTZG: up to 90 % of the ceiling).
// Limit A: 90 % of 6.000 = 5.400 - 3.000 = 2.400. Limit B: 3 x 6.900 = 20.700, 90 % = 18.630, less
// 12.420 + 4.000 + 2.210 = 18.630 borne: 0. So the one-off adds nothing: 2 x 2.210 x 9,3 % = 411,06.
TEST_F(Rentenblock, ObergrenzeBBindet2020) {
    monat(800000, 400000, 600000, 300000);
    atzrentenblockberechnen(t, 690000, rvsatz, {2, 1242000, 1242000});
    EXPECT_EQ(z(12, 1), eur("6900"));
    EXPECT_EQ(z(12, 4), eur("6210"));
    EXPECT_EQ(z(12, 3), eur("2210"));
    EXPECT_EQ(z(11, 7), eur("2400"));
    EXPECT_EQ(z(11, 1), eur("18630"));
    EXPECT_EQ(z(11, 3), Waehrung{});
    EXPECT_EQ(z(11, 8), Waehrung{});
    EXPECT_EQ(z(12, 5), eur("2210"));
    EXPECT_EQ(z(12, 6), eur("411.06"));
    EXPECT_EQ(z(13, 5), Waehrung{});
    EXPECT_EQ(z(13, 7), eur("2210"));
    EXPECT_EQ(z(13, 8), eur("411.06"));
}

} // namespace
} // namespace verdanto::test
