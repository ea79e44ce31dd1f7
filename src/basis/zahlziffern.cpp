/*
 * Builds, rounds and splits decimal numbers held as a digit string times a power of ten: 12.5 is
 * "125" with exponent -1. The builders and the rounding leave no zeros at either end, and zero has
 * no digits and exponent 0. ganzteil and nachkommateil only cut, so a caller who wants fewer
 * decimals rounds first.
 */
#include "basis/zahlziffern.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace verdanto {

namespace {

// The exponent belongs to the last digit: zeros dropped in front leave it alone, each one dropped
// at the end raises it. "01200" becomes "12" with exponent 2.
void normalisieren(Dezimalzahl& zahl) {
    std::size_t fuehrend = 0;
    while (fuehrend < zahl.ziffern.size() && zahl.ziffern[fuehrend] == '0')
        ++fuehrend;
    zahl.ziffern.erase(0, fuehrend);
    while (!zahl.ziffern.empty() && zahl.ziffern.back() == '0') {
        zahl.ziffern.pop_back();
        ++zahl.exponent;
    }
    if (zahl.ziffern.empty()) zahl.exponent = 0;
}

} // namespace

Dezimalzahl dezimalvon(double wert, int stellen) {
    Dezimalzahl zahl;
    // Infinities and NaN come back as zero; callers that show them must sort them out before.
    if (!std::isfinite(wert) || wert == 0.0) return zahl;
    // Scientific form: "d.ddde+XX" with `stellen` digits, correctly rounded from the exact value.
    char puffer[64];
    const auto [ende, fehler] = std::to_chars(puffer, puffer + sizeof puffer, std::fabs(wert),
                                              std::chars_format::scientific, stellen - 1);
    if (fehler != std::errc()) return zahl;
    const char* e = puffer;
    while (e != ende && *e != 'e')
        ++e;
    for (const char* p = puffer; p != e; ++p)
        if (*p != '.') zahl.ziffern += *p;
    int hochzahl = 0;
    // from_chars reads a minus but no plus, so a plus is skipped.
    if (e != ende) std::from_chars(e + 1 + (e[1] == '+'), ende, hochzahl);
    zahl.negativ = wert < 0;
    // For 12.5 at 15 digits: 1 - 15 + 1 = -13; dropping twelve zeros then makes it -1.
    zahl.exponent = hochzahl - static_cast<int>(zahl.ziffern.size()) + 1;
    normalisieren(zahl);
    return zahl;
}

Dezimalzahl dezimalganz(bool negativ, std::uint64_t betrag) {
    Dezimalzahl zahl;
    zahl.ziffern = std::to_string(betrag);
    zahl.negativ = negativ && betrag != 0;
    normalisieren(zahl);
    return zahl;
}

Dezimalzahl dezimalvon(Waehrung wert) {
    const std::int64_t roh = wert.roh();
    // Negating in unsigned arithmetic also holds for the smallest 64-bit value, whose magnitude
    // does not fit the signed type.
    const std::uint64_t betrag =
        roh < 0 ? 0 - static_cast<std::uint64_t>(roh) : static_cast<std::uint64_t>(roh);
    Dezimalzahl zahl = dezimalganz(roh < 0, betrag);
    // The raw value counts ten-thousandths: 12500 is "125" with exponent 2, then -2, which is
    // 1.25. Zero keeps its exponent 0.
    if (!zahl.istnull()) zahl.exponent -= 4;
    return zahl;
}

void rundenhalbweg(Dezimalzahl& zahl, int nachkommastellen) {
    if (zahl.istnull() || zahl.exponent >= -nachkommastellen) return;
    // Digits below 10^-nachkommastellen go; the first of them decides.
    const long weg = static_cast<long>(-nachkommastellen) - zahl.exponent;
    const long anzahl = static_cast<long>(zahl.ziffern.size());
    // The first dropped place lies above all digits and is a 0, so the value rounds to zero: 0.004
    // at one decimal.
    if (weg > anzahl) {
        zahl = Dezimalzahl{};
        return;
    }
    // 1.005 at two decimals drops one digit, the 5, and "100" becomes "101". When all digits go,
    // the first one still decides: 0.06 at one decimal becomes 0.1.
    const bool aufrunden = zahl.ziffern[anzahl - weg] >= '5';
    zahl.ziffern.resize(anzahl - weg);
    zahl.exponent = -nachkommastellen;
    if (aufrunden) {
        long i = static_cast<long>(zahl.ziffern.size()) - 1;
        // The carry runs through the nines: 9.99 at one decimal goes from "99" to "00", then "100"
        // with exponent -1, which normalises to 10.
        while (i >= 0 && zahl.ziffern[i] == '9')
            zahl.ziffern[i--] = '0';
        if (i >= 0)
            ++zahl.ziffern[i];
        else
            zahl.ziffern.insert(zahl.ziffern.begin(), '1');
    }
    const bool negativ = zahl.negativ;
    normalisieren(zahl);
    zahl.negativ = negativ && !zahl.istnull();
}

std::string ganzteil(const Dezimalzahl& zahl) {
    if (zahl.istnull() || zahl.groessenordnung() < 0) return {};
    if (zahl.exponent >= 0) return zahl.ziffern + std::string(zahl.exponent, '0');
    // The exponent is negative here, but the magnitude test above leaves at least one digit:
    // "1225" with -2 keeps two.
    return zahl.ziffern.substr(0, zahl.ziffern.size() + zahl.exponent);
}

std::string nachkommateil(const Dezimalzahl& zahl, int anzahl) {
    // Starts as all zeros, so gaps on both sides are already filled: 0.05 at three decimals sets
    // only the second and gives "050".
    std::string teil(anzahl > 0 ? anzahl : 0, '0');
    if (zahl.istnull() || zahl.exponent >= 0) return teil;
    // Digit i (from the left) stands at the power groessenordnung() - i; the first decimal is 10^-1.
    const int oben = zahl.groessenordnung();
    for (int i = 0; i < static_cast<int>(zahl.ziffern.size()); ++i) {
        const int stelle = -(oben - i); // 1 for the first decimal
        if (stelle >= 1 && stelle <= anzahl) teil[stelle - 1] = zahl.ziffern[i];
    }
    return teil;
}

} // namespace verdanto
