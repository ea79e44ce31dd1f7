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

} // namespace verdanto
