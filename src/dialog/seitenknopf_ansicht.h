#pragma once
// What the pages laid out by fractions of the dialog share: twips rounded as the layout rounds them,
// and a command button of the top row placed, captioned and shown.

#include "platform/ui/befehlsknopf.h"

#include <cmath>

namespace verdanto {

// VB rounds a half to the even number.
inline int ganztwips(double wert) {
    return static_cast<int>(std::nearbyint(wert));
}

inline void knopfsetzen(ui::Befehlsknopf& k, const char* text, int links, int breite, int höhe) {
    k.beschriftungsetzen(text);
    k.lagesetzen(links, 0, breite, höhe);
    k.sichtbarsetzen(true);
}

} // namespace verdanto
