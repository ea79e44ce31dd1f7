#pragma once
// One cell of a page's grid as data: text, colours, font and alignment. The page copies it into
// the dialog's grid.

#include "basis/dienste.h"

#include <string>

namespace verdanto {

struct Gitterzelle {
    std::string text;
    Farbwert hintergrund = rgbfarbe(255, 255, 255);
    Farbwert schrift = textschwarz;
    bool fett = false;
    double größe = 9.25;
    bool rechts = false;
    bool mitte = false;
};

} // namespace verdanto
