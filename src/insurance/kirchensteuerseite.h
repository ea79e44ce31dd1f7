#pragma once
// The church-tax defaults page of the working year: per state the church-tax rate, the cap, the
// rate on flat-rate wage tax levied from all employees and the monthly minimum, and whether flat-rate
// church tax is levied from all employees or from church members only. The grid shows the year's
// table; "Schließen" checks every cell and stores all of them or, with a message, none; "Vorgaben"
// writes the year's defaults.
//
// Grid rows 5 to 21 are the states 0 to 16 (state 17 has no row). Columns 1 to 5: rate, cap, flat
// rate for all, flat rate for church members (the rate again, not stored), minimum.
// On file (Kirchensteuervorgabe): the rate in whole percent, the cap in tenths of a percent, the flat
// rate in whole percent below 11 and in tenths from 11 on, the minimum in cents.

#include "basis/dienste.h"
#include "basis/satzdatei.h"
#include "casefiles/jahresparameter.h"
#include "dialog/zelleneingabe.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <variant>

namespace verdanto {

inline constexpr int kirchensteuerseitencode = 85;
inline constexpr int kirchensteuerländer = 17;    // state codes 0 to 16 have a row
inline constexpr int kirchensteuererstezeile = 5; // the grid row of state 0
inline constexpr int kirchensteuerspalten = 5;    // grid columns 1 to 5
inline constexpr int kirchensteuerkonfessionsspalte = 4;
inline constexpr Farbwert kirchensteuerhellgrün = rgbfarbe(192, 255, 192);
inline constexpr Farbwert kirchensteuerweiss = rgbfarbe(255, 255, 255);

// The texts of grid columns 1 to 5 (at 0 to 4) of the states 0 to 16.
using Kirchensteuerzellen = std::array<std::array<std::string, kirchensteuerspalten>, kirchensteuerländer>;

// The cells as the page shows the church-tax table of the year: "9", "3,5", "5,5", "9", "0,30".
Kirchensteuerzellen kirchensteuerzellen(const Jahresparameter& p);

// The grid row of the case's state; nullopt for a state without a row (17).
std::optional<int> kirchensteuerfallzeile(int land);

// The background of a cell of the case's row: light green, except the flat-rate column that does not
// apply under the chosen option (column 3 when only church members pay it, column 4 otherwise).
Farbwert kirchensteuerzellfarbe(int spalte, bool nurkonfessionsangehörige);

// What typing does in the grid: column 1 takes one digit, which replaces the cell and shows in
// column 4 too; columns 2, 3 and 5 take digits, one comma and Backspace; column 4 takes nothing;
// Enter does nothing; a click empties a cell of rows 5 to 21.
Zellregeln kirchensteuerzellregeln();

// The checked values of the page: per state rate (whole percent), cap (tenths), flat rate for all
// (tenths of a percent) and minimum (cents).
struct Kirchensteuerwerte {
    std::array<std::array<std::int16_t, 4>, kirchensteuerländer> länder{};
};

struct Kirchensteuerfehler {
    int land = 0;
    int spalte = 0; // grid column 1 to 5
    std::string meldung;
};

// Checks every cell: rate a whole number 0 to 10; cap 0 to 4,0 with one decimal; flat rate 0 or 1,0
// to 10,0 with one decimal; minimum 0,00 to 9,99 euros. An empty cell is 0. The first cell outside
// gives its message, naming the state and the column.
std::variant<Kirchensteuerwerte, Kirchensteuerfehler>
kirchensteuerzellenprüfen(const Kirchensteuerzellen& zellen,
                          const std::function<std::string(int land)>& landname);

inline constexpr const char* kirchensteuermeldungstitel = "Kirchensteuer";

// Stores the checked values as the record of `jahr`: states 0 to 16, columns 0 to 3, and the choice
// (-1 church members only, 0 all employees). Row 17 and the reserved columns keep what the record on
// file holds. The flat rate goes on file in whole percent when it is whole, else in tenths. The buffer
// and the table of the year take the record once it is written.
void kirchensteuerspeichern(Jahresparameter& p, Satzdatei& datei, int jahr, const Kirchensteuerwerte& werte,
                            bool nurkonfessionsangehörige);

// Writes the default record of `jahr` (a program year; any other writes nothing) and takes it into the
// buffer and the table. Row 17 and the reserved columns keep what the record on file holds.
void kirchensteuervorgabenspeichern(Jahresparameter& p, Satzdatei& datei, int jahr);

} // namespace verdanto
