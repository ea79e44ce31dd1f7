#include "assistants/parttimeretirement/atzrunden.h"

namespace verdanto {

namespace {

// Whole part plus one when the first `stellen` further digits (cut, not rounded) exceed `grenze`.
Waehrung aufganze(Waehrung betrag, std::int64_t stellenteiler, std::int64_t grenze) {
    const std::int64_t roh = betrag.roh();
    const std::int64_t ganz = roh / Waehrung::einheit; // toward zero
    const std::int64_t rest = roh % Waehrung::einheit; // sign of the amount
    const std::int64_t ziffern = rest / stellenteiler;
    return Waehrung::vonganz(ganz + (ziffern > grenze ? 1 : 0));
}

} // namespace

Waehrung atzrunden(Waehrung betrag) {
    return aufganze(betrag, 100, 49);
}

Waehrung atzrunden10(Waehrung betrag) {
    return aufganze(betrag, 1000, 4);
}

Waehrung atzrundencent(Waehrung euro) {
    return atzrunden(euro * 100) / 100;
}

} // namespace verdanto
