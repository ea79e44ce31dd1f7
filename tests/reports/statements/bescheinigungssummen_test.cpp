// The year's totals of the wage-tax certificate from hand-made month records, added up by hand.

#include "reports/statements/bescheinigungssummen.h"

#include "basis/datum.h"

#include <gtest/gtest.h>

namespace verdanto {
namespace {

// Option and value places of the month record the totals read.
constexpr int teilmonat = 22, freibetragsart = 23, bekenntnis = 28, verhältnis = 4, kvart = 52;

Monatssatz vollermonat(int jahr, int monat) {
    Monatssatz m;
    m.werte[20] = 300000; // full-time gross
    m.werte[3] = monatstage(jahr, monat) * 100000;
    m.werte[27] = 300000; // liable to wage tax
    return m;
}

Bescheinigungseingabe jahr(int jahr) {
    Bescheinigungseingabe e;
    e.jahr = jahr;
    for (int m = 1; m <= 12; ++m)
        e.monate[static_cast<std::size_t>(m - 1)] = vollermonat(jahr, m);
    return e;
}

Monatssatz& monat(Bescheinigungseingabe& e, int m) {
    return e.monate[static_cast<std::size_t>(m - 1)];
}

TEST(Bescheinigungssummen, TageDesDienstverhaeltnisses) {
    struct Fall {
        const char* name;
        Bescheinigungseingabe eingabe;
        std::int64_t tage, ohne;
    };
    std::vector<Fall> fälle;
    fälle.push_back({"2019 ganz", jahr(2019), 365, 0});
    fälle.push_back({"2020 ganz", jahr(2020), 366, 0});
    Bescheinigungseingabe ohnebezüge = jahr(2019);
    for (Monatssatz& m : ohnebezüge.monate)
        m.werte[20] = 0;
    fälle.push_back({"ohne Bezuege", ohnebezüge, 0, 365});
    // Only February 2020 is paid, as a partial month of 10 days: it counts with its 29 calendar days.
    Bescheinigungseingabe teilmonat2020 = ohnebezüge;
    teilmonat2020.jahr = 2020;
    monat(teilmonat2020, 2).werte[20] = 1;
    monat(teilmonat2020, 2).auswahlelement(teilmonat) = 2;
    monat(teilmonat2020, 2).werte[3] = 1000000;
    fälle.push_back({"Teilmonat Februar 2020", teilmonat2020, 29, 337});
    // Half days round to the even day: 14.5 -> 14, 15.5 -> 16.
    Bescheinigungseingabe halb = ohnebezüge;
    monat(halb, 1).werte[20] = 1;
    monat(halb, 1).werte[3] = 1450000;
    fälle.push_back({"14,5 Tage", halb, 14, 351});
    monat(halb, 1).werte[3] = 1550000;
    fälle.push_back({"15,5 Tage", halb, 16, 349});
    for (const Fall& f : fälle) {
        const auto s = bescheinigungssummenbilden(f.eingabe);
        EXPECT_EQ(s[1], f.tage) << f.name;
        EXPECT_EQ(s[2], f.ohne) << f.name;
    }
}

TEST(Bescheinigungssummen, KirchensteuerDerEhegattenHalbiertZurGeradenZahl) {
    Bescheinigungseingabe e = jahr(2019);
    for (Monatssatz& m : e.monate)
        m.auswahlelement(bekenntnis) = 4;
    monat(e, 1).werte[36] = -12345;
    const auto s = bescheinigungssummenbilden(e);
    EXPECT_EQ(s[6], 6172);
    EXPECT_EQ(s[7], 6172);
}

// Each month by its own religion: January to June alone, July to December shared by the spouses.
TEST(Bescheinigungssummen, KirchensteuerNachDerReligionJedesMonats) {
    Bescheinigungseingabe e = jahr(2019);
    for (int m = 1; m <= 12; ++m) {
        monat(e, m).auswahlelement(bekenntnis) = m <= 6 ? 0 : 3;
        monat(e, m).werte[36] = m <= 6 ? -1000 : -1001;
    }
    // Reduced-rate church tax (whole euros): 2 € in January, 3 € in July.
    monat(e, 1).werte[56] = -2;
    monat(e, 1).werte[36] -= 200;
    monat(e, 7).werte[56] = -3;
    monat(e, 7).werte[36] -= 300;
    // Religion 6 in December: its reduced-rate tax goes nowhere.
    monat(e, 12).auswahlelement(bekenntnis) = 6;
    monat(e, 12).werte[36] = 0;
    const auto s = bescheinigungssummenbilden(e);
    // July to November: 5 x 10,01 = 50,05 shared -> 25,02 each (25,025 to the even cent).
    EXPECT_EQ(s[6], 6 * 1000 + 2502);
    EXPECT_EQ(s[7], 2502);
    EXPECT_EQ(s[13], 200 + 150);
    EXPECT_EQ(s[14], 150);
}

TEST(Bescheinigungssummen, PrivateBeitraegeDerBeamtenMindestens500Euro) {
    struct Fall {
        int verhältnis;
        std::int32_t kv, pv;
        std::int64_t zeile28;
    };
    const Fall fälle[] = {
        {0, 30000, 5000, 50000}, {8, 60000, 0, 60000}, {0, 0, 0, 0},
        {9, 30000, 5000, 35000}, {12, 100, 0, 100},
    };
    for (const Fall& f : fälle) {
        Bescheinigungseingabe e = jahr(2019);
        monat(e, 5).auswahlelement(verhältnis) = static_cast<std::int16_t>(f.verhältnis);
        monat(e, 5).werte[58] = f.kv;
        monat(e, 5).werte[59] = f.pv;
        for (int m = 1; m <= 12; ++m)
            if (m != 5) monat(e, m).auswahlelement(verhältnis) = 20; // nothing stored in the others
        EXPECT_EQ(bescheinigungssummenbilden(e)[28], f.zeile28) << f.verhältnis << " " << f.kv;
    }
}

TEST(Bescheinigungssummen, EinbehalteNachOptionUndRegel) {
    struct Fall {
        int option;
        const char* regel;
        int zeile; // 0: none
    };
    const Fall fälle[] = {
        {27, "000000", 17}, {27, "000010", 18}, {27, "000020", 18}, {28, "000000", 20}, {28, "000010", 0},
        {29, "000000", 21}, {32, "000000", 15}, {32, "111111", 15}, {5, "000000", 0},   {27, "      ", 0},
    };
    for (const Fall& f : fälle) {
        Bescheinigungseingabe e = jahr(2019);
        monat(e, 3).auswahlelement(43) = static_cast<std::int16_t>(f.option);
        monat(e, 3).werte[43] = 12345;
        monat(e, 3).zahlungsmerkmale[3] = f.regel;
        const auto s = bescheinigungssummenbilden(e);
        for (int zeile : {15, 17, 18, 20, 21})
            EXPECT_EQ(s[zeile], zeile == f.zeile ? 12345 : 0)
                << f.option << " " << f.regel << " Zeile " << zeile;
    }
}

TEST(Bescheinigungssummen, KrankenversicherungNachArt) {
    Bescheinigungseingabe e = jahr(2019);
    Monatssatz& m = monat(e, 2);
    m.auswahlelement(kvart) = 1; // employer's subsidy to a private insurance
    m.rechenwerte[0] = 20000;
    m.werte[37] = -18000;
    m.rechenwerte[26] = -1000;
    for (int k = 1; k <= 12; ++k)
        if (k != 2) monat(e, k).auswahlelement(kvart) = 3; // exempt: adds nothing
    auto s = bescheinigungssummenbilden(e);
    EXPECT_EQ(s[35], 20000);
    EXPECT_EQ(s[24], 0);
    EXPECT_EQ(s[25], 0);
    // A withholding line of option 9 that covers the contribution counts it twice with the additional one.
    m.auswahlelement(42) = 9;
    m.werte[42] = -18000;
    s = bescheinigungssummenbilden(e);
    EXPECT_EQ(s[25], 2 * 18000 + 1000);
    m.werte[42] = -17999; // does not cover it
    EXPECT_EQ(bescheinigungssummenbilden(e)[25], 0);
    // Kind 0: the contribution and the additional one.
    m.auswahlelement(kvart) = 0;
    EXPECT_EQ(bescheinigungssummenbilden(e)[25], 18000 + 1000);
    EXPECT_EQ(bescheinigungssummenbilden(e)[35], 0);
}

// The month holds one total of flat-rate taxes; two flat-taxed lines take it off once.
TEST(Bescheinigungssummen, PauschalsteuernEinmalImMonat) {
    for (int zeilen = 1; zeilen <= 3; ++zeilen) {
        Bescheinigungseingabe e = jahr(2019);
        Monatssatz& m = monat(e, 4);
        m.werte[33] = -50000;
        m.werte[35] = -2750;
        m.werte[36] = -4000;
        m.rechenwerte[43] = -3000;
        m.rechenwerte[44] = -165;
        m.rechenwerte[45] = -240;
        for (int k = 0; k < zeilen; ++k) {
            m.auswahlelement(42 + k) = 27;
            m.werte[static_cast<std::size_t>(42 + k)] = 1000;
            m.zahlungsmerkmale[static_cast<std::size_t>(2 + k)] = "000030";
        }
        const auto s = bescheinigungssummenbilden(e);
        EXPECT_EQ(s[4], 50000 - 3000) << zeilen;
        EXPECT_EQ(s[5], 2750 - 165) << zeilen;
        EXPECT_EQ(s[6], 4000 - 240) << zeilen;
    }
}

TEST(Bescheinigungssummen, VersorgungsmonateErsterUndLetzterGezahlter) {
    Bescheinigungseingabe e = jahr(2019);
    e.versorgungsbezugswert = 150000;
    e.versorgungssonderzahlungswert = 80000;
    e.versorgungsbeginn = 2015;
    for (int m = 3; m <= 12; ++m) {
        monat(e, m).auswahlelement(freibetragsart) = 2;
        monat(e, m).werte[23] = m <= 9 ? 100000 : 0; // kind 2 kept with 0 after the pension stopped
    }
    auto s = bescheinigungssummenbilden(e);
    EXPECT_EQ(s.versorgungsmonate, "03 - 09");
    EXPECT_EQ(s[8], 7 * 100000);
    EXPECT_EQ(s[29], 12 * 150000 + 80000);
    EXPECT_EQ(s[30], 2015);
    // Through to December, and with the kind changed when it stopped.
    for (int m = 10; m <= 12; ++m)
        monat(e, m).werte[23] = 100000;
    EXPECT_EQ(bescheinigungssummenbilden(e).versorgungsmonate, "03 - 12");
    for (int m = 10; m <= 12; ++m)
        monat(e, m).auswahlelement(freibetragsart) = 0;
    EXPECT_EQ(bescheinigungssummenbilden(e).versorgungsmonate, "03 - 09");
    const auto ohne = bescheinigungssummenbilden(jahr(2019));
    EXPECT_EQ(ohne.versorgungsmonate, " - ");
    EXPECT_EQ(ohne[29], 0);
}

TEST(Bescheinigungssummen, Zeile3OhneDieErmaessigtBesteuertenBetraege) {
    struct Fall {
        int option;
        std::int64_t zeile3, zeile9, zeile10;
    };
    const Fall fälle[] = {
        {44, 12 * 300000 - 50000, 50000, 0}, {45, 12 * 300000 - 50000, 0, 50000}, {5, 12 * 300000, 0, 0}};
    for (const Fall& f : fälle) {
        Bescheinigungseingabe e = jahr(2019);
        monat(e, 6).auswahlelement(44) = static_cast<std::int16_t>(f.option);
        monat(e, 6).werte[44] = 50000;
        const auto s = bescheinigungssummenbilden(e);
        EXPECT_EQ(s[3], f.zeile3) << f.option;
        EXPECT_EQ(s[9], f.zeile9) << f.option;
        EXPECT_EQ(s[10], f.zeile10) << f.option;
    }
}

TEST(Bescheinigungssummen, UebrigeZeilen) {
    Bescheinigungseingabe e = jahr(2019);
    Monatssatz& m = monat(e, 1);
    m.auswahlelement(39) = 0;
    m.rechenwerte[2] = 27900;
    m.werte[39] = -27900;
    m.werte[40] = -3750;
    m.werte[41] = -5430;
    m.werte[34] = 20400;
    m.auswahlelement(38) = 0;
    m.werte[38] = -4575;
    m.rechenwerte[27] = -750;
    Monatssatz& feb = monat(e, 2);
    feb.auswahlelement(39) = 13;
    feb.rechenwerte[2] = 1000;
    feb.auswahlelement(38) = 1; // employer's subsidy to the care insurance, as stored
    feb.werte[38] = 2200;
    feb.auswahlelement(freibetragsart) = 0;
    feb.werte[23] = 5000;
    monat(e, 3).auswahlelement(freibetragsart) = 1;
    monat(e, 3).werte[23] = 7000;
    for (int k = 3; k <= 12; ++k)
        monat(e, k).auswahlelement(39) = 6; // adds to neither pension slot
    const auto s = bescheinigungssummenbilden(e);
    EXPECT_EQ(s[22], 27900);
    EXPECT_EQ(s[34], 1000);
    EXPECT_EQ(s[23], 27900);
    EXPECT_EQ(s[27], 3750);
    EXPECT_EQ(s[39], 5430);
    EXPECT_EQ(s[33], 20400);
    EXPECT_EQ(s[26], 4575 + 750);
    EXPECT_EQ(s[38], 2200);
    EXPECT_EQ(s[36], 5000);
    EXPECT_EQ(s[37], 7000);
    for (int slot : {16, 19, 31, 32})
        EXPECT_EQ(s[slot], 0) << slot;
}

} // namespace
} // namespace verdanto
