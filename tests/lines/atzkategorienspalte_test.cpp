// Part-time retirement on column B and line 34 (43): what the handlers of lines 22 and 34 and the
// year reload leave in the month, as the carry-forward applies a change (option set, then handler).

#include "basis/meldungen.h"
#include "calc/fortschreibung.h"
#include "lines/atzbruspalte.h"
#include "lines/atzkategorienspalte.h"
#include "lines/spaltenanzeige.h"
#include "lines/zeilenhandler.h"

#include <gtest/gtest.h>

#include <string>

namespace verdanto {
namespace {

// The factors as the part-time-retirement service sets them (basis 100, 50 % above relation 5).
class Faktordienst : public Rechendienste {
public:
    int faktoren = 0;
    int netto = 0;
    void atzfaktorsetzen(Monatslauf& l) override {
        ++faktoren;
        l.zw(2) = l.ew(2) = 10000000;
        if (l.dienstverhältnis() > 5) l.zw(3) = l.ew(3) = 5000000;
    }
    void atznettoberechnen(Monatslauf&) override { ++netto; }
};

class Atzspaltentest : public testing::Test {
protected:
    Programmzustand zustand;
    Monatsstand stand;
    Faktordienst rechendienste;
    Monatslauf lauf{zustand, stand, rechendienste};
    SkriptMeldungen meldungen;
    Programmzeilenhandler handler{meldungen};
    Monatsrechnung& m = zustand.rechnung;

