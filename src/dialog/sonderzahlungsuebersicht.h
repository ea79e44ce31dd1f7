#pragma once
// The special payments of a civil-servant case month by month, as page 555 shows and prints them:
// for each month the pay that counts, the percentages, the amounts per child, other fixed amounts,
// the result of those columns and what is paid in the month, with the sums, under the rules of a
// chosen state. Computed from the case's twelve stored months and the state's special-payment
// records into a table of its own; nothing of the case is read from or written to the working arrays.

#include "basis/dienste.h"
#include "basis/waehrung.h"
#include "casefiles/monatssatz.h"
#include "casefiles/sonderzahlungssatz.h"

#include <array>
#include <functional>
#include <optional>
#include <string>

namespace verdanto {

// What the overview reads of the case besides the state's records.
struct Sonderzahlungsfalldaten {
    std::array<Monatssatz, 12> monate{}; // January .. December as stored
    int fallland = 0;                    // the case's state (line 2 of the month shown)
    int wahl18 = 0;                      // option of line 18 of the month shown
    bool dezemberbund = false;           // December is marked "j": the federal reduction applies
    int merkstufe = 0;                   // the master record's step remembered in March
    double kürzungsbasis = 0;            // year base of the federal reduction, cents
};

// Rows 1..12 the months, 13 the sums; columns 1..12 (see the table of the page). Amounts in cents,
// percentages in percent, column 7 in euros per child, column 8 a count.
struct Sonderzahlungstabelle {
    std::array<std::array<Waehrung, 13>, 14> werte{};
    // December shows the federal reduction (column 12 is already reduced by it).
    bool bundeskürzung = false;
    Waehrung kürzung; // cents

    Waehrung& operator()(int zeile, int spalte) {
        return werte.at(static_cast<std::size_t>(zeile)).at(static_cast<std::size_t>(spalte));
    }
    Waehrung operator()(int zeile, int spalte) const {
        return werte.at(static_cast<std::size_t>(zeile)).at(static_cast<std::size_t>(spalte));
    }
    bool operator==(const Sonderzahlungstabelle&) const = default;
};

// The record of a state code 0..17 in the working year.
using Sonderzahlungssatzquelle = std::function<Sonderzahlungssatz(int land)>;

// The part-time share of a month: 0.5 for a half month of line 22 (option 2) or option 3 of line 1,
// otherwise agreed by regular hours, taken as the month calculation takes them (38.5 regular hours
// when none are stored, the factor at most 2); a month never stored counts as full time.
float sonderzahlungsteilzeitanteil(const Monatssatz& m);
// The share of the month's days, as the month calculation takes them (30 days when none are
// stored, at most 2); a month never stored counts as a full month.
float sonderzahlungstageanteil(const Monatssatz& m);

// The overview under the rules of state `land`. `vollewerte`: the month's line values times its day
// share count (otherwise the special-payment bases the calculation stored); `teilzeit`: the record
// amounts whose part-time flag is set are scaled by the month's part-time share.
Sonderzahlungstabelle sonderzahlungsübersichtberechnen(const Sonderzahlungsfalldaten& fall, int land,
                                                       bool vollewerte, bool teilzeit,
                                                       const Sonderzahlungssatzquelle& satz);

// The grid of page 555: rows 0..20, columns 0..9. Rows 0..5 the head, 6..17 the months, 20 the sums.
inline constexpr int szübersichtzeilen = 21;
inline constexpr int szübersichtspalten = 10;
using Sonderzahlungsgitter = std::array<std::array<std::string, szübersichtspalten>, szübersichtzeilen>;

// An amount as the grid shows it: "###,##0.00" and three blanks.
std::string szübersichtbetrag(Waehrung wert);

// Every text of the grid: the head, the month names, and each value whose condition holds (a month
// whose value is 0 shows an empty cell, not "0,00"). The sum row stays empty for a case of state 9
// or 14. December's column 7 shows the federal reduction as a negative amount where it applies.
Sonderzahlungsgitter sonderzahlungsgitterbilden(const Sonderzahlungstabelle& tabelle, int fallland);

// The page's look (colours as &HBBGGRR): the page, its fixed cells and the title's background in a
// pale green, the other cells near white, grid lines and title text green.
inline constexpr Farbwert szübersichtseitenfarbe = 0xEFFFEF;
inline constexpr Farbwert szübersichtzellfarbe = 0xFEFEFE;
inline constexpr Farbwert szübersichtgrün = 0x88CC66;
// The cells of the head rows 1..5 and of every second month (February first) take the colour of
// their column group; other cells nullopt (they keep the grid's colour).
std::optional<Farbwert> szübersichtbandfarbe(int zeile, int spalte);
// Column widths as fractions of the grid's width.
inline constexpr std::array<double, szübersichtspalten> szübersichtspaltenanteile = {
    0.10, 0.11, 0.06, 0.09, 0.06, 0.10, 0.07, 0.12, 0.14, 0.14};
// Row heights in twips for a grid of height `höhe` (0.85 of the dialog's height): rows 0..17 a
// twentieth each, rows 18 and 19 a thin separator, row 20 a fifteenth.
std::array<int, szübersichtzeilen> szübersichtzeilenhöhen(int höhe);
// The month index 0..11 of a grid row; nullopt for the head, the separator and the sum row.
std::optional<int> szübersichtmonat(int zeile);
// The page's title.
std::string szübersichttitel(std::string_view fallname, int jahr);

} // namespace verdanto
