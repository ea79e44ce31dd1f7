// The year loaders: rows from the stored month records, the year column in both modes, the levy, the
// change marks and the flags, and that loading a year leaves the month the main window works on alone.

#include "calc/rechenfall.h"

#include "basis/satzfelder.h"
#include "deductions/umlagen.h"
#include "reports/annual/jahreslader.h"

#include <gtest/gtest.h>

using namespace verdanto;
using namespace verdanto::test;

namespace {

Waehrung euro(const char* text) {
    return *Waehrung::vontext(text);
}
Waehrung cent(std::int64_t c) {
    return Waehrung::vonganz(c);
}

// Month m of a made-up case: every amount tells its field and month apart. Element k of the line
// values holds 100 k + m cents, element k of the computed values 10000 k + m cents, the flat-rate taxes
// -(1000 + m), -(2000 + m), -(3000 + m).
Monatssatz kennsatz(int m) {
    Monatssatz s;
    for (std::size_t k = 0; k < s.werte.size(); ++k)
        s.werte[k] = static_cast<std::int32_t>(100 * k) + m;
    for (std::size_t k = 0; k < s.rechenwerte.size(); ++k)
        s.rechenwerte[k] = static_cast<std::int32_t>(10000 * k) + m;
    s.zusatzwerte = {-(1000 + m), -(2000 + m), -(3000 + m)};
    s.auswahlelement(24) = 2;  // benefit in kind of line 24 below 10
    s.auswahlelement(47) = 11; // benefit in kind of line 47 between 10 and 12
    s.auswahlelement(34) = 8;  // child-benefit code of the part-time-retirement top-up
    s.auswahlelement(22) = 2;  // partial month of part-time retirement
    s.zahlungsmerkmale = {"000001", "000001", "000001", "000000", "000001"};
    return s;
}

class Jahresladerfall : public ::testing::Test {
protected:
    Rechenfall fall;
    Jahresdateien& dateien = fall.zustand.dateien;
    std::vector<std::string> kassen = std::vector<std::string>(36, std::string(35, ' '));
    std::vector<std::string> stellen = std::vector<std::string>(122);

    void SetUp() override {
        kassen[3] = "Drei-Kasse";
        kassen[5] = "Fünf-Kasse";
        stellen[7] = "Kasse 7";
    }

