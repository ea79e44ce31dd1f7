#include "lines/versorgungssatz.h"

#include <algorithm>
#include <cstdint>

namespace verdanto {

namespace {

// Field 25 holds the levy in hundredths of a percent.
Waehrung prozentaushundertstel(std::int32_t wert) {
    return Waehrung::vonroh(static_cast<std::int64_t>(wert) * 100);
}

} // namespace

std::int64_t halberanteilcode(std::int32_t umlagehundertstel, Waehrung ananteil) {
    return ((prozentaushundertstel(umlagehundertstel) - ananteil) * 100 / 2).clng();
}

void versorgungssatzübernehmen(Monatslauf& l) {
    Zvkfallwerte& kasse = l.stand.zvkkasse;
    const int r = l.dienstverhältnis();
    if (r == 27) l.zw(25) = 0;
    if (l.wahl(25) >= 5 || r <= 7) {
        l.wahl(41) = 0;
        kasse.umlagesatz = prozentaushundertstel(l.zw(25));
        return;
    }
    if (l.zw(25) <= 0) {
        kasse.umlagesatz = kasse.ananteil = kasse.aganteil = Waehrung{};
        l.wahl(41) = 0;
        return;
    }
    const Zvkwerte& jahr = l.parameter().zvk;
    kasse.grenzenwahl = jahr.grenzenwahl;
    kasse.steuermodell = jahr.steuermodell;
    kasse.svevregel = jahr.svevregel;
    kasse.eigengrenze = jahr.eigengrenze;
    kasse.umlagesatz = prozentaushundertstel(l.zw(25));
    l.ew(25) = l.zw(25);
    kasse.sanierungsgeld = jahr.sanierungsgeld;
    kasse.ananteil = jahr.ananteil;
    // The employer carries half of what the employee's fixed share leaves of the levy.
    const bool teilt = kasse.ananteil > Waehrung{} && kasse.ananteil < kasse.umlagesatz;
    kasse.aganteil =
        teilt ? Waehrung::vonroh(kasse.ananteil.roh() + (kasse.umlagesatz.roh() - kasse.ananteil.roh()) / 2)
              : kasse.umlagesatz;
    kasse.kapitalsatz = kasse.kapitalan = Waehrung{};
    const std::int64_t anteil = teilt ? halberanteilcode(l.zw(25), kasse.ananteil) : 0;
    l.wahl(41) = static_cast<std::int16_t>(std::min<std::int64_t>(400, anteil));
}

} // namespace verdanto
