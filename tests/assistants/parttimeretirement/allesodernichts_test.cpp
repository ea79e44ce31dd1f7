// The transfer of the part-time-retirement sheet for officials ended at a chosen record write (see
// lines/allesodernichts.h): the relevant pay into the master record, the share into the month and
// its carry to December are one operation.

#include "lines/allesodernichts.h"

#include "assistants/parttimeretirement/atzbeamtenblatt.h"
#include "assistants/parttimeretirement/atzbeamtenquelle.h"

#include <gtest/gtest.h>

namespace verdanto::test {
namespace {

const std::vector<Vorgang> vorgänge = {
    {"Atzbeamte", "Die Berechnung von Personalfall 2 (März 2019)", false,
     [](Zweifälle& f) { f.monatladen(3); },
     [](Zweifälle& f) {
         Atzbeamtenprobe probe = atzbeamtenprobeaufnehmen(f.zustand.rechnung);
         probe.anteilwert = 5000000; // 50 %
         probe.anteil = 50;
         probe.prozentwahl = probe.prozent = 80;
         probe.bezügevorgabe = 34567800; // 3.456,78 €
         atzbeamtenübertragen(f.zustand, f.rechner, probe);
     }},
};

ALLESODERNICHTSTABELLE(Atzbeamte, vorgänge);

} // namespace
} // namespace verdanto::test
