/*
 * Reads numbers from text under two rules. val strips blanks, rebuilds the leading number in the
 * form from_chars accepts and ignores the rest. zahllesen and betraglesen share deutschzerlegen,
 * which accepts a text only as a whole and returns its digits without grouping points. zahllesen
 * then converts them through from_chars, while betraglesen computes in whole ten-thousandths, so
 * that no binary fraction touches an amount.
 */
#include "basis/zahllesen.h"

#include <charconv>
#include <limits>
#include <string>
#include <system_error>

namespace verdanto {

namespace {

bool istziffer(char c) {
    return c >= '0' && c <= '9';
}

// Gives 0 when `ab` lies at or past the end, so callers may ask behind a final point or comma.
std::size_t zifferlauf(std::string_view text, std::size_t ab) {
    std::size_t i = ab;
    while (i < text.size() && istziffer(text[i]))
        ++i;
    return i - ab;
}

// A German number taken apart: the digits before and after the comma, without thousands points.
struct DeutscheZahl {
    bool negativ = false;
    std::string ganz;
    std::string nach;
};

std::optional<DeutscheZahl> deutschzerlegen(std::string_view text) {
    const auto anfang = text.find_first_not_of(" \t");
    // From here on the text has at least one character, which the sign test below relies on.
    if (anfang == std::string_view::npos) return std::nullopt;
    text = text.substr(anfang, text.find_last_not_of(" \t") - anfang + 1);

    DeutscheZahl zahl;
    std::size_t i = 0;
    if (text[i] == '-' || text[i] == '+') zahl.negativ = text[i++] == '-';

    std::size_t lauf = zifferlauf(text, i);
    zahl.ganz = text.substr(i, lauf);
    i += lauf;
    if (i < text.size() && text[i] == '.') {
        // Grouped: 1 to 3 digits without a leading zero, then groups of exactly three.
        if (lauf == 0 || lauf > 3 || zahl.ganz[0] == '0') return std::nullopt;
        while (i < text.size() && text[i] == '.') {
            // Each round takes a point and three digits. Counting the whole run rejects "1.2345"
            // as well as "1.23".
            lauf = zifferlauf(text, i + 1);
            if (lauf != 3) return std::nullopt;
            zahl.ganz += text.substr(i + 1, 3);
            i += 4;
        }
    }
    if (i < text.size() && text[i] == ',') {
        lauf = zifferlauf(text, i + 1);
        zahl.nach = text.substr(i + 1, lauf);
        i += 1 + lauf;
    }
    // Whatever the steps above did not consume makes the text invalid, such as "12a" or "1,5.0";
    // so does a lone sign or comma.
    if (i != text.size() || (zahl.ganz.empty() && zahl.nach.empty())) return std::nullopt;
    return zahl;
}

// The caller checks the result code.
std::from_chars_result doublelesen(const std::string& text, double& wert) {
    return std::from_chars(text.data(), text.data() + text.size(), wert);
}

// For a number from_chars reports out of range: does its magnitude lie above 1 (overflow) or below
// (underflow)? ziffern holds the mantissa with at most one point.
bool istgross(const std::string& ziffern, long long hochzahl) {
    const std::size_t punkt = ziffern.find('.');
    const std::size_t ende = punkt == std::string::npos ? ziffern.size() : punkt;
    const std::size_t erste = ziffern.find_first_of("123456789");
    if (erste == std::string::npos) return false;
    // Roughly the power of ten of the first nonzero digit: 2 for "12", -3 for "0.001". Being one
    // off does no harm, since out-of-range values lie hundreds of powers away from 1.
    const long long lage =
        erste < ende ? static_cast<long long>(ende - erste) : -static_cast<long long>(erste - ende);
    return lage + hochzahl > 0;
}

} // namespace

double val(std::string_view text) {
    std::string s;
    s.reserve(text.size());
    for (char c : text)
        if (c != ' ' && c != '\t' && c != '\n') s += c;

    std::size_t i = 0;
    bool negativ = false;
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) negativ = s[i++] == '-';
    std::string ziffern;
    std::size_t lauf = zifferlauf(s, i);
    ziffern = s.substr(i, lauf);
    i += lauf;
    if (i < s.size() && s[i] == '.') {
        lauf = zifferlauf(s, i + 1);
        ziffern += '.' + s.substr(i + 1, lauf);
        i += 1 + lauf;
    }
    if (ziffern.empty() || ziffern == ".") return 0.0;

