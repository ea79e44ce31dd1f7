/*
 * Tests auszahlungprüfen, which can refuse to show net pay and can refuse a payout above the
 * limit. The tests fill a Monatsrechnung, run the check against a recorder of messages, then
 * compare the returned finding, the calculation and the recorded call. Entry 45 of zeilenauswahl
 * steers the path: at 1 the line keys decide, at 0 the amount in zeilenwerte[45] is held against
 * the limit. A refused net display sets that entry back to 0, so a second call on the same object
 * takes the other path.
 */
#include "calc/auszahlungpruefen.h"

#include "../casefiles/fallhilfen.h"

#include "basis/satzfelder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace verdanto {
namespace {

// Gives a record's byte form, so that two records can be compared with one EXPECT_EQ instead of
// field by field.
template <class Satz> std::vector<std::uint8_t> bytesvon(const Satz& satz) {
    // The named local keeps the bytes alive until they are copied into the returned vector.
    const Satzpuffer puffer = satzbilden(satz);
    return {puffer.bytes().begin(), puffer.bytes().end()};
}

TEST(Auszahlungprüfen, NettoanzeigeUndWertebereich) {
    struct Fall {
        int option45;
        const char *schlüssel42, *schlüssel43, *schlüssel44;
        std::int32_t auszahlung;
        Auszahlungsbefund befund;
        int optionnachher;
        const char* titel; // nullptr: no message
    };
    using B = Auszahlungsbefund;
    // With option 1, net pay is refused when schlüssel42 holds a key while schlüssel43 and
    // schlüssel44 are all zeros; a key in either of those lifts the refusal, and a blank
    // schlüssel42 counts as none. Amounts are in cents: 100000000 is 1,000,000.00 euros and
    // passes, one cent more does not.
    const Fall fälle[] = {
        {1, "123456", "000000", "000000", 5000, B::nettonichtmöglich, 0, "Sorry ...."},
        {1, "000000", "123456", "000000", 5000, B::inordnung, 1, nullptr},
        {1, "123456", "123456", "000000", 5000, B::inordnung, 1, nullptr},
        {1, "123456", "000000", "654321", 5000, B::inordnung, 1, nullptr},
        {1, "000000", "000000", "000000", 5000, B::inordnung, 1, nullptr},
        {1, "      ", "000000", "000000", 5000, B::inordnung, 1, nullptr},
        {0, "123456", "000000", "000000", 5000, B::inordnung, 0, nullptr},
        {0, "000000", "000000", "000000", 99999999, B::inordnung, 0, nullptr},
        {0, "000000", "000000", "000000", 100000000, B::inordnung, 0, nullptr}, // exactly the limit
        {0, "000000", "000000", "000000", 100000001, B::wertebereichüberschritten, 0, "Eingabefehler"},
        {0, "000000", "000000", "000000", 2147483647, B::wertebereichüberschritten, 0, "Eingabefehler"},
        {0, "000000", "000000", "000000", -100000000, B::inordnung, 0, nullptr},
        // The net pay is shown as net, not as payout: no range check.
        {1, "000000", "000000", "000000", 200000000, B::inordnung, 1, nullptr},
        {1, "123456", "000000", "000000", 200000000, B::nettonichtmöglich, 0, "Sorry ...."},
    };
    for (const Fall& f : fälle) {
        // A fresh calculation per row, because the check may change option 45 and would otherwise
        // carry that into the next row.
        Monatsrechnung r;
        r.zeilenauswahl[45] = static_cast<std::int16_t>(f.option45);
        // The three keys of the row land at indices 2 to 4; the first two entries stay at zeros.
        r.zeilenschlüssel = {"000000", "000000", f.schlüssel42, f.schlüssel43, f.schlüssel44};
        r.zeilenwerte[45] = f.auszahlung;
        SkriptMeldungen meldungen;
        const std::string fall = std::to_string(f.option45) + " " + f.schlüssel42 + " " + f.schlüssel43 +
                                 " " + f.schlüssel44 + " " + std::to_string(f.auszahlung);

        // This call must come first: the expectations below read what it left in r and in
        // meldungen.
        EXPECT_EQ(auszahlungprüfen(r, meldungen), f.befund) << fall;
        EXPECT_EQ(r.zeilenauswahl[45], f.optionnachher) << fall;
        EXPECT_EQ(r.zeilenwerte[45], f.auszahlung) << fall;
        if (f.titel == nullptr) {
            EXPECT_TRUE(meldungen.aufrufe.empty()) << fall;
        } else {
            // ASSERT rather than EXPECT, since aufrufe[0] below needs an entry to exist; a failure
            // here ends the whole test, not just this row.
            ASSERT_EQ(meldungen.aufrufe.size(), 1u) << fall;
            EXPECT_EQ(meldungen.aufrufe[0].titel, f.titel) << fall;
            EXPECT_EQ(meldungen.aufrufe[0].knoepfe, Knoepfe::ok) << fall;
        }
    }
}

TEST(Auszahlungprüfen, MeldungstexteWörtlich) {
    Monatsrechnung r;
    r.zeilenauswahl[45] = 1;
    r.zeilenschlüssel = {"000000", "000000", "110000", "000000", "000000"};
    SkriptMeldungen meldungen;
    auszahlungprüfen(r, meldungen);
    EXPECT_EQ(
        meldungen.letztertext(),
        "\nEin Betrag in den Zeilen 44 bis 46 wirkt sich auf die gesetzlichen Abzüge aus.\nIn diesem Fall "
        "ist es nicht korrekt, das Nettogehalt in Zeile 47 ohne diesen Betrag anzuzeigen.");
    // The first call has set option 45 to 0, so this amount now reaches the range check although
    // the key in index 2 is still there.
    r.zeilenwerte[45] = 100000001;
    auszahlungprüfen(r, meldungen);
    EXPECT_EQ(meldungen.letztertext(),
              "Der Wertebereich des Programms wurde überschritten. Alle Werte ab Zeile 45 "
              "können deshalb nicht berechnet werden.");
}

// A payout of a million euros is refused without resetting the case: the records in memory and on
// file and every working value stay as they were.
TEST(Auszahlungprüfen, ZuHoheAuszahlungÄndertNichtsGespeichertes) {
    test::Startumgebung u;
    ASSERT_TRUE(u.starten());
    Monatsrechnung& r = u.zustand.rechnung;
    r.zeilenauswahl[45] = 0;
    r.zeilenwerte[45] = 150000000;
    r.zeilenwerte[7] = 150000000;
    r.aktmonatssatz.werte[45] = 150000000;
    r.aktstammsatz.fallname = "Großverdiener";
    // Copied after the values above are set, so the comparison is with the altered state and a
    // reset or reload during the check would show.
    const Monatsrechnung vorher = r;
    const auto dateienvorher = test::ordnerinhalt(u.user());

    EXPECT_EQ(auszahlungprüfen(r, u.meldungen), Auszahlungsbefund::wertebereichüberschritten);

    EXPECT_EQ(u.meldungen.aufrufe.size(), 1u);
    EXPECT_EQ(r.zeilenauswahl, vorher.zeilenauswahl);
    EXPECT_EQ(r.zeilenwerte, vorher.zeilenwerte);
    EXPECT_EQ(r.eingabewerte, vorher.eingabewerte);
    EXPECT_EQ(bytesvon(r.aktmonatssatz), bytesvon(vorher.aktmonatssatz));
    EXPECT_EQ(bytesvon(r.aktstammsatz), bytesvon(vorher.aktstammsatz));
    EXPECT_EQ(test::ordnerinhalt(u.user()), dateienvorher);
}

} // namespace
} // namespace verdanto
