#include "casefiles/falldienste.h"

#include "casefiles/programmzustand.h"

namespace verdanto {

void Monatsrechner::monatneuberechnen(Programmzustand& zustand) {
    monatberechnen(zustand);
    const int monatsindex = zustand.rechnung.zeilenauswahl[20];
    if (zustand.stand.bisdezember && monatsindex >= 0 && monatsindex < 11) änderungfortschreiben(zustand);
}

bool Monatsrechner::eingabeberechnen(Programmzustand&, const std::function<void()>& eingabe) {
    eingabe();
    return true;
}

} // namespace verdanto
