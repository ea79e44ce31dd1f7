#pragma once
// Reading a case import file (layout "HIS ab 2007" or the older "HIS bis 2006"): the bytes of the
// file become a plan of the cases to write, or a refusal that names the file line and the cause.
// Nothing is written here. Fields beyond the layout's last are read and ignored.
//
// The file: code page 1252, no header, its first byte a digit. A record ends with CR (a following
// LF belongs to it) or with a LF alone; fields end with ";", and an empty field between two ";"
// reads "0" while an empty last field leaves its record field as it was. NUL bytes may pad the end
// of the file; anything after a NUL refuses it. A last record without a line end is taken when it
// holds every field of the layout, otherwise the file is cut and refused. Blank lines are skipped.
//
// Field 0, the start month, decides the case of a record: 0 begins the next case, 1 to 11 continue
// the case of the record before. Every case starts from the templates of a new case with an empty
// name; a continuing record starts from the record before it. A record's month is its start month.

#include "casefiles/monatssatz.h"
#include "casefiles/stammsatz.h"
#include "interchange/importfeld.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace verdanto {

// Case numbers the import may reach.
inline constexpr int importhöchstfall = 10001;

struct Importvorgabe {
    const Importlayout* layout = nullptr;
    int einfügen = 1; // the first case written; 0 counts as 1
    int arbeitsjahr = 2019;
    Monatssatz monatsvorlage; // the templates of a new case
    Stammsatz stammvorlage;
};

// One record as read: its month (0..11), the month record and the file line it began on.
struct Importsatz {
    int monat = 0;
    int dateizeile = 0;
    Monatssatz satz;
};

struct Importfall {
    int fallnummer = 0;
    std::vector<Importsatz> sätze; // in file order
    Stammsatz stamm;               // as the last record of the case left it
};

struct Importplan {
    std::vector<Importfall> fälle;
    // One line per corrected value: "Datensatz 3, Bundesland (Zeile 2) korrigiert von 17 auf 0
    // (Dateizeile 4)" and CR.
    std::vector<std::string> korrekturen;
};

struct Importabweisung {
    bool falschedatei = false; // the first byte is not a digit: not an import file at all
    int zeile = 0;             // file line, from 1
    std::string grund;         // German
};

struct Importergebnis {
    std::optional<Importabweisung> abweisung;
    Importplan plan;
};

Importergebnis hisimportlesen(std::span<const std::uint8_t> bytes, const Importvorgabe& vorgabe);

// "Bei der Datei", the name and "handelt es sich nicht um eine Importdatei." in four lines, followed by
// the layout's hint (" Benötigt wird eine Datei namens import.dat" for the newer layout).
std::string falschedateitext(const Importlayout& layout, const std::string& pfad);

// The name test: the name ends in the layout's ending, exact case.
bool hisdateinamepasst(const Importlayout& layout, const std::string& pfad);

// "Die Datei <Pfad> wurde nicht importiert.", "Zeile <n>: <Grund>" (the cause alone without a
// line), "Es wurde nichts verändert.", in three lines.
std::string importabweisungstext(const std::string& pfad, const Importabweisung& abweisung);

inline constexpr const char* importtitel = "Import von Personalfällen";

} // namespace verdanto
