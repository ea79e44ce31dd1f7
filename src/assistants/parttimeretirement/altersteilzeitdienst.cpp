#include "assistants/parttimeretirement/altersteilzeitdienst.h"

#include <utility>

namespace verdanto {

Altersteilzeitdienst::Altersteilzeitdienst()
    : lohnsteuer_([](const Lohnsteuereingabe& e) { return lohnsteuerberechnen(e); }) {}

Altersteilzeitdienst::Altersteilzeitdienst(Lohnsteuerrechner lohnsteuer)
    : lohnsteuer_(std::move(lohnsteuer)) {}

void Altersteilzeitdienst::atznettoberechnen(Monatslauf& lauf) {
    verdanto::atznettoberechnen(lauf, lohnsteuer_);
}

void Altersteilzeitdienst::atzfaktorsetzen(Monatslauf& lauf) {
    verdanto::atzfaktorsetzen(lauf.rechnung());
}

void Altersteilzeitdienst::tvatzaufstockungberechnen(Monatslauf& lauf) {
    const auto& daten = lauf.zustand.stand.datenpfad;
    tabellen_.gesetz.aktualisieren(daten);
    tabellen_.tarif.aktualisieren(daten);
    lauf.stand.atzmindestnettofehlt = !verdanto::tvatzaufstockungberechnen(lauf, tabellen_);
}

} // namespace verdanto
