/*
 * Checks the church-tax page from its text cells down to the bytes in the file. A test loads a
 * working year's record into the parameters, turns these into a grid of texts, changes some of
 * them, has the grid checked and stores the result, which must reach the file and the parameters
 * in memory alike. The fixture holds the state these steps share and reads the file back through a
 * stream of its own, so a store must be on disk when it returns. The last test needs no file: it
 * types keys into a bare grid.
 */
#include "insurance/kirchensteuerseite.h"

#include "calc/rechenfall.h"
#include "casefiles/dateipfade.h"
#include "casefiles/jahresparameterdatei.h"
#include "deductions/steuermerkmale.h"
#include "dialog/zellentabelle.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

using namespace verdanto;

namespace {

// The distance between two records. Each begins with 18 rows of six 16-bit values (216 bytes),
// followed by the option word at offset 216.
constexpr std::size_t satzlänge = Kirchensteuervorgabe::satzlaenge;

// A started user area (working year 2019) with its church-tax file of five default records.
class Kirchensteuerseitentest : public ::testing::Test {
protected:
    test::Rechenfall f;
    // A reference into `f`, so `f` has to be declared first: members are initialised in the order
    // of their declaration.
    Jahresparameter& p = f.zustand.parameter;

    Satzdatei& datei() { return f.zustand.dateien.kirchensteuer(); }
    std::vector<unsigned char> dateibytes() {
        std::ifstream ein(f.zustand.stand.userpfad() / dateiname::kirchensteuer, std::ios::binary);
        return {std::istreambuf_iterator<char>(ein), {}};
    }
    // The 16-bit value of record `satz` (1 = 2016) at the offset of state s, column c: 12 * s + 2 * c.
    static int wert(const std::vector<unsigned char>& bytes, int satz, std::size_t offset) {
        // Records count from 1. Working year 2019 is record 4, so the value of state 6, column 2
        // lies at 3 * satzlänge + 76.
        const std::size_t o = static_cast<std::size_t>(satz - 1) * satzlänge + offset;
        // Low byte first. The cast brings back the sign: bytes FF FF give 65535 and then -1. `at`
        // throws if the file is too short, instead of reading past its end.
        return static_cast<std::int16_t>(bytes.at(o) | (bytes.at(o + 1) << 8));
    }
    static int länderwert(const std::vector<unsigned char>& bytes, int satz, int land, int spalte) {
        return wert(bytes, satz, static_cast<std::size_t>(12 * land + 2 * spalte));
    }
    static std::vector<unsigned char> satzbytes(const std::vector<unsigned char>& bytes, int satz) {
        const auto anfang = bytes.begin() + static_cast<std::ptrdiff_t>((satz - 1) * satzlänge);
        return {anfang, anfang + static_cast<std::ptrdiff_t>(satzlänge)};
    }
    // The year must be set before the load, which gets it from `stand`. Tests that change the file
    // directly call this afterwards, so that `p` follows.
    void jahrladen(int jahr) {
        f.zustand.stand.arbeitsjahr = jahr;
        kirchensteuerladen(f.zustand.stand, f.zustand.dateien, p);
    }
    static std::string landname(int land) { return land == 6 ? "Hamburg" : "Land " + std::to_string(land); }
    // Lets a test go on with valid cells only. On an error the message is logged first; `std::get`
    // then throws because the variant holds no values, which ends the test.
    Kirchensteuerwerte geprüft(const Kirchensteuerzellen& zellen) {
        auto ergebnis = kirchensteuerzellenprüfen(zellen, landname);
        if (auto* fehler = std::get_if<Kirchensteuerfehler>(&ergebnis)) ADD_FAILURE() << fehler->meldung;
        return std::get<Kirchensteuerwerte>(ergebnis);
    }
};

TEST_F(Kirchensteuerseitentest, ZellenDerJahre2016Und2019) {
    for (int jahr : {2016, 2019}) {
        jahrladen(jahr);
        const Kirchensteuerzellen z = kirchensteuerzellen(p);
        const std::array<std::string, 5> hamburg = {"9", "3", "4", "9", "0,00"};
        EXPECT_EQ(z[6], hamburg) << jahr;
        EXPECT_EQ(z[0][2], jahr == 2016 ? "6" : "5,5");
        EXPECT_EQ(z[0][1], "3,5");
        EXPECT_EQ(z[1][1], "0");
        EXPECT_EQ(z[14][4], "0,30"); // Saxony-Anhalt's minimum
    }
}

TEST_F(Kirchensteuerseitentest, FallzeileUndFarben) {
    // The row is the state plus 5, below the header rows: state 16 lands in row 21, the last one.
    // Row 17 exists in the record but has no line on the page.
    EXPECT_EQ(kirchensteuerfallzeile(0), 5);
    EXPECT_EQ(kirchensteuerfallzeile(6), 11);
    EXPECT_EQ(kirchensteuerfallzeile(16), 21);
    EXPECT_EQ(kirchensteuerfallzeile(17), std::nullopt); // no row, no highlight
    EXPECT_EQ(kirchensteuerfallzeile(-1), std::nullopt);
    EXPECT_EQ(kirchensteuerhellgrün, rgbfarbe(192, 255, 192));
    // Option 0 (church members only): column 4 light green, column 3 white; option 1 the other way.
    const struct {
        int spalte;
        Farbwert nurkonfession, alle;
    } fälle[] = {{1, kirchensteuerhellgrün, kirchensteuerhellgrün},
                 {2, kirchensteuerhellgrün, kirchensteuerhellgrün},
                 {3, kirchensteuerweiss, kirchensteuerhellgrün},
                 {4, kirchensteuerhellgrün, kirchensteuerweiss},
                 {5, kirchensteuerhellgrün, kirchensteuerhellgrün}};
    for (const auto& fall : fälle) {
        EXPECT_EQ(kirchensteuerzellfarbe(fall.spalte, true), fall.nurkonfession) << fall.spalte;
        EXPECT_EQ(kirchensteuerzellfarbe(fall.spalte, false), fall.alle) << fall.spalte;
    }
}

// What the user types, what the record holds at 12 * s + 2 * c, and what the page shows again.
TEST_F(Kirchensteuerseitentest, EingabeSpeichernUndNeuLaden) {
    // Grid columns count from 1, stored columns from 0: 1, 2, 3 and 5 go to 0, 1, 2 and 3. Grid
    // column 4 has no stored value of its own, so no case types into it.
    const struct {
        int land;
        int gitterspalte;
        const char* text;
        int wertspalte;
        // The unit depends on the column. The flat rate is stored whole where it can be ("7" as 7,
        // "1,0" as 1) and otherwise in tenths ("5,5" as 55). The cap is in tenths even when whole
        // ("4,0" as 40), the minimum in hundredths ("1" as 100). Empty text is stored as 0.
        int gespeichert;
        const char* gezeigt;
    } fälle[] = {
        {0, 3, "5,5", 2, 55, "5,5"},   {1, 3, "7", 2, 7, "7"},          {2, 3, "", 2, 0, "0"},
        {3, 3, "1,0", 2, 1, "1"},      {4, 3, "10", 2, 10, "10"},       {5, 3, "9,9", 2, 99, "9,9"},
        {6, 2, "3,5", 1, 35, "3,5"},   {7, 2, "4,0", 1, 40, "4"},       {8, 2, "", 1, 0, "0"},
        {9, 2, "3,50", 1, 35, "3,5"},  {10, 5, "0,30", 3, 30, "0,30"},  {11, 5, "1", 3, 100, "1,00"},
        {12, 5, "0,3", 3, 30, "0,30"}, {13, 5, "9,99", 3, 999, "9,99"}, {14, 5, "", 3, 0, "0,00"},
        {15, 1, "8", 0, 8, "8"},       {16, 1, "10", 0, 10, "10"},
    };
    // Row 17 and the reserved columns 4 and 5 hold something of their own that must stay.
    Kirchensteuervorgabe vorher = satzholen<Kirchensteuervorgabe>(datei(), 4);
    for (int s = 0; s < 18; ++s) {
        // The values change with the row, so a store that shifted or swapped rows would show up as
        // well as one that cleared them.
        vorher.wert(s, 4) = static_cast<std::int16_t>(100 + s);
        vorher.wert(s, 5) = static_cast<std::int16_t>(-200 - s);
    }
    for (int c = 0; c < 4; ++c)
        vorher.wert(17, c) = static_cast<std::int16_t>(7 + c);
    satzablegen(datei(), 4, vorher);
    const auto alt = dateibytes();

    for (bool nurkonfession : {false, true}) {
        jahrladen(2019);
        Kirchensteuerzellen zellen = kirchensteuerzellen(p);
        for (const auto& fall : fälle)
            zellen[static_cast<std::size_t>(fall.land)][static_cast<std::size_t>(fall.gitterspalte - 1)] =
                fall.text;
        kirchensteuerspeichern(p, datei(), 2019, geprüft(zellen), nurkonfession);

        const auto bytes = dateibytes();
        for (const auto& fall : fälle)
            EXPECT_EQ(länderwert(bytes, 4, fall.land, fall.wertspalte), fall.gespeichert) << fall.text;
        // 216 = 12 * 18, the word right after the 18 rows. A ticked option is stored as -1, not 1.
        EXPECT_EQ(wert(bytes, 4, 216), nurkonfession ? -1 : 0);
        for (int s = 0; s < 18; ++s) {
            EXPECT_EQ(länderwert(bytes, 4, s, 4), 100 + s);
            EXPECT_EQ(länderwert(bytes, 4, s, 5), -200 - s);
        }
        for (int c = 0; c < 4; ++c)
            EXPECT_EQ(länderwert(bytes, 4, 17, c), 7 + c);
        for (int satz : {1, 2, 3, 5})
            EXPECT_EQ(satzbytes(bytes, satz), satzbytes(alt, satz)) << satz;
        // The year in memory follows at once: the calculation reads the table.
        EXPECT_EQ(p.kirchensteuertabelle[0][2], 55);
        EXPECT_EQ(p.aktkirchensteuervorgabe.pauschsteuerwahl, nurkonfession ? -1 : 0);

        // Loaded from the file into fresh parameters, so the texts below prove what is on disk and
        // not what `p` still holds.
        Jahresparameter neu;
        kirchensteuerladen(f.zustand.stand, f.zustand.dateien, neu);
        const Kirchensteuerzellen gezeigt = kirchensteuerzellen(neu);
        for (const auto& fall : fälle)
            EXPECT_EQ(
                gezeigt[static_cast<std::size_t>(fall.land)][static_cast<std::size_t>(fall.gitterspalte - 1)],
                fall.gezeigt)
                << fall.text;
    }
}

// Storing the page unchanged keeps every value (the defaults' flat rates in tenths, 70, come back as
// whole percent, 7, which reads the same).
TEST_F(Kirchensteuerseitentest, UnveraendertGespeichertBleibtJederWert) {
    const Kirchensteuerzellen vorher = kirchensteuerzellen(p);
    // A copy, because the store below rewrites the table in `p`. The loop puts it back into `alt`
    // to calculate with the values from before.
    const auto tabelle = p.kirchensteuertabelle;
    kirchensteuerspeichern(p, datei(), 2019, geprüft(vorher), true);
    Jahresparameter neu;
    kirchensteuerladen(f.zustand.stand, f.zustand.dateien, neu);
    EXPECT_EQ(kirchensteuerzellen(neu), vorher);
    EXPECT_EQ(länderwert(dateibytes(), 4, 1, 2), 7);
    Monatsrechnung m;
    m.zeilenauswahl[36] = 1;
    for (int land = 0; land < 17; ++land) {
        m.zeilenauswahl[2] = static_cast<std::int16_t>(land);
        Jahresparameter alt = p;
        alt.kirchensteuertabelle = tabelle;
        alt.aktkirchensteuervorgabe.pauschsteuerwahl = 0;
        neu.aktkirchensteuervorgabe.pauschsteuerwahl = 0;
        EXPECT_EQ(kirchensteuersatzermitteln(m, neu), kirchensteuersatzermitteln(m, alt)) << land;
    }
}

// Read together with the texts the storing test accepts, the cases mark the limits: a flat rate of
// 10 passes and 10,5 fails, 1,0 passes and 0,5 fails; a minimum of 9,99 passes and 10,00 fails.
TEST_F(Kirchensteuerseitentest, UnzulaessigeZellenNennenLandUndSpalte) {
    const struct {
        int land;
        int spalte;
        const char* text;
        const char* spaltenname;
    } fälle[] = {
        {6, 3, "12", "Steuersatz bei pauschaler Lohnsteuer bei Erhebung von allen Bediensteten"},
        {6, 3, "0,5", "Steuersatz bei pauschaler Lohnsteuer bei Erhebung von allen Bediensteten"},
        {6, 3, "10,5", "Steuersatz bei pauschaler Lohnsteuer bei Erhebung von allen Bediensteten"},
        {6, 3, "5,55", "Steuersatz bei pauschaler Lohnsteuer bei Erhebung von allen Bediensteten"},
        {6, 2, "4,5", "Kappung"},
        {6, 2, "3,,5", "Kappung"},
        {6, 2, ",", "Kappung"},
        {6, 1, "8,5", "Kirchensteuersatz"},
        {6, 1, "11", "Kirchensteuersatz"},
        {6, 1, "-1", "Kirchensteuersatz"},
        {6, 5, "10,00", "Mindestbetrag monatlich"},
        {6, 5, "3,,5", "Mindestbetrag monatlich"},
        {6, 5, "0,305", "Mindestbetrag monatlich"},
        {6, 5, "1.000", "Mindestbetrag monatlich"},
        {6, 5, "abc", "Mindestbetrag monatlich"},
        {6, 5, "99999999999999999999", "Mindestbetrag monatlich"},
    };
    for (const auto& fall : fälle) {
        Kirchensteuerzellen zellen = kirchensteuerzellen(p);
        zellen[6][static_cast<std::size_t>(fall.spalte - 1)] = fall.text;
        const auto ergebnis = kirchensteuerzellenprüfen(zellen, landname);
        const auto* fehler = std::get_if<Kirchensteuerfehler>(&ergebnis);
        ASSERT_NE(fehler, nullptr) << fall.text;
        EXPECT_EQ(fehler->land, 6);
        EXPECT_EQ(fehler->spalte, fall.spalte);
        EXPECT_NE(fehler->meldung.find("Hamburg"), std::string::npos) << fehler->meldung;
        EXPECT_NE(fehler->meldung.find(std::string("„") + fall.spaltenname + "“"), std::string::npos)
            << fehler->meldung;
        EXPECT_NE(fehler->meldung.find(std::string("„") + fall.text + "“"), std::string::npos);
        EXPECT_NE(fehler->meldung.find("Es wurde nichts gespeichert."), std::string::npos);
    }
    // Column 4 shows the rate again and is not read.
    Kirchensteuerzellen zellen = kirchensteuerzellen(p);
    zellen[6][3] = "x";
    EXPECT_TRUE(std::holds_alternative<Kirchensteuerwerte>(kirchensteuerzellenprüfen(zellen, landname)));
    // Without a name the state is named by its code.
    zellen[2][0] = "99";
    const auto ergebnis = kirchensteuerzellenprüfen(zellen, {});
    EXPECT_NE(std::get<Kirchensteuerfehler>(ergebnis).meldung.find("Bundesland 2"), std::string::npos);
}

TEST_F(Kirchensteuerseitentest, VorgabenSchreibenNurDasArbeitsjahr) {
    // Every record differs from its defaults first.
    for (int satz = 1; satz <= 5; ++satz) {
        Kirchensteuervorgabe s = satzholen<Kirchensteuervorgabe>(datei(), satz);
        // 77 reads as 7,7 percent and 500 as a minimum of 5,00. Both differ from the defaults for
        // 2019, 55 and 0, so the store has something to undo.
        s.wert(0, 2) = 77;
        s.wert(6, 3) = 500;
        s.wert(17, 0) = 3;
        s.pauschsteuerwahl = 0;
        satzablegen(datei(), satz, s);
    }
    // The records were changed without `p`. Without this load `p` would still hold the defaults,
    // and the checks on its table at the end would pass even if the store never touched it.
    jahrladen(2019);
    const auto alt = dateibytes();
    kirchensteuervorgabenspeichern(p, datei(), 2019);
    const auto bytes = dateibytes();
    for (int satz : {1, 2, 3, 5})
        EXPECT_EQ(satzbytes(bytes, satz), satzbytes(alt, satz)) << satz;
    EXPECT_EQ(länderwert(bytes, 4, 0, 2), 55);
    EXPECT_EQ(länderwert(bytes, 4, 6, 3), 0);
    EXPECT_EQ(länderwert(bytes, 4, 17, 0), 3); // row 17 is carried along
    EXPECT_EQ(wert(bytes, 4, 216), -1);
    EXPECT_EQ(p.kirchensteuertabelle[0][2], 55);
    EXPECT_EQ(p.kirchensteuertabelle[6][3], 0);
    EXPECT_EQ(kirchensteuerzellen(p)[0][2], "5,5");

    // A year the program does not serve writes nothing.
    kirchensteuervorgabenspeichern(p, datei(), 2021);
    // The comparison covers the length too: a sixth record added for 2021 would fail it.
    EXPECT_EQ(dateibytes(), bytes);
}

// The rate on flat-rate wage tax of a case in Hamburg after a store through the page.
TEST_F(Kirchensteuerseitentest, PauschsatzDesFallsNachDemSpeichern) {
    Monatsrechnung m;
    m.zeilenauswahl[2] = 6;
    const struct {
        bool nurkonfession;
        int kirchensteuerwahl; // line 36
        // The expected rate: Hamburg's 4 for both choices when the tax is taken from all staff;
        // otherwise the regular 9 for choice 1 and zero for choice 3.
        Waehrung satz;
    } fälle[] = {{false, 1, Waehrung::vonganz(4)},
                 {true, 1, Waehrung::vonganz(9)},
                 {true, 3, Waehrung()},
                 {false, 3, Waehrung::vonganz(4)}};
    for (const auto& fall : fälle) {
        kirchensteuerspeichern(p, datei(), 2019, geprüft(kirchensteuerzellen(p)), fall.nurkonfession);
        m.zeilenauswahl[36] = static_cast<std::int16_t>(fall.kirchensteuerwahl);
        EXPECT_EQ(kirchensteuersatzermitteln(m, p), fall.satz)
            << fall.nurkonfession << fall.kirchensteuerwahl;
    }
    // A flat rate with a decimal typed on the page: 5,5 % for all.
    Kirchensteuerzellen zellen = kirchensteuerzellen(p);
    zellen[6][2] = "5,5";
    kirchensteuerspeichern(p, datei(), 2019, geprüft(zellen), false);
    m.zeilenauswahl[36] = 1;
    // 55 tenths are 5,5 percent. Amounts carry four decimals, so the division by 10 is exact.
    EXPECT_EQ(kirchensteuersatzermitteln(m, p), Waehrung::vonganz(55) / 10);
}

TEST(Kirchensteuerzellregeln, TippenInDasGitter) {
    Zelleneingabe e(kirchensteuerzellregeln());
    Zellentabelle t(22, 6);
    const auto tippen = [&](int zeile, int spalte, const std::string& tasten) {
        t.zellesetzen(zeile, spalte);
        for (char c : tasten) {
            int z = static_cast<unsigned char>(c);
            e.zeichen(t, z);
        }
    };
    // Column 1: one digit replaces the rate and shows in column 4.
    t.textsetzen(11, 1, "9");
    tippen(11, 1, "8");
    EXPECT_EQ(t.text(11, 1), "8");
    EXPECT_EQ(t.text(11, 4), "8");
    // Columns 2, 3, 5 take what is typed (checked on "Schließen"), one comma only.
    tippen(11, 2, "5");
    EXPECT_EQ(t.text(11, 2), "5");
    tippen(11, 3, "35");
    EXPECT_EQ(t.text(11, 3), "35");
    // Key by key: "0", "0,", the second comma is refused, "0,3", backspace gives "0,", and the
    // last key "0,0".
    tippen(11, 5, "0,,3\b0");
    EXPECT_EQ(t.text(11, 5), "0,0");
    // Column 4 and the header rows take nothing; Enter stores nothing and stays.
    tippen(11, 4, "5");
    EXPECT_EQ(t.text(11, 4), "8");
    tippen(11, 3, "\r");
    EXPECT_EQ(t.zeile(), 11);
    EXPECT_EQ(t.text(11, 3), "35");
    // A click empties a cell of rows 5 to 21, columns 1 to 5.
    e.klick(t, 11, 3);
    EXPECT_EQ(t.text(11, 3), "");
    t.textsetzen(4, 3, "%");
    e.klick(t, 4, 3);
    EXPECT_EQ(t.text(4, 3), "%");
}

} // namespace
