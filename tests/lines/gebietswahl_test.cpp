// The tariff area of line 2 decides East or West in the month calculation (the pension ceiling,
// the fund, the special payment). Chosen by the user or read back from file, it must decide the
// same: the month stored right after the choice is the month stored when it is loaded and
// calculated again with nothing changed.

#include "eingabefall.h"

#include "casefiles/jahresdateien.h"
#include "lines/zeilenlisten.h"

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
// share to a fund and names no collecting insurer. A small job keeps its flat rates, and the church
// agreements and small jobs have no fund of an area.
TEST_F(Gebietswahltest, VorgabenFolgenGebietUndDienstverhaeltnisInJederReihenfolge) {
    fallmonatholen(fall.zustand, fall.dienste);
    ASSERT_EQ(L(4), 25);
    ASSERT_EQ(L(2), 0);
    const Monatsrechnung neu = m();
    struct Paar {
        int bereich, relation;
    };
    const Paar paare[] = {{2, 0},   {1, 0},   {13, 0}, {10, 1}, {16, 4},  {3, 0},  {5, 5},  {11, 7},
                          {9, 12},  {4, 12},  {8, 10}, {6, 11}, {14, 11}, {7, 10}, {0, 12}, {9, 15},
                          {13, 15}, {6, 0},   {0, 0},  {12, 8}, {1, 6},   {7, 0},  {10, 0}, {14, 0},
                          {9, 26},  {13, 26}, {6, 26}, {0, 26}, {4, 8},   {16, 8}, {6, 8},  {15, 27}};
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

// A small job of 450,00 € in June 2019 whose employer takes the flat tax (line 33 "Pauschalsteuer
// AG=2%, AN=0%"), the area chosen after the relation. By the law: the employer's flat health
// contribution 13 % (§ 249b Satz 1 SGB V) = 58,50, no health or care contribution of the employee;
// the flat tax 2 % (§ 40a Abs. 2 EStG) = 9,00, no wage tax of the employee; pension insurance since
// 2013, the employer 15 % (§ 172 Abs. 3 SGB VI) = 67,50, the employee the rest of 18,6 %, 3,6 % =
// 16,20 (§ 168 Abs. 1 Nr. 1b SGB VI). Payout 450,00 - 16,20 = 433,80.
TEST_F(Gebietswahltest, MinijobBehältSeinePauschalenBeimGebietswechsel) {
    fallmonatholen(fall.zustand, fall.dienste);
    ASSERT_EQ(fall.zustand.stand.arbeitsjahr, 2019);
    zeileneingabeverarbeiten(eingabe, 4, 26);
    zeileneingabeverarbeiten(eingabe, 33, 53);
    for (const int bereich : {9, 13}) {
        SCOPED_TRACE("Gebiet " + std::to_string(bereich));
        ASSERT_NE(zeileneingabeverarbeiten(eingabe, 2, bereich), Eingabeende::abgewiesen);
        test::eingabe(m(), 7, 45000);
        fall.rechner.monatberechnen(fall.zustand);
        const Monatssatz s = fall.gespeichert(5);
        ASSERT_EQ(s.werte[22], 45000);
        EXPECT_EQ(s.werte[37], 0);
        EXPECT_EQ(s.werte[38], 0);
        EXPECT_EQ(s.rechenwerte[0], 5850);
        EXPECT_EQ(s.werte[33], 0);
        EXPECT_EQ(s.rechenwerte[4], 900);
        EXPECT_EQ(s.rechenwerte[2], 6750);
        EXPECT_EQ(s.werte[39], -1620);
        EXPECT_EQ(s.werte[45], 43380);
    }
}

// What the clerk chose that does not belong to the area stays when the area changes: the fund of a
// church agreement or a small job, a small job's kind of health insurance and the transition zone.
// The fund of the municipal agreement belongs to the area and takes the new one's.
TEST_F(Gebietswahltest, GewähltesBleibtBeimGebietswechsel) {
    struct Fall {
        int relation, zeile, option, nach, erwartet;
    };
    const Fall fälle[] = {
        {8, 25, 5, 12, 5},     // church agreement, VBL West by hand
        {26, 25, 18, 9, 18},   // small job, the fund of NRW's municipalities by hand
        {12, 25, 5, 9, 16},    // municipal: ZVK Hannover
        {26, 37, 123, 9, 123}, // small job exempt
        {12, 37, 128, 13, 128},
    };
    fallmonatholen(fall.zustand, fall.dienste);
    ASSERT_EQ(L(2), 0);
    const Monatsrechnung neu = m();
    for (const Fall& f : fälle) {
        SCOPED_TRACE("Dienstverhältnis " + std::to_string(f.relation) + ", Zeile " + std::to_string(f.zeile));
        m() = neu;
        zeileneingabeverarbeiten(eingabe, 4, f.relation);
        test::eingabe(m(), 7, 150000);
        zeileneingabeverarbeiten(eingabe, f.zeile, f.option);
        ASSERT_EQ(L(f.zeile), f.option);
        zeileneingabeverarbeiten(eingabe, 2, f.nach);
        EXPECT_EQ(L(f.zeile), f.erwartet);
        EXPECT_EQ(fall.gespeichert(5).auswahl[static_cast<std::size_t>(f.zeile - 1)], f.erwartet);
    }
}

// With the shipped text catalogues of 2019: the pay-group lists as the user sees them.
class Gruppenwahl : public Eingabefall {
protected:
    Gruppenwahl()
        : Eingabefall(VERDANTO_TARIFORDNER, 2019,
                      std::filesystem::path(VERDANTO_TARIFORDNER).parent_path() / "Texte") {}
    std::string gruppentext() {
        const Fallmonat zeit{fall.zustand.stand.arbeitsjahr, L(20)};
        const auto liste = besoldungsgruppena(L(2), zeit, fall.zustand.dateien.jahrestextdatei);
        return liste.at(static_cast<std::size_t>(L(5)));
    }
    std::string monatsdatei() {
        std::ifstream ein(fall.zustand.dateien.monat(fall.zustand.stand.aktmonat).pfad(), std::ios::binary);
        return {std::istreambuf_iterator<char>(ein), {}};
    }
};

// A new civil servant of order A starts in the first group his area's law has, whichever of area and
// relation is chosen last: Bavaria has no A 2, Hessen neither A 2 to A 4 nor the simple service,
// North Rhine-Westphalia none of them from July 2016, Saxony-Anhalt no A 2 and A 3.
TEST_F(Gruppenwahl, NeuerBeamterBeginntInDerErstenGruppeSeinesGebiets) {
    struct Fall {
        int bereich, gruppe;
        const char* text;
    };
    const Fall fälle[] = {
        {1, 1, "Besoldungsgruppe A 3"},    {7, 5, "Besoldungsgruppe A 5 (mittl.Dienst)"},
        {0, 5, "Besoldungsgruppe A 5"},    {9, 0, "Besoldungsgruppe A 2"},
        {5, 0, "LBGr. 1: Besold.Gr. A 3"}, {10, 5, "BesGr.A 5 LBG 1 (Einstieg 1 in A5)"},
        {14, 2, "Besoldungsgruppe A 4"},   {3, 0, "Besoldungsgruppe A 2"},
    };
    fallmonatholen(fall.zustand, fall.dienste);
    const Monatsrechnung neu = m();
    for (const Fall& f : fälle) {
        for (const bool gebietzuletzt : {true, false}) {
            SCOPED_TRACE("Gebiet " + std::to_string(f.bereich) + (gebietzuletzt ? ", Gebiet zuletzt" : ""));
            m() = neu;
            zeileneingabeverarbeiten(eingabe, gebietzuletzt ? 4 : 2, gebietzuletzt ? 0 : f.bereich);
            zeileneingabeverarbeiten(eingabe, gebietzuletzt ? 2 : 4, gebietzuletzt ? f.bereich : 0);
            EXPECT_EQ(L(5), f.gruppe);
            EXPECT_EQ(gruppentext(), f.text);
        }
    }
    // The preset follows the area chosen last.
    m() = neu;
    zeileneingabeverarbeiten(eingabe, 2, 1);
    zeileneingabeverarbeiten(eingabe, 4, 0);
    for (const auto& [bereich, gruppe] : {std::pair{7, 5}, {9, 0}, {1, 1}, {0, 5}, {14, 2}, {1, 1}}) {
        zeileneingabeverarbeiten(eingabe, 2, bereich);
        EXPECT_EQ(L(5), gruppe) << bereich;
    }
}

// A group chosen by hand stays when the area is chosen again (the stored month does not change) and
// when another area with that group is chosen, in both directions; Bremen's list names it elsewhere.
// A group the new area lacks gives its first one.
TEST_F(Gruppenwahl, GewählteGruppeBleibtBeimGebiet) {
    fallmonatholen(fall.zustand, fall.dienste);
    zeileneingabeverarbeiten(eingabe, 2, 1);
    zeileneingabeverarbeiten(eingabe, 4, 0);
    zeileneingabeverarbeiten(eingabe, 5, 15);
    zeileneingabeverarbeiten(eingabe, 7, 4);
    ASSERT_EQ(gruppentext(), "Besoldungsgruppe A 13 (höh. Dienst)");
    const std::string bayern = monatsdatei();
    const auto auswahl = m().zeilenauswahl;
    zeileneingabeverarbeiten(eingabe, 2, 1);
    EXPECT_EQ(m().zeilenauswahl, auswahl);
    EXPECT_EQ(monatsdatei(), bayern);
    struct Schritt {
        int bereich, gruppe;
        const char* text;
    };
    const Schritt schritte[] = {
        {7, 15, "Besoldungsgruppe A 13 (höh. Dienst)"}, {1, 15, "Besoldungsgruppe A 13 (höh. Dienst)"},
        {9, 15, "Besoldungsgruppe A 13 (höh. Dienst)"}, {5, 13, "LBGr. 2: Besold.Gr. A 13"},
        {9, 15, "Besoldungsgruppe A 13 (höh. Dienst)"}, {10, 15, "BesGr.A 13 LBG 2 Einstieg 2 in A13)"},
        {1, 15, "Besoldungsgruppe A 13 (höh. Dienst)"},
    };
    for (const Schritt& s : schritte) {
        zeileneingabeverarbeiten(eingabe, 2, s.bereich);
        EXPECT_EQ(L(5), s.gruppe) << s.bereich;
        EXPECT_EQ(gruppentext(), s.text) << s.bereich;
        EXPECT_EQ(L(7), 4) << s.bereich;
    }
    // A 2, which Bavaria does not have.
    zeileneingabeverarbeiten(eingabe, 2, 9);
    zeileneingabeverarbeiten(eingabe, 5, 0);
    zeileneingabeverarbeiten(eingabe, 2, 1);
    EXPECT_EQ(gruppentext(), "Besoldungsgruppe A 3");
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
