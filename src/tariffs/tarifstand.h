#pragma once
// What a tariff lookup leaves behind besides the program lines: the row buffer, the last row taken
// over (read by the month calculation, the assistants and printouts), the row and file in use, and
// the three flags that say which lines took the entered amount.

#include "tariffs/tarifzeile.h"

#include <cstdint>
#include <vector>

namespace verdanto {

// An amount the month needs from a pay row and the row does not hold (a table not shipped, a
// damaged file): the line was calculated with 0 (or without that part), which is a gap in the tables,
// not a result.
struct Tariflücke {
    int zeile = 7; // program line: 7 base pay, 8 family allowance, 12..14 allowances
    // Line 7: the step option; line 8: the stage of the family allowance (1 the married part, k + 1
    // with k children); lines 12..14: the allowance option.
    int stufe = 0;
    // Line 7: the step lies before the first step the group's row holds an amount for, so the
    // group has no such step (it begins later); the amount is not missing from the tables.
    bool stufegibtesnicht = false;
    bool operator==(const Tariflücke&) const = default;
};

struct Tarifstand {
    Tarifzeilenwerte tarifzeilenpuffer{}; // the row read last
    Tarifzeilenwerte tarifwerte{};        // the row taken over last, title correction applied
    std::int64_t tarifzeilennummer = 1;   // the case's own pay row
    int tarifdateinummer = 41;            // 40 + month 1..12 of the file in use

    std::int16_t stufenbetragmanuell = 0;     // line 7
    std::int16_t familienzuschlagmanuell = 0; // line 8
    std::int16_t stellenzulagemanuell = 0;    // line 9
    // Every amount of the last lookup that its row did not hold, in the order of the lines.
    std::vector<Tariflücke> lücken;

    int tarifmonat() const { return tarifdateinummer - 40; }
};

// A row without any amount: its table is not there (a step column that is 0 in a row with amounts
// is a step the group does not have).
bool tarifzeileleer(const Tarifzeilenwerte& zeile);

// Whether step column `spalte` lies before the first of the step columns 0 to 14 that holds an
// amount: a group that begins at a later step (Entgeltgruppe 1, Bavaria's groups of table A) has no
// such step. False for a row without any step amount.
bool stufevorgruppenbeginn(const Tarifzeilenwerte& zeile, int spalte);

// Copies the row buffer into tarifwerte and, for official title 4, lowers the step columns by
// column 23: columns 0..12 for relation 8, columns 0..5 for relations 11 and 12. Column 23 itself
// stays. Every take-over starts from the fresh buffer.
void tarifzeileübernehmen(Tarifstand& stand, int dienstverhältnis, int dienstbezeichnung);

} // namespace verdanto
