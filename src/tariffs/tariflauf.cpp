#include "tariffs/tariflauf.h"

#include "basis/zahlrunden.h"
#include "tariffs/tarifzeile.h"

namespace verdanto {

Tariflauf::Tariflauf(Monatsrechnung& rechnung, Tarifstand& stand_, const Tarifjahr& tarife_,
                     const Tarifangaben& angaben_)
    : mr(rechnung), stand(stand_), tarife(tarife_), angaben(angaben_) {
    bereich = Z(2);
    r = Z(4);
    g = Z(5);
    s = Z(7);
    m = Z(20);
    jahr = angaben.arbeitsjahr;
}

void Tariflauf::zeilelesen(std::int64_t nummer) {
    tarife.zeilelesen(stand.tarifmonat(), nummer, stand.tarifzeilenpuffer);
}

void Tariflauf::zeileübernehmen(std::int64_t nummer) {
    zeilelesen(nummer);
    tarifzeileübernehmen(stand, r, Z(6));
}

std::int32_t Tariflauf::besitzstand(int zeile) const {
    const int index = zeile - 8;
    if (!imfeld(mr.aktstammsatz.besitzstände, index)) return 0;
    const std::int32_t betrag = mr.aktstammsatz.besitzstände[static_cast<std::size_t>(index)];
    return betrag >= 100001 ? 0 : betrag;
}

} // namespace verdanto
