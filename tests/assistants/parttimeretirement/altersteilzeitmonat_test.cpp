// The civil servants' part-time-retirement net inside the month calculation of a real user area
// (tariff files of 2019 with made-up amounts): line 34 stored and paid out, December's annual runs on
// the case's own stored months, and nothing of the month or its files changed by the computation.

#include "assistants/parttimeretirement/altersteilzeitdienst.h"
#include "calc/rechenfall.h"
#include "calc/zeilenzugriff.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace verdanto::test {
namespace {

// A federal civil servant (relation 0) in the work phase at 50 %, top-up phase on line 34, church
// tax 8 %. Line 9 is free of wage tax in March, so that December's sums must follow the stored flags.
void beamterinatz(Monatsrechnung& m, int monatsindex) {
    tabellenfall(m, 3, 0, 9, 3);
    m.lstspalte.fill(-1);
    if (monatsindex == 2) m.lstspalte[zeilenplatz(9)] = 0;
    wahl(m, 22, 2);
    eingabe(m, 2, 10000000);
    eingabe(m, 3, 5000000);
    wahl(m, 34, 8);
    wahl(m, 36, 0);
}

// The wage-tax engine as the program runs it, every input kept.
struct Aufzeichnung {
    std::vector<Lohnsteuereingabe> läufe;
    Lohnsteuerrechner rechner() {
        return [this](const Lohnsteuereingabe& e) {
            läufe.push_back(e);
            return lohnsteuerberechnen(e);
        };
    }
};

std::string dateiinhalt(const std::filesystem::path& pfad) {
    std::ifstream ein(pfad, std::ios::binary);
    return {std::istreambuf_iterator<char>(ein), {}};
}

Waehrung zelle(Rechenfall& f, std::size_t spalte, int zeile) {
    return f.rechner.stand().arbeitstabelle.at(spalte).at(static_cast<std::size_t>(zeile));
}

TEST(Altersteilzeitmonat, AufstockungWirdGespeichertUndAusgezahlt) {
    Rechenfall mit;
    Altersteilzeitdienst dienst;
    mit.rechendienste.hinzufügen(dienst);
    Rechenfall ohne;
    mit.monatrechnen(5, beamterinatz);
    ohne.monatrechnen(5, beamterinatz);

    const Waehrung d20 = zelle(mit, atzteilzeit, 20);
    ASSERT_GT(d20, Waehrung{});
    const Monatssatz gespeichert = mit.gespeichert(5);
    EXPECT_EQ(gespeichert.werte[34], (d20 * 100).clng());
    EXPECT_EQ(mit.zustand.rechnung.zeilenwerte[34], gespeichert.werte[34]);
    // The payout is that of the month without the service plus the top-up.
    EXPECT_EQ(ohne.gespeichert(5).werte[34], 0);
    EXPECT_EQ(gespeichert.werte[45], ohne.gespeichert(5).werte[45] + gespeichert.werte[34]);
    EXPECT_EQ(gespeichert.werte[33], ohne.gespeichert(5).werte[33]);
    // The factors of line 22 after the computation: basis 100, the share of relation 0 as entered.
    EXPECT_EQ(gespeichert.werte[2], 10000000);
    EXPECT_EQ(gespeichert.werte[3], 5000000);
}

TEST(Altersteilzeitmonat, DezemberRechnetMitDenGespeichertenMonaten) {
    Rechenfall fall;
    Aufzeichnung aufzeichnung;
    Altersteilzeitdienst dienst(aufzeichnung.rechner());
    fall.rechendienste.hinzufügen(dienst);
    Rechenfall ohne;
    for (int monat = 0; monat < 11; ++monat) {
        fall.monatrechnen(monat, beamterinatz);
        ohne.monatrechnen(monat, beamterinatz);
    }
    // December with a typed line 18 of 500,00, one-off pay in both annual differences.
    const auto dezember = [](Monatsrechnung& m, int monat) {
        beamterinatz(m, monat);
        wahl(m, 18, 7);
        eingabe(m, 18, 50000);
    };
    aufzeichnung.läufe.clear();
    fall.monatrechnen(11, dezember);
    ohne.monatrechnen(11, dezember);

    // Full time: month, year without and with line 18; part time the same.
    ASSERT_EQ(aufzeichnung.läufe.size(), 6u);
    const int lzz[] = {2, 1, 1, 2, 1, 1};
    for (std::size_t i = 0; i < 6; ++i)
        EXPECT_EQ(aufzeichnung.läufe[i].LZZ, lzz[i]) << i;

    // The year's pay as the stored months give it: line values (full time) and computed values
    // (part time) of the L-flagged lines 7, 8, 9, 11..14 and 17, with December's own amounts.
    Monatsrechnung& m = fall.zustand.rechnung;
    Waehrung voll, teil;
    for (int monat = 0; monat < 11; ++monat) {
        const Monatssatz s = fall.gespeichert(monat);
        for (int k : {7, 8, 9, 11, 12, 13, 14, 17})
            if (s.lstmarken[zeilenplatz(k)] == -1) {
                voll += Waehrung::vonganz(s.werte.at(static_cast<std::size_t>(k)));
                teil += Waehrung::vonganz(s.rechenwerte.at(static_cast<std::size_t>(k)));
            }
    }
    ASSERT_EQ(fall.gespeichert(2).lstmarken[zeilenplatz(9)], 0);
    for (int k : {7, 8, 9, 11, 12, 13, 14}) {
        voll += teilzeitbetrag(m, k);
        teil += basisbetrag(m, k);
    }
    const auto& l = aufzeichnung.läufe;
    ASSERT_GT(teilzeitbetrag(m, 18), Waehrung{});
    ASSERT_GT(zelle(fall, atzteilzeit, 12), Waehrung{});
    EXPECT_EQ(l[1].RE4, voll.clng());
    EXPECT_EQ(l[2].RE4, (Waehrung::vonganz(l[1].RE4) + teilzeitbetrag(m, 18)).clng());
    EXPECT_EQ(l[4].RE4, teil.clng());
    EXPECT_EQ(l[5].RE4, (Waehrung::vonganz(l[4].RE4) + zelle(fall, atzteilzeit, 12) * 100).clng());
    EXPECT_EQ(l[0].RE4,
              (Waehrung::vonganz(zelle(fall, atzvollzeit, 14).clng()) - zelle(fall, atzvollzeit, 12)).clng());
    // Line 18 above 150,00 euros is one-off pay: out of the monthly part-time base.
    EXPECT_EQ(l[3].RE4, ((zelle(fall, atzteilzeit, 14) - zelle(fall, atzteilzeit, 12)) * 100).clng());

    // The month's own taxes are those of the month without part-time retirement.
    for (int k : {33, 35, 36})
        EXPECT_EQ(m.zeilenwerte.at(static_cast<std::size_t>(k)),
                  ohne.zustand.rechnung.zeilenwerte.at(static_cast<std::size_t>(k)))
            << k;

    // Run again outside a calculation: every month file and the record buffers stay byte for byte,
    // and of the working arrays only line 34 and the base amounts of lines 8 and 17 are written.
    std::vector<std::string> dateien;
    for (int monat = 1; monat <= 12; ++monat)
        dateien.push_back(dateiinhalt(fall.zustand.dateien.monat(monat).pfad()));
    const Monatsrechnung vorher = m;
    const Lohnsteuereingabe eingabe = fall.rechner.stand().steuermonatseingabe;
    Monatslauf lauf = fall.rechner.lauf(fall.zustand);
    aufzeichnung.läufe.clear();
    dienst.atznettoberechnen(lauf);
    EXPECT_EQ(aufzeichnung.läufe.size(), 6u);
    for (int monat = 1; monat <= 12; ++monat)
        EXPECT_EQ(dateiinhalt(fall.zustand.dateien.monat(monat).pfad()),
                  dateien[static_cast<std::size_t>(monat - 1)])
            << monat;
    EXPECT_EQ(m.aktmonatssatz, vorher.aktmonatssatz);
    EXPECT_EQ(m.aktstammsatz, vorher.aktstammsatz);
    EXPECT_EQ(m.zeilenauswahl, vorher.zeilenauswahl);
    EXPECT_EQ(m.eingabewerte, vorher.eingabewerte);
    EXPECT_EQ(m.zeilenwerte, vorher.zeilenwerte);
    EXPECT_EQ(m.teilzeitbeträge, vorher.teilzeitbeträge);
    EXPECT_TRUE(gleicheeingabe(fall.rechner.stand().steuermonatseingabe, eingabe));
}

// "ohne Kirchensteuer" clears both church-tax cells, December's annual runs included.
TEST(Altersteilzeitmonat, OhneKirchensteuerAuchImDezember) {
    Rechenfall fall;
    Altersteilzeitdienst dienst;
    fall.rechendienste.hinzufügen(dienst);
    const auto eingaben = [](Monatsrechnung& m, int monat) {
        beamterinatz(m, monat);
        m.atzohnekirchensteuer = -1;
    };
    for (int monat : {5, 11}) {
        fall.monatrechnen(monat, eingaben);
        EXPECT_EQ(zelle(fall, atzvollzeit, 17), Waehrung{}) << monat;
        EXPECT_EQ(zelle(fall, atzteilzeit, 17), Waehrung{}) << monat;
        EXPECT_GT(zelle(fall, atzteilzeit, 20), Waehrung{}) << monat;
    }
}

} // namespace
} // namespace verdanto::test
