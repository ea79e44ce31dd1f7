// The employees' part-time-retirement sheet as data: headings and labels by the case, the cells of
// the work table with their formats and colours, the row layout, the category letters and the
// sheet's own trial percentage.

#include "assistants/parttimeretirement/atzblatt.h"
#include "assistants/parttimeretirement/tvatzergebnis.h"

#include <gtest/gtest.h>

namespace verdanto::test {
namespace {

constexpr Farbwert weiß = rgbfarbe(255, 255, 255);
constexpr Farbwert gelb = rgbfarbe(255, 255, 0);
constexpr Farbwert magenta = rgbfarbe(255, 0, 255);
constexpr Farbwert grün = rgbfarbe(0, 255, 0);
constexpr Farbwert tarif = rgbfarbe(200, 220, 240);

struct Blatt : ::testing::Test {
    Atzblattquelle q;
    Blatt() {
        q.zeilenauswahl[4] = 10;
        q.zeilenauswahl[22] = 2;
        q.zeilenauswahl[18] = 7;
        q.zeilenauswahl[41] = 141;
        q.tariffarbe = tarif;
        q.beschriftungen = {{0, "Muster"},     {7, "Tabellenentgelt"},   {20, "Juni"},
                            {26, "KV-Zusatz"}, {50, " Steuerklasse I "}, {51, " 0,0 KFB "},
                            {53, "KV 14,6 %"}};
    }
    Waehrung& w(std::size_t spalte, int zeile) {
        return q.tabelle.at(spalte).at(static_cast<std::size_t>(zeile));
    }
    Atzblatt bauen() { return atztvblattaufbauen(q); }
};

TEST_F(Blatt, TitelUndKoepfeNachDemProzentsatz) {
    struct Fall {
        int prozent;
        const char* titel;
        const char* kopf;
        const char* zeile47;
    };
    for (const Fall f :
         {Fall{83, "Altersteilzeitgehalt nach dem TV ATZ vom 5.5.1998 i.d.F. vom 15.3.1999",
               "Erh.a.83% d.Vollzeit-Nettoentgelts", " + Aufstockung -> 83% d. Vollzeit-Nettogehalts (TV)"},
          Fall{90, "Altersteilzeitgehalt mit Mindestnettogehalt von 90 %",
               "Erh.a.90% d.Vollzeit-Nettoentgelts",
               " + Aufstockung -> 90% d. Vollzeit-Nettogehalts (TV)"}}) {
        q.prozent = f.prozent;
        const Atzblatt b = bauen();
        for (int c = 3; c <= 13; ++c)
            EXPECT_EQ(b.text(0, c), f.titel) << c;
        EXPECT_TRUE(b.zelle(0, 7).fett);
        EXPECT_EQ(b.zelle(0, 7).größe, 12);
        EXPECT_EQ(b.text(4, 12), f.kopf);
        EXPECT_EQ(b.text(4, 13), f.kopf);
        EXPECT_EQ(b.text(4, 8), "Erh.a.70% d.Vollzeit-Nettoentgelts");
        EXPECT_EQ(b.text(47, 1), f.zeile47);
    }
    EXPECT_EQ(bauen().text(0, 1), "       Muster");
}

TEST_F(Blatt, KoepfeUndBeschriftungenNachDemFall) {
    EXPECT_EQ(bauen().text(4, 11), "20 % -");
    q.zeilenauswahl[4] = 32;
    EXPECT_EQ(bauen().text(4, 11), "34 % -");
    EXPECT_EQ(bauen().text(4, 7), "20 % -");

    EXPECT_EQ(bauen().text(25, 1), std::string(20, ' ') + "Steuerfreibetrag");
    q.zeilenauswahl[23] = 1;
    EXPECT_EQ(bauen().text(25, 1), std::string(20, ' ') + "Steuerl. Hinzurechnungsbetrag");

    const std::pair<int, const char*> zeile7[] = {{401, "AN-Anteil ATV-Betriebsrente lt.Eing."},
                                                  {402, "AN-Anteil ATV-Betriebsrente lt.Eing."},
                                                  {403, "RG-Beitrag in Hamb. 1,25 %"},
                                                  {141, "AN-Anteil ATV-Betriebsrente 1,41 %"}};
    for (const auto& [option, text] : zeile7) {
        q.zeilenauswahl[41] = static_cast<std::int16_t>(option);
        const Atzblatt b = bauen();
        for (int c = 0; c <= 2; ++c)
            EXPECT_EQ(b.text(7, c), std::string(9, ' ') + text) << option;
    }
    q.zvkaganteil = *Waehrung::vontext("6.45");
    EXPECT_EQ(bauen().text(6, 0), std::string(9, ' ') + "AG-Anteil ATV-Betriebsrente 6,45 %");

    const Atzblatt b = bauen();
    EXPECT_EQ(b.text(3, 0), std::string(9, ' ') + "Steuerklasse I   0,0 KFB");
    EXPECT_EQ(b.text(34, 1), " - Steuerklasse I 0,0 KFB :");
    EXPECT_EQ(b.text(37, 1), " - KV=14,30%/2 bzw. KV 14,6 %");
    EXPECT_EQ(b.text(8, 1), "Tabellenentgelt");
    EXPECT_EQ(b.text(22, 1), " = Juni");
    EXPECT_EQ(b.text(42, 1), " - KV-Zusatz");
    EXPECT_EQ(b.text(42, 2), "") << "row 42 in column 1 only";
    EXPECT_FALSE(b.verbinden[42]);
    EXPECT_TRUE(b.verbinden[43]);
}

TEST_F(Blatt, BesondereBerechnung) {
    struct Fall {
        int zeile8, zeile3, zeile18;
        const char *reihe9, *reihe19;
    };
    for (const Fall f : {Fall{1, 1, 7, "bes.Ber", "bes.Ber"}, Fall{1, 1, 0, "bes.Ber", "Ber."},
                         Fall{0, 1, 0, "0 %", "Ber."}, Fall{1, 0, 7, "0 %", "0 %"}}) {
        q.zeilenauswahl[8] = static_cast<std::int16_t>(f.zeile8);
        q.zeilenauswahl[3] = static_cast<std::int16_t>(f.zeile3);
        q.zeilenauswahl[18] = static_cast<std::int16_t>(f.zeile18);
        const Atzblatt b = bauen();
        EXPECT_EQ(b.text(9, 4), f.reihe9) << f.zeile8 << f.zeile3 << f.zeile18;
        EXPECT_EQ(b.text(19, 4), f.reihe19) << f.zeile8 << f.zeile3 << f.zeile18;
    }
}

// What the user sees in column 0 (rows of height 15 and 0 hide theirs) reads 1 to 37.
TEST_F(Blatt, ZeilennummernUndHoehen) {
    const Atzblatt b = bauen();
    for (int r : {1, 21, 23, 33, 44, 48})
        EXPECT_EQ(b.zeilenhöhen[static_cast<std::size_t>(r)], 15) << r;
    EXPECT_EQ(b.zeilenhöhen[0], 330);
    EXPECT_EQ(b.zeilenhöhen[50], 0);
    EXPECT_EQ(b.zeilenhöhen[2], Atzblatt::standardhöhe);
    std::vector<std::string> sichtbar, erwartet;
    for (int r = 8; r <= 50; ++r)
        if (b.zeilenhöhen[static_cast<std::size_t>(r)] != 15 &&
            b.zeilenhöhen[static_cast<std::size_t>(r)] != 0)
            sichtbar.push_back(b.text(r, 0));
    for (int n = 1; n <= 37; ++n)
        erwartet.push_back(std::to_string(n));
    EXPECT_EQ(sichtbar, erwartet);
    EXPECT_EQ(b.text(21, 0), "");
    // (7000 - 490) / 43 = 151.40 -> 151; (7020 - 490) / 43 = 151.86 -> 152.
    EXPECT_EQ(atzblattstandardhöhe(7000), 151);
    EXPECT_EQ(atzblattstandardhöhe(7020), 152);
    // The fractions leave 0.7 % of the width free; column 14 is hidden.
    double summe = 0;
    for (double f : b.spaltenbreiten)
        summe += f;
    EXPECT_NEAR(summe, 0.993, 1e-9);
    EXPECT_EQ(b.spaltenbreiten[14], 0.0);
}

TEST_F(Blatt, HintergruendeNachDerZelltabelle) {
    const Atzblatt b = bauen();
    // Rows 45, 47, 49 and a pay row across the data columns 3, 4, 5, 7, 8, 9, 11, 12, 13.
    struct Fall {
        int zeile;
        std::array<Farbwert, 9> farben;
    };
    const Fall fälle[] = {
        {10, {weiß, weiß, weiß, gelb, gelb, gelb, tarif, tarif, tarif}},
        {32, {weiß, weiß, weiß, gelb, gelb, weiß, tarif, tarif, weiß}},
        {36, {weiß, weiß, weiß, weiß, weiß, gelb, weiß, weiß, tarif}},
        {45, {weiß, weiß, magenta, gelb, weiß, gelb, magenta, weiß, magenta}},
        {46, {weiß, weiß, weiß, weiß, gelb, gelb, weiß, weiß, weiß}},
        {47, {weiß, weiß, magenta, weiß, weiß, weiß, weiß, tarif, magenta}},
        {49, {weiß, weiß, grün, weiß, weiß, gelb, weiß, weiß, tarif}},
    };
    constexpr int spalten[9] = {3, 4, 5, 7, 8, 9, 11, 12, 13};
    for (const Fall& f : fälle)
        for (std::size_t i = 0; i < 9; ++i)
            EXPECT_EQ(b.zelle(f.zeile, spalten[i]).hintergrund, f.farben[i]) << f.zeile << " " << spalten[i];
}

TEST_F(Blatt, WerteUndFormate) {
    w(1, 0) = Waehrung::vonganz(123456);
    w(2, 0) = Waehrung::vonganz(5000);
    w(8, 0) = Waehrung::vonganz(7);
    w(1, 13) = Waehrung::vonganz(-98765432);
    w(3, 35) = *Waehrung::vontext("12345.5"); // half a cent: away from zero
    w(9, 35) = *Waehrung::vontext("-12345.5");
    w(8, 31) = Waehrung::vonganz(200000); // 2.000,00 as 83 %: 2.409,64 full
    w(5, 31) = Waehrung::vonganz(200000);
    w(6, 23) = Waehrung::vonganz(-12345);
    const Atzblatt b = bauen();
    EXPECT_EQ(b.text(8, 3), "1.234,56");
    EXPECT_TRUE(b.zelle(8, 3).rechts);
    EXPECT_EQ(b.text(8, 4), "50 %");
    EXPECT_EQ(b.text(8, 12), " 0,07") << "the tariff minimum column with a blank";
    EXPECT_EQ(b.text(22, 3), " -987.654,32");
    EXPECT_EQ(b.text(49, 5), "123,46");
    EXPECT_EQ(b.text(49, 13), "-123,46");
    EXPECT_EQ(b.text(43, 12), "2.409,64");
    EXPECT_EQ(b.text(43, 8), "2.000,00");
    EXPECT_EQ(b.text(34, 9), "-123,45");
    EXPECT_EQ(b.text(47, 8), "0,00") << "a cell the computation leaves alone";
    EXPECT_EQ(b.text(47, 9), "");
    EXPECT_EQ(b.text(25, 7), "  ");
    EXPECT_EQ(b.text(22, 4), " ");
}

TEST_F(Blatt, QuellenDerPauschaliertenNettoentgelte) {
    const char* gesetz[] = {"laut", "Mindest-", "netto-", "entgelt-", "tabelle", "2008", "", ""};
    const char* tarifq[] = {"lt.Mindest-", "nettoentgelt-", "tababelle ", "für 83 %",
                            "(GMBl.2005,", "Seite107,",     "die immer",  "noch gilt)"};
    const char* keine[] = {"keine", "Mindest-", "netto-", "tabelle", "vor-", "handen", "", ""};
    Atzblatt b = bauen();
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(b.text(34 + i, 8), gesetz[i]);
        EXPECT_EQ(b.text(34 + i, 12), tarifq[i]);
    }
    q.tariftabelle = false;
    q.gesetztabelle = false;
    b = bauen();
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(b.text(34 + i, 8), keine[i]);
        EXPECT_EQ(b.text(34 + i, 12), keine[i]);
    }
}

