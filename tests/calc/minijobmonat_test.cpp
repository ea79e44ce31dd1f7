// A mini-job month calculated end to end: the uniform 2 % flat tax of § 40a Abs. 2 EStG is levied on
// the pay that is liable to social insurance (the pay for which the employer owes the flat-rate
// pension contribution), borne by the employer (line 33 option 53) or by the employee (54).
#include "rechenfall.h"

#include <gtest/gtest.h>

namespace verdanto::test {
namespace {

constexpr int märz = 2;

// The default case of a new user area with its pay typed on line 7, decided as a mini-job: flat tax,
// surcharge and church tax included in it, employer 13 % health, no care insurance, pension employer
// 15 % topped up by the employee, no unemployment insurance.
void minijob(Monatsrechnung& m, std::int32_t lohn, int zeile33, bool svpflichtig) {
    eingabe(m, 7, lohn);
    wahl(m, 33, zeile33);
    wahl(m, 35, 3);
    wahl(m, 36, 8);
    wahl(m, 37, 126);
    wahl(m, 38, 4);
    wahl(m, 39, 3);
    wahl(m, 40, 2);
    m.lstspalte[0] = -1;
    m.sozspalte[0] = svpflichtig ? -1 : 0;
}

TEST(MinijobMonat, PauschsteuerZweiProzentDesSvEntgelts) {
    struct Fall {
        std::int32_t lohn;
        int zeile33;
        bool svpflichtig;
        std::int32_t arbeitgeber, zeile33wert;
        const char* rechnung;
    };
    const Fall fälle[] = {
        {40000, 53, true, 800, 0, "2 % of 400.00 = 8.00, borne by the employer"},
        {43730, 53, true, 875, 0, "2 % of 437.30 = 8.746 -> 8.75"},
        {40000, 54, true, 0, -800, "2 % of 400.00 = 8.00, borne by the employee on line 33"},
        // Pay that is no social-insurance pay carries no pension contribution, so § 40a Abs. 2
        // gives it no base: the flat tax is 0.
        {40000, 53, false, 0, 0, "no social-insurance pay, no base"},
    };
    for (const Fall& f : fälle) {
        Rechenfall fall;
        fall.monatrechnen(märz,
                          [&f](Monatsrechnung& m, int) { minijob(m, f.lohn, f.zeile33, f.svpflichtig); });
        ASSERT_FALSE(fall.rechner.stand().rechenfehler) << f.rechnung;
        const Monatsrechnung& m = fall.zustand.rechnung;
        EXPECT_EQ(m.monatsrechenwerte[4], f.arbeitgeber) << f.rechnung;
        EXPECT_EQ(m.zeilenwerte[33], f.zeile33wert) << f.rechnung;
        // The surcharge and the church tax are included in the flat tax.
        EXPECT_EQ(m.zeilenwerte[35], 0) << f.rechnung;
        EXPECT_EQ(m.zeilenwerte[36], 0) << f.rechnung;
        const Monatssatz gespeichert = fall.gespeichert(märz);
        EXPECT_EQ(gespeichert.rechenwerte[4], f.arbeitgeber) << f.rechnung;
        EXPECT_EQ(gespeichert.werte[33], f.zeile33wert) << f.rechnung;
    }
}

} // namespace
} // namespace verdanto::test
