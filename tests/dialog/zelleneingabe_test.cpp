/*
 * Sends keys, clicks and Delete to a cell editor and checks the cell text, the cell that is
 * current afterwards and the values handed to the page. Builder functions state the rule sets; the
 * table of typing cases points at them, and a parameterized test builds an editor from each and
 * feeds it the key string one character at a time through Tipper. Separate tests cover what that
 * table does not show, such as mirroring, consumed keys, refused values, hidden rows and how a
 * text is read as a number. The last test sends real Qt key presses and a mouse click through a
 * window's grid into the same editor.
 */
#include "dialog/zelleneingabe.h"

#include "dialog/gitterraster_ansicht.h"
#include "dialog/tablett_fenster.h"
#include "dialog/zellentabelle.h"
#include "platform/qtumgebung.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace verdanto;
using namespace verdanto::test;

namespace {

// Rule sets as the grid pages state them; the cases below type into them.

Dezimalregel dezimal(bool komma, bool punkt, char zeichen) {
    // Built from a default object, so settings left out here, such as zweites and leerenüber, keep
    // their defaults until a rule set changes them afterwards.
    Dezimalregel d;
    d.komma = komma;
    d.punkt = punkt;
    d.zeichen = zeichen;
    return d;
}

// An empty bound leaves that side unchecked. A höchstlänge of 0 sets no length limit: the hours
// rules pass none and still accept six characters.
Enterregel prüfen(std::optional<double> mindestens, std::optional<double> höchstens, int höchstlänge = 0) {
    Enterregel e;
    e.art = Enterart::prüfen;
    e.mindestens = mindestens;
    e.höchstens = höchstens;
    e.höchstlänge = höchstlänge;
    return e;
}

// The walk covers the rows from erste to letzte, and nachletzter says what follows the last one.
// The column order matters for nächstespalte; the other callers leave it empty.
Bewegung abwärts(int erste, int letzte, Nachletzterzeile nachletzter, std::vector<int> spaltenfolge = {}) {
    Bewegung b;
    b.nächstezeile = true;
    b.erstezeile = erste;
    b.letztezeile = letzte;
    b.nachletzter = nachletzter;
    b.spaltenfolge = std::move(spaltenfolge);
    return b;
}

// Social-insurance figures: a comma types a point, a mark after more than 100 empties the cell;
// Enter checks by column and walks down rows 1 to 6, then on to the next of columns 1 to 3.
Zellregeln sozialversicherungsregeln() {
    // The four column rules are copied from this base, so what they share must be set before the
    // copies are made. A later change to basis would reach none of them.
    Zellregel basis;
    basis.vonzeile = 1;
    basis.tippen.dezimal = dezimal(true, true, '.');
    // The limit is tested when a mark is typed, not when a digit is. With "6700" in the cell the
    // point empties it, while "6700" followed by Enter is accepted.
    basis.tippen.dezimal.leerenüber = 100.0;
    basis.bewegung = abwärts(1, 6, Nachletzterzeile::nächstespalte, {1, 2, 3});
    basis.entfernenleert = true;
    Zellregel satz = basis, zusatz = basis, grenze = basis, sonst = basis;
    satz.spalten = {1};
    satz.enter = prüfen(1, 25, 5);
    zusatz.spalten = {2};
    zusatz.enter = prüfen(0, 5, 5);
    // Column 4 shares the check of column 3 but is missing from the column order 1, 2, 3. Enter in
    // row 6 of column 4 therefore goes to row 1 of column 1, the start of the order.
    grenze.spalten = {3, 4};
    grenze.enter = prüfen(400, 10000, 5);
    // No columns are named here, and the case in column 5 shows that this rule serves it. Without
    // bounds even "bes.Tab." passes, and the page gets the value 0.
    sonst.enter = prüfen(std::nullopt, std::nullopt);
    return {satz, zusatz, grenze, sonst};
}

// Special-payment percentages: comma or point type one decimal comma (a second empties the cell);
// German reading; rows hidden for blank labels are skipped, from the last row on to the other column.
Zellregeln prozentregeln() {
    Zellregel r;
    r.spalten = {1, 2};
    r.vonzeile = 1;
    r.tippen.dezimal = dezimal(true, true, ',');
    // The second comma empties the whole cell and is not typed itself: "1,5," ends as an empty
    // text.
    r.tippen.dezimal.zweites = Zweitesdezimalzeichen::leeren;
    r.tippen.dezimal.leerenüber = 100.0;
    // The upper bound lies above the 100 that leerenüber uses. "100,5" can be typed because 100 is
    // not more than 100, and it passes as 100.5; "101" passes as well, but 101,5 already standing
    // in the cell is emptied by Enter.
    r.enter = prüfen(0, 101, 7);
    r.enter.lesart = Lesart::deutsch;
    // Texts that start this way may exceed the seven characters. "100,0000" has eight and stays,
    // while "12,34567" also has eight and is emptied.
    r.enter.längenausnahme = "100,";
    r.bewegung = abwärts(1, 38, Nachletzterzeile::nächstespalte, {1, 2});
    r.entfernenleert = true;
    return {r};
}

// Church-tax defaults: column 1 takes one digit and mirrors it into column 4; columns 2, 3 and 5
// digits and one comma; column 4 takes no key; Enter does nothing; a click empties rows 5 to 21.
Zellregeln kirchensteuerregeln() {
    Zellregel satz;
    satz.spalten = {1};
    satz.vonzeile = 5;
    satz.biszeile = 21;
    // A digit replaces the text instead of being appended: "8" followed by the key 9 gives "9".
    // With Backspace switched off as well, typing cannot empty this column.
    satz.tippen.zifferersetzt = true;
    satz.tippen.rücktaste = false;
    satz.tippen.spiegelspalte = 4;
    satz.klickleert = true;
    // The copy takes over the row range 5 to 21 and the emptying by click. Its typing rule is then
    // reset to the defaults, or columns 2, 3 and 5 would inherit replacement and mirroring from
    // column 1.
    Zellregel zahl = satz;
    zahl.spalten = {2, 3, 5};
    zahl.tippen = Tippregel{};
    zahl.tippen.dezimal = dezimal(true, false, ',');
    // A second comma is dropped and typing goes on, so "3,,5" becomes "3,5". The point is no mark
    // here at all, which turns "0.30" into "030".
    zahl.tippen.dezimal.zweites = Zweitesdezimalzeichen::verschlucken;
    Zellregel spiegel = satz;
    spiegel.spalten = {4};
    spiegel.tippen = Tippregel{};
    // With digits, Backspace and marks all off, the column still has a rule. Its keys are
    // therefore consumed and do not fall through to the page as they would in a cell without one.
    spiegel.tippen.ziffern = false;
    spiegel.tippen.rücktaste = false;
    return {satz, zahl, spiegel};
}

// Civil servants' special payment: both marks type a comma; Enter only walks rows 6 to 36.
Zellregeln beamtensonderzahlungsregeln() {
    Zellregel r;
    // Columns 5 and 8 are left out on purpose of the walk and the typing: a key in column 5
    // changes nothing here and stays with the page.
    r.spalten = {1, 2, 3, 4, 6, 7, 9, 10, 11, 12};
    r.vonzeile = 6;
    r.biszeile = 36;
    r.tippen.dezimal = dezimal(true, true, ',');
    // This kind of Enter moves on without checking or handing anything over. Even "3,,5" stays as
    // it is, and the current cell goes from row 10 to row 11.
    r.enter.art = Enterart::weiter;
    // From row 36 the walk returns to row 6 in the same column, so no column order is needed.
    r.bewegung = abwärts(6, 36, Nachletzterzeile::erstezeile);
    return {r};
}

// Child benefit: digits only; at least 1, four characters; rows 1 to 6, then it stays.
Zellregeln kindergeldregeln() {
    Zellregel r;
    r.spalten = {1};
    r.vonzeile = 1;
    r.biszeile = 6;
    // No decimal mark is set, so a typed comma is dropped and "2,04" becomes "204". The four
    // characters then bound the amount from above: "12345" is emptied for its length, not its
    // value.
    r.enter = prüfen(1, std::nullopt, 4);
    r.bewegung = abwärts(1, 6, Nachletzterzeile::bleiben);
    r.klickleert = true;
    return {r};
}

// Pension levy: at most 80 and five characters; an invalid cell shows "0.00"; taken cells are bold.
Zellregeln umlageregeln() {
    Zellregel r;
    r.spalten = {1};
    r.vonzeile = 1;
    r.tippen.dezimal = dezimal(true, true, '.');
    // No movement is set, so the current cell stays where it is after Enter, whether the value is
    // taken or not.
    r.enter = prüfen(0, 80, 5);
    r.enter.ungültigtext = "0.00";
    r.enter.fett = true;
    return {r};
}

// Weekly hours: at least 1, cut to six characters, bold; a click empties and unbolds.
Zellregeln wochenstundenregeln() {
    Zellregel r;
    r.spalten = {1, 2, 3, 4, 5, 6};
    r.vonzeile = 1;
    r.tippen.dezimal = dezimal(true, true, '.');
    r.enter = prüfen(1, std::nullopt);
    // The text is cut before its value is read. "40.1234" becomes "40.123", and the page receives
    // 40.123, the same number that the cell shows.
    r.enter.kürzenauf = 6;
    r.enter.fett = true;
    r.klickleert = true;
    r.klickentfettet = true;
    return {r};
}

// Annual earnings, row 20 of column 4: the minus key starts a negative amount.
Zellregeln jahresarbeitsentgeltregeln() {
    Zellregel r;
    r.spalten = {4};
    r.vonzeile = 20;
    r.biszeile = 20;
    r.tippen.dezimal = dezimal(true, true, '.');
    // The minus key throws away the old text and starts again: "123" followed by "-1,5" gives
    // "-1.5".
    r.tippen.minusersetzt = true;
    r.enter = prüfen(std::nullopt, std::nullopt);
    r.enter.kürzenauf = 10;
    r.enter.fett = true;
    return {r};
}

// Types the keys: "\b" Backspace, "\r" Enter; records what reached the page.
struct Tipper {
    // The table must reach past row 38 and column 12, the highest ones that the rule sets name.
    Zellentabelle tabelle{40, 13};
    // Holds every value offered, including those the page refuses, because the callback records
    // first and answers afterwards.
    std::vector<Zellwert> übernommen;
    // The answer given to the editor: false plays a page that refuses the value.
    bool annehmen = true;