TEST_F(Blatt, Kategorien) {
    q.bruspalte = {0, 6, 2, 5, 12, 13, -1, 7, 8, 9, 10, 11, 1};
    const Atzblatt b = bauen();
    const char* erwartet[] = {"A", "a", "C", "F", "g", "", "", "b", "c", "d", "e", "f", "B"};
    for (int r = 8; r <= 20; ++r) {
        const Gitterzelle& k = b.zelle(r, 2);
        EXPECT_EQ(k.text, erwartet[r - 8]) << r;
        EXPECT_TRUE(k.fett);
        EXPECT_TRUE(k.mitte);
        EXPECT_EQ(k.hintergrund, weiß);
        EXPECT_EQ(k.schrift, atzblattkategoriezeile(r) ? rgbfarbe(255, 0, 0) : textschwarz) << r;
    }
    for (int r : {8, 9, 10, 18, 19})
        EXPECT_FALSE(atzblattkategoriezeile(r));
    EXPECT_EQ(atzkategoriebuchstabe(atzkategorieweiter(5)), "a");
    EXPECT_EQ(atzkategoriebuchstabe(atzkategorieweiter(12)), "A");
}

// The trial percentage recomputes the tariff rows of the sheet's copy: minimum 200.000 as 83 %,
// 90 % of the full net = R(200.000 / 0.83 x 0.9) = R(216.867,47) = 216.867; net 150.000 and 20 %
// 30.000 leave 36.867, the total top-up 66.867.
TEST_F(Blatt, ProbeprozentsatzNurImBlatt) {
    w(atztarifmindest, 31) = Waehrung::vonganz(200000);
    w(atztariffiktiv, 31) = Waehrung::vonganz(150000);
    w(atzteilzeitspalte, 31) = Waehrung::vonganz(150000);
    w(atztarifbasis, 32) = Waehrung::vonganz(30000);
    EXPECT_FALSE(atzblattprozentsetzen(q, 69));
    EXPECT_FALSE(atzblattprozentsetzen(q, 101));
    EXPECT_EQ(q.prozent, 83);
    ASSERT_TRUE(atzblattprozentsetzen(q, 90));
    EXPECT_EQ(w(atztarifmindest, 34), Waehrung::vonganz(216867));
    EXPECT_EQ(w(atztariffiktiv, 34), Waehrung::vonganz(36867));
    EXPECT_EQ(w(atzteilzeitspalte, 34), Waehrung::vonganz(36867));
    EXPECT_EQ(w(10, 10), Waehrung::vonganz(66867));
    const Atzblatt b = bauen();
    EXPECT_EQ(b.text(47, 5), "368,67");
    EXPECT_EQ(b.text(47, 12), "2.168,67");
    EXPECT_EQ(b.text(0, 3), "Altersteilzeitgehalt mit Mindestnettogehalt von 90 %");
}

