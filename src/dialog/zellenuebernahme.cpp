#include "dialog/zellenuebernahme.h"

#include <exception>

namespace verdanto {

Eingabeergebnis zeichenübernehmen(const Zelleneingabe& eingabe, Zellenraster& raster, int& zeichen,
                                  const Zellübernahme& übernehmen) {
    std::exception_ptr fehler;
    const Eingabeergebnis ergebnis = eingabe.zeichen(raster, zeichen, [&](const Zellwert& wert) {
        try {
            return übernehmen(wert);
        } catch (...) {
            fehler = std::current_exception();
            return false;
        }
    });
    if (fehler) std::rethrow_exception(fehler);
    return ergebnis;
}

} // namespace verdanto
