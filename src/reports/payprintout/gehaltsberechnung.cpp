#include "reports/payprintout/gehaltsberechnung.h"

#include "reports/payprintout/agaufwand.h"
#include "reports/payprintout/brutto.h"
#include "reports/payprintout/kopf.h"

namespace verdanto {

Bericht gehaltsberechnungsbericht(int berichtscode, std::shared_ptr<const Gehaltsdruckstand> stand) {
    return [berichtscode, stand = std::move(stand)](Zeichenflaeche& f) {
        Druckkontext k;
        k.berichtscode = berichtscode;
        f.ausrichtung(Ausrichtung::hochformat);
        Kopf(f, k, *stand);
        Brutto(f, k, *stand);
        AGAufwand(f, k, *stand);
    };
}

} // namespace verdanto
