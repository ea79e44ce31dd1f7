#pragma once
// The law button ("§") of a program line: the provision that governs the line for the case month
// (the federal or state pay law at its paragraph, the tax or social-insurance law, the tariff text).
// A decision table: the state of the case first, then the line, then the employment relation and,
// for some cells, the pay group or the line's own option. The answer is a link request for the
// router ("no page" included); line 0 exports the month's table instead.

#include "basis/linkanfrage.h"

#include <cstdint>
#include <span>
#include <string>

namespace verdanto {

// What the law buttons read of the case month and the main window.
struct Vorschriftlage {
    std::span<const std::int16_t> zeilenauswahl; // the line choices of the case month
    int monatsanzeige = 0;                       // 12: the annual view
    int arbeitsjahr = 0;
    std::string egoschlüssel;       // the pay-scale key of the case (13 characters)
    std::string tvdbeschriftung;    // caption of the key button
    std::string zeile6beschriftung; // caption of line 6's option button
};

enum class Vorschriftziel {
    seite,        // the link request goes to the router
    export_,      // line 0 in a month: the spreadsheet export of the month's table
    jahresexport, // line 0 in the annual view: only a message
};

struct Vorschriftantwort {
    Vorschriftziel ziel = Vorschriftziel::seite;
    Linkanfrage link;
    bool operator==(const Vorschriftantwort&) const = default;
};

inline constexpr const char* jahresexporttitel = "Export der Tabelle für das Jahresgehalt";
inline constexpr const char* jahresexporttext =
    "Für das Jahresgehalt stehen nur die Tabellen zur Verfügung,\r"
    "die unterhalb der Zeile mit AG-Sicht bzw. AN-Sicht aufgerufen werden.";
// Page code of the export dialog.
inline constexpr int exportseitencode = 206;

Vorschriftantwort vorschrift(int zeile, const Vorschriftlage& lage);

} // namespace verdanto
