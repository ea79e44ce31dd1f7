#include "tariffs/zvkgrenzen.h"

namespace verdanto {

Zvkgrenzen zvkgrenzenladen(const Tarifjahr& tarife, int arbeitsjahr) {
    Zvkgrenzen grenzen{};
    if (tarife.tarifdateifehlt()) return grenzen;

    const Waehrung bundfaktor = Waehrung::vonroh(11810);
    const Waehrung gemeindefaktor = Waehrung::vonroh(11330);
    for (int monat = 1; monat <= 12; ++monat) {
        const auto i = static_cast<std::size_t>(monat - 1);
        grenzen[i] = Waehrung::vonganz(tarife.zeile(monat, 160)[4]) * bundfaktor;
        grenzen[i + 12] = Waehrung::vonganz(tarife.zeile(monat, 200)[5]) * gemeindefaktor;
    }
    grenzen[10] = grenzen[10] * Waehrung::vonroh(16000);
    grenzen[22] = grenzen[22] * (arbeitsjahr > 2016 ? Waehrung::vonroh(15343) : Waehrung::vonroh(16000));
    return grenzen;
}

const Zvkgrenzen& zvkgrenzenderdateien(Tarifdateisatz& dateien, int arbeitsjahr) {
    if (const Zvkgrenzen* gemerkt = dateien.zvkgrenzen(arbeitsjahr)) return *gemerkt;
    dateien.zvkgrenzenmerken(arbeitsjahr, zvkgrenzenladen(Tarifjahr(dateien.dateien()), arbeitsjahr));
    return *dateien.zvkgrenzen(arbeitsjahr);
}

} // namespace verdanto
