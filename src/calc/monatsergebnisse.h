#pragma once
// The results of the month: the gross of the net-to-gross search, the clearing around the
// supplementary pension, the flat-tax options of the tax
// line, the transfer of the tax, insurance and pension results into the result lines, the child
// benefit, the part-time-retirement values, the payout and the employer's flat-rate taxes. Each step works on
// the calculation context; the month cycle runs them in order.

#include "calc/monatsstand.h"

#include <cstdint>

namespace verdanto {

// Net-to-gross search: the searched gross in line 20 becomes line 7, lines 21 and 22 follow from it
// by the two factors.
void bruttosucheübernehmen(Monatslauf& lauf);

// Supplementary pension by the option of line 25: below 5 the pension results are cleared around
// the civil servants' pension values (before and after them), 39 clears every pension value.
void versorgungsergebnisseleeren(Monatslauf& lauf);
void versorgungszeilenleeren(Monatslauf& lauf);
void zusatzversorgungleeren(Monatslauf& lauf);

// Options 52 to 54 of line 33: no tax, or 2 % flat tax borne by employer or employee.
void pauschalsteueroptionenanwenden(Monatslauf& lauf);

// Tax, insurance and pension results into the result lines and the employer values into
// rechenpuffer.
void ergebnisseübernehmen(Monatslauf& lauf);

// Child benefit of line 34 (the cumulative sums of the year are in lauf.stand.kindergeldsummen).
void kindergeldsummensetzen(Monatslauf& lauf);
void kindergeldzeilesetzen(Monatslauf& lauf);

// The values the part-time-retirement re-runs leave in the work table, taken into the month.
void atzergebnisseübernehmen(Monatslauf& lauf);
void atzrentenanteilübernehmen(Monatslauf& lauf);

// Amount paid out (line 45).
void auszahlungberechnen(Monatslauf& lauf);

// Relation 27: the whole month is cleared.
void verhältnis27monatleeren(Monatslauf& lauf);

// Employer's flat-rate wage tax, solidarity surcharge and church tax of the keyed lines.
void arbeitgeberpauschalsteuernberechnen(Monatslauf& lauf);

} // namespace verdanto
