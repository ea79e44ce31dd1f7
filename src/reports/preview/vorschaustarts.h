#pragma once
// How each report opens in the print preview: the printer's orientation, where the window stands
// over the main window and how large it is (twips), and the two scroll settings of the page. The
// launcher's name is the name under which the main window's commands ask for it. The report codes
// name the documents (batch printing asks by code).

#include "basis/rechteck.h"
#include "basis/zeichenflaeche.h"

#include <optional>
#include <span>
#include <string_view>

namespace verdanto {

enum class Vorschauhöhe {
    fest,         // the row's height
    hauptfenster, // the main window's height
    bildschirm,   // the screen's height
};

struct Vorschaustart {
    std::string_view starter; // launcher, the register name of the command
    std::string_view bericht; // the report routine it draws
    int berichtscode = 0;     // 0: the report sets its code itself
    Ausrichtung ausrichtung = Ausrichtung::hochformat;
    std::optional<int> oben; // twips from the screen's top; nullopt: the main window's top
    int breite = 0;
    Vorschauhöhe höhenart = Vorschauhöhe::fest;
    int höhe = 0;
    int einstellung1 = 0; // scroll settings of the page
    int einstellung2 = 0;
};

std::span<const Vorschaustart> vorschaustarts();
const Vorschaustart* vorschaustartfinden(std::string_view starter);

// The preview window's place (twips on the screen) for a launcher over a main window.
Rechteck vorschaulage(const Vorschaustart& start, const Rechteck& hauptfenster, int bildschirmhöhe);

struct Berichtscode {
    int code = 0;
    std::string_view bericht;
};

// The documents by report code; nullptr for a code that names none.
std::span<const Berichtscode> berichtscodes();
const Berichtscode* berichtscodefinden(int code);

} // namespace verdanto