    void monatschreiben(int nummer, int m, const Monatssatz& s) { satzablegen(dateien.monat(m), nummer, s); }
    void insolvenzpflichtsetzen(int nummer, bool pflichtig) {
        Stammsatz st = satzholen<Stammsatz>(dateien.stamm(), nummer);
        st.insolvenzgeldpflicht = pflichtig ? -1 : 0;
        satzablegen(dateien.stamm(), nummer, st);
    }
    Jahresladeauftrag auftrag(int nummer, Monatsmodus modus = Monatsmodus::einzeln, int monatsindex = 12) {
        Jahresladeauftrag a;
        a.fall = nummer;
        a.arbeitsjahr = 2019;
        a.modus = modus;
        a.monatsindex = monatsindex;
        a.krankenkassenliste = kassen;
        a.kostenstellenliste = stellen;
        return a;
    }
    void kennfallschreiben(int nummer) {
        for (int m = 1; m <= 12; ++m)
            monatschreiben(nummer, m, kennsatz(m));
        insolvenzpflichtsetzen(nummer, true);
    }
};

struct Zeilenwert {
    int zeile;
    Waehrung januar; // month 1
    Waehrung jahr;   // sum of the twelve months: 12 x the January base + 78 x the month step
};

TEST_F(Jahresladerfall, MonatsgehaelterZeilenSindDieFelderDesSatzes) {
    kennfallschreiben(2);
    const Jahrestabelle t = monatsgehälterladen(dateien, auftrag(2));
    // Euros; January's cents and the year's (the month adds 1 cent per month: 78 cents a year).
    const Zeilenwert zeilen[] = {
        {0, euro("700.01"), euro("8400.78")},    // base amount of line 7
        {12, euro("1900.01"), euro("22800.78")}, // base amount of line 19
        {13, euro("22.01"), euro("264.78")},     // gross pay
        {14, euro("23.01"), euro("276.78")},     // tax allowance
        {15, euro("24.01"), euro("288.78")},     // benefit in kind 1, code below 10
        {16, euro("30.01"), euro("360.78")},     // liable to the pension levy
        {17, euro("27.01"), euro("324.78")},     // liable to wage tax
        {18, euro("65.01"), euro("780.78")},     // liable to KV
        {19, euro("28.01"), euro("336.78")},     // liable to RV
        {20, euro("43.02"), euro("517.56")},     // wage tax less its flat-rate part (negative)
        {21, euro("55.02"), euro("661.56")},
        {22, euro("66.02"), euro("793.56")},
        {23, euro("37.01"), euro("444.78")},
        {27, euro("41.01"), euro("492.78")},
        {28, euro("34.01"), euro("408.78")},
        {29, euro("42.01"), euro("504.78")},
        {31, euro("44.01"), euro("528.78")},
        {32, euro("45.01"), euro("540.78")},     // payout
        {33, euro("5300.02"), euro("63601.56")}, // computed values 26 + 27
        {34, Waehrung(), Waehrung()},
        {38, Waehrung(), Waehrung()}, // benefit in kind 2 with code 11
        {40, euro("-10.01"), euro("-120.78")},
        {42, euro("-30.01"), euro("-360.78")},
    };
    for (const Zeilenwert& z : zeilen) {
        EXPECT_EQ(t.wert(1, z.zeile), z.januar) << "Zeile " << z.zeile;
        EXPECT_EQ(t.wert(13, z.zeile), z.jahr) << "Zeile " << z.zeile;
    }
}

TEST_F(Jahresladerfall, GehaltUndAufwandInCent) {
    kennfallschreiben(2);
    const Jahrestabelle t = gehaltundaufwandladen(dateien, auftrag(2));
    // January, hand-summed from the fields each row names (cents).
    const std::pair<int, std::int64_t> januar[] = {
        {1, 450005},   // base amounts 7..11: (7+8+9+10+11) x 10000 + 5
        {2, 540004},   // base amounts 12..15
        {3, 700004},   // base amounts 16..19
        {4, 2201},     // gross
        {5, 10403},    // wage tax 3301 + solidarity 3501 + church 3601
        {6, 549507},   // KV..company pension 3701+3801+3901+4001+4101 + computed 26 and 27
        {7, 3401},     // child benefit
        {8, 12903},    // withholdings 4201 + 4301 + 4401
        {9, 578415},   // rows 4 to 8
        {10, 2401},    // benefit in kind 1 (code 2); benefit 2 has code 11
        {11, 2201},    // gross
        {12, 60004},   // KV share 1 (with the employer's half of the extra rate) + 10001 + 20001 + 30001
        {13, 253603},  // levy 3101 + restructuring 250001 + capital 501
        {14, 383806},  // 40001 + 50001 + 60001 + 3201 + 230001 + 601
        {15, 699614},  // rows 11 to 14
        {16, 3401},    // child-benefit code 8: the top-up
        {17, 11003},   // employer cost A: benefit 1 (2401) + withholdings 1 and 3 (4201 + 4401)
        {18, 1004704}, // U1 290001 + U2 300001 + stored levy 410001 + cost B: benefit 2, code 11 (4701)
        {19, 1718722}, // rows 15 to 18
    };
    for (const auto& [zeile, wert] : januar)
        EXPECT_EQ(t.wert(1, zeile), cent(wert)) << "Zeile " << zeile;
    // The year: each month adds one cent per field summed.
    EXPECT_EQ(t.wert(13, 4), cent(12 * 2200 + 78));
    EXPECT_EQ(t.wert(13, 5), cent(12 * (3300 + 3500 + 3600) + 3 * 78));
}

TEST_F(Jahresladerfall, ArbeitgeberaufwandZeilenUndSummen) {
    kennfallschreiben(2);
    const Jahrestabelle t = arbeitgeberaufwandladen(dateien, auftrag(2));
    const std::pair<int, const char*> januar[] = {
        {13, "22.01"},
        {19, "2400.01"}, // partial month 2: computed value 24 instead of the RV base
        {20, "0.01"},    // KV share as stored, the employer's extra half in it
        {21, "100.01"},
        {22, "200.01"},
        {23, "300.01"},
        {24, "31.01"},
        {25, "2332.02"}, // 32,01 + 2300,01
        {26, "6.01"},
        {27, "34.01"},
        {28, "71.02"}, // benefits 24,01 (code 2) + 47,01 (code 11), both
                       // marked
        {29, "86.02"}, // withholdings 1 and 3, marked
        {30, "26.01"},
        {31, "2500.01"},
        {32, "1500.03"},
        {33, "5.01"},
        {34, "2900.01"},
        {35, "3000.01"},
        {36, "7008.14"},  // rows 20..27 + 31 + 32 + 33
        {37, "17187.22"}, // rows 13 + 28 + 29 + 34 + 35 + 36 + 40
        {38, "47.01"},
        {40, "4100.01"}, // the stored levy (element 41), not one from the base
    };
    for (const auto& [zeile, wert] : januar)
        EXPECT_EQ(t.wert(1, zeile), euro(wert)) << "Zeile " << zeile;
    EXPECT_EQ(t.wert(1, 41), cent(260001)); // cents
    EXPECT_EQ(t.wert(13, 41), Waehrung());  // no year value
    // Rows 36 and 37 of the year column add the year's rows.
    EXPECT_EQ(t.wert(13, 36), t.wert(13, 20) + t.wert(13, 21) + t.wert(13, 22) + t.wert(13, 23) +
                                  t.wert(13, 24) + t.wert(13, 25) + t.wert(13, 26) + t.wert(13, 27) +
                                  t.wert(13, 31) + t.wert(13, 32) + t.wert(13, 33));
    EXPECT_EQ(t.wert(13, 37), t.wert(13, 13) + t.wert(13, 28) + t.wert(13, 29) + t.wert(13, 34) +
                                  t.wert(13, 35) + t.wert(13, 36) + t.wert(13, 40));
    // Before 2019 the KV share is the same stored amount and row 41 is empty.
    Jahresladeauftrag früher = auftrag(2);
    früher.arbeitsjahr = 2018;
    const Jahrestabelle t18 = arbeitgeberaufwandladen(dateien, früher);
    EXPECT_EQ(t18.wert(1, 20), euro("0.01"));
    EXPECT_EQ(t18.wert(1, 41), Waehrung());
    EXPECT_EQ(gehaltundaufwandladen(dateien, früher).wert(1, 12), cent(60004));
}

TEST_F(Jahresladerfall, Einstellungsjahr) {
    for (int m = 1; m <= 12; ++m) {
        Monatssatz s = kennsatz(m);
        s.auswahlelement(4) = 10;
        s.auswahlelement(5) = static_cast<std::int16_t>(m);
        s.auswahlelement(27) = 0;
        s.lstmarken.fill(-1);
        s.sozmarken[0] = -1;
        s.brumarken[2] = 3;
        s.brumarken[3] = -1;
        if (m == 5) s.werte[monatswert::regelstunden] = 0;
        if (m == 6) s.werte[monatswert::arbeitstage] = 0;
        monatschreiben(2, m, s);
    }
    const Jahrestabelle t = einstellungsjahrladen(dateien, auftrag(2));
    EXPECT_EQ(t.wert(1, 2), cent(11));  // relation + 1
    EXPECT_EQ(t.wert(3, 3), cent(4));   // group of March + 1
    EXPECT_EQ(t.wert(1, 28), cent(1));  // cost centre 0 + 1
    EXPECT_EQ(t.wert(1, 16), cent(13)); // all thirteen W flags of wage tax
    EXPECT_EQ(t.wert(1, 17), cent(1));
    EXPECT_EQ(t.wert(1, 18), cent(0));
    EXPECT_EQ(t.wert(1, 21), cent(1));        // categories above 0 only
    EXPECT_EQ(t.wert(2, 22), euro("51"));     // 102 / 2
    EXPECT_EQ(t.wert(1, 23), euro("1.4975")); // 301 / 201 = 1,497512..
    EXPECT_EQ(t.wert(5, 22), euro("1"));      // no regular hours
    EXPECT_EQ(t.wert(6, 23), euro("1"));      // no working days
    EXPECT_EQ(t.wert(1, 26), euro("25.01"));  // levy rate / 100
    EXPECT_EQ(t.wert(1, 15), euro("19.01"));
    EXPECT_EQ(t.wert(1, 25), euro("24.01"));
    EXPECT_EQ(t.wert(1, 48), euro("34.01"));
    EXPECT_EQ(t.wert(1, 13), Waehrung());
    for (int zeile = 0; zeile <= 48; ++zeile)
        EXPECT_EQ(t.wert(13, zeile), Waehrung()) << "keine Jahresspalte, Zeile " << zeile;
}

TEST_F(Jahresladerfall, AkkumuliertIstDieSummeBisZumMonat) {
    kennfallschreiben(2);
    const Jahrestabelle einzeln = monatsgehälterladen(dateien, auftrag(2));
    const Jahrestabelle akku = monatsgehälterladen(dateien, auftrag(2, Monatsmodus::akkumuliert));
    const Jahrestabelle agakku = arbeitgeberaufwandladen(dateien, auftrag(2, Monatsmodus::akkumuliert));
    const Jahrestabelle gaakku = gehaltundaufwandladen(dateien, auftrag(2, Monatsmodus::akkumuliert));
    for (int zeile = 0; zeile <= 42; ++zeile) {
        Waehrung summe;
        for (int m = 1; m <= 12; ++m) {
            summe += einzeln.wert(m, zeile);
            EXPECT_EQ(akku.wert(m, zeile), summe) << "Zeile " << zeile << " Monat " << m;
        }
        EXPECT_EQ(akku.wert(12, zeile), akku.wert(13, zeile));
        EXPECT_EQ(einzeln.wert(13, zeile), summe);
    }
    for (int zeile = 0; zeile <= 40; ++zeile)
        EXPECT_EQ(agakku.wert(12, zeile), agakku.wert(13, zeile)) << zeile;
    for (int zeile = 1; zeile <= 19; ++zeile)
        EXPECT_EQ(gaakku.wert(12, zeile), gaakku.wert(13, zeile)) << zeile;
    // January's row 13 stays January's; March holds three months.
    EXPECT_EQ(akku.wert(1, 13), euro("22.01"));
    EXPECT_EQ(akku.wert(3, 13), euro("66.06"));
}

// The levy is the one the month stored with its base: the loaders neither compute one from the base
// nor look at the liability flag of the master record, which may have changed since.
TEST_F(Jahresladerfall, InsolvenzumlageWieGespeichert) {
    const auto umlagefall = [&](int nummer, std::int32_t basis, std::int32_t umlage, bool pflichtig) {
        for (int m = 1; m <= 12; ++m) {
            Monatssatz s;
            s.rechenwerte[monatsrechenwert::insolvenzumlagebasis] = basis;
            s.rechenwerte[monatsrechenwert::insolvenzumlage] = umlage;
            monatschreiben(nummer, m, s);
        }
        insolvenzpflichtsetzen(nummer, pflichtig);
    };
    // 2019: 0,06 % of 3.000,00 € = 1,80 €.
    umlagefall(2, 300000, 180, true);
    // Stored while the case was not liable; the flag was set later and the year not calculated again.
    umlagefall(3, 300000, 0, true);
    // Not liable (a public employer): the month stored no levy.
    umlagefall(4, 300000, 0, false);
    for (int m = 1; m <= 12; ++m) {
        EXPECT_EQ(gehaltundaufwandladen(dateien, auftrag(2)).wert(m, 18), cent(180)) << m;
        EXPECT_EQ(arbeitgeberaufwandladen(dateien, auftrag(2)).wert(m, 40), euro("1.80")) << m;
    }
    for (int nummer : {3, 4}) {
        const Jahrestabelle ga = gehaltundaufwandladen(dateien, auftrag(nummer));
        const Jahrestabelle ag = arbeitgeberaufwandladen(dateien, auftrag(nummer));
        for (int m = 1; m <= 13; ++m) {
            EXPECT_EQ(ga.wert(m, 18), Waehrung()) << nummer << " " << m;
            EXPECT_EQ(ag.wert(m, 40), Waehrung()) << nummer << " " << m;
        }
    }
    EXPECT_EQ(arbeitgeberaufwandladen(dateien, auftrag(2)).wert(13, 40), euro("21.60"));
}

TEST_F(Jahresladerfall, AenderungsvermerkeUndRentenkennzeichen) {
    for (int m = 1; m <= 12; ++m) {
        Monatssatz s;
        // Line 46 changes in April and again in September; line 4 is set in January and stays.
        s.auswahlelement(46) = static_cast<std::int16_t>(m < 4 ? 1 : m < 9 ? 3 : 5);
        s.auswahlelement(4) = 10;
        s.auswahlelement(27) = 7;
        s.auswahlelement(39) = static_cast<std::int16_t>(m == 2 || m == 11 ? 3 : 0);
        monatschreiben(2, m, s);
        monatschreiben(3, m, Monatssatz{});
    }
    for (int index = 0; index <= 12; ++index) {
        const Jahrestabelle t = monatsgehälterladen(dateien, auftrag(2, Monatsmodus::einzeln, index));
        EXPECT_EQ(t.änderungsvermerke[46], index >= 8 ? "ab Sep.: " : "") << index;
        EXPECT_EQ(t.änderungsvermerke[4], "") << index;
        EXPECT_EQ(t.änderungsvermerke[5], "") << index; // 0 all year
    }
    const Jahrestabelle ag = arbeitgeberaufwandladen(dateien, auftrag(2, Monatsmodus::einzeln, 8));
    EXPECT_EQ(ag.änderungsvermerke[46], "ab Sep.: ");
    EXPECT_EQ(ag.änderungsvermerke[53], "") << "employer cost marks lines 1 to 52";

    const Jahrestabelle mit = monatsgehälterladen(dateien, auftrag(2));
    for (int m = 1; m <= 12; ++m)
        EXPECT_EQ(mit.rentenkennzeichen[static_cast<std::size_t>(m)], m == 2 || m == 11) << m;
    EXPECT_EQ(mit.texte.krankenkassentexte[0], "");
    EXPECT_EQ(mit.texte.krankenkassentexte[3], "Drei-Kasse");
    EXPECT_EQ(mit.texte.krankenkassentexte[8], "Fünf-Kasse");
    EXPECT_EQ(mit.texte.kostenstellentexte[0], "Kasse 7");
    EXPECT_EQ(mit.texte.krankenkassentexte[12], "") << "the year has no insurer";
    EXPECT_EQ(mit.texte.kvbeitragssätze[12], 0.0f);
    EXPECT_EQ(ag.texte.krankenkassentexte[12], "Fünf-Kasse") << "December's insurer stays in the year cell";
    for (const auto lader : {monatsgehälterladen, arbeitgeberaufwandladen}) {
        const Jahrestabelle ohne = lader(dateien, auftrag(3));
        for (int m = 1; m <= 12; ++m)
            EXPECT_FALSE(ohne.rentenkennzeichen[static_cast<std::size_t>(m)]) << m;
    }
}

// With the months' captions given, a line's mark stands where its caption names something else: a
// change of option that names the same gets none. Beside the employer's capital contribution, line
// 41 changes only with the fund (line 25) or with an entry of its list, not with the employee's
// share; the salary view, which names that share, marks it.
TEST_F(Jahresladerfall, VermerkeNachDemBeschriftungstext) {
    struct Monat {
        int zeile17;
        const char* text17;
        int zeile25;
        int zeile41;
    };
    const struct {
        const char* fall;
        std::array<Monat, 2> bisabjuli; // to June, from July
        const char* vermerk17;
        const char* vermerk41ag;
        const char* vermerk41gehälter;
    } fälle[] = {
        {"same text, share raised",
         {{{0, "Einmalzahlung", 6, 350}, {1, "Einmalzahlung", 6, 425}}},
         "",
         "",
         "ab Juli: "},
        {"other text, fund changed",
         {{{0, "Einmalzahlung", 6, 350}, {7, "Einmalzahlung lt. Eingabe", 9, 350}}},
         "ab Juli: ",
         "ab Juli: ",
         ""},
        {"share to an entered contribution",
         {{{0, "Einmalzahlung", 6, 350}, {0, "Einmalzahlung", 6, 402}}},
         "",
         "ab Juli: ",
         "ab Juli: "},
    };
    for (const auto& f : fälle) {
        std::vector<Monatsbeschriftungen> texte(12);
        for (int m = 1; m <= 12; ++m) {
            const Monat& x = f.bisabjuli[m < 7 ? 0 : 1];
            Monatssatz s;
            s.auswahlelement(17) = static_cast<std::int16_t>(x.zeile17);
            s.auswahlelement(25) = static_cast<std::int16_t>(x.zeile25);
            s.auswahlelement(41) = static_cast<std::int16_t>(x.zeile41);
            monatschreiben(4, m, s);
            texte[static_cast<std::size_t>(m - 1)][17] = x.text17;
            texte[static_cast<std::size_t>(m - 1)][25] = "Kasse";
        }
        Jahresladeauftrag a = auftrag(4);
        a.beschriftungen = texte;
        const Jahrestabelle ag = arbeitgeberaufwandladen(dateien, a);
        const Jahrestabelle gehälter = monatsgehälterladen(dateien, a);
        EXPECT_EQ(ag.änderungsvermerke[17], f.vermerk17) << f.fall;
        EXPECT_EQ(gehälter.änderungsvermerke[17], f.vermerk17) << f.fall;
        EXPECT_EQ(ag.änderungsvermerke[41], f.vermerk41ag) << f.fall;
        EXPECT_EQ(gehälter.änderungsvermerke[41], f.vermerk41gehälter) << f.fall;
        // Without the captions the option codes tell it.
        EXPECT_EQ(monatsgehälterladen(dateien, auftrag(4)).änderungsvermerke[17],
                  f.bisabjuli[0].zeile17 != f.bisabjuli[1].zeile17 ? "ab Juli: " : "")
            << f.fall;
    }
}

TEST(Zeile41, ListeneintraegeUndAnteile) {
    for (const auto& [code, eintrag] : std::vector<std::pair<int, bool>>{{0, false},
                                                                         {141, false},
                                                                         {398, false},
                                                                         {399, true},
                                                                         {402, true},
                                                                         {404, true},
                                                                         {405, false},
                                                                         {425, false}})
        EXPECT_EQ(zeile41listeneintrag(code), eintrag) << code;
}

TEST(Aenderungsvermerk, MonatUndHauptfenstermonat) {
    const std::pair<int, const char*> texte[] = {
        {2, "ab Feb.: "}, {3, "ab März: "}, {5, "ab Mai :"}, {9, "ab Sep.: "}, {12, "ab Dez.: "},
    };
    for (const auto& [monat, text] : texte) {
        EXPECT_EQ(änderungsvermerk(monat, 12), text);
        EXPECT_EQ(änderungsvermerk(monat, monat - 1), text);
        EXPECT_EQ(änderungsvermerk(monat, monat - 2), "");
    }
    EXPECT_EQ(änderungsvermerk(1, 12), "");
}

// The case of the month-calculation tests, calculated through the year, loaded as case 1.
TEST_F(Jahresladerfall, BerechneterFallUndArbeitsstandBleibtUnberuehrt) {
    fall.jahrrechnen([](Monatsrechnung& m, int monat) {
        angestellter(m);
        wahl(m, 46, monat < 3 ? 3 : 5);
    });
    fall.zustand.stand.aktmonat = 5;
    fallmonatholen(fall.zustand, fall.dienste);
    const Monatsrechnung& r = fall.zustand.rechnung;
    const auto vorher = satzbilden(r.aktmonatssatz);
    const auto stammvorher = satzbilden(r.aktstammsatz);
    const auto auswahl = r.zeilenauswahl;
    const auto werte = r.zeilenwerte;
    const auto eingaben = r.eingabewerte;
    const auto rechenwerte = r.monatsrechenwerte;
    const Arbeitsstand stand = fall.zustand.stand;

    const Jahrestabelle mg = monatsgehälterladen(dateien, auftrag(1, Monatsmodus::einzeln, 4));
    const Jahrestabelle ag = arbeitgeberaufwandladen(dateien, auftrag(1));
    const Jahrestabelle ga = gehaltundaufwandladen(dateien, auftrag(1));
    const Jahrestabelle ej = einstellungsjahrladen(dateien, auftrag(1));

    EXPECT_EQ(satzbilden(r.aktmonatssatz), vorher);
    EXPECT_EQ(satzbilden(r.aktstammsatz), stammvorher);
    EXPECT_EQ(r.zeilenauswahl, auswahl);
    EXPECT_EQ(r.zeilenwerte, werte);
    EXPECT_EQ(r.eingabewerte, eingaben);
    EXPECT_EQ(r.monatsrechenwerte, rechenwerte);
    EXPECT_EQ(fall.zustand.stand.fallnummer, stand.fallnummer);
    EXPECT_EQ(fall.zustand.stand.aktmonat, stand.aktmonat);

    Waehrung brutto;
    for (int m = 1; m <= 12; ++m) {
        const Monatssatz s = fall.gespeichert(m - 1);
        EXPECT_EQ(mg.wert(m, 13), Waehrung::voncent(s.werte[22])) << m;
        EXPECT_EQ(mg.wert(m, 0), Waehrung::voncent(s.rechenwerte[7])) << m;
        EXPECT_EQ(mg.wert(m, 32), Waehrung::voncent(s.werte[45])) << m;
        EXPECT_EQ(ga.wert(m, 4), cent(s.werte[22])) << m;
        EXPECT_EQ(ag.wert(m, 21), Waehrung::voncent(s.rechenwerte[1])) << m;
        EXPECT_EQ(ej.wert(m, 2), cent(11)) << m;
        brutto += mg.wert(m, 13);
    }
    EXPECT_GT(brutto, Waehrung());
    EXPECT_EQ(mg.wert(13, 13), brutto);
    EXPECT_EQ(mg.texte.gruppentexte[0], "EG. 10");
    EXPECT_EQ(mg.texte.stufentexte[0], "Stufe 3");
    // The insurer changes in April: marked from the main window's April (index 3) on.
    EXPECT_EQ(mg.änderungsvermerke[46], "ab Apr.: ");
}

} // namespace
