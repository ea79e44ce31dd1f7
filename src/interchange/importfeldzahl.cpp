/*
 * Parses number texts into decimal digit strings and turns these into rounded integers, doubles or
 * text. feldzahllesen comes first and drops the outer zeros, so that zero is two empty strings.
 * feldzahlganz then moves digits across the point, while feldzahlwert parses the text that
 * feldzahltext writes.
 */
#include "interchange/importfeldzahl.h"

#include <charconv>
#include <limits>

namespace verdanto {

namespace {

bool übergehen(char c) {
    return c == ' ' || c == '\t';
}

bool ziffer(char c) {
    return c >= '0' && c <= '9';
}

} // namespace

Feldzahl feldzahllesen(std::string_view text) {
    Feldzahl z;
    std::size_t i = 0;
    const auto weiter = [&] {
        while (i < text.size() && übergehen(text[i]))
            ++i;
    };
    weiter();
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        z.negativ = text[i] == '-';
        ++i;
    }
    bool punkt = false;
    // Kept apart from the digits, because "0" is a number although it leaves both digit strings
    // empty.
    bool ziffern = false;
    for (weiter(); i < text.size(); ++i, weiter()) {
        const char c = text[i];
        if (ziffer(c)) {
            ziffern = true;
            if (punkt)
                z.bruch += c;
            else if (!z.ganz.empty() || c != '0')
                z.ganz += c;
        } else if (c == '.' && !punkt) {
            punkt = true;
        } else {
            break;
        }
    }
    while (!z.bruch.empty() && z.bruch.back() == '0')
        z.bruch.pop_back();
    z.gefunden = ziffern;
    z.ganzertext = i >= text.size();
    // "-0,00" with its comma made a point must not keep a sign, or it would show as "-0".
    if (z.istnull()) z.negativ = false;
    return z;
}

std::optional<std::int64_t> feldzahlganz(const Feldzahl& zahl, int skala) {
    // Digits before the point after the scaling, and the first digit after it.
    std::string ganz = zahl.ganz;
    std::string rest = zahl.bruch;
    // Each round moves one digit across the point: 38.5 with skala 5 goes from "38" and "5" to
    // "3850000" and nothing left to round.
    for (int k = 0; k < skala; ++k) {
        ganz += rest.empty() ? '0' : rest.front();
        if (!rest.empty()) rest.erase(0, 1);
    }
    const std::size_t erste = ganz.find_first_not_of('0');
    ganz = erste == std::string::npos ? std::string() : ganz.substr(erste);
    // Up to 18 digits fit 64 bits even after rounding up; longer numbers give nullopt.
    if (ganz.size() > 18) return std::nullopt;
    std::int64_t wert = 0;
    for (const char c : ganz)
        wert = wert * 10 + (c - '0');
    if (!rest.empty()) {
        const bool mehrals = rest.find_first_not_of('0', 1) != std::string::npos;
        // An exact half goes to the even neighbour: 2.5 gives 2, 3.5 gives 4, but 2.51 gives 3.
        // The sign is applied afterwards, so -2.5 gives -2.
        if (rest.front() > '5' || (rest.front() == '5' && (mehrals || wert % 2 != 0))) ++wert;
    }
    return zahl.negativ ? -wert : wert;
}

double feldzahlwert(const Feldzahl& zahl) {
    const std::string t = feldzahltext(zahl);
    double wert = 0;
    const auto [ende, fehler] = std::from_chars(t.data(), t.data() + t.size(), wert);
    if (fehler == std::errc::result_out_of_range)
        return zahl.negativ ? -std::numeric_limits<double>::infinity()
                            : std::numeric_limits<double>::infinity();
    return wert;
}

std::string feldzahltext(const Feldzahl& zahl) {
    std::string t = zahl.negativ ? "-" : "";
    t += zahl.ganz.empty() ? "0" : zahl.ganz;
    if (!zahl.bruch.empty()) t += '.' + zahl.bruch;
    return t;
}

} // namespace verdanto
