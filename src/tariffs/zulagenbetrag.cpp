#include "tariffs/zulagenbetrag.h"

#include "tariffs/tarifrunden.h"
#include "tariffs/tarifstand.h"

namespace verdanto {

namespace {

Tarifzeilenwerte übernommen(const Tarifjahr& tarife, const Zulagenlage& lage, std::int64_t zeile) {
    Tarifstand stand;
    stand.tarifzeilenpuffer = tarife.zeile(lage.monat, zeile);
    tarifzeileübernehmen(stand, lage.dienstverhältnis, lage.dienstbezeichnung);
    return stand.tarifwerte;
}

} // namespace

std::optional<std::int64_t> zulagenbetragberechnen(int option, const Zulagenlage& lage,
                                                   const Tarifjahr& tarife) {
    if (option == neunzehnprozentzulage) {
        const auto werte = übernommen(tarife, lage, lage.tarifzeilennummer);
        const std::int64_t stellenzulage =
            lage.stellenzulagenoption >= 2 ? lage.stellenzulageeingabe : tarifspalte(werte, 25);
        const std::int64_t betrag = anteilrunden(tarifspalte(werte, lage.stufe) + stellenzulage, 19, 100);
        return (lage.dienstverhältnis == 5 || lage.dienstverhältnis == 9) ? 0 : betrag;
    }
    for (const auto& zulage : prozentzulagen) {
        if (zulage.option != option) continue;
        const auto werte = übernommen(tarife, lage,
                                      static_cast<std::int64_t>(lage.bereich) * tarifzeilenjebereich +
                                          zulage.zeileimbereich);
        return anteilrunden(tarifspalte(werte, zulage.spalte), zulage.promille, 1000);
    }
    return std::nullopt;
}

} // namespace verdanto
