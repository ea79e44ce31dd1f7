// The civil servants' part-time-retirement net, computed by hand. The wage-tax engine is replaced by
// runs with fixed results (its own figures are checked against the official flowcharts in the
// deductions tests); the test computes every cell from those results with the rules of the
// computation: the full-time church tax is 8 % of the base cut to cents, the surcharge 5.5 % of the
// wage tax, the part-time church tax 8 % (line 36 option 0) or 9 % (option 1) of the base cut to
// cents, the guarantee 83 % of the full-time net rounded by R.

#include "assistants/parttimeretirement/altersteilzeitdienst.h"
#include "assistants/parttimeretirement/atzrunden.h"
#include "calc/zeilenzugriff.h"
#include "casefiles/programmzustand.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace verdanto::test {
namespace {

// An amount written the German way ("1.829,75").
Waehrung euro(std::string text) {
    std::erase(text, '.');
    std::replace(text.begin(), text.end(), ',', '.');
    const auto wert = Waehrung::vontext(text);
    if (!wert) throw std::invalid_argument(text);
    return *wert;
}

// Engine results per RE4 (cents); any other pay gives no tax. Every input is kept.
struct Festlauf {
    struct Ergebnis {
        std::int64_t lst = 0, soli = 0, basis = 0;
    };
    std::map<std::int64_t, Ergebnis> ergebnisse;
    std::vector<Lohnsteuereingabe> eingaben;

    Lohnsteuerergebnis operator()(const Lohnsteuereingabe& e) {
        eingaben.push_back(e);
        Lohnsteuerergebnis r;
        if (auto it = ergebnisse.find(e.RE4); it != ergebnisse.end()) {
            r.LSTLZZ = it->second.lst;
            r.SOLZLZZ = it->second.soli;
            r.BK = it->second.basis;
        }
        return r;
    }
};

class Beamtennetto : public testing::Test {
public:
    Programmzustand zustand;
    Monatsstand stand;
    Rechendienste dienste;
    Monatslauf lauf{zustand, stand, dienste};
    Festlauf engine;
    Monatsrechnung& m = zustand.rechnung;

    // The case of the hand computation: relation 0, June, work phase at 50 %, line 7 3.500,00 and
    // line 8 500,00 (family allowance option 1, spouse option 0), church tax option 0.
    Beamtennetto() {
        zustand.stand.arbeitsjahr = 2019;
        wahl(4, 0);
        wahl(20, 5);
        wahl(22, 2);
        wahl(8, 1);
        wahl(3, 0);
        wahl(36, 0);
        wahl(17, 8); // lines 17 and 18 by their base amounts as given here
        wahl(18, 8);
        m.zeilenwerte[3] = m.eingabewerte[3] = 5000000;
        m.atzprozent = 83;
        m.lstspalte.fill(-1);
        teilzeitbetrag(m, 7) = Waehrung::vonganz(350000);
        teilzeitbetrag(m, 8) = Waehrung::vonganz(50000);
        stand.steuermonatseingabe.STKL = 1;
        stand.merkmale.kirchensteuerquote = euro("0,08");
        engine.ergebnisse[400000] = {50000, 2750, 50000}; // full time 4.000,00
        engine.ergebnisse[200000] = {15000, 825, 15000};  // part time 2.000,00
    }

