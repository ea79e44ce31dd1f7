#pragma once
// The printed overview of the salaries and the employer cost of a case: the grid of the combined
// view of the annual overview as two framed tables of text columns (Courier New 8 pt) on one
// landscape page, under the employer's lines, the case name and the two block titles.

#include "basis/zeichenflaeche.h"
#include "reports/annual/jahresraster.h"

#include <string>

namespace verdanto {

// What the printout takes when "Drucken" is pressed: the grid as the view built it and the mode it
// shows.
struct Agübersichtdruck {
    Jahresraster raster;
    std::string dienstherr;        // as stored, blank padded
    std::string abrechnungsstelle; // as stored, blank padded
    std::string fallname;
    int arbeitsjahr = 0;
    bool monateeinzeln = true;
};

// The block titles end with the mode.
std::string blocktitelzusatz(bool monateeinzeln);

// Draws the page and ends the document.
void AG_Übersicht2(Zeichenflaeche& fläche, const Agübersichtdruck& druck);

} // namespace verdanto
