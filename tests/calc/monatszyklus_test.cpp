// The month calculation end to end: a user area started as on the first start, synthetic tariff
// files (amount = row * 100 + column), a case calculated and stored for the twelve months of 2019.

#include "calc/monatszyklus.h"

#include "calc/jahressummen.h"
#include "deductions/lohnsteuer.h"
#include "rechenfall.h"

#include <algorithm>
#include <climits>
#include <functional>
#include <limits>
#include <map>
#include <span>
#include <string>
#include <vector>

namespace verdanto::test {
namespace {

// Every line value of a stored month: those named, 0 for all others.
using Zeilenwerte = std::map<int, std::int32_t>;

void zeilenprüfen(const Monatssatz& s, const Zeilenwerte& soll, const std::string& was) {
    for (int k = 0; k < 66; ++k) {
        const auto it = soll.find(k);
        EXPECT_EQ(s.werte.at(static_cast<std::size_t>(k)), it == soll.end() ? 0 : it->second)
            << was << ", Zeile " << k;
    }
}

// The line values of a month; a full month has the calendar days of month m of 2019 in lines 2 and 3
// (the month's day basis and days paid).
Zeilenwerte mittagen(Zeilenwerte werte, int m) {
    constexpr std::int32_t tage[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (werte.count(2) == 0) werte[2] = werte[3] = tage[m] * 100000;
    return werte;
}

// Percent (hundredths) of an amount in cents, to the nearest cent.
std::int32_t prozent(std::int64_t cent, std::int64_t hundertstel) {
    return static_cast<std::int32_t>((cent * hundertstel + 5000) / 10000);
}

// Half of a whole number of cents, ties to even.
std::int64_t halbgerade(std::int64_t cent) {
    const std::int64_t halb = cent / 2;
    return cent % 2 == 0 || halb % 2 == 0 ? halb : halb + 1;
}

const char* monatsname(int m) {
    static constexpr const char* namen[] = {"Januar",    "Februar", "März",     "April",
                                            "Mai",       "Juni",    "Juli",     "August",
                                            "September", "Oktober", "November", "Dezember"};
    return namen[m];
}

// The payout is the gross minus the deductions plus the payments of the month (the stored tax
// lines already hold the taxes of multi-year pay).
void auszahlungprüfen(const Monatssatz& s, const std::string& was = {}) {
    std::int64_t summe = static_cast<std::int64_t>(s.werte[22]) + s.werte[26];
    for (int k = 33; k <= 44; ++k)
        summe += s.werte.at(static_cast<std::size_t>(k));
    EXPECT_EQ(s.werte[45], std::clamp<std::int64_t>(summe, INT32_MIN, INT32_MAX)) << was;
}

class Monatszyklus : public testing::Test {
protected:
    Rechenfall f;
    std::vector<Monatssatz> jahr;

    void rechnen(const Rechenfall::Eingaben& eingaben) {
        f.jahrrechnen(eingaben);
        ASSERT_FALSE(f.rechner.stand().rechenfehler);
        jahr.clear();
        for (int m = 0; m < 12; ++m)
            jahr.push_back(f.gespeichert(m));
    }
    // The annual sums are the sums of the stored months.
    void jahressummenprüfen() {
        const Jahressummen summen = jahressummenbilden(f.zustand.dateien, f.zustand.stand.fallnummer);
        for (int k = 0; k < 66; ++k) {
            if (!jahressummenzeile(k) || k == 25) continue;
            std::int64_t summe = 0;
            for (const Monatssatz& s : jahr)
                summe += gespeicherterzeilenwert(s, k);
            EXPECT_EQ(summen.at(static_cast<std::size_t>(k)), summe) << "Zeile " << k;
        }
    }
    // The payout is the gross minus the deductions plus the payments of the month.
};

// The wage tax of a month as the engine gives it for the same pay and tax features.
Lohnsteuerergebnis lohnsteuerfür(int monat, std::int64_t brutto, int klasse, const Jahresparameter& p) {
    Lohnsteuereingabe x;
    x.steuerjahr = 2019;
    x.LZZ = 2;
    x.STKL = klasse;
    x.RE4 = brutto;
    x.R = 1;
    x.AJAHR = 2005;
    x.VJAHR = 2005;
    x.ZMVB = 12;
    x.KVZ = Dezimal(p.kassensatz(4, monat, 0).roh(), 6);
    x.PVZ = 1; // childless (option 3 of line 26)
    return lohnsteuerberechnen(x);
}

TEST_F(Monatszyklus, VollzeitangestellterSteuerklasseEinsGesetzlichVersichert) {
    rechnen([](Monatsrechnung& m, int) { angestellter(m); });
    constexpr std::int32_t brutto = 236502; // row 2365, column 2
    const Zeilenwerte monat = {
        {0, 3850000}, {1, 3850000}, {7, brutto},  {20, brutto}, {21, brutto}, {22, brutto}, {26, -1655},
        {27, brutto}, {28, brutto}, {33, -26241}, {35, -1443},  {36, -2099},  {37, -17265}, {38, -3607},
        {39, -21995}, {40, -2956},  {45, 159241}, {51, 10000},  {57, 1000},   {61, brutto}, {65, brutto},
    };
    for (int m = 0; m < 12; ++m) {
        if (m == 10) continue; // the annual special payment, below
        zeilenprüfen(jahr[static_cast<std::size_t>(m)], mittagen(monat, m), monatsname(m));
    }
    // Contributions of the year 2019: health 7.3 %, care 1.525 %, pension 9.3 %, unemployment 1.25 %.
    EXPECT_EQ(monat.at(37), -prozent(brutto, 730));
    EXPECT_EQ(monat.at(38), -static_cast<std::int32_t>((brutto * std::int64_t{1525} + 50000) / 100000));
    EXPECT_EQ(monat.at(39), -prozent(brutto, 930));
    EXPECT_EQ(monat.at(40), -prozent(brutto, 125));
    // The wage tax is the engine's for the same pay.
    const Lohnsteuerergebnis lst = lohnsteuerfür(0, brutto, 1, f.zustand.parameter);
    EXPECT_EQ(-monat.at(33), lst.LSTLZZ);
    EXPECT_EQ(-monat.at(35), lst.SOLZLZZ);

    // November adds the annual special payment of line 18.
    const Monatssatz& november = jahr[10];
    EXPECT_EQ(november.werte[7], brutto);
    EXPECT_EQ(november.werte[18], prozent(brutto, 8000)); // 80 % of the average, twelve months
    EXPECT_EQ(november.werte[22], brutto + november.zusatzleistungen[11]);
    EXPECT_LT(november.werte[33], monat.at(33));
    for (const Monatssatz& s : jahr)
        auszahlungprüfen(s, "Auszahlung");
    jahressummenprüfen();
}

TEST_F(Monatszyklus, HalbeTeilzeit) {
    rechnen([](Monatsrechnung& m, int) {
        angestellter(m);
        eingabe(m, 1, 1925000); // 19.25 of 38.5 hours
    });
    constexpr std::int32_t brutto = 118251;
    const Zeilenwerte monat = {
        {0, 3850000}, {1, 1925000}, {7, 236502}, {20, 236502}, {21, brutto}, {22, brutto}, {26, -828},
        {27, brutto}, {28, brutto}, {33, -1625}, {36, -130},   {37, -8632},  {38, -1803},  {39, -10997},
        {40, -1478},  {45, 92758},  {51, 10000}, {57, 1000},   {61, brutto}, {65, brutto},
    };
    for (int m = 0; m < 12; ++m)
        if (m != 10) zeilenprüfen(jahr[static_cast<std::size_t>(m)], mittagen(monat, m), monatsname(m));
    EXPECT_EQ(monat.at(37), -prozent(brutto, 730));
    EXPECT_EQ(monat.at(39), -prozent(brutto, 930));
    EXPECT_EQ(-monat.at(33), lohnsteuerfür(0, brutto, 1, f.zustand.parameter).LSTLZZ);
    EXPECT_EQ(jahr[10].zusatzleistungen[0], brutto); // base amount of line 7
    jahressummenprüfen();
}

// The annual special payment of November for a tariff employee paid in every month of the year:
// twelve months with pay at 80 % (relation 10, pay group 5, West) of the July-to-September average.
// The part-time amount and the base amount follow the part-time pay; a full-time employee gets the
// full amount in all three, so the gross (sum of base amounts) equals the full and part-time sums.
// Calculating November again gives the same amounts.
TEST(MonatszyklusJahressonderzahlung, NovemberVollzeitUndHalbeTeilzeit) {
    struct Fall {
        const char* name;
        std::int32_t stunden; // weekly hours x 100000
        std::int32_t brutto;  // pay of line 7 after the part-time reduction
        std::int32_t zeile18, teilzeit18, basis18;
    };
    constexpr std::int32_t voll = 236502;
    const Fall fälle[] = {
        {"Vollzeit", 3850000, voll, 189202, 189202, 189202},
        {"halbe Teilzeit", 1925000, 118251, 189202, 94601, 94601},
    };
    for (const Fall& c : fälle) {
        SCOPED_TRACE(c.name);
        Rechenfall f;
        const Rechenfall::Eingaben eingaben = [&c](Monatsrechnung& m, int) {
            angestellter(m);
            eingabe(m, 1, c.stunden);
        };
        f.jahrrechnen(eingaben);
        ASSERT_FALSE(f.rechner.stand().rechenfehler);
        EXPECT_EQ(c.zeile18, prozent(voll, 8000));
        EXPECT_EQ(c.teilzeit18, prozent(c.brutto, 8000));
        for (const bool nochmals : {false, true}) {
            SCOPED_TRACE(nochmals ? "November noch einmal gerechnet" : "erste Rechnung");
            if (nochmals) f.monatrechnen(10, eingaben);
            const Monatssatz november = f.gespeichert(10);
            EXPECT_EQ(november.werte[18], c.zeile18);
            EXPECT_EQ(november.teilzeitbeträge[11], c.teilzeit18);
            EXPECT_EQ(november.zusatzleistungen[11], c.basis18);
            EXPECT_EQ(november.werte[20], voll + c.zeile18);
            EXPECT_EQ(november.werte[21], c.brutto + c.teilzeit18);
            EXPECT_EQ(november.werte[22], c.brutto + c.basis18);
        }
    }
}

TEST_F(Monatszyklus, TeilmonatFuenfzehnVonDreissigTagen) {
    rechnen([](Monatsrechnung& m, int) {
        angestellter(m);
        wahl(m, 22, 0);
        eingabe(m, 2, 3000000);
        eingabe(m, 3, 1500000);
    });
    constexpr std::int32_t brutto = 118251;
    // The tax of the full month's pay, halved: wage tax and surcharge to the nearest cent, church
    // tax cut.
    const Zeilenwerte monat = {
        {0, 3850000}, {1, 3850000}, {2, 3000000}, {3, 1500000}, {7, 236502},  {20, 236502},
        {21, 236502}, {22, brutto}, {26, -828},   {27, brutto}, {28, brutto}, {33, -13120},
        {35, -722},   {36, -1049},  {37, -8632},  {38, -1803},  {39, -10997}, {40, -1478},
        {45, 79622},  {51, 10000},  {57, 1000},   {61, brutto}, {65, brutto},
    };
    for (int m = 0; m < 12; ++m)
        if (m != 10) zeilenprüfen(jahr[static_cast<std::size_t>(m)], mittagen(monat, m), monatsname(m));
    const Lohnsteuerergebnis voll = lohnsteuerfür(0, 236502, 1, f.zustand.parameter);
    EXPECT_EQ(-monat.at(33), halbgerade(voll.LSTLZZ));
    EXPECT_EQ(-monat.at(35), halbgerade(voll.SOLZLZZ));
    jahressummenprüfen();
}

TEST_F(Monatszyklus, BeamterMitFamilienzuschlagPrivatVersichert) {
    rechnen([](Monatsrechnung& m, int) {
        wahl(m, 2, 5);
        wahl(m, 4, 0);
        wahl(m, 5, 5);
        wahl(m, 7, 3);
        wahl(m, 8, 2); // family allowance
        for (const int zeile : {9, 10, 17, 18, 41})
            wahl(m, zeile, 0);
        wahl(m, 25, 0); // pension levy at the state's rate
        wahl(m, 29, 1);
        wahl(m, 33, 21); // tax class III
        wahl(m, 34, 2);  // child benefit for two children
        wahl(m, 37, 123);
        wahl(m, 52, 3); // private health insurance
        wahl(m, 38, 4);
        wahl(m, 39, 1);
        wahl(m, 40, 2);
        wahl(m, 46, 35);
        eingabe(m, 58, 40000); // private health and care contributions
        eingabe(m, 59, 5000);
        m.lstspalte.fill(-1);
        m.sozspalte.fill(0);
        m.zvkspalte.fill(-1);
    });
    const Monatssatz& januar = jahr[0];
    const std::int32_t brutto = januar.werte[22];
    EXPECT_EQ(januar.werte[7], 220603); // row 2206, column 3
    EXPECT_EQ(brutto, januar.werte[7] + januar.werte[8] + januar.werte[9]);
    for (int m = 0; m < 12; ++m) {
        const Monatssatz& s = jahr[static_cast<std::size_t>(m)];
        const std::string was = monatsname(m);
        // No statutory insurance.
        for (const int k : {26, 37, 38, 39, 40})
            EXPECT_EQ(s.werte.at(static_cast<std::size_t>(k)), 0) << was << ", Zeile " << k;
        // Child benefit of 2019: 388 euros to June, 408 from July.
        EXPECT_EQ(s.werte[34], m < 6 ? 38800 : 40800) << was;
        // Pension levy: the state's rate of all Z-marked base amounts.
        EXPECT_EQ(s.werte[25], 3000) << was;
        EXPECT_EQ(s.werte[31], prozent(s.werte[22], 3000)) << was;
        EXPECT_EQ(s.werte[58], 40000) << was;
        auszahlungprüfen(s, was);
    }
    const Zeilenwerte monat = {
        {0, 3850000},  {1, 3850000},  {7, 220603},  {8, 661848},   {9, 220625},   {20, 1103076},
        {21, 1103076}, {22, 1103076}, {25, 3000},   {27, 1103076}, {30, 1103076}, {31, 330923},
        {33, -294400}, {34, 38800},   {35, -16192}, {36, -23552},  {45, 807732},  {51, 10000},
        {55, 3},       {57, 1000},    {58, 40000},  {59, 5000},
    };
    zeilenprüfen(januar, mittagen(monat, 0), "Januar");
    jahressummenprüfen();
}

TEST_F(Monatszyklus, Minijob) {
    // Exempt from pension (line 39 option 2): the employee pays nothing, the payout is the pay. The
    // employee is free of health and care insurance, so line 26 stays 0 (it used to charge the
    // additional rate r(450.00 x 0.45 %) = 2.03 and the surcharge r(450.00 x 0.25 %) = 1.13).
    rechnen([](Monatsrechnung& m, int) { kleinstjobeinrichten(m, 2); });
    const Zeilenwerte monat = {
        {0, 3850000}, {1, 3850000}, {11, 45000}, {20, 45000}, {21, 45000}, {22, 45000}, {27, 45000},
        {28, 45000},  {45, 45000},  {51, 10000}, {57, 1000},  {61, 45000}, {65, 45000},
    };
    for (int m = 0; m < 12; ++m) {
        const Monatssatz& s = jahr[static_cast<std::size_t>(m)];
        zeilenprüfen(s, mittagen(monat, m), monatsname(m));
        // Employer: 13 % health, 15 % pension, the 2 % flat tax.
        EXPECT_EQ(s.rechenwerte[0], prozent(45000, 1300));
        EXPECT_EQ(s.rechenwerte[2], prozent(45000, 1500));
        EXPECT_EQ(s.rechenwerte[4], prozent(45000, 200));
    }
    jahressummenprüfen();
}

TEST_F(Monatszyklus, MinijobMitRentenaufstockung) {
    // Pension topped up (line 39 option 3): 18.6 % of 450.00 = 83.70 less the employer's 15 % =
    // 67.50 gives 16.20 for the employee; payout 450.00 - 16.20 = 433.80. No health or care share.
    rechnen([](Monatsrechnung& m, int) { kleinstjobeinrichten(m, 3); });
    const Zeilenwerte monat = {
        {0, 3850000}, {1, 3850000}, {11, 45000}, {20, 45000}, {21, 45000}, {22, 45000}, {27, 45000},
        {28, 45000},  {39, -1620},  {45, 43380}, {51, 10000}, {57, 1000},  {61, 45000}, {65, 45000},
    };
    for (int m = 0; m < 12; ++m) {
        const Monatssatz& s = jahr[static_cast<std::size_t>(m)];
        zeilenprüfen(s, mittagen(monat, m), monatsname(m));
        EXPECT_EQ(s.rechenwerte[0], 5850);
        EXPECT_EQ(s.rechenwerte[2], 6750);
        EXPECT_EQ(s.rechenwerte[4], 900);
        // Levies of the small-job fund: U1 0.9 % = 4.05, insolvency 0.06 % = 0.27; U2 0.24 % = 1.08 to
        // May 2019, 0.19 % = 0.855, half up 0.86, from June (Minijob-Newsletter 5/2019 of 28.5.2019:
        // U2 "zum 1.6.2019 von 0,24 % auf 0,19 %", U1 unchanged 0.9 %).
        EXPECT_EQ(s.rechenwerte[29], 405) << monatsname(m);
        EXPECT_EQ(s.rechenwerte[41], 27) << monatsname(m);
        EXPECT_EQ(s.rechenwerte[30], m < 5 ? 108 : 86) << monatsname(m);
    }
    jahressummenprüfen();
}

// The same small job in 2020. The mini-job office's notice of 21.9.2020 (quoted by iww.de, "Höhere
// Umlagesätze U1 und U2 für Minijobs zum 01.10.2020"): until 30.9.2020 U1 0.9 % and U2 0.19 %, from
// 1.10.2020 U1 1.0 % and U2 0.39 %. On 450.00: U1 4.05, U2 0.855 -> 0.86 to September; U1 4.50,
// U2 1.755 -> 1.76 from October.
TEST(MinijobUmlagen, Jahr2020NachMonaten) {
    Rechenfall f(VERDANTO_TARIFORDNER, 2020);
    ASSERT_EQ(f.zustand.stand.arbeitsjahr, 2020);
    for (int m = 0; m < 12; ++m) {
        f.monatrechnen(m, [](Monatsrechnung& r, int) { kleinstjobeinrichten(r, 3); });
        ASSERT_FALSE(f.rechner.stand().rechenfehler);
        const Monatssatz s = f.gespeichert(m);
        EXPECT_EQ(s.rechenwerte[29], m < 9 ? 405 : 450) << monatsname(m);
        EXPECT_EQ(s.rechenwerte[30], m < 9 ? 86 : 176) << monatsname(m);
    }
}

TEST_F(Monatszyklus, EingegebenesGrundentgeltVerhaeltnis25) {
    // The default case of a new user area is relation 25 with the base pay typed.
    rechnen([](Monatsrechnung& m, int) { eingabe(m, 7, 300000); });
    const Zeilenwerte monat = {
        {0, 3850000}, {1, 3850000}, {7, 300000},  {20, 300000}, {21, 300000}, {22, 300000}, {26, -2100},
        {27, 300000}, {28, 300000}, {33, -41658}, {35, -2291},  {36, -3332},  {37, -21900}, {38, -4575},
        {39, -27900}, {40, -3750},  {45, 192494}, {51, 10000},  {57, 1000},   {61, 300000}, {65, 300000},
    };
    for (int m = 0; m < 12; ++m)
        zeilenprüfen(jahr[static_cast<std::size_t>(m)], mittagen(monat, m), monatsname(m));
    EXPECT_EQ(-monat.at(33), lohnsteuerfür(0, 300000, 1, f.zustand.parameter).LSTLZZ);
    jahressummenprüfen();
}

TEST_F(Monatszyklus, AngestellterMitKassenumlageUndZusatzumlage) {
    rechnen([](Monatsrechnung& m, int) {
        angestellter(m);
        wahl(m, 25, 5);
        m.zvkspalte.fill(-1);
        m.aktstammsatz.atzschalter2 = -1; // the 8 % additional levy applies to the case
    });
    constexpr std::int32_t brutto = 236502;
    const Zeilenwerte monat = {
        {0, 3850000}, {1, 3850000}, {6, 165},     {7, brutto},  {20, brutto}, {21, brutto}, {22, brutto},
        {25, 826},    {26, -1832},  {27, 246561}, {28, 261710}, {30, brutto}, {31, 32662},  {32, 1841},
        {33, -28591}, {35, -1572},  {36, -2287},  {37, -19105}, {38, -3991},  {39, -24339}, {40, -3271},
        {41, -4281},  {45, 147233}, {51, 10000},  {57, 1000},   {61, 261710}, {65, 261710},
    };
    // Fund 5 in 2019: 8.26 % levy, 6.45 % borne by the employer, 1.81 % by the employee. The
    // additional levy is 8 % of the pay above the month's threshold (row 160, column 4 of the tariff
    // file x 1.181 = 189.01 euros).
    constexpr std::int32_t überschwelle = brutto - 18901;
    constexpr std::int32_t zusatzumlage = (überschwelle * 8 + 50) / 100;
    for (int m = 0; m < 12; ++m) {
        if (m == 10) continue;
        const Monatssatz& s = jahr[static_cast<std::size_t>(m)];
        zeilenprüfen(s, mittagen(monat, m), monatsname(m));
        EXPECT_EQ(s.rechenwerte[21], überschwelle) << monatsname(m);
        EXPECT_EQ(s.rechenwerte[20], zusatzumlage) << monatsname(m);
    }
    EXPECT_EQ(monat.at(31), prozent(brutto, 645) + zusatzumlage);
    // 9 % church tax on the flat tax of the levy: 9 % of 18.41 = 1.6569, fractions of a cent dropped.
    EXPECT_EQ(monat.at(6), monat.at(32) * 9 / 100);
    EXPECT_EQ(monat.at(41), -prozent(brutto, 181));
    jahressummenprüfen();
}

// Records the calls the calculation makes into the subsystems above it.
// Where two record images first differ, or an empty text.
std::string ersteabweichung(const std::string& ist, const std::string& soll) {
    const auto [a, b] = std::mismatch(ist.begin(), ist.end(), soll.begin(), soll.end());
    if (a == ist.end() && b == soll.end()) return {};
    return "Byte " + std::to_string(a - ist.begin()) + " von " + std::to_string(ist.size()) + "/" +
           std::to_string(soll.size());
}

// A stored month that is loaded and calculated again without a change is stored byte for byte as
// before, however often: the stored tax lines keep the taxes of multi-year pay and compensations
// (added in the record only) and the record still adds up to its payout.
TEST(MonatszyklusUmlauf, UnveraendertNeuGerechnetBleibtDerSatzGleich) {
    struct Fall {
        const char* name;
        std::function<void(Monatsrechnung&)> zusatz;
        bool mehrjährigesteuer; // lines 54 to 56 hold taxes that the record adds to 33, 35, 36
    };
    const auto mehrjährig = [](Monatsrechnung& m) {
        wahl(m, 44, 45);
        m.zeilenschlüssel[4] = "020001";
        eingabe(m, 44, 500000);
    };
    const auto kapitalauszahlung = [](Monatsrechnung& m) {
        wahl(m, 44, 44);
        m.zeilenschlüssel[4] = "020001";
        eingabe(m, 44, 800000);
    };
    const auto sonstigerbezug = [](Monatsrechnung& m) { eingabe(m, 19, 150000); };
    const auto entschädigung = [](Monatsrechnung& m) {
        wahl(m, 19, 5);
        eingabe(m, 19, 600000);
    };
    const auto einmalzahlung = [](Monatsrechnung& m) {
        wahl(m, 18, 7);
        eingabe(m, 18, 120000);
    };
    const Fall fälle[] = {
        {"laufender Monat", [](Monatsrechnung&) {}, false},
        {"mehrjährige Vergütung 5.000 Euro", mehrjährig, true},
        {"Kapitalauszahlung", kapitalauszahlung, true},
        {"sonstiger Bezug", sonstigerbezug, false},
        {"Entschädigung", entschädigung, false},
        {"Einmalzahlung", einmalzahlung, false},
        {"mehrjährige Vergütung mit sonstigem Bezug und Einmalzahlung",
         [&](Monatsrechnung& m) {
             mehrjährig(m);
             sonstigerbezug(m);
             einmalzahlung(m);
         },
         true},
        {"eingegebene Steuern mit mehrjähriger Vergütung",
         [&](Monatsrechnung& m) {
             mehrjährig(m);
             wahl(m, 33, 51);
             eingabe(m, 33, -30000);
             wahl(m, 35, 1);
             eingabe(m, 35, -1650);
             wahl(m, 36, 2);
             eingabe(m, 36, -2400);
         },
         true},
    };
    for (const Fall& c : fälle) {
        SCOPED_TRACE(c.name);
        Rechenfall f;
        f.monatrechnen(0, [&c](Monatsrechnung& m, int) {
            angestellter(m);
            c.zusatz(m);
        });
        ASSERT_FALSE(f.rechner.stand().rechenfehler);
        const std::string erstersatz = Testordner::inhalt(f.zustand.dateien.monat(1).pfad());
        const Monatssatz erster = f.gespeichert(0);
        auszahlungprüfen(erster, "erste Rechnung");
        EXPECT_EQ(erster.werte[54] != 0, c.mehrjährigesteuer) << "Lohnsteuer der mehrjährigen Vergütung";
        for (int runde = 1; runde <= 4; ++runde) {
            SCOPED_TRACE("Runde " + std::to_string(runde));
            f.zustand.stand.aktmonat = 1;
            fallmonatholen(f.zustand, f.dienste);
            f.rechner.monatberechnen(f.zustand);
            ASSERT_FALSE(f.rechner.stand().rechenfehler);
            EXPECT_EQ(ersteabweichung(Testordner::inhalt(f.zustand.dateien.monat(1).pfad()), erstersatz), "");
            const Monatssatz s = f.gespeichert(0);
            for (const int k : {33, 35, 36, 45, 54, 55, 56})
                EXPECT_EQ(s.werte.at(static_cast<std::size_t>(k)),
                          erster.werte.at(static_cast<std::size_t>(k)))
                    << "Zeile " << k;
            auszahlungprüfen(s);
        }
    }
}

class Dienstaufzeichnung : public Rechendienste {
public:
    std::vector<std::string> aufrufe;
    void ergebnisanzeigen(Monatslauf&) override { aufrufe.push_back("ergebnis"); }
    void erläuterungaktualisieren(Monatslauf&) override { aufrufe.push_back("erläuterung"); }
    void atznettoberechnen(Monatslauf&) override { aufrufe.push_back("atznetto"); }
    void atzfaktorsetzen(Monatslauf&) override { aufrufe.push_back("atzfaktor"); }
    void tvatzaufstockungberechnen(Monatslauf&) override { aufrufe.push_back("tvatz"); }
};

class Zyklusregeln : public testing::Test {
protected:
    Rechenfall f{2500}; // rows up to 2500 cover every lookup of these cases
    Monatsstand stand;
    Dienstaufzeichnung dienste;
    Monatslauf lauf{f.zustand, stand, dienste};

    void laden(int monatsindex) {
        f.zustand.stand.aktmonat = monatsindex + 1;
        fallmonatholen(f.zustand, f.dienste);
    }
    std::string monatsdatei(int monatsindex) {
        return Testordner::inhalt(f.zustand.dateien.monat(monatsindex + 1).pfad());
    }
    std::string stammdatei() { return Testordner::inhalt(f.zustand.dateien.stamm().pfad()); }
    std::int32_t& zw(int k) { return f.zustand.rechnung.zeilenwerte.at(static_cast<std::size_t>(k)); }
};

TEST_F(Zyklusregeln, BruttosucheSpeichertNichts) {
    laden(2);
    angestellter(f.zustand.rechnung);
    monatberechnen(lauf);
    const std::string monat = monatsdatei(2);
    const std::string stamm = stammdatei();
    const Monatssatz vorher = f.gespeichert(2);

    stand.schalter.rückrechnung = true;
    eingabe(f.zustand.rechnung, 1, 1925000); // half time
    zw(20) = 400001;
    monatberechnen(lauf);
    // No tariff lookup: the searched gross is line 7, the factors give lines 21 and 22.
    EXPECT_EQ(zw(7), 400001);
    EXPECT_EQ(zw(21), 200000);
    EXPECT_EQ(zw(22), 200000);
    EXPECT_EQ(zw(27), 200000);
    EXPECT_EQ(-zw(33), lohnsteuerfür(2, 200000, 1, f.zustand.parameter).LSTLZZ);
    EXPECT_NE(zw(33), vorher.werte[33]);
    EXPECT_EQ(monatsdatei(2), monat);
    EXPECT_EQ(stammdatei(), stamm);
}

TEST_F(Zyklusregeln, Verhaeltnis27LeertDenGespeichertenMonat) {
    laden(0);
    angestellter(f.zustand.rechnung);
    wahl(f.zustand.rechnung, 4, 27);
    for (int k = 4; k <= 50; ++k)
        eingabe(f.zustand.rechnung, k, 1234);
    monatberechnen(lauf);
    const Monatssatz s = f.gespeichert(0);
    for (int k = 4; k <= 50; ++k)
        EXPECT_EQ(s.werte.at(static_cast<std::size_t>(k)), 0) << k;
    for (int k = 0; k <= 35; ++k)
        EXPECT_EQ(s.rechenwerte.at(static_cast<std::size_t>(k)), 0) << k;
    for (std::size_t i = 0; i < 13; ++i) {
        EXPECT_EQ(s.teilzeitbeträge[i], 0);
        EXPECT_EQ(s.zusatzleistungen[i], 0);
    }
}

TEST_F(Zyklusregeln, JahresansichtWirdNichtGerechnet) {
    laden(11);
    const std::string dezember = monatsdatei(11);
    f.zustand.rechnung.zeilenauswahl[20] = 12;
    zw(45) = 4711;
    monatberechnen(lauf);
    EXPECT_EQ(zw(45), 4711);
    EXPECT_EQ(monatsdatei(11), dezember);
    EXPECT_TRUE(dienste.aufrufe.empty());
}

TEST_F(Zyklusregeln, ErlaeuterungsseiteNichtImRestjahr) {
    laden(0);
    monatberechnen(lauf);
    EXPECT_EQ(dienste.aufrufe, std::vector<std::string>{"erläuterung"});
    dienste.aufrufe.clear();
    stand.schalter.restjahrläuft = true;
    monatberechnen(lauf);
    EXPECT_TRUE(dienste.aufrufe.empty());
}

TEST_F(Zyklusregeln, AltersteilzeitNachPhaseUndVerhaeltnis) {
    struct Fall {
        int r, phase;
        std::vector<std::string> aufrufe;
    };
    const std::vector<Fall> fälle = {
        {0, 2, {"atznetto", "atzfaktor", "erläuterung"}},
        {6, 3, {"atznetto", "atzfaktor", "erläuterung"}},
        {5, 2, {"erläuterung"}},
        {10, 2, {"tvatz", "erläuterung"}},
        {10, 5, {"erläuterung"}},
        {10, 4, {"erläuterung"}},
    };
    for (const Fall& fall : fälle) {
        laden(0);
        angestellter(f.zustand.rechnung);
        wahl(f.zustand.rechnung, 4, fall.r);
        wahl(f.zustand.rechnung, 22, fall.phase);
        dienste.aufrufe.clear();
        monatberechnen(lauf);
        EXPECT_EQ(dienste.aufrufe, fall.aufrufe) << "r " << fall.r << ", Phase " << fall.phase;
    }
}

TEST_F(Zyklusregeln, AltersteilzeitwerteDerTabelleKommenInDenMonat) {
    laden(0);
    angestellter(f.zustand.rechnung);
    wahl(f.zustand.rechnung, 22, 2);
    wahl(f.zustand.rechnung, 34, 0);
    // What the top-up computation of the TV model leaves in the work table.
    class Aufstockung : public Rechendienste {
    public:
        void tvatzaufstockungberechnen(Monatslauf& l) override {
            l.stand.arbeitstabelle[3][23] = Waehrung::vonganz(-11111);
            l.stand.arbeitstabelle[3][24] = Waehrung::vonganz(-222);
            l.stand.arbeitstabelle[10][10] = Waehrung::vonganz(20400);
        }
    } aufstockung;
    Monatslauf atz{f.zustand, stand, aufstockung};
    monatberechnen(atz);
    const Monatssatz s = f.gespeichert(0);
    EXPECT_EQ(s.werte[33], -11111);
    EXPECT_EQ(s.werte[35], -222);
    EXPECT_EQ(s.werte[34], 20400);
    auszahlungprüfen(s);
}

TEST_F(Zyklusregeln, ZweiterFallOhneRestwerteDesErsten) {
    // Case 1 with a fund, flat taxes and a tax factor; case 2 plain.
    laden(0);
    angestellter(f.zustand.rechnung);
    wahl(f.zustand.rechnung, 25, 5);
    wahl(f.zustand.rechnung, 41, 402);
    eingabe(f.zustand.rechnung, 41, -5000);
    f.zustand.rechnung.zvkspalte.fill(-1);
    monatberechnen(lauf);

    fallwechseln(f.zustand, f.dienste, 2);
    laden(0);
    angestellter(f.zustand.rechnung);
    const Monatsrechnung zweiter = f.zustand.rechnung;
    monatberechnen(lauf);
    const Monatssatz mitvorlauf = f.gespeichert(0);

    // The same month calculated by a calculation that has seen nothing before.
    f.zustand.rechnung = zweiter;
    Monatsstand frisch;
    Monatslauf neu{f.zustand, frisch, dienste};
    monatberechnen(neu);
    const Monatssatz ohnevorlauf = f.gespeichert(0);
    EXPECT_EQ(mitvorlauf.werte, ohnevorlauf.werte);
    EXPECT_EQ(mitvorlauf.rechenwerte, ohnevorlauf.rechenwerte);
    EXPECT_EQ(mitvorlauf.werte[31], 0);
    EXPECT_EQ(mitvorlauf.werte[41], 0);
}

TEST_F(Zyklusregeln, OptionenAusserhalbIhresBereichs) {
    laden(0);
    angestellter(f.zustand.rechnung);
    eingabe(f.zustand.rechnung, 7, 300000);
    const Monatsrechnung grund = f.zustand.rechnung;
    fallwechseln(f.zustand, f.dienste, 2);
    const auto zweitersatz = [&] {
        return Testordner::inhalt(f.zustand.dateien.monat(1).pfad())
            .substr(Monatssatz::satzlaenge, Monatssatz::satzlaenge);
    };
    const std::string andererfall = zweitersatz();
    fallwechseln(f.zustand, f.dienste, 1);
    for (int zeile = 1; zeile < 56; ++zeile) {
        if (zeile == 20) continue; // the month index
        for (const int option : {-32768, -1, 32767}) {
            f.zustand.rechnung = grund;
            wahl(f.zustand.rechnung, zeile, option);
            monatberechnen(lauf);
            EXPECT_FALSE(HasFailure()) << "Zeile " << zeile << ", Option " << option;
        }
    }
    // The record of the other case is untouched.
    EXPECT_EQ(zweitersatz(), andererfall);
}

TEST_F(Zyklusregeln, NegativeUndExtremeBetraege) {
    for (const std::int32_t betrag :
         {-300000, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()}) {
        laden(0);
        wahl(f.zustand.rechnung, 4, 25);
        for (const int k : {7, 8, 9, 15, 16, 19, 23, 24, 33, 34, 36, 41, 42, 43, 44, 47, 58, 59})
            eingabe(f.zustand.rechnung, k, betrag);
        for (const int k : {0, 1, 2, 3})
            eingabe(f.zustand.rechnung, k, betrag);
        monatberechnen(lauf);
        if (!stand.rechenfehler) auszahlungprüfen(f.gespeichert(0));
    }
}

TEST_F(Zyklusregeln, MonatssatzAusMuellbytes) {
    std::string müll(Monatssatz::satzlaenge, '\0');
    std::uint32_t zustand = 12345;
    for (char& c : müll) {
        zustand = zustand * 1103515245u + 12345u;
        c = static_cast<char>(zustand >> 24);
    }
    Satzdatei& datei = f.zustand.dateien.monat(4);
    datei.schreiben(1, std::span(reinterpret_cast<const std::uint8_t*>(müll.data()), müll.size()));
    f.meldungen.antworten.push_back(1);
    laden(3);
    monatberechnen(lauf);
    EXPECT_EQ(f.zustand.rechnung.zeilenauswahl[20], 3);
}

} // namespace
} // namespace verdanto::test
