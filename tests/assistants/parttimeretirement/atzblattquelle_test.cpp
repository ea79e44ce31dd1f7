// The sheet's snapshot of a real case month: the employees' computation runs on copies, so the work
// table equals the one of the month calculation while the working arrays, the stored month and the
// calculation's values stay untouched.

#include "assistants/parttimeretirement/altersteilzeitdienst.h"
#include "assistants/parttimeretirement/atzblattquelle.h"
#include "calc/rechenfall.h"
#include "calc/zeilenzugriff.h"
#include "mindestnettodatei.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace verdanto::test {
namespace {

void angestellterinatz(Monatsrechnung& m, int) {
    angestellter(m);
    wahl(m, 22, 2);
    wahl(m, 34, 8);
    wahl(m, 37, 3);
}

// The year's percentage of the employees (90) sets the tariff minimum, not the civil servants' 83 of
// the month: 5.000,00 as 83 % is 6.024,10 full, 90 % of it 5.421,6867 -> 5.421,69.
TEST(Atzblattquelle, RechnetAufKopienUndLaesstDenMonatStehen) {
    Rechenfall fall;
    Altersteilzeitdienst dienst;
    fall.rechendienste.hinzufügen(dienst);
    mindestnettodateischreiben(fall.ordner.pfad() / "Texte" / "MNET2.txt", 4000, 500000);
    fall.zustand.parameter.atzvorgabeprozent = 90;
    fall.monatrechnen(5, angestellterinatz);
    ASSERT_EQ(fall.zustand.rechnung.atzprozent, 83);
    EXPECT_EQ(fall.rechner.stand().arbeitstabelle[atztarifmindest][34], Waehrung::vonganz(542169));

    const Monatsrechnung vorher = fall.zustand.rechnung;
    const Arbeitstabelle tabellevorher = fall.rechner.stand().arbeitstabelle;
    Monatsstand& stand = fall.rechner.stand();
    // The snapshot must not take the last calculation's table: it computes its own.
    stand.arbeitstabelle = {};
    const Monatssatz gespeichert = fall.gespeichert(5);

    Atzblattaufnahme aufnahme;
    aufnahme.beschriftung = [](int k) { return "Zeile " + std::to_string(k); };
    const Atzblattquelle q = atzblattquelleaufnehmen(fall.zustand, stand, dienst, aufnahme);

    EXPECT_EQ(q.tabelle, tabellevorher);
    EXPECT_GT(q.tabelle[atztarifbasis][32], Waehrung{});
    EXPECT_EQ(q.prozent, 90);
    EXPECT_TRUE(q.tariftabelle);
    EXPECT_FALSE(q.gesetztabelle);
    EXPECT_EQ(q.zeilenauswahl[22], 2);
    EXPECT_EQ(q.beschriftungen.at(53), "Zeile 53");

    EXPECT_EQ(stand.arbeitstabelle, Arbeitstabelle{}) << "the calculation's values stay";
    EXPECT_EQ(fall.zustand.rechnung.zeilenwerte, vorher.zeilenwerte);
    EXPECT_EQ(fall.zustand.rechnung.zeilenauswahl, vorher.zeilenauswahl);
    EXPECT_EQ(fall.zustand.rechnung.eingabewerte, vorher.eingabewerte);
    const Monatssatz danach = fall.gespeichert(5);
    EXPECT_EQ(danach.werte, gespeichert.werte);

    // A percentage outside the slider's range starts the sheet at 83.
    fall.zustand.parameter.atzvorgabeprozent = 140;
    EXPECT_EQ(atzblattquelleaufnehmen(fall.zustand, stand, dienst, aufnahme).prozent, 83);
}

} // namespace
} // namespace verdanto::test
