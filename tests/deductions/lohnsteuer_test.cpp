// The wage-tax engine on explicit input records: the paths the vector files do not reach, the
// boundaries of its procedures, bad input and the independence of runs.

#include "deductions/lohnsteuer.h"
#include "deductions/lohnsteuer_zustand.h"

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <climits>
#include <cstdlib>
#include <functional>
#include <new>
#include <ostream>
#include <string>

// Every heap allocation of this test program is counted, so that a test can show that a run of
// the engine makes none.
std::atomic<std::size_t> heapanforderungen{0};

void* operator new(std::size_t größe) {
    ++heapanforderungen;
    if (void* p = std::malloc(größe == 0 ? 1 : größe)) return p;
    throw std::bad_alloc();
}
// The library's nothrow form (std::stable_sort's buffer) must come from the same heap as the
// replaced delete frees into.
void* operator new(std::size_t größe, const std::nothrow_t&) noexcept {
    ++heapanforderungen;
    return std::malloc(größe == 0 ? 1 : größe);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

using namespace verdanto;

namespace {

Dezimal d(const char* text) {
    return Dezimal::lesen(text).value();
}

Lohnsteuereingabe monat(int jahr, int stkl, std::int64_t re4) {
    Lohnsteuereingabe e;
    e.steuerjahr = jahr;
    e.LZZ = 2;
    e.STKL = stkl;
    e.RE4 = re4;
    e.KVZ = d("1.1");
    return e;
}

std::array<std::int64_t, 17> alleausgaben(const Lohnsteuerergebnis& r) {
    return {r.LSTLZZ, r.SOLZLZZ,  r.BK,   r.STS,    r.SOLZS,  r.BKS,   r.STV,    r.SOLZV, r.BKV,
            r.VKVLZZ, r.VKVSONST, r.VFRB, r.VFRBS1, r.VFRBS2, r.WVFRB, r.WVFRBO, r.WVFRBM};
}

// Results of the official flowchart of the year for inputs outside the vector files: week and day,
// pension payments with ZMVB, capital payments, death benefit, compensations, classes V and VI.
struct Amtlicherfall {
    const char* name;
    std::function<void(Lohnsteuereingabe&)> setzen;
    // LSTLZZ SOLZLZZ BK STS SOLZS BKS STV SOLZV BKV VKVLZZ VKVSONST VFRB VFRBS1 VFRBS2 WVFRB WVFRBO WVFRBM
    std::array<std::int64_t, 17> erwartet;
};

void PrintTo(const Amtlicherfall& fall, std::ostream* os) {
    *os << fall.name;
}

class AmtlicheErgebnisse : public ::testing::TestWithParam<Amtlicherfall> {};

TEST_P(AmtlicheErgebnisse, GleichenDemProgrammablaufplan) {
    Lohnsteuereingabe e;
    e.KVZ = d("1.1");
    GetParam().setzen(e);
    const Lohnsteuerergebnis r = lohnsteuerberechnen(e);
    ASSERT_EQ(r.status, Lohnsteuerstatus::berechnet) << lohnsteuerfehlertext(r);
    EXPECT_EQ(alleausgaben(r), GetParam().erwartet);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, AmtlicheErgebnisse,
    ::testing::Values(
        Amtlicherfall{"Woche2016",
                      [](Lohnsteuereingabe& e) {
                          e.steuerjahr = 2016, e.LZZ = 3, e.STKL = 1, e.RE4 = 80000, e.R = 1, e.ZKF = d("1");
                      },
                      {13027, 472, 8598, 0, 0, 0, 0, 0, 0, 0, 0, 100000, 0, 0, 2517685, 0, 0}},
        Amtlicherfall{"Tag2017KlasseIII",
                      [](Lohnsteuereingabe& e) {
                          e.steuerjahr = 2017, e.LZZ = 4, e.STKL = 3, e.RE4 = 15000, e.R = 1, e.ZKF = d("2");
                      },
                      {1751, 28, 682, 0, 0, 0, 0, 0, 0, 0, 0, 100000, 0, 0, 3581600, 0, 0}},
        Amtlicherfall{"Jahr2018VersorgungAchtMonateMitAltersentlastung",
                      [](Lohnsteuereingabe& e) {
                          e.steuerjahr = 2018, e.LZZ = 1, e.STKL = 1, e.RE4 = 3000000, e.VBEZ = 3000000;
                          e.VBEZM = 250000, e.ZMVB = 8, e.VJAHR = 2018, e.ALTER1 = 1, e.AJAHR = 2010, e.R = 1;
                      },
                      {350700, 19288, 350700, 0, 0, 0, 0, 0, 0, 0, 0, 135000, 0, 0, 1479200, 0, 0}},
        Amtlicherfall{"Kapitalauszahlung2019OhneAndereVersorgung",
                      [](Lohnsteuereingabe& e) {
                          e.steuerjahr = 2019, e.STKL = 1, e.RE4 = 300000, e.JRE4 = 3600000, e.VKAPA = 2000000;
                          e.VJAHR = 2019, e.R = 1, e.KVZ = d("0.9");
                      },
                      {41891, 2304, 41891, 0, 0, 0, 440000, 24200, 440000, 0, 0, 100000, 100000, 181800, 2002000,
                       2002000, 0}},
        Amtlicherfall{"Sterbegeld2020KlasseIII",
                      [](Lohnsteuereingabe& e) {
                          e.steuerjahr = 2020, e.STKL = 3, e.RE4 = 400000, e.VBEZ = 400000, e.VBEZM = 400000;
                          e.VJAHR = 2015, e.JRE4 = 4800000, e.JVBEZ = 4800000, e.SONSTB = 1000000;
                          e.STERBE = 1000000, e.VBS = 1000000, e.R = 1;
                      },
                      {33883, 1863, 33883, 227000, 12485, 227000, 0, 0, 0, 0, 0, 244200, 244200, 0, 2818600,
                       2818600, 3669400}},
        Amtlicherfall{"Entschaedigung2020MehrjaehrigOst",
                      [](Lohnsteuereingabe& e) {
                          e.steuerjahr = 2020, e.STKL = 1, e.RE4 = 500000, e.JRE4 = 6000000, e.VMT = 3000000;
                          e.ENTSCH = 3000000, e.R = 1, e.KRV = 1;
                      },
                      {99216, 5456, 99216, 0, 0, 0, 1200500, 66027, 1200500, 0, 0, 100000, 100000, 0, 3998700,
                       3998700, 0}},
        Amtlicherfall{"KlasseVUeberW3STKL5",
                      [](Lohnsteuereingabe& e) {
                          e.steuerjahr = 2016, e.LZZ = 1, e.STKL = 5, e.RE4 = 30000000, e.R = 1;
                      },
                      {12105500, 665802, 12105500, 0, 0, 0, 0, 0, 0, 0, 0, 100000, 0, 0, 28114300, 0, 0}},
        Amtlicherfall{"KlasseVIPrivatMitZuschuss",
                      [](Lohnsteuereingabe& e) {
                          e.steuerjahr = 2018, e.STKL = 6, e.RE4 = 200000, e.PKV = 2, e.PKPV = 60000;
                          e.KVZ = d("1.0");
                      },
                      {45816, 2519, 0, 0, 0, 0, 0, 0, 0, 15833, 0, 0, 0, 0, 1149200, 0, 0}},
        Amtlicherfall{"Faktorverfahren2019MitSonstigemBezugUndMehrjaehrigemLohn",
                      [](Lohnsteuereingabe& e) {
                          e.steuerjahr = 2019, e.STKL = 4, e.af = 1, e.f = d("0.9"), e.RE4 = 450000;
                          e.JRE4 = 5400000, e.SONSTB = 500000, e.VMT = 800000, e.R = 1, e.ZKF = d("1.5");
                          e.KVZ = d("0.9");
                      },
                      {75891, 3331, 60575, 157300, 8651, 157300, 261400, 14377, 261400, 0, 0, 100000, 100000, 0,
                       3513200, 3513200, 3973900}},
        Amtlicherfall{"Sachsen2017MitZuschlagUndZehntelKinderfreibetrag",
                      [](Lohnsteuereingabe& e) {
                          e.steuerjahr = 2017, e.STKL = 1, e.RE4 = 600000, e.R = 1, e.PVS = 1, e.PVZ = 1;
                          e.ZKF = d("0.3");
                      },
                      {143216, 7452, 135500, 0, 0, 0, 0, 0, 0, 0, 0, 100000, 0, 0, 5228000, 0, 0}},
        Amtlicherfall{"Jahr2020VersorgungOhneMonatszahl",
                      [](Lohnsteuereingabe& e) {
                          e.steuerjahr = 2020, e.LZZ = 1, e.STKL = 1, e.RE4 = 2400000, e.VBEZ = 2400000;
                          e.VBEZM = 200000, e.ZMVB = 0, e.VJAHR = 2010, e.SONSTB = 100000, e.JRE4 = 2400000;
                          e.JVBEZ = 2400000, e.R = 1;
                      },
                      {232000, 12760, 232000, 0, 0, 0, 0, 0, 0, 0, 0, 10200, 322200, 100000, 1049000, 737000,
                       720500}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Lohnsteuer, FaktorverfahrenSchneidetDieJahressteuerAb) {
    // A monthly pay whose annual tax in class IV is 1001 euros (8341 cents a month).
    Lohnsteuereingabe e = monat(2020, 4, 158340);
    EXPECT_EQ(lohnsteuerberechnen(e).LSTLZZ, 8341);
    e.af = 1;
    e.f = d("0.950");
    // 1001 * 0.95 = 950.95, cut to 950 euros; 95000 / 12 cut to 7916 cents.
    EXPECT_EQ(lohnsteuerberechnen(e).LSTLZZ, 7916);
    // Without the factor method the factor is ignored.
    e.af = 0;
    e.f = d("0.5");
    EXPECT_EQ(lohnsteuerberechnen(e).LSTLZZ, 8341);
}

TEST(Lohnsteuer, UnterDemGrundfreibetragKeineSteuer) {
    for (int jahr = 2016; jahr <= 2020; ++jahr) {
        Lohnsteuereingabe e = monat(jahr, 1, 70000); // 8,400 euros a year
        e.R = 1;
        const Lohnsteuerergebnis r = lohnsteuerberechnen(e);
        EXPECT_EQ(r.LSTLZZ, 0) << jahr;
        EXPECT_EQ(r.SOLZLZZ, 0) << jahr;
        EXPECT_EQ(r.BK, 0) << jahr;
    }
}

TEST(Lohnsteuer, Steuerjahr2020HatEigeneWerte) {
    Lohnsteuereingabe e = monat(2020, 1, 350000);
    e.R = 1;
    EXPECT_EQ(lohnsteuerberechnen(e).LSTLZZ, 53758);
    e.steuerjahr = 2019;
    EXPECT_EQ(lohnsteuerberechnen(e).LSTLZZ, 55008);
}

TEST(Lohnsteuer, ArbeitgeberKrankenversicherungssatzAbZweitausendneunzehnWieVeroeffentlicht) {
    // The published flowchart's employer health rate from 2019 is the decimal form of the binary sum
    // 0.0045 + 0.07. With 36,000 euros (a multiple of 40) the private contributions minus the employer
    // share hit a whole cent, and the tiny excess of that rate takes one cent off VSP3.
    Lohnsteuereingabe e = monat(2019, 1, 3600000);
    e.LZZ = 1;
    e.PKV = 2;
    e.PKPV = 50000;
    e.KVZ = d("0.9");
    EXPECT_EQ(lohnsteuerberechnen(e).VKVLZZ, 276899);
    e.steuerjahr = 2020;
    e.KVZ = d("1.1");
    EXPECT_EQ(lohnsteuerberechnen(e).VKVLZZ, 273299);
}

TEST(Lohnsteuer, NegativeKapitalauszahlungZaehltAlsNull) {
    Lohnsteuereingabe e = monat(2018, 1, 400000);
    e.JRE4 = 4800000;
    e.VMT = 500000;
    const Lohnsteuerergebnis ohne = lohnsteuerberechnen(e);
    e.VKAPA = -300000;
    const Lohnsteuerergebnis negativ = lohnsteuerberechnen(e);
    EXPECT_EQ(negativ.status, Lohnsteuerstatus::berechnet);
    EXPECT_EQ(alleausgaben(negativ), alleausgaben(ohne));
    EXPECT_GT(ohne.STV, 0);
}

TEST(Lohnsteuer, JederLaufBeginntVonVorn) {
    // Runs with other inputs in between leave no trace: the same record gives the same result.
    Lohnsteuereingabe a = monat(2019, 3, 520000);
    a.ZKF = d("2");
    a.R = 1;
    a.JRE4 = 6240000;
    a.SONSTB = 300000;
    Lohnsteuereingabe b = monat(2016, 5, 900000);
    b.LZZ = 1;
    b.VMT = 400000;
    b.VBEZ = 100000;
    b.VBEZM = 100000;
    b.ALTER1 = 1;
    b.AJAHR = 2008;
    const auto erst = alleausgaben(lohnsteuerberechnen(a));
    lohnsteuerberechnen(b);
    EXPECT_EQ(alleausgaben(lohnsteuerberechnen(a)), erst);
}

TEST(Lohnsteuer, RechnetOhneHeapspeicher) {
    Lohnsteuereingabe e = monat(2020, 4, 480000);
    e.af = 1;
    e.f = d("0.913");
    e.ZKF = d("1.5");
    e.R = 1;
    e.VBEZ = 100000;
    e.VBEZM = 100000;
    e.VJAHR = 2012;
    e.JRE4 = 5760000;
    e.SONSTB = 400000;
    e.STERBE = 50000;
    e.VMT = 700000;
    e.VKAPA = 200000;
    Lohnsteuereingabe falsch = e;
    falsch.STKL = 9;
    const std::size_t vorher = heapanforderungen;
    const Lohnsteuerergebnis r = lohnsteuerberechnen(e);
    const Lohnsteuerergebnis abgewiesen = lohnsteuerberechnen(falsch);
    EXPECT_EQ(heapanforderungen, vorher);
    EXPECT_GT(r.STV, 0);
    // The message text does allocate: the counting works.
    EXPECT_FALSE(lohnsteuerfehlertext(abgewiesen).empty());
    EXPECT_GT(heapanforderungen, vorher);
    EXPECT_EQ(abgewiesen.status, Lohnsteuerstatus::eingabeungültig);
}

// --- Bad input -------------------------------------------------------------------------------

struct Fehlerfall {
    const char* feld;
    std::function<void(Lohnsteuereingabe&)> verderben;
};

void PrintTo(const Fehlerfall& fall, std::ostream* os) {
    *os << fall.feld;
}

class UngueltigeEingabe : public ::testing::TestWithParam<Fehlerfall> {};

TEST_P(UngueltigeEingabe, WirdAbgewiesenOhneSteuer) {
    Lohnsteuereingabe e = monat(2019, 1, 450000);
    e.R = 1;
    e.JRE4 = 5400000;
    e.SONSTB = 200000;
    GetParam().verderben(e);
    const Lohnsteuerergebnis r = lohnsteuerberechnen(e);
    EXPECT_EQ(r.status, Lohnsteuerstatus::eingabeungültig);
    EXPECT_EQ(r.fehlerfeld, GetParam().feld);
    EXPECT_EQ(alleausgaben(r), (std::array<std::int64_t, 17>{}));
    EXPECT_NE(lohnsteuerfehlertext(r).find(GetParam().feld), std::string::npos);
    EXPECT_EQ(lohnsteuereingabeprüfen(e).feld, GetParam().feld);
}

INSTANTIATE_TEST_SUITE_P(
    Felder, UngueltigeEingabe,
    ::testing::Values(Fehlerfall{"RE4", [](Lohnsteuereingabe& e) { e.RE4 = -1; }},
                      Fehlerfall{"RE4", [](Lohnsteuereingabe& e) { e.RE4 = INT64_MIN; }},
                      Fehlerfall{"RE4", [](Lohnsteuereingabe& e) { e.RE4 = lohnsteuerhöchstbetrag + 1; }},
                      Fehlerfall{"LZZ", [](Lohnsteuereingabe& e) { e.LZZ = 0; }},
                      Fehlerfall{"LZZ", [](Lohnsteuereingabe& e) { e.LZZ = 5; }},
                      Fehlerfall{"STKL", [](Lohnsteuereingabe& e) { e.STKL = 0; }},
                      Fehlerfall{"STKL", [](Lohnsteuereingabe& e) { e.STKL = 7; }},
                      Fehlerfall{"STKL", [](Lohnsteuereingabe& e) { e.STKL = 20; }},
                      Fehlerfall{"KRV", [](Lohnsteuereingabe& e) { e.KRV = -1; }},
                      Fehlerfall{"KRV", [](Lohnsteuereingabe& e) { e.KRV = 3; }},
                      Fehlerfall{"PKV", [](Lohnsteuereingabe& e) { e.PKV = 3; }},
                      Fehlerfall{"af", [](Lohnsteuereingabe& e) { e.af = 2; }},
                      Fehlerfall{"ALTER1", [](Lohnsteuereingabe& e) { e.ALTER1 = -1; }},
                      Fehlerfall{"PVS", [](Lohnsteuereingabe& e) { e.PVS = 2; }},
                      Fehlerfall{"PVZ", [](Lohnsteuereingabe& e) { e.PVZ = INT_MAX; }},
                      Fehlerfall{"ZMVB", [](Lohnsteuereingabe& e) { e.ZMVB = 13; }},
                      Fehlerfall{"ZMVB", [](Lohnsteuereingabe& e) { e.ZMVB = -1; }},
                      Fehlerfall{"VBEZ", [](Lohnsteuereingabe& e) { e.VBEZ = -5; }},
                      Fehlerfall{"LZZFREIB", [](Lohnsteuereingabe& e) { e.LZZFREIB = -100; }},
                      Fehlerfall{"LZZHINZU", [](Lohnsteuereingabe& e) { e.LZZHINZU = -100; }},
                      Fehlerfall{"PKPV", [](Lohnsteuereingabe& e) { e.PKPV = -1; }},
                      Fehlerfall{"VBEZM", [](Lohnsteuereingabe& e) { e.VBEZM = -1; }},
                      Fehlerfall{"VBEZS", [](Lohnsteuereingabe& e) { e.VBEZS = -1; }},
                      Fehlerfall{"JRE4", [](Lohnsteuereingabe& e) { e.JRE4 = INT64_MAX; }},
                      Fehlerfall{"JVBEZ", [](Lohnsteuereingabe& e) { e.JVBEZ = -1; }},
                      Fehlerfall{"JFREIB", [](Lohnsteuereingabe& e) { e.JFREIB = -1; }},
                      Fehlerfall{"JHINZU", [](Lohnsteuereingabe& e) { e.JHINZU = -1; }},
                      Fehlerfall{"SONSTB", [](Lohnsteuereingabe& e) { e.SONSTB = -1; }},
                      Fehlerfall{"STERBE", [](Lohnsteuereingabe& e) { e.STERBE = -1; }},
                      Fehlerfall{"VBS", [](Lohnsteuereingabe& e) { e.VBS = -1; }},
                      Fehlerfall{"VMT", [](Lohnsteuereingabe& e) { e.VMT = -1; }},
                      Fehlerfall{"VKAPA", [](Lohnsteuereingabe& e) { e.VKAPA = INT64_MIN; }},
                      Fehlerfall{"ENTSCH", [](Lohnsteuereingabe& e) { e.ENTSCH = -1; }},
                      Fehlerfall{"JRE4ENT", [](Lohnsteuereingabe& e) { e.JRE4ENT = -1; }},
                      Fehlerfall{"SONSTENT", [](Lohnsteuereingabe& e) { e.SONSTENT = -1; }},
                      Fehlerfall{"ZKF", [](Lohnsteuereingabe& e) { e.ZKF = d("-0.5"); }},
                      Fehlerfall{"ZKF", [](Lohnsteuereingabe& e) { e.ZKF = d("100.5"); }},
                      Fehlerfall{"ZKF", [](Lohnsteuereingabe& e) { e.ZKF = d("1.0000001"); }},
                      Fehlerfall{"KVZ", [](Lohnsteuereingabe& e) { e.KVZ = d("-0.1"); }},
                      Fehlerfall{"KVZ", [](Lohnsteuereingabe& e) { e.KVZ = d("1000"); }},
                      Fehlerfall{"f", [](Lohnsteuereingabe& e) { e.af = 1, e.f = d("0"); }},
                      Fehlerfall{"f", [](Lohnsteuereingabe& e) { e.af = 1, e.f = d("-0.9"); }},
                      Fehlerfall{"f", [](Lohnsteuereingabe& e) { e.af = 1, e.f = d("1.001"); }}),
    [](const auto& info) { return std::string(info.param.feld) + "_" + std::to_string(info.index); });

TEST(Lohnsteuer, UnbekanntesSteuerjahrWirdNichtMitEinemAnderenBerechnet) {
    for (const int jahr : {0, 2015, 2021, INT_MIN, INT_MAX}) {
        Lohnsteuereingabe e = monat(jahr, 1, 500000);
        e.R = 1;
        const Lohnsteuerergebnis r = lohnsteuerberechnen(e);
        EXPECT_EQ(r.status, Lohnsteuerstatus::steuerjahrunbekannt) << jahr;
        EXPECT_EQ(alleausgaben(r), (std::array<std::int64_t, 17>{})) << jahr;
        EXPECT_NE(lohnsteuerfehlertext(r).find("Steuerjahr"), std::string::npos);
    }
}

TEST(Lohnsteuer, GrenzwerteDerEingabenWerdenBerechnet) {
    // The largest accepted amounts in every money field and the shortest pay period still give
    // exact, non-negative results.
    Lohnsteuereingabe e = monat(2020, 3, lohnsteuerhöchstbetrag);
    e.LZZ = 4;
    e.VBEZ = e.VBEZM = e.VBEZS = e.JRE4 = e.JVBEZ = e.SONSTB = e.STERBE = e.VBS = e.VMT = e.VKAPA =
        lohnsteuerhöchstbetrag;
    e.ENTSCH = e.JRE4ENT = e.SONSTENT = e.PKPV = lohnsteuerhöchstbetrag;
    e.LZZHINZU = e.JHINZU = lohnsteuerhöchstbetrag;
    e.ZKF = d("100");
    e.KVZ = d("100");
    e.R = 1;
    e.PKV = 2;
    const Lohnsteuerergebnis r = lohnsteuerberechnen(e);
    ASSERT_EQ(r.status, Lohnsteuerstatus::berechnet);
    EXPECT_GT(r.LSTLZZ, 0);
    EXPECT_GE(r.STS, 0);
    EXPECT_GE(r.STV, 0);
    EXPECT_EQ(lohnsteuerfehlertext(r), "");
}

// --- Procedures ------------------------------------------------------------------------------

Lohnsteuerzustand zustand(int jahr) {
    Lohnsteuerzustand z;
    z.parameter = jahresparameterfinden(jahr);
    z.KZTAB = 1;
    MPARA(z);
    return z;
}

TEST(Tarif, ZonengrenzenVon2018) {
    struct Fall {
        const char* X;
        std::int64_t ST;
        const char* Y;
    };
    for (const Fall& fall :
         {Fall{"9000", 0, "0"}, Fall{"9001", 0, "0.0001"}, Fall{"13996", 948, "0.4996"},
          Fall{"13996.99", 948, "0.499699"}, Fall{"13997", 948, "0.0001"}, Fall{"54949", 14456, "4.0953"},
          Fall{"54950", 14457, "0"}, Fall{"260532", 100801, "0"}, Fall{"260533", 100802, "0"}}) {
        Lohnsteuerzustand z = zustand(2018);
        z.X = d(fall.X);
        UPTAB18(z);
        EXPECT_EQ(z.ST, Dezimal::ganz(fall.ST)) << fall.X;
        EXPECT_EQ(z.Y, d(fall.Y)) << fall.X;
    }
}

TEST(Tarif, SplittingHalbiertDasEinkommenUndVerdoppeltDieSteuer) {
    // ZVE = 2 * GFB + 2: in class III X = GFB + 1, still untaxed; in class I taxed.
    Lohnsteuerzustand z = zustand(2018);
    z.STKL = 3;
    z.KZTAB = 2;
    z.ZVE = d("18002.99");
    UPMLST(z);
    EXPECT_EQ(z.X, Dezimal::ganz(9001));
    EXPECT_EQ(z.ST, Dezimal());
    z = zustand(2018);
    z.STKL = 1;
    z.ZVE = d("18002.99");
    UPMLST(z);
    EXPECT_EQ(z.ST, Dezimal::ganz(1944));
}

TEST(Tarif, EinkommenUnterEinemEuroIstNull) {
    Lohnsteuerzustand z = zustand(2020);
    z.STKL = 1;
    z.ZVE = d("0.99");
    UPMLST(z);
    EXPECT_EQ(z.ZVE, Dezimal());
    EXPECT_EQ(z.X, Dezimal());
    EXPECT_EQ(z.ST, Dezimal());
}

TEST(Solidaritaetszuschlag, Freigrenze) {
    struct Fall {
        int KZTAB;
        std::int64_t JBMG;
        std::int64_t SOLZLZZ; // LZZ 1, cents
    };
    for (const Fall& fall : {Fall{1, 972, 0}, Fall{1, 973, 20}, Fall{1, 1340, 7360}, Fall{1, 1341, 7375},
                             Fall{2, 1944, 0}, Fall{2, 1945, 20}, Fall{2, 10000, 55000}}) {
        Lohnsteuerzustand z = zustand(2017);
        z.LZZ = 1;
        z.R = 1;
        z.KZTAB = fall.KZTAB;
        z.JBMG = Dezimal::ganz(fall.JBMG);
        MSOLZ(z);
        EXPECT_EQ(z.SOLZLZZ, Dezimal::ganz(fall.SOLZLZZ)) << fall.KZTAB << " " << fall.JBMG;
        EXPECT_EQ(z.BK, Dezimal::ganz(fall.JBMG * 100));
    }
}

TEST(Anteil, JahresbetragAufDenLohnzahlungszeitraum) {
    struct Fall {
        int LZZ;
        std::int64_t ANTEIL1;
    };
    for (const Fall& fall : {Fall{1, 100099}, Fall{2, 8341}, Fall{3, 1946}, Fall{4, 278}}) {
        Lohnsteuerzustand z = zustand(2016);
        z.LZZ = fall.LZZ;
        z.JW = Dezimal::ganz(100099);
        UPANTEIL(z);
        EXPECT_EQ(z.ANTEIL1, Dezimal::ganz(fall.ANTEIL1)) << fall.LZZ;
    }
}

TEST(Versorgung, TabellenNachJahrDesBeginns) {
    struct Zeile {
        int nummer;
        const char* TAB1;
        std::int64_t TAB2, TAB3;
        const char* TAB4;
        std::int64_t TAB5;
    };
    for (const Zeile& z :
         {Zeile{0, "0", 0, 0, "0", 0}, Zeile{1, "0.4", 3000, 900, "0.4", 1900},
          Zeile{2, "0.384", 2880, 864, "0.384", 1824}, Zeile{16, "0.16", 1200, 360, "0.16", 760},
          Zeile{17, "0.152", 1140, 342, "0.152", 722}, Zeile{35, "0.008", 60, 18, "0.008", 38},
          Zeile{36, "0", 0, 0, "0", 0}, Zeile{37, "0", 0, 0, "0", 0}}) {
        EXPECT_EQ(TAB1(z.nummer), d(z.TAB1)) << z.nummer;
        EXPECT_EQ(TAB2(z.nummer), Dezimal::ganz(z.TAB2)) << z.nummer;
        EXPECT_EQ(TAB3(z.nummer), Dezimal::ganz(z.TAB3)) << z.nummer;
        EXPECT_EQ(TAB4(z.nummer), d(z.TAB4)) << z.nummer;
        EXPECT_EQ(TAB5(z.nummer), Dezimal::ganz(z.TAB5)) << z.nummer;
    }
}

TEST(Versorgung, BeginnVorZweitausendsechsUndAb2040) {
    struct Fall {
        int VJAHR;
        int J;
    };
    for (const Fall& fall : {Fall{INT_MIN, 1}, Fall{2005, 1}, Fall{2006, 2}, Fall{2020, 16}, Fall{2039, 35},
                             Fall{2040, 36}, Fall{INT_MAX, 36}}) {
        Lohnsteuerzustand z = zustand(2020);
        z.LZZ = 2;
        z.VJAHR = fall.VJAHR;
        z.ZVBEZJ = Dezimal::ganz(12000);
        z.VBEZM = Dezimal::ganz(100000);
        MRE4(z);
        EXPECT_EQ(z.J, fall.J) << fall.VJAHR;
    }
}

TEST(Vorsorge, PrivatVersichertInKlasseVIOhneBasisbeitrag) {
    Lohnsteuerzustand z = zustand(2019);
    z.STKL = 6;
    z.PKV = 2;
    z.PKPV = Dezimal::ganz(60000);
    z.ZRE4VP = Dezimal::ganz(30000);
    MVSP(z);
    EXPECT_EQ(z.VSP3, Dezimal());
}

} // namespace
