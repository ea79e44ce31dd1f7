// The civil-service pay table on the recording surface: the head, the headings by region, the step
// rows, the further pay components right-aligned in their ten-character field, the special-payment
// rule by state, pay group and month mark, the note on the source table, and the closing texts. The
// launch snapshot is built from a case month in memory over tariff files with known contents.

#include "basis/testordner.h"
#include "basis/textfeld.h"
#include "basis/zeichenflaecheaufzeichnung.h"
#include "reports/servicetime/besoldungstabelle.h"
#include "tarifhilfen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace verdanto {
namespace {

using namespace std::chrono;

Besoldungstabelle tabelle() {
    Besoldungstabelle t;
    t.dienstherr = zeichenfeld("Bundesamt für Beispiele", 39);
    t.abrechnungsstelle = zeichenfeld("Bezügestelle Bonn", 40);
    t.datum = "20.12.2019";
    t.fallname = "Muster, Erika";
    t.land = "Bundesverwaltung West";
    t.gruppe = "A 9";
    t.dienstalter = "01.04.2010";
    t.gruppenname = zeichenfeld("A 9 (mittlerer Dienst)", 35);
    t.stufen = {{1, "01.04.2010", 278152}, {2, "01.04.2012", 50}, {3, "01.04.2014", 0}};
    t.tarifwerte[16] = 14334; // married
    t.tarifwerte[17] = 12253; // cumulative child parts
    t.tarifwerte[18] = 24506;
    t.tarifwerte[19] = 62683;
    t.tarifwerte[20] = 100860;
    t.tarifwerte[21] = 139037;
    t.tarifwerte[25] = 1234;
    t.sonderzahlung = besoldungssonderzahlung(false, 7, 3);
    t.tabellenmonat = "01.3.2019";
    t.falltext = "Erste Zeile$Zweite Zeile";
    t.haftungshinweis = "Die Berechnung dient der Information und ergeht ohne Gewähr.";
    return t;
}

std::unique_ptr<Aufzeichnungsflaeche> drucken(const Besoldungstabelle& t) {
    auto f = std::make_unique<Aufzeichnungsflaeche>();
    besoldungstabelledrucken(*f, t);
    f->dokumentbeenden();
    return f;
}

// The run on the same line as `anker`, right of it.
std::optional<Textlauf> daneben(const Aufzeichnungsflaeche& f, const Textlauf& anker) {
    for (const Textlauf& t : f.texte())
        if (std::abs(t.y - anker.y) < 1 && t.x > anker.x && t.seite == anker.seite) return t;
    return std::nullopt;
}

TEST(Besoldungstabelle, KopfUndUeberschriften) {
    const auto f = drucken(tabelle());
    ASSERT_EQ(f->seiten().size(), 1u);
    EXPECT_EQ(f->seiten()[0].ausrichtung, Ausrichtung::hochformat);
    const auto titel = f->textfinden("B e s o l d u n g    in A 9");
    ASSERT_TRUE(titel);
    EXPECT_EQ(titel->schrift.name, "Arial");
    EXPECT_EQ(titel->schrift.groesse, 14);
    EXPECT_TRUE(titel->schrift.fett);
    EXPECT_DOUBLE_EQ(titel->x, 1800);
    const auto datum = f->textfinden("20.12.2019");
    ASSERT_TRUE(datum);
    EXPECT_DOUBLE_EQ(datum->x, 7500);
    const auto dienstalter = f->textfinden("Besoldungsdienstalter");
    ASSERT_TRUE(dienstalter);
    const auto beginn = daneben(*f, *dienstalter);
    ASSERT_TRUE(beginn);
    EXPECT_EQ(beginn->text, "01.04.2010");
    EXPECT_DOUBLE_EQ(beginn->x, 5000);
    EXPECT_FALSE(dienstalter->schrift.fett);
    EXPECT_EQ(dienstalter->schrift.groesse, 12);
    // Every text of the page is Arial.
    for (const Textlauf& t : f->texte())
        EXPECT_EQ(t.schrift.name, "Arial") << t.text;
}

TEST(Besoldungstabelle, UeberschriftNachGebiet) {
    struct Fall {
        int ostgebiet;
        const char* überschrift; // nullptr: none
    };
    for (const Fall& fall :
         {Fall{0, "Grundgehalt (West) in "}, Fall{1, "Grundgehalt (Ost) in "}, Fall{2, nullptr}}) {
        Besoldungstabelle t = tabelle();
        t.ostgebiet = fall.ostgebiet;
        const auto f = drucken(t);
        const auto stufen = f->textfinden("Dienstaltersstufen:");
        ASSERT_TRUE(stufen);
        const auto rechts = daneben(*f, *stufen);
        ASSERT_TRUE(rechts);
        EXPECT_DOUBLE_EQ(rechts->x, 7500);
        EXPECT_FALSE(f->textfindenmit("Grundgehalt (") && !fall.überschrift) << fall.ostgebiet;
        if (fall.überschrift) {
            EXPECT_EQ(rechts->text, fall.überschrift);
            // The pay group follows on the next line at the same place.
            const auto gruppe = f->textfinden(zeichenfeld("A 9 (mittlerer Dienst)", 35));
            ASSERT_TRUE(gruppe);
            EXPECT_GT(gruppe->y, rechts->y);
            EXPECT_DOUBLE_EQ(gruppe->x, 7500);
        } else {
            // No heading: the pay group stands on the line of "Dienstaltersstufen:".
            EXPECT_EQ(rechts->text, zeichenfeld("A 9 (mittlerer Dienst)", 35));
        }
    }
}

TEST(Besoldungstabelle, Stufenzeilen) {
    const auto f = drucken(tabelle());
    struct Zeile {
        const char* stufe;
        const char* ab;
        const char* betrag;
    };
    // 0 and 0,50 keep the digit before the comma.
    for (const Zeile& z :
         {Zeile{"Stufe 1", "ab 01.04.2010", "2.781,52 EURO"}, Zeile{"Stufe 2", "ab 01.04.2012", "0,50 EURO"},
          Zeile{"Stufe 3", "ab 01.04.2014", "0,00 EURO"}}) {
        const auto stufe = f->textfinden(z.stufe);
        ASSERT_TRUE(stufe) << z.stufe;
        EXPECT_DOUBLE_EQ(stufe->x, 1800);
        const auto ab = daneben(*f, *stufe);
        ASSERT_TRUE(ab);
        EXPECT_EQ(ab->text, z.ab);
        EXPECT_DOUBLE_EQ(ab->x, 5000);
        const auto betrag = daneben(*f, *ab);
        ASSERT_TRUE(betrag);
        EXPECT_EQ(betrag->text, z.betrag);
        EXPECT_DOUBLE_EQ(betrag->x, 7500);
    }
    EXPECT_FALSE(f->textfinden("Stufe 4"));
}

TEST(Besoldungstabelle, WeitereBestandteileRechtsbuendig) {
    const auto f = drucken(tabelle());
    struct Zeile {
        const char* text;
        double x;
        const char* betrag;
    };
    // Sums of the row's elements: 15 + 16 = 143,34; + 17 = 265,87; + 18 = 388,40; + 19 = 770,17;
    // + 20 = 1.151,94; + 21 = 1.533,71. Level 1 with eight blanks, the others with five, the last
    // ten characters kept.
    const std::vector<Zeile> zeilen = {
        {"Stufe 1 (verheiratet ohne Kinder)", 2100, "    143,34 EURO"},
        {"Stufe 2 (verheiratet mit 1 Kind)", 2100, "    265,87 EURO"},
        {"Stufe 3 (verheiratet mit 2 Kindern)", 2100, "    388,40 EURO"},
        {"Stufe 4 (verheiratet mit 3 Kindern)", 2100, "    770,17 EURO"},
        {"Stufe 5 (verheiratet mit 4 Kindern)", 2100, "  1.151,94 EURO"},
        {"Stufe 6 (verheiratet mit 5 Kindern)", 2100, "  1.533,71 EURO"},
        {"2. Allgemeine Stellenzulage", 1800, "     12,34 EURO"},
        {"3. Auf Antrag: Vermögenswirksame Leistungen", 1800, "     6,65 EURO"},
    };
    for (const Zeile& z : zeilen) {
        const auto text = f->textfinden(z.text);
        ASSERT_TRUE(text) << z.text;
        EXPECT_DOUBLE_EQ(text->x, z.x) << z.text;
        const auto betrag = daneben(*f, *text);
        ASSERT_TRUE(betrag) << z.text;
        EXPECT_EQ(betrag->text, z.betrag) << z.text;
        EXPECT_DOUBLE_EQ(betrag->x, 7500);
    }
    EXPECT_TRUE(f->textfinden("Weitere Gehaltsbestandteile:"));
    EXPECT_TRUE(f->textfinden("1. Familienzuschlag bei "));
}

TEST(Besoldungstabelle, Betragsfeld) {
    struct Fall {
        std::int32_t cent;
        int leer;
        const char* text;
    };
    for (const Fall& f : std::vector<Fall>{{14334, 8, "    143,34 EURO"},
                                           {500, 8, "      5,00 EURO"},
                                           // Below 10,00 the five blanks leave the field short.
                                           {500, 5, "     5,00 EURO"},
                                           {665, 5, "     6,65 EURO"},
                                           {0, 5, "     0,00 EURO"},
                                           {12345678, 5, "123.456,78 EURO"},
                                           {-500, 5, "     5,00- EURO"}})
        EXPECT_EQ(besoldungsbetrag(f.cent, f.leer), f.text) << f.cent;
    EXPECT_EQ(stufenbetrag(0), "0,00 EURO");
    EXPECT_EQ(stufenbetrag(50), "0,50 EURO");
    EXPECT_EQ(stufenbetrag(123456789), "1.234.567,89 EURO");
}

TEST(Besoldungstabelle, SonderzahlungNachLandUndGruppe) {
    struct Fall {
        int land;
        int gruppe;
        std::vector<std::string> texte;
    };
    const std::string dez66 = "4. Sonderzahlung im Dezember in Höhe von 66 % der Dezemberbezüge";
    const std::string sz70 = "4. SZ im Dez. in Höhe von 70 % des Dez.-Gehalts + 25,56 Euro je Kind";
    const std::string sz50 = "4. SZ im Dez. in Höhe von 50 % des Dez.-Gehalts + 25,56 Euro je Kind";
    const std::vector<Fall> fälle = {
        {0, 5, {"4. Landesanteil Besoldung (ab 2008 in die Tabellwerte integriert)"}},
        {1, 13, {"4. Sonderzahlung im Dezember in Höhe von 70 % des Dezembergehalts"}},
        {1, 14, {"4. Sonderzahlung im Dezember in Höhe von 65 % des Dezembergehalts"}},
        {2, 0, {"4. Sonderzahlung im Dezember in Höhe von 640 Euro + 25,26 Euro je Kind"}},
        {3, 20, {"4. Sonderzahlung im Dezember in Höhe von 640 Euro + 25,26 Euro je Kind"}},
        {4, 1, {"4. Sonderzahlung im Dezember in Höhe von 40 - 45 % der Dezemberbezüge"}},
        {8, 1, {"4. Sonderzahlung im Dezember in Höhe von 40 - 45 % der Dezemberbezüge"}},
        {5, 1, {"4. Sonderzahlung im Dezember in Höhe von 60 - 70 % der Dezemberbezüge"}},
        {6,
         8,
         {"4. Sonderzahlungen im Juli in Höhe von 332,24 Euro und",
          "   im Dezember in Höhe von 66 % der Dezemberbezüge"}},
        {6, 9, {dez66}},
        {6, 14, {dez66}},
        {6, 15, {"4. Sonderzahlung im Dezember in Höhe von 60 % der Dezemberbezüge"}},
        {6, 20, {"4. Sonderzahlung im Dezember in Höhe von 60 % der Dezemberbezüge"}},
        {6, 21, {}},
        {6, -1, {}},
        {7,
         0,
         {"4. Laufende Sonderzahlung 5 % + je Kind 2,13 Euro",
          "5. Jährlicher Festbetrag im Juli in Höhe von 166,17 Euro"}},
        {7, 9, {"4. Laufende Sonderzahlung 5 % + je Kind 2,13 Euro"}},
        {9,
         8,
         {"4. Laufende Sonderzahlung 4,17 %",
          "5. Sonderzahlung im Juli in Höhe 120 Euro + 25,56 Euro je Kind"}},
        {9,
         9,
         {"4. Laufende Sonderzahlung 4,17 %", "5. Sonderzahlung im Juli in Höhe von 25,56 Euro je Kind"}},
        {9, -1, {"4. Laufende Sonderzahlung 4,17 %"}},
        {10, -1, {"4. SZ im Dez. in Höhe von 84,29 % des Dez.-Gehalts + 25,56 Euro je Kind"}},
        {10, 6, {"4. SZ im Dez. in Höhe von 84,29 % des Dez.-Gehalts + 25,56 Euro je Kind"}},
        {10, 7, {sz70}},
        {10, 8, {sz70}},
        {10, 9, {sz50}},
        {11,
         3,
         {"4. Laufende Sonderzahlung 4,17 % + 2,13 je Kind",
          "5. Sonderzahlung im Juli in Höhe 200 Euro + 40 Euro je Kind"}},
        {11,
         12,
         {"4. Laufende Sonderzahlung 4,17 % + 2,13 je Kind",
          "5. Sonderzahlung im Juli in Höhe von 40 Euro je Kind"}},
        {12, 6, {sz70}},
        {12, 7, {"4. SZ im Dez. in Höhe von 66 % des Dez.-Gehalts + 25,56 Euro je Kind"}},
        {12, 13, {"4. SZ im Dez. in Höhe von 62 % des Dez.-Gehalts + 25,56 Euro je Kind"}},
        {12, 22, {"4. SZ im Dez. in Höhe von 58 % des Dez.-Gehalts + 25,56 Euro je Kind"}},
        {12, 23, {}},
        {13, 11, {"4. Sonderzahlung im Dezember in Höhe von 1025 Euro"}},
        {13, 12, {}},
        {13, 13, {"4. Sonderzahlung im Dezember in Höhe von 1200 Euro"}},
        {13, 18, {"4. Sonderzahlung im Dezember in Höhe von 1500 Euro"}},
        {14, 8, {"4. SZ im Dezember in Höhe von 950 Euro + 25,56 Euro je Kind"}},
        {14, 14, {"4. SZ im Dezember in Höhe von 1250 Euro + 25,56 Euro je Kind"}},
        {14, 15, {"4. SZ im Dezember in Höhe von 1500 Euro + 25,56 Euro je Kind"}},
        {15, 6, {sz70}},
        {15, 7, {}},
        {15, 8, {"4. SZ im Dez. in Höhe von 67 % des Dez.-Gehalts + 25,56 Euro je Kind"}},
        {15, 11, {"4. SZ im Dez. in Höhe von 67 % des Dez.-Gehalts + 25,56 Euro je Kind"}},
        {15, 10, {"4. SZ im Dez. in Höhe von 64 % des Dez.-Gehalts + 25,56 Euro je Kind"}},
        {15, 17, {"4. SZ im Dez. in Höhe von 64 % des Dez.-Gehalts + 25,56 Euro je Kind"}},
        {15, 18, {sz50}},
        {16, 4, {"4. Laufende Sonderzahlung (3,75 %, jedoch FZ 8,4 % und 2,13 Euro je Kind)"}},
        {17, 4, {}},
        {-1, 4, {}},
    };
    for (const Fall& f : fälle)
        EXPECT_EQ(besoldungssonderzahlung(false, f.land, f.gruppe), f.texte) << f.land << "/" << f.gruppe;
    // The federal 5 % rule comes first, whatever the state.
    EXPECT_EQ(besoldungssonderzahlung(true, 6, 8),
              std::vector<std::string>{"4. Sonderzahlung im Dezember von 5 % der Monatsgehälter + 100 Euro"});
    EXPECT_EQ(besoldungssonderzahlung(true, 12, 9),
              std::vector<std::string>{"4. Sonderzahlung im Dezember von 5 % der Monatsgehälter"});
}

TEST(Besoldungstabelle, SonderzahlungszeilenAmLinkenTextrand) {
    Besoldungstabelle t = tabelle();
    t.sonderzahlung = besoldungssonderzahlung(false, 9, 12);
    const auto f = drucken(t);
    for (const std::string& text : t.sonderzahlung) {
        const auto lauf = f->textfinden(text);
        ASSERT_TRUE(lauf) << text;
        EXPECT_DOUBLE_EQ(lauf->x, 1800) << text;
    }
}

TEST(Besoldungstabelle, HinweisUndSchlusstexte) {
    const auto f = drucken(tabelle());
    const auto hinweis = f->textfinden(
        "Die Grundgehälter aller Stufen entstammen der am 01.3.2019 gültigen Besoldungstabelle.");
    ASSERT_TRUE(hinweis);
    EXPECT_EQ(hinweis->schrift.groesse, 8);
    EXPECT_TRUE(f->textfinden(
        "Sonderzahlungen und Einmalzahlungen entsprechen möglicherweise nicht dem aktuellen Stand."));
    const auto erste = f->textfinden("Erste Zeile");
    const auto zweite = f->textfinden("Zweite Zeile");
    const auto gewähr = f->textfinden("Die Berechnung dient der Information und ergeht ohne Gewähr.");
    ASSERT_TRUE(erste && zweite && gewähr);
    EXPECT_EQ(erste->schrift.groesse, 12);
    EXPECT_DOUBLE_EQ(erste->x, zweite->x);
    EXPECT_DOUBLE_EQ(erste->x, gewähr->x);
    EXPECT_LT(erste->y, zweite->y);
    EXPECT_LT(zweite->y, gewähr->y);
    // Tab column 18: seventeen average characters of Arial 12 from the left edge.
    EXPECT_GT(erste->x, 1800);
}

TEST(Besoldungstabelle, LeereSchlusstexteDruckenNichts) {
    Besoldungstabelle t = tabelle();
    const std::size_t mit = drucken(t)->texte().size();
    t.falltext = std::string(100, ' ');
    t.haftungshinweis = "  $ ";
    const auto f = drucken(t);
    EXPECT_EQ(f->texte().size(), mit - 3);
    EXPECT_EQ(f->texte().back().text,
              "Sonderzahlungen und Einmalzahlungen entsprechen möglicherweise nicht dem aktuellen Stand.");
}

// A case month of area 0, pay order A, A 13 (option 13; row 1 + 13 = 14 of the area) over tariff
// files whose every cell tells month, row and column: month x 1,000,000 + row x 100 + column.
struct Startfall : ::testing::Test {
    test::Testordner ordner;
    std::unique_ptr<test::Jahresdateisatz> jahr;
    Monatsrechnung monat;
    Tarifstand stand;
    Tarifangaben angaben;
    Tarifjahr tarife;
    Einstellungssatz einstellungen;
    FesteUhr uhr{year{2019} / December / 20};