    // July 2019 (31 days), 15 of 31 days paid, fraction marks, line 46 an insurer without rates.
    Atzspaltentest() {
        zustand.stand.arbeitsjahr = 2019;
        lauf.wahl(20) = 6;
        lauf.wahl(46) = 35;
        m.zeilenwerte[2] = m.eingabewerte[2] = 3100000;
        m.zeilenwerte[3] = m.eingabewerte[3] = 1500000;
        atzbruspaltesetzen(m, 2019);
    }
    void option(int zeile, int wert) {
        Änderung ä;
        ä.änderungscode = static_cast<std::int16_t>(100 + zeile);
        ä.änderungsauswahl = static_cast<std::int16_t>(wert);
        änderunganwenden(lauf, ä, Ausgangsmonat{}, handler);
    }
    std::string buchstaben() {
        std::string s;
        for (std::int16_t code : m.bruspalte)
            s += kategoriebuchstabe(code).value_or("?");
        return s;
    }
    std::string marken() {
        std::string s;
        for (std::int16_t b : m.bruspalte)
            s += b == 1 ? 'x' : (b == 0 ? '-' : '?');
        return s;
    }
};

TEST_F(Atzspaltentest, AngestellterBekommtKategorienNurBeimEintritt) {
    lauf.wahl(4) = 10;
    option(22, 2);
    EXPECT_EQ(buchstaben(), "AAAAAAAAffAAa"); // lines 7..19
    EXPECT_EQ(lauf.wahl(34), 8);
    EXPECT_EQ(m.zeilenwerte[2], 10000000);
    EXPECT_EQ(m.zeilenwerte[3], 5000000);
    EXPECT_TRUE(kategorienansicht(m));

    m.bruspalte[15 - 7] = 10; // the user's "e" on line 15
    option(22, 3);
    EXPECT_EQ(lauf.wahl(34), 9);
    EXPECT_EQ(buchstaben(), "AAAAAAAAefAAa") << "switching the phase keeps the categories";
    option(34, 8);
    EXPECT_EQ(lauf.wahl(22), 2);
    EXPECT_EQ(buchstaben(), "AAAAAAAAefAAa");

    // Out of the phase and in again through line 34: the defaults.
    option(22, 0);
    EXPECT_EQ(lauf.wahl(34), 0);
    option(34, 9);
    EXPECT_EQ(lauf.wahl(22), 3);
    EXPECT_EQ(buchstaben(), "AAAAAAAAffAAa");
}

TEST_F(Atzspaltentest, BeamteNachVerhaeltnis) {
    struct Fall {
        int verhältnis;
        const char* marken; // lines 7..19 afterwards
        std::int32_t anteil;
    };
    // Relation 3: fraction marks with the phase and its share kept; 6 and 7: factors, column as it was.
    const Fall fälle[] = {
        {3, "xxxxxxxx--x--", 6000000}, {6, "?????????????", 5000000}, {7, "?????????????", 5000000}};
    for (const Fall& f : fälle) {
        lauf.wahl(4) = static_cast<std::int16_t>(f.verhältnis);
        lauf.wahl(22) = 0;
        lauf.wahl(34) = 0;
        m.bruspalte.fill(7);
        m.zeilenwerte[3] = m.eingabewerte[3] = 6000000;
        rechendienste.netto = 0;
        option(22, 2);
        const std::string name = std::to_string(f.verhältnis);
        EXPECT_EQ(lauf.wahl(22), 2) << name;
        EXPECT_EQ(lauf.wahl(34), 8) << name;
        EXPECT_EQ(marken(), f.marken) << name;
        EXPECT_EQ(m.zeilenwerte[2], 10000000) << name;
        EXPECT_EQ(m.zeilenwerte[3], f.anteil) << name;
        EXPECT_EQ(m.eingabewerte[3], f.anteil) << name;
        EXPECT_EQ(rechendienste.netto, 1) << name;
    }
}

TEST_F(Atzspaltentest, PhasebehaltenBehaeltOptionUndAnteil) {
    lauf.wahl(22) = 2;
    lauf.wahl(34) = 8;
    m.zeilenwerte[3] = m.eingabewerte[3] = 6000000;
    atzbruspaltesetzen(m, 2019, Atzphase::behalten);
    EXPECT_EQ(lauf.wahl(22), 2);
    EXPECT_EQ(m.zeilenwerte[3], 6000000);
    EXPECT_EQ(m.eingabewerte[2], 3100000);
    EXPECT_EQ(marken(), "xxxxxxxx--x--");
    EXPECT_EQ(lauf.wahl(34), 0);
    atzbruspaltesetzen(m, 2019);
    EXPECT_EQ(lauf.wahl(22), 0);
    EXPECT_EQ(m.zeilenwerte[3], 3100000); // the month's days
}

// The year reload touches only a month in a phase; a days-fraction month keeps everything.
TEST_F(Atzspaltentest, JahresneuladenNurImAtzMonat) {
    const Monatsrechnung vorher = m;
    EXPECT_FALSE(atzkategorienanzeigen(lauf));
    EXPECT_EQ(m.zeilenwerte, vorher.zeilenwerte);
    EXPECT_EQ(m.zeilenauswahl, vorher.zeilenauswahl);
    EXPECT_EQ(m.bruspalte, vorher.bruspalte);
    EXPECT_EQ(rechendienste.faktoren, 0);

    lauf.wahl(4) = 12;
    lauf.wahl(22) = 3;
    m.bruspalte = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    EXPECT_TRUE(atzkategorienanzeigen(lauf));
    EXPECT_EQ(lauf.wahl(34), 9);
    EXPECT_EQ(m.zeilenwerte[3], 5000000);
    EXPECT_EQ(buchstaben(), "ABCDEFabcdefg") << "stored categories are shown as they are";
    EXPECT_FALSE(atzkategorienanzeigen(lauf)) << "nothing left to change";
}

TEST_F(Atzspaltentest, Flexmodell5OhneKategorien) {
    lauf.wahl(4) = 12;
    m.bruspalte.fill(1);
    lauf.wahl(22) = 5;
    handler.altersteilzeitübernehmen(lauf);
    EXPECT_EQ(lauf.wahl(34), 8);
    EXPECT_EQ(marken(), "xxxxxxxxxxxxx");
}

} // namespace
} // namespace verdanto
