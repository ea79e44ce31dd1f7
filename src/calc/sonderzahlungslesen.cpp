#include "calc/sonderzahlungslesen.h"

#include "basis/dateifehler.h"
#include "basis/zahlrunden.h"
#include "calc/gespeichertermonat.h"
#include "casefiles/jahresdateien.h"
#include "casefiles/sonderzahlungvorgaben.h"

#include <cmath>
#include <exception>
#include <limits>

namespace verdanto {

std::int32_t centsicher(double wert) {
    if (!std::isfinite(wert)) return 0;
    constexpr double unten = std::numeric_limits<std::int32_t>::min();
    constexpr double oben = std::numeric_limits<std::int32_t>::max();
    if (wert <= unten) return std::numeric_limits<std::int32_t>::min();
    if (wert >= oben) return std::numeric_limits<std::int32_t>::max();
    return clng(wert);
}

const Monatssatz& fallmonatlesen(Monatslauf& lauf, int monat) {
    try {
        return gespeichertermonat(lauf, monat);
    } catch (const std::exception&) {
        Gespeichertemonate& g = lauf.stand.gespeichertemonate;
        Monatssatz& satz = g.sätze.at(static_cast<std::size_t>(monat - 1));
        g.monatverwerfen(static_cast<std::size_t>(monat - 1));
        satz = Monatssatz{};
        return satz;
    }
}

Sonderzahlungssatz sonderzahlungssatzlesen(Monatslauf& lauf, int land) {
    return sonderzahlungssatzlesen(lauf.zustand.dateien, lauf.arbeitsjahr(), land);
}

Sonderzahlungssatz sonderzahlungssatzlesen(const Jahresdateien& dateien, int jahr, int land) {
    const auto& datei = dateien.sonderzahlungsdatei;
    if (land < 0 || land > 17 || !istprogrammjahr(jahr) || !datei) return Sonderzahlungssatz{};
    try {
        return satzholen<Sonderzahlungssatz>(*datei, sonderzahlungssatznummer(jahr, land));
    } catch (const std::exception&) {
        return Sonderzahlungssatz{};
    }
}

double szwert(const Sonderzahlungssatz::Spalte& spalte, int gruppenspalte) {
    if (gruppenspalte < 1 || gruppenspalte > static_cast<int>(spalte.size())) return 0.0;
    const double wert = spalte[static_cast<std::size_t>(gruppenspalte - 1)];
    return std::isfinite(wert) ? wert : 0.0;
}

} // namespace verdanto
