// The employer-cost, salaries-and-cost and settings-control views of the annual overview as grid
// models: rows from the loaders, captions from the case's own texts, sums, marks, sizes and colours.

#include "calc/rechenfall.h"

#include "reports/annual/arbeitgeberaufwand.h"
#include "reports/annual/einstellungskontrolle.h"
#include "reports/annual/gehaltundaufwand.h"
#include "reports/annual/jahreslader.h"

#include <gtest/gtest.h>

#include <numeric>

using namespace verdanto;
using namespace verdanto::test;

namespace {

Übersichtsfalltexte falltexte() {
    Übersichtsfalltexte t;
    t.fallname = "  Test  ";
    for (std::size_t k = 0; k < t.optionstexte.size(); ++k)
        t.optionstexte[k] = "Option " + std::to_string(k) + std::string(26, ' ');
    t.atvanteilliste = {"Anteil null", "Anteil eins"};
    t.zusatzbeitragsatz = 0.45;
    t.umlagesatz = Waehrung::vondouble(7.86);
    t.umlagean = Waehrung::vondouble(1.81);
    t.kapitalsatz = 4.0;
    t.kapitalan = 0.0;
    t.sanierungsgeld = Waehrung::vondouble(1.5);
    t.versorgungsumlagesatz = 3000;
    return t;
}

Arbeitgeberaufwandauftrag agauftrag(int jahr = 2019) {
    Arbeitgeberaufwandauftrag a;
    a.arbeitsjahr = jahr;
    a.gitterhöhe = 13200;
    a.bildschirmbreite = 20000;
    a.insolvenzumlage = 60;
    a.farbe15 = rgbfarbe(1, 2, 3);
    return a;
}

// A small job of 450,00 € a month in 2019, exempt from pension insurance, calculated month by month
// and loaded as the overview loads it. The employer pays, by law:
// - health insurance 13 % flat (§ 249b SGB V): 58,50;
// - pension insurance 15 % flat (§ 172 Abs. 3 SGB VI): 67,50;
// - the 2 % flat tax (§ 40a Abs. 2 EStG), taken over by the employer: 9,00;
// - levies of the mini-job centre: U1 0,9 % = 4,05; U2 0,24 % = 1,08 to May, 0,19 % = 0,855 -> 0,86
//   from June (Minijob-Newsletter 5/2019); insolvency levy 0,06 % (Insolvenzgeldumlagesatzverordnung
//   2019) = 0,27.
TEST(Arbeitgeberaufwandansicht, MinijobAusDerMonatsrechnung) {
    Rechenfall fall;
    fall.jahrrechnen([](Monatsrechnung& m, int) { kleinstjobeinrichten(m, 2); });
    // The relation handler stores the levy liability with the case's master record.
    Stammsatz st = fall.stamm();
    st.u1pflicht = st.u2pflicht = st.insolvenzgeldpflicht = -1;
    satzablegen(fall.zustand.dateien.stamm(), 1, st);

    const std::vector<std::string> kassen(36, std::string(35, ' '));
    const std::vector<std::string> stellen(122);
    Jahresladeauftrag l;
    l.fall = 1;
    l.arbeitsjahr = 2019;
    l.krankenkassenliste = kassen;
    l.kostenstellenliste = stellen;
    const Jahrestabelle t = arbeitgeberaufwandladen(fall.zustand.dateien, l);
    const Jahresraster r = arbeitgeberaufwandanzeigen(t, falltexte(), agauftrag());
    ASSERT_EQ(r.zeilen, 48);
    ASSERT_EQ(r.spalten, 14);

    struct Zeile {
        int zeile;
        const char* bisMai;
        const char* abJuni;
        const char* jahr;
    };
    const Zeile zeilen[] = {
        {15, "450,00", "450,00", "5.400,00"}, // P E R S O N A L K O S T E N
        {25, "58,50", "58,50", "702,00"},     // health 13 %
        {26, "0,00", "0,00", "0,00"},         // care: none for a small job
        {27, "67,50", "67,50", "810,00"},     // pension 15 %
        {28, "0,00", "0,00", "0,00"},         // unemployment: none
        {35, "0,00", "0,00", "0,00"},         // Sonstiges
        {36, "9,00", "9,00", "108,00"},       // the 2 % flat tax
        {38, "135,00", "135,00", "1.620,00"}, // N E B E N K O S T E N: 58,50 + 67,50 + 9,00
        {42, "4,05", "4,05", "48,60"},        // U1
        {43, "1,08", "0,86", "11,42"},        // U2: 5 x 1,08 + 7 x 0,86
        {44, "0,27", "0,27", "3,24"},         // U3
        // G E S A M T K O S T E N: 450 + 135 + 4,05 + U2 + 0,27; the year 5.400 + 1.620 + 48,60 +
        // 11,42 + 3,24.
        {46, "590,40", "590,18", "7.083,26"},
    };
    for (const Zeile& z : zeilen) {
        for (int m = 1; m <= 12; ++m)
            EXPECT_EQ(r.text(z.zeile, m), m <= 5 ? z.bisMai : z.abJuni)
                << "Zeile " << z.zeile << ", Monat " << m;
        EXPECT_EQ(r.text(z.zeile, 13), z.jahr) << "Zeile " << z.zeile;
    }
    // Every amount row equals its loader row.
    const std::pair<int, int> zuordnung[] = {{1, 0},   {13, 12}, {15, 13}, {16, 39}, {25, 20}, {26, 21},
                                             {27, 22}, {28, 23}, {29, 24}, {30, 33}, {31, 25}, {32, 26},
                                             {33, 31}, {34, 27}, {36, 32}, {38, 36}, {40, 28}, {41, 29},
                                             {42, 34}, {43, 35}, {44, 40}, {46, 37}};
    for (const auto& [zeile, tabellenzeile] : zuordnung)
        for (int c = 1; c <= 13; ++c)
            EXPECT_EQ(r.text(zeile, c), jahresbetrag(t.wert(c, tabellenzeile))) << zeile << " " << c;
}

TEST(Arbeitgeberaufwandansicht, Beschriftungen) {
    Jahrestabelle t(42);
    t.änderungsvermerke[52] = "ab März: ";
    t.änderungsvermerke[25] = "ab Juli: ";
    Übersichtsfalltexte x = falltexte();

    // Line 52: before 2019 the option text; from 2019 option 1 the private-insurance subsidy, any
    // other option the employer's half of the additional rate where the employer paid a health
    // share; a year without one (free of the insurance) names only the option.
    EXPECT_EQ(agkrankenversicherungtext(t, x, 2019), "ab März:" + x.optionstexte[52]);
    t.wert(3, 20) = Waehrung::vondouble(219.0);
    EXPECT_EQ(agkrankenversicherungtext(t, x, 2018), "ab März:" + x.optionstexte[52]);
    EXPECT_EQ(agkrankenversicherungtext(t, x, 2019),
              "ab März:Option 52 + KV-Zusatzbeitrag/2 des AG (= 0,45%)");
    x.auswahl[52] = 1;
    EXPECT_EQ(agkrankenversicherungtext(t, x, 2019), "ab März:AG-Zusch.Priv.KV+0,45%");

    EXPECT_EQ(agpflegeversicherungtext(t, x), x.optionstexte[38]);
    x.auswahl[2] = 13;
    EXPECT_EQ(agpflegeversicherungtext(t, x), "Pflegevers. AG-Anteil ");

    struct Fall {
        int option;
        int verhältnis;
        std::string text;
    };
    const Fall fälle[] = {
        {0, 10, "ab Juli:Versorgungsumlage 30 %"},
        {1, 10, "ab Juli:Versorgungsrücklage 30 %"},
        {2, 10, "ab Juli:Versorgungsaufwand  30 %"},
        {3, 10, "ab Juli:Versorgungsaufwand lt Eingabe"},
        {4, 7, "ab Juli:Vers.Aufw.=Juli(Endst.+FZ+StZ)*30%"},
        {4, 8, "ab Juli:Anderweitig mit Versorgungszusage"},
        {5, 10, "ab Juli:ATV-AG-Umlageanteil (6,05 %)"},
        {-1, 10, ""},
    };
    for (const Fall& f : fälle) {
        x.auswahl[25] = static_cast<std::int16_t>(f.option);
        x.auswahl[4] = static_cast<std::int16_t>(f.verhältnis);
        EXPECT_EQ(versorgungstext(t, x), f.text) << f.option << " " << f.verhältnis;
    }
    x.versorgungsumlagesatz = 425;
    x.auswahl[25] = 0;
    EXPECT_EQ(versorgungstext(t, x), "ab Juli:Versorgungsumlage 4,25 %");

    // Line 41: at 398 the capital rate, at 399 entry 0 of its list.
    x.auswahl[41] = 398;
    Jahresraster r = arbeitgeberaufwandanzeigen(t, x, agauftrag());
    EXPECT_EQ(r.text(30, 0), "ATV-AG-Kapitalbeitrag (4 %)");
    x.auswahl[41] = 399;
    r = arbeitgeberaufwandanzeigen(t, x, agauftrag());
    EXPECT_EQ(r.text(30, 0), "Anteil null");

    EXPECT_EQ(r.text(15, 0), "P E R S O N A L K O S T E N");
    EXPECT_EQ(r.text(33, 0), "AG-Sanierungszuschuß ATV 1,5 %");
    EXPECT_EQ(r.text(35, 0), "Sonstiges");
    EXPECT_EQ(r.text(38, 0), "N E B E N K O S T E N");
    EXPECT_EQ(r.text(44, 0), "U3 für Insolvenzgeld 0,060 %");
    EXPECT_EQ(r.text(46, 0), "G E S A M T K O S T E N");
    EXPECT_EQ(r.titel, "Test    -   A R B E I T G E B E R A U F W A N D   2019 (Monate einzeln) in EURO");
    Arbeitgeberaufwandauftrag akk = agauftrag();
    akk.monateeinzeln = false;
    EXPECT_EQ(arbeitgeberaufwandanzeigen(t, x, akk).titel,
              "Test    -   A R B E I T G E B E R A U F W A N D   2019 (akkumuliert) in EURO");

    // Middle part A names the employer-only KV rate for relation 26; part B keeps its captions.
    x.auswahl[4] = 26;
    r = arbeitgeberaufwandanzeigen(t, x, agauftrag());
    EXPECT_EQ(r.text(23, 0), "Krankenkasse");
    EXPECT_EQ(r.text(24, 0), "KV-Beitragssatz, AG allein");
    x.auswahl[4] = 10;
    EXPECT_EQ(arbeitgeberaufwandanzeigen(t, x, agauftrag()).text(24, 0), "KV-Beitragssatz");
    x.auswahl[4] = 26;
    x.dienstverhältnis = 26;
    Arbeitgeberaufwandauftrag b = agauftrag();
    b.mittelteila = false;
    r = arbeitgeberaufwandanzeigen(t, x, b);
    EXPECT_EQ(r.text(17, 0), "Entg.Gruppe");
    EXPECT_EQ(r.text(24, 0), "Kostenstelle");
}

TEST(Arbeitgeberaufwandansicht, HoehenBreitenFarben) {
    const Jahrestabelle t(42);
    const Jahresraster r = arbeitgeberaufwandanzeigen(t, falltexte(), agauftrag());
    const int basis = 13200 / 44;
    EXPECT_EQ(r.zeilenhöhen[0], basis + 100);
    for (int z : {15, 38, 46})
        EXPECT_EQ(r.zeilenhöhen[static_cast<std::size_t>(z)], basis + 80) << z;
    for (int z : {14, 37, 39, 45, 47})
        EXPECT_EQ(r.zeilenhöhen[static_cast<std::size_t>(z)], 50) << z;
    EXPECT_EQ(r.zeilenhöhen[25], basis);
    EXPECT_EQ(r.spaltenbreiten[0], 3700); // 18,5 % of the screen width
    EXPECT_EQ(r.spaltenbreiten[13], 1200);
    for (int z : {15, 38, 46})
        EXPECT_EQ(r.zelle(z, 5).hintergrund, rastergelb) << z;
    for (int z : {14, 16, 37, 39, 45, 47})
        EXPECT_EQ(r.zelle(z, 5).hintergrund, rgbfarbe(1, 2, 3)) << z;
    EXPECT_EQ(r.zelle(20, 5).hintergrund, rasterhellgelb);
    EXPECT_EQ(r.zelle(20, 5).ausrichtung, Rasterausrichtung::rechts);
    EXPECT_EQ(r.zelle(30, 0).ausrichtung, Rasterausrichtung::links);
    EXPECT_EQ(r.text(1, 1), "0,00");
    EXPECT_EQ(r.text(0, 3), "MÄRZ");
    EXPECT_EQ(r.text(0, 13), "2019");
}

// --- salaries and employer cost (months in rows, whole cents) ---

Gehaltundaufwandauftrag gaauftrag(int jahr = 2019) {
    Gehaltundaufwandauftrag a;
    a.arbeitsjahr = jahr;
    a.gitterhöhe = 12000;
    a.bildschirmbreite = 20750;
    a.fallname = " Test ";
    a.farbe15 = rgbfarbe(1, 2, 3);
    return a;
}

TEST(Gehaltundaufwandansicht, FormUndKoepfe) {
    Jahrestabelle t(20);
    std::vector<std::string> stellen(122, "");
    stellen[0] = "Keine Kostenstelle";
    stellen[7] = "Stelle sieben    ";
    t.kostenstellen[1] = 7;
    t.kostenstellen[2] = 122; // beyond the list
    t.kostenstellen[3] = -1;
    Gehaltundaufwandauftrag a = gaauftrag();
    a.kostenstellenliste = stellen;
    const Jahresraster r = gehaltundaufwandanzeigen(t, a);
    ASSERT_EQ(r.zeilen, 41);
    ASSERT_EQ(r.spalten, 11);
    EXPECT_EQ(r.festzeilen, 5);
    // Rows: grid height / 40, separators 30, the gap 200 twips.
    for (int z = 0; z < 41; ++z) {
        const int soll = z == 17 || z == 19 || z == 38 || z == 40 ? 30 : z == 20 ? 200 : 300;
        EXPECT_EQ(r.zeilenhöhen[static_cast<std::size_t>(z)], soll) << z;
    }
    EXPECT_EQ(std::accumulate(r.spaltenbreiten.begin(), r.spaltenbreiten.end(), 0), 20000);
    EXPECT_EQ(r.spaltenbreiten[5], 2200);

    EXPECT_EQ(r.text(0, 1), "Grundgehalt ");
    EXPECT_EQ(r.text(4, 5), "Ki.-Steuer");
    EXPECT_EQ(r.text(1, 9), "N E T T O - ");
    EXPECT_EQ(r.text(5, 0), "Jan");
    EXPECT_EQ(r.text(16, 0), "Dez");
    EXPECT_EQ(r.text(18, 0), "2019");
    EXPECT_EQ(r.text(39, 0), "2019");
    EXPECT_EQ(r.text(25, 2), "+KV-Zus./2 AG");
    EXPECT_EQ(gehaltundaufwandanzeigen(t, gaauftrag(2018)).text(25, 2), "");
    EXPECT_EQ(r.text(22, 9), "GESAMT- ");
    EXPECT_EQ(r.text(21, 10), "Kostenstellen-");
    EXPECT_EQ(r.titel, "Test    - Monatsgehälter 2019 und Arbeitgeberaufwand (Monate einzeln) in EURO");

    // Cost centres: the list's text, left-aligned; a code outside the list leaves the cell empty.
    EXPECT_EQ(r.text(26, 10), "Stelle sieben    ");
    EXPECT_EQ(r.zelle(26, 10).ausrichtung, Rasterausrichtung::links);
    EXPECT_EQ(r.text(27, 10), "");
    EXPECT_EQ(r.text(28, 10), "");
    EXPECT_EQ(r.text(29, 10), "Keine Kostenstelle");
    EXPECT_EQ(r.text(39, 10), "");

    // Stripes and header looks.
    for (int z : {5, 17, 20})
        EXPECT_EQ(r.zelle(z, 4).hintergrund, rastergelb) << z;
    EXPECT_EQ(r.zelle(12, 9).hintergrund, rastercyan);
    EXPECT_EQ(r.zelle(40, 1).hintergrund, rastergelb);
    EXPECT_EQ(r.zelle(30, 9).hintergrund, rastercyan);
    EXPECT_EQ(r.zelle(23, 4).hintergrund, rgbfarbe(1, 2, 3));
    EXPECT_TRUE(r.zelle(23, 4).fett);
    EXPECT_TRUE(r.zelle(18, 3).fett);
    EXPECT_FALSE(r.zelle(39, 3).fett);
    EXPECT_TRUE(r.zelle(2, 9).fett);
    EXPECT_FALSE(r.zelle(2, 10).fett);
}

TEST(Gehaltundaufwandansicht, VersorgungskopfUndUmlagen) {
    const Jahrestabelle t(20);
    struct Fall {
        int option;
        const char* z22;
        const char* z25;
    };
    for (const Fall& f :
         {Fall{1, "Umlage ", "fonds"}, Fall{2, "Pensions-", ""}, Fall{3, "Versorgungs-", ""},
          Fall{4, "Versorgungs-", ""}, Fall{0, "ATV - ", "San.Geld"}, Fall{5, "ATV - ", "San.Geld"}}) {
        Gehaltundaufwandauftrag a = gaauftrag();
        a.versorgungsoption = f.option;
        const Jahresraster r = gehaltundaufwandanzeigen(t, a);
        EXPECT_EQ(r.text(21, 3), "+  ");
        EXPECT_EQ(r.text(22, 3), f.z22) << f.option;
        EXPECT_EQ(r.text(25, 3), f.z25) << f.option;
    }
    struct Umlagen {
        bool u1, u2, u3;
        const char* text;
    };
    for (const Umlagen& u : {Umlagen{false, true, false, "U2 "}, Umlagen{false, false, false, ""},
                             Umlagen{true, true, true, "U1 U2 U3 "}, Umlagen{true, false, true, "U1 U3 "}}) {
        Gehaltundaufwandauftrag a = gaauftrag();
        a.u1pflicht = u.u1;
        a.u2pflicht = u.u2;
        a.insolvenzgeldpflicht = u.u3;
        EXPECT_EQ(gehaltundaufwandanzeigen(t, a).text(23, 8), u.text);
    }
}

TEST(Gehaltundaufwandansicht, BetraegeUndFarben) {
    Jahrestabelle t(20);
    t.wert(3, 5) = Waehrung::vonganz(-850); // taxes of March: -8,50 €
    t.wert(1, 1) = Waehrung::vonganz(250000);
    t.wert(2, 11) = Waehrung::vonganz(123456789);
    jahresspaltebilden(t, 1, 19, Monatsmodus::einzeln);
    const Jahresraster r = gehaltundaufwandanzeigen(t, gaauftrag());
    EXPECT_EQ(r.text(7, 5), "-8,50");
    EXPECT_EQ(r.zelle(7, 5).schrift, rasterrot);
    EXPECT_EQ(r.text(6, 5), "0,00");
    EXPECT_EQ(r.zelle(6, 5).schrift, textschwarz);
    EXPECT_EQ(r.text(5, 1), "2.500,00");
    EXPECT_EQ(r.zelle(6, 1).schrift, rastergrün);
    EXPECT_EQ(r.zelle(6, 9).schrift, std::nullopt);
    EXPECT_EQ(r.text(18, 5), "-8,50");
    EXPECT_EQ(r.text(27, 1), "1.234.567,89");
    EXPECT_EQ(r.zelle(27, 1).schrift, textschwarz);
    EXPECT_EQ(r.text(39, 1), "1.234.567,89");

    // Accumulated: running totals, the year row equals December.
    Jahrestabelle a(20);
    for (int m = 1; m <= 12; ++m)
        a.wert(m, 4) = a.wert(m, 11) = Waehrung::vonganz(100000 + m);
    jahresspaltebilden(a, 1, 19, Monatsmodus::akkumuliert);
    Gehaltundaufwandauftrag akk = gaauftrag();
    akk.monateeinzeln = false;
    const Jahresraster s = gehaltundaufwandanzeigen(a, akk);
    EXPECT_EQ(s.text(6, 4), "2.000,03");
    EXPECT_EQ(s.text(18, 4), s.text(16, 4));
    EXPECT_EQ(s.text(39, 1), s.text(37, 1));
    EXPECT_EQ(s.titel, "Test    - Monatsgehälter 2019 und Arbeitgeberaufwand (akkumuliert) in EURO");
}

// --- control of the settings ---

Einstellungskontrollauftrag ekauftrag() {
    Einstellungskontrollauftrag a;
    a.arbeitsjahr = 2019;
    a.gitterhöhe = 12000;
    a.bildschirmbreite = 20750;
    a.fallname = "Test";
    return a;
}

// A year whose every month holds the same settings.
Jahrestabelle gleichbleibend() {
    Jahrestabelle t(49);
    for (int m = 1; m <= 12; ++m) {
        for (int z = 0; z <= 35; ++z)
            t.wert(m, z) = Waehrung::vonganz(1);
        t.wert(m, 13) = Waehrung();
        t.wert(m, 22) = t.wert(m, 23) = Waehrung::vonganz(1);
        t.wert(m, 36) = Waehrung::vondouble(12.5);
    }
    return t;
}

bool markiert(const Jahresraster& r, int zeile, int monat) {
    return r.zelle(zeile, monat + 1).hintergrund == rastergelb;
}

TEST(Einstellungskontrolle, OhneAenderungKeineMarke) {
    const Jahresraster r = einstellungskontrolleanzeigen(gleichbleibend(), ekauftrag());
    ASSERT_EQ(r.zeilen, 39);
    ASSERT_EQ(r.spalten, 14);
    EXPECT_EQ(r.festspalten, 2);
    EXPECT_EQ(r.titel, "Test    -   Kontrolle der Einstellungen  2019");
    for (int z = 2; z <= 37; ++z)
        for (int m = 1; m <= 12; ++m) {
            EXPECT_FALSE(markiert(r, z, m)) << z << " " << m;
            EXPECT_FALSE(r.zelle(z, m + 1).unterstrichen) << z << " " << m;
        }
    EXPECT_EQ(r.text(0, 0), "Zeile");
    EXPECT_EQ(r.text(0, 1), "Bezeichnung");
    EXPECT_EQ(r.text(0, 2), "JAN.");
    EXPECT_EQ(r.text(6, 0), "8");
    EXPECT_EQ(r.text(6, 1), "Stufe");
    EXPECT_EQ(r.text(15, 1), "steuerfreie Zeitzuschläge");
    for (int m = 1; m <= 12; ++m)
        EXPECT_EQ(r.text(15, m + 1), "0,00");
    EXPECT_EQ(r.text(24, 2), "1,00000");
    EXPECT_EQ(r.text(37, 1), "Kindergeld");
    EXPECT_EQ(r.zeilenhöhen[0], 300 + 90);
    EXPECT_EQ(r.zeilenhöhen[1], 45);
    EXPECT_EQ(r.zeilenhöhen[38], 45);
    EXPECT_EQ(r.spaltenbreiten[1], 3600);
    EXPECT_EQ(r.spaltenbreiten[2], 1280);
    EXPECT_EQ(r.zelle(5, 1).größe, 10);
}

TEST(Einstellungskontrolle, Marken) {
    // A step change from April: only April is marked, yellow and underlined.
    Jahrestabelle t = gleichbleibend();
    for (int m = 4; m <= 12; ++m)
        t.wert(m, 4) = Waehrung::vonganz(3);
    Jahresraster r = einstellungskontrolleanzeigen(t, ekauftrag());
    for (int m = 1; m <= 12; ++m)
        EXPECT_EQ(markiert(r, 6, m), m == 4) << m;
    EXPECT_TRUE(r.zelle(6, 5).unterstrichen);
    EXPECT_FALSE(r.zelle(6, 6).unterstrichen);

    // "Zuschlag" on the entered amount (12) in January and February with different amounts:
    // February yellow, not underlined; with equal amounts white.
    t = gleichbleibend();
    for (int m = 1; m <= 12; ++m)
        t.wert(m, 5) = Waehrung::vonganz(12);
    t.wert(2, 36) = Waehrung::vondouble(99.0);
    for (int m = 3; m <= 12; ++m)
        t.wert(m, 36) = Waehrung::vondouble(99.0);
    r = einstellungskontrolleanzeigen(t, ekauftrag());
    EXPECT_TRUE(markiert(r, 7, 2));
    EXPECT_FALSE(r.zelle(7, 3).unterstrichen);
    EXPECT_FALSE(markiert(r, 7, 3));
    EXPECT_EQ(r.zelle(7, 4).hintergrund, rasterweiß);

    // "Vermögensw. Leistungen": the option changes with the amount unchanged -> white, underlined;
    // the amount changes -> yellow, whatever the option.
    t = gleichbleibend();
    for (int m = 6; m <= 12; ++m)
        t.wert(m, 7) = Waehrung::vonganz(2);
    t.wert(9, 38) = Waehrung::vondouble(40.0);
    r = einstellungskontrolleanzeigen(t, ekauftrag());
    EXPECT_FALSE(markiert(r, 9, 6));
    EXPECT_TRUE(r.zelle(9, 7).unterstrichen);
    EXPECT_TRUE(markiert(r, 9, 9));
    EXPECT_FALSE(r.zelle(9, 10).unterstrichen);
    EXPECT_TRUE(markiert(r, 9, 10)) << "the amount goes back in October";

    // KV rate: the amount counts above option 123 only.
    t = gleichbleibend();
    for (int m = 1; m <= 12; ++m)
        t.wert(m, 33) = Waehrung::vonganz(124);
    t.wert(5, 46) = Waehrung::vondouble(3.5);
    r = einstellungskontrolleanzeigen(t, ekauftrag());
    EXPECT_TRUE(markiert(r, 35, 5));
    for (int m = 1; m <= 12; ++m)
        t.wert(m, 33) = Waehrung::vonganz(123);
    r = einstellungskontrolleanzeigen(t, ekauftrag());
    EXPECT_FALSE(markiert(r, 35, 5));

    // January is never marked.
    t = gleichbleibend();
    t.wert(1, 0) = Waehrung::vonganz(7);
    r = einstellungskontrolleanzeigen(t, ekauftrag());
    EXPECT_FALSE(markiert(r, 2, 1));
    EXPECT_TRUE(markiert(r, 2, 2));
}

} // namespace
