#pragma once
// The pay tables the program ships, kept as text: each published table is a file of lines
// "group,step,amount_eur" (euro with two decimals, as printed in the source), and one plan says which
// rows of which tariff areas each table fills in which months. The build turns them into the tariff
// month files; nothing here is read by the running program.
//
// The plan is a text of lines, '#' starts a comment:
//   bereiche <area> ...                   areas whose rows the federal civil servants' tables (a, b, c,
//                                         w, r, anw) and the family allowance fill
//   bereiche <table> <area> ...           areas whose rows one table with areas of its own fills (a
//                                         state's table A or an employee table; each named once)
//   <table> <position> <group> [+<name>] [fz|fz+]
//                                         a row of pay table a, b, c, w, r or anw (the federal civil
//                                         servants' tables A, B, C, W and R, and the candidates' base
//                                         amounts, relation 5, rows from 52, positions 1-8) or of a
//                                         state's table A (a_bayern, a_hessen: relation 0, rows from 1,
//                                         positions 1-21): its position and the source group;
//                                         +<name> adds the increase <group>,<name> of the increase table
//                                         to every step; fz = the row takes the family allowance (federal
//                                         tables only); fz+ = it takes it with the child increases of its
//                                         group (A 2 to A 5), and only from a familienzuschlag line that
//                                         names them
//   <employee table> <position> <group> [spalte=<n>]
//                                         a row of an employee table, position = option of the
//                                         relation's pay-group list + 1, as the lookup reads it:
//                                           tvoed_bund  TVöD Bund, relation 10, rows from 160, positions 1-20
//                                           tvl         TV-L, relation 11, from 180, 1-20
//                                           tvoed_vka   TVöD VKA, relation 12, from 200, 1-20
//                                           tvoed_p     TVöD VKA care (P), relation 13, from 220, 1-20
//                                           tvoed_s     TVöD VKA social and educational service (S),
//                                                       relation 14, from 240, 1-24; positions 21 to
//                                                       24 lie at rows 435 to 438 of the area
//                                           tvaoed_bbig_bund, tvaoed_bbig_vka, tvaoed_pflege
//                                                       trainees, relation 20, from 360, 1-10; the
//                                                       three share the relation's rows, each in its
//                                                       own areas
//                                         Step 1 goes to column n (0 unless given): the TV-L row of
//                                         Entgeltgruppe 9 holds 9a from column 6. Several groups may
//                                         share a position; a month in which two of them would fill
//                                         the same cell stops the build.
//   tabelle <table> <from> <to> <file> [erhöhungen=<file>] [nur=<group>,...] [ohne=<group>,...]
//           [ohnebereiche=<area>,...]     the rows of <table> (a letter or an employee table) from month
//                                         <from> to <to> (yyyy-mm), all of them or only / all but the
//                                         groups named, in the table's areas or all but those named
//   familienzuschlag <from> <to> <file> [erhöhungen=<file>]
//                                         family allowance of the rows marked fz; erhöhungen= names the
//                                         child increases of A 2 to A 5 (lines "<group>,child1_increment"
//                                         and "<group>,child2plus_increment") for the rows marked fz+
// erhöhungen= of a tabelle line belongs to the civil servants' tables only. A civil servants' group
// with steps "1", "2", ... fills columns 0, 1, ...; a group with an empty step (a fixed salary) fills
// column 0. In a state's table a group may begin after step 1 (a Bavarian A 13 begins at step 4),
// step k in column k - 1 and the columns before it empty; the steps it has follow each other. An employee
// group has steps "1" to "6" (a trainee's step is the training year), step k in column n + k - 1 (n from
// spalte=); it may begin after step 1 (Entgeltgruppe 1 has no step 1), but the steps it has follow each other
// and rise. Every group a row asks for must be in the table; nur= and ohne= name the ones a table lacks. Two
// tables that would write the same row of the same area in one month stop the build.

#include <compare>
#include <cstdint>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace verdanto {

// A source that cannot be used: the text names the file, the line and what is wrong.
class Tarifquellenfehler : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Tarifmonat {
    int jahr = 0;
    int monat = 0; // 1..12
    auto operator<=>(const Tarifmonat&) const = default;
};

// "2019-04", as the plan writes months.
std::string monattext(const Tarifmonat& monat);

// One published table: amounts in cents by group and step; the step is empty for fixed salaries.
struct Quelltabelle {
    std::string name;
    std::map<std::pair<std::string, std::string>, std::int32_t> beträge;
    std::map<std::pair<std::string, std::string>, int> zeilen; // line of each amount in the file

    // nullptr when the table has no such cell.
    const std::int32_t* betrag(const std::string& gruppe, const std::string& stufe) const;
};

// Reads a table; `name` is the file name the messages give.
Quelltabelle quelltabelleauslesen(std::string_view text, const std::string& name);

struct Planzeile {
    std::string tabelle;      // the table's word in the plan: "a", "a_hessen", "tvoed_vka" ...
    int dienstverhältnis = 0; // 0 A, 1 B, 2 C, 3 W, 4 R, 5 candidates; 10 TVöD Bund, 11 TV-L,
                              // 12 TVöD VKA, 13 P, 14 S, 20 trainees
    int position = 0;         // grade within the table, from 1
    std::string gruppe;
    std::string erhöhung; // row name in the increase table, empty for none
    bool familienzuschlag = false;
    bool kindererhöhung = false; // fz+: with the child increases of its group
    int spalte = 0;              // column of step 1 (employee rows: spalte=<n>)
    int planzeile = 0;           // line of the plan, for messages
};

enum class Quellart { tabelle, familienzuschlag };

struct Planquelle {
    Quellart art = Quellart::tabelle;
    std::string tabelle; // the pay table filled (art tabelle), as Planzeile::tabelle
    int dienstverhältnis = 0;
    Tarifmonat von;
    Tarifmonat bis;
    std::string datei;
    std::string zusatzdatei; // increase table; for the family allowance the child increases
    std::set<std::string> nur;
    std::set<std::string> ohne;
    std::set<int> ohnebereiche;
    int planzeile = 0;

    bool füllt(const Planzeile& zeile) const {
        return zeile.tabelle == tabelle && ohne.count(zeile.gruppe) == 0 &&
               (nur.empty() || nur.count(zeile.gruppe) != 0);
    }
};

struct Tarifplan {
    std::string name;                                      // file name, for messages
    std::vector<int> bereiche;                             // civil servants' tables and family allowance
    std::map<std::string, std::vector<int>> tarifbereiche; // employee table -> its areas
    std::vector<Planzeile> zeilen;
    std::vector<Planquelle> quellen;

    // The areas whose rows a table fills (its word in the plan); an empty word (the family
    // allowance) gives the civil servants' areas.
    const std::vector<int>& bereichefür(const std::string& tabelle) const;
};

// Whether the table (its word in the plan) fills the areas of its own "bereiche <table>" line: a
// state's table and the employee tables. The federal civil servants' tables share "bereiche".
bool eigenebereiche(const std::string& tabelle);

// Whether the rows of the relation are an employee table (steps 1 to 6, no family allowance): TVöD,
// TV-L, the P and S tables and the trainees.
bool angestelltentabelle(int dienstverhältnis);

// Reads and checks a plan: areas 0..17, positions inside their table and each used once, months of the
// program years with from <= to, no two sources for the same table and month, areas named for every
// table used, and areas left out by a source among its table's areas. Two different tables writing
// the same row are found only when the months are built (tarifmonate.h).
Tarifplan tarifplanauslesen(std::string_view text, const std::string& name);

} // namespace verdanto
