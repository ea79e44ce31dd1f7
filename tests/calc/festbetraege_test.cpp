#include "sonderzahlungsfall.h"

#include "calc/festbetraege.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace verdanto {
namespace {

using test::Sonderzahlungsfall;

struct Vwl {
    int dienstverhältnis, option;
    std::int32_t erwartet;
    int erwarteteoption;
};

TEST(Festbetraege, VermögenswirksameLeistungNachOption) {
    const std::vector<Vwl> fälle = {
        {10, 0, 0, 0},       {10, 1, 333, 1},   {10, 2, 665, 2},     {10, 3, 1329, 3},   {2, 4, 1994, 4},
        {10, 5, 2659, 5},    {10, 6, 3988, 6},  {10, 7, 5000, 7},    {10, -3, 5000, -3}, {27, 3, 5000, 0},
    };
    for (const Vwl& c : fälle) {
        SCOPED_TRACE(testing::Message() << "Relation " << c.dienstverhältnis << ", Option " << c.option);
        Sonderzahlungsfall f;
        f.wahl(4) = static_cast<std::int16_t>(c.dienstverhältnis);
        f.wahl(10) = static_cast<std::int16_t>(c.option);
        f.zw(10) = f.ew(10) = 5000; // typed 50.00 euros
        vwlsetzen(f.lauf);
        EXPECT_EQ(f.zw(10), c.erwartet);
        EXPECT_EQ(f.ew(10), c.erwartet);
        EXPECT_EQ(f.wahl(10), c.erwarteteoption);
    }
}

TEST(Festbetraege, KindergeldvorgabenDesArbeitsjahres) {
    const std::array<std::int16_t, 6> ab2018{194, 388, 588, 813, 1038, 1263};
    for (const int jahr : {2018, 2019}) {
        Sonderzahlungsfall f(jahr);
        kindergeldsetzen(f.lauf);
        EXPECT_EQ(f.zustand.parameter.aktvorgabensatz.kindergeldsummen, ab2018);
    }
    Sonderzahlungsfall f(2020);
    kindergeldsetzen(f.lauf);
    EXPECT_EQ(f.zustand.parameter.aktvorgabensatz.kindergeldsummen[0], 204);
    f.zustand.stand.arbeitsjahr = 2021;
    f.zustand.parameter.aktvorgabensatz.kindergeldsummen.fill(7);
    kindergeldsetzen(f.lauf);
    EXPECT_EQ(f.zustand.parameter.aktvorgabensatz.kindergeldsummen[5], 7);
}

struct Zulage {
    std::string name;
    int dienstverhältnis, option, wahl9, tabellenart;
    std::int32_t erwartetew, erwartetzw;
};

// Basic pay 3000.00, post allowance 100.00 computed (typed 200.00), line 12 held 11.11 before;
// tariff row column 0 = 2000.00, column 3 = 13.00; assistant amount of option 95 = 77.77.
TEST(Festbetraege, ProzentualeZulagen) {
    const std::vector<Zulage> fälle = {
        {"19 % von Grundgehalt und Stellenzulage", 2, 30, 0, 0, 58900, 58900},
        {"19 % mit eingegebener Stellenzulage", 2, 30, 2, 0, 60800, 60800},
        {"Bundestabelle bleibt", 2, 30, 0, 22, 1111, 2222},
        {"Tarif: 19 % nur übernommen", 12, 30, 0, 0, 1111, 1111},
        {"Option 100 Relation 11 nicht seit 2012", 11, 100, 0, 0, 1111, 2222},
        {"Option 100: 4,5 % von Spalte 3, halber Cent gerade", 12, 100, 0, 0, 58, 2222},
        {"Option 90: 5 % von Spalte 0", 12, 90, 0, 0, 10000, 2222},
        {"Option 95 Beamter: Assistentenbetrag", 1, 95, 0, 0, 7777, 2222},
        {"andere Option bleibt", 12, 40, 0, 0, 1111, 2222},
    };
    for (const Zulage& c : fälle) {
        SCOPED_TRACE(c.name);
        Sonderzahlungsfall f;
        f.wahl(4) = static_cast<std::int16_t>(c.dienstverhältnis);
        f.wahl(9) = static_cast<std::int16_t>(c.wahl9);
        f.wahl(12) = static_cast<std::int16_t>(c.option);
        f.zw(7) = 300000;
        f.zw(9) = 10000;
        f.ew(9) = 20000;
        f.ew(12) = 1111;
        f.zw(12) = 2222;
        f.stand.tarif.tarifwerte[0] = 200000;
        f.stand.tarif.tarifwerte[3] = 1300;
        Zulagenassistentwerte assistent;
        assistent.beträge[5] = 7777;
        assistent.tabellenart = c.tabellenart;
        prozentzulagenberechnen(f.lauf, assistent);
        EXPECT_EQ(f.ew(12), c.erwartetew);
        EXPECT_EQ(f.zw(12), c.erwartetzw);
    }
}

} // namespace
} // namespace verdanto