    void SetUp() override {
        test::tarifjahrschreiben(ordner.pfad(), 2019, test::monatsbetrag,
                                 {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, 20);
        jahr = std::make_unique<test::Jahresdateisatz>(ordner.pfad(), 2019);
        tarife = jahr->tarife();
        angaben.arbeitsjahr = 2019;
        wählen(2, 0);
        wählen(4, 0);
        wählen(5, 13);
        wählen(7, 0);
        wählen(9, 3);
        wählen(20, 2); // March
        monat.aktstammsatz.falltext = "Gespeicherter Text";
        einstellungen.abrechnungszusatz = "Ohne Gewähr.";
    }
    void wählen(int zeile, int option) {
        monat.zeilenauswahl[static_cast<std::size_t>(zeile)] = static_cast<std::int16_t>(option);
    }
    Besoldungstabelle bilden() {
        const Besoldungstabellenfall fall{einstellungen,
                                          {monat, stand, tarife, angaben},
                                          2019,
                                          " Muster ",
                                          " Land ",
                                          " A 13 ",
                                          "A 13",
                                          "01.04.2010",
                                          uhr};
        return besoldungstabellebilden(fall);
    }
};

TEST_F(Startfall, StufenUndFamilienzuschlagAusDerZeileDesMonats) {
    const Besoldungstabelle t = bilden();
    ASSERT_EQ(t.stufen.size(), 12u); // A 13 in state 0: twelve steps
    EXPECT_EQ(t.stufen[0].grundgehalt, 3001400);
    EXPECT_EQ(t.stufen[11].grundgehalt, 3001411);
    EXPECT_EQ(t.stufen[11].ab, "01.04.2042");
    EXPECT_EQ(t.tarifwerte[15] + t.tarifwerte[16], 3001415 + 3001416);
    EXPECT_EQ(t.tarifwerte[25], 3001425);
    EXPECT_EQ(t.tabellenmonat, "01.3.2019");
    EXPECT_EQ(t.fallname, "Muster");
    EXPECT_EQ(t.gruppe, "A 13");
    EXPECT_EQ(t.gruppenname, zeichenfeld("A 13", 35));
    EXPECT_EQ(t.datum, "20.12.2019");
    EXPECT_EQ(t.haftungshinweis, "Ohne Gewähr.");
    EXPECT_EQ(t.sonderzahlung,
              std::vector<std::string>{"4. Landesanteil Besoldung (ab 2008 in die Tabellwerte integriert)"});
}

TEST_F(Startfall, JahresansichtNimmtDenDezember) {
    wählen(20, 12);
    const Besoldungstabelle t = bilden();
    EXPECT_EQ(t.tabellenmonat, "01.12.2019");
    ASSERT_FALSE(t.stufen.empty());
    EXPECT_EQ(t.stufen[0].grundgehalt, 12001400);
    EXPECT_EQ(t.tarifwerte[16], 12001416);
}

TEST_F(Startfall, MonatsmerkerDesAngezeigtenMonats) {
    monat.aktstammsatz.monatsmerker[2] = "j";
    EXPECT_EQ(bilden().sonderzahlung,
              std::vector<std::string>{"4. Sonderzahlung im Dezember von 5 % der Monatsgehälter"});
    // Another month's mark does not count, in the annual view December's does.
    monat.aktstammsatz.monatsmerker[2] = "n";
    monat.aktstammsatz.monatsmerker[11] = "j";
    EXPECT_EQ(bilden().sonderzahlung.front(),
              "4. Landesanteil Besoldung (ab 2008 in die Tabellwerte integriert)");
    wählen(20, 12);
    EXPECT_EQ(bilden().sonderzahlung.front(), "4. Sonderzahlung im Dezember von 5 % der Monatsgehälter");
}

TEST_F(Startfall, FalltextAusDemSpeicherMitUngesichertemStand) {
    // The edit is in memory only; the annual file is never read again.
    monat.aktstammsatz.falltext = "Noch nicht gespeichert";
    EXPECT_EQ(std::string(trimmen(bilden().falltext)), "Noch nicht gespeichert");
}

TEST_F(Startfall, OstgebietAusDemMonat) {
    monat.ostgebiet = 1;
    EXPECT_EQ(bilden().ostgebiet, 1);
}

} // namespace
} // namespace verdanto
