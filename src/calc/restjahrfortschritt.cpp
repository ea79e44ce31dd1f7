// Caption of the status panel while the rest of the year is calculated.

#include "calc/fortschreibung.h"

namespace verdanto {

std::string restjahrfortschritt(int fallnummer, int ebene, int monatsindex) {
    const char* ebenenwort = ebene == 0 ? " Info " : ebene == 1 ? " Plan " : " Real  ";
    return std::to_string(fallnummer) + ebenenwort + std::to_string(monatsindex + 1) + " fertig";
}

} // namespace verdanto
