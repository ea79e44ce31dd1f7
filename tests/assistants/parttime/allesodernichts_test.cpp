// The transfer of the teaching-load factor ended at a chosen record write (see
// lines/allesodernichts.h): the month stored and recalculated and the change carried on to December
// are one operation.

#include "lines/allesodernichts.h"

#include "assistants/parttime/deputatuebertrag.h"

#include <gtest/gtest.h>

namespace verdanto::test {
namespace {

const std::vector<Vorgang> vorgänge = {
    {"Deputat", "Die Berechnung von Personalfall 2 (März 2019)", false,
     [](Zweifälle& f) {
         f.zustand.stand.bisdezember = true;
         f.monatladen(3);
     },
     [](Zweifälle& f) {
         // A load of 18 of 25 hours, changed within the month.
         deputatübertragen(f.zustand, f.rechner, f.meldungen, {0.72f, true, true});
     }},
};

ALLESODERNICHTSTABELLE(Deputat, vorgänge);

} // namespace
} // namespace verdanto::test
