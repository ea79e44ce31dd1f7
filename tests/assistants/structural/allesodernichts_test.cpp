// The transfer of an adjusted vested amount ended at a chosen record write (see
// lines/allesodernichts.h): its two inputs (the option, then the amount), each recalculated and
// carried, are one operation.

#include "lines/allesodernichts.h"

#include "assistants/structural/besitzstanduebertrag.h"

#include <gtest/gtest.h>

namespace verdanto::test {
namespace {

void märzbisdezember(Zweifälle& f) {
    f.zustand.stand.bisdezember = true;
    f.monatladen(3);
}

const std::vector<Vorgang> vorgänge = {
    {"Endstufe", "Die Berechnung von Personalfall 2 (März 2019)", false, märzbisdezember,
     [](Zweifälle& f) {
         besitzstandübertragen(f.zustand, f.rechner, {Besitzstandrecht::endstufe, 12345});
     }},
    {"Zulage", "Die Berechnung von Personalfall 2 (März 2019)", false, märzbisdezember,
     [](Zweifälle& f) {
         besitzstandübertragen(f.zustand, f.rechner, {Besitzstandrecht::vergütungsgruppenzulage, 12345});
     }},
};

ALLESODERNICHTSTABELLE(Besitzstand, vorgänge);

} // namespace
} // namespace verdanto::test
