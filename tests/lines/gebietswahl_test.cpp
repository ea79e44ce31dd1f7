// The tariff area of line 2 decides East or West in the month calculation (the pension ceiling,
// the fund, the special payment). Chosen by the user or read back from file, it must decide the
// same: the month stored right after the choice is the month stored when it is loaded and
// calculated again with nothing changed.

#include "eingabefall.h"

#include "casefiles/jahresdateien.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <tuple>

namespace verdanto::test {
namespace {

class Gebietswahltest : public Eingabefall {
protected:
    std::string monatsdatei() {
        std::ifstream ein(fall.zustand.dateien.monat(fall.zustand.stand.aktmonat).pfad(), std::ios::binary);
        return {std::istreambuf_iterator<char>(ein), {}};
    }
    // Pay between the East and the West pension ceiling of 2019 (6,150.00 and 6,700.00 euros),
    // liable to everything, so that the ceiling of the area shows in the stored contributions.
    void zwischendengrenzen() {
        test::eingabe(m(), 16, 640000);
        m().lstspalte.fill(-1);
        m().sozspalte.fill(-1);
        m().zvkspalte.fill(-1);
    }
};

TEST_F(Gebietswahltest, GespeicherterMonatGleichtDemWiedergeladenen) {
    for (int relation = 0; relation <= 27; ++relation) {
        for (int bereich = 0; bereich <= 17; ++bereich) {
            SCOPED_TRACE("Dienstverhältnis " + std::to_string(relation) + ", Gebiet " +
                         std::to_string(bereich));
            fallmonatholen(fall.zustand, fall.dienste);
            zeileneingabeverarbeiten(eingabe, 2, 0);
            zeileneingabeverarbeiten(eingabe, 4, relation);
            zwischendengrenzen();
            ASSERT_NE(zeileneingabeverarbeiten(eingabe, 2, bereich), Eingabeende::abgewiesen);
            const std::int16_t ost = m().ostgebiet;
            const std::string gewählt = monatsdatei();

            fallmonatholen(fall.zustand, fall.dienste);
            EXPECT_EQ(m().ostgebiet, ost);
            fall.rechner.monatberechnen(fall.zustand);
            EXPECT_EQ(monatsdatei(), gewählt);
        }
    }
}

// The areas in the East by the option list of line 2: the five eastern states and the federal
// administration East (17); the federal administration West (3) is West whatever the relation.
TEST_F(Gebietswahltest, OstgebieteNachDerAuswahlliste) {
    struct Fall {
        int relation, bereich;
        std::int16_t ost;
    };
    const Fall fälle[] = {{10, 4, 1}, {10, 8, 1},  {10, 13, 1}, {10, 14, 1}, {10, 16, 1},
                          {0, 17, 1}, {10, 17, 1}, {0, 3, 0},   {10, 3, 0},  {8, 4, 1},
                          {8, 5, 0},  {28, 13, 1}, {10, 0, 0},  {10, 15, 0}};
    for (const Fall& f : fälle) {
        SCOPED_TRACE("Dienstverhältnis " + std::to_string(f.relation) + ", Gebiet " +
                     std::to_string(f.bereich));
        zeileneingabeverarbeiten(eingabe, 2, 0);
        zeileneingabeverarbeiten(eingabe, 4, f.relation);
        zeileneingabeverarbeiten(eingabe, 2, f.bereich);
        EXPECT_EQ(m().ostgebiet, f.ost);
        // The relation chosen again keeps the area's flag.
        zeileneingabeverarbeiten(eingabe, 4, L(4));
        EXPECT_EQ(m().ostgebiet, f.ost);
    }
}

// The lines whose options differ, as "line: first/second".
template <class A> std::string unterschiede(const A& a, const A& b) {
    std::string t;
    for (std::size_t k = 0; k < a.size(); ++k)
        if (a[k] != b[k])
            t += " " + std::to_string(k) + ": " + std::to_string(a[k]) + "/" + std::to_string(b[k]);
    return t;
}
// The first byte where two stored months differ, -1 where they are equal.
long ersterunterschied(const std::string& a, const std::string& b) {
    if (a == b) return -1;
    const auto [x, y] = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
    return static_cast<long>(x - a.begin());
}

// The presets of a case follow the area and the relation it ends with, whichever of lines 2 and 4
// was chosen last: from a new case ("Außertarifliche Vergütung", Baden-Württemberg) and from one
// whose fund was set by hand, both orders store the same month. A civil servant pays no employee's
// share to a fund and names no collecting insurer.
TEST_F(Gebietswahltest, VorgabenFolgenGebietUndDienstverhaeltnisInJederReihenfolge) {
    fallmonatholen(fall.zustand, fall.dienste);
    ASSERT_EQ(L(4), 25);
    ASSERT_EQ(L(2), 0);
    const Monatsrechnung neu = m();
    struct Paar {
        int bereich, relation;
    };
    const Paar paare[] = {{2, 0},  {1, 0},  {13, 0},  {10, 1}, {16, 4}, {3, 0},   {5, 5},
                          {11, 7}, {9, 12}, {4, 12},  {8, 10}, {6, 11}, {14, 11}, {7, 10},
                          {0, 12}, {9, 15}, {13, 15}, {6, 0},  {0, 0},  {12, 8},  {1, 6}};
    const auto wählen = [&](bool vonhand, int zeile1, int option1, int zeile2, int option2) {
        m() = neu;
        if (vonhand) zeileneingabeverarbeiten(eingabe, 25, 5); // VBL West by hand
        zeileneingabeverarbeiten(eingabe, zeile1, option1);
        zeileneingabeverarbeiten(eingabe, zeile2, option2);
        test::eingabe(m(), 7, 300000);
        fall.rechner.monatberechnen(fall.zustand);
        return std::tuple{m().zeilenauswahl, monatsdatei(), fall.gespeichert(5)};
    };
    for (const bool vonhand : {false, true}) {
        for (const Paar& p : paare) {
            SCOPED_TRACE("Gebiet " + std::to_string(p.bereich) + ", Dienstverhältnis " +
                         std::to_string(p.relation) + (vonhand ? ", Kasse von Hand" : ""));
            const auto [auswahlb, gebietzuletzt, satzb] = wählen(vonhand, 4, p.relation, 2, p.bereich);
            const auto [auswahla, verhältniszuletzt, satza] = wählen(vonhand, 2, p.bereich, 4, p.relation);
            EXPECT_EQ(unterschiede(auswahlb, auswahla), "");
            EXPECT_EQ(unterschiede(satzb.werte, satza.werte), "");
            EXPECT_EQ(unterschiede(satzb.rechenwerte, satza.rechenwerte), "");
            EXPECT_EQ(ersterunterschied(gebietzuletzt, verhältniszuletzt), -1);
            if (p.relation <= 7 && p.relation != 6) {
                EXPECT_EQ(L(25), 1);
                EXPECT_EQ(L(41), 0);
                EXPECT_EQ(L(46), 35);
                EXPECT_EQ(m().zeilenwerte[41], 0);
                EXPECT_EQ(m().zeilenwerte[37], 0); // no health contribution
            }
        }
    }
}

class Gebietswahl2020 : public Eingabefall {
protected:
    Gebietswahl2020() : Eingabefall(VERDANTO_TARIFORDNER, 2020) {}
};

// A civil servant of Berlin paid 3.000,00 in June 2020, tax class I, church tax 9 %, in either order
// of area and relation. Wage tax by the flowchart of 2020: no statutory pension insurance and no
// health insurance given, so the minimum provision allowance 12 % of 36.000 = 4.320, capped at
// 1.900; taxable income 36.000 - 1.000 - 36 - 1.900 = 33.064; y = 1,8532, (212,02 y + 2.397) y +
// 972,79 = 6.143,06 -> 6.143 a year, 511,91 a month. Solidarity surcharge 5,5 % of 6.143 = 337,86
// (below 20 % of 6.143 - 972) -> 28,15 a month; church tax 9 % of 511,91 = 46,07. Payout 3.000,00 -
// 511,91 - 28,15 - 46,07 = 2.413,87.
TEST_F(Gebietswahl2020, BerlinerBeamterOhneKrankenversicherungInJederReihenfolge) {
    ASSERT_EQ(fall.zustand.stand.arbeitsjahr, 2020);
    fallmonatholen(fall.zustand, fall.dienste);
    const Monatsrechnung neu = m();
    for (const bool gebietzuletzt : {true, false}) {
        SCOPED_TRACE(gebietzuletzt ? "Gebiet zuletzt" : "Dienstverhältnis zuletzt");
        m() = neu;
        if (gebietzuletzt) {
            zeileneingabeverarbeiten(eingabe, 4, 0);
            zeileneingabeverarbeiten(eingabe, 2, 2);
        } else {
            zeileneingabeverarbeiten(eingabe, 2, 2);
            zeileneingabeverarbeiten(eingabe, 4, 0);
        }
        // The base salary as typed: the last step entry, "lt. Eingabe".
        zeileneingabeverarbeiten(eingabe, 7, fall.rechner.stand().stufenanzahl);
        test::eingabe(m(), 7, 300000);
        fall.rechner.monatberechnen(fall.zustand);
        ASSERT_EQ(m().zeilenwerte[7], 300000);
        const Monatssatz s = fall.gespeichert(5);
        EXPECT_EQ(s.werte[33], -51191);
        EXPECT_EQ(s.werte[35], -2815);
        EXPECT_EQ(s.werte[36], -4607);
        EXPECT_EQ(s.werte[37], 0);
        EXPECT_EQ(s.werte[41], 0);
        EXPECT_EQ(s.werte[45], 241387);
    }
}

} // namespace
} // namespace verdanto::test
