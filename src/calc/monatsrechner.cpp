#include "calc/monatsrechner.h"

#include "calc/monatszyklus.h"

namespace verdanto {

void Monatsrechnungsdienst::monatberechnen(Programmzustand& zustand) {
    Monatslauf l = lauf(zustand);
    verdanto::monatberechnen(l);
}

void Monatsrechnungsdienst::änderungfortschreiben(Programmzustand&) {
    // The carry-forward of changes joins here once it is part of the build.
}

} // namespace verdanto
