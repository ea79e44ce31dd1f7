// Results of the month: the steps between the pay lines and the store that need no other part of
// the calculation.

#include "calc/monatsergebnisse.h"

#include "monatslauftest.h"

#include <array>
#include <limits>
#include <string>

namespace verdanto::test {
namespace {

class Monatsergebnisse : public Monatslauftest {
protected:
    void tabelle(int i, int j, std::int64_t zehntausendstel) {
        stand.arbeitstabelle.at(static_cast<std::size_t>(i)).at(static_cast<std::size_t>(j)) =
            Waehrung::vonroh(zehntausendstel);
    }
};

TEST_F(Monatsergebnisse, BruttosucheTreibtZeilenSiebenBisZweiundzwanzig) {
    struct Fall {
        float teilzeit, teilmonat;
        std::int32_t brutto, zeile21, zeile22;
    };
    constexpr std::int32_t höchst = std::numeric_limits<std::int32_t>::max();
    const float siebzehnvon385 = 17.0f / 38.5f; // 0.441558450460433959961
    const Fall fälle[] = {
        {0.5f, 0.5f, 300001, 150000, 75000}, // 150000.5 -> even
        // 322108.50000033 is above the half cent: up, not to the even cent.
        {siebzehnvon385, 1.0f, 729481, 322109, 322109},
        {1.0f, siebzehnvon385, 729481, 729481, 322109},
        {siebzehnvon385, 1.0f, -729481, -322109, -322109},
        {0.0f, 1.0f, 729481, 0, 0},
        {2.0f, 2.0f, höchst, höchst, höchst}, // held at the limits of the field
    };
    for (const Fall& f : fälle) {
        stand.teilzeitfaktor = f.teilzeit;
        stand.teilmonatsfaktor = f.teilmonat;
        ZW(20, f.brutto);
        bruttosucheübernehmen(lauf);
        EXPECT_EQ(ZW(7), f.brutto) << f.brutto;
        EXPECT_EQ(ZW(21), f.zeile21) << f.brutto << " x " << f.teilzeit;
        EXPECT_EQ(ZW(22), f.zeile22) << f.brutto << " x " << f.teilmonat;
        EXPECT_EQ(zustand.rechnung.basisbeträge[0], Waehrung::vonganz(f.zeile22)) << f.brutto;
        EXPECT_EQ(ZB(22), f.zeile22) << f.brutto;
    }
}

class Versorgungsleeren : public Monatsergebnisse {
protected:
    void füllen() {
        stand.zvkrechenwerte.fill(9);
        zustand.rechnung.monatsrechenwerte.fill(9);
        stand.zvkaganteil = Waehrung::vonganz(3);
        for (const int k : {5, 6, 30, 31, 32}) {
            ZW(k, 9);
            setzeZB(k, 9);
        }
    }
};

TEST_F(Versorgungsleeren, Option39LeertAlles) {
    füllen();
    zusatzversorgungleeren(lauf);
    for (const std::int32_t w : stand.zvkrechenwerte)
        EXPECT_EQ(w, 0);
    for (int k = 0; k <= 60; ++k)
        EXPECT_EQ(MRW(k), (k >= 4 && k <= 6) || (k >= 20 && k <= 30) || k == 39 || k == 40 || k == 46 ? 0 : 9)
            << k;
    EXPECT_EQ(stand.zvkaganteil, Waehrung());
    for (const int k : {5, 6, 30, 31, 32}) {
        EXPECT_EQ(ZW(k), 0);
        EXPECT_EQ(ZB(k), 0);
    }
}

TEST_F(Versorgungsleeren, UnterFuenfVorUndNachDenVersorgungswerten) {
    füllen();
    versorgungsergebnisseleeren(lauf);
    for (const std::int32_t w : stand.zvkrechenwerte)
        EXPECT_EQ(w, 0);
    for (int k = 0; k <= 60; ++k)
        EXPECT_EQ(MRW(k), (k >= 20 && k <= 30) || k == 39 || k == 40 || k == 46 ? 0 : 9) << k;
    EXPECT_EQ(stand.zvkaganteil, Waehrung());
    versorgungszeilenleeren(lauf);
    for (const int k : {5, 6, 30, 31, 32})
        EXPECT_EQ(ZW(k), 0);
    // Line 31 keeps its amount for the result transfer.
    EXPECT_EQ(ZB(31), 9);
    EXPECT_EQ(ZB(32), 0);
    EXPECT_EQ(ZB(30), 9);
}

TEST_F(Monatsergebnisse, PauschalsteueroptionenDerSteuerzeile) {
    struct Fall {
        int option;
        std::int64_t lst, soli, kist;
        std::int32_t ag;
    };
    const Fall fälle[] = {
        {52, 0, 0, 0, 77},
        {53, 0, 0, 0, 6000},
        {54, -6000, 0, 0, 0},
        {1, -50000, -2000, -4000, 77},
    };
    for (const Fall& f : fälle) {
        stand.steuerrechenwerte[7] = 300000;
        setzeZB(33, -50000);
        setzeZB(35, -2000);
        setzeZB(36, -4000);
        zustand.rechnung.monatsrechenwerte[4] = 77;
        Z(33, f.option);
        pauschalsteueroptionenanwenden(lauf);
        EXPECT_EQ(ZB(33), f.lst) << f.option;
        EXPECT_EQ(ZB(35), f.soli) << f.option;
        EXPECT_EQ(ZB(36), f.kist) << f.option;
        EXPECT_EQ(MRW(4), f.ag) << f.option;
    }
}

TEST_F(Monatsergebnisse, PauschalsteuerRundet) {
    stand.steuerrechenwerte[7] = 12325; // 2 % = 246.5
    Z(33, 53);
    pauschalsteueroptionenanwenden(lauf);
    EXPECT_EQ(MRW(4), 246);
    Z(33, 54);
    pauschalsteueroptionenanwenden(lauf);
    EXPECT_EQ(stand.zeilenbeträge[33], -Waehrung::vonroh(2465000));
}

TEST_F(Monatsergebnisse, ErgebnisseInDieErgebniszeilen) {
    stand.steuerrechenwerte[7] = 312345;
    stand.svrechenwerte[14] = 11;
    stand.svrechenwerte[17] = 12;
    stand.svrechenwerte[31] = 13;
    stand.zvkrechenwerte[7] = 14;
    for (int k = 0; k <= 6; ++k)
        zustand.rechnung.monatsrechenwerte.at(static_cast<std::size_t>(k)) = 100 + k;
    int i = 0;
    for (const int k : {26, 31, 32, 33, 35, 36, 37, 38, 39, 40, 41})
        stand.zeilenbeträge.at(static_cast<std::size_t>(k)) =
            Waehrung::vonroh(-1000 * (k + 1) - 5000 * (i++ % 2));
    ergebnisseübernehmen(lauf);
    EXPECT_EQ(ZW(27), 312345);
    EXPECT_EQ(ZW(65), 11);
    EXPECT_EQ(ZW(28), 12);
    EXPECT_EQ(ZW(61), 13);
    EXPECT_EQ(ZW(30), 14);
    for (int k = 0; k <= 6; ++k)
        EXPECT_EQ(stand.rechenpuffer.at(static_cast<std::size_t>(k)), Waehrung::vonganz(100 + k));
    // Whole cents to the nearest (there are no ties among these amounts).
    i = 0;
    for (const int k : {26, 31, 32, 33, 35, 36, 37, 38, 39, 40, 41}) {
        const std::int64_t roh = -1000 * (k + 1) - 5000 * (i++ % 2);
        const std::int64_t erwartet = (roh - 5000) / 10000; // no ties among these values
        EXPECT_EQ(ZW(k), erwartet) << k;
    }
}

TEST_F(Monatsergebnisse, FrischeSteuernTragenKeineGeladenenKorrekturenMehr) {
    // A month loaded with multi-year taxes holds them in its tax lines until they are computed anew.
    zustand.rechnung.steuerkorrekturenenthalten = {12000, 660, 960};
    ZW(33, -45678 - 12000);
    setzeZB(33, -45678);
    ergebnisseübernehmen(lauf);
    EXPECT_EQ(ZW(33), -45678);
    EXPECT_EQ(zustand.rechnung.steuerkorrekturenenthalten, (std::array<std::int32_t, 3>{}));
}

TEST_F(Monatsergebnisse, Aenderung148BehaeltDenRechenpuffer) {
    zustand.rechnung.monatsrechenwerte[0] = 500;
    stand.rechenpuffer[0] = Waehrung::vonganz(7);
    zustand.rechnung.änderung.änderungscode = 148;
    ergebnisseübernehmen(lauf);
    EXPECT_EQ(stand.rechenpuffer[0], Waehrung::vonganz(7));
}

struct Kindergeldfall {
    const char* name;
    int jahr, monat, option;
    std::int32_t kennung, eingabe;
    std::int32_t erwartet, kennungdanach;
};

class Kindergeld : public Monatsergebnisse, public testing::WithParamInterface<Kindergeldfall> {};

TEST_P(Kindergeld, ZeileVierunddreissig) {
    const Kindergeldfall& f = GetParam();
    zustand.stand.arbeitsjahr = f.jahr;
    zustand.parameter.kindergeldsummen = {0, 100, 200, 300, 400, 500, 650};
    Z(20, f.monat);
    Z(34, f.option);
    EW(34, f.eingabe);
    ZW(34, 4242);
    zustand.rechnung.kinderkennung = f.kennung;
    kindergeldsummensetzen(lauf);
    kindergeldzeilesetzen(lauf);
    EXPECT_EQ(ZW(34), f.erwartet);
    EXPECT_EQ(zustand.rechnung.kinderkennung, f.kennungdanach);
    // The year parameters stay as loaded.
    EXPECT_EQ(zustand.parameter.kindergeldsummen[3], 300);
}

INSTANTIATE_TEST_SUITE_P(
    Monat, Kindergeld,
    testing::Values(Kindergeldfall{"KeinKindergeld", 2019, 3, 0, 0, 0, 0, 0},
                    Kindergeldfall{"DreiKinderApril2019", 2019, 3, 3, 0, 0, 58800, 0},
                    Kindergeldfall{"DreiKinderAugust2019", 2019, 7, 3, 0, 0, 61800, 0},
                    Kindergeldfall{"SechsKinderJuni2019", 2019, 5, 6, 0, 0, 126300, 0},
                    Kindergeldfall{"SechsKinderJuli2019", 2019, 6, 6, 0, 0, 132300, 0},
                    // § 66 Abs. 1 EStG as of July 2019: 204 € for the first child.
                    Kindergeldfall{"EinKindJuli2019", 2019, 6, 1, 0, 0, 20400, 0},
                    Kindergeldfall{"JahresparameterAndererJahre", 2018, 7, 3, 0, 0, 30000, 0},
                    Kindergeldfall{"Eingabe7", 2019, 0, 7, 0, 12345, 12345, 0},
                    Kindergeldfall{"Eingabe10", 2019, 0, 10, 0, 54321, 54321, 0},
                    Kindergeldfall{"AndereOptionBleibt", 2019, 0, 8, 0, 1, 4242, 0},
                    Kindergeldfall{"KennungKinderEinsUndZwei", 2019, 3, 11, 10120000, 0, 38800, 10120000},
                    Kindergeldfall{"KennungNurKindDrei", 2019, 3, 11, 10003000, 0, 20000, 10003000},
                    Kindergeldfall{"KennungAlleSechs", 2020, 3, 11, 10123456, 0, 65000, 10123456},
                    Kindergeldfall{"KennungZuKurz", 2019, 3, 11, 12, 0, 0, 10000000},
                    Kindergeldfall{"KennungNegativ", 2019, 3, 11, -1, 0, 0, 10000000},
                    Kindergeldfall{"OptionNegativ", 2019, 3, -3, 0, 0, 4242, 0}),
    [](const testing::TestParamInfo<Kindergeldfall>& info) { return std::string(info.param.name); });

TEST_F(Monatsergebnisse, AuszahlungAusAbzuegenUndZahlungen) {
    for (int k = 33; k <= 44; ++k)
        ZW(k, -(k * 10));
    ZW(34, 20400);
    ZW(42, 1000);
    ZW(22, 300000);
    ZW(26, -500);
    ZW(54, -3);
    ZW(55, -1);
    ZW(56, 0);
    ZW(45, 777); // line 45 itself does not count
    auszahlungberechnen(lauf);
    std::int64_t erwartet = 300000 - 500 + 20400 + 1000 - 400;
    for (int k = 33; k <= 44; ++k)
        if (k != 34 && k != 42) erwartet -= k * 10;
    EXPECT_EQ(ZW(45), erwartet);
}

TEST_F(Monatsergebnisse, AuszahlungBleibtImFeld) {
    ZW(22, std::numeric_limits<std::int32_t>::max());
    ZW(34, std::numeric_limits<std::int32_t>::max());
    auszahlungberechnen(lauf);
    EXPECT_EQ(ZW(45), std::numeric_limits<std::int32_t>::max());
}

TEST_F(Monatsergebnisse, Verhaeltnis27LeertDenMonat) {
    for (const int r : {27, 10}) {
        Z(4, r);
        for (int k = 0; k < 66; ++k) {
            ZW(k, 3);
            EW(k, 4);
        }
        zustand.rechnung.monatsrechenwerte.fill(5);
        zustand.rechnung.teilzeitbeträge.fill(Waehrung::vonganz(6));
        zustand.rechnung.basisbeträge.fill(Waehrung::vonganz(6));
        verhältnis27monatleeren(lauf);
        const bool leer = r == 27;
        for (int k = 0; k < 66; ++k) {
            const bool bereich = k >= 4 && k <= 50;
            EXPECT_EQ(ZW(k), leer && bereich ? 0 : 3) << k;
            EXPECT_EQ(EW(k), leer && bereich ? 0 : 4) << k;
        }
        for (int k = 0; k <= 60; ++k)
            EXPECT_EQ(MRW(k), leer && k <= 35 ? 0 : 5) << k;
        EXPECT_EQ(zustand.rechnung.basisbeträge[12], Waehrung::vonganz(leer ? 0 : 6));
        EXPECT_EQ(zustand.rechnung.teilzeitbeträge[0], Waehrung::vonganz(leer ? 0 : 6));
    }
}

TEST_F(Monatsergebnisse, ArbeitgeberpauschalsteuernDerSchluesselzeilen) {
    struct Fall {
        std::int32_t ag20, ag25, ag15;
        int kirchensatz;
        std::int32_t lst, soli, kist;
    };
    const Fall fälle[] = {
        {10000, 0, 0, 9, 2000, 110, 180},
        // Fractions of a cent of the surcharge are dropped: 5.5 % of 25.00 = 1.375.
        {0, 10000, 0, 7, 2500, 137, 175},
        {0, 0, 10000, 9, 1500, 82, 135}, // 5.5 % of 15.00 = 0.825
        // On the month's flat tax as one amount: 5.5 % of 60.00 = 3.30 (per tax 1.10 + 1.37 + 0.82 = 3.29).
        {10000, 10000, 10000, 9, 6000, 330, 540},
        {-10000, 0, 0, 9, -2000, -110, -180},
        // Fractions of a cent of the church tax are dropped: 20 % of 456.10 = 91.22, 7 % = 6.3854;
        // 5.5 % of 91.22 = 5.0171.
        {45610, 0, 0, 7, 9122, 501, 638},
        // 20 % of 45.46 = 9.092 -> 9.09; 5.5 % of 9.09 = 0.49995 (not 0.50); 9 % of 9.092 = 0.81828.
        {4546, 0, 0, 9, 909, 49, 81},
        // 15 % of 123.45 = 18.5175 -> 18.52; 5.5 % of 18.52 = 1.0186; 9 % of 18.5175 = 1.666575.
        {0, 0, 12345, 9, 1852, 101, 166},
    };
    for (const Fall& f : fälle) {
        zustand.rechnung.monatsrechenwerte[4] = 0;
        zustand.rechnung.monatsrechenwerte[5] = 0;
        zustand.rechnung.monatsrechenwerte[6] = 0;
        stand.schlüssel.pauschalbasen = Pauschalbasen{};
        stand.schlüssel.pauschalbasen.ag20 = f.ag20;
        stand.schlüssel.pauschalbasen.ag25 = f.ag25;
        stand.schlüssel.pauschalbasen.ag15 = f.ag15;
        stand.schlüssel.pauschalbasen.an20 = 99999; // borne by the employee: not here
        stand.merkmale.kirchensteuersatz = Waehrung::vonganz(f.kirchensatz);
        arbeitgeberpauschalsteuernberechnen(lauf);
        EXPECT_EQ(MRW(4), f.lst);
        EXPECT_EQ(MRW(5), f.soli);
        EXPECT_EQ(MRW(6), f.kist);
    }
}

TEST_F(Monatsergebnisse, SolidaritaetszuschlagNichtAufDieMinijobPauschsteuer) {
    // The 2 % flat tax of a mini-job (10.00) already includes the surcharge: 5.5 % of 20.00 only.
    zustand.rechnung.monatsrechenwerte[4] = 1000;
    stand.schlüssel.pauschalbasen.ag20 = 10000;
    arbeitgeberpauschalsteuernberechnen(lauf);
    EXPECT_EQ(MRW(4), 3000);
    EXPECT_EQ(MRW(5), 110);
}

TEST_F(Monatsergebnisse, ArbeitgeberpauschalsteuernRundenJedeSummeSofort) {
    // Bases of 2 cents: 0.4 + 0.5 + 0.3 together would add one cent; each sum rounded at once adds none.
    zustand.rechnung.monatsrechenwerte[4] = 100;
    stand.schlüssel.pauschalbasen.ag20 = 2;
    stand.schlüssel.pauschalbasen.ag25 = 2;
    stand.schlüssel.pauschalbasen.ag15 = 2;
    arbeitgeberpauschalsteuernberechnen(lauf);
    EXPECT_EQ(MRW(4), 100);
}

TEST_F(Monatsergebnisse, OhnePauschalbasenBleibenDieArbeitgeberwerte) {
    // The mini-job's flat tax and what an earlier step put there stay; no base adds anything.
    zustand.rechnung.monatsrechenwerte[4] = 1000;
    zustand.rechnung.monatsrechenwerte[5] = 55;
    zustand.rechnung.monatsrechenwerte[6] = 90;
    stand.schlüssel.pauschalbasen = Pauschalbasen{};
    stand.merkmale.kirchensteuersatz = Waehrung::vonganz(9);
    arbeitgeberpauschalsteuernberechnen(lauf);
    EXPECT_EQ(MRW(4), 1000);
    EXPECT_EQ(MRW(5), 55);
    EXPECT_EQ(MRW(6), 90);
}

TEST_F(Monatsergebnisse, AltersteilzeitwerteAusDerArbeitstabelle) {
    stand.rechenpuffer[2] = Waehrung::vonroh(12345); // 1.2345 -> 1
    stand.rechenpuffer[4] = Waehrung::vonroh(25000); // 2.5 -> 2
    stand.rechenpuffer[5] = Waehrung::vonroh(35000); // 3.5 -> 4
    stand.rechenpuffer[6] = Waehrung::vonganz(6);
    tabelle(3, 23, -1000000);
    for (int j = 24; j <= 30; ++j)
        tabelle(3, j, -10000 * j);
    tabelle(10, 10, 20400 * 10000);
    for (const int option : {9, 10}) {
        Z(34, option);
        ZW(34, 1);
        atzergebnisseübernehmen(lauf);
        EXPECT_EQ(MRW(2), 1);
        EXPECT_EQ(MRW(4), 2);
        EXPECT_EQ(MRW(5), 4);
        EXPECT_EQ(MRW(6), 6);
        EXPECT_EQ(ZW(33), -100);
        for (int k = 35; k <= 41; ++k)
            EXPECT_EQ(ZW(k), -(k - 11));
        EXPECT_EQ(ZW(34), option < 10 ? 20400 : 1);
    }
    zustand.rechnung.monatsrechenwerte[2] = 100;
    tabelle(6, 5, 55000); // 5.5
    atzrentenanteilübernehmen(lauf);
    EXPECT_EQ(MRW(2), 106); // 105.5 -> 106
}

} // namespace
} // namespace verdanto::test
