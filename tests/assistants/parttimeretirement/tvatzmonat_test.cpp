// The employees' part-time-retirement top-up inside the month calculation of a real user area: the
// trial runs leave line 43 (line 34 of the arrays) stored and paid out, the options of lines 37..39 as
// entered, and no minimum-net table is ever created.

#include "assistants/parttimeretirement/altersteilzeitdienst.h"
#include "calc/rechenfall.h"
#include "calc/zeilenzugriff.h"

#include <gtest/gtest.h>

#include <fstream>

namespace verdanto::test {
namespace {

// A tariff employee (relation 10) in the work phase, top-up on line 34, health insurance option 3.
void angestellterinatz(Monatsrechnung& m, int) {
    angestellter(m);
    wahl(m, 22, 2);
    wahl(m, 34, 8);
    wahl(m, 37, 3);
}

Waehrung zelle(Rechenfall& f, std::size_t spalte, int zeile) {
    return f.rechner.stand().arbeitstabelle.at(spalte).at(static_cast<std::size_t>(zeile));
}

std::vector<std::filesystem::path> inhalt(const std::filesystem::path& ordner) {
    std::vector<std::filesystem::path> namen;
    for (const auto& e : std::filesystem::directory_iterator(ordner))
        namen.push_back(e.path().filename());
    std::sort(namen.begin(), namen.end());
    return namen;
}

// `n` records, every field `wert` cents.
void tabelleschreiben(const std::filesystem::path& pfad, int n, std::int32_t wert) {
    std::ofstream aus(pfad, std::ios::binary);
    for (int i = 0; i < n * 5; ++i)
        for (int b = 0; b < 4; ++b)
            aus.put(static_cast<char>(static_cast<std::uint32_t>(wert) >> (8 * b)));
}

TEST(Tvatzmonat, OhneTabelleNurZwanzigProzent) {
    Rechenfall fall;
    Altersteilzeitdienst dienst;
    fall.rechendienste.hinzufügen(dienst);
    const auto texte = fall.ordner.pfad() / "Texte";
    const auto vorher = inhalt(texte);
    fall.monatrechnen(5, angestellterinatz);

    const Monatsrechnung& m = fall.zustand.rechnung;
    const Waehrung zwanzig = zelle(fall, atztarifbasis, 32);
    ASSERT_GT(zwanzig, Waehrung{});
    // 20 % of the relevant amount of variant 7.
    EXPECT_EQ(zwanzig * 5, zelle(fall, atztarifbasis, 22));
    EXPECT_EQ(zelle(fall, 10, 10), zwanzig.abschneiden());
    EXPECT_EQ(m.zeilenwerte[34], zwanzig.clng());
    EXPECT_TRUE(fall.rechner.stand().atzmindestnettofehlt);
    EXPECT_EQ(inhalt(texte), vorher);
    EXPECT_EQ(m.zeilenauswahl[37], 3);
    EXPECT_EQ(fall.rechner.stand().schalter.atzrechenschritt, 3);
    const Monatssatz gespeichert = fall.gespeichert(5);
    EXPECT_EQ(gespeichert.werte[34], m.zeilenwerte[34]);
    EXPECT_EQ(gespeichert.werte[33], zelle(fall, atzteilzeitspalte, 23).clng());
}

// A tariff table of 5.000,00 for every amount: line 34 lifts the fictitious part-time net plus the
// 20 % to it.
TEST(Tvatzmonat, MitTarifTabelleAufDasMindestnetto) {
    Rechenfall fall;
    Altersteilzeitdienst dienst;
    fall.rechendienste.hinzufügen(dienst);
    tabelleschreiben(fall.ordner.pfad() / "Texte" / "MNET2.txt", 4000, 500000);
    fall.monatrechnen(5, angestellterinatz);

    EXPECT_FALSE(fall.rechner.stand().atzmindestnettofehlt);
    EXPECT_EQ(zelle(fall, atztarifmindest, 31), Waehrung::vonganz(500000));
    const Waehrung erwartet = Waehrung::vonganz(500000) - zelle(fall, atztariffiktiv, 31);
    EXPECT_EQ(zelle(fall, 10, 10), erwartet.abschneiden());
    EXPECT_EQ(fall.zustand.rechnung.zeilenwerte[34], fall.gespeichert(5).werte[34]);
    EXPECT_EQ(fall.gespeichert(5).werte[34], erwartet.clng());
    // The month's pension base of part-time retirement stays in the master record (euros to cents).
    const Waehrung rv = zelle(fall, 10, 4) + zelle(fall, 13, 6) + zelle(fall, 11, 6);
    ASSERT_GT(rv, Waehrung{});
    EXPECT_EQ(fall.stamm().monatsbeträge[5], (rv * 100).abschneiden().clng());
}

} // namespace
} // namespace verdanto::test