    void wahl(int zeile, int option) {
        m.zeilenauswahl.at(static_cast<std::size_t>(zeile)) = static_cast<std::int16_t>(option);
    }
    void rechnen() {
        atznettoberechnen(lauf, [this](const Lohnsteuereingabe& e) { return engine(e); });
    }
    Waehrung zelle(std::size_t spalte, int zeile) {
        return stand.arbeitstabelle.at(spalte).at(static_cast<std::size_t>(zeile));
    }
    Waehrung B(int r) { return zelle(atzvollzeit, r); }
    Waehrung D(int r) { return zelle(atzteilzeit, r); }
};

TEST_F(Beamtennetto, GrundfallVonHand) {
    rechnen();
    EXPECT_EQ(B(14), Waehrung::vonganz(400000));
    EXPECT_EQ(B(15), Waehrung::vonganz(-50000));
    EXPECT_EQ(B(16), Waehrung::vonganz(-2750)); // 5,5 % of 500,00
    EXPECT_EQ(B(17), Waehrung::vonganz(-4000)); // 8 % of the base 500,00
    EXPECT_EQ(B(18), Waehrung::vonganz(343250));
    EXPECT_EQ(B(19), Waehrung::vonganz(284898)); // R(3.432,50 x 83) = R(284.897,5)
    EXPECT_EQ(D(1), euro("1750"));
    EXPECT_EQ(D(2), euro("250"));
    EXPECT_EQ(D(14), euro("2000"));
    EXPECT_EQ(D(15), euro("-150"));
    EXPECT_EQ(D(16), euro("-8,25"));
    EXPECT_EQ(D(17), euro("-12"));
    EXPECT_EQ(D(18), euro("1829,75"));
    EXPECT_EQ(D(20), euro("1019,23"));
    EXPECT_EQ(D(21), euro("2848,98"));
    EXPECT_EQ(m.zeilenwerte[34], 101923);
    EXPECT_EQ(basisbetrag(m, 8), Waehrung::vonganz(25000));

    // Two runs on copies of the month's input: the inputs the computation names, the rest the month's.
    ASSERT_EQ(engine.eingaben.size(), 2u);
    const Lohnsteuereingabe& voll = engine.eingaben[0];
    const Lohnsteuereingabe& teil = engine.eingaben[1];
    for (const Lohnsteuereingabe* e : {&voll, &teil}) {
        EXPECT_EQ(e->LZZ, 2);
        EXPECT_EQ(e->KRV, 2);
        EXPECT_EQ(e->PKV, 1);
        EXPECT_EQ(e->PVS, 0);
        EXPECT_EQ(e->PVZ, 1);
        EXPECT_EQ(e->ALTER1, 0);
        EXPECT_EQ(e->R, 1);
        EXPECT_EQ(e->STKL, 1);
        EXPECT_EQ(e->steuerjahr, 2019);
    }
    EXPECT_EQ(voll.RE4, 400000);
    EXPECT_EQ(teil.RE4, 200000);
    EXPECT_EQ(stand.steuermonatseingabe.RE4, 0); // the month's own input is left as it was
}

TEST_F(Beamtennetto, Varianten) {
    struct Fall {
        const char* name;
        std::function<void(Beamtennetto&)> setzen;
        const char* d20;
        const char* d21;
    };
    const std::vector<Fall> fälle = {
        {"Kirchensteuer 9 %", [](Beamtennetto& f) { f.wahl(36, 1); }, "1020,73", "2848,98"},
        {"ohne Anteil", [](Beamtennetto& f) { f.m.zeilenwerte[3] = 0; }, "2848,98", "2848,98"},
        {"Zuschlag 20 %", [](Beamtennetto& f) { f.wahl(22, 7); }, "400", "2848,98"},
        // 100 % share: a part-time net of 4.000,00 above the guarantee.
        {"über der Garantie", [](Beamtennetto& f) { f.m.zeilenwerte[3] = 10000000; }, "0", "3432,5"},
    };
    for (const Fall& fall : fälle) {
        engine.eingaben.clear();
        m.zeilenwerte[3] = 5000000;
        wahl(36, 0);
        wahl(22, 2);
        fall.setzen(*this);
        rechnen();
        EXPECT_EQ(D(20), euro(fall.d20)) << fall.name;
        EXPECT_EQ(D(21), euro(fall.d21)) << fall.name;
        EXPECT_EQ(m.zeilenwerte[34], (D(20) * 100).clng()) << fall.name;
    }
}

TEST_F(Beamtennetto, MassgeblicheBezuegeErsetzenNurDieVollzeitspalte) {
    m.aktstammsatz.atzbetrag = 1000 * Waehrung::einheit;
    rechnen();
    EXPECT_EQ(B(1), Waehrung::vonganz(100000));
    EXPECT_EQ(B(14), Waehrung::vonganz(100000));
    for (int r = 2; r <= 13; ++r)
        EXPECT_EQ(B(r), Waehrung{}) << r;
    EXPECT_EQ(D(14), euro("2000")); // still the pay lines
    EXPECT_EQ(engine.eingaben[0].RE4, 100000);
}

TEST_F(Beamtennetto, BayernMitStichtagNimmtDasDurchschnittsnetto) {
    wahl(2, 1);
    m.aktstammsatz.atzschalter1 = -1;
    m.aktstammsatz.atzbetrag = 2500 * Waehrung::einheit;
    rechnen();
    EXPECT_EQ(B(18), Waehrung::vonganz(250000));
    EXPECT_EQ(B(19), Waehrung::vonganz(207500));

    m.aktstammsatz.atzbetrag = 0;
    rechnen();
    EXPECT_EQ(B(18), Waehrung{});
    EXPECT_EQ(D(20), Waehrung{});
    EXPECT_EQ(m.zeilenwerte[34], 0);
}

TEST_F(Beamtennetto, OhneKirchensteuer) {
    m.atzohnekirchensteuer = -1;
    rechnen();
    EXPECT_EQ(B(17), Waehrung{});
    EXPECT_EQ(D(17), Waehrung{});
    EXPECT_EQ(D(18), euro("1841,75"));
}

// A line-18 amount up to 150,00 stays in the monthly part-time base; above it is one-off pay.
TEST_F(Beamtennetto, Zeile18AnDerEinmalzahlungsgrenze) {
    struct Fall {
        std::int64_t zeile18;
        std::int64_t re4;
    };
    for (const Fall fall : {Fall{15000, 215000}, Fall{15001, 200000}}) {
        engine.eingaben.clear();
        basisbetrag(m, 18) = Waehrung::vonganz(fall.zeile18);
        teilzeitbetrag(m, 18) = Waehrung::vonganz(2 * fall.zeile18);
        rechnen();
        ASSERT_EQ(engine.eingaben.size(), 2u);
        EXPECT_EQ(engine.eingaben[0].RE4, 400000) << "line 18 never in the monthly full-time base";
        EXPECT_EQ(engine.eingaben[1].RE4, fall.re4) << fall.zeile18;
    }
}

// The part-time run keeps the month's allowance and addition as the month's own run set them; the
// full-time runs have neither, nor child allowances or private contributions.
TEST_F(Beamtennetto, FreibetragUndHinzurechnungBleibenWieImMonat) {
    stand.steuermonatseingabe.LZZHINZU = 12345;
    stand.steuermonatseingabe.LZZFREIB = 0;
    stand.steuermonatseingabe.ZKF = Dezimal(15, 1);
    m.zeilenwerte[23] = 12345; // the addition of line 23 (option 1)
    m.zeilenwerte[58] = 30000;
    m.zeilenwerte[59] = 5000;
    rechnen();
    const Lohnsteuereingabe& voll = engine.eingaben[0];
    const Lohnsteuereingabe& teil = engine.eingaben[1];
    EXPECT_EQ(voll.LZZHINZU, 0);
    EXPECT_EQ(voll.LZZFREIB, 0);
    EXPECT_TRUE(voll.ZKF.istnull());
    EXPECT_EQ(voll.PKPV, 0);
    EXPECT_EQ(teil.LZZHINZU, 12345);
    EXPECT_EQ(teil.LZZFREIB, 0) << "an addition is never an allowance";
    EXPECT_EQ(teil.ZKF, Dezimal(15, 1));
    EXPECT_EQ(teil.PKPV, 35000);
    EXPECT_EQ(zelle(0, 0), Waehrung::vonganz(30000));
    EXPECT_EQ(zelle(5, 4), Waehrung::vonganz(12345));
    EXPECT_EQ(m.zeilenwerte[58], 30000);
}

TEST_F(Beamtennetto, Kirchensteueroptionen) {
    wahl(36, 2);
    rechnen();
    EXPECT_EQ(engine.eingaben[1].R, 0);
    EXPECT_EQ(D(17), Waehrung{});
    // Church-tax minimum of the state: 8 % of a small base is raised to it.
    stand.merkmale.landeswerte = {3600, 3600};
    wahl(36, 0);
    engine.ergebnisse[200000] = {15000, 825, 1000}; // base 10,00: 0,80
    rechnen();
    EXPECT_EQ(D(17), euro("-36"));
    // Bremen takes no church tax of the part-time run.
    stand.merkmale.landeswerte = {0, 0};
    wahl(2, 5);
    rechnen();
    EXPECT_EQ(D(17), Waehrung{});
}

// Line 3 options 1 and 2 halve the spouse's part; options above 3 count like 0.
TEST_F(Beamtennetto, Familienzuschlag) {
    stand.tarif.tarifwerte[15] = 20000;
    struct Fall {
        int zeile3;
        const char* d2;
    };
    for (const Fall fall : {Fall{0, "250"}, Fall{1, "400"}, Fall{2, "400"}, Fall{3, "250"}, Fall{5, "250"}}) {
        wahl(3, fall.zeile3);
        stand.arbeitstabelle = {};
        stand.arbeitstabelle[atzteilzeit][2] = euro("999"); // stale
        rechnen();
        EXPECT_EQ(D(2), euro(fall.d2)) << fall.zeile3;
    }
    wahl(8, 0); // without family allowance option: full unless its B flag is set
    m.bruspalte[1] = 0;
    rechnen();
    EXPECT_EQ(D(2), euro("500"));
}

TEST_F(Beamtennetto, Faktoren) {
    struct Fall {
        int verhältnis;
        std::int32_t anteil;
    };
    for (const Fall fall : {Fall{0, 6000000}, Fall{4, 6000000}, Fall{6, 5000000}, Fall{7, 5000000}}) {
        m.zeilenauswahl[4] = static_cast<std::int16_t>(fall.verhältnis);
        m.zeilenwerte[2] = m.eingabewerte[2] = 3100000;
        m.zeilenwerte[3] = m.eingabewerte[3] = 6000000;
        atzfaktorsetzen(m);
        EXPECT_EQ(m.zeilenwerte[2], 10000000);
        EXPECT_EQ(m.eingabewerte[2], 10000000);
        EXPECT_EQ(m.zeilenwerte[3], fall.anteil) << fall.verhältnis;
        EXPECT_EQ(m.eingabewerte[3], fall.anteil) << fall.verhältnis;
    }
}

TEST(Atzrunden, Tabelle) {
    struct Fall {
        const char* ein;
        const char* r;
        const char* r10;
    };
    for (const Fall f : {Fall{"1234,5", "1235", "1235"}, Fall{"1234,49", "1234", "1234"},
                         Fall{"27499,996", "27500", "27500"}, Fall{"-1234,7", "-1234", "-1234"},
                         Fall{"12,45", "12", "12"}, Fall{"12,4999", "12", "12"}, Fall{"0", "0", "0"}}) {
        EXPECT_EQ(atzrunden(euro(f.ein)), euro(f.r)) << f.ein;
        EXPECT_EQ(atzrunden10(euro(f.ein)), euro(f.r10)) << f.ein;
    }
    EXPECT_EQ(atzrunden(euro("1,50")), euro("2"));
    EXPECT_EQ(atzrunden10(euro("1,50")), euro("2"));
    EXPECT_EQ(atzrundencent(euro("12,345")), euro("12,35"));
    EXPECT_EQ(atzrundencent(euro("12,3449")), euro("12,34"));
    EXPECT_EQ(atzrundencent(euro("-12,349")), euro("-12,34"));
}

} // namespace
} // namespace verdanto::test
