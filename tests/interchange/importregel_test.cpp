/*
 * Feeds field texts to importfeldanwenden() and compares the corrections it returns and the values
 * the records then hold. The table tests hand their rows to prüfen(), which runs each through
 * anwenden(): that presets a working record, applies the row's fields in their listed order and
 * sorts the results into correction lines and refused fields. The order matters because the checks
 * on group and step read the relation, state and date already stored. Later tests call the number
 * reader and importaufbaubilden() directly, without a table.
 */
#include "importregelfall.h"

#include "interchange/importfeldaufbau.h"
#include "interchange/importfeldzahl.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace verdanto {
namespace {

using namespace importregelfall;

// A row without .zeilen or .feldfehler still demands that there are none, since prüfen() compares
// with the empty default; a row without .erwartet checks nothing in the records. The "Zeile" of a
// message is not the index given to zeile(): field 50 reports Zeile 29 but lands in element 27.
// Relation 40 shows why order counts: it becomes 0 first, so group 21 is measured against limit 20
// of relation 0, not against the limit of the preset relation 7.
TEST(Importregel, KennzahlenUndGrenzen) {
    // Limits are checked on the number as read, before rounding and narrowing. Krankenkasse 35 is
    // stored, yet 35,4 is corrected although it would round to 35; 99999 is corrected, where a cut
    // to 16 bits would have left -31073. Accepted numbers round half to even: 2,5 gives 2 and 3,5
    // gives 4. Blanks are skipped ("1 2" is 12) and reading stops at a foreign character ("1e5" is
    // 1), both without a correction line, while "abc" is reported as corrected to 0.
    prüfen({
        {.name = "Land 17",
         .felder = {{4, "17"}},
         .zeilen = {"Datensatz 3, Bundesland (Zeile 2) korrigiert von 17 auf 0"},
         .erwartet = {zeile(2, 0)},
         .fallnummer = 3},
        {.name = "Land 170 eine Zeile",
         .felder = {{4, "170"}},
         .zeilen = {"Datensatz 3, Bundesland (Zeile 2) korrigiert von 170 auf 0"},
         .erwartet = {zeile(2, 0)},
         .fallnummer = 3},
        {.name = "Land 16", .felder = {{4, "16"}}, .zeilen = {}, .erwartet = {zeile(2, 16)}, .fallnummer = 3},
        {.name = "Verhältnis 40, dann Gruppe gegen 20",
         .felder = {{6, "40"}, {7, "21"}},
         .zeilen = {"Datensatz 1, Dienstverhältnis (Zeile 4) korrigiert von 40 auf 0",
                    "Datensatz 1, Vergütunggruppe (Zeile 5) korrigiert von 21 auf 0"},
         .erwartet = {zeile(4, 0), zeile(5, 0)},
         .verhältnis = 7},
        {.name = "Verhältnis 40, Gruppe 20 bleibt",
         .felder = {{6, "40"}, {7, "20"}},
         .zeilen = {"Datensatz 1, Dienstverhältnis (Zeile 4) korrigiert von 40 auf 0"},
         .erwartet = {zeile(4, 0), zeile(5, 20)},
         .verhältnis = 7},
        {.name = "Verhältnis 2 Gruppe 4",
         .felder = {{6, "2"}, {7, "4"}},
         .zeilen = {"Datensatz 1, Vergütunggruppe (Zeile 5) korrigiert von 4 auf 0"},
         .erwartet = {zeile(4, 3), zeile(5, 0)}},
        {.name = "Verhältnis 2 Gruppe 3",
         .felder = {{6, "2"}, {7, "3"}},
         .zeilen = {},
         .erwartet = {zeile(4, 2), zeile(5, 3)}},
        {.name = "Dienstbezeichnung 41 nur das eigene Feld",
         .felder = {{8, "41"}},
         .zeilen = {"Datensatz 1, Dienstbezeichnung (Zeile 6) korrigiert von 41 auf 0"},
         .erwartet = {zeile(6, 0), zeile(5, 5), zeile(3, 2)}},
        {.name = "Ortszuschlag 16 nur das eigene Feld",
         .felder = {{11, "16"}},
         .zeilen = {"Datensatz 1, Ortszuschlag (Zeile 9) korrigiert von 16 auf 0"},
         .erwartet = {zeile(8, 0), zeile(3, 2), zeile(5, 5)},
         .verhältnis = 15},
        {.name = "Ortszuschlag 12 bei Verhältnis 15",
         .felder = {{11, "12"}},
         .zeilen = {},
         .erwartet = {zeile(8, 6), zeile(3, 0)},
         .verhältnis = 15},
        {.name = "Ortszuschlag 12 bei Verhältnis 5",
         .felder = {{11, "12"}},
         .zeilen = {},
         .erwartet = {zeile(8, 12), zeile(3, 2)},
         .verhältnis = 5},
        {.name = "Kostenstelle -1",
         .felder = {{50, "-1"}},
         .zeilen = {"Datensatz 1, Kostenstelle (Zeile 29) korrigiert von -1 auf 0"},
         .erwartet = {zeile(27, 0)}},
        {.name = "Kostenstelle abc",
         .felder = {{50, "abc"}},
         .zeilen = {"Datensatz 1, Kostenstelle (Zeile 29) korrigiert von abc auf 0"},
         .erwartet = {zeile(27, 0)}},
        {.name = "Kostenstelle 99999 vor dem Verengen",
         .felder = {{50, "99999"}},
         .zeilen = {"Datensatz 1, Kostenstelle (Zeile 29) korrigiert von 99999 auf 0"},
         .erwartet = {zeile(27, 0)}},
        {.name = "Kostenstelle 1e5 ohne Exponent", .felder = {{50, "1e5"}}, .erwartet = {zeile(27, 1)}},
        {.name = "Kostenstelle 1 2", .felder = {{50, "1 2"}}, .erwartet = {zeile(27, 12)}},
        {.name = "Kennzahl halb zur geraden Zahl",
         .felder = {{50, "2,5"}, {51, "3,5"}},
         .erwartet = {zeile(27, 2), zeile(28, 4)}},
        {.name = "Kennzahl jenseits 64 Bit",
         .felder = {{50, "123456789012345678901234"}},
         .zeilen = {"Datensatz 1, Kostenstelle (Zeile 29) korrigiert von 123456789012345678901234 auf 0"},
         .erwartet = {zeile(27, 0)}},
        {.name = "Krankenkasse 35,4",
         .felder = {{55, "35,4"}},
         .zeilen = {"Datensatz 1, Krankenkasse (Zeile 34) korrigiert von 35.4 auf 0"},
         .erwartet = {zeile(46, 0)}},
        {.name = "Krankenkasse 35", .felder = {{55, "35"}}, .erwartet = {zeile(46, 35)}},
    });
}

// Unlike the codes above, amounts and hours that cannot be read or held are refused: the field
// number goes to feldfehler and no correction line appears. "1.234,56" fails for its two
// separators and 99999999999 for exceeding 32 bits. Hours are kept in units of 1/100000, so 38,5
// is 3850000, and 30000 fails because 3000000000 is above 2147483647.
TEST(Importregel, BeträgeStundenMerker) {
    // Some fields do more than store their number. Field 14 fills both value 9 and an entry of the
    // Stammsatz, a 1 in field 86 is stored as -1, and field 35 ignores its own text: "7" gives 4,
    // the start month of the context. Amounts round half to even, so 1234,5 becomes 1234 and
    // 1235,5 becomes 1236.
    prüfen({
        {.name = "Sonstige Bezüge und Teilzeit",
         .felder = {{34, "150000"}, {36, "2"}},
         .erwartet = {wert(19, 150000), zeile(21, 2)}},
        {.name = "Versorgungsabschlag und Freibetragskennzahl",
         .felder = {{38, "500"}, {39, "1"}},
         .erwartet = {wert(46, 500), zeile(23, 1)}},
        {.name = "Freibetrag: Feld 84 bleibt",
         .felder = {{40, "1000"}, {84, "2500"}},
         .erwartet = {wert(23, 2500)}},
        {.name = "U1 und U2",
         .felder = {{85, "0"}, {86, "1"}},
         .erwartet = {{Ort::u1, 0, 0}, {Ort::u2, 0, -1}}},
        {.name = "Stellenzulage zweimal",
         .felder = {{14, "12345"}},
         .erwartet = {wert(9, 12345), {Ort::besitzstand9, 0, 12345}}},
        {.name = "Wochenstunden", .felder = {{80, "38,5"}}, .erwartet = {wert(0, 3850000)}},
        {.name = "Stunden ohne Binärbruch",
         .felder = {{81, "19,25"}, {82, "21,7"}},
         .erwartet = {wert(1, 1925000), wert(2, 2170000)}},
        {.name = "Betrag halb abwärts gerade", .felder = {{10, "1234,5"}}, .erwartet = {wert(7, 1234)}},
        {.name = "Betrag halb aufwärts gerade", .felder = {{10, "1235,5"}}, .erwartet = {wert(7, 1236)}},
        {.name = "Betrag negativ", .felder = {{12, "-250"}}, .erwartet = {wert(8, -250)}},
        {.name = "Betrag mit Tausenderpunkt",
         .felder = {{10, "1.234,56"}},
         .erwartet = {wert(7, 0)},
         .feldfehler = {10}},
        {.name = "Betrag jenseits 32 Bit",
         .felder = {{10, "99999999999"}},
         .erwartet = {wert(7, 0)},
         .feldfehler = {10}},
        {.name = "Betrag aus Buchstaben", .felder = {{16, "abc"}}, .feldfehler = {16}},
        {.name = "Stunden jenseits 32 Bit", .felder = {{80, "30000"}}, .feldfehler = {80}},
        {.name = "Monat ist der Startmonat",
         .felder = {{35, "7"}},
         .erwartet = {zeile(20, 4)},
         .startmonat = 4},
    });
}

// A start month above 11 is corrected to 11, since months count from 0, but a negative or
// unreadable one is refused as a fault.
TEST(Importregel, StartmonatUndName) {
    // The name arrives as Latin-1, byte fc for "ü", and is compared as UTF-8. It is padded with
    // blanks or cut to 35 characters, and text before a tab is dropped. In the literal the hex
    // escape ends at the "l" only because that is no hex digit; a letter from a to f there would
    // need a split string.
    prüfen({
        {.name = "Startmonat 12",
         .felder = {{0, "12"}},
         .zeilen = {"Datensatz 1, Startmonat korrigiert von 12 auf 11"},
         .erwartet = {{Ort::startmonat, 0, 11}}},
        {.name = "Startmonat 3", .felder = {{0, "3"}}, .erwartet = {{Ort::startmonat, 0, 3}}},
        {.name = "Startmonat -1", .felder = {{0, "-1"}}, .feldfehler = {0}},
        {.name = "Startmonat a", .felder = {{0, "a"}}, .feldfehler = {0}},
        {.name = "Name mit Komma",
         .felder = {{1, "M\xfcller, Hans"}},
         .erwartet = {{Ort::name, 0, 0, "Müller, Hans                       "}}},
        {.name = "Name nach einem Tabulator",
         .felder = {{1, "Alt\tNeu"}},
         .erwartet = {{Ort::name, 0, 0, "Neu                                "}}},
        {.name = "Name mit 40 Zeichen",
         .felder = {{1, "1234567890123456789012345678901234567890"}},
         .erwartet = {{Ort::name, 0, 0, "12345678901234567890123456789012345"}}},
    });
}

// anwenden() presets the date 15.03.2011, so a row that expects this date proves that the field
// left the record alone. Empty text and "0" do so silently; a text of the wrong shape does so with
// a "nicht übernommen" line.
TEST(Importregel, Stufendatum) {
    // A bad month is replaced by 01 and the year kept, but a bad year replaces the whole date:
    // 05/1940 ends as 01.01.2000, so the month 05 is lost as well, although the message names only
    // the year.
    prüfen({
        {.name = "Monat 13",
         .felder = {{3, "13/1990"}},
         .zeilen = {"Datensatz 1, Dienstalter (Datum in Zeile 7) Monat korrigiert von 13 auf 01"},
         .erwartet = {datum("01.01.1990")}},
        {.name = "Monat 00",
         .felder = {{3, "00/1990"}},
         .zeilen = {"Datensatz 1, Dienstalter (Datum in Zeile 7) Monat korrigiert von 00 auf 01"},
         .erwartet = {datum("01.01.1990")}},
        {.name = "Jahr 1940",
         .felder = {{3, "05/1940"}},
         .zeilen = {"Datensatz 1, Dienstalter (Datum in Zeile 7) Jahr korrigiert von 1940 auf 2000"},
         .erwartet = {datum("01.01.2000")}},
        {.name = "Gültig", .felder = {{3, "05/1990"}}, .erwartet = {datum("01.05.1990")}},
        {.name = "Bindestrich",
         .felder = {{3, "05-1990"}},
         .zeilen = {"Datensatz 1, Dienstalter (Datum in Zeile 7) nicht übernommen: 05-1990"},
         .erwartet = {datum("15.03.2011")}},
        {.name = "Sechs Zeichen",
         .felder = {{3, "5/1990"}},
         .zeilen = {"Datensatz 1, Dienstalter (Datum in Zeile 7) nicht übernommen: 5/1990"},
         .erwartet = {datum("15.03.2011")}},
        {.name = "Buchstaben",
         .felder = {{3, "ab/cdef"}},
         .zeilen = {"Datensatz 1, Dienstalter (Datum in Zeile 7) nicht übernommen: ab/cdef"},
         .erwartet = {datum("15.03.2011")}},
        {.name = "Leer", .felder = {{3, ""}}, .erwartet = {datum("15.03.2011")}},
        {.name = "Null", .felder = {{3, "0"}}, .erwartet = {datum("15.03.2011")}},
    });
}

// Relation 0 (civil servants, pay table A) in May 2019: a step date 24 months back is step 1, 23
// months back step 0 (two years for the first step).
TEST(Importregel, StufeAusDemStufendatum) {
    // Start month 4 is May, and the year 2019 comes from anwenden(). Field 3 must come before
    // field 9, because the step is settled when field 9 is applied. The first two rows show the
    // imported date overruling the 5 in field 9; in the last one the preset 15.03.2011 does not,
    // and the 5 is stored.
    prüfen({
        {.name = "Datum 01 entscheidet",
         .felder = {{6, "0"}, {7, "0"}, {3, "05/2017"}, {9, "5"}},
         .erwartet = {zeile(7, 1)},
         .startmonat = 4},
        {.name = "23 Monate",
         .felder = {{6, "0"}, {7, "0"}, {3, "06/2017"}, {9, "5"}},
         .erwartet = {zeile(7, 0)},
         .startmonat = 4},
        {.name = "Ohne eigenes Datum zählt das Feld",
         .felder = {{6, "0"}, {7, "0"}, {9, "5"}},
         .erwartet = {zeile(7, 5)},
         .startmonat = 4},
    });
}

// The step count is that of this record's relation, state, group and start month: pay table A of
// state 0 has 8 steps for group 5 until March 2011 and 10 from April 2011; state 4 has 8 in 2019,
// state 5 has 11.
TEST(Importregel, StufenanzahlDiesesSatzes) {
    // Returns the stored step, or nothing as soon as any of the four fields yields a correction or
    // fault. Months count from 0, so 2 is March and 3 is April.
    const auto fall = [](int land, int startmonat, int jahr, const char* stufe) {
        Monatssatz m;
        Stammsatz s;
        Importkontext k{.startmonat = startmonat, .fallnummer = 2, .arbeitsjahr = jahr};
        const Importlayout& l = hislayout2007();
        // State, relation and group go in before the step, whose limit depends on them.
        for (const auto& [feld, text] : std::vector<std::pair<int, std::string>>{
                 {4, std::to_string(land)}, {6, "0"}, {7, "5"}, {9, stufe}})
            if (!importfeldanwenden(l, feld, text, k, m, s).empty()) return std::optional<int>{};
        return std::optional<int>{m.auswahlelement(7)};
    };
    EXPECT_EQ(fall(0, 2, 2011, "8"), 8);
    // The same state, relation, group and month passed with step 8 just above, so an empty result
    // here can only come from the step itself.
    EXPECT_EQ(fall(0, 2, 2011, "9"), std::nullopt);
    EXPECT_EQ(fall(0, 3, 2011, "10"), 10);
    EXPECT_EQ(fall(0, 3, 2011, "11"), std::nullopt);
    EXPECT_EQ(fall(4, 4, 2019, "8"), 8);
    EXPECT_EQ(fall(4, 4, 2019, "9"), std::nullopt);
    EXPECT_EQ(fall(5, 4, 2019, "11"), 11);
}

TEST(Importregel, StufeÜberDerAnzahl) {
    // Shows what the optional of the previous test hides: the step falls to 0 with one line, while
    // group 5 and element 3 keep their values.
    prüfen({{.name = "Stufe 9 bei 8 Stufen",
             .felder = {{4, "4"}, {6, "0"}, {7, "5"}, {9, "9"}},
             .zeilen = {"Datensatz 1, Altersstufe (Zeile 8) korrigiert von 9 auf 0"},
             .erwartet = {zeile(7, 0), zeile(5, 5), zeile(3, 2)},
             .startmonat = 4}});
}

// For every relation the largest group is stored and the next one corrected.
TEST(Importregel, GruppengrenzenJeVerhältnis) {
    const Importlayout& l = hislayout2007();
    for (int verhältnis = 0; verhältnis <= 37; ++verhältnis) {
        SCOPED_TRACE(verhältnis);
        // Read from the layout under test, so this loop proves that the check follows the table,
        // not that the table is right; the pairs given by hand below pin some of its entries.
        const int grenze = l.gruppengrenzen[static_cast<std::size_t>(verhältnis)];
        const Ergebnis stimmt =
            anwenden({.name = "", .felder = {{6, std::to_string(verhältnis)}, {7, std::to_string(grenze)}}});
        EXPECT_TRUE(stimmt.zeilen.empty());
        EXPECT_EQ(stimmt.m.auswahlelement(5), grenze);
        const Ergebnis darüber = anwenden(
            {.name = "", .felder = {{6, std::to_string(verhältnis)}, {7, std::to_string(grenze + 1)}}});
        ASSERT_EQ(darüber.zeilen.size(), 1u);
        EXPECT_EQ(darüber.m.auswahlelement(5), 0);
    }
    // Five relations by hand.
    const std::pair<int, int> vonhand[] = {{0, 20}, {11, 23}, {19, 4}, {26, 1}, {33, 16}};
    for (const auto& [verhältnis, grenze] : vonhand)
        EXPECT_EQ(l.gruppengrenzen[static_cast<std::size_t>(verhältnis)], grenze) << verhältnis;
    // A relation outside 0..37 that the record holds is not checked.
    const Ergebnis ohne = anwenden({.name = "", .felder = {{7, "99"}}, .verhältnis = 45});
    EXPECT_TRUE(ohne.zeilen.empty());
    EXPECT_EQ(ohne.m.auswahlelement(5), 99);
}

TEST(Importregel, FeldzahlLesen) {
    // Scale is the number of decimals kept: "38.5" at scale 5 gives 3850000. Halves go to the even
    // neighbour there too, so 0.000005 gives 0 and 0.000015 gives 2.
    const auto ganz = [](const char* t, int skala = 0) { return feldzahlganz(feldzahllesen(t), skala); };
    EXPECT_EQ(ganz("1e5"), 1);
    EXPECT_EQ(ganz(" - 1 2 . 5"), -12);
    EXPECT_EQ(ganz("+7"), 7);
    EXPECT_EQ(ganz(".5"), 0);
    EXPECT_EQ(ganz(".51"), 1);
    EXPECT_EQ(ganz("abc"), 0);
    EXPECT_EQ(ganz("38.5", 5), 3850000);
    EXPECT_EQ(ganz("0.000005", 5), 0);
    EXPECT_EQ(ganz("0.000015", 5), 2);
    // A number with too many digits gives no value at all instead of a shortened one.
    EXPECT_EQ(ganz("1234567890123456789"), std::nullopt);
    // einezahl() is stricter than feldzahlganz(): the text as a whole must be one number. "12a"
    // fails here, although a leading number is enough for feldzahlganz(), as "1e5" shows.
    EXPECT_TRUE(feldzahllesen("12.5").einezahl());
    EXPECT_FALSE(feldzahllesen("1.234.56").einezahl());
    EXPECT_FALSE(feldzahllesen("12a").einezahl());
    EXPECT_FALSE(feldzahllesen("-").einezahl());
    EXPECT_EQ(feldzahltext(feldzahllesen("-0")), "0");
}

TEST(Importregel, FeldnummernAusserhalbÄndernNichts) {
    Monatssatz m;
    Stammsatz s;
    Importkontext k;
    const Monatssatz vorher = m;
    // The layout has fields 0 to 86, so 87 is the first number past the end. An empty result means
    // neither correction nor fault.
    EXPECT_TRUE(importfeldanwenden(hislayout2007(), 87, "5", k, m, s).empty());
    EXPECT_TRUE(importfeldanwenden(hislayout2007(), -1, "5", k, m, s).empty());
    EXPECT_EQ(m, vorher);
}

TEST(Importaufbau, ZweiundneunzigZeilen) {
    const Importaufbau a = importaufbaubilden(hislayout2007());
    // 3 rows for the file format, 87 fields and 2 rows with a number only. Row z shows field z - 3
    // under the number z - 2, so row 89 is field 86 with the label "87".
    ASSERT_EQ(a.zellen.size(), 92u);
    EXPECT_EQ(hislayout2007().felder.size(), 87u);
    using Z = std::array<std::string, 3>;
    // The parentheses around Z{...} are needed: braces do not keep the macro from splitting its
    // arguments at the commas.
    EXPECT_EQ(a.zellen[0], (Z{"", "Dateivorspann", "Kein Vorspann"}));
    EXPECT_EQ(a.zellen[1], (Z{"", "Trennzeichen für Datenfelder", "; (Semikolon)"}));
    EXPECT_EQ(a.zellen[2], (Z{"", "Trennzeichen für Datensätze", "chr$(13) (Zeilenvorschub)"}));
    EXPECT_EQ(a.zellen[3], (Z{"1", "Angabe des Startmonats", "Jan. = 0, Febr. = 1 usw."}));
    EXPECT_EQ(a.zellen[6], (Z{"4", "Besoldungsdienstalter", "String \"MM/JJJJ\""}));
    EXPECT_EQ(a.zellen[89], (Z{"87", "U2 (Mutterschutz)", "nein = 0, ja = 1"}));
    EXPECT_EQ(a.zellen[90], (Z{"88", "", ""}));
    EXPECT_EQ(a.zellen[91], (Z{"89", "", ""}));
    for (int zeile = 3; zeile < 92; ++zeile)
        EXPECT_EQ(a.zellen[static_cast<std::size_t>(zeile)][0], std::to_string(zeile - 2));
}

} // namespace
} // namespace verdanto