    long long hochzahl = 0;
    std::string exponent;
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
        std::size_t j = i + 1;
        const bool minus = j < s.size() && s[j] == '-';
        if (j < s.size() && (s[j] == '-' || s[j] == '+')) ++j;
        lauf = zifferlauf(s, j);
        // An exponent letter without digits is left unread, so "1E+" gives 1. A 'D' becomes 'e'
        // here, as from_chars knows no other letter: "1D3" gives 1000.
        if (lauf > 0) {
            exponent = (minus ? "e-" : "e") + s.substr(j, lauf);
            // Saturated: only its size against the digits matters for range checks.
            for (std::size_t k = j; k < j + lauf && hochzahl < 1'000'000'000; ++k)
                hochzahl = hochzahl * 10 + (s[k] - '0');
            if (minus) hochzahl = -hochzahl;
        }
    }

    double wert = 0.0;
    // The string is a temporary, so only the result code may be used afterwards, not its pointer.
    const auto ergebnis = doublelesen(ziffern + exponent, wert);
    if (ergebnis.ec == std::errc::result_out_of_range) {
        // "1e400" throws, "1e-400" gives 0.
        if (istgross(ziffern, hochzahl)) throw Ueberlauf();
        return 0.0;
    }
    // Returning a literal zero keeps "-0" from becoming -0.0.
    if (ergebnis.ec != std::errc() || wert == 0.0) return 0.0;
    return negativ ? -wert : wert;
}

std::optional<double> zahllesen(std::string_view text) {
    const auto zahl = deutschzerlegen(text);
    if (!zahl) return std::nullopt;
    std::string ziffern = (zahl->ganz.empty() ? "0" : zahl->ganz);
    if (!zahl->nach.empty()) ziffern += '.' + zahl->nach;
    double wert = 0.0;
    // Unlike val, a number out of range in either direction is nullopt here.
    if (doublelesen(ziffern, wert).ec != std::errc()) return std::nullopt;
    if (wert == 0.0) return 0.0;
    return zahl->negativ ? -wert : wert;
}

std::optional<Waehrung> betraglesen(std::string_view text) {
    const auto zahl = deutschzerlegen(text);
    if (!zahl) return std::nullopt;
    // Leading zeros must go first, so that the length below measures the size of the amount.
    const std::size_t erste = zahl->ganz.find_first_not_of('0');
    const std::string ganz = erste == std::string::npos ? "" : zahl->ganz.substr(erste);
    if (ganz.size() > 15) return std::nullopt; // beyond 922 trillion in every case

    // In ten-thousandths. At most 15 integer digits and 4 decimals make 19 digits, far within
    // __int128, so the range can be checked once at the end.
    __int128 roh = 0;
    for (char c : ganz)
        roh = roh * 10 + (c - '0');
    // Always four steps, with zeros for missing decimals: "12,5" becomes 125000.
    for (std::size_t k = 0; k < 4; ++k)
        roh = roh * 10 + (k < zahl->nach.size() ? zahl->nach[k] - '0' : 0);
    if (zahl->nach.size() > 4) {
        // Half to even on the dropped digits.
        const char erstweg = zahl->nach[4];
        const bool restnull = zahl->nach.find_first_not_of('0', 5) == std::string::npos;
        // "0,00005" stays at 0 and "0,00015" goes from 1 to 2, both exact ties; "0,000051" goes up
        // to 1 because of the digit behind the 5.
        if (erstweg > '5' || (erstweg == '5' && (!restnull || roh % 2 != 0))) ++roh;
    }
    // The sign comes before the range check, since the negative side reaches one unit further:
    // "-922337203685477,5808" is accepted, the same amount without the minus is not.
    if (zahl->negativ) roh = -roh;
    if (roh < std::numeric_limits<std::int64_t>::min() || roh > std::numeric_limits<std::int64_t>::max())
        return std::nullopt;
    return Waehrung::vonroh(static_cast<std::int64_t>(roh));
}

} // namespace verdanto
