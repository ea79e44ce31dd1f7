#include "casefiles/jahresvorgaben.h"

#include "casefiles/programmjahre.h"

namespace verdanto {

namespace {

struct Kassenwerte {
    std::int16_t umlagesatz, ananteil, sanierungsgeld, kapitalsatz, kapitalananteil;
};

// Fund codes 5..39 at [code - 5]; year-dependent cells are set in kassenvorgabe.
constexpr Kassenwerte kassentabelle[35] = {
    {786, 141, 200, 0, 0}, // 5
    {100, 0, 0, 400, 200}, // 6
    {550, 15, 250, 40, 0}, // 7
    {375, 0, 0, 400, 0},   // 8
    {110, 0, 0, 400, 200}, // 9
    {600, 40, 250, 0, 0},  // 10
    {620, 50, 230, 0, 0},  // 11
    {650, 65, 150, 0, 0},  // 12
    {620, 50, 230, 0, 0},  // 13
    {130, 0, 0, 400, 200}, // 14
    {507, 0, 233, 0, 0},   // 15
    {507, 0, 300, 0, 0},   // 16
    {580, 30, 0, 320, 0},  // 17
    {550, 0, 350, 0, 0},   // 18
    {590, 0, 325, 0, 0},   // 19
    {425, 0, 350, 0, 0},   // 20
    {375, 0, 0, 400, 0},   // 21
    {620, 50, 230, 0, 0},  // 22
    {620, 50, 230, 0, 0},  // 23
    {750, 75, 180, 0, 0},  // 24
    {120, 0, 0, 400, 200}, // 25
    {150, 0, 0, 400, 200}, // 26
    {786, 141, 200, 0, 0}, // 27
    {110, 0, 0, 400, 200}, // 28
    {100, 0, 0, 400, 200}, // 29
    {100, 0, 0, 400, 200}, // 30
    {0, 0, 0, 480, 0},     // 31
    {0, 0, 0, 480, 40},    // 32
    {0, 0, 0, 400, 0},     // 33
    {0, 0, 135, 530, 0},   // 34
    {0, 0, 0, 155, 155},   // 35
    {100, 0, 0, 400, 200}, // 36
    {100, 0, 0, 400, 200}, // 37
    {100, 0, 0, 400, 200}, // 38
    {0, 0, 0, 400, 0},     // 39
};

} // namespace

Kassensatz kassenvorgabe(int jahr, int code) {
    Kassensatz satz;
    if (code < 5 || code > 39) return satz;
    const Kassenwerte& w = kassentabelle[code - 5];
    satz.grenzenwahl = (code == 5 || code == 27) ? 1 : 0;
    satz.umlagesatz = w.umlagesatz;
    satz.ananteil = w.ananteil;
    satz.sanierungsgeld = w.sanierungsgeld;
    satz.kapitalsatz = w.kapitalsatz;
    satz.kapitalananteil = w.kapitalananteil;
    switch (code) {
    case 25:
        if (jahr == programmjahr3) {
            satz.kapitalsatz = 440;
            satz.kapitalananteil = 220;
        } else if (jahr >= programmjahr4) {
            satz.kapitalsatz = 460;
            satz.kapitalananteil = 230;
        }
        break;
    case 31:
        if (jahr >= programmjahr3) {
            satz.kapitalsatz = 560;
            satz.kapitalananteil = 20;
        }
        break;
    case 35:
        if (jahr >= programmjahr2) {
            satz.kapitalsatz = 165;
            satz.kapitalananteil = 165;
        }
        break;
    case 39:
        if (jahr <= programmjahr1) {
            satz.kapitalsatz = 0;
            satz.kapitalananteil = 400;
        }
        break;
    default:
        break;
    }
    return satz;
}

void zvkfallvorgabensetzen(Jahresparameter& p, int jahr) {
    if (istprogrammjahr(jahr)) {
        p.zvk.umlagesatz = *Waehrung::vontext("7.86");
        p.zvk.grenzenwahl = 1;
        p.zvk.ananteil = *Waehrung::vontext("5.04");
        p.zvk.sanierungsgeld = Waehrung::vonganz(1);
    }
    p.zvk.eigengrenze = Waehrung{};
    p.zvk.kirchensteuersatz = 8;
    p.zvk.steuermodell = 0;
    p.zvk.svevregel = 0;
}

void zvkjahresvorgabensetzen(Jahresparameter& p, int jahr) {
    if (istprogrammjahr(jahr)) {
        switch (jahr) {
        case programmjahr1:
            p.zusatzumlagegrenzen = {1550000, 1350000};
            break;
        case programmjahr2:
            p.zusatzumlagegrenzen = {1587500, 1425000};
            break;
        case programmjahr3:
            p.zusatzumlagegrenzen = {1625000, 1503125};
            break;
        default:
            p.zusatzumlagegrenzen = {1675000, 1549375};
            break;
        }
    }
    zvkfallvorgabensetzen(p, jahr);
}

} // namespace verdanto
