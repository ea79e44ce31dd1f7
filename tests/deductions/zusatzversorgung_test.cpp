// Supplementary pension: the rates of a case's fund, the employer's levy with its taxation and
// social-insurance addition, and the employee's contribution of line 41. Amounts in cents.

#include "casefiles/jahresparameterdatei.h"
#include "casefiles/jahresvorgaben.h"
#include "deductions/steuermerkmale.h"
#include "deductions/zusatzversorgung.h"
#include "deductions/zusatzversorgunglauf.h"

#include <gtest/gtest.h>

#include <limits>
#include <tuple>

using namespace verdanto;

namespace {

// The default fund table of a year, as the fund file of a new user area gives it.
Kassentabellen kassentabellen(int jahr) {
    Kassentabellen k;
    for (int code = 5; code <= 39; ++code)
        kassensatzübernehmen(k, code, kassenvorgabe(jahr, code));
    return k;
}

Waehrung prozent(int hundertstel) {
    return Waehrung::vonganz(hundertstel) / 100;
}

// A full month of a tariff employee in a state with 9 % church tax, every pay line liable to the
// levy, thresholds of the additional levy far above the pay.
struct Zvktestfall {
    int jahr;
    Jahresparameter p;
    Monatsrechnung m;
    Zeilenbeträge zb{};
    std::array<Waehrung, 24> grenzen{}; // the year's thresholds, read by the run through e
    Zvkeingaben e;

