#pragma once
// The field rules of the case import: one field text of an import record applied to the working
// month and master record of the case the record is written to. A refused value never stops the
// import: the field gets 0 (a step date stays or gets its fallback) and a refusal is returned, which
// the reader turns into a correction line. Only a value that cannot be stored at all (an amount that
// is not one number or lies beyond 32 bits, a start month that is not made of digits) is a field
// fault that refuses the whole file.

#include "casefiles/monatssatz.h"
#include "casefiles/stammsatz.h"
#include "interchange/importfeld.h"

#include <string>
#include <string_view>
#include <vector>

namespace verdanto {

struct Importkontext {
    int startmonat = 0; // of this record, set by field 0
    int fallnummer = 1; // the case the record is written to
    int arbeitsjahr = 2019;
};

enum class Korrekturart {
    aufnull,         // a code outside its limit became 0
    monat,           // the step date's month was above 12 or 00: January of its year
    jahr,            // the step date's year lay outside the layout's years: 01.01.2000
    nichtübernommen, // the step date was not "MM/JJJJ": left as it was
    startmonat,      // a start month above 11 became 11
    feldfehler,      // the value cannot be stored: the file is refused
};

struct Importablehnung {
    int feld = 0;
    std::string text; // the refused value as the line shows it (UTF-8)
    Korrekturart art = Korrekturart::aufnull;

    friend bool operator==(const Importablehnung&, const Importablehnung&) = default;
};

// Applies the whole text of field `feld` (as read from the file, code page 1252) to the records.
// Field numbers beyond the layout and empty texts change nothing.
std::vector<Importablehnung> importfeldanwenden(const Importlayout& layout, int feld, std::string_view text,
                                                Importkontext& kontext, Monatssatz& monat, Stammsatz& stamm);

// The correction line of a refusal for case `fallnummer`, without line end: "Datensatz 3, Bundesland
// (Zeile 2) korrigiert von 17 auf 0". Empty for a field fault.
std::string importkorrekturzeile(const Importlayout& layout, const Importablehnung& ablehnung,
                                 int fallnummer);

// Why a field fault refuses the file: "Feld 11 (Grundgehalt): „1.234,56“ ist kein Betrag im
// zulässigen Bereich." Fields are counted from 1, as the layout display shows them.
std::string importfeldfehlertext(const Importlayout& layout, const Importablehnung& ablehnung);

} // namespace verdanto
