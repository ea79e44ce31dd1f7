// The transfer of a decided column of the social-insurance sheet ended at a chosen record write
// (see lines/allesodernichts.h): the sheet in its side file and the lines 33 to 40 and 26 with their
// recalculations are one operation.

#include "lines/allesodernichts.h"

#include "insurance/svuebertrag.h"

#include <gtest/gtest.h>

namespace verdanto::test {
namespace {

// Column 2 of the sheet: the month's own options but another contribution group for line 38.
void svübertragen(Zweifälle& f) {
    Zeilendienste d(f);
    const auto& w = f.zustand.rechnung.zeilenauswahl;
    Svvorschlag v;
    v.zelle(2, 36) = w[33];
    v.zelle(2, 37) = w[37];
    v.zelle(2, 38) = static_cast<std::int16_t>(w[38] == 1 ? 0 : 1);
    v.zelle(2, 39) = w[39];
    v.zelle(2, 40) = w[40];
    Sozialversicherungssatz blatt;
    blatt.übertragsspalte = 2;
    svübertragausführen(
        d.eingabe,
        [](Zeileneingabe& e, int zeile, int option) { return zeileneingabeverarbeiten(e, zeile, option); }, v,
        2, blatt);
}

const std::vector<Vorgang> vorgänge = {
    {"Sozialversicherung", "Die Übernahme des Sozialversicherungsstatus von Personalfall 2 (März 2019)",
     false,
     [](Zweifälle& f) {
         f.zustand.stand.bisdezember = true;
         f.monatladen(3);
     },
     svübertragen},
};

ALLESODERNICHTSTABELLE(Sozialversicherung, vorgänge);

} // namespace
} // namespace verdanto::test
