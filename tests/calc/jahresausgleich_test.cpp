// December's employer adjustment in the month calculation: it asks the case's months whether the law
// allows it (§ 42b Abs. 1 EStG), refunds and never collects more than December's own taxes.

#include "calc/abzugsrechnung.h"
#include "rechenfall.h"

#include <gtest/gtest.h>

namespace verdanto::test {
namespace {

// The employee of rechenfall.h in class I with the employer's adjustment chosen in every month.
void mitausgleich(Monatsrechnung& m, int) {
    angestellter(m);
    wahl(m, 33, 0);
    wahl(m, 30, 0);
}

std::array<std::int32_t, 3> steuern(const Monatsrechnung& m) {
    return {m.zeilenwerte[33], m.zeilenwerte[35], m.zeilenwerte[36]};
}

TEST(Jahresausgleichsrechnung, ErlaubterFallWirdAusgeglichen) {
    Rechenfall f;
    f.jahrrechnen(mitausgleich);
    const Jahresausgleichsstand& j = f.rechner.stand().jahresausgleich;
    EXPECT_TRUE(j.durchgeführt);
    EXPECT_FALSE(j.ausschluss);
}

// Class V in March: December is taxed like any month, as if the adjustment had not been chosen, and
// the calculation keeps the reason.
TEST(Jahresausgleichsrechnung, KlasseVImMärzSchließtAus) {
    const auto mitklassev = [](Monatsrechnung& m, int monat) {
        mitausgleich(m, monat);
        if (monat == 2) wahl(m, 33, 47);
    };
    Rechenfall ohne;
    ohne.jahrrechnen([&](Monatsrechnung& m, int monat) {
        mitklassev(m, monat);
        wahl(m, 30, 1);
    });
    Rechenfall f;
    f.jahrrechnen(mitklassev);
    const Jahresausgleichsstand& j = f.rechner.stand().jahresausgleich;
    EXPECT_FALSE(j.durchgeführt);
    ASSERT_TRUE(j.ausschluss);
    EXPECT_EQ(*j.ausschluss, (Ausgleichsausschluss{Ausgleichsgrund::steuerklasse5oder6, 2}));
    EXPECT_EQ(steuern(f.zustand.rechnung), steuern(ohne.zustand.rechnung));
    const Monatssatz dezember = f.gespeichert(11);
    EXPECT_EQ((std::array<std::int32_t, 3>{dezember.werte[33], dezember.werte[35], dezember.werte[36]}),
              steuern(ohne.zustand.rechnung));
    Monatslauf lauf{f.zustand, f.rechner.stand(), f.rechendienste};
    EXPECT_EQ(jahresausgleichprüfen(lauf), j.ausschluss);
}

// January to November withheld no wage tax (typed as 0): the year's tax would all fall on December.
// The employer collects nothing beyond December's own tax.
TEST(Jahresausgleichsrechnung, KeineNachforderungÜberDieMonatssteuer) {
    Rechenfall ohne;
    ohne.jahrrechnen([](Monatsrechnung& m, int monat) {
        mitausgleich(m, monat);
        wahl(m, 30, 1);
    });
    const std::int32_t eigen = ohne.zustand.rechnung.zeilenwerte[33];
    ASSERT_LT(eigen, 0);

    Rechenfall f;
    f.jahrrechnen([](Monatsrechnung& m, int monat) {
        mitausgleich(m, monat);
        if (monat < 11) {
            wahl(m, 33, 51); // wage tax as typed
            eingabe(m, 33, 0);
        }
    });
    EXPECT_TRUE(f.rechner.stand().jahresausgleich.durchgeführt);
    EXPECT_EQ(f.zustand.rechnung.zeilenwerte[33], eigen);
    EXPECT_EQ(f.gespeichert(11).werte[33], eigen);
    EXPECT_EQ(f.rechner.stand().jahresausgleich.dezembereigen[0], -std::int64_t{eigen});
}

// Letter U through the month calculation (§ 42b Abs. 1 Satz 3 Nr. 4a with § 41 Abs. 1 Satz 5 EStG:
// "für mindestens fünf aufeinander folgende Arbeitstage"). The case pays by days (line 22 option 0,
// the calendar days in line 2) and has unpaid days in one month (line 3 lower). The month keeps only
// their number, so it bars the adjustment only where every place of them in the month holds five
// working days, Monday to Friday less the holidays of the area (Bremen; 2019: Whit Monday 10 June,
// Christmas 25 and 26 December). Days worked by hand from the calendar of 2019.
TEST(Jahresausgleichsrechnung, UnbezahlteTageNachArbeitstagen) {
    struct Fall {
        const char* name;
        int monat;   // month index with unpaid days
        int bezahlt; // days with pay of that month
        std::optional<Ausgleichsausschluss> erwartet;
    };
    const auto u = [](int monat) {
        return std::optional<Ausgleichsausschluss>(
            Ausgleichsausschluss{Ausgleichsgrund::unterbrechung, monat});
    };
    const Fall fälle[] = {
        // Five days may be Thursday to Monday: three working days.
        {"fünf Tage im September", 8, 25, std::nullopt},
        // Any seven days of September hold Monday to Friday once.
        {"sieben Tage im September", 8, 23, u(8)},
        // Saturday 8 to Friday 14 June: Whit Monday, then four working days.
        {"sieben Tage im Juni mit Pfingstmontag", 5, 23, std::nullopt},
        // December, read from the month being calculated: Saturday 21 to Thursday 26 December hold
        // Monday 23 and Tuesday 24 only.
        {"sechs Tage im Dezember", 11, 25, std::nullopt},
        {"Dezember ohne Lohn", 11, 0, u(11)},
        {"September ohne Lohn", 8, 0, u(8)},
    };
    for (const Fall& fall : fälle) {
        Rechenfall f;
        f.jahrrechnen([&](Monatsrechnung& m, int monat) {
            mitausgleich(m, monat);
            wahl(m, 22, 0);
            if (monat == fall.monat) eingabe(m, 3, fall.bezahlt * 100000);
        });
        const Jahresausgleichsstand& j = f.rechner.stand().jahresausgleich;
        EXPECT_EQ(j.ausschluss, fall.erwartet) << fall.name;
        EXPECT_EQ(j.durchgeführt, !fall.erwartet) << fall.name;
        Monatslauf lauf{f.zustand, f.rechner.stand(), f.rechendienste};
        EXPECT_EQ(jahresausgleichprüfen(lauf), fall.erwartet) << fall.name;
    }
}

} // namespace
} // namespace verdanto::test
