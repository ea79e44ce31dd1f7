// The main window's writers of several records ended at a chosen record write (see
// lines/allesodernichts.h): the store of the month shown before a command (its month record and the
// master record).

#include "lines/allesodernichts.h"

#include "app/befehlswache.h"

#include <gtest/gtest.h>

namespace verdanto::test {
namespace {

const std::vector<Vorgang> vorgänge = {
    {"ZuerstSpeichern", "Das Speichern von Personalfall 2 (März 2019)", false,
     [](Zweifälle& f) {
         f.monatladen(3);
         // Typed, not yet stored: an amount of the month and a date of the master record.
         eingabe(f.zustand.rechnung, 16, 777700);
         f.zustand.rechnung.aktstammsatz.geburtsdatum = "01.02.1970";
     },
     [](Zweifälle& f) { Befehlswache(f.zustand, {}).zuerstspeichern(false); }},
};

ALLESODERNICHTSTABELLE(Hauptfenster, vorgänge);

} // namespace
} // namespace verdanto::test
