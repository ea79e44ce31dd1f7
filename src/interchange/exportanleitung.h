#pragma once
// The export dialog's text, top to bottom: how to write the file and open it in a spreadsheet
// (LibreOffice Calc's text import, whose German words the steps use). The dialog shows these lines
// as its labels; "Diesen Hinweis als Anleitung drucken" prints them with the name and the folder.

#include "basis/zeichenflaeche.h"

#include <string>
#include <vector>

namespace verdanto {

inline constexpr const char* exportdialogtitel =
    "Daten als Textdatei exportieren für den anschließenden Import in eine Tabellenkalkulation";

struct Anleitungszeile {
    std::string element; // objectName of the control that shows it: "Label1", "Text1", "SSCommand1", "Pfad" ...
    std::string text;
    bool eingerückt = false;
    bool nebenher = false; // stands on the line of the entry before (Label9 after Label11, ".txt")
};

// The lines with the name (Text1 shows it without ".txt", Label2 the ".txt") and the folder in Pfad.
std::vector<Anleitungszeile> exportanleitung(const std::string& name, const std::string& ordner);

// The printed instructions: the title, then the lines in the same order, portrait, Arial.
Bericht exportanleitungbericht(const std::string& name, const std::string& ordner);

} // namespace verdanto
