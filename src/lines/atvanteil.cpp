#include "lines/atvanteil.h"

#include "basis/auswahl.h"
#include "lines/versorgungssatz.h"
#include "lines/zeilensetzen.h"

#include <cstdint>

namespace verdanto {

namespace {

constexpr std::int16_t gesetzt = -1;
constexpr int höchstercode = 400;
constexpr int sonderland = 6;

void umlagesetzen(Monatslauf& l, std::int32_t hundertstel) {
    l.zw(25) = l.ew(25) = hundertstel;
}

void zflagsetzen(Monatslauf& l, int zeile, bool an) {
    spalte(l.rechnung().zvkspalte, zeile) = an ? gesetzt : 0;
}

// Relations 28 and 29 have fixed rates of their own, West and East.
void festesätzesetzen(Monatslauf& l) {
    Zvkfallwerte& kasse = l.stand.zvkkasse;
    if (l.rechnung().ostgebiet == 1) {
        umlagesetzen(l, 100);
        setze(l, 41, 0);
        kasse.grenzenwahl = 0;
        kasse.umlagesatz = Waehrung::vonganz(1);
        kasse.ananteil = Waehrung::vonganz(1);
    } else {
        umlagesetzen(l, 786);
        setze(l, 41, 141);
        kasse.grenzenwahl = 1;
        kasse.umlagesatz = Waehrung::vonroh(78600);
        kasse.ananteil = Waehrung::vonroh(50400);
    }
    const bool sonder = l.land() == sonderland;
    zflagsetzen(l, 15, sonder);
    if (sonder) umlagesetzen(l, 0);
}

} // namespace

bool atvanteilprüfen(Monatslauf& l) {
    if (!zwischen(l.dienstverhältnis(), 8, 37)) return true;
    const Zvkwerte& jahr = l.parameter().zvk;
    Zvkfallwerte& kasse = l.stand.zvkkasse;
    setze(l, 25, 0);
    kasse.umlagesatz = jahr.umlagesatz;
    kasse.ananteil = jahr.ananteil;
    // The rate is stored in hundredths: 7.86 becomes 786.
    umlagesetzen(l, (kasse.umlagesatz * 100).clng());
    const std::int64_t code = halberanteilcode(l.zw(25), kasse.ananteil);
    const bool realistisch = code <= höchstercode;
    // Codes above 400 or below 1 are stored as 0.
    setze(l, 41, realistisch && code > 0 ? static_cast<int>(code) : 0);
    const bool sonder = l.land() == sonderland;
    zflagsetzen(l, 10, sonder);
    if (sonder) umlagesetzen(l, 0);
    const int r = l.dienstverhältnis();
    if (r == 28 || r == 29) festesätzesetzen(l);
    return realistisch;
}

} // namespace verdanto
