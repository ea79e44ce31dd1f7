// Line 11, the performance allowance.

#include "basis/auswahl.h"
#include "tariffs/tariflauf.h"

#include <algorithm>

namespace verdanto {

namespace {

// Percentage of line 11's second amount field (hundredths of a percent) of an amount.
std::int64_t prozentvon(const Tariflauf& l, std::int64_t betrag) {
    return anteilrunden(betrag, l.ZW(60), 10000);
}

std::int64_t mitbeamtenfaktor(const Tariflauf& l, std::int64_t betrag) {
    const auto& f = l.angaben.faktoren;
    return l.m >= f.beamtenfaktormonat ? faktorrunden(betrag, f.beamtenfaktor) : betrag;
}

std::int64_t mittariffaktor(const Tariflauf& l, std::int64_t betrag) {
    const auto& f = l.angaben.faktoren;
    return l.m >= f.tariffaktormonat ? faktorrunden(betrag, f.tariffaktor) : betrag;
}

void tarifbeschäftigte(Tariflauf& l, bool erhöhen) {
    const int o = l.Z(11);
    const std::int32_t besitz = l.besitzstand(11);
    if (besitz >= 1) {
        l.setzeEW(11, besitz);
        // The vested amounts of 2011 were raised by 1.2 % from March.
        if (erhöhen && (o == 1 || o == 4 || o == 5) && l.jahr == 2011 && l.m >= 2)
            l.setzeEW(11, anteilrunden(l.EW(11), 1012, 1000));
    }
    const std::int64_t zw7 = l.ZW(7), zw8 = l.ZW(8), zw9 = l.ZW(9);
    switch (o) {
    case 6:
        leistungszulageausstufe2(l);
        break;
    case 7:
        leistungszulageauswzeilen(l);
        break;
    case 8:
        l.setzeEW(11, mitbeamtenfaktor(l, prozentvon(l, zw7)));
        break;
    case 9:
        l.setzeEW(11, mitbeamtenfaktor(l, prozentvon(l, zw9 + zw7)));
        break;
    case 10:
        l.setzeEW(11, mitbeamtenfaktor(l, prozentvon(l, zw8 + zw7)));
        break;
    case 11:
        l.setzeEW(11, mitbeamtenfaktor(l, prozentvon(l, zw9 + zw7 + zw8)));
        break;
    default:
        break;
    }
    l.setzeZW(11, l.EW(11));
}

// A step difference of the table, at least 0.
std::int64_t differenz(const Tariflauf& l, int oben, int unten) {
    return std::max<std::int64_t>(0, static_cast<std::int64_t>(l.TW(oben)) - l.TW(unten));
}

// Half of a difference: an odd difference first loses its odd cent.
std::int64_t halbiert(std::int64_t betrag) {
    return (betrag - betrag % 2) / 2;
}

// Half of a step difference, rounded to the cent, at least 0.
std::int64_t halbedifferenz(const Tariflauf& l, int oben, int unten) {
    return std::max<std::int64_t>(0, anteilrunden(static_cast<std::int64_t>(l.TW(oben)) - l.TW(unten), 1, 2));
}

void beamte(Tariflauf& l) {
    const int o = l.Z(11);
    const int s = l.s;
    const std::int64_t zw7 = l.ZW(7), zw9 = l.ZW(9);
    switch (o) {
    case 1:
        l.setzeZW(11, s + 1 >= 15 ? 0 : halbedifferenz(l, s + 1, s));
        break;
    case 2:
        l.setzeZW(11, s + 1 >= 15 ? 0 : differenz(l, s + 1, s));
        break;
    case 3:
        l.setzeZW(11, (s + 1 >= 15 ? 0 : differenz(l, s + 1, s)) +
                          (s + 2 >= 15 ? 0 : halbedifferenz(l, s + 2, s + 1)));
        break;
    case 4:
        l.setzeZW(11, s + 2 >= 15 ? 0 : differenz(l, s + 2, s));
        break;
    case 5:
        l.setzeZW(11, s < 1 ? 0 : -halbiert(differenz(l, s, s - 1)));
        break;
    case 6:
        l.setzeZW(11, s < 1 ? 0 : -differenz(l, s, s - 1));
        break;
    case 7:
        l.setzeZW(
            11, -((s < 1 ? 0 : differenz(l, s, s - 1)) + (s < 2 ? 0 : halbiert(differenz(l, s - 1, s - 2)))));
        break;
    case 8:
        l.setzeZW(11, anteilrunden(zw7, -8, 100));
        break;
    case 9:
        l.setzeZW(11, anteilrunden(zw7, -4, 100));
        break;
    case 10:
        l.setzeZW(11, anteilrunden(zw9 + zw7, -8, 100));
        break;
    case 11:
        l.setzeZW(11, anteilrunden(zw9 + zw7, -4, 100));
        break;
    case 13:
        l.setzeZW(11, mitbeamtenfaktor(l, prozentvon(l, zw7)));
        break;
    case 14: {
        const std::int64_t summe = static_cast<std::int64_t>(l.ZW(12)) + zw7 + l.ZW(13) + l.ZW(14);
        l.setzeZW(11, mitbeamtenfaktor(l, prozentvon(l, summe)));
        break;
    }
    default: // 0, 12 and options above 14 keep the line
        break;
    }
    // Only an amount computed afresh takes the table share: a kept amount (option 12, options above
    // 14) has taken it before and would shrink with every recalculation.
    if ((o >= 1 && o <= 11) || o == 13 || o == 14) l.setzeZW(11, l.malanteil(l.ZW(11)));
    l.setzeEW(11, l.ZW(11));
}

} // namespace

void leistungszulageausstufe2(Tariflauf& l) {
    l.setzeEW(11, tabellenanteilrunden(l.TW(1), l.mr.tabellenanteil, l.ZW(60), 10000));
    l.setzeEW(11, mittariffaktor(l, l.EW(11)));
}

void leistungszulageauswzeilen(Tariflauf& l) {
    std::int64_t summe = 0;
    for (const int zeile : {7, 8, 9, 10, 12, 13, 14, 15, 16})
        if (l.mr.weispalte[static_cast<std::size_t>(zeile - 7)] != 0) summe += l.ZW(zeile);
    l.setzeEW(11, 0);
    l.setzeEW(11, tabellenanteilrunden(summe, l.mr.tabellenanteil, l.ZW(60), 10000));
    l.setzeEW(11, mittariffaktor(l, l.EW(11)));
}

void leistungszulagenachschlagen(Tariflauf& l) {
    const int r = l.r;
    const int o = l.Z(11);
    if (r == 6 || r == 7) {
        if (o == 0)
            l.setzeZW(11, l.EW(11));
        else if (o == 1)
            l.setzeZW(11, 0);
        else if (zwischen(o, 2, 5))
            l.setzeZW(11, l.TW(o + 3));
    } else if (r == 9 || r == 11 || r == 17 || r == 19) {
        tarifbeschäftigte(l, true);
    } else if (r == 10 || zwischen(r, 12, 16) || zwischen(r, 18, 25)) {
        tarifbeschäftigte(l, false);
    } else if (zwischen(r, 0, 4)) {
        beamte(l);
    }
}

} // namespace verdanto
