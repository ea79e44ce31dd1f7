/*
 * Writes numbers without a mask. Both families end in dezimaltext and differ in the decimal
 * character, in the zero before it, and in the blank that strtext puts in place of a plus.
 * Floating-point values are first cut to their significant digits; money goes in exactly and
 * without an exponent form.
 */
#include "basis/zahltext.h"

#include <cmath>
#include <cstdlib>

namespace verdanto {

namespace {

// What VB shows for values that have no digits.
std::string sonderwerttext(double wert, char komma) {
    if (std::isnan(wert)) return std::string("-1") + komma + "#IND";
    return std::string(wert < 0 ? "-1" : "1") + komma + "#INF";
}

// `stellen` is both the number of digits kept and the magnitude at which the exponent form begins.
std::string gleitkommatext(double wert, int stellen, char komma, bool nullvorkomma) {
    if (!std::isfinite(wert)) return sonderwerttext(wert, komma);
    return dezimaltext(dezimalvon(wert, stellen), komma, nullvorkomma, stellen);
}

std::string mitvorzeichenplatz(std::string text) {
    return text.front() == '-' ? text : ' ' + text;
}

} // namespace

std::string dezimaltext(const Dezimalzahl& zahl, char komma, bool nullvorkomma, int hoechstens) {
    // Also without `nullvorkomma`, so strtext gives " 0".
    if (zahl.istnull()) return "0";
    std::string text = zahl.negativ ? "-" : "";
    const int groesse = zahl.groessenordnung();
    // The magnitude is that of the rounded digits: 999999999999999.9 at 15 digits has become 10^15
    // and is written "1E+15".
    if (hoechstens > 0 && (groesse < -4 || groesse >= hoechstens)) {
        text += zahl.ziffern.front();
        if (zahl.ziffern.size() > 1) text += komma + zahl.ziffern.substr(1);
        const int betrag = std::abs(groesse);
        text += groesse < 0 ? "E-" : "E+";
        // At least two exponent digits: "E-05", but "E+100".
        if (betrag < 10) text += '0';
        return text + std::to_string(betrag);
    }
    const std::string ganz = ganzteil(zahl);
    text += ganz.empty() && nullvorkomma ? "0" : ganz;
    // Asks for exactly the decimals present: "1225" with exponent -2 gives "12" and "25".
    if (zahl.exponent < 0) text += komma + nachkommateil(zahl, -zahl.exponent);
    return text;
}

std::string allgemeintext(double wert) {
    return gleitkommatext(wert, stellendouble, ',', true);
}

std::string allgemeintext(float wert) {
    return gleitkommatext(wert, stellenfloat, ',', true);
}

std::string allgemeintext(Waehrung wert) {
    return dezimaltext(dezimalvon(wert), ',', true, 0);
}

std::string strtext(double wert) {
    return mitvorzeichenplatz(gleitkommatext(wert, stellendouble, '.', false));
}

std::string strtext(float wert) {
    return mitvorzeichenplatz(gleitkommatext(wert, stellenfloat, '.', false));
}

std::string strtext(Waehrung wert) {
    return mitvorzeichenplatz(dezimaltext(dezimalvon(wert), '.', false, 0));
}

} // namespace verdanto
