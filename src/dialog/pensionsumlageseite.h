#pragma once
// Page 9 of the dialog as data: the pension levy (or pension reserve) rates of civil servants of the
// working year, one per area of line 2's list, in hundredths of a percent. Row r shows area r - 1
// (row 18 "Bundesverwaltung"). An accepted rate goes into the working copy the month calculation
// reads and into the year record, which is written at once.

#include "casefiles/programmzustand.h"
#include "dialog/zelleneingabe.h"

#include <string>
#include <vector>

namespace verdanto {

inline constexpr int pensionsumlageseitencode = 9;
inline constexpr int pensionsumlagegebiete = 18; // rows 1..18
inline constexpr const char* pensionsumlagebundesverwaltung = "Bundesverwaltung";

// Column 0 of rows 1..18: options 0..16 of line 2, then "Bundesverwaltung".
std::vector<std::string> pensionsumlagezeilentexte(const std::vector<std::string>& gebiete);

class Pensionsumlagetabelle {
public:
    explicit Pensionsumlagetabelle(Programmzustand& zustand) : z_(zustand), eingabe_(regeln()) {}

    // The stored rate of a row 1..18 in hundredths of a percent.
    int satz(int zeile) const;
    // As the page is built and after "Vorgabewerte": "37,00"; after an accepted Enter: "#0.00".
    std::string zelltext(int zeile) const;

    // A character typed into the current cell (digits, point, comma as a point, Backspace, Enter).
    // Enter in column 1 takes 0 to 80 written in at most 5 characters: the cell turns bold and shows
    // the stored rate, the year record is written. Any other text is refused: the cell shows the
    // stored rate again and nothing is written. A failed write keeps the rate as it was and throws.
    Eingabeergebnis zeichen(Zellenraster& raster, int& zeichen);

    // "Vorgabewerte": the default rates into the year record, written; the working copy follows
    // (element 18 stays, it follows element 3 only when the year is loaded).
    void vorgabenschreiben();

private:
    static Zellregeln regeln();
    bool übernehmen(Zellenraster& raster, const Zellwert& wert);

    Programmzustand& z_;
    Zelleneingabe eingabe_;
};

} // namespace verdanto
