#pragma once
// The tariff lookup of a case month: turns the case's tariff area, employment relation, pay group,
// step and allowance options into the amounts of lines 7 (base pay), 8 (family allowance), 9 (post
// allowance), 11 (performance allowance) and 12 to 14 (allowances).
//
// A pure function of the month's working arrays, the inputs named in Tarifangaben and the open
// tariff rows: it reads rows, never creates or writes a file, and keeps no state of its own. What it
// leaves besides the program lines (the rows read last, the row number, the flags of the lines that
// took the entered amount) is in Tarifstand.

#include "casefiles/monatsrechnung.h"
#include "tariffs/tarifangaben.h"
#include "tariffs/tarifdateien.h"
#include "tariffs/tarifstand.h"

namespace verdanto {

// Reads zeilenauswahl (2 area, 3 married share, 4 relation, 5 group, 6 title, 7 step, 8, 9, 11..14
// options, 20 month index, 55 step without shortening), zeilenwerte 7, 51..53, 60, eingabewerte 7..14,
// stufendatum, kinderkennung, tabellenanteil, weispalte, the vested amounts of the master record and
// the pay-scale key of the month record. Writes zeilenwerte 7..15, 52, 53, eingabewerte 7..14 and, for
// allowance options that a relation does not know, zeilenauswahl 12..14.
void tarifnachschlagen(Monatsrechnung& rechnung, Tarifstand& stand, const Tarifjahr& tarife,
                       const Tarifangaben& angaben);

} // namespace verdanto
