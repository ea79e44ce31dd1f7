#include "calc/jahressummen.h"

#include "../casefiles/fallhilfen.h"

#include "casefiles/fallverwaltung.h"

#include <gtest/gtest.h>

#include <limits>

namespace verdanto {
namespace {

using test::Startumgebung;

// The value of line i in month m of a case, distinct for every line, month and case.
std::int32_t zeilenwert(int fall, int m, int i) {
    // Inside what loading accepts; element 55 of the record is the option of line 52.
    if (i == 46 || i == 52 || i == 55) return m;
    return fall * 100000 + m * 1000 + i;
}

class Rechenaufzeichnung : public Rechendienste {
public:
    int angezeigt = 0;
    void ergebnisanzeigen(Monatslauf&) override { ++angezeigt; }
};

// A started program whose cases 1 and 2 have twelve stored months with distinct values.
struct Jahresumgebung : Startumgebung {
    Monatsstand stand;
    Rechenaufzeichnung rechendienste;
    Monatslauf lauf{zustand, stand, rechendienste};

    Jahresumgebung() {
        EXPECT_TRUE(starten());
        for (int fall = 1; fall <= 2; ++fall)
            for (int m = 1; m <= 12; ++m) {
                Satzdatei& datei = zustand.dateien.monat(m);
                Monatssatz satz = satzholen<Monatssatz>(datei, 1); // the options of the default case
                for (int i = 0; i < 66; ++i)
                    satz.werte[static_cast<std::size_t>(i)] = zeilenwert(fall, m, i);
                satz.rechenwerte[26] = fall * 10 + m;
                satz.rechenwerte[27] = -m;
                satz.rechenwerte[monatsrechenwert::zeile55] = 7 * m;
                satzablegen(datei, fall, satz);
            }
    }
};

std::int64_t jahr(int fall, int i) {
    std::int64_t summe = 0;
    for (int m = 1; m <= 12; ++m)
        summe += zeilenwert(fall, m, i);
    return summe;
}

TEST(Jahressummen, SummeDerGespeichertenMonate) {
    Jahresumgebung u;
    const Monatsrechnung vorher = u.zustand.rechnung;
    const Jahressummen s = jahressummenbilden(u.zustand.dateien, 2);

    for (int i = 0; i < 66; ++i) {
        std::int64_t erwartet = 0;
        if (i == 25)
            erwartet = zeilenwert(2, 12, 25); // December's rate, not a sum
        else if (i == 55)
            erwartet = 7 * 78; // the value of line 55 lies with the computed values
        else if (jahressummenzeile(i))
            erwartet = jahr(2, i);
        EXPECT_EQ(s[static_cast<std::size_t>(i)], erwartet) << "Zeile " << i;
    }
    EXPECT_EQ(s[66], 12 * 20 + 78);
    EXPECT_EQ(s[67], -78);
    // Only its own buffer was used.
    EXPECT_EQ(u.zustand.rechnung.zeilenwerte, vorher.zeilenwerte);
    EXPECT_EQ(u.zustand.rechnung.zeilenauswahl, vorher.zeilenauswahl);
}

TEST(Jahressummen, SummiertGenauDieseZeilen) {
    for (int i = 0; i < 66; ++i) {
        const bool nicht = i <= 6 || i == 25 || i == 50 || i == 51 || i == 53 || i == 57 || i == 60;
        EXPECT_EQ(jahressummenzeile(i), !nicht) << i;
    }
}

// What loading repairs in a stored month is repaired for the annual view as well.
TEST(Jahressummen, GespeicherteWerteWieBeimLaden) {
    struct Fall {
        int zeile;
        std::int32_t gespeichert, erwartet;
    };
    const Fall fälle[] = {
        {25, 3700, 3700},
        {25, 0, 0},
        {25, -5, 0}, // a negative rate reads as 0
        {25, std::numeric_limits<std::int32_t>::min(), 0},
        {46, 10000, 10000},
        {46, 10001, 10000},
        {52, 1000000, 1000000},
        {52, 1000001, 0},
        {51, 999, 10000}, // a table share below 10 % reads as 100 %
        {51, 1000, 1000},
        {53, 1000, 1000},
        {53, 1001, 0},
        {33, -5, -5},
    };
    for (const Fall& f : fälle) {
        Monatssatz satz;
        satz.werte.at(static_cast<std::size_t>(f.zeile)) = f.gespeichert;
        EXPECT_EQ(gespeicherterzeilenwert(satz, f.zeile), f.erwartet) << f.zeile << " " << f.gespeichert;
    }
    Monatssatz satz;
    satz.werte[55] = 3; // the option of line 52
    satz.rechenwerte[monatsrechenwert::zeile55] = -400;
    EXPECT_EQ(gespeicherterzeilenwert(satz, 55), -400);
}

TEST(Jahresansicht, NegativerSatzImDezemberWieGeladen) {
    Jahresumgebung u;
    Monatssatz dezember = satzholen<Monatssatz>(u.zustand.dateien.monat(12), 1);
    dezember.werte[25] = -3700;
    satzablegen(u.zustand.dateien.monat(12), 1, dezember);
    u.zustand.stand.fallnummer = 1;
    const Jahressummen s = jahresansichtzeigen(u.lauf, u.dienste);
    EXPECT_EQ(s[25], 0);
    EXPECT_EQ(u.zustand.rechnung.zeilenwerte[25], 0);
}

TEST(Jahressummen, ÜberDenZweiunddreißigBitBereichHinaus) {
    Jahresumgebung u;
    for (int m = 1; m <= 12; ++m) {
        Monatssatz satz = satzholen<Monatssatz>(u.zustand.dateien.monat(m), 1);
        satz.werte[7] = std::numeric_limits<std::int32_t>::max();
        satz.werte[33] = std::numeric_limits<std::int32_t>::min();
        satzablegen(u.zustand.dateien.monat(m), 1, satz);
    }
    const Jahressummen s = jahressummenbilden(u.zustand.dateien, 1);
    EXPECT_EQ(s[7], 12LL * std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(s[33], 12LL * std::numeric_limits<std::int32_t>::min());

    Zeilenbeträge beträge{};
    jahresansichtübernehmen(u.zustand.rechnung, beträge, s);
    EXPECT_EQ(u.zustand.rechnung.zeilenwerte[7], std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(u.zustand.rechnung.zeilenwerte[33], std::numeric_limits<std::int32_t>::min());
}

TEST(Jahressummen, UnsinnigerMonatssatzUndFehlendeMonatsdatei) {
    Jahresumgebung u;
    // Month 3 of case 1 is garbage bytes, month 4's file is not open.
    Satzdatei& märz = u.zustand.dateien.monat(3);
    märz.schreiben(1, std::vector<std::uint8_t>(Monatssatz::satzlaenge, 0xFF));
    u.zustand.dateien.monatsdateien[3].reset();
    const Jahressummen s = jahressummenbilden(u.zustand.dateien, 1);
    EXPECT_EQ(s[7], jahr(1, 7) - zeilenwert(1, 3, 7) - zeilenwert(1, 4, 7) - 1);
    // A case without records sums to zero.
    const Jahressummen leer = jahressummenbilden(u.zustand.dateien, 9);
    EXPECT_EQ(leer, Jahressummen{});
}

TEST(Jahresansicht, DezemberMitDenSummen) {
    Jahresumgebung u;
    u.zustand.stand.fallnummer = 1;
    u.zustand.stand.aktmonat = 5;
    u.stand.zeilenbeträge[30] = Waehrung::vonganz(5);
    const Jahressummen s = jahresansichtzeigen(u.lauf, u.dienste);

    const Monatsrechnung& r = u.zustand.rechnung;
    EXPECT_EQ(s[7], jahr(1, 7));
    EXPECT_EQ(r.zeilenwerte[7], jahr(1, 7));
    EXPECT_EQ(r.zeilenwerte[45], jahr(1, 45));
    EXPECT_EQ(r.zeilenwerte[55], 7 * 78);
    EXPECT_EQ(r.monatsrechenwerte[26], 12 * 10 + 78);
    EXPECT_EQ(r.monatsrechenwerte[27], -78);
    // Lines that are not summed keep December's values.
    for (int i : {0, 4, 5, 6, 25, 50, 57, 60})
        EXPECT_EQ(r.zeilenwerte[static_cast<std::size_t>(i)], zeilenwert(1, 12, i)) << i;
    EXPECT_EQ(r.eingabewerte[7], zeilenwert(1, 12, 7));
    EXPECT_EQ(u.stand.zeilenbeträge[30], Waehrung{});
    EXPECT_EQ(r.zeilenauswahl[20], 11);
    EXPECT_EQ(r.monatsanzeige, 12);
    EXPECT_EQ(u.zustand.stand.aktmonat, 12);
    EXPECT_EQ(u.rechendienste.angezeigt, 1);
    EXPECT_TRUE(u.meldungen.aufrufe.empty()); // December loaded without a repair

    // Nothing of the annual view reaches the files.
    const auto vorher = test::ordnerinhalt(u.user());
    fallmonatspeichern(u.zustand);
    EXPECT_EQ(test::ordnerinhalt(u.user()), vorher);
}

} // namespace
} // namespace verdanto
