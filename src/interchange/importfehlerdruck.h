#pragma once
// The list of corrections of an import run: the text the window "Fehler beim Import und ihre
// Handhabung:" shows, and its printout. The printout puts the heading on the first page, then the
// lines one below the other; a line that would run below the page starts the next page, and a line
// wider than the page breaks at its last blank that fits.

#include "basis/zeichenflaeche.h"
#include "reports/preview/berichtsauftrag.h"
#include "reports/preview/vorschaustarts.h"

#include <functional>
#include <string>
#include <vector>

namespace verdanto {

inline constexpr const char* importfehlertitel = "Fehler beim Import und ihre Handhabung:";

// Where the preview of the printout opens: portrait, as tall as the main window.
inline constexpr Vorschaustart importfehlerdruckstart{"importfehlerdrucken",
                                                      "importfehlerdrucken",
                                                      0,
                                                      Ausrichtung::hochformat,
                                                      {},
                                                      11500,
                                                      Vorschauhöhe::hauptfenster,
                                                      0,
                                                      400,
                                                      600};

// What the window asks of the program.
struct Importfehlerwege {
    // Opens the printout in the print preview.
    std::function<void(Berichtsauftrag)> drucken;
    // Esc ended the main window's keyboard command mode, as Esc on the dialog does.
    std::function<void()> tastenmodusbeenden;
};

// The lines as the text box shows them: one a line, the closing carriage returns dropped.
std::string importfehlertext(const std::vector<std::string>& korrekturen);

// The printout of the lines; it keeps its own copy.
Bericht importfehlerbericht(std::vector<std::string> korrekturen);

} // namespace verdanto
