#include "calc/kleinesetzer.h"

#include "../tariffs/tarifhilfen.h"
#include "sonderzahlungsfall.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace verdanto {
namespace {

// Members are initialised in the order of declaration, so zustand, stand and dienste must stay
// above lauf, and zustand above m. Because m is a reference, a copied Umgebung would still refer
// to the month of the original.
struct Umgebung {
    Programmzustand zustand;
    Monatsstand stand;
    Rechendienste dienste;
    Monatslauf lauf{zustand, stand, dienste};
    Monatsrechnung& m = zustand.rechnung;

    // Values that the clearing must reach and values it must leave alone.
    void vorbelegen() {
        // The value carries its own index, for instance 1007 in element 7, so geleertprüfen can
        // tell an untouched element from a cleared or shifted one.
        for (std::size_t k = 0; k < m.monatsrechenwerte.size(); ++k) m.monatsrechenwerte.at(k) = 1000 + static_cast<std::int32_t>(k);
        for (int k : {5, 6, 31, 32}) lauf.zw(k) = 777;
        // Element 7 is expected to change in each pension test, while 666 in element 8 survives
        // wherever no levy is calculated.
        stand.zvkrechenwerte.at(7) = 555;
        stand.zvkrechenwerte.at(8) = 666;
        stand.zeilenbeträge.at(31) = Waehrung::vonganz(4444);
    }
    void basis(int zeile, Waehrung betrag, bool zvk) {
        m.basisbeträge.at(static_cast<std::size_t>(zeile - 7)) = betrag;
        m.zvkspalte.at(static_cast<std::size_t>(zeile - 7)) = zvk ? -1 : 0;
    }
};

TEST(Eingabenübernehmen, KopiertDieBerechnetenZeilenAußer15Bis18) {
    Umgebung u;
    for (int k = 0; k < Monatsrechnung::werteanzahl; ++k) {
        u.lauf.zw(k) = 1000 + k;
        u.lauf.ew(k) = -k;
    }
    eingabenübernehmen(u.m);
    for (int k = 0; k < Monatsrechnung::werteanzahl; ++k) {
        const bool kopiert = k <= 14 || (k >= 19 && k <= 45);
        EXPECT_EQ(u.lauf.ew(k), kopiert ? 1000 + k : -k) << k;
        EXPECT_EQ(u.lauf.zw(k), 1000 + k) << k;
    }
}

TEST(Zeile36vorbelegen, KirchensteuerNachDemLand) {
    struct Fall {
        int wahl36, land, erwartet;
    };
    // Options 0 and 1 are chosen anew from the state: 0 for states 0 and 1, 1 for states 2 to 16.
    // With a state outside the table (-1, 17, 40) they stay as they were, and other options, even
    // -1, are never replaced.
    const std::vector<Fall> fälle = {
        {0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 2, 1}, {1, 2, 1}, {0, 16, 1}, {0, 17, 0}, {1, 17, 1},
        {2, 0, 2}, {2, 5, 2}, {5, 3, 5}, {0, -1, 0}, {1, 40, 1}, {-1, 5, -1},
    };
    for (const Fall& f : fälle) {
        Umgebung u;
        u.lauf.wahl(36) = static_cast<std::int16_t>(f.wahl36);
        u.lauf.wahl(2) = static_cast<std::int16_t>(f.land);
        zeile36vorbelegen(u.m);
        EXPECT_EQ(u.lauf.wahl(36), f.erwartet) << "Zeile 36 " << f.wahl36 << ", Land " << f.land;
    }
}

// Step 1 clears the employer values 0..6, the pension values 20..23, lines 5, 6, 31, 32 and the levy base.
void geleertprüfen(Umgebung& u) {
    // Needs vorbelegen to have run before the setter, since the elements outside the cleared
    // ranges are compared with its markers.
    for (int k = 0; k < 61; ++k) {
        const bool geleert = k <= 6 || (k >= 20 && k <= 23);
        EXPECT_EQ(u.m.monatsrechenwerte.at(static_cast<std::size_t>(k)), geleert ? 0 : 1000 + k) << k;
    }
    EXPECT_EQ(u.lauf.zw(5), 0);
    EXPECT_EQ(u.lauf.zw(6), 0);
    EXPECT_EQ(u.lauf.zw(32), 0);
}

// The fields up to ew25 are the starting situation, those from rest on the expected result. A rate
// of 3700 means 37 %, and amounts are in cents.
struct Umlagefall {
    int dienstverhältnis, land, wahl25;
    std::int32_t zw25vorher, ew25;
    Versorgungsrest rest;
    std::int32_t zw25, basis, umlage; // zvkrechenwerte 7 and 8; line 31 = umlage when rest is fertig
};

TEST(Versorgungswertesetzen, PensionsumlageNachZeile25) {
    // Z-marked base amounts 3000.00 and 123.45, an unmarked one of 999.99 (state 3: rate 37 %).
    const std::vector<Umlagefall> fälle = {
        {3, 3, 0, 0, 0, Versorgungsrest::fertig, 3700, 312345, 115568},
        {0, 3, 1, 1234, 0, Versorgungsrest::fertig, 3700, 312345, 115568},
        {7, 3, 2, 1000, 0, Versorgungsrest::fertig, 1000, 312345, 31234}, // 31234.5: ties to even
        {5, 3, 2, 1001, 0, Versorgungsrest::fertig, 1001, 312345, 31266},  // 31265.73
        {3, 3, 3, 1000, 4321, Versorgungsrest::fertig, 1000, 0, 4321},
        {3, 4, 0, 0, 0, Versorgungsrest::fertig, 0, 312345, 0},            // state without a rate
        {3, 40, 0, 0, 0, Versorgungsrest::fertig, 0, 312345, 0},           // state outside the table
        {3, -2, 0, 0, 0, Versorgungsrest::fertig, 0, 312345, 0},
        {3, 3, 9, 1000, 0, Versorgungsrest::fertig, 1000, 0, 666},         // no pension-levy option
        {3, 3, -1, 1000, 0, Versorgungsrest::fertig, 1000, 0, 666},
    };
    for (const Umlagefall& f : fälle) {
        Umgebung u;
        u.vorbelegen();
        u.zustand.parameter.pensionsumlagesätze.at(3) = 3700;
        u.basis(7, Waehrung::vonganz(300000), true);
        // The unmarked 999.99 would raise the base from 3123.45 to 4123.44 if the mark were
        // ignored.
        u.basis(8, Waehrung::vonganz(99999), false);
        u.basis(9, Waehrung::vonganz(12345), true);
        u.lauf.wahl(4) = static_cast<std::int16_t>(f.dienstverhältnis);
        u.lauf.wahl(2) = static_cast<std::int16_t>(f.land);
        u.lauf.wahl(25) = static_cast<std::int16_t>(f.wahl25);
        u.lauf.zw(25) = f.zw25vorher;
        u.lauf.ew(25) = f.ew25;
        EXPECT_EQ(versorgungswertesetzen(u.lauf), f.rest);
        const std::string name = "Verhältnis " + std::to_string(f.dienstverhältnis) + ", Land " +
                                 std::to_string(f.land) + ", Zeile 25 " + std::to_string(f.wahl25);
        geleertprüfen(u);
        EXPECT_EQ(u.lauf.zw(25), f.zw25) << name;
        EXPECT_EQ(u.stand.zvkrechenwerte.at(7), f.basis) << name;
        EXPECT_EQ(u.stand.zvkrechenwerte.at(8), f.umlage) << name;
        const std::int32_t zeile31 = f.wahl25 >= 0 && f.wahl25 <= 3 ? f.umlage : 0;
        EXPECT_EQ(u.lauf.zw(31), zeile31) << name;
        EXPECT_EQ(u.stand.zeilenbeträge.at(31), Waehrung::vonganz(zeile31)) << name;
    }
}

TEST(Versorgungswertesetzen, Option4LässtDenVersorgungsaufwandÜbrig) {
    Umgebung u;
    u.vorbelegen();
    u.zustand.parameter.pensionsumlagesätze.at(16) = 2900;
    u.lauf.wahl(2) = 16;
    u.lauf.wahl(4) = 1;
    u.lauf.wahl(25) = 4;
    EXPECT_EQ(versorgungswertesetzen(u.lauf), Versorgungsrest::aufwandberechnen);
    geleertprüfen(u);
    EXPECT_EQ(u.lauf.zw(25), 2900);
    EXPECT_EQ(u.lauf.zw(31), 0);
    EXPECT_EQ(u.stand.zvkrechenwerte.at(7), 0);
    EXPECT_EQ(u.stand.zeilenbeträge.at(31), Waehrung::vonganz(4444)) << "set after the provision cost";
}

struct Versorgungsaufwandfall {
    std::string name;
    int land;
    std::int32_t zeile31;
};

TEST(Versorgungswerteleeren, Option4SetztUmlagesatzUndVersorgungsaufwand) {
    // A civil servant of pay group 10 (11 steps in state 0, 12 in state 5) in 2019. The July row
    // holds the final step 4000.00 in columns 10 and 11, column 16 200.00, post allowance 100.00.
    // State 0: (4000.00 * 0.984 + 200.00 + 100.00 * 0.984) * 10 % = 423.44; state 5 adds the levy on
    // the special payment (30 % of the running pay at the line-25 rate).
    const std::vector<Versorgungsaufwandfall> fälle = {
        {"Land 0", 0, 42344},
        {"Land 5", 5, 55300},
    };
    constexpr std::int64_t tarifzeile = 5;
    for (const Versorgungsaufwandfall& c : fälle) {
        SCOPED_TRACE(c.name);
        test::Sonderzahlungsfall f;
        test::tarifmonatschreiben(f.ordner.pfad(), 2019, 1, test::zeilenbetrag, 10);
        Tarifzeilenwerte werte{};
        // Both columns hold the same amount, so the final step is 4000.00 whether the scale has 11
        // or 12 steps.
        werte[10] = 400000;
        werte[11] = 400000;
        werte[16] = 20000;
        werte[25] = 10000;
        test::tarifzeileschreiben(f.ordner.pfad(), 2019, 7, tarifzeile, werte);
        f.jahrsetzen(2019);
        Sonderzahlungssatz sz;
        test::Sonderzahlungsfall::spalte(sz.szlaufendprozent, 30);
        f.szsatz(5, sz);
        // The other states get a rate of 0.01 %, so reading the wrong state would give a clearly
        // different result from the 10 % set next.
        f.zustand.parameter.pensionsumlagesätze.fill(1);
        f.zustand.parameter.pensionsumlagesätze.at(static_cast<std::size_t>(c.land)) = 1000;
        f.stand.tarif.tarifzeilennummer = tarifzeile;
        f.stand.zeilenbeträge.at(31) = Waehrung::vonganz(4444);
        f.wahl(2) = static_cast<std::int16_t>(c.land);
        f.wahl(4) = 0;
        f.wahl(5) = 10;
        f.wahl(25) = 4;
        f.zw(25) = 77;
        f.zw(31) = f.ew(31) = 777;

        versorgungswerteleeren(f.lauf);

        EXPECT_EQ(f.zw(25), 1000) << "the state's pension levy rate";
        EXPECT_EQ(f.zw(31), c.zeile31);
        EXPECT_EQ(f.ew(31), c.zeile31);
        EXPECT_EQ(f.stand.zeilenbeträge.at(31), Waehrung::vonganz(c.zeile31));
    }
}

TEST(Versorgungswertesetzen, OhneBeamtenNurDasLeeren) {
    for (int r : {8, 27, 37, -1}) {
        Umgebung u;
        u.vorbelegen();
        u.zustand.parameter.pensionsumlagesätze.at(3) = 3700;
        u.lauf.wahl(2) = 3;
        u.lauf.wahl(4) = static_cast<std::int16_t>(r);
        u.lauf.zw(25) = 123;
        EXPECT_EQ(versorgungswertesetzen(u.lauf), Versorgungsrest::nichts) << r;
        geleertprüfen(u);
        EXPECT_EQ(u.lauf.zw(31), 0) << r;
        EXPECT_EQ(u.lauf.zw(25), 123) << r;
        EXPECT_EQ(u.stand.zvkrechenwerte.at(7), 0) << r;
        EXPECT_EQ(u.stand.zvkrechenwerte.at(8), 666) << r;
        EXPECT_EQ(u.stand.zeilenbeträge.at(31), Waehrung::vonganz(4444)) << r;
    }
}

TEST(Versorgungswertesetzen, BasisAusGanzenCentUndGroßeWerte) {
    Umgebung u;
    u.lauf.wahl(4) = 3;
    u.lauf.wahl(25) = 2;
    u.lauf.zw(25) = 10000; // 100 %
    // Each base amount counts in whole cents, ties to even: 12.5 -> 12, 13.5 -> 14.
    u.basis(7, Waehrung::vonroh(125000), true);
    u.basis(19, Waehrung::vonroh(135000), true);
    versorgungswertesetzen(u.lauf);
    EXPECT_EQ(u.stand.zvkrechenwerte.at(7), 26);
    EXPECT_EQ(u.stand.zvkrechenwerte.at(8), 26);

    // Sums and levies beyond 32 bits stop at the limit.
    constexpr std::int32_t größter = std::numeric_limits<std::int32_t>::max();
    // Thirteen times the largest 32-bit value is about 27.9 billion, so the sum needs a wider type
    // before it is limited. At 327.67 % the levy passes the limit as well.
    for (int zeile = 7; zeile <= 19; ++zeile) u.basis(zeile, Waehrung::vonganz(größter), true);
    u.lauf.zw(25) = 32767;
    versorgungswertesetzen(u.lauf);
    EXPECT_EQ(u.stand.zvkrechenwerte.at(7), größter);
    EXPECT_EQ(u.stand.zvkrechenwerte.at(8), größter);
    EXPECT_EQ(u.lauf.zw(31), größter);
}

} // namespace
} // namespace verdanto
