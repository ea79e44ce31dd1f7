#pragma once
// The picture of the employer cost window as data: one row per grid row with its kind, the sixteen
// cell texts with their alignment and the amounts behind them. The window, the printouts and the
// spreadsheet export read it; none of them parses a display text.

#include "reports/annual/jahresraster.h"
#include "reports/costs/kostenbuchung.h"

#include <array>
#include <string>
#include <vector>

namespace verdanto {

enum class Kostenzeilenart {
    leer,
    titel,       // "Nr.", "Name" and the column titles
    monat,       // month panel: JANUAR .. DEZEMBER
    gesamtsumme, // "GESAMTSUMME " and the year
    davon,
    fall,        // one case with its annual cost
    überschrift, // a cost centre's name above its cases
    summe,       // "Summe" of a cost-centre group
};

struct Kostenrasterzeile {
    Kostenzeilenart art = Kostenzeilenart::leer;
    std::array<std::string, 16> texte{};
    std::array<Rasterausrichtung, 16> ausrichtung{};
    Kostenspalten werte{}; // cents behind columns 2..15 of month, total, case and sum rows
    int fallnummer = 0;    // case rows only
    int monat = 0;         // month rows only: 1..12
    int kostenstelle = -1; // cost-centre headings only: the position in the list (0: none)
};

inline constexpr int kostenrasterspalten = 16;

// Rows of the month panel as the grid numbers them.
namespace kostenrasterzeile {
inline constexpr int ersterMonat = 3; // January; December is 14
inline constexpr int gesamtsumme = 16;
inline constexpr int davon = 18;
inline constexpr int zweitertitel = 19;
inline constexpr int ersterFall = 22;
inline constexpr int panelzeilen = 23;
} // namespace kostenrasterzeile

using Kostenraster = std::vector<Kostenrasterzeile>;

} // namespace verdanto

namespace verdanto {

// Row writers of the picture; amounts are in cents and shown in euros.
// An empty row: names left, amounts right.
Kostenrasterzeile kostenleerzeile();
// The two title blocks in rows 0/1 and 19/20.
void kostentitelschreiben(Kostenraster& raster);
// Month m (1..12) in row 2 + m: its name and `werte`.
void kostenmonatschreiben(Kostenraster& raster, int monat, const Kostenspalten& werte);
// Row 16: "GESAMTSUMME " with the year and the column totals; row 18 "davon".
void kostengesamtsummeschreiben(Kostenraster& raster, int arbeitsjahr, const Kostenspalten& summen);
Kostenrasterzeile kostenfallzeile(int fallnummer, const std::string& fallname, const Kostenspalten& jahr);
Kostenrasterzeile kostenüberschrift(bool punkt, const std::string& kostenstellenname);
Kostenrasterzeile kostensummenzeile(const Kostenspalten& summen);

// A name as the case and cost-centre lists store it: 35 characters, blank-padded.
std::string kostenname(const std::string& name);

} // namespace verdanto
