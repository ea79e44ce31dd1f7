#include "calc/monatsrechner.h"

#include "calc/eingabeberechnen.h"
#include "calc/fortschreibung.h"
#include "calc/monatszyklus.h"

namespace verdanto {

void Monatsrechnungsdienst::monatberechnen(Programmzustand& zustand) {
    Monatslauf l = lauf(zustand);
    verdanto::monatberechnen(l);
}

void Monatsrechnungsdienst::änderungfortschreiben(Programmzustand& zustand) {
    Monatslauf l = lauf(zustand);
    verdanto::änderungfortschreiben(l, zustand.rechnung.änderung, *zeilenhandler_, falldienste_);
}

void Monatsrechnungsdienst::monatneuberechnen(Programmzustand& zustand) {
    Monatslauf l = lauf(zustand);
    verdanto::monatneuberechnen(l, *zeilenhandler_, falldienste_);
}

bool Monatsrechnungsdienst::eingabeberechnen(Programmzustand& zustand, const std::function<void()>& eingabe) {
    Monatslauf l = lauf(zustand);
    return verdanto::eingabeberechnen(l, falldienste_.meldungen, eingabe);
}

} // namespace verdanto
