// The supplements assistants' writers of several records ended at a chosen record write (see
// lines/allesodernichts.h): the transfer of a sheet (its side file and the case's months) and a
// line's special rule (the month and its carry).

#include "lines/allesodernichts.h"

#include "assistants/supplements/sonderregeluebertrag.h"
#include "assistants/supplements/zuschlagsuebertrag.h"
#include "assistants/supplements/zuschlagsvorgaben.h"

#include <gtest/gtest.h>

namespace verdanto::test {
namespace {

// Assistant A for the month loaded: 10 hours at 30 % and 12,34 hours at 20 %.
Zuschlagsblatt zuschlagsblatt(Zweifälle& f) {
    Stundensätze sätze{*Waehrung::vontext("30"), *Waehrung::vontext("25.5"), *Waehrung::vontext("26"), false};
    Zuschlagsblatt b =
        zuschlagsblattanlegen(f.zustand.parameter, 0, f.zustand.rechnung.zeilenauswahl[4], sätze);
    b.zeilen[1].stunden = *Waehrung::vontext("10");
    b.zeilen[13].stunden = *Waehrung::vontext("12.34");
    b.zuschlägeneuberechnen();
    return b;
}

void märzbisdezember(Zweifälle& f) {
    f.zustand.stand.bisdezember = true;
    f.monatladen(3);
}

const std::vector<Vorgang> vorgänge = {
    {"Zuschlaege", "Die Übernahme der Zuschläge von Personalfall 2 (März 2019)", false,
     [](Zweifälle& f) {
         märzbisdezember(f);
         f.zustand.rechnung.zeilenauswahl[15] = 1; // "pauschal": the later months follow
     },
     [](Zweifälle& f) { zuschlägeübertragen(f.zustand, f.rechner, f.meldungen, zuschlagsblatt(f), 0, 2); }},
    {"Sonderregel", "Die Übernahme der Sonderregel von Personalfall 2 (März 2019)", false, märzbisdezember,
     [](Zweifälle& f) { sonderregelübernehmen(f.zustand, f.rechner, 24, "121101"); }},
};

ALLESODERNICHTSTABELLE(Zuschlagsassistenten, vorgänge);

} // namespace
} // namespace verdanto::test
