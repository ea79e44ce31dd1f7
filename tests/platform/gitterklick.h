#pragma once
// A click into the middle of a grid cell, as the user clicks it: the cell is scrolled into view first.

#include "qtumgebung.h"

#include "platform/ui/gitter.h"

namespace verdanto::test {

// False when the cell is nowhere to be seen.
inline bool zelleklicken(ui::Gitter& g, int zeile, int spalte) {
    if (zeile >= g.festzeilen()) g.oberstezeilesetzen(zeile);
    for (int y = 0; y < g.height(); ++y) {
        if (g.zeilebeipixel(y) != zeile) continue;
        for (int x = 0; x < g.width(); ++x) {
            if (g.spaltebeipixel(x) != spalte) continue;
            mausklick(g, QPoint(x + 5, y + 3));
            return true;
        }
    }
    return false;
}

} // namespace verdanto::test
