#pragma once
// Taking a decided column of the social-insurance sheet into the case month: the options of lines
// 33 and 35 to 40 with the lines derived from them. The line input then applies them one by one.

#include "insurance/sozialversicherungssatz.h"
#include "insurance/svblatt.h"
#include "lines/zeileneingabe.h"

#include <array>
#include <functional>

namespace verdanto {

struct Monatsrechnung;

// Sets lines 33, 35..40 of the month from column `spalte` of `ergebnis`, splits line 33 into lines 50
// and 51 and line 37 into lines 52 and 53, and records the options for the carry-forward. A flat-rate
// tax (line 33 above 52) includes the solidarity surcharge and the church tax (options 3 and 8);
// otherwise both are 0 and the result is true: the church-tax rate of the state is to be fetched anew.
bool svübertragen(Monatsrechnung& rechnung, const Svvorschlag& ergebnis, int spalte);

// The lines that go through the line input after the transfer, in this order: 33 to 40 (34 with its
// own, unchanged option) as a choice of the user would, then the employee-only contributions of 26.
inline constexpr std::array<int, 9> svübertragszeilen{33, 34, 35, 36, 37, 38, 39, 40, 26};

// The line input refused the transferred option of `zeile`: the line, and the lines derived from it
// (50 and 51 from 33, 52 and 53 from 37), keep the options they had before the transfer, and so does
// its option for the carry-forward: the month is not calculated with an option the user was told to
// choose anew.
void svabgewiesenezeile(Monatsrechnung& rechnung, const Monatsrechnung& vorher, int zeile);

// One line input of the transfer (the program's own: zeileneingabeverarbeiten).
using Svzeileneingabe = std::function<Eingabeende(Zeileneingabe& eingabe, int zeile, int option)>;

// The transfer into the month of `eingabe`: the sheet `blatt` into the case's record of the year's
// side file, column `spalte` into lines 33, 35..40 (svübertragen), the church-tax rate fetched anew
// for a regular tax class, then the lines of svübertragszeilen through `zeileneingabe`, each
// recalculating the month and carrying it forward; a refused line keeps its earlier option. The sheet
// and every line are one operation: a failure or a kill keeps all of them or none (the working month
// then as before the transfer too).
void svübertragausführen(Zeileneingabe& eingabe, const Svzeileneingabe& zeileneingabe,
                         const Svvorschlag& ergebnis, int spalte, const Sozialversicherungssatz& blatt);

// Whether the month holds a transition-zone option for several jobs (KV 129, PV 8, RV 9 or 10,
// AV 4), for which the special calculation is offered.
bool svmehrfachzone(const Monatsrechnung& rechnung);

} // namespace verdanto
