#pragma once
// Page 64 of the dialog as data: the annual special-payment percentages per employment relation
// (West in column 1, East in column 2) of the year parameters. Row r + 1 belongs to relation r; only
// the rows of relations 25..37 show, and the row of relation 27 stands for relations 8 and 9 ("AVR
// Caritas"). Every accepted entry and "Vorgabewerte" write the year record of the working year.

#include "basis/dienste.h"
#include "casefiles/programmzustand.h"
#include "dialog/zelleneingabe.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace verdanto {

inline constexpr int prozentseitencode = 64;
inline constexpr int prozentgitterzeilen = 39;
inline constexpr int prozenterstezeile = 26;  // relation 25
inline constexpr int prozentletztezeile = 38; // relation 37
inline constexpr int caritaszeile = 28;
inline constexpr const char* caritastext = "AVR Caritas";

// The texts of column 0, rows 0..38: the header and the relations 0..37 of line 4 (missing ones
// blank), row 28 "AVR Caritas".
std::vector<std::string> prozentzeilentexte(const std::vector<std::string>& dienstverhältnisse);

// The page's title: text record 4020, two blanks and the year.
std::string prozenttitel(int jahr, const std::function<std::string(int)>& text);

// The six explanation lines: for a case of relation 25, 26 or 27 the text records 4022..4027, the
// last followed by a blank, the year and ":"; blank for every other relation.
std::array<std::string, 6> prozenterklärung(int dienstverhältnis, int jahr,
                                            const std::function<std::string(int)>& text);

// A cell text as the page pads it: an empty text (or one without a digit) becomes "0,0000"; a text
// without a decimal comma gets ",0000"; one with a comma gets zeros up to seven characters.
std::string prozentauffüllen(const std::string& text);

class Prozentseite {
public:
    explicit Prozentseite(Programmzustand& zustand);

    static bool zeilesichtbar(int zeile) { return zeile >= prozenterstezeile && zeile <= prozentletztezeile; }
    // The relation whose value a row shows (8 for the "AVR Caritas" row).
    static int relation(int zeile) { return zeile == caritaszeile ? 8 : zeile - 1; }

    // Column 1 West, 2 East of a visible row, padded; empty elsewhere.
    std::string zelltext(int zeile, int spalte) const;

    // A character typed into the current cell of the grid (its cells as zelltext fills them). Enter
    // on a text the user did not change stores nothing; a valid new one is padded and stored (the
    // "AVR Caritas" row for relations 8 and 9) with the year record; an invalid one empties the cell
    // and stores nothing. Enter moves down rows 26..38, from row 38 to row 26 of the other column.
    // A failed write leaves the table and the cell as they were and throws.
    Eingabeergebnis zeichen(Zellenraster& raster, int& zeichen);
    // A key went down: Delete empties the current cell and stores nothing.
    Eingabeergebnis taste(Zellenraster& raster, int& taste) const;
    // A click on a cell toggles its background between yellow and white; nothing else.
    static Farbwert klickfarbe(Farbwert bisher);

    // "Vorgabewerte": all 76 values (the hidden relations too) back to their defaults, stored with
    // the year record of the working year.
    void vorgabenschreiben();

private:
    bool übernehmen(Zellenraster& raster, const Zellwert& wert);
    void speichern(const std::function<void()>& änderung);
    Programmzustand& z_;
    Zelleneingabe eingabe_;
};

} // namespace verdanto
