#pragma once
// The record layouts of the case import: which field of an import record goes where in the month and
// master record of a case, how its text becomes a value, which values are accepted and how a refused
// value is reported. The table is data, so that an older layout is this table with a few entries and
// limits changed.

#include <array>
#include <string>
#include <vector>

namespace verdanto {

// How a field text becomes a value.
enum class Feldart {
    startmonat, // digits only: 0 = January .. 11 = December
    name,       // the case name
    kennzahl,   // option index of a program line, rounded half to even
    datum,      // the step date "MM/JJJJ"
    betrag,     // whole units of the record field (cents, rate units), rounded half to even
    stunden,    // hours or days times 10^skala, rounded half to even
    monat,      // the record's month: always the start month, whatever the text
    merker,     // 0 stays 0 (no), any other number is -1 (yes)
};

// Where the value goes.
enum class Feldziel {
    startmonat,       // the record's start month, kept by the reader
    fallname,         // Stammsatz::fallname
    auswahl,          // Monatssatz option of program line `index` (1..60)
    wert,             // Monatssatz value of line `index` (0..65)
    dienstalterdatum, // Monatssatz::dienstalterdatum
    u1pflicht,        // Stammsatz::u1pflicht
    u2pflicht,        // Stammsatz::u2pflicht
};

// A rule that a field adds to its kind.
enum class Importfeldregel {
    keine,
    gruppe,         // relation 2 with a group above 3 becomes relation 3; the limit follows the relation
    stufe,          // limit = step count of the record's pay table; a step date beginning "01" decides
    stufeohnedatum, // limit = step count of the record's pay table; the field's step is the one kept
    übersetzung,    // a whole number of the layout's older numbering becomes its current code first
    ortszuschlag,   // levels 8..15 of relations 10..21 lose 6, and the spouse code becomes 0
    krankenkasse,   // the limit is compared before rounding, the line shows the text
    stellenzulage,  // the amount is also the vested amount of line 9 in the master record
};

inline constexpr int ohnegrenze = -1;

struct Importfeld {
    const char* bezeichnung;  // label of the layout display
    const char* beschreibung; // description of the layout display
    Feldart art;
    Feldziel ziel;
    int index = 0;              // line or value index for auswahl / wert
    int grenze = ohnegrenze;    // largest accepted code
    const char* korrektur = ""; // text of a correction line between the case number and the value
    Importfeldregel regel = Importfeldregel::keine;
    int skala = 0; // stunden: decimal places kept (5: 38,5 -> 3850000)
};

struct Importlayout {
    std::string name;
    std::string endung; // the file name must end in it (exact case)
    std::vector<Importfeld> felder;
    // Largest group of relations 0..37 (ohnegrenze: unchecked).
    std::array<int, 38> gruppengrenzen{};
    // The step date's year must lie within these; outside, the date becomes 01.01.2000.
    int ersterjahrgang = 1950;
    int letzterjahrgang = 9999;
    // Importfeldregel::übersetzung: the older code i is stored as übersetzung[i].
    std::vector<int> übersetzung;
    // What the wrong-file message adds after "Importdatei.".
    std::string dateihinweis;
};

// The layout "HIS ab 2007 (mit TVöD und TV-L)": fields 0 to 86.
const Importlayout& hislayout2007();

// The older layout "HIS bis 2006(ohne TVöD und TV-L)": fields 0 to 83, the older numbering of the
// service relationships and group limits, hours and days in hundredths, step dates up to 2006, no
// step from the step date.
const Importlayout& hislayout2006();

} // namespace verdanto