    // Returns the outcome of the last key, so the key whose outcome a test wants to check has to
    // stand last in the string.
    Eingabeergebnis tippen(const Zelleneingabe& e, const std::string& tasten) {
        Eingabeergebnis letztes;
        for (char c : tasten) {
            // The editor takes the key by reference and sets it to 0 when it consumes it, so each
            // key needs its own variable. The cast keeps bytes above 127 from becoming negative.
            int z = static_cast<unsigned char>(c);
            letztes = e.zeichen(tabelle, z, [this](const Zellwert& w) {
                übernommen.push_back(w);
                return annehmen;
            });
        }
        return letztes;
    }
};

// One row of the typing table: a start position and text, the keys, and the state expected
// afterwards.
struct Tippfall {
    const char* name;
    // A function rather than a finished rule set, so that the rules are built inside the test that
    // uses them.
    Zellregeln (*regeln)();
    int zeile;
    int spalte;
    const char* vorher;
    const char* tasten;
    const char* text; // of the starting cell afterwards
    int neuezeile;    // current cell afterwards
    int neuespalte;
    // Empty means that the page must not be called at all, which differs from {0}, where an empty
    // or wordy cell is handed over as 0.
    std::vector<double> werte; // handed to the page
};

// Where a text is refused, the expected cell is the starting one, because an invalid value keeps
// the current cell in place. The cases without "\r" test typing alone and expect no value. For
// "101,5" under the percentage rules, the comma finds 101 in the cell, which is more than 100, and
// empties it; the 5 then starts a new text, so "5" is left.
const Tippfall tippfälle[] = {
    {"SV: Komma wird Punkt", sozialversicherungsregeln, 5, 1, "", "5,5", "5.5", 5, 1, {}},
    {"SV: Enter speichert und geht eine Zeile weiter",
     sozialversicherungsregeln,
     5,
     1,
     "",
     "5,5\r",
     "5.5",
     6,
     1,
     {5.5}},
    {"SV: 399 als Grenze leert", sozialversicherungsregeln, 5, 3, "", "399\r", "", 5, 3, {}},
    {"SV: 6700 als Grenze", sozialversicherungsregeln, 5, 3, "", "6700\r", "6700", 6, 3, {6700}},
    {"SV: sechs Zeichen sind zu lang", sozialversicherungsregeln, 5, 3, "", "6700.5\r", "", 5, 3, {}},
    {"SV: Punkt nach mehr als 100 leert", sozialversicherungsregeln, 5, 3, "", "6700.", "", 5, 3, {}},
    {"SV: Punkt in leerer Zelle", sozialversicherungsregeln, 5, 1, "", ".5", ".5", 5, 1, {}},
    {"SV: Zeile 6 Spalte 4 springt auf Zeile 1 Spalte 1",
     sozialversicherungsregeln,
     6,
     4,
     "",
     "6150\r",
     "6150",
     1,
     1,
     {6150}},
    {"SV: Zeile 6 Spalte 1 springt auf Spalte 2", sozialversicherungsregeln, 6, 1, "", "3\r", "3", 1, 2, {3}},
    {"SV: 0.5 als Satz leert", sozialversicherungsregeln, 5, 1, "", "0.5\r", "", 5, 1, {}},
    {"SV: 26 als Satz leert", sozialversicherungsregeln, 5, 1, "", "26\r", "", 5, 1, {}},
    {"SV: Text ohne Zahl in freier Spalte",
     sozialversicherungsregeln,
     3,
     5,
     "bes.Tab.",
     "\r",
     "bes.Tab.",
     4,
     5,
     {0}},
    {"SV: Buchstaben werden nicht getippt", sozialversicherungsregeln, 5, 1, "", "1a-2", "12", 5, 1, {}},
    {"SV: Rücktaste", sozialversicherungsregeln, 5, 1, "", "123\b\b4", "14", 5, 1, {}},
    {"SV: Rücktaste in leerer Zelle", sozialversicherungsregeln, 5, 1, "", "\b\b", "", 5, 1, {}},

    {"Prozent: 101 wird übernommen", prozentregeln, 5, 1, "", "101\r", "101", 6, 1, {101}},
    {"Prozent: 100,5 wird übernommen", prozentregeln, 5, 1, "", "100,5\r", "100,5", 6, 1, {100.5}},
    {"Prozent: Punkt tippt das Komma", prozentregeln, 5, 1, "", "12.5", "12,5", 5, 1, {}},
    {"Prozent: Komma nach 101 leert", prozentregeln, 5, 1, "", "101,", "", 5, 1, {}},
    {"Prozent: zweites Komma leert", prozentregeln, 5, 1, "", "1,5,", "", 5, 1, {}},
    {"Prozent: Minus zählt nicht", prozentregeln, 5, 1, "", "-5", "5", 5, 1, {}},
    {"Prozent: leere Zelle gibt 0", prozentregeln, 5, 1, "", "\r", "", 6, 1, {0}},
    {"Prozent: Komma nach 101 beginnt neu", prozentregeln, 5, 1, "", "101,5", "5", 5, 1, {}},
    {"Prozent: 101,5 in der Zelle leert", prozentregeln, 5, 1, "101,5", "\r", "", 5, 1, {}},
    {"Prozent: acht Zeichen leeren", prozentregeln, 5, 1, "", "12,34567\r", "", 5, 1, {}},
    {"Prozent: 100, mit vier Stellen bleibt", prozentregeln, 5, 1, "", "100,0000\r", "100,0000", 6, 1, {100}},
    {"Prozent: gezeigter Wert deutsch gelesen", prozentregeln, 5, 1, "90,0000", "\r", "90,0000", 6, 1, {90}},
    {"Prozent: Zeile 38 springt in die andere Spalte", prozentregeln, 38, 1, "", "5\r", "5", 1, 2, {5}},
    {"Prozent: Zeile 38 Spalte 2 springt in Spalte 1", prozentregeln, 38, 2, "", "5\r", "5", 1, 1, {5}},

    {"KiSt: Ziffer ersetzt Spalte 1 und spiegelt", kirchensteuerregeln, 10, 1, "8", "9", "9", 10, 1, {}},
    {"KiSt: Spalte 1 nimmt kein Komma", kirchensteuerregeln, 10, 1, "8", ",\b", "8", 10, 1, {}},
    {"KiSt: Deckel 3,5", kirchensteuerregeln, 10, 2, "", "3,5", "3,5", 10, 2, {}},
    {"KiSt: zweites Komma verschluckt", kirchensteuerregeln, 10, 3, "", "3,,5", "3,5", 10, 3, {}},
    {"KiSt: was getippt ist, bleibt", kirchensteuerregeln, 10, 2, "", "5", "5", 10, 2, {}},
    {"KiSt: Punkt zählt nicht", kirchensteuerregeln, 10, 5, "", "0.30", "030", 10, 5, {}},
    {"KiSt: Spalte 4 nimmt nichts", kirchensteuerregeln, 10, 4, "9", "5\b", "9", 10, 4, {}},
    {"KiSt: Enter tut nichts", kirchensteuerregeln, 10, 2, "4", "\r", "4", 10, 2, {}},
    {"KiSt: Kopfzeile ist Sache der Seite", kirchensteuerregeln, 4, 2, "Kappung", "5", "Kappung", 4, 2, {}},

    {"BSZ: Punkt wird Komma", beamtensonderzahlungsregeln, 10, 1, "", "1.5", "1,5", 10, 1, {}},
    {"BSZ: Enter auf Zeile 36 geht auf 6", beamtensonderzahlungsregeln, 36, 9, "7", "\r", "7", 6, 9, {}},
    {"BSZ: Enter geht weiter ohne Übernahme",
     beamtensonderzahlungsregeln,
     10,
     2,
     "3,,5",
     "\r",
     "3,,5",
     11,
     2,
     {}},
    {"BSZ: Spalte 5 gehört der Seite", beamtensonderzahlungsregeln, 10, 5, "", "12", "", 10, 5, {}},

    {"Kindergeld: 204", kindergeldregeln, 1, 1, "", "204\r", "204", 2, 1, {204}},
    {"Kindergeld: Komma zählt nicht", kindergeldregeln, 1, 1, "", "2,04", "204", 1, 1, {}},
    {"Kindergeld: 0 leert", kindergeldregeln, 1, 1, "", "0\r", "", 1, 1, {}},
    {"Kindergeld: 12345 leert", kindergeldregeln, 1, 1, "", "12345\r", "", 1, 1, {}},
    {"Kindergeld: Zeile 6 bleibt", kindergeldregeln, 6, 1, "", "225\r", "225", 6, 1, {225}},

    {"Umlage: 33.5", umlageregeln, 3, 1, "", "33,5\r", "33.5", 3, 1, {33.5}},
    {"Umlage: 81 zeigt 0.00", umlageregeln, 3, 1, "", "81\r", "0.00", 3, 1, {}},
    {"Umlage: 123456 zeigt 0.00", umlageregeln, 3, 1, "", "123456\r", "0.00", 3, 1, {}},

    {"Stunden: auf sechs Zeichen gekürzt",
     wochenstundenregeln,
     2,
     3,
     "",
     "40.1234\r",
     "40.123",
     2,
     3,
     {40.123}},
    {"Stunden: unter 1 leert", wochenstundenregeln, 2, 3, "", "0.5\r", "", 2, 3, {}},
    {"Stunden: 39,5", wochenstundenregeln, 2, 1, "", "39,5\r", "39.5", 2, 1, {39.5}},

    {"JAE: Minus beginnt neu", jahresarbeitsentgeltregeln, 20, 4, "123", "-1,5\r", "-1.5", 20, 4, {-1.5}},
    {"JAE: auf zehn Zeichen gekürzt",
     jahresarbeitsentgeltregeln,
     20,
     4,
     "",
     "123456789012\r",
     "1234567890",
     20,
     4,
     {1234567890}},
};

// GoogleTest finds this overload through the namespace of Tippfall and prints the case name in a
// failure. Without it the output would be the raw bytes of the struct.
void PrintTo(const Tippfall& f, std::ostream* aus) {
    *aus << f.name;
}

// Carries no state of its own; GetParam() supplies the row of the table, and each test builds a
// new editor and table.
class Tippen : public ::testing::TestWithParam<Tippfall> {};

// The text is checked at the starting cell, not at the current one, since an accepted Enter may
// have moved on.
TEST_P(Tippen, GibtTextZelleUndUebernahme) {
    const Tippfall& f = GetParam();
    Zelleneingabe eingabe(f.regeln());
    Tipper t;
    t.tabelle.zellesetzen(f.zeile, f.spalte);
    t.tabelle.textsetzen(f.zeile, f.spalte, f.vorher);
    t.tippen(eingabe, f.tasten);
    EXPECT_EQ(t.tabelle.text(f.zeile, f.spalte), f.text);
    EXPECT_EQ(t.tabelle.zeile(), f.neuezeile);
    EXPECT_EQ(t.tabelle.spalte(), f.neuespalte);
    std::vector<double> werte;
    // Each value handed over must name the starting cell although the current cell moves, and its
    // text must be the one left in the cell, so a shortened entry arrives in its shortened form.
    for (const Zellwert& w : t.übernommen) {
        werte.push_back(w.wert);
        EXPECT_EQ(w.zeile, f.zeile);
        EXPECT_EQ(w.spalte, f.spalte);
        EXPECT_EQ(w.text, f.text);
    }
    // Compares the numbers exactly and also their count, so a value handed over twice fails too.
    EXPECT_EQ(werte, f.werte);
}

// GoogleTest allows only letters, digits and underscores in these names, and the case names
// contain spaces, colons and commas. The index, counted from 0, gives a valid and unique name
// instead.
INSTANTIATE_TEST_SUITE_P(Seitenregeln, Tippen, ::testing::ValuesIn(tippfälle),
                         [](const ::testing::TestParamInfo<Tippfall>& info) {
                             return "Fall" + std::to_string(info.index);
                         });

TEST(Zelleneingabe, SpalteEinsWirdInSpalteVierGespiegelt) {
    Zelleneingabe e(kirchensteuerregeln());
    Tipper t;
    t.tabelle.zellesetzen(11, 1);
    t.tippen(e, "8");
    EXPECT_EQ(t.tabelle.text(11, 4), "8");
    // The 9 replaces the 8 in both columns; the x changes neither of them.
    t.tippen(e, "9x");
    EXPECT_EQ(t.tabelle.text(11, 1), "9");
    EXPECT_EQ(t.tabelle.text(11, 4), "9");
    // Even a key that changes nothing mirrors: column 4 always shows column 1.
    t.tabelle.textsetzen(11, 4, "");
    // Backspace is off in column 1, so the text stays "9", yet the key still restores the emptied
    // column 4.
    t.tippen(e, "\b");
    EXPECT_EQ(t.tabelle.text(11, 4), "9");
}

// The key variable tells the caller whether the editor took the key: 0 means that nobody else may
// act on it, an unchanged value leaves it to the page. Being ignored by a rule and having no rule
// are therefore different results.
TEST(Zelleneingabe, GenommeneTastenGehenNirgendwoSonstHin) {
    Zelleneingabe e(kirchensteuerregeln());
    Zellentabelle tabelle(25, 6);
    tabelle.zellesetzen(10, 4);
    int zeichen = '5';
    EXPECT_EQ(e.zeichen(tabelle, zeichen).art, Eingabeart::ignoriert);
    EXPECT_EQ(zeichen, 0);
    tabelle.zellesetzen(2, 2); // a header row: the page decides
    zeichen = '5';
    EXPECT_EQ(e.zeichen(tabelle, zeichen).art, Eingabeart::keine);
    EXPECT_EQ(zeichen, '5');
}

// A refusal is not the same as an invalid text: the text "12.5" stays for correction, but the cell
// is not made bold.
TEST(Zelleneingabe, AbgelehnterWertBehaeltTextFettUndZelle) {
    Zelleneingabe e(umlageregeln());
    Tipper t;
    t.annehmen = false;
    t.tabelle.zellesetzen(3, 1);
    EXPECT_EQ(t.tippen(e, "12.5\r").art, Eingabeart::abgelehnt);
    EXPECT_EQ(t.tabelle.text(3, 1), "12.5");
    EXPECT_FALSE(t.tabelle.fett(3, 1));
    // The refused value was still offered exactly once.
    ASSERT_EQ(t.übernommen.size(), 1u);

    // A page may write its own format over the text it took.
    Zelleneingabe w(umlageregeln());
    Zellentabelle tabelle(5, 3);
    tabelle.zellesetzen(2, 1);
    for (char c : std::string("7\r")) {
        int z = c;
        // The callback runs in the middle of the Enter handling. The editor must not write its own
        // "7" back afterwards, but it still sets the bold type on the cell.
        w.zeichen(tabelle, z, [&](const Zellwert& wert) {
            tabelle.textsetzen(wert.zeile, wert.spalte, "7,00");
            return true;
        });
    }
    EXPECT_EQ(tabelle.text(2, 1), "7,00");
    EXPECT_TRUE(tabelle.fett(2, 1));
}

TEST(Zelleneingabe, EnterUeberspringtVerborgeneZeilen) {
    Zelleneingabe e(prozentregeln());
    Tipper t;
    // Row 1, where the next column would normally start, is hidden as well, so the jump to the
    // other column has to search for its first visible row.
    for (int z = 1; z <= 25; ++z)
        t.tabelle.zeilesichtbarsetzen(z, false);
    t.tabelle.zeilesichtbarsetzen(30, false);
    // With rows 1 to 25 and 30 hidden, row 29 goes to 31. Row 38 leads to row 1 of the other
    // column, which is hidden, and on to row 26.
    const struct {
        int zeile, spalte, neuezeile, neuespalte;
    } fälle[] = {{26, 1, 27, 1}, {29, 1, 31, 1}, {38, 1, 26, 2}, {38, 2, 26, 1}};
    for (const auto& f : fälle) {
        t.tabelle.zellesetzen(f.zeile, f.spalte);
        t.tippen(e, "5\r");
        EXPECT_EQ(t.tabelle.zeile(), f.neuezeile) << f.zeile;
        EXPECT_EQ(t.tabelle.spalte(), f.neuespalte) << f.zeile;
    }
}

TEST(Zelleneingabe, EntfernenUndKlickLeeren) {
    Zelleneingabe sv(sozialversicherungsregeln());
    Zellentabelle tabelle(8, 6);
    tabelle.zellesetzen(4, 2);
    tabelle.textsetzen(4, 2, "1.7");
    // The code of the Delete key. Like the typed characters it is passed by reference and is 0
    // once the editor has used it.
    int taste = 46;
    EXPECT_EQ(sv.taste(tabelle, taste).art, Eingabeart::geleert);
    EXPECT_EQ(taste, 0);
    EXPECT_EQ(tabelle.text(4, 2), "");
    taste = 45; // Insert is not the editor's
    EXPECT_EQ(sv.taste(tabelle, taste).art, Eingabeart::keine);
    EXPECT_EQ(taste, 45);
    // These rules do not set klickleert, so a click is no business of the editor.
    EXPECT_EQ(sv.klick(tabelle, 4, 2).art, Eingabeart::keine);

    Zelleneingabe kist(kirchensteuerregeln());
    Zellentabelle k(25, 6);
    // Rows 5 and 21 are the inclusive ends of the range, and rows 4 and 22 lie just outside it.
    // Column 4 refuses keys but is emptied by a click; column 0 belongs to none of the rules.
    const struct {
        int zeile, spalte;
        bool leert;
    } klicks[] = {{5, 1, true}, {21, 5, true}, {12, 4, true}, {4, 2, false}, {22, 3, false}, {10, 0, false}};
    for (const auto& f : klicks) {
        k.textsetzen(f.zeile, f.spalte, "9");
        kist.klick(k, f.zeile, f.spalte);
        EXPECT_EQ(k.text(f.zeile, f.spalte), f.leert ? "" : "9") << f.zeile << "/" << f.spalte;
    }
    taste = 46; // no Delete on that page
    k.zellesetzen(10, 2);
    EXPECT_EQ(kist.taste(k, taste).art, Eingabeart::keine);

    Zelleneingabe stunden(wochenstundenregeln());
    Zellentabelle s(5, 8);
    s.textsetzen(2, 2, "39.5");
    // The cell must be bold beforehand, or the check that the click removes the bold type would
    // prove nothing.
    s.fettsetzen(2, 2, true);
    stunden.klick(s, 2, 2);
    EXPECT_EQ(s.text(2, 2), "");
    EXPECT_FALSE(s.fett(2, 2));
}

// Reading with Lesart::punkt takes the number at the start and ignores the rest: "12.5x" is 12.5,
// "82,1400" stops at the comma with 82, and a text without a leading number is 0. Lesart::deutsch
// reads the comma as the decimal mark and gives no value for "3,,5" or a lone comma. Blank text is
// 0 in both examples, and a number too large for a double gives no value.
TEST(Zelleneingabe, WertlesenNachLesart) {
    const struct {
        const char* text;
        Lesart lesart;
        std::optional<double> wert;
    } fälle[] = {{"", Lesart::punkt, 0.0},
                 {"  ", Lesart::deutsch, 0.0},
                 {"12.5x", Lesart::punkt, 12.5},
                 {"82,1400", Lesart::punkt, 82.0},
                 {"82,1400", Lesart::deutsch, 82.14},
                 {"3,,5", Lesart::deutsch, std::nullopt},
                 {",", Lesart::deutsch, std::nullopt},
                 {"5,", Lesart::deutsch, 5.0},
                 {"1e999", Lesart::punkt, std::nullopt},
                 {"bes.Tab.", Lesart::punkt, 0.0}};
    for (const auto& f : fälle)
        EXPECT_EQ(zellwertlesen(f.text, f.lesart), f.wert) << f.text;
}

// A lone comma must not pass as 0 the way an empty cell does; it is emptied and the page is not
// called.
TEST(Zelleneingabe, DeutschUngueltigerTextIstUngueltig) {
    Zelleneingabe e(prozentregeln());
    Tipper t;
    t.tabelle.zellesetzen(3, 2);
    t.tabelle.textsetzen(3, 2, ",");
    EXPECT_EQ(t.tippen(e, "\r").art, Eingabeart::ungültig);
    EXPECT_EQ(t.tabelle.text(3, 2), "");
    EXPECT_TRUE(t.übernommen.empty());
}

// The dialog's grid hands the keys of a real key press to the page, which types with the editor.
class Tippseite : public Tablettseite {
public:
    // Rules for column 1, rows 1 to 6, so the grid below needs seven rows or more and two columns.
    Zelleneingabe eingabe{kindergeldregeln()};
    std::vector<Zellwert> übernommen;
    void aufbauen(Tablett&) override {}
    // The key goes on by reference, so the 0 that marks a consumed key gets back to the grid.
    void gitterzeichen(Tablett& t, int& zeichen) override {
        Gitterraster raster(t.gitter1());
        eingabe.zeichen(raster, zeichen, [this](const Zellwert& w) {
            übernommen.push_back(w);
            return true;
        });
    }
    // The outcome is not needed here; the editor empties the cell through the adapter by itself.
    void gitterklick(Tablett& t, int zeile, int spalte) override {
        Gitterraster raster(t.gitter1());
        eingabe.klick(raster, zeile, spalte);
    }
};

class Gittertippen : public QtTest {};

// Follows a key from the widget through the window and the page to the editor, and the changed
// text back into the grid.
TEST_F(Gittertippen, TastenDesGittersErreichenDenEditor) {
    Tablett t(84);
    Tippseite seite;
    t.seitesetzen(&seite);
    ui::Gitter& g = t.gitter1();
    g.zeilensetzen(8);
    g.spaltensetzen(3);
    g.lagesetzen(0, 0, 3000, 2400);
    g.sichtbarsetzen(true);
    t.show();
    g.zeilesetzen(1);
    g.spaltesetzen(1);
    // The x is dropped on this way too, which leaves "204".
    zeichentippen(g, "2x04");
    EXPECT_EQ(g.text(1, 1), "204");
    tastesenden(g, Qt::Key_Return, "\r");
    ASSERT_EQ(seite.übernommen.size(), 1u);
    EXPECT_EQ(seite.übernommen[0].wert, 204);
    EXPECT_EQ(g.zeile(), 2);
    // Enter has moved the current cell to row 2, so these digits land there and Backspace leaves
    // the "1".
    zeichentippen(g, "19");
    tastesenden(g, Qt::Key_Backspace, "\b");
    EXPECT_EQ(g.text(2, 1), "1");

    // A click on the filled cell empties it, as the page's rule says.
    const int y = g.massstab().pixel(g.zeilenhöhe(0)) + g.massstab().pixel(g.zeilenhöhe(1)) / 2;
    const int x = g.massstab().pixel(g.spaltenbreite(0)) + g.massstab().pixel(g.spaltenbreite(1)) / 2;
    mausklick(g, QPoint(x, y));
    EXPECT_EQ(g.zeile(), 1);
    EXPECT_EQ(g.text(1, 1), "");
    // The page is declared after the window and so is destroyed before it. The window must let go
    // of the pointer first.
    t.seitesetzen(nullptr);
}

} // namespace
