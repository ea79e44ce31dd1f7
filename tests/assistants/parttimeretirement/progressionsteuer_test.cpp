// The progression estimate from given work tables. Every expected figure is worked out by hand
// below; the engine is a stub with fixed results except in the worked case with the 2019 tariff.

#include "assistants/parttimeretirement/progressionsteuer.h"
#include "assistants/parttimeretirement/tvatzergebnis.h"

#include <gtest/gtest.h>

namespace verdanto::test {
namespace {

Waehrung eur(const char* text) {
    return *Waehrung::vontext(text);
}
Waehrung cent(std::int64_t c) {
    return Waehrung::vonganz(c);
}

// Wage tax 300,00 on 2.550,00 a month; any other pay 0. Records what it was given.
struct Stubmotor {
    std::vector<Lohnsteuereingabe> läufe;
    Lohnsteuerrechner rechner() {
        return [this](const Lohnsteuereingabe& e) {
            läufe.push_back(e);
            Lohnsteuerergebnis r;
            if (e.RE4 == 255000) r.LSTLZZ = 30000;
            return r;
        };
    }
};

struct Progression : ::testing::Test {
    Progressionsquelle q;
    Stubmotor motor;
    Waehrung& z(std::size_t s, std::size_t r) { return q.tabelle.at(s).at(r); }

