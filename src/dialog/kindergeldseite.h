#pragma once
// Page 84 of the dialog as data: the monthly child benefit of the working year for one to six
// children. The grid shows the single amount of each child (column 1, "einzeln", typed in whole
// euros) and the cumulative sums (column 2, "Summe") that the month calculation reads. An accepted
// amount is written into the year record itself and saved, so that it is there at the next load.

#include "basis/meldungen.h"
#include "casefiles/programmzustand.h"
#include "dialog/zelleneingabe.h"

#include <array>
#include <string>

namespace verdanto {

inline constexpr int kindergeldseitencode = 84;
inline constexpr int kindergeldkinder = 6;
inline constexpr const char* kindergeldzuhochtitel = "Kindergeld";
// The sums are stored as 16-bit whole euros.
inline constexpr int kindergeldhöchstsumme = 32767;
std::string kindergeldzuhoch();

class Kindergeldtabelle {
public:
    Kindergeldtabelle(Programmzustand& zustand, Meldungen& meldungen);

    // Child 1..6: the single amount and the sum up to that child, whole euros.
    int einzeln(int kind) const;
    int summe(int kind) const;

    // A character typed into the current cell (digits, Backspace, Enter); Enter in column 1 takes an
    // amount of 1 to 9999 euros. An amount whose sums would exceed 32.767 € is refused with a
    // message and changes nothing. The grid's column 2 shows the new sums afterwards.
    Eingabeergebnis zeichen(Zellenraster& raster, int& zeichen);
    // A click in column 1 empties the cell for a new entry.
    Eingabeergebnis klick(Zellenraster& raster, int zeile, int spalte) const;

    // "Vorgabewerte": the defaults of the working year, stored.
    void vorgabenschreiben();

private:
    bool übernehmen(Zellenraster& raster, const Zellwert& wert);
    void speichern(const std::array<std::int16_t, 6>& summen);

    Programmzustand& z_;
    Meldungen& meldungen_;
    Zelleneingabe eingabe_;
};

} // namespace verdanto
