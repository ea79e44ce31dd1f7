#include "calc/kvsatzwahl.h"

#include <gtest/gtest.h>

#include <cstring>
#include <optional>

namespace verdanto {
namespace {

TEST(Kvsatzeintrag, DieSätzeDerListe) {
    struct Fall {
        std::int64_t hundertstel;
        bool zuschuss;
        std::optional<int> eintrag;
    };
    const Fall fälle[] = {
        {1460, false, 92},
        {1460, true, 93},
        {1100, false, 20},
        {1600, false, 120},
        {1600, true, 121},
        {1610, false, 0},
        {1620, false, 2},
        {1700, false, 18},
        {1700, true, 19},
        {1550, false, 110},
        // Rates the list does not hold.
        {0, false, std::nullopt},
        {950, false, std::nullopt},
        {1090, false, std::nullopt},
        {1605, false, std::nullopt},
        {1601, false, std::nullopt},
        {1609, true, std::nullopt},
        {1710, false, std::nullopt},
        {1750, false, std::nullopt},
        {1465, false, std::nullopt},
        {-1460, false, std::nullopt},
    };
    for (const Fall& f : fälle)
        EXPECT_EQ(kvsatzeintrag(Waehrung::vonganz(f.hundertstel), f.zuschuss), f.eintrag) << f.hundertstel;
    EXPECT_EQ(kvsatzeintrag(Waehrung::vonroh(14600001)), std::nullopt);
}

TEST(Kvsatzeintrag, AusDerSatztabelleNurLesend) {
    Jahresparameter p;
    p.kassensatz(0, 6, 3) = Waehrung::vonganz(1460);
    p.kassensatz(3, 6, 3) = Waehrung::vonganz(1400);
    p.kassensatz(0, 6, 4) = Waehrung::vonganz(950);
    const auto vorher = p.kassensätze;

    EXPECT_EQ(kvsatzeintrag(p, 6, 3, false, false), 92);
    EXPECT_EQ(kvsatzeintrag(p, 6, 3, true, true), 81);
    EXPECT_EQ(kvsatzeintrag(p, 6, 4, false, false), std::nullopt);
    EXPECT_EQ(kvsatzeintrag(p, 5, 3, false, false), std::nullopt); // unset
    for (const auto& [monat, kasse] : {std::pair{-1, 3}, {12, 3}, {6, -1}, {6, 36}, {6, 400}})
        EXPECT_EQ(kvsatzeintrag(p, monat, kasse, false, false), std::nullopt) << monat << " " << kasse;
    EXPECT_EQ(std::memcmp(vorher.data(), p.kassensätze.data(), sizeof(vorher)), 0);
}

// Line 37 after the insurer: fund 3 at 14,60 % (reduced 14,00 %) in April, fund 4 at 16,50 %, fund 5
// at 16,95 % (a rate the list lacks); 33 and 35 have no rates (35 at 0, 33 at 14,60 % on purpose).
class Kvsatzauswahl : public ::testing::Test {
protected:
    void SetUp() override {
        for (int kasse = 0; kasse < Jahresparameter::kassenanzahl; ++kasse) {
            p.kassensatz(0, 3, kasse) = Waehrung::vonganz(1460);
            p.kassensatz(3, 3, kasse) = Waehrung::vonganz(1400);
        }
        p.kassensatz(0, 3, 4) = Waehrung::vonganz(1650);
        p.kassensatz(0, 3, 5) = Waehrung::vonganz(1695);
        p.kassensatz(0, 3, 35) = Waehrung{};
    }
    int option37(int kasse, int art, int vorher, int aktmonat = 4, std::array<int, 4> r26 = {0, 0, 0, 0}) {
        Monatsrechnung m;
        m.zeilenauswahl[46] = static_cast<std::int16_t>(kasse);
        m.zeilenauswahl[52] = static_cast<std::int16_t>(art);
        m.zeilenauswahl[37] = static_cast<std::int16_t>(vorher);
        m.zeilenauswahl[4] = static_cast<std::int16_t>(r26[0]);
        m.zeilenauswahl[5] = static_cast<std::int16_t>(r26[1]);
        m.zeilenauswahl[7] = static_cast<std::int16_t>(r26[2]);
        m.zeilenauswahl[8] = static_cast<std::int16_t>(r26[3]);
        const auto tabelle = p.kassensätze;
        kvsatzauswahlsetzen(m, p, aktmonat);
        EXPECT_EQ(std::memcmp(tabelle.data(), p.kassensätze.data(), sizeof(tabelle)), 0);
        return m.zeilenauswahl[37];
    }
    Jahresparameter p;
};

TEST_F(Kvsatzauswahl, DerSatzDerKasseUndDieArtDerZeile52) {
    struct Fall {
        int kasse, art, vorher, erwartet;
    };
    const Fall fälle[] = {
        {3, 0, 0, 92},
        {3, 1, 0, 93},
        {3, 10, 0, 80},
        {3, 11, 0, 80}, // kinds from 10 keep step 1
        {3, 2, 0, 128},
        {3, 3, 0, 123},
        {3, 4, 0, 122},
        {3, 5, 0, 126},
        {3, 6, 0, 127},
        {3, 7, 0, 124},
        {3, 8, 0, 125},
        {3, 9, 0, 129},
        {34, 0, 0, 92},
        {4, 0, 0, 8},
        {4, 1, 0, 9},    // 16,50 %: the entries of 16,1 to 17,0 % come first
        {5, 0, 77, 76},  // 16,95 % is no entry of the list: line 37 keeps its rate (made even by kind 0)
        {5, 10, 77, 80}, // its reduced rate is
        // 33 and 35 change only through line 52's kinds.
        {33, 0, 41, 40},
        {33, 1, 40, 41},
        {33, 10, 41, 41},
        {35, 0, 60, 60},
        {35, 1, 60, 61},
        {35, 3, 60, 123},
    };
    for (const Fall& f : fälle)
        EXPECT_EQ(option37(f.kasse, f.art, f.vorher), f.erwartet) << f.kasse << " " << f.art;
}

// A regular small job (group 0) of the kinds 0, 1 and 4 takes the employer's flat 13 % of 2016 to
// 2020 (§ 249b Satz 1 SGB V; the 10 % of option 122 ended in March 2003).
TEST_F(Kvsatzauswahl, Beschaeftigungsverhaeltnis26UndJahresansicht) {
    EXPECT_EQ(option37(3, 0, 0, 4, {26, 0, 4, 0}), 126);
    EXPECT_EQ(option37(3, 0, 0, 4, {26, 0, 1, 0}), 126);
    EXPECT_EQ(option37(3, 5, 0, 4, {26, 0, 0, 0}), 126);
    EXPECT_EQ(option37(3, 0, 0, 4, {26, 0, 4, 1}), 123);
    EXPECT_EQ(option37(3, 0, 0, 4, {26, 0, 2, 0}), 92);
    EXPECT_EQ(option37(3, 0, 0, 4, {26, 1, 2, 0}), 123);
    EXPECT_EQ(option37(3, 0, 0, 4, {26, 2, 0, 0}), 92);
    EXPECT_EQ(option37(3, 0, 0, 4, {25, 0, 0, 1}), 92);
    // The annual view and months outside the year change nothing, not even line 52's kinds.
    for (int monat : {0, 13, -1})
        EXPECT_EQ(option37(3, 3, 41, monat, {26, 1, 0, 0}), 41) << monat;
}

} // namespace
} // namespace verdanto
