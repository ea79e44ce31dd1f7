#pragma once
// The amount fields of the program lines: the typed text of field k becomes the month's value of
// that field (cents; hours, days and percent x 100000 for fields 0..3; the line's own unit for some
// second fields), corrected where it lies outside its limits, and the month is recalculated with
// change code 200 + k. Enter and leaving the field run the same routine; a second pass that changes
// nothing does nothing. Text that is no number is refused with a message and changes nothing.

#include "calc/monatsstand.h"
#include "casefiles/falldienste.h"
#include "lines/zeilenhandler.h"

#include <optional>
#include <string>
#include <string_view>

namespace verdanto {

class Zeilenansicht;

// What the conversion of one field did to the month.
struct Betragsumwandlung {
    bool abgewiesen = false; // the text is no usable number: nothing changed
    std::string meldung;     // German message for a refusal or a notice to show
    std::string meldungstitel;
    std::string feldtext;  // text the field shows afterwards (corrected where a limit applied)
    bool geändert = false; // a value of the month changed
    // Field 25 with a fund chosen gives line 41 its option; the caption comes from it.
    std::optional<int> zeile41;
    bool stufeneu = false; // the months of step shortening changed: the step is determined again
};

// Converts `text` of amount field `feld` (0..61) into the working arrays of the month. Used by
// Enter, Tab and leaving the field alike.
Betragsumwandlung betragsfeldumwandeln(Monatslauf& lauf, int feld, std::string_view text);

// Line 41's option from the levy rate typed into field 25 (percent) and the employee share of the
// fund: ten times the difference, rounded; outside 0..400 it is 0.
int zeile41ausumlage(double umlagesatz, double ananteil);

// The common last step of an amount input: the part-time-retirement preset of field 3, the change
// record 200 + field and the recalculation with carry-forward; the page of the pension base values
// opens for an amount in line 23 when they are missing.
void betragübernehmen(Monatslauf& lauf, int feld, Zeilenhandler& handler, Falldienste& falldienste,
                      Zeilenansicht& ansicht);

// Enter, Tab or leaving amount field `feld` with `text`: year view and refusals show their message
// and change nothing; a changed value is taken over and calculated. Returns what the field shows.
Betragsumwandlung betragsfeldbestätigen(Monatslauf& lauf, int feld, std::string_view text,
                                        Programmzeilenhandler& handler, Falldienste& falldienste,
                                        Zeilenansicht& ansicht);

// Leaving amount field `feld`: in the year view nothing happens (a field left there was typed into
// in a month, and the month took its input then); otherwise as Enter. nullopt when nothing happened
// and the field keeps what it shows.
std::optional<Betragsumwandlung> betragsfeldverlassen(Monatslauf& lauf, int feld, std::string_view text,
                                                      Programmzeilenhandler& handler,
                                                      Falldienste& falldienste, Zeilenansicht& ansicht);

} // namespace verdanto
