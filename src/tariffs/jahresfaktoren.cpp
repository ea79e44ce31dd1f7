#include "casefiles/jahresparameter.h"
#include "tariffs/tarifangaben.h"

#include <algorithm>

namespace verdanto {

namespace {

int monatsindex(Waehrung wert) {
    const std::int64_t ganz = wert.abschneiden().roh() / Waehrung::einheit;
    return static_cast<int>(std::clamp<std::int64_t>(ganz, 0, 12));
}

} // namespace

Jahresfaktoren jahresfaktorenholen(const Jahresparameter& parameter) {
    Jahresfaktoren faktoren;
    faktoren.beamtenfaktor = parameter.beamtenfaktor;
    faktoren.beamtenfaktormonat = monatsindex(parameter.beamtenfaktormonat);
    faktoren.tariffaktor = parameter.tariffaktor;
    faktoren.tariffaktormonat = monatsindex(parameter.tariffaktormonat);
    return faktoren;
}

} // namespace verdanto
