#include "dialog/gitterraster_ansicht.h"

namespace verdanto {

void Gitterraster::zellesetzen(int zeile, int spalte) {
    gitter_.zeilesetzen(zeile);
    gitter_.spaltesetzen(spalte);
    // The typing goes on in the new cell.
    if (gitter_.sichtbar()) gitter_.fokussetzen();
}

void Gitterraster::textsetzen(int zeile, int spalte, const std::string& text) {
    gitter_.textsetzen(zeile, spalte, text);
}

bool Gitterraster::zeilesichtbar(int zeile) const {
    return zeile >= 0 && zeile < gitter_.zeilen() && gitter_.zeilenhöhe(zeile) > 0;
}

} // namespace verdanto