// Line 22 option 4: the statute's sheet, 10 columns, its own title and button, and the cells the
// statute shows (1) or leaves empty (0) in columns 3, 4, 5, 7, 8, 9.
TEST_F(Blatt, GesetzblattSichtbarkeit) {
    for (std::size_t s = 1; s <= 9; ++s)
        for (std::size_t r = 0; r <= 37; ++r)
            q.tabelle[s][r] = Waehrung::vonganz(static_cast<std::int64_t>(100 * s + r + 1) * 100);
    q.zeilenauswahl[22] = 4;
    q.prozent = 90;
    const Atzblatt b = bauen();
    EXPECT_TRUE(b.gesetz);
    EXPECT_EQ(b.spalten, 10);
    EXPECT_EQ(b.zweiterknopf, "Zusätzl.RV-Beiträge");
    EXPECT_EQ(atzgesetzblattaufbauen(q).titel, "Altersteilzeitgehalt nach dem AltTZG");
    for (int c = 3; c <= 9; ++c)
        EXPECT_EQ(b.text(0, c), "Altersteilzeitgehalt nach dem AltTZG") << c;
    for (int c = 10; c <= 14; ++c) {
        EXPECT_EQ(b.spaltenbreiten[static_cast<std::size_t>(c)], 0.0) << c;
        for (int r = 0; r < atzblattzeilen; ++r)
            EXPECT_EQ(b.text(r, c), "") << r << " " << c;
    }
    EXPECT_EQ(b.text(3, 7), "nach dem Altersteilzeitgesetz (AtG)");
    EXPECT_EQ(b.text(4, 8), "Erh.a.70% d.Vollzeit-Nettoentgelts");
    EXPECT_EQ(b.text(47, 1), " + Aufstockung -> 90% d. Vollzeit-Nettogehalts (TV)");
    EXPECT_EQ(b.text(8, 3), "101,00");
    EXPECT_EQ(b.text(8, 4), "201 %");
    EXPECT_EQ(b.text(34, 8), "524,00") << "values, not the source texts";

    struct Fall {
        std::vector<int> zeilen;
        std::array<int, 6> sichtbar; // columns 3, 4, 5, 7, 8, 9
    };
    const Fall fälle[] = {
        {{8, 12, 20}, {1, 1, 1, 1, 1, 1}},
        {{22, 24, 26, 27, 28, 29, 31}, {1, 0, 1, 1, 1, 1}},
        {{25, 30}, {1, 0, 1, 0, 1, 1}},
        {{32}, {0, 0, 0, 1, 1, 0}},
        {{34, 38, 41, 43}, {1, 0, 1, 0, 1, 1}},
        {{42}, {1, 0, 1, 0, 0, 1}},
        {{45}, {0, 0, 1, 1, 0, 1}},
        {{46}, {0, 0, 1, 0, 1, 1}},
        {{47}, {0, 0, 1, 0, 1, 0}},
        {{49}, {0, 0, 1, 0, 0, 1}},
        {{21, 23, 33, 44, 48}, {0, 0, 0, 0, 0, 0}},
    };
    constexpr int spalten[6] = {3, 4, 5, 7, 8, 9};
    for (const Fall& f : fälle)
        for (int r : f.zeilen)
            for (std::size_t i = 0; i < 6; ++i) {
                const std::string& t = b.text(r, spalten[i]);
                const bool zahl = t.find(',') != std::string::npos || t.find('%') != std::string::npos;
                EXPECT_EQ(zahl, f.sichtbar[i] == 1)
                    << "row " << r << " col " << spalten[i] << " '" << t << "'";
            }
    const Farbwert hellrot = rgbfarbe(255, 0, 0);
    EXPECT_EQ(b.zelle(45, 5).hintergrund, hellrot);
    EXPECT_EQ(b.zelle(46, 5).hintergrund, hellrot);
    EXPECT_EQ(b.zelle(45, 7).hintergrund, hellrot);
    EXPECT_EQ(b.zelle(46, 9).hintergrund, hellrot);
    EXPECT_EQ(b.zelle(47, 5).hintergrund, weiß);
    EXPECT_EQ(b.zelle(49, 5).hintergrund, grün);
    EXPECT_EQ(b.zelle(46, 8).hintergrund, gelb);
    EXPECT_EQ(b.zelle(40, 8).hintergrund, weiß);
    EXPECT_EQ(b.zelle(40, 9).hintergrund, gelb);
    EXPECT_EQ(b.zelle(30, 7).hintergrund, weiß);
    EXPECT_EQ(b.zelle(24, 4).hintergrund, weiß);
    EXPECT_EQ(b.zelle(10, 7).hintergrund, gelb);
}

} // namespace
} // namespace verdanto::test
