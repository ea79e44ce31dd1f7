#include "lines/atzkategorienspalte.h"

#include "calc/zeilenzugriff.h"
#include "lines/atzbruspalte.h"

namespace verdanto {

namespace {

constexpr std::int16_t kategorieA = 0;
constexpr std::int16_t kategoriea = 6;
constexpr std::int16_t kategorief = 11;

void standardkategoriensetzen(Monatsrechnung& m) {
    m.bruspalte.fill(kategorieA);
    m.bruspalte.at(zeilenplatz(15)) = kategorief;
    m.bruspalte.at(zeilenplatz(16)) = kategorief;
    m.bruspalte.at(zeilenplatz(19)) = kategoriea;
}

} // namespace

void atzbeamtenspaltesetzen(Monatslauf& l, bool phaseneintritt) {
    Monatsrechnung& m = l.rechnung();
    const int r = l.dienstverhältnis();
    const int phase = l.wahl(22);
    if (r > 7 && (phase == 2 || phase == 3)) {
        if (phaseneintritt) standardkategoriensetzen(m);
    } else if (r < 5) {
        atzbruspaltesetzen(m, l.arbeitsjahr(), Atzphase::behalten);
    }
    l.wahl(34) = phase == 2 || phase == 5 ? 8 : 9;
    l.dienste.atzfaktorsetzen(l);
}

bool atzkategorienanzeigen(Monatslauf& l) {
    const int phase = l.wahl(22);
    if (phase != 2 && phase != 3) return false;
    const Monatsrechnung vorher = l.rechnung();
    l.dienste.atzfaktorsetzen(l);
    l.wahl(34) = phase == 2 ? 8 : 9;
    const Monatsrechnung& m = l.rechnung();
    return m.zeilenauswahl != vorher.zeilenauswahl || m.zeilenwerte != vorher.zeilenwerte ||
           m.eingabewerte != vorher.eingabewerte;
}

} // namespace verdanto
