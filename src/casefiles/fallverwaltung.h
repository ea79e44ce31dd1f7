#pragma once
// Cases of the working year and layer: loading and storing a case month, the list of case names,
// switching to a case and creating a new one in all three layers.

#include "casefiles/falldienste.h"
#include "casefiles/programmzustand.h"

#include <optional>
#include <string>

namespace verdanto {

// Largest option accepted on load for program line 1..53 (nullopt: not tested).
std::optional<int> auswahlhöchstwert(int zeile);

// Line k (0..65) of a stored month record as loading the month puts it into the working values:
// line 55 from the computed values (element 55 holds the option of line 52), line 46 capped at
// 100 %, line 51 below 10 % read as 100 %, an impossible line 52 or 53 and a negative rate of line 25
// read as 0.
std::int32_t gespeicherterzeilenwert(const Monatssatz& satz, int zeile);

// Reads month `aktmonat` of case `fallnummer` and its master record into the working state.
// An option the calculation cannot take is set to 0, and only that option: the record as it was is
// copied beside the month file first, and a message names the file, each field with its value and
// the copy. A master record without a name is named
// "Neuer Personalfall"; one that holds nothing at all (cut off or never written) is rebuilt from the
// template, with a message. The month records are never reset for a fault of the master record.
// Smaller faults are repaired silently.
void fallmonatholen(Programmzustand& z, Falldienste& d);
// A stored record of month 1..12 into working arrays of the caller's own, as loading the case month
// fills them (with the same repairs). False when an option lies outside what the calculation takes.
bool monatssatzübernehmen(const Monatssatz& satz, int monat, Monatsrechnung& rechnung);

// Writes the working state of the current month into its month file and the master record into
// the master file, both under the current case. Nothing is written in the annual view.
void fallmonatspeichern(Programmzustand& z);

// Counts the cases of the working year and layer (the master file's record count is the truth;
// the settings record is corrected when it says otherwise) and loads their names.
void fallnamenladen(Programmzustand& z, Falldienste& d);

// Makes case `fallwahl` current; a number beyond the last case creates exactly one new case.
void fallwechseln(Programmzustand& z, Falldienste& d, int fallwahl);

// Makes sure the case files of the working year hold every case in all three layers. When no
// layer holds a case, the year is new and case 1 is created; otherwise only the records that are
// missing (a missing, empty or cut file) are written from the templates, the user is told which
// files lacked them, and every record that exists stays untouched. The whole master files give
// the number of cases; a file longer than that (garbage appended) is kept in a copy beside it
// ("….vor-Korrektur") and cut back, and the user is told. With a damaged master file more than a
// handful of cases are added again only when the user agrees (the question defaults to "Nein").
void fallbestandsichern(Programmzustand& z, Falldienste& d);

// Writes case `fallanzahl` (= `fallnummer`) into all three layers from the templates and
// calculates it; the working layer is restored afterwards and the settings are stored. A failure
// writes nothing and leaves the program on the case, month and layer it was on.
void fallanlegen(Programmzustand& z, Falldienste& d);

} // namespace verdanto
