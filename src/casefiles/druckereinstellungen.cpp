#include "casefiles/druckereinstellungen.h"

#include "basis/cp1252.h"
#include "basis/textfeld.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>

namespace verdanto {

namespace {

double millimeter(std::int16_t zehntel) {
    return zehntel > 0 ? zehntel / 10.0 : 0.0;
}

std::int16_t teile(double millimeter, double jemillimeter) {
    if (!std::isfinite(millimeter) || millimeter <= 0) return 0;
    const double wert =
        std::min(std::round(millimeter * jemillimeter), double(std::numeric_limits<std::int16_t>::max()));
    return static_cast<std::int16_t>(wert);
}

std::int16_t zehntel(double millimeter) {
    return teile(millimeter, 10);
}

// The margin to the hundredth of a millimetre, so that a margin read back is the margin chosen. An
// older record holds only the tenths, or anything in the second field: the hundredths count where
// they round to the tenths.
double randvon(const Einstellungssatz& satz) {
    const int hundertstel = satz.druckrandhundertstel;
    if (hundertstel > 0 && satz.druckrand > 0 && std::abs(hundertstel - 10 * satz.druckrand) <= 5)
        return hundertstel / 100.0;
    return millimeter(satz.druckrand);
}

} // namespace

Druckereinstellung druckereinstellunglesen(const Einstellungssatz& satz) {
    Druckereinstellung e;
    e.drucker = std::string(trimmen(satz.druckername));
    e.papierbreite = millimeter(satz.papierbreite);
    e.papierhöhe = millimeter(satz.papierhöhe);
    e.rand = randvon(satz);
    e.ausrichtung = satz.druckausrichtung == static_cast<int>(Ausrichtung::querformat)
                        ? Ausrichtung::querformat
                        : Ausrichtung::hochformat;
    return e;
}

std::optional<std::string> druckereinstellungfehler(const Druckereinstellung& e) {
    if (zeichenzahl(e.drucker) > druckernamelänge)
        return "Der Name des Druckers „" + e.drucker + "“ ist länger als " +
               std::to_string(druckernamelänge) +
               " Zeichen und kann nicht gespeichert werden. Bitte geben Sie dem Drucker im System einen "
               "kürzeren Namen.";
    if (cp1252nachutf8(utf8nachcp1252(e.drucker)) != e.drucker)
        return "Der Name des Druckers „" + e.drucker +
               "“ enthält Zeichen, die nicht gespeichert werden können. Bitte geben Sie dem Drucker im "
               "System einen Namen aus lateinischen Buchstaben.";
    return std::nullopt;
}

bool druckereinstellungschreiben(Einstellungssatz& satz, const Druckereinstellung& e) {
    if (druckereinstellungfehler(e)) return false;
    satz.druckername = e.drucker + std::string(druckernamelänge - zeichenzahl(e.drucker), ' ');
    satz.papierbreite = zehntel(e.papierbreite);
    satz.papierhöhe = zehntel(e.papierhöhe);
    satz.druckrand = zehntel(e.rand);
    satz.druckrandhundertstel = teile(e.rand, 100);
    satz.druckausrichtung = static_cast<std::int16_t>(e.ausrichtung);
    return true;
}

} // namespace verdanto
