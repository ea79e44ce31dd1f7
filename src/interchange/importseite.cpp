/*
 * Turns the list's selected index into a layout; callers test for nullptr first.
 */
#include "interchange/importseite.h"

#include "interchange/importfeld.h"

namespace verdanto {

const Importlayout* importlayoutwahl(int eintrag) {
    if (eintrag < 0) return nullptr;
    return eintrag == 0 ? &hislayout2007() : &hislayout2006();
}

} // namespace verdanto