    explicit Zvktestfall(int j = 2019, int monatsindex = 0) : jahr(j) {
        e.arbeitsjahr = jahr;
        svjahreswertevorgeben(p, jahr);
        zvkjahresvorgabensetzen(p, jahr);
        kirchensteuervorgabesetzen(p.aktkirchensteuervorgabe, 4);
        for (int land = 0; land < 17; ++land)
            for (int spalte = 0; spalte < 4; ++spalte)
                p.kirchensteuertabelle[static_cast<std::size_t>(land)][static_cast<std::size_t>(spalte)] =
                    p.aktkirchensteuervorgabe.wert(land, spalte);
        p.kassen = kassentabellen(jahr);
        grenzen.fill(Waehrung::vonganz(10'000'000));
        e.zvkgrenzen = &grenzen;
        m.zvkspalte.fill(-1);
        wahl(2, 2);
        wahl(4, 10);
        wahl(20, monatsindex);
        m.zeilenwerte[2] = 3000000;
        m.zeilenwerte[3] = 3000000;
    }
    Zvktestfall(const Zvktestfall&) = delete; // e points at this case's thresholds
    void wahl(int zeile, int option) {
        m.zeilenauswahl.at(static_cast<std::size_t>(zeile)) = static_cast<std::int16_t>(option);
    }
    Zvksatzergebnis kasse(int code, int aktzeile = 0) {
        const Zvksatzergebnis s = zvksätzeermitteln(m, code, p.kassen, jahr, aktzeile);
        e.kasse = s.werte;
        zb[25] = Waehrung::vonganz(m.zeilenwerte[25]);
        return s;
    }
    // Pay of the month on line 7.
    void brutto(std::int64_t cent) { zeile(7, cent); }
    void zeile(int k, std::int64_t cent) {
        zb.at(static_cast<std::size_t>(k)) = Waehrung::vonganz(cent);
        m.basisbeträge.at(static_cast<std::size_t>(k - 7)) = Waehrung::vonganz(cent);
        Waehrung summe;
        for (int z = 7; z <= 19; ++z)
            summe += zb.at(static_cast<std::size_t>(z));
        zb[22] = summe;
        m.zeilenwerte[22] = summe.clng();
    }
    Zvkergebnis rechnen() { return zusatzversorgungberechnen(m, zb, e, p); }
};

// ---- rates of a fund ----

struct Satzfall {
    const char* name;
    int kasse, verhältnis, gruppe, jahr, monat, ost;
    int umlagesatz, ananteil, aganteil, kapitalsatz, kapitalan; // hundredths of a percent
    int code41vorher, code41nachher;
};

class ZvkSaetze : public ::testing::TestWithParam<Satzfall> {};

TEST_P(ZvkSaetze, RatesOfTheFundWithTheIncreasesOfTheHalfYear) {
    const Satzfall f = GetParam();
    Zvktestfall t(f.jahr, f.monat);
    t.wahl(4, f.verhältnis);
    t.wahl(5, f.gruppe);
    t.wahl(41, f.code41vorher);
    t.m.ostgebiet = static_cast<std::int16_t>(f.ost);
    const Zvksatzergebnis r = t.kasse(f.kasse);
    ASSERT_TRUE(r.gültig);
    EXPECT_EQ(r.werte.umlagesatz, prozent(f.umlagesatz));
    EXPECT_EQ(r.werte.ananteil, prozent(f.ananteil));
    EXPECT_EQ(r.werte.aganteil, prozent(f.aganteil));
    EXPECT_EQ(r.werte.kapitalsatz, prozent(f.kapitalsatz));
    EXPECT_EQ(r.werte.kapitalan, prozent(f.kapitalan));
    EXPECT_EQ(t.m.zeilenwerte[25], f.umlagesatz);
    EXPECT_EQ(t.m.eingabewerte[25], f.umlagesatz);
    EXPECT_EQ(t.m.zeilenauswahl[25], f.kasse);
    EXPECT_EQ(t.m.zeilenauswahl[41], f.code41nachher);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, ZvkSaetze,
    ::testing::Values(
        Satzfall{"Kasse5Juli2017", 5, 12, 0, 2017, 6, 0, 816, 171, 645, 0, 0, 0, 171},
        Satzfall{"Kasse5Juni2017", 5, 12, 0, 2017, 5, 0, 806, 161, 645, 0, 0, 0, 161},
        Satzfall{"Kasse13ZweifacheErhoehung", 13, 12, 0, 2019, 0, 0, 700, 90, 610, 0, 0, 0, 90},
        Satzfall{"Kasse29Verhaeltnis11", 29, 11, 0, 2017, 2, 0, 100, 0, 100, 550, 350, 0, 350},
        Satzfall{"Kasse7OhneErhoehung2016", 7, 20, 0, 2016, 4, 0, 550, 15, 535, 40, 0, 0, 15},
        Satzfall{"Kasse7ZweiteHaelfte2016", 7, 20, 0, 2016, 7, 0, 590, 35, 555, 40, 0, 0, 35},
        Satzfall{"Kasse24September2016", 24, 12, 0, 2016, 8, 0, 750, 75, 675, 0, 0, 0, 75},
        Satzfall{"Kasse24Oktober2016", 24, 12, 0, 2016, 9, 0, 770, 95, 675, 0, 0, 0, 95},
        Satzfall{"Kasse9ErsteHaelfte2016", 9, 12, 0, 2016, 0, 0, 110, 0, 110, 400, 200, 0, 200},
        Satzfall{"Kasse9ZweiteHaelfte2016", 9, 12, 0, 2016, 6, 0, 110, 0, 110, 440, 220, 0, 220},
        Satzfall{"Kasse5Verhaeltnis19", 5, 19, 0, 2016, 0, 0, 806, 161, 645, 0, 0, 0, 161},
        Satzfall{"Kasse5Gruppe4Verhaeltnis20", 5, 20, 4, 2016, 6, 0, 806, 161, 645, 0, 0, 0, 161},
        Satzfall{"Kasse5Gruppe4LaterBlockWins", 5, 20, 4, 2016, 0, 0, 786, 141, 645, 0, 0, 0, 141},
        Satzfall{"Kasse6Verhaeltnis10", 6, 10, 0, 2019, 0, 1, 100, 0, 100, 625, 425, 0, 425},
        Satzfall{"Verhaeltnis6", 5, 6, 0, 2018, 6, 0, 826, 181, 645, 0, 0, 0, 181},
        Satzfall{"Verhaeltnis15OstGruppe5", 6, 15, 5, 2019, 0, 1, 100, 0, 100, 400, 400, 0, 400},
        Satzfall{"Verhaeltnis15WestGruppe5", 6, 15, 5, 2019, 0, 0, 100, 0, 100, 400, 200, 0, 200},
        Satzfall{"Hamburg", 35, 10, 0, 2019, 0, 0, 0, 0, 0, 165, 165, 0, 403},
        Satzfall{"HamburgVerhaeltnis11", 35, 11, 0, 2019, 0, 0, 0, 0, 0, 165, 165, 0, 403},
        Satzfall{"HamburgVerhaeltnis11Jahr2016", 35, 11, 0, 2016, 0, 0, 0, 0, 0, 155, 155, 0, 403},
        Satzfall{"Kasse39OhneBeitrag", 39, 10, 0, 2019, 0, 0, 0, 0, 0, 400, 0, 141, 0},
        Satzfall{"KeineKasse", 40, 10, 0, 2019, 0, 0, 0, 0, 0, 0, 0, 141, 0},
        Satzfall{"Code402Bleibt", 5, 10, 0, 2019, 0, 0, 826, 181, 645, 0, 0, 402, 402},
        Satzfall{"Code120WirdErsetzt", 5, 10, 0, 2019, 0, 0, 826, 181, 645, 0, 0, 120, 181},
        Satzfall{"Code500WirdErsetzt", 5, 10, 0, 2019, 0, 0, 826, 181, 645, 0, 0, 500, 181},
        Satzfall{"OhneAnteilBleibtCode0", 16, 10, 0, 2019, 0, 0, 507, 0, 507, 0, 0, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ZvkSaetze, TheFundTableOfTheYearStaysAsLoaded) {
    Zvktestfall t;
    t.wahl(4, 11);
    t.kasse(35);
    EXPECT_EQ(t.p.kassen.kapitalsätze[35], 165);
    EXPECT_EQ(t.p.kassen.kapitalananteile[30], 165);
}

TEST(ZvkSaetze, CodesWithoutAFundRecordChangeNothing) {
    for (int code : {-1, 0, 4, 41, 300}) {
        Zvktestfall t;
        t.wahl(25, 2);
        t.wahl(41, 120);
        t.m.zeilenwerte[25] = 777;
        const Zvksatzergebnis r = zvksätzeermitteln(t.m, code, t.p.kassen, 2019);
        EXPECT_FALSE(r.gültig) << code;
        EXPECT_EQ(t.m.zeilenauswahl[25], 2);
        EXPECT_EQ(t.m.zeilenauswahl[41], 120);
        EXPECT_EQ(t.m.zeilenwerte[25], 777);
    }
}

TEST(ZvkSaetze, TheEditedLine25PresetsACode0EvenWithoutEmployeeShare) {
    Zvktestfall t;
    t.m.zeilenwerte[41] = 999;
    t.kasse(16, 25);
    EXPECT_EQ(t.m.zeilenauswahl[41], 0);
    EXPECT_EQ(t.m.zeilenwerte[41], 999);
    t.kasse(16, 0);
    EXPECT_EQ(t.m.zeilenwerte[41], 0);
}

TEST(ZvkSaetze, Fund39And40SetTheCaptionOfLine41) {
    Zvktestfall t;
    EXPECT_EQ(t.kasse(39).zeile41beschriftung.value_or(""), "Kein Beitrag zur ATV-Betriebsrente");
    EXPECT_FALSE(t.kasse(5).zeile41beschriftung.has_value());
}

// ---- the levy ----

// The inline rounding of the levy's doubles gives what the general form gives, at the ends of its
// range and beyond; ties go to the even number.
TEST(Zusatzversorgung, NaechsteGanzeZahlWieDieAllgemeineForm) {
    const double grenze = 4503599627370496.0; // 2^52
    for (const double x : {0.0, -0.0, 0.5, 1.5, 2.5, -0.5, -1.5, -2.5, 0.49999999999999994, 123.45, -123.55,
                           grenze - 0.5, grenze - 1.5, grenze, grenze + 2, -grenze + 0.5, -grenze, 1e18, 5e18,
                           -5e18, std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                           std::numeric_limits<double>::quiet_NaN()})
        EXPECT_EQ(zvknächste(x), zvknächstebreit(x)) << x;
    EXPECT_EQ(zvknächste(2.5), 2);
    EXPECT_EQ(zvknächste(-3.5), -4);
    EXPECT_EQ(zvknächste(std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_EQ(zvknächste(5e18), 4000000000000000000);
}

// The church-tax rate the month calculation hands over (the one it determined for the wage tax) gives
// the same run as the rate the levy determines itself, for every state and church option.
TEST(Zusatzversorgung, HandedOverChurchRateAsDetermined) {
    for (const int land : {0, 2, 6, 9, 13, 16}) {
        for (const int kirche : {0, 2, 3}) {
            const auto rechnen = [&](bool übergeben) {
                Zvktestfall t;
                t.wahl(2, land);
                t.wahl(36, kirche);
                t.kasse(5);
                t.brutto(900000); // a levy above the tax-free amount: a flat-taxed part with church tax
                if (übergeben) t.e.kirchensteuersatz = kirchensteuersatzermitteln(t.m, t.p);
                return t.rechnen();
            };
            const Zvkergebnis selbst = rechnen(false);
            const Zvkergebnis übergeben = rechnen(true);
            EXPECT_GT(selbst.zvkrechenwerte[22], 0);
            EXPECT_EQ(übergeben.zvkrechenwerte, selbst.zvkrechenwerte) << land << " " << kirche;
            EXPECT_EQ(übergeben.kirchensteuersatz, selbst.kirchensteuersatz) << land << " " << kirche;
        }
    }
}

TEST(Zusatzversorgung, FundWithLevyMonthlyTaxModel) {
    Zvktestfall t;
    t.kasse(5); // relation 10 in 2019: 8.26 %, employee 1.81 %, employer 6.45 %, restructuring 2 %
    t.brutto(400000);
    const Zvkergebnis r = t.rechnen();
    // Element of zvkrechenwerte and its amount in cents.
    struct Element {
        int i;
        std::int32_t cent;
    };
    for (const Element e : {Element{1, 400000},
                            Element{2, 0},
                            Element{5, 400000},
                            Element{6, 1675000},
                            Element{28, 400000},
                            Element{7, 400000},
                            Element{8, 25800},
                            Element{11, 0},
                            Element{12, 25800},
                            Element{0, 13400}, // 2 % of 6,700 euros
                            Element{13, 12400},
                            Element{14, 9203},
                            Element{15, 3197},
                            Element{9, 10000},
                            Element{16, 15800},
                            Element{19, 10000},
                            Element{20, 155039}, // 10000 / 6.45 %
                            Element{26, 3876},
                            Element{27, 1330},
                            Element{18, 18346},
                            Element{21, 25800},
                            Element{22, 1841}, // 20 % of 9203
                            Element{23, 165},  // 9 % of it, 1.6569: the fraction of a cent is dropped
                            Element{24, 101},  // 5.5 %, cut
                            Element{25, 1841 + 25800 + 165 + 101 + 8000},
                            Element{30, 0}})
        EXPECT_EQ(r.zvkrechenwerte.at(static_cast<std::size_t>(e.i)), e.cent) << "element " << e.i;
    // Month values: restructuring contribution, flat-taxed and individually taxed part,
    // social-insurance addition, tax-free amount, solidarity surcharge.
    for (const Element e : {Element{25, 8000}, Element{22, 9203}, Element{39, 3197}, Element{40, 18346},
                            Element{46, 13400}, Element{23, 101}})
        EXPECT_EQ(t.m.monatsrechenwerte.at(static_cast<std::size_t>(e.i)), e.cent) << "month value " << e.i;
    EXPECT_EQ(t.m.zeilenwerte[5], 0);
    EXPECT_EQ(t.m.zeilenwerte[6], 165);
    EXPECT_EQ(t.zb[30], Waehrung::vonganz(400000));
    EXPECT_EQ(t.zb[31], Waehrung::vonganz(25800));
    EXPECT_EQ(t.zb[32], Waehrung::vonganz(1841));
    EXPECT_EQ(r.kasse.aganteil, prozent(645));
}

TEST(Zusatzversorgung, FlatTaxesOnTheFixedLimit) {
    Zvktestfall t;
    t.kasse(7); // limit choice 0: 8948
    t.brutto(500000);
    const auto z = t.rechnen().zvkrechenwerte;
    EXPECT_EQ(z[14], 8948);
    EXPECT_EQ(z[22], 1790);
    EXPECT_EQ(z[24], 98);
    EXPECT_EQ(z[23], 161);
}

TEST(Zusatzversorgung, LevyFreePayLinesAndKeyedAmounts) {
    Zvktestfall t;
    t.kasse(5);
    t.brutto(300000);
    t.zeile(15, 12345); // not liable
    t.m.zvkspalte[15 - 7] = 0;
    t.e.schlüssel.plussachbezuglaufend = 1000;
    t.e.schlüssel.plussachbezugeinmalig = 200;
    t.e.schlüssel.pluseinbehaltlaufend = 300;
    t.e.schlüssel.minuseinbehaltlaufend = -400;
    t.e.schlüssel.minussachbezugeinmalig = -50;
    const Zvkergebnis r = t.rechnen();
    EXPECT_EQ(r.zvkrechenwerte[1], 312345);
    EXPECT_EQ(r.zvkrechenwerte[2], -12345);
    EXPECT_EQ(r.zvkrechenwerte[3], 1200);
    EXPECT_EQ(r.zvkrechenwerte[4], 300);
    EXPECT_EQ(r.zvkrechenwerte[31], -450);
    EXPECT_EQ(r.zvkrechenwerte[5], 301050);
    EXPECT_EQ(r.zvkzeilensumme, Waehrung::vonganz(300000));

    t.e.rückrechnung = true;
    EXPECT_EQ(t.rechnen().zvkrechenwerte[2], 0);
}

TEST(Zusatzversorgung, CeilingLimitsTheBaseAndNovemberAddsTheSpecialPayment) {
    Zvktestfall t(2019, 10);
    t.kasse(5);
    t.brutto(1600000);
    t.zeile(18, 200000);
    const auto z = t.rechnen().zvkrechenwerte;
    EXPECT_EQ(z[6], 1875000);
    EXPECT_EQ(z[7], 1800000);
    t.m.ostgebiet = 1;
    t.wahl(20, 0);
    EXPECT_EQ(t.rechnen().zvkrechenwerte[7], 1549375);
}

TEST(Zusatzversorgung, PartialMonthScalesLimitsAllowanceAndThreshold) {
    Zvktestfall t;
    t.kasse(5);
    t.m.zeilenwerte[3] = 1500000; // 15 of 30 days
    t.m.aktstammsatz.zusatzumlagewahl = -1;
    t.wahl(4, 12);
    t.kasse(5);
    t.grenzen[12] = Waehrung::vonganz(300000);
    t.brutto(200000);
    const Zvkergebnis r = t.rechnen();
    EXPECT_EQ(r.pauschalgrenze, 4602); // 4601.5 to even
    EXPECT_EQ(r.svevfreibetrag, 665);
    EXPECT_EQ(r.zvkrechenwerte[6], 837500);
    EXPECT_FLOAT_EQ(r.zusatzumlageschwelle, 150000.0f);
    EXPECT_EQ(t.m.monatsrechenwerte[21], 50000);
    EXPECT_EQ(r.zvkrechenwerte[11], 4500);

    t.e.ohnekürzung = 1000; // no reduction of the limits
    const Zvkergebnis o = t.rechnen();
    EXPECT_EQ(o.pauschalgrenze, 9203);
    EXPECT_EQ(o.svevfreibetrag, 1330);
    EXPECT_EQ(o.zvkrechenwerte[6], 837500); // the ceiling still follows the days
}

TEST(Zusatzversorgung, MissingDayBasisCountsAsThirtyDays) {
    Zvktestfall t;
    t.kasse(5);
    t.m.zeilenwerte[2] = 0;
    t.m.zeilenwerte[3] = 1500000;
    t.brutto(100000);
    const Zvkergebnis r = t.rechnen();
    EXPECT_EQ(r.pauschalgrenze, 4602);
    EXPECT_EQ(r.zvkrechenwerte[6], 837500);
}

// ---- additional levy ----

struct Zusatzfall {
    const char* name;
    int verhältnis, monat;
    bool zu8, zu9;
    int satz;
    std::int32_t schwelle, zusatzumlage, überschwelle;
};

class ZvkZusatzumlage : public ::testing::TestWithParam<Zusatzfall> {};

TEST_P(ZvkZusatzumlage, ThresholdAndPercentageByRelation) {
    const Zusatzfall f = GetParam();
    Zvktestfall t(2019, f.monat);
    t.wahl(4, f.verhältnis);
    t.m.aktstammsatz.atzschalter2 = f.zu8 ? -1 : 0;
    t.m.aktstammsatz.zusatzumlagewahl = f.zu9 ? -1 : 0;
    for (int i = 0; i < 12; ++i) {
        t.grenzen[static_cast<std::size_t>(i)] = Waehrung::vonganz(300000);
        t.grenzen[static_cast<std::size_t>(12 + i)] = Waehrung::vonganz(350000);
    }
    t.grenzen[11] = Waehrung::vonganz(200000);
    t.grenzen[23] = Waehrung::vonganz(250000);
    t.kasse(5);
    t.brutto(400000);
    const Zvkergebnis r = t.rechnen();
    EXPECT_EQ(r.zusatzumlagesatz, f.satz);
    EXPECT_FLOAT_EQ(r.zusatzumlageschwelle, static_cast<float>(f.schwelle));
    EXPECT_EQ(r.zvkrechenwerte[11], f.zusatzumlage);
    EXPECT_EQ(t.m.monatsrechenwerte[20], f.zusatzumlage);
    EXPECT_EQ(t.m.monatsrechenwerte[21], f.überschwelle);
    EXPECT_EQ(r.zvkrechenwerte[12], r.zvkrechenwerte[8] + f.zusatzumlage);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, ZvkZusatzumlage,
    ::testing::Values(Zusatzfall{"Verhaeltnis10Ohne", 10, 0, false, false, 0, 300000, 0, 100000},
                      Zusatzfall{"Verhaeltnis10Acht", 10, 0, true, false, 8, 300000, 8000, 100000},
                      Zusatzfall{"Verhaeltnis10NeunGewinnt", 10, 0, true, true, 9, 350000, 4500, 50000},
                      Zusatzfall{"Verhaeltnis12Neun", 12, 0, true, true, 9, 350000, 4500, 50000},
                      Zusatzfall{"Verhaeltnis12AchtZaehltNicht", 12, 0, true, false, 0, 350000, 0, 50000},
                      Zusatzfall{"Verhaeltnis20AchtGewinnt", 20, 0, true, true, 8, 300000, 8000, 100000},
                      Zusatzfall{"Verhaeltnis20Neun", 20, 0, false, true, 9, 350000, 4500, 50000},
                      Zusatzfall{"Verhaeltnis30Neun", 30, 0, false, true, 9, 350000, 4500, 50000},
                      Zusatzfall{"Verhaeltnis8Keine", 8, 0, true, true, 0, 0, 0, 400000},
                      Zusatzfall{"NovemberOhneSonderzahlungDezember", 10, 10, true, false, 8, 200000, 16000,
                                 200000},
                      Zusatzfall{"Oktober", 10, 9, true, false, 8, 300000, 8000, 100000}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ZvkZusatzumlage, BaseBelowTheThresholdHasNone) {
    Zvktestfall t;
    t.m.aktstammsatz.atzschalter2 = -1;
    t.grenzen[0] = Waehrung::vonganz(500000);
    t.kasse(5);
    t.brutto(400000);
    const Zvkergebnis r = t.rechnen();
    EXPECT_EQ(r.zvkrechenwerte[11], 0);
    EXPECT_EQ(t.m.monatsrechenwerte[21], 0);
}

// A run given no thresholds takes every threshold as 0, as a run given thresholds of 0.
TEST(ZvkZusatzumlage, NoThresholdsGivenCountAsZero) {
    auto rechnen = [](bool ohnegrenzen) {
        Zvktestfall t;
        t.m.aktstammsatz.atzschalter2 = -1;
        t.m.aktstammsatz.zusatzumlagewahl = -1;
        t.grenzen.fill(Waehrung());
        if (ohnegrenzen) t.e.zvkgrenzen = nullptr;
        t.kasse(5);
        t.brutto(400000);
        const Zvkergebnis r = t.rechnen();
        return std::pair{r.zvkrechenwerte, t.m.monatsrechenwerte};
    };
    const auto ohne = rechnen(true);
    EXPECT_EQ(ohne, rechnen(false));
    EXPECT_NE(ohne.first[11], 0); // the additional levy is computed from the first cent
}

TEST(ZvkZusatzumlage, WithoutALevyRateThereIsNoAdditionalLevyAndNoLeftover) {
    Zvktestfall t;
    t.m.monatsrechenwerte[20] = 111; // left from another month
    t.m.monatsrechenwerte[21] = 222;
    t.kasse(33); // capital contribution only
    t.brutto(300000);
    const Zvkergebnis r = t.rechnen();
    EXPECT_EQ(r.zvkrechenwerte[7], 300000); // kept for the capital contribution
    EXPECT_EQ(r.zvkrechenwerte[8], 0);
    EXPECT_EQ(t.m.monatsrechenwerte[20], 0);
    EXPECT_EQ(t.m.monatsrechenwerte[21], 0);
    EXPECT_EQ(t.m.zeilenwerte[5], 12000); // 4 % by the employer

    Zvktestfall u;
    u.kasse(40);
    u.brutto(300000);
    EXPECT_EQ(u.rechnen().zvkrechenwerte[7], 0);
}

// ---- capital contributions ----

struct Kapitalfall {
    std::int64_t basis;
    std::int32_t arbeitgeber;  // zeilenwerte 5
    std::int32_t arbeitnehmer; // element 30
};

class ZvkKapital : public ::testing::TestWithParam<Kapitalfall> {};

TEST_P(ZvkKapital, EmployerPartGoesUpAboveFortyNineHundredths) {
    const Kapitalfall f = GetParam();
    Zvktestfall t;
    t.m.ostgebiet = 1;
    t.kasse(26); // relation 10: 1.50 % levy, capital 4.00 % of which 2.00 % the employee's
    t.brutto(f.basis);
    const Zvkergebnis r = t.rechnen();
    EXPECT_EQ(t.m.zeilenwerte[5], f.arbeitgeber);
    EXPECT_EQ(r.zvkrechenwerte[30], f.arbeitnehmer);
    EXPECT_EQ(t.m.monatsrechenwerte[47], f.arbeitnehmer);
    EXPECT_EQ(r.zvkrechenwerte[25], r.zvkrechenwerte[22] + r.zvkrechenwerte[21] + r.zvkrechenwerte[23] +
                                        r.zvkrechenwerte[24] + t.m.monatsrechenwerte[25] + f.arbeitgeber);
}

INSTANTIATE_TEST_SUITE_P(Faelle, ZvkKapital,
                         ::testing::Values(Kapitalfall{300000, 6000, -6000}, Kapitalfall{123425, 2469, -2468},
                                           Kapitalfall{123424, 2468, -2468}, Kapitalfall{123475, 2470, -2470},
                                           Kapitalfall{123474, 2469, -2469}, Kapitalfall{0, 0, 0}));

// Fund 9 for relation 12 from July 2017: capital rate 4.60 %, of it 2.30 % the employee's. As
// single-precision rates the employer's 2.30 % is a little below 2.3, so a product that is exactly a
// half as decimals stays below it.
struct Kapitalhalbfall {
    const char* name;
    std::int64_t basis;
    bool zweitbeschäftigung;
    std::int32_t arbeitgeber;  // zeilenwerte 5
    std::int32_t arbeitnehmer; // element 30
    std::int32_t zweit;        // element 32
};

class ZvkKapitalhalb : public ::testing::TestWithParam<Kapitalhalbfall> {};

TEST_P(ZvkKapitalhalb, HalvesFallAsTheSinglePrecisionRatesGive) {
    const Kapitalhalbfall f = GetParam();
    Zvktestfall t(2017, 6);
    t.wahl(4, 12);
    const Zvksatzergebnis s = t.kasse(9);
    ASSERT_EQ(s.werte.kapitalsatz, prozent(460));
    ASSERT_EQ(s.werte.kapitalan, prozent(230));
    t.brutto(f.basis);
    if (f.zweitbeschäftigung) t.m.zeilenwerte[29] = 2'000'000;
    const Zvkergebnis r = t.rechnen();
    ASSERT_EQ(r.zvkrechenwerte[7], f.basis);
    EXPECT_EQ(t.m.zeilenwerte[5], f.arbeitgeber);
    EXPECT_EQ(r.zvkrechenwerte[30], f.arbeitnehmer);
    EXPECT_EQ(r.zvkrechenwerte[32], f.zweit);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, ZvkKapitalhalb,
    ::testing::Values(
        // 2.3 % of 3000.65 euros is 6901.495 cents: 690149.49 hundredths stay below the half.
        Kapitalhalbfall{"ArbeitgeberUnterDerHaelfte", 300065, false, 6901, -6901, 0},
        Kapitalhalbfall{"ArbeitgeberNaechsterCentAuf", 300565, false, 6913, -6913, 0},
        // 6911.5 cents as decimals; just below the half for the employee's and the second employment's part.
        Kapitalhalbfall{"ArbeitnehmerUnterDerHaelfte", 300500, true, 6912, -6911, 6911},
        Kapitalhalbfall{"Glatt", 300000, true, 6900, -6900, 6900}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ZvkKapital, TheCapitalContributionUsesUpTheTaxFreeAmount) {
    Zvktestfall t;
    t.m.ostgebiet = 1;
    t.kasse(26);
    t.brutto(300000);
    t.wahl(42, 3);
    t.m.zeilenwerte[42] = -5000; // conversion of pay
    const auto z = t.rechnen().zvkrechenwerte;
    EXPECT_EQ(z[10], -5000 - 6000);
    EXPECT_EQ(z[0], 13400 - 11000);
    EXPECT_EQ(z[12], 4500);
    EXPECT_EQ(z[13], 2100);
}

TEST(ZvkKapital, SecondEmploymentHasNoTaxFreePartAndCountsTheEmployerCapital) {
    Zvktestfall t;
    t.m.ostgebiet = 1;
    t.kasse(26);
    t.brutto(300000);
    t.m.zeilenwerte[29] = 400000; // more than the gross of line 22
    const Zvkergebnis r = t.rechnen();
    const auto& z = r.zvkrechenwerte;
    EXPECT_EQ(r.svevfreibetrag, 0);
    EXPECT_EQ(z[0], 0);
    EXPECT_EQ(z[13], 4500);
    EXPECT_EQ(z[14], 0);
    EXPECT_EQ(z[15], 4500);
    EXPECT_EQ(z[16], 4500);
    EXPECT_EQ(z[32], 6000);
    EXPECT_EQ(z[18], 4500 + 6000);
}

// ---- taxation ----

TEST(ZvkSteuer, SeventyFivePercentRuleNotMet) {
    Zvktestfall t;
    t.p.kassen.svevregeln[0] = 1;
    t.kasse(5);
    t.brutto(400000);
    const auto z = t.rechnen().zvkrechenwerte;
    EXPECT_EQ(z[16], 0);
    EXPECT_EQ(z[17], 3197);
    EXPECT_EQ(z[18], 3197);
    EXPECT_EQ(t.m.monatsrechenwerte[40], 18346);
}

// Monthly model: the levy is split into the part above the tax-free amount, its flat-taxed part up to
// the fund's limit and the rest; tax-free and flat-taxed parts together count at most 100 euros at the
// reduced social-insurance rate. Tax-free amount 12400 (2 % of a pension ceiling of 6,200 euros), levy
// rate 6 %, all employer's.
struct Monatsmodellfall {
    const char* name;
    std::int64_t basis;
    int grenzenwahl;
    std::int64_t eigengrenze; // ten-thousandths of a cent
    std::int32_t umlage, über, pauschal, individuell, reduziertgrenze, voll, reduziert, svzuschlag;
};

class ZvkMonatsmodell : public ::testing::TestWithParam<Monatsmodellfall> {};

TEST_P(ZvkMonatsmodell, SplitsTheLevy) {
    const Monatsmodellfall f = GetParam();
    Zvktestfall t;
    t.p.bbgrv[0] = 620000.0f;
    t.wahl(25, 7);
    t.e.kasse.umlagesatz = prozent(600);
    t.e.kasse.grenzenwahl = static_cast<std::int16_t>(f.grenzenwahl);
    t.e.kasse.eigengrenze = Waehrung::vonroh(f.eigengrenze);
    t.zb[25] = Waehrung::vonganz(600);
    t.brutto(f.basis);
    const auto z = t.rechnen().zvkrechenwerte;
    EXPECT_EQ(z[0], 12400);
    EXPECT_EQ(z[12], f.umlage);
    EXPECT_EQ(z[13], f.über);
    EXPECT_EQ(z[14], f.pauschal);
    EXPECT_EQ(z[15], f.individuell);
    EXPECT_EQ(z[9], f.reduziertgrenze);
    EXPECT_EQ(z[16], f.voll);
    EXPECT_EQ(z[19], f.reduziert);
    EXPECT_EQ(z[18], f.svzuschlag);
}

INSTANTIATE_TEST_SUITE_P(Faelle, ZvkMonatsmodell,
                         ::testing::Values(
                             // 10000 / 6 % = 166667, of it 2.5 % = 4167; allowance 1330
                             Monatsmodellfall{"FesteGrenzeGekappt", 500000, 0, 0, 30000, 17600, 8948, 8652,
                                              10000, 20000, 10000, 22837},
                             Monatsmodellfall{"UmlageUnterDemFreibetrag", 100000, 0, 0, 6000, 0, 0, 0, 10000,
                                              0, 6000, 1170},
                             Monatsmodellfall{"UeberFreibetragUnterGrenze", 300000, 0, 0, 18000, 5600, 5600,
                                              0, 10000, 8000, 10000, 10837},
                             Monatsmodellfall{"OhnePauschalteil", 500000, 4, 0, 30000, 17600, 0, 17600, 10000,
                                              20000, 10000, 22837},
                             Monatsmodellfall{"EigeneGrenzeHalbZurGeraden", 500000, 5, 50005000, 30000, 17600,
                                              5000, 12600, 10000, 20000, 10000, 22837},
                             Monatsmodellfall{"EigeneGrenzeHalbAufwaerts", 500000, 5, 50015000, 30000, 17600,
                                              5002, 12598, 10000, 20000, 10000, 22837}),
                         [](const auto& info) { return std::string(info.param.name); });

// The levy of a full month in 2019 and 2020 by the law: § 3 no. 56 of the income-tax law leaves
// 2 % (2019) or 3 % (2020) of the monthly West pension ceiling (6,700 / 6,900 euros) tax-free, less
// the employer's capital contributions that are tax-free under § 3 no. 63; the rest up to the fund's
// limit is taxed flat at 20 % (§ 40b), with 5.5 % surcharge and 9 % church tax (Berlin) on it,
// fractions of a cent dropped; the tax-free and flat-taxed parts together, at most 100 euros, count
// for social insurance with 2.5 % of the pay they stand for (at most the employer's share of the
// levy) less 13.30 euros, the rest of the levy in full.
struct Gesetzfall {
    const char* name;
    int kasse, jahr, ost;
    std::int64_t brutto;
    std::int32_t umlage, kapital, frei, über, pauschal, individuell, voll, svzuschlag, steuer, soli, kirche,
        sanierung;
};

class ZvkGesetz : public ::testing::TestWithParam<Gesetzfall> {};

TEST_P(ZvkGesetz, SteuerfreiPauschalIndividuellUndSozialversicherung) {
    const Gesetzfall f = GetParam();
    Zvktestfall t(f.jahr);
    t.m.ostgebiet = static_cast<std::int16_t>(f.ost);
    t.kasse(f.kasse);
    t.brutto(f.brutto);
    const auto z = t.rechnen().zvkrechenwerte;
    EXPECT_EQ(z[12], f.umlage);
    EXPECT_EQ(t.m.zeilenwerte[5], f.kapital);
    EXPECT_EQ(z[10], -f.kapital);
    EXPECT_EQ(z[0], f.frei);
    EXPECT_EQ(t.m.monatsrechenwerte[46], f.frei);
    EXPECT_EQ(z[13], f.über);
    EXPECT_EQ(z[14], f.pauschal);
    EXPECT_EQ(z[15], f.individuell);
    EXPECT_EQ(z[16], f.voll);
    EXPECT_EQ(z[18], f.svzuschlag);
    EXPECT_EQ(z[22], f.steuer);
    EXPECT_EQ(z[24], f.soli);
    EXPECT_EQ(z[23], f.kirche);
    EXPECT_EQ(t.m.zeilenwerte[6], f.kirche);
    EXPECT_EQ(t.m.monatsrechenwerte[25], f.sanierung);
    EXPECT_EQ(z[25], f.steuer + f.umlage + f.kirche + f.soli + f.sanierung + f.kapital);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, ZvkGesetz,
    ::testing::Values(
        // VBL West (fund 5, relation 10): employer 6.45 %, restructuring 2 %, flat limit 92.03.
        // 3,000 euros: levy 193.50; 2019 free 134.00, the 59.50 above flat (134.00 + 92.03 >= 193.50);
        // 100.00 reduced: 100 / 6.45 % = 1,550.39, 2.5 % = 38.76, + 93.50 in full - 13.30 = 118.96;
        // flat tax 11.90, surcharge 0.6545, church tax 1.071.
        Gesetzfall{"VblWest2019UeberFreibetrag", 5, 2019, 0, 300000, 19350, 0, 13400, 5950, 5950, 0, 9350,
                   11896, 1190, 65, 107, 6000},
        // 2020: free 3 % of 6,900 = 207.00 covers the whole levy; no flat tax.
        Gesetzfall{"VblWest2020UnterFreibetrag", 5, 2020, 0, 300000, 19350, 0, 20700, 0, 0, 0, 9350, 11896, 0,
                   0, 0, 6000},
        // 4,000 euros in 2020: levy 258.00, 51.00 above 207.00, flat; 38.76 + 158.00 - 13.30 = 183.46;
        // flat tax 10.20, surcharge 0.561, church tax 0.918.
        Gesetzfall{"VblWest2020UnterPauschalgrenze", 5, 2020, 0, 400000, 25800, 0, 20700, 5100, 5100, 0,
                   15800, 18346, 1020, 56, 91, 8000},
        // 5,000 euros: levy 322.50. 2019: 188.50 above 134.00, 92.03 flat, 96.47 with the pay.
        // 2020: 115.50 above 207.00, 92.03 flat, 23.47 with the pay. Both: 38.76 + 222.50 - 13.30 =
        // 247.96; flat tax 18.406 -> 18.41, surcharge 1.01255, church tax 1.6569.
        Gesetzfall{"VblWest2019UeberPauschalgrenze", 5, 2019, 0, 500000, 32250, 0, 13400, 18850, 9203, 9647,
                   22250, 24796, 1841, 101, 165, 10000},
        Gesetzfall{"VblWest2020UeberPauschalgrenze", 5, 2020, 0, 500000, 32250, 0, 20700, 11550, 9203, 2347,
                   22250, 24796, 1841, 101, 165, 10000},
        // VBL East (fund 6, relation 10): levy 1 % employer, capital 6.25 % of which the employee pays
        // 4.25 %: employer 2 %, tax-free under § 3 no. 63 and taken from the § 3 no. 56 amount; flat
        // limit 89.48. 4,000 euros: levy 40.00, capital 80.00; 2019 free 134.00 - 80.00 = 54.00,
        // 2020 207.00 - 80.00 = 127.00, both above the levy. Reduced share 40.00 at 1 % (the
        // employer's share is below 2.5 %): 40.00 - 13.30 = 26.70.
        Gesetzfall{"VblOst2019UnterFreibetrag", 6, 2019, 1, 400000, 4000, 8000, 5400, 0, 0, 0, 0, 2670, 0, 0,
                   0, 0},
        Gesetzfall{"VblOst2020UnterFreibetrag", 6, 2020, 1, 400000, 4000, 8000, 12700, 0, 0, 0, 0, 2670, 0, 0,
                   0, 0},
        // 10,000 euros: levy 100.00, capital 200.00. 2019: nothing free, 89.48 flat, 10.52 with the pay.
        // 2020: 7.00 free, 93.00 above, 89.48 flat, 3.52 with the pay. Reduced share 89.48 (2019) or
        // 96.48 (2020) at 1 %, the rest in full: 89.48 + 10.52 - 13.30 = 96.48 + 3.52 - 13.30 = 86.70;
        // flat tax 17.896 -> 17.90, surcharge 0.9845, church tax 1.611.
        Gesetzfall{"VblOst2019UeberPauschalgrenze", 6, 2019, 1, 1000000, 10000, 20000, 0, 10000, 8948, 1052,
                   1052, 8670, 1790, 98, 161, 0},
        Gesetzfall{"VblOst2020UeberPauschalgrenze", 6, 2020, 1, 1000000, 10000, 20000, 700, 9300, 8948, 352,
                   352, 8670, 1790, 98, 161, 0},
        // A municipal fund (fund 7, relation 10): employer 5.35 %, restructuring 2.5 %, employer
        // capital 0.40 %, flat limit 89.48. 4,000 euros: levy 214.00, capital 16.00.
        // 2019: free 134.00 - 16.00 = 118.00, 96.00 above, 89.48 flat, 6.52 with the pay.
        // 2020: free 207.00 - 16.00 = 191.00, 23.00 above, all flat.
        // Reduced 100.00: 100 / 5.35 % = 1,869.16, 2.5 % = 46.729 -> 46.73, + 114.00 - 13.30 = 147.43.
        Gesetzfall{"Kommunal2019UeberPauschalgrenze", 7, 2019, 0, 400000, 21400, 1600, 11800, 9600, 8948, 652,
                   11400, 14743, 1790, 98, 161, 10000},
        // flat tax 4.60, surcharge 0.253, church tax 0.414
        Gesetzfall{"Kommunal2020UnterPauschalgrenze", 7, 2020, 0, 400000, 21400, 1600, 19100, 2300, 2300, 0,
                   11400, 14743, 460, 25, 41, 10000},
        // 3,000 euros in 2020: levy 160.50, capital 12.00, free 195.00 covers it; 46.73 + 60.50 -
        // 13.30 = 93.93.
        Gesetzfall{"Kommunal2020UnterFreibetrag", 7, 2020, 0, 300000, 16050, 1200, 19500, 0, 0, 0, 6050, 9393,
                   0, 0, 0, 7500}),
    [](const auto& info) { return std::string(info.param.name); });

// The annual model in 2020 uses up 12 x 207.00 = 2,484.00 from January.
TEST(ZvkSteuer, AnnualModelOf2020UsesThreePercent) {
    Zvktestfall t(2020, 3);
    t.p.kassen.steuermodelle[0] = 1;
    t.kasse(5);
    t.brutto(400000);
    t.e.vormonatsverbrauch = -3 * 80000;
    const auto z = t.rechnen().zvkrechenwerte;
    // 248400 - 3 x 800.00 = 8400 left; the month's 258.00 is 174.00 above it, 92.03 flat.
    EXPECT_EQ(z[10], -240000);
    EXPECT_EQ(z[0], 8400);
    EXPECT_EQ(z[13], 17400);
    EXPECT_EQ(z[14], 9203);
    EXPECT_EQ(z[15], 17400 - 9203);
}

TEST(ZvkSteuer, AnnualModelUsesUpTheYearlyAmount) {
    Zvktestfall t(2019, 3);
    t.p.kassen.steuermodelle[0] = 1;
    t.kasse(5);
    t.brutto(400000);
    Monatssatz vormonat;
    vormonat.werte[31] = 25800;
    vormonat.auswahlelement(42) = 3; // a conversion
    vormonat.werte[42] = -1000;
    vormonat.auswahlelement(43) = 1; // not a conversion
    vormonat.werte[43] = -7777;
    EXPECT_EQ(zvkvormonatsverbrauch(vormonat), -26800);
    t.e.vormonatsverbrauch = 3 * zvkvormonatsverbrauch(vormonat);
    const auto z = t.rechnen().zvkrechenwerte;
    // 12 x 13400 = 160800, used: 3 x (25800 + 1000)
    EXPECT_EQ(z[10], -80400);
    EXPECT_EQ(z[0], 80400);
    EXPECT_EQ(z[13], 0);
    EXPECT_EQ(z[14], 0);
    EXPECT_EQ(z[15], 0);
    EXPECT_EQ(z[19], 10000);
    EXPECT_EQ(z[9], 10000);
    EXPECT_EQ(z[16], 15800);

    // Used up completely: the earlier months took more than the year allows.
    t.e.vormonatsverbrauch += 25800 - 200000; // January's levy 2,000.00 instead of 258.00
    const auto v = t.rechnen().zvkrechenwerte;
    EXPECT_EQ(v[10], -160800);
    EXPECT_EQ(v[0], 0);
    EXPECT_EQ(v[13], 25800);
    EXPECT_EQ(v[14], 9203);
    EXPECT_EQ(v[15], 25800 - 9203);
    EXPECT_EQ(v[19], 9203);
    EXPECT_EQ(v[16], 25800 - 9203);
}

TEST(ZvkSteuer, EnteredLevyOfOption3) {
    Zvktestfall t;
    t.wahl(25, 3);
    t.m.eingabewerte[25] = 12000;
    t.e.kasse.aganteil = prozent(500);
    t.zb[25] = Waehrung::vonganz(100);
    t.brutto(300000);
    const Zvkergebnis r = t.rechnen();
    EXPECT_EQ(r.zvkrechenwerte[7], 12000);
    EXPECT_EQ(r.zvkrechenwerte[8], 12000);
    EXPECT_EQ(r.zvkrechenwerte[14], 8948);
    EXPECT_EQ(r.kasse.aganteil, Waehrung());
    EXPECT_EQ(t.m.monatsrechenwerte[25], 0);
}

// ---- part-time retirement and the East funds ----

TEST(Zusatzversorgung, PartTimeRetirementRaisesTheBase) {
    Zvktestfall t;
    t.kasse(5);
    t.wahl(22, 2);
    t.brutto(200000);
    t.zeile(8, 10001);
    EXPECT_EQ(t.rechnen().zvkrechenwerte[7], 210001 + 168001); // 0.8 x 210001 = 168000.8

    t.wahl(3, 1); // married allowance: half of the tariff amount stays out of the increase
    t.e.tarifwert16 = 10000;
    EXPECT_EQ(t.rechnen().zvkrechenwerte[7], 210001 + 160000 + 4001);

    t.wahl(41, 403); // only that line 8 part is raised
    EXPECT_EQ(t.rechnen().zvkrechenwerte[7], 210001 + 4001);

    t.wahl(41, 0);
    t.m.aktstammsatz.atzschalter1 = -1; // agreed before 2003
    EXPECT_EQ(t.rechnen().zvkrechenwerte[7], 210001);

    t.m.aktstammsatz.atzschalter1 = 0;
    t.e.atzrechenschritt = 5;
    EXPECT_EQ(t.rechnen().zvkrechenwerte[7], 210001);
}

TEST(Zusatzversorgung, EastRuleChoosesTheFundAndItsRates) {
    struct Fall {
        int gruppe, kasse;
    };
    for (const Fall f : {Fall{4, 37}, Fall{10, 29}, Fall{22, 29}, Fall{23, 37}, Fall{30, 5}}) {
        Zvktestfall t(2017, 2);
        t.wahl(4, 11);
        t.wahl(5, f.gruppe);
        t.m.ostgebiet = 1;
        t.kasse(5);
        t.brutto(200000);
        const Zvkergebnis r = t.rechnen();
        EXPECT_EQ(t.m.zeilenauswahl[25], f.kasse) << f.gruppe;
        EXPECT_EQ(r.kassenwechsel.has_value(), f.kasse != 5);
        if (f.kasse == 29) {
            EXPECT_EQ(r.kasse.kapitalsatz, prozent(550));
            EXPECT_EQ(r.zvkrechenwerte[8], 2000); // 1.00 % of the East fund
            EXPECT_EQ(t.m.zeilenwerte[5], 4000);
        }
    }
}

// ---- Hamburg contribution and the employee's contribution ----

TEST(ZvkHamburg, RateByStateYearAndMonth) {
    EXPECT_EQ(rgbeitragsatzermitteln(6, 2019, 0, true), 165);
    EXPECT_EQ(rgbeitragsatzermitteln(6, 2017, 0, true), 165);
    EXPECT_EQ(rgbeitragsatzermitteln(6, 2016, 11, true), 155);
    EXPECT_EQ(rgbeitragsatzermitteln(6, 2015, 9, true), 145);
    EXPECT_EQ(rgbeitragsatzermitteln(6, 2015, 8, true), 125);
    EXPECT_EQ(rgbeitragsatzermitteln(6, 2019, 0, false), 125);
    EXPECT_EQ(rgbeitragsatzermitteln(2, 2019, 0, true), 0);
    EXPECT_EQ(rgbeitragsatzermitteln(-1, 2019, 0, true), 0);
}

TEST(ZvkHamburg, LevyRunEntersTheContributionInHamburgOnly) {
    Zvktestfall t;
    t.wahl(2, 6);
    t.kasse(35);
    ASSERT_EQ(t.m.zeilenauswahl[41], 403);
    t.brutto(333333);
    const Zvkergebnis r = t.rechnen();
    EXPECT_EQ(r.rgbeitragsatz, 165);
    EXPECT_EQ(t.m.eingabewerte[41], -5500);
    EXPECT_EQ(r.zvkrechenwerte[7], 333333);
    EXPECT_EQ(t.m.zeilenwerte[5], 0); // the capital contribution is the employee's alone

    t.wahl(2, 2);
    EXPECT_EQ(t.rechnen().rgbeitragsatz, 0);
    EXPECT_EQ(t.m.eingabewerte[41], 0);
}

struct Beitragsfall {
    const char* name;
    int code, land, jahr, monat;
    std::int64_t basis;
    std::int32_t eingabe;
    bool anteil;             // the fund has an employee part
    std::int64_t beitragroh; // zeilenbeträge 41 in ten-thousandths of a cent
    int codenachher;
    std::int32_t eingabenachher;
};

class ZvkArbeitnehmer : public ::testing::TestWithParam<Beitragsfall> {};

TEST_P(ZvkArbeitnehmer, ContributionOfLine41) {
    const Beitragsfall f = GetParam();
    Monatsrechnung m;
    Zeilenbeträge zb{};
    m.zeilenauswahl[41] = static_cast<std::int16_t>(f.code);
    m.zeilenauswahl[2] = static_cast<std::int16_t>(f.land);
    m.zeilenauswahl[20] = static_cast<std::int16_t>(f.monat);
    m.eingabewerte[41] = f.eingabe;
    m.zeilenwerte[41] = 4242;
    zb[30] = Waehrung::vonganz(f.basis);
    zb[41] = Waehrung::vonganz(777);
    Zvkfallwerte kasse;
    if (f.anteil) kasse.ananteil = prozent(141);
    zvanbeitragberechnen(m, zb, kasse, f.jahr);
    EXPECT_EQ(zb[41].roh(), f.beitragroh);
    EXPECT_EQ(m.zeilenauswahl[41], f.codenachher);
    EXPECT_EQ(m.eingabewerte[41], f.eingabenachher);
    EXPECT_EQ(m.zeilenwerte[41], f.code == 0 ? 0 : 4242);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, ZvkArbeitnehmer,
    ::testing::Values(
        Beitragsfall{"Code0", 0, 2, 2019, 0, 300000, 55, true, 0, 0, 0},
        Beitragsfall{"Satz141VierStellen", 141, 2, 2019, 0, 333333, 55, true, -46999953, 141, 55},
        Beitragsfall{"Satz400", 400, 2, 2019, 0, 100000, 0, true, -40000000, 400, 0},
        Beitragsfall{"Code404AlsSatz", 404, 2, 2019, 0, 100000, 0, true, -40400000, 404, 0},
        Beitragsfall{"OhneBasis", 141, 2, 2019, 0, 0, 55, true, 0, 141, 0},
        Beitragsfall{"KasseOhneAnteil", 141, 2, 2019, 0, 333333, 55, false, 0, 0, 0},
        Beitragsfall{"Eingegeben401", 401, 2, 2019, 0, 300000, -1234, true, -12340000, 401, -1234},
        Beitragsfall{"Eingegeben402", 402, 2, 2019, 0, 300000, 5678, false, 56780000, 402, 5678},
        Beitragsfall{"Hamburg2019", 403, 6, 2019, 0, 333333, 0, false, -55000000, 403, 0},
        Beitragsfall{"HamburgBruchteilUeber49", 403, 6, 2019, 0, 100030, 0, false, -16510000, 403, 0},
        Beitragsfall{"HamburgBruchteilUnter50", 403, 6, 2019, 0, 100025, 0, false, -16500000, 403, 0},
        Beitragsfall{"Hamburg2016", 403, 6, 2016, 0, 100000, 0, false, -15500000, 403, 0},
        Beitragsfall{"HamburgOktober2015", 403, 6, 2015, 9, 100000, 0, false, -14500000, 403, 0},
        Beitragsfall{"HamburgSeptember2015", 403, 6, 2015, 8, 100000, 0, false, -12500000, 403, 0},
        Beitragsfall{"Code403AusserhalbHamburgs", 403, 2, 2019, 0, 333333, 0, false, 0, 403, 0},
        Beitragsfall{"NegativerCode", -5, 2, 2019, 0, 300000, 55, true, 7770000, -5, 55}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- bad input ----

// Pay that comes to less than nothing (a repayment, levy-free keyed amounts above the pay) gives a
// levy base of 0: no levy, no capital contribution, no social-insurance addition and no employee
// contribution.
TEST(Zusatzversorgung, NegativePayHasNoLevy) {
    struct Fall {
        const char* name;
        std::int64_t brutto;
        std::int32_t minusschlüssel;
    };
    for (const Fall f : {Fall{"Rueckzahlung", -300000, 0}, Fall{"SchluesselUeberDemEntgelt", 100000, -150000},
                         Fall{"SchluesselGleichDemEntgelt", 100000, -100000}}) {
        Zvktestfall t;
        t.m.ostgebiet = 1;
        t.kasse(26); // levy and capital contribution
        t.wahl(41, 200);
        t.brutto(f.brutto);
        t.e.schlüssel.minuseinbehaltlaufend = f.minusschlüssel;
        const Zvkergebnis r = t.rechnen();
        const auto& z = r.zvkrechenwerte;
        EXPECT_EQ(z[1], f.brutto) << f.name;
        for (const int i : {5, 7, 8, 11, 12, 13, 14, 15, 16, 18, 22, 25, 28, 30})
            EXPECT_EQ(z.at(static_cast<std::size_t>(i)), 0) << f.name << ", element " << i;
        EXPECT_EQ(t.m.zeilenwerte[5], 0) << f.name;
        EXPECT_EQ(t.m.monatsrechenwerte[25], 0) << f.name;
        zvanbeitragberechnen(t.m, t.zb, r.kasse, t.jahr);
        EXPECT_EQ(t.zb[41], Waehrung()) << f.name;
        EXPECT_EQ(t.m.eingabewerte[41], 0) << f.name;
    }
}

// Rates and pay at the limits of their fields: every result stops at the limits of its 32-bit field
// instead of ending the calculation.
TEST(Zusatzversorgung, HugeRatesStopAtTheLimitsOfTheResults) {
    constexpr std::int32_t größter = std::numeric_limits<std::int32_t>::max();
    for (const std::int16_t kapitalsatz : {std::int16_t{32767}, std::int16_t{-32768}}) {
        Zvktestfall t;
        t.m.ostgebiet = 1;
        t.p.kassen.kapitalsätze[26] = kapitalsatz;
        t.p.kassen.kapitalananteile[26 - 5] = 0;
        t.p.zusatzumlagegrenzen = {größter, größter};
        t.kasse(26);
        t.brutto(2'000'000'000);
        t.m.zeilenwerte[29] = größter; // second employment: the employer capital counts again
        Zvkergebnis r;
        ASSERT_NO_THROW(r = t.rechnen()) << kapitalsatz;
        const std::int32_t erwartet = kapitalsatz > 0 ? größter : std::numeric_limits<std::int32_t>::min();
        EXPECT_EQ(t.m.zeilenwerte[5], erwartet) << kapitalsatz;
        EXPECT_EQ(r.zvkrechenwerte[32], erwartet) << kapitalsatz;
    }
}

// The month calculation hands each run the report of the run before it (another month, another
// trial step): the run sets every member, so nothing of the earlier report is left.
TEST(Zusatzversorgung, TheReportOfAnEarlierRunIsOverwrittenInFull) {
    Zvklaufbericht alt;
    alt.kasse.grenzenwahl = 3;
    alt.kasse.steuermodell = 1;
    alt.kasse.svevregel = 1;
    alt.kasse.eigengrenze = alt.kasse.umlagesatz = Waehrung::vonganz(777);
    alt.kasse.ananteil = alt.kasse.aganteil = Waehrung::vonganz(777);
    alt.kasse.sanierungsgeld = alt.kasse.kapitalsatz = alt.kasse.kapitalan = Waehrung::vonganz(777);
    alt.svevsatz = 0.5f;
    alt.svevfreibetrag = alt.pauschalgrenze = 777;
    alt.zusatzumlageschwelle = 777.0f;
    alt.zusatzumlagesatz = 7;
    alt.zvkzeilensumme = Waehrung::vonganz(777);
    alt.rgbeitragsatz = 777;
    alt.kirchensteuersatz = Waehrung::vonganz(777);
    // A month with an additional levy, and the annual view, where the levy's threshold is not looked up.
    for (int monat : {0, 12}) {
        auto rechnen = [monat](Zvklaufbericht bericht) {
            Zvktestfall t(2019, monat);
            t.m.aktstammsatz.atzschalter2 = -1;
            t.grenzen.fill(Waehrung::vonganz(100000));
            t.kasse(5);
            t.brutto(400000);
            Zvkrechenwerte werte{};
            zusatzversorgungberechnen(t.m, t.zb, t.e, t.p, bericht, werte);
            return bericht;
        };
        const Zvklaufbericht neu = rechnen(Zvklaufbericht{});
        const Zvklaufbericht über = rechnen(alt);
        const auto kasse = [](const Zvkfallwerte& k) {
            return std::tuple{k.grenzenwahl, k.steuermodell,   k.svevregel,   k.eigengrenze, k.umlagesatz,
                              k.ananteil,    k.aganteil,       k.sanierungsgeld, k.kapitalsatz, k.kapitalan};
        };
        EXPECT_EQ(kasse(über.kasse), kasse(neu.kasse)) << monat;
        EXPECT_EQ(über.svevsatz, neu.svevsatz) << monat;
        EXPECT_EQ(über.svevfreibetrag, neu.svevfreibetrag) << monat;
        EXPECT_EQ(über.pauschalgrenze, neu.pauschalgrenze) << monat;
        EXPECT_EQ(über.zusatzumlageschwelle, neu.zusatzumlageschwelle) << monat;
        EXPECT_EQ(über.zusatzumlagesatz, neu.zusatzumlagesatz) << monat;
        EXPECT_EQ(über.zvkzeilensumme, neu.zvkzeilensumme) << monat;
        EXPECT_EQ(über.rgbeitragsatz, neu.rgbeitragsatz) << monat;
        EXPECT_EQ(über.kirchensteuersatz, neu.kirchensteuersatz) << monat;
    }
}

TEST(Zusatzversorgung, BadInputGivesADefinedResult) {
    for (int monat : {-1, 12, 200}) {
        for (int grenzenwahl : {-3, 9}) {
            Zvktestfall t(2019, 0);
            t.p.kassen.grenzenwahl[0] = static_cast<std::int16_t>(grenzenwahl);
            t.p.kassen.steuermodelle[0] = 1;
            t.kasse(5);
            t.wahl(20, monat);
            t.m.ostgebiet = 7;
            t.m.zeilenwerte[3] = -3000000;
            t.m.aktstammsatz.zusatzumlagewahl = -1;
            t.wahl(4, 12);
            t.m.zvkspalte.fill(3);
            t.m.bruspalte.fill(-7);
            t.brutto(2'000'000'000);
            const Zvkergebnis r = t.rechnen();
            EXPECT_EQ(r.pauschalgrenze, 0);
            EXPECT_EQ(r.zusatzumlagesatz, 0);
            EXPECT_EQ(r.zvkrechenwerte[6], 0);
            EXPECT_EQ(r.zvkrechenwerte[7], 0);
        }
    }
    Zvktestfall t;
    t.wahl(25, 77);
    t.brutto(300000);
    const Zvkergebnis r = t.rechnen();
    EXPECT_EQ(r.zvkrechenwerte[0], 0); // no taxation for an unknown option
}

} // namespace
