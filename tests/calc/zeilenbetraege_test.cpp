#include "calc/zeilenbetraege.h"

#include "calc/kleinesetzer.h"
#include "zeilentestfall.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace verdanto {
namespace {

using test::ct;
using test::Zeilenfall;

TEST(Regelhrunden, HalbAufNachDerErstenNachkommastelle) {
    struct Fall {
        double ein, aus;
    };
    const Fall fälle[] = {
        {123.5, 124},     {123.49, 123}, {123.4999, 123}, {-123.7, -123}, {-123.5, -123}, {0, 0},
        {99999.8957, 100000}, {0.5, 1}, {-0.9999, 0},      {7, 7},
    };
    for (const Fall& f : fälle)
        EXPECT_EQ(regelhrunden(ct(f.ein)), ct(f.aus)) << f.ein;
}

TEST(Regelcrunden, TragtZehntelVonZeileZuZeile) {
    struct Fall {
        const char* name;
        std::vector<double> ein, aus;
        Zehntelart art;
    };
    const std::vector<Fall> fälle = {
        {"vier mal 0,4", {1.4, 2.4, 3.4, 4.4, 5, 6, 7, 8, 9}, {1, 3, 3, 5, 5, 6, 7, 8, 9}, Zehntelart::nachkomma},
        {"vier mal 0,4 gerundet", {1.4, 2.4, 3.4, 4.4}, {1, 3, 3, 5}, Zehntelart::produkt},
        {"ein halber Cent allein", {5000.5}, {5001}, Zehntelart::produkt},
        {"halber Cent nach einem aufgerundeten", {10.5, 5000.5}, {11, 5000}, Zehntelart::produkt},
        {"0,37 Cent", {0.37, 0.37}, {0, 1}, Zehntelart::nachkomma},
        {"0,37 Cent gerundet", {0.37, 0.37}, {0, 1}, Zehntelart::produkt},
        {"0,96 Cent ist fast ein Cent", {100.96, 200.96}, {101, 201}, Zehntelart::produkt},
        {"0,96 Cent als Nachkomma", {100.96, 200.96}, {101, 201}, Zehntelart::nachkomma},
        {"negative werden abgeschnitten", {-10.7, -3.2}, {-10, -3}, Zehntelart::nachkomma},
        {"ganze bleiben", {1, 2, 3}, {1, 2, 3}, Zehntelart::produkt},
    };
    for (const Fall& f : fälle) {
        std::vector<Waehrung> beträge;
        for (double x : f.ein)
            beträge.push_back(ct(x));
        regelcrunden(beträge, f.art);
        for (std::size_t i = 0; i < beträge.size(); ++i)
            EXPECT_EQ(beträge[i], ct(f.aus[i])) << f.name << ", Betrag " << i;
    }
}

// One pay line through the part-time step.
struct Teilzeitfall {
    const char* name;
    int zeile;
    std::int32_t betrag;
    bool markiert;
    float faktor;
    double erwartet;
};

TEST(Teilzeitbeträge, GrundgehaltUndZulagen) {
    const Teilzeitfall fälle[] = {
        {"halbe Stelle", 7, 300000, true, 0.5f, 150000},
        {"ein Drittel", 7, 300000, true, 0.333333f, 100000},
        {"nicht markiert", 7, 300000, false, 0.5f, 300000},
        {"negativ abgeschnitten", 7, -1001, true, 0.5f, -500},
        {"Zeile 9 halb auf", 9, 1001, true, 0.5f, 501},
        {"Zeile 10", 10, 4001, true, 0.25f, 1000},
        {"Zeile 11 über Regel C", 11, 1001, true, 0.5f, 501},
        {"Zeile 15 immer voll", 15, 1001, true, 0.5f, 1001},
        {"Zeile 16 immer voll", 16, 1001, true, 0.5f, 1001},
        {"Zeile 19", 19, 2000, true, 0.75f, 1500},
        {"Zeile 19 nicht markiert", 19, 2000, false, 0.75f, 2000},
    };
    for (const Teilzeitfall& f : fälle) {
        Zeilenfall z(10);
        z.faktoren(f.faktor);
        z.wert(f.zeile, f.betrag);
        z.t(f.zeile, f.markiert);
        teilzeitbeträgeberechnen(z.lauf);
        EXPECT_EQ(z.tzb(f.zeile), ct(f.erwartet)) << f.name;
        EXPECT_EQ(z.m().monatsrechenwerte.at(static_cast<std::size_t>(41 + f.zeile)),
                  static_cast<std::int32_t>(f.erwartet))
            << f.name;
    }
}

TEST(Teilzeitbeträge, SummenDerZeilen20Und21) {
    struct Fall {
        const char* name;
        float faktor;
        std::int32_t zeile21;
    };
    // Line 8 of relation 28 keeps what it held (no rule): with the factor 1 line 21 is line 20
    // without any summing.
    const Fall fälle[] = {
        {"Faktor 1", 1.0f, 310000},
        {"halbe Stelle", 0.5f, 150000 + 999 + 5000},
        {"keine Stunden", 0.0f, 0},
        {"negativer Faktor", -0.5f, 0},
    };
    for (const Fall& f : fälle) {
        Zeilenfall z(28);
        z.faktoren(f.faktor);
        z.wert(7, 300000);
        z.wert(8, 10000);
        z.t(7);
        z.t(8);
        z.tzb(8) = ct(999);
        z.wert(15, 5000);
        z.wert(16, -5000);
        z.wert(19, 5000);
        teilzeitbeträgeberechnen(z.lauf);
        EXPECT_EQ(z.lauf.zw(20), 315000) << f.name;
        EXPECT_EQ(z.lauf.zw(21), f.faktor == 1.0f ? 315000 : f.zeile21) << f.name;
    }
}

TEST(Teilzeitbeträge, TeilungDesFamilienzuschlags) {
    struct Fall {
        const char* name;
        int dienstverhältnis, land, stufe, ehegatte, teilzeitart;
        float faktor;
        bool markiert;
        double erwartet;
        int teilung;
    };
    // Line 8 = 50000, of which tariff column 15 = 20000; typed 60000.
    const Fall fälle[] = {
        {"ohne Teilung", 2, 0, 10, 0, 0, 0.5f, true, 25000, 0},
        {"geteilt", 2, 0, 10, 1, 0, 0.5f, true, 40000, 1},
        {"Option 2 über der Hälfte", 2, 0, 10, 2, 0, 0.5f, true, 40000, 1},
        {"Option 2 darunter", 2, 0, 10, 2, 0, 0.4f, true, 20000, 0},
        {"Option 3 ab der Hälfte", 2, 0, 10, 3, 0, 0.5f, true, 25000, 0},
        {"Option 3 darunter: Eingabe", 2, 0, 10, 3, 0, 0.4f, true, 24000, 1},
        {"Option 4", 7, 0, 8, 4, 0, 0.5f, true, 25000, 0},
        {"unbekannte Option bleibt", 2, 0, 10, 6, 0, 0.5f, true, 777, 0},
        {"Teilzeitart 3", 2, 0, 10, 1, 3, 0.5f, true, 25000, 0},
        {"Land 11 fester Teil", 2, 11, 10, 1, 0, 0.5f, true, 40000 + 1638 - 819, 1},
        {"Land 11 ab Dienstverhältnis 5 nicht", 6, 11, 10, 1, 0, 0.5f, true, 40000, 1},
        {"Stufe außerhalb 8 bis 13", 2, 0, 5, 1, 0, 0.5f, true, 25000, 0},
        {"Dienstverhältnis 5", 5, 0, 10, 1, 0, 0.5f, true, 25000, 0},
        {"Dienstverhältnis 35", 35, 0, 10, 1, 0, 0.5f, true, 25000, 0},
        {"Dienstverhältnis 30 ohne Regel", 30, 0, 10, 1, 0, 0.5f, true, 777, 0},
        {"nicht markiert", 2, 0, 10, 1, 0, 0.5f, false, 50000, 0},
        {"nicht markiert, Dienstverhältnis 27", 27, 0, 10, 1, 0, 0.5f, false, 0, 0},
    };
    for (const Fall& f : fälle) {
        Zeilenfall z(f.dienstverhältnis);
        z.faktoren(f.faktor);
        z.wahl(2, f.land);
        z.wahl(8, f.stufe);
        z.wahl(3, f.ehegatte);
        z.wahl(21, f.teilzeitart);
        z.wert(8, 50000);
        z.lauf.ew(8) = 60000;
        z.stand.tarif.tarifwerte[15] = 20000;
        z.stand.ortszuschlagteilung = 1;
        z.tzb(8) = ct(777);
        z.t(8, f.markiert);
        teilzeitbeträgeberechnen(z.lauf);
        EXPECT_EQ(z.tzb(8), ct(f.erwartet)) << f.name;
        EXPECT_EQ(z.stand.ortszuschlagteilung, f.teilung) << f.name;
    }
}

TEST(Teilzeitbeträge, SonderzahlungszeilenNachDienstverhältnis) {
    struct Fall {
        const char* name;
        int dienstverhältnis, monat, option18;
        double zeile17, zeile18;
    };
    // Lines 17 and 18: 10000 and 20000 computed, 30000 typed into line 18; T marked, factor 0.5.
    const Fall fälle[] = {
        {"Angestellter im Juni", 10, 5, 0, 5000, 0},
        {"Angestellter im Juni, Betrag", 10, 5, 7, 5000, 10000},
        {"Angestellter im November, Betrag", 10, 10, 7, 5000, 10000},
        {"Dienstverhältnis 22, Option 1", 22, 10, 1, 5000, 15000},
        {"Dienstverhältnis 25", 25, 5, 0, 5000, 10000},
        {"Dienstverhältnis 27", 27, 5, 0, 0, 0},
        {"Dienstverhältnis 30", 30, 5, 0, 0, 0},
    };
    for (const Fall& f : fälle) {
        Zeilenfall z(f.dienstverhältnis, f.monat);
        z.faktoren(0.5f);
        z.wert(17, 10000);
        z.wert(18, 20000);
        z.lauf.ew(18) = 30000;
        z.wahl(18, f.option18);
        z.t(17);
        z.t(18);
        teilzeitbeträgeberechnen(z.lauf);
        EXPECT_EQ(z.tzb(17), ct(f.zeile17)) << f.name;
        EXPECT_EQ(z.tzb(18), ct(f.zeile18)) << f.name;
    }
}

// With the factor 1 the part-time step leaves rule C nothing to do on lines 11 to 19, so it does not
// run it: the general form over its results changes none of them, at the ends of the 32-bit values
// too, for every rule of lines 17 and 18.
TEST(Teilzeitbeträge, MitFaktor1LässtRegelCAllesGanz) {
    const std::int32_t beträge[] = {
        std::numeric_limits<std::int32_t>::max(), std::numeric_limits<std::int32_t>::min(), 1, -1, 0, 123457};
    for (const int r : {0, 3, 5, 7, 8, 10, 11, 20, 22, 25, 26, 27, 30}) {
        for (const int monat : {5, 10}) {
            for (const int option18 : {0, 1, 7}) {
                for (const std::int32_t betrag : beträge) {
                    for (const bool markiert : {true, false}) {
                        Zeilenfall z(r, monat);
                        z.faktoren(1.0f);
                        for (int k = 7; k <= 19; ++k) {
                            z.wert(k, betrag);
                            z.t(k, markiert);
                        }
                        z.lauf.ew(18) = betrag;
                        z.wahl(18, option18);
                        teilzeitbeträgeberechnen(z.lauf);
                        std::vector<Waehrung> allgemein(z.m().teilzeitbeträge.begin() + 4,
                                                        z.m().teilzeitbeträge.end());
                        regelcrunden(allgemein, Zehntelart::nachkomma);
                        for (int k = 11; k <= 19; ++k)
                            EXPECT_EQ(z.tzb(k), allgemein[static_cast<std::size_t>(k - 11)])
                                << "Dienstverhältnis " << r << ", Monat " << monat << ", Option " << option18
                                << ", Betrag " << betrag << ", Zeile " << k;
                    }
                }
            }
        }
    }
}

TEST(Teilzeitbeträge, BeamterVollzeitÜbernimmtBeideZeilen) {
    Zeilenfall z(3);
    z.faktoren(1.0f);
    z.wert(17, 12345);
    z.wert(18, 23456);
    z.t(17);
    teilzeitbeträgeberechnen(z.lauf);
    EXPECT_EQ(z.tzb(17), ct(12345));
    EXPECT_EQ(z.tzb(18), ct(23456));
}

TEST(Basisbeträge, TeilmonatNachSpalteB) {
    Zeilenfall z(10);
    z.faktoren(1.0f, 0.5f);
    z.wert(7, 300001);
    z.wert(9, 1000);
    z.wert(19, 3000);
    z.b(7, 1);
    z.b(19, 1);
    teilzeitbeträgeberechnen(z.lauf);
    basisbeträgeberechnen(z.lauf);
    EXPECT_EQ(z.bb(7), ct(150001)); // 150000.5 with nothing carried goes up
    EXPECT_EQ(z.bb(9), ct(1000));
    EXPECT_EQ(z.bb(19), ct(1500));
    EXPECT_EQ(z.lauf.zw(22), 150001 + 1000 + 1500);
    EXPECT_EQ(z.lauf.zw(46), 0);
    for (int k = 7; k <= 19; ++k)
        EXPECT_EQ(z.stand.zeilenbeträge.at(static_cast<std::size_t>(k)), z.bb(k)) << k;
}

TEST(Basisbeträge, Zeile18NachDienstverhältnis) {
    struct Fall {
        const char* name;
        int dienstverhältnis, monat, option18, teilzeitart, spalteb;
        double erwartet;
    };
    // tzb18 = 10000 (line 18 = 20000 typed as option 7, factor 0.5), partial month 0.25.
    const Fall fälle[] = {
        {"Beamter", 3, 5, 7, 0, 1, 2500},
        {"Beamter ohne B", 3, 5, 7, 0, 0, 10000},
        {"Beamter Teilzeitart 3", 3, 5, 7, 3, 1, 10000},
        {"Angestellter Juni", 10, 5, 7, 0, 1, 2500},
        {"Angestellter Juni ohne B", 10, 5, 7, 0, 0, 10000},
        {"Angestellter November, Betrag mit B", 10, 10, 7, 0, 1, 2500},
        {"Angestellter November, Betrag ohne B", 10, 10, 7, 0, 0, 10000},
        {"Dienstverhältnis 25", 25, 5, 7, 0, 1, 2500},
        {"Dienstverhältnis 33 wie die übrigen Zeilen", 33, 5, 7, 0, 1, 2500},
    };
    for (const Fall& f : fälle) {
        Zeilenfall z(f.dienstverhältnis, f.monat);
        z.faktoren(0.5f, 0.25f);
        z.wert(18, 20000);
        z.wahl(18, f.option18);
        z.wahl(21, f.teilzeitart);
        z.t(18);
        z.b(18, f.spalteb);
        teilzeitbeträgeberechnen(z.lauf);
        basisbeträgeberechnen(z.lauf);
        EXPECT_EQ(z.bb(18), ct(f.erwartet)) << f.name;
    }
}

TEST(Basisbeträge, AltersteilzeitphaseTarif) {
    struct Fall {
        const char* name;
        int zeile, kategorie;
        std::int32_t betrag;
        double erwartet;
    };
    const Fall fälle[] = {
        {"Kategorie C halbiert", 11, 2, 10000, 5000},
        {"Kategorie F voll", 11, 5, 10000, 10000},
        {"Kategorie g voll", 17, 12, 10000, 10000},
        {"Zeile 7 Kategorie A", 7, 0, 300000, 150000},
        {"Zeile 19 Kategorie E", 19, 4, 3000, 1500},
        {"Zeile 18 außerhalb November", 18, 0, 3000, 0},
    };
    for (const Fall& f : fälle) {
        Zeilenfall z(12, 5);
        z.faktoren(1.0f);
        z.wahl(22, 2);
        z.wahl(18, 7);
        z.wert(f.zeile, f.betrag);
        z.b(f.zeile, f.kategorie);
        teilzeitbeträgeberechnen(z.lauf);
        basisbeträgeberechnen(z.lauf);
        EXPECT_EQ(z.bb(f.zeile), ct(f.erwartet)) << f.name;
    }
}

TEST(Basisbeträge, AltersteilzeitphaseZeile15UndRegelC) {
    // bb15 = 10001 / 2 = 5000.5: up when nothing is carried, down after a line that went up.
    for (const bool vorher : {false, true}) {
        Zeilenfall z(3);
        z.faktoren(1.0f, 0.5f);
        z.wahl(22, 2);
        z.wert(15, 10001);
        if (vorher) {
            z.wert(9, 21);
            z.b(9, 1);
        }
        teilzeitbeträgeberechnen(z.lauf);
        basisbeträgeberechnen(z.lauf);
        EXPECT_EQ(z.bb(15), ct(vorher ? 5000 : 5001)) << vorher;
        if (vorher) EXPECT_EQ(z.bb(9), ct(11));
    }
}

TEST(Basisbeträge, AltersteilzeitphaseFamilienzuschlag) {
    struct Fall {
        const char* name;
        int dienstverhältnis, ehegatte;
        float faktor;
        double erwartet;
        int teilung;
    };
    // Line 8 = 50000 (not reduced: T not marked), tariff column 15 = 20000, partial month 0.5.
    const Fall fälle[] = {
        {"Beamter geteilt", 2, 1, 1.0f, 30000 + 10000, 1},
        {"Beamter Option 2 unter der Hälfte", 2, 2, 0.4f, 25000, 0},
        {"Beamter Option 0", 2, 0, 1.0f, 25000, 0},
        {"Tarif Option 1 Vollzeit", 12, 1, 1.0f, 50000 - 20000 + 10000, 1},
        {"Tarif Option 1 Teilzeit", 12, 1, 0.8f, 25000, 0},
        {"Tarif Option 2 Vollzeit", 12, 2, 1.0f, 10000 + 30000, 0},
        {"Tarif Option 2 Teilzeit", 12, 2, 0.5f, (50000 - 10000) * 0.5 * 0.5 + 10000 * 0.5, 1},
        {"Tarif Option 2 über Vollzeit bleibt", 12, 2, 1.5f, 777, 0},
        {"Tarif Option 9 bleibt", 12, 9, 1.0f, 777, 0},
    };
    for (const Fall& f : fälle) {
        Zeilenfall z(f.dienstverhältnis);
        z.faktoren(f.faktor, 0.5f);
        z.wahl(22, 3);
        z.wahl(8, 4);
        z.wahl(3, f.ehegatte);
        z.wert(8, 50000);
        z.stand.tarif.tarifwerte[15] = 20000;
        z.bb(8) = ct(777);
        teilzeitbeträgeberechnen(z.lauf);
        basisbeträgeberechnen(z.lauf);
        EXPECT_EQ(z.bb(8), ct(f.erwartet)) << f.name;
        EXPECT_EQ(z.stand.ortszuschlagteilung, f.teilung) << f.name;
    }
}

TEST(Basisbeträge, UrlaubOhneBezügeLeertDieZahlzeilen) {
    for (const int r : {0, 12, 26}) {
        Zeilenfall z(r, 10);
        z.faktoren(0.5f);
        z.wahl(1, 3);
        for (int k = 7; k <= 19; ++k) {
            z.wert(k, 1000 * k);
            z.t(k);
        }
        teilzeitbeträgeberechnen(z.lauf);
        basisbeträgeberechnen(z.lauf);
        for (int k = 7; k <= 22; ++k)
            EXPECT_EQ(z.lauf.zw(k), 0) << r << ", Zeile " << k;
        for (int k = 7; k <= 19; ++k) {
            EXPECT_EQ(z.lauf.ew(k), 0) << r << ", Zeile " << k;
            EXPECT_EQ(z.tzb(k), Waehrung{}) << r << ", Zeile " << k;
            EXPECT_EQ(z.bb(k), Waehrung{}) << r << ", Zeile " << k;
            EXPECT_EQ(z.stand.zeilenbeträge.at(static_cast<std::size_t>(k)), Waehrung{}) << r;
        }
    }
}

TEST(Zeile18halbieren, NurImFebruarInLand4) {
    struct Fall {
        const char* name;
        int monat, land, option;
        bool markiert, greift;
    };
    const Fall fälle[] = {
        {"greift", 1, 4, 2, true, true},       {"März", 2, 4, 2, true, false},
        {"Land 5", 1, 5, 2, true, false},     {"Betrag", 1, 4, 7, true, false},
        {"nicht markiert", 1, 4, 2, false, false},
    };
    for (const Fall& f : fälle) {
        Zeilenfall z(3, f.monat);
        z.wahl(2, f.land);
        z.wahl(18, f.option);
        z.t(18, f.markiert);
        z.wert(18, 10001);
        z.tzb(18) = ct(1);
        z.bb(18) = ct(2);
        zeile18halbieren(z.lauf);
        EXPECT_EQ(z.tzb(18), f.greift ? ct(10001) : ct(1)) << f.name;
        EXPECT_EQ(z.bb(18), f.greift ? ct(5000.5) : ct(2)) << f.name;
    }
}

} // namespace
} // namespace verdanto
