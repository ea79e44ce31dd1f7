#include "calc/eingabevorstand.h"

#include <utility>

namespace verdanto {

Eingabevorstand eingabevorstand(const Monatslauf& lauf) {
    return {lauf.zustand.rechnung, lauf.stand, lauf.zustand.stand.aktmonat};
}

void eingabezurücksetzen(Monatslauf& lauf, const Eingabevorstand& vorher) {
    lauf.zustand.rechnung = vorher.rechnung;
    lauf.zustand.stand.aktmonat = vorher.aktmonat;
    Monatsstand stand = vorher.stand;
    stand.schalter = lauf.stand.schalter;
    stand.gespeichertemonate = std::move(lauf.stand.gespeichertemonate);
    lauf.stand = std::move(stand);
}

} // namespace verdanto
