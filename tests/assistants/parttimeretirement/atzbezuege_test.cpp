// The pay variants of an employee's part-time retirement, by category and phase.

#include "assistants/parttimeretirement/atzbezuege.h"
#include "calc/zeilenzugriff.h"
#include "casefiles/programmzustand.h"

#include <gtest/gtest.h>

namespace verdanto::test {
namespace {

class Atzbezuege : public testing::Test {
public:
    Programmzustand zustand;
    Monatsstand stand;
    Rechendienste dienste;
    Monatslauf lauf{zustand, stand, dienste};
    Monatsrechnung& m = zustand.rechnung;

    // An employee of relation 10 in June, work phase; line 18 by its base amount (option 7 typed).
    Atzbezuege() {
        zustand.stand.arbeitsjahr = 2019;
        lauf.wahl(4) = 10;
        lauf.wahl(20) = 5;
        lauf.wahl(22) = 2;
        lauf.wahl(18) = 7;
        stand.teilmonatsfaktor = 0.5f;
    }
    void zeile(int k, std::int64_t cent, int code) {
        teilzeitbetrag(m, k) = Waehrung::vonganz(cent);
        m.bruspalte.at(zeilenplatz(k)) = static_cast<std::int16_t>(code);
    }
    std::int64_t c(std::size_t spalte, int k) {
        const Waehrung w = stand.arbeitstabelle.at(spalte).at(static_cast<std::size_t>(k - 7));
        return w.roh() / Waehrung::einheit;
    }
    // Columns 1, 3 and 4..9 of line k as "c1 c3 | c4 c5 c6 c7 c8 c9".
    std::string reihe(int k) {
        std::string s = std::to_string(c(1, k)) + " " + std::to_string(c(3, k)) + " |";
        for (std::size_t sp = 4; sp <= 9; ++sp)
            s += " " + std::to_string(c(sp, k));
        return s;
    }
};

TEST_F(Atzbezuege, ZeilenNachKategorieUndPhase) {
    struct Fall {
        int phase, zeile, code;
        const char* erwartet;
    };
    const Fall fälle[] = {
        {2, 9, 0, "1000 500 | 500 1000 500 500 1000 500"},   // A: half
        {2, 9, 3, "1000 500 | 500 0 0 500 0 0"},             // D
        {2, 9, 10, "1000 1000 | 0 0 0 0 1000 1000"},         // e in the work phase
        {3, 9, 10, "1000 0 | 0 0 0 0 1000 0"},               // e in the leisure phase
        {2, 9, 12, "0 0 | 0 0 0 0 0 0"},                     // g in the work phase: nothing at all
        {3, 9, 12, "1000 0 | 0 0 0 0 1000 0"},               // g in the leisure phase
        {3, 7, 7, "1000 0 | 0 1000 0 0 1000 0"},             // line 7 "b" in the leisure phase
        {3, 9, 7, "1000 1000 | 0 1000 1000 1000 1000 1000"}, // line 9 "b" keeps its amount
        {2, 7, 12, "0 0 | 0 0 0 0 0 0"},
        {3, 7, 12, "1000 1000 | 0 0 0 0 1000 0"},
        {4, 9, 0, "1000 0 | 0 1000 0 0 1000 0"}, // no phase: lines 9..19 get no part-time amount
    };
    for (const Fall& f : fälle) {
        m = Monatsrechnung{};
        lauf.wahl(4) = 10;
        lauf.wahl(20) = 5;
        lauf.wahl(18) = 7;
        lauf.wahl(22) = static_cast<std::int16_t>(f.phase);
        zeile(f.zeile, 1000, f.code);
        atzbezügeaufbereiten(lauf);
        EXPECT_EQ(reihe(f.zeile), f.erwartet) << f.phase << " " << f.zeile << " " << f.code;
    }
}

TEST_F(Atzbezuege, Familienzuschlag) {
    struct Fall {
        int verhältnis, code;
        bool tmarke;
        std::int64_t c3;
    };
    for (const Fall f :
         {Fall{10, 0, true, 500}, Fall{10, 0, false, 1000}, Fall{27, 0, false, 1000}, Fall{8, 0, true, 0},
          Fall{28, 0, false, 0}, Fall{27, 6, false, 0}, Fall{8, 6, false, 1000}}) {
        m = Monatsrechnung{};
        lauf.wahl(4) = static_cast<std::int16_t>(f.verhältnis);
        lauf.wahl(22) = 2;
        lauf.wahl(18) = 7;
        zeile(8, 1000, f.code);
        m.teispalte.at(zeilenplatz(8)) = f.tmarke ? -1 : 0;
        atzbezügeaufbereiten(lauf);
        EXPECT_EQ(c(3, 8), f.c3) << f.verhältnis << " " << f.code << " " << f.tmarke;
    }
}

TEST_F(Atzbezuege, CentrundungMitUebertrag) {
    std::array<Waehrung, 13> drei{};
    for (std::size_t i = 0; i < 3; ++i)
        drei[i] = Waehrung::vonroh(3335000); // 333.5 cents
    atzcentrunden(drei);
    EXPECT_EQ(drei[0], Waehrung::vonganz(334));
    EXPECT_EQ(drei[1], Waehrung::vonganz(333));
    EXPECT_EQ(drei[2], Waehrung::vonganz(334));
    std::array<Waehrung, 13> zwei{};
    zwei[0] = zwei[1] = Waehrung::vonroh(10005000);
    atzcentrunden(zwei);
    EXPECT_EQ(zwei[0], Waehrung::vonganz(1001));
    EXPECT_EQ(zwei[1], Waehrung::vonganz(1000));
    std::array<Waehrung, 13> klein{};
    klein[0] = Waehrung::vonroh(10004000); // 1000.4
    klein[1] = Waehrung::vonroh(10004000);
    atzcentrunden(klein);
    EXPECT_EQ(klein[0], Waehrung::vonganz(1000));
    EXPECT_EQ(klein[1], Waehrung::vonganz(1001)) << "the carry reaches 8";
}

TEST_F(Atzbezuege, SummenAnteileUndBruttosuche) {
    zeile(7, 300000, 0);
    zeile(9, 10000, 6);
    zeile(19, 5000, 6);
    m.zeilenwerte[21] = 250000;
    atzbezügeaufbereiten(lauf);
    EXPECT_EQ(c(1, 20), 315000); // row 13: the total of lines 7..19
    EXPECT_EQ(c(3, 20), 165000);
    EXPECT_EQ(c(2, 7), 5000);
    EXPECT_EQ(c(2, 9), 10000);
    EXPECT_EQ(c(2, 20), 0) << "column 2 has no total";
    // The net-to-gross search drives line 7 through the month's part-time gross.
    stand.schalter.rückrechnung = true;
    atzbezügeaufbereiten(lauf);
    EXPECT_EQ(c(1, 7), 250000);
    EXPECT_EQ(c(3, 7), 125000);
}

// In November column 8 of line 18 takes column 5's amount, also with a typed line 18.
TEST_F(Atzbezuege, NovemberZeile18) {
    lauf.wahl(20) = 10;
    zeile(18, 20000, 4); // "E": column 8 would take the full amount
    atzbezügeaufbereiten(lauf);
    EXPECT_EQ(c(5, 18), 0);
    EXPECT_EQ(c(8, 18), 0);
    lauf.wahl(20) = 9;
    atzbezügeaufbereiten(lauf);
    EXPECT_EQ(c(8, 18), 20000);
}

} // namespace
} // namespace verdanto::test
