// The full month calculation of tariff employees with month files that the converter built from the
// row maps and areas of the shipped plan and made-up tables (tests/calc/angestelltentarife): the base
// pay is the table's amount to the cent in the areas of the agreement, and nothing elsewhere.

#include "rechenfall.h"
#include "tariffs/zvkgrenzen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace verdanto;
using namespace verdanto::test;

namespace {

// Made-up amount of the test tables: base + 100 x group number + 10 x step, the group number in the cents.
constexpr std::int32_t bund = 100000, vka = 300000, tvl = 500000;
constexpr std::int32_t betrag(std::int32_t basis, int gruppe, int stufe) {
    return basis + gruppe * 10000 + stufe * 1000 + gruppe;
}
constexpr int e9a = 16, e9b = 17, e9c = 18, e15ü = 19;

struct Angestelltenfall {
    const char* was;
    int monatsindex;
    int bereich;
    int verhältnis; // 10 TVöD Bund, 11 TV-L, 12 TVöD VKA
    int gruppe;     // option of line 5
    int stufe;      // option of line 7 (step - 1)
    std::int32_t grundgehalt;
    bool schlüssel0903 = false;
};

void rechnen(Rechenfall& f, const Angestelltenfall& a) {
    f.monatrechnen(a.monatsindex, [&a](Monatsrechnung& m, int) {
        tabellenfall(m, a.bereich, a.verhältnis, a.gruppe, a.stufe);
        if (a.schlüssel0903) {
            m.aktmonatssatz.egoliste = "L";
            m.aktmonatssatz.egoschlüssel = "2-11-01-09-03";
        }
    });
}

TEST(AngestelltentarifeImMonat, GrundentgeltAusDerTabelleAufDenCent) {
    const std::vector<Angestelltenfall> fälle = {
        // TVöD Bund: option 7 is E 9a, 6 E 9b, 15 E 1 (no step 1), 17 E 15Ü, 19 E 9c, 0 E 15.
        {"Bund E 9a Stufe 3, März 2019", 2, 3, 10, 7, 2, betrag(bund, e9a, 3)},
        {"Bund Ost E 9a Stufe 3", 2, 17, 10, 7, 2, betrag(bund, e9a, 3)},
        {"Bund E 9b Stufe 1", 0, 3, 10, 6, 0, betrag(bund, e9b, 1)},
        {"Bund E 1 Stufe 2", 5, 3, 10, 15, 1, betrag(bund, 1, 2)},
        {"Bund E 1 Stufe 1 gibt es nicht", 5, 3, 10, 15, 0, 0},
        {"Bund E 15Ü Stufe 5", 1, 3, 10, 17, 4, betrag(bund, e15ü, 5)},
        {"Bund E 9c Stufe 2", 3, 3, 10, 19, 1, betrag(bund, e9c, 2)},
        {"Bund E 15 Stufe 6", 4, 17, 10, 0, 5, betrag(bund, 15, 6)},
        {"Bund E 8 Stufe 4", 2, 3, 10, 8, 3, betrag(bund, 8, 4)},
        // TV-L: option 2 is E 13, 6 the E 9 row (E 9b; E 9a from column 6 for the key "09-03").
        {"TV-L E 13 Stufe 2, Nordrhein-Westfalen", 2, 10, 11, 2, 1, betrag(tvl, 13, 2)},
        {"TV-L E 13 Stufe 2, Sachsen", 2, 13, 11, 2, 1, betrag(tvl, 13, 2)},
        {"TV-L E 9b Stufe 3", 2, 0, 11, 6, 2, betrag(tvl, e9b, 3)},
        {"TV-L E 9a Stufe 3 nach Schlüssel", 2, 0, 11, 6, 2, betrag(tvl, e9a, 3), true},
        {"TV-L E 15Ü Stufe 1", 2, 0, 11, 16, 0, betrag(tvl, e15ü, 1)},
        {"TV-L E 1 Stufe 6", 2, 16, 11, 14, 5, betrag(tvl, 1, 6)},
        {"TV-L Berlin ab April", 3, 2, 11, 2, 1, betrag(tvl, 13, 2)},
        // TVöD VKA: options 0 to 14 E 15 to E 1, 16 E 15Ü, 17 E 9c, 18 E 9b, 19 E 9a.
        {"VKA E 9a Stufe 3, Niedersachsen", 2, 9, 12, 19, 2, betrag(vka, e9a, 3)},
        {"VKA E 9c Stufe 1, Hessen", 2, 7, 12, 17, 0, betrag(vka, e9c, 1)},
        {"VKA E 9b Stufe 6, Bayern", 2, 1, 12, 18, 5, betrag(vka, e9b, 6)},
        {"VKA E 15Ü Stufe 2", 2, 1, 12, 16, 1, betrag(vka, e15ü, 2)},
        {"VKA E 2 Stufe 4, Thüringen", 2, 16, 12, 13, 3, betrag(vka, 2, 4)},
    };
    for (const Angestelltenfall& a : fälle) {
        Rechenfall f(VERDANTO_TESTTARIFORDNER);
        rechnen(f, a);
        EXPECT_EQ(f.gespeichert(a.monatsindex).werte[7], a.grundgehalt) << a.was;
        // A step the table does not have gives 0,00 € with the notice, as an empty row does.
        EXPECT_EQ(tabellenlücken(f), a.grundgehalt == 0 ? 1u : 0u) << a.was;
    }
}

TEST(AngestelltentarifeImMonat, AndereBereicheUndMonateBleibenLeerUndWerdenGemeldet) {
    const std::vector<std::pair<Angestelltenfall, const char*>> fälle = {
        {{"Bund in Bremen", 2, 5, 10, 7, 2, 0}, "März 2019"},
        {{"VKA im Bund", 2, 3, 12, 19, 2, 0}, "März 2019"},
        {{"VKA im Bund Ost", 2, 17, 12, 19, 2, 0}, "März 2019"},
        {{"TV-L in Hessen", 2, 7, 11, 2, 1, 0}, "März 2019"},
        {{"TV-L im Bund", 2, 3, 11, 2, 1, 0}, "März 2019"},
        {{"TV-L Berlin bis März", 2, 2, 11, 2, 1, 0}, "März 2019"},
        // No file from July on: the January file is there, so the months are read as empty.
        {{"Bund im Juli", 6, 3, 10, 7, 2, 0}, "Juli 2019"},
        {{"TV-L im Dezember", 11, 10, 11, 2, 1, 0}, "Dezember 2019"},
    };
    for (const auto& [a, monat] : fälle) {
        Rechenfall f(VERDANTO_TESTTARIFORDNER);
        rechnen(f, a);
        EXPECT_EQ(f.gespeichert(a.monatsindex).werte[7], 0) << a.was;
        (void)monat;
        ASSERT_EQ(tabellenlücken(f), 1u) << a.was;
        EXPECT_EQ(tariflücken(f).front().zeile, 7) << a.was;
        EXPECT_TRUE(f.meldungen.aufrufe.empty()) << a.was << ": the result panel names it, no message box";
    }
}

// The supplementary-pension thresholds read row 200 of area 0 (VKA E 15 step 6), which the VKA areas
// include, and row 160 of area 0 (TVöD Bund E 15 step 5), which the federal areas do not.
TEST(AngestelltentarifeImMonat, ZusatzversorgungsschwellenAusBereichNull) {
    Rechenfall f(VERDANTO_TESTTARIFORDNER);
    const Zvkgrenzen grenzen = zvkgrenzenderdateien(f.zustand.dateien.tarifdateien, 2019);
    EXPECT_EQ(grenzen[12 + 2], Waehrung::vonganz(betrag(vka, 15, 6)) * Waehrung::vonroh(11330));
    EXPECT_EQ(grenzen[2], Waehrung::vonganz(0));
    EXPECT_EQ(grenzen[12 + 6], Waehrung::vonganz(0)) << "July has no file";
}

} // namespace
