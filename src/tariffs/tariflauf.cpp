#include "tariffs/tariflauf.h"

#include "basis/zahlrunden.h"
#include "tariffs/tarifzeile.h"

namespace verdanto {

namespace {

template <class Feld> bool imfeld(const Feld& feld, int i) {
    return i >= 0 && static_cast<std::size_t>(i) < feld.size();
}

} // namespace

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

int Tariflauf::Z(int i) const {
    return imfeld(mr.zeilenauswahl, i) ? mr.zeilenauswahl[static_cast<std::size_t>(i)] : 0;
}

std::int32_t Tariflauf::ZW(int i) const {
    return imfeld(mr.zeilenwerte, i) ? mr.zeilenwerte[static_cast<std::size_t>(i)] : 0;
}

std::int32_t Tariflauf::EW(int i) const {
    return imfeld(mr.eingabewerte, i) ? mr.eingabewerte[static_cast<std::size_t>(i)] : 0;
}

void Tariflauf::setzeZW(int i, std::int64_t betrag) {
    if (imfeld(mr.zeilenwerte, i)) mr.zeilenwerte[static_cast<std::size_t>(i)] = auf32(betrag);
}

void Tariflauf::setzeEW(int i, std::int64_t betrag) {
    if (imfeld(mr.eingabewerte, i)) mr.eingabewerte[static_cast<std::size_t>(i)] = auf32(betrag);
}

void Tariflauf::setzeZ(int i, int option) {
    if (imfeld(mr.zeilenauswahl, i))
        mr.zeilenauswahl[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(option);
}

void Tariflauf::zeilelesen(std::int64_t nummer) {
    stand.tarifzeilenpuffer = tarife.zeile(stand.tarifmonat(), nummer);
}

void Tariflauf::zeileübernehmen(std::int64_t nummer) {
    zeilelesen(nummer);
    tarifzeileübernehmen(stand, r, Z(6));
}

std::int64_t Tariflauf::bereichszeile(int zeileimbereich) const {
    return static_cast<std::int64_t>(bereich) * tarifzeilenjebereich + zeileimbereich;
}

std::int32_t Tariflauf::besitzstand(int zeile) const {
    const int index = zeile - 8;
    if (!imfeld(mr.aktstammsatz.besitzstände, index)) return 0;
    const std::int32_t betrag = mr.aktstammsatz.besitzstände[static_cast<std::size_t>(index)];
    return betrag >= 100001 ? 0 : betrag;
}

} // namespace verdanto