    void SetUp() override {
        q.dienstverhältnis = 10;
        q.kirchensteuerquote = eur("0.08");
        q.eingabe.steuerjahr = 2019;
        q.eingabe.LZZ = 1; // left by an annual run: the estimate is a month's
        q.eingabe.RE4 = 123;
        // Employees' layout, cents: taxable pay 2.000, top-ups 400 and 150, taxes deducted.
        z(atzteilzeitspalte, 20) = cent(200000);
        z(atztariffiktiv, 32) = cent(40000);
        z(atztariffiktiv, 34) = cent(15000);
        z(atzteilzeitspalte, 23) = cent(-20000);
        z(atzteilzeitspalte, 24) = cent(-1100);
        z(atzteilzeitspalte, 25) = cent(-1600);
        z(atzteilzeitspalte, 35) = cent(190000);
        z(atzvollzeitspalte, 31) = cent(250000);
        z(10, 10) = cent(55000); // the total top-up the month reads
    }
};

// 14 = 2.000 + 550 = 2.550; 16 = 300 / 2.550 x 100 = 11,76470.. -> 11,7647;
// 17 = Rc(2.000 x 11,7647 / 100 = 235,294) = 235,29; 18 = 235,29 - 200 = 35,29;
// 21 = 235,29 x 0,055 = 12,94095 -> 12,9410, 22 = 1,941; 24 = 235,29 x 0,08 = 18,8232, 25 = 2,8232;
// 26 = 35,29 + 1,941 + 2,8232 = 40,0542; 27 = 1.900 - 40,0542; 28 = 2.500 - 27.
TEST_F(Progression, AngestellteVonHand) {
    const Progressionsergebnis e = progressionsteuerberechnen(q, motor.rechner());
    const std::pair<int, const char*> erwartet[] = {
        {9, "2000"},    {10, "400"},     {11, "150"},       {12, "550"},     {13, "200"},
        {14, "2550"},   {15, "300"},     {16, "11.7647"},   {17, "235.29"},  {18, "35.29"},
        {20, "11"},     {21, "12.941"},  {22, "1.941"},     {23, "16"},      {24, "18.8232"},
        {25, "2.8232"}, {26, "40.0542"}, {27, "1859.9458"}, {28, "640.0542"}};
    for (const auto& [zeile, wert] : erwartet)
        EXPECT_EQ(e.zeile(zeile), eur(wert)) << "Zeile " << zeile;
    // One engine run, a month's, on 100 x row 14; the rest of the record as the month left it.
    ASSERT_EQ(motor.läufe.size(), 1u);
    EXPECT_EQ(motor.läufe[0].LZZ, 2);
    EXPECT_EQ(motor.läufe[0].RE4, 255000);
    EXPECT_EQ(motor.läufe[0].steuerjahr, 2019);
    // The table is a copy: the month's total top-up in cents stays.
    EXPECT_EQ(q.tabelle.at(10).at(10), cent(55000));
}

// The top-up cells (cents with fractions) round to whole cents by R before they become euros:
// 40.049,50 -> 40.050 = 400,50; 15.049,49 -> 15.049 = 150,49.
TEST_F(Progression, AufstockungGerundet) {
    z(atztariffiktiv, 32) = eur("40049.50");
    z(atztariffiktiv, 34) = eur("15049.49");
    const Progressionsergebnis e = progressionsteuerberechnen(q, motor.rechner());
    EXPECT_EQ(e.zeile(10), eur("400.50"));
    EXPECT_EQ(e.zeile(11), eur("150.49"));
    EXPECT_EQ(e.zeile(12), eur("550.99"));
}

// No taxable pay and no top-up: no rate, no division, no extra tax.
TEST_F(Progression, NichtsZuVersteuernOhneDivision) {
    q.tabelle = {};
    z(atzteilzeitspalte, 23) = cent(-5000);
    const Progressionsergebnis e = progressionsteuerberechnen(q, motor.rechner());
    EXPECT_EQ(e.zeile(14), Waehrung{});
    for (int r : {16, 17, 18, 21, 24, 26})
        EXPECT_EQ(e.zeile(r), Waehrung{}) << r;
    EXPECT_EQ(e.zeile(13), eur("50"));
}

// A top-up of 0: row 18 is the average-rate tax of the month less the tax deducted.
TEST_F(Progression, OhneAufstockung) {
    z(atztariffiktiv, 32) = Waehrung{};
    z(atztariffiktiv, 34) = Waehrung{};
    z(atzteilzeitspalte, 20) = cent(255000);
    const Progressionsergebnis e = progressionsteuerberechnen(q, motor.rechner());
    EXPECT_EQ(e.zeile(17), eur("300")); // 2.550 x 11,7647 % = 299,999 -> 300,00
    EXPECT_EQ(e.zeile(18), eur("100"));
}

// An input the engine refuses gives no tax rather than a wrong one.
TEST_F(Progression, VerweigerterLauf) {
    const Lohnsteuerrechner verweigert = [](const Lohnsteuereingabe&) {
        Lohnsteuerergebnis r;
        r.status = Lohnsteuerstatus::eingabeungültig;
        r.LSTLZZ = 99999;
        return r;
    };
    const Progressionsergebnis e = progressionsteuerberechnen(q, verweigert);
    EXPECT_EQ(e.zeile(15), Waehrung{});
    EXPECT_EQ(e.zeile(18), eur("-200"));
}

// Civil servants: the top-up is D20 alone, rows 10 and 11 stay 0 whatever the employees' cells
// hold; taxes from D15..D17 (euros), the net D21, the full-time net B18 (cents).
TEST_F(Progression, Beamte) {
    q.dienstverhältnis = 3;
    q.steuerpflichtig = 200000;
    z(atzteilzeit, 20) = eur("550");
    z(atzteilzeit, 15) = eur("-200");
    z(atzteilzeit, 16) = eur("-11");
    z(atzteilzeit, 17) = eur("-16");
    z(atzteilzeit, 21) = eur("2100");
    z(atzvollzeit, 18) = cent(260000);
    const Progressionsergebnis e = progressionsteuerberechnen(q, motor.rechner());
    EXPECT_EQ(e.zeile(9), eur("2000"));
    EXPECT_EQ(e.zeile(10), Waehrung{});
    EXPECT_EQ(e.zeile(11), Waehrung{});
    EXPECT_EQ(e.zeile(12), eur("550"));
    EXPECT_EQ(e.zeile(16), eur("11.7647"));
    EXPECT_EQ(e.zeile(26), eur("40.0542"));
    EXPECT_EQ(e.zeile(27), eur("2059.9458"));
    EXPECT_EQ(e.zeile(28), eur("540.0542"));
}

// The official 2019 flowchart on 2.550,00 a month, class I, no church, without pension insurance
// and privately insured without contributions (only the minimum flat rate for provident expenses):
// annual pay 30.600; less 1.000 (§ 9a Nr. 1 a EStG), 36 (§ 10c EStG) and the minimum flat rate
// 12 % = 3.672, at most 1.900 (§ 39b Abs. 2 Satz 5 Nr. 3 EStG 2019) = taxable income 27.664.
// § 32a Abs. 1 Nr. 3 EStG 2019 (BGBl. I 2018 S. 2210): z = (27.664 - 14.254) / 10.000 = 1,341;
// (216,16 x 1,341 + 2.397) x 1,341 + 965,58 = 4.568,67.. -> 4.568 a year; a month 456.800 / 12 cents,
// cut: 380,66. Rate 380,66 / 2.550 x 100 = 14,92784.. -> 14,9278; on 2.000: 298,556 -> 298,56.
TEST(ProgressionMitTarif, Jahr2019VonHand) {
    Progressionsquelle q;
    q.dienstverhältnis = 10;
    q.eingabe.steuerjahr = 2019;
    q.eingabe.STKL = 1;
    q.eingabe.KRV = 2;
    q.eingabe.PKV = 1;
    Waehrung& pflichtig = q.tabelle.at(atzteilzeitspalte).at(20);
    pflichtig = cent(200000);
    q.tabelle.at(atztariffiktiv).at(32) = cent(55000);
    const Progressionsergebnis e =
        progressionsteuerberechnen(q, [](const Lohnsteuereingabe& x) { return lohnsteuerberechnen(x); });
    EXPECT_EQ(e.zeile(15), eur("380.66"));
    EXPECT_EQ(e.zeile(16), eur("14.9278"));
    EXPECT_EQ(e.zeile(17), eur("298.56"));
    EXPECT_EQ(e.zeile(18), eur("298.56"));
}

} // namespace
} // namespace verdanto::test
