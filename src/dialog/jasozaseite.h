#pragma once
// Page 117 of the dialog as data: the annual special-payment percentages of one relation group of
// the employees' file for the working year. A list chooses the group, the grid shows its pay groups
// (rows 1..24 = entries 0..23) with West (column 1) and East (column 2). The page keeps its own copy
// of the group's record: an entry accepted with Enter changes that copy and stores it whole, and
// "Vorgabewerte" writes the group's defaults into it (entries the defaults leave open keep what the
// page shows). The labels are the page's own; no list of the main window changes.

#include "casefiles/sonderzahlungssatz.h"
#include "dialog/zelleneingabe.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace verdanto {

class Satzdatei;

inline constexpr int jasozaseitencode = 117;
inline constexpr int jasozalistenlänge = 16;
inline constexpr int jasozagitterzeilen = 25; // the header and the pay groups of entries 0..23
inline constexpr int jasozaletztezeile = 22;  // Enter from here on goes to the other column
inline constexpr const char* jasozahessen = "TV-Hessen";

// The list of the page: positions 0..13 the relations 10..23 of line 4, 14 "TV-Hessen", 15 relation 6.
// `dienstverhältnisse` holds the options of line 4 (missing ones read as blank).
std::vector<std::string> jasozalistentexte(const std::vector<std::string>& dienstverhältnisse);

// The position the page starts with for the case month: relation 11 in state 7 and relation 24 the
// Hessen table, relations 10..23 their own, every other relation position 0.
int jasozavorwahl(int land, int dienstverhältnis);

// The labels of entries 0..24 of a list position in the year (blank where the group has no pay
// group); `text` gives a record of the year's text file.
std::array<std::string, 25> jasozabeschriftungen(int position, int jahr,
                                                 const std::function<std::string(int)>& text);

class Jasozaseite {
public:
    Jasozaseite(Satzdatei& datei, int jahr, std::function<std::string(int)> text);

    // Reads the record of the position's group; a position outside the list reads position 0.
    void positionwählen(int position);
    int position() const { return position_; }
    const std::array<std::string, 25>& beschriftungen() const { return beschriftungen_; }
    const Jahressonderzahlungssatz& satz() const { return satz_; }

    // Rows 1..24; a row whose label is blank is hidden.
    bool zeilesichtbar(int zeile) const;
    // Column 1 West, 2 East, rows 1..24 as "##0,0000"; empty outside.
    std::string zelltext(int zeile, int spalte) const;

    // A character typed into the current cell of the page's grid (its cells as zelltext fills them).
    // Enter on a text the user did not change stores nothing; a valid new one is stored at once (the
    // record of the group, nothing else) and shown as "##0,0000"; an invalid one empties the cell and
    // stores nothing. Enter moves down the visible rows, from row 22 on to the other column. A failed
    // write leaves the page's copy and the cell as they were and throws.
    Eingabeergebnis zeichen(Zellenraster& raster, int& zeichen);

    // "Vorgabewerte": the defaults of the group shown, stored; the grid is filled anew.
    void vorgabenschreiben();

private:
    std::int64_t satznummer() const;
    bool übernehmen(Zellenraster& raster, const Zellwert& wert);
    void speichern(const Jahressonderzahlungssatz& neu);

    Satzdatei& datei_;
    int jahr_;
    std::function<std::string(int)> text_;
    int position_ = 0;
    std::array<std::string, 25> beschriftungen_{};
    Jahressonderzahlungssatz satz_;
    Zelleneingabe eingabe_;
};

} // namespace verdanto
