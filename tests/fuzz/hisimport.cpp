// Reading a case import file of the layout "HIS ab 2007" into a plan.
// Oracle (importorakel.h): no crash and no undefined behaviour, also with huge fields and values
// beyond 16 and 32 bits; a refusal or a sound plan; the same bytes give the same plan.

#include "importorakel.h"

using namespace verdanto;
using namespace verdanto::fuzz::importprüfung;

FUZZZIEL(fuzz_hisimport) {
    for (const int einfügen : {1, importhöchstfall - 1}) {
        Importvorgabe v;
        v.layout = &hislayout2007();
        v.einfügen = einfügen;
        v.arbeitsjahr = 2019;
        const Importergebnis e = hisimportlesen(eingabe, v);
        planprüfen(e, *v.layout, einfügen, eingabe);
        FUZZPRÜFEN(gleich(e, hisimportlesen(eingabe, v)));
    }
}
