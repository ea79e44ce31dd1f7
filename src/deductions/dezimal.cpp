#include "deductions/dezimal.h"

#include <algorithm>
#include <array>
#include <ostream>

namespace verdanto {

namespace {

using E = Dezimal::Einheiten;
using U = unsigned __int128;

// The range is kept symmetric so that negating never overflows.
constexpr E grösste = static_cast<E>((static_cast<U>(1) << 127) - 1);
constexpr U unsignedgrösste = ~static_cast<U>(0);
constexpr int höchsteexponent = 38; // 10^38 < 2^127

constexpr std::array<E, höchsteexponent + 1> zehnerpotenzen = [] {
    std::array<E, höchsteexponent + 1> p{};
    p[0] = 1;
    for (int i = 1; i <= höchsteexponent; ++i)
        p[i] = p[i - 1] * 10;
    return p;
}();

constexpr E grösste64 = INT64_MAX;
// Both signs within int64 without its most negative value, so that division cannot overflow.
constexpr bool passtin64bit(E x) {
    return x <= grösste64 && x >= -grösste64;
}

constexpr U betrag(E x) {
    return x < 0 ? static_cast<U>(0) - static_cast<U>(x) : static_cast<U>(x);
}
constexpr E gesättigt(bool negativ) {
    return negativ ? -grösste : grösste;
}
constexpr E mitvorzeichen(U betrag, bool negativ) {
    const E wert = static_cast<E>(betrag);
    return negativ ? -wert : wert;
}

// m * 10^k; false when that leaves the range.
bool hochskalieren(E m, int k, E& ergebnis) {
    if (m == 0) {
        ergebnis = 0;
        return true;
    }
    if (k > höchsteexponent) return false;
    if (__builtin_mul_overflow(m, zehnerpotenzen[k], &ergebnis)) return false;
    return ergebnis >= -grösste;
}

// Applies the rounding mode to a quotient whose remainder is not zero.
E runden(E quotient, U rest, U teiler, bool negativ, Rundung rundung) {
    const E schritt = negativ ? -1 : 1;
    switch (rundung) {
    case Rundung::abschneiden:
        return quotient;
    case Rundung::aufrunden:
        return quotient + schritt;
    case Rundung::kaufmännisch:
        return rest >= teiler - rest ? quotient + schritt : quotient;
    }
    return quotient;
}

// z / n for integers, rounded; n is not zero and both lie in the symmetric range. `exakt` (when
// given) tells whether the division left no remainder.
E teilen(E z, E n, Rundung rundung, bool* exakt = nullptr) {
    E quotient, rest;
    if (passtin64bit(z) && passtin64bit(n)) {
        // The common case; a 64-bit division is many times faster than a 128-bit one.
        const auto z64 = static_cast<std::int64_t>(z);
        const auto n64 = static_cast<std::int64_t>(n);
        quotient = z64 / n64;
        rest = z64 % n64;
    } else {
        quotient = z / n;
        rest = z % n;
    }
    if (exakt) *exakt = rest == 0;
    if (rest == 0) return quotient;
    return runden(quotient, betrag(rest), betrag(n), (z < 0) != (n < 0), rundung);
}

// The value of d expressed with `stellen` places (cut toward zero when places are dropped);
// false when it does not fit.
bool umskalieren(const Dezimal& d, int stellen, E& ergebnis) {
    if (stellen >= d.stellen()) return hochskalieren(d.einheiten(), stellen - d.stellen(), ergebnis);
    ergebnis = d.einheiten() / zehnerpotenzen[d.stellen() - stellen];
    return true;
}

// Long division |z| * 10^k / |n| digit by digit without any intermediate overflow; used only when
// the direct way would leave the range. false when the quotient itself does not fit.
bool langteilen(U z, U n, int k, U& quotient, U& rest) {
    quotient = z / n;
    rest = z % n;
    for (int i = 0; i < k; ++i) {
        // rest * 10 mod n and its quotient digit, by repeated addition (rest < n, so no overflow).
        U neu = 0;
        U ziffer = 0;
        for (int j = 0; j < 10; ++j) {
            if (neu >= n - rest) {
                neu -= n - rest;
                ++ziffer;
            } else {
                neu += rest;
            }
        }
        if (quotient > (unsignedgrösste - ziffer) / 10) return false;
        quotient = quotient * 10 + ziffer;
        rest = neu;
    }
    return quotient <= static_cast<U>(grösste);
}

// How often 2 and 5 divide n (n > 0).
template <typename Zahl> void faktorenzählen(Zahl n, int& zweien, int& fünfen) {
    while (n % 2 == 0) {
        n /= 2;
        ++zweien;
    }
    while (n % 5 == 0) {
        n /= 5;
        ++fünfen;
    }
}

void zweienundfünfenzählen(U n, int& zweien, int& fünfen) {
    if (n <= static_cast<U>(grösste64))
        faktorenzählen(static_cast<std::uint64_t>(n), zweien, fünfen);
    else
        faktorenzählen(n, zweien, fünfen);
}

// a / t with `stellen` places; `exakt` tells whether no remainder was dropped.
Dezimal quotientbilden(const Dezimal& a, const Dezimal& t, int stellen, Rundung rundung, bool& exakt) {
    exakt = true;
    if (t.istnull() || a.istnull()) return Dezimal::auseinheiten(0, stellen);
    const bool negativ = (a.einheiten() < 0) != (t.einheiten() < 0);
    const int e = t.stellen() + stellen - a.stellen();
    if (e >= 0) {
        E zähler;
        if (hochskalieren(a.einheiten(), e, zähler)) {
            return Dezimal::auseinheiten(teilen(zähler, t.einheiten(), rundung, &exakt), stellen);
        }
        U quotient, rest;
        const U teiler = betrag(t.einheiten());
        if (!langteilen(betrag(a.einheiten()), teiler, e, quotient, rest))
            return Dezimal::auseinheiten(gesättigt(negativ), stellen);
        exakt = rest == 0;
        E ergebnis = mitvorzeichen(quotient, negativ);
        if (rest != 0) ergebnis = runden(ergebnis, rest, teiler, negativ, rundung);
        return Dezimal::auseinheiten(ergebnis, stellen);
    }
    E nenner;
    if (hochskalieren(t.einheiten(), -e, nenner)) {
        return Dezimal::auseinheiten(teilen(a.einheiten(), nenner, rundung, &exakt), stellen);
    }
    // The divisor alone exceeds the dividend: the quotient lies strictly between -1 and 1 units.
    exakt = false;
    U grosserteiler = betrag(t.einheiten());
    bool halbüberschritten = false;
    if (-e <= höchsteexponent &&
        !__builtin_mul_overflow(grosserteiler, static_cast<U>(zehnerpotenzen[-e]), &grosserteiler))
        halbüberschritten = betrag(a.einheiten()) * 2 >= grosserteiler;
    const E eins = negativ ? -1 : 1;
    switch (rundung) {
    case Rundung::abschneiden:
        return Dezimal::auseinheiten(0, stellen);
    case Rundung::aufrunden:
        return Dezimal::auseinheiten(eins, stellen);
    case Rundung::kaufmännisch:
        return Dezimal::auseinheiten(halbüberschritten ? eins : 0, stellen);
    }
    return Dezimal::auseinheiten(0, stellen);
}

} // namespace

std::optional<Dezimal> Dezimal::lesen(std::string_view text) {
    bool negativ = false;
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        negativ = text[i] == '-';
        ++i;
    }
    E einheiten = 0;
    int ziffern = 0;
    int stellen = 0;
    bool punkt = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '.') {
            if (punkt) return std::nullopt;
            punkt = true;
            continue;
        }
        if (c < '0' || c > '9') return std::nullopt;
        if (++ziffern > höchststellen) return std::nullopt;
        einheiten = einheiten * 10 + (c - '0');
        if (punkt) ++stellen;
    }
    if (ziffern == 0) return std::nullopt;
    return auseinheiten(negativ ? -einheiten : einheiten, stellen);
}

std::string Dezimal::text() const {
    U rest = betrag(m_einheiten);
    std::string ziffern;
    do {
        ziffern.push_back(static_cast<char>('0' + static_cast<int>(rest % 10)));
        rest /= 10;
    } while (rest != 0);
    while (static_cast<int>(ziffern.size()) <= m_stellen)
        ziffern.push_back('0');
    std::reverse(ziffern.begin(), ziffern.end());
    if (m_stellen > 0) ziffern.insert(ziffern.size() - static_cast<std::size_t>(m_stellen), 1, '.');
    if (m_einheiten < 0) ziffern.insert(0, 1, '-');
    return ziffern;
}

Dezimal Dezimal::stellensetzen(int stellen, Rundung rundung) const {
    stellen = stellenbegrenzen(stellen);
    if (stellen >= m_stellen) {
        E ergebnis;
        // Too large to show more places: the value is unchanged either way.
        if (!hochskalieren(m_einheiten, stellen - m_stellen, ergebnis)) return *this;
        return auseinheiten(ergebnis, stellen);
    }
    return auseinheiten(teilen(m_einheiten, zehnerpotenzen[m_stellen - stellen], rundung), stellen);
}

Dezimal Dezimal::geteilt(const Dezimal& teiler, int stellen, Rundung rundung) const {
    bool exakt;
    return quotientbilden(*this, teiler, stellenbegrenzen(stellen), rundung, exakt);
}

Dezimal Dezimal::geteiltexakt(const Dezimal& teiler) const {
    if (teiler.istnull()) return Dezimal();
    // A quotient terminates exactly when the divisor's factors other than 2 and 5 divide the
    // dividend; the factors 2 and 5 need at most max(count of 2, count of 5) more places.
    int zweien = 0;
    int fünfen = 0;
    zweienundfünfenzählen(betrag(teiler.einheiten()), zweien, fünfen);
    const int stellen = stellenbegrenzen(m_stellen - teiler.stellen() + std::max(zweien, fünfen));
    bool exakt;
    const Dezimal ergebnis = quotientbilden(*this, teiler, stellen, Rundung::abschneiden, exakt);
    if (exakt) return ergebnis;
    return quotientbilden(*this, teiler, höchststellen, Rundung::abschneiden, exakt);
}

std::int64_t Dezimal::ganzzahl() const {
    const E ganz = m_einheiten / zehnerpotenzen[m_stellen];
    constexpr E obergrenze = INT64_MAX;
    constexpr E untergrenze = INT64_MIN;
    if (ganz > obergrenze) return INT64_MAX;
    if (ganz < untergrenze) return INT64_MIN;
    return static_cast<std::int64_t>(ganz);
}

Dezimal operator+(const Dezimal& a, const Dezimal& b) {
    // Normally both fit at the larger number of places; for extreme magnitudes places are dropped
    // (toward zero) until they do, at the latest at the smaller of the two numbers of places, where
    // both always fit. Only a sum beyond the whole range saturates.
    for (int stellen = std::max(a.stellen(), b.stellen());; --stellen) {
        E ea, eb;
        if (!umskalieren(a, stellen, ea) || !umskalieren(b, stellen, eb)) continue;
        E summe;
        if (__builtin_add_overflow(ea, eb, &summe) || summe < -grösste)
            return Dezimal::auseinheiten(gesättigt(ea < 0), stellen);
        return Dezimal::auseinheiten(summe, stellen);
    }
}

Dezimal operator-(const Dezimal& a) {
    return Dezimal::auseinheiten(-a.einheiten(), a.stellen());
}

Dezimal operator-(const Dezimal& a, const Dezimal& b) {
    return a + (-b);
}

Dezimal operator*(const Dezimal& a, const Dezimal& b) {
    E ea = a.einheiten();
    E eb = b.einheiten();
    int sa = a.stellen();
    int sb = b.stellen();
    constexpr E int64grenze = INT64_MAX;
    for (;;) {
        E produkt;
        const bool klein = ea <= int64grenze && ea >= -int64grenze && eb <= int64grenze && eb >= -int64grenze;
        if (klein) {
            produkt = ea * eb;
        } else if (__builtin_mul_overflow(ea, eb, &produkt) || produkt < -grösste) {
            // Too large at full precision: drop a place of the factor with more places.
            if (sa == 0 && sb == 0) return Dezimal::auseinheiten(gesättigt((ea < 0) != (eb < 0)), 0);
            if (sa >= sb) {
                ea /= 10;
                --sa;
            } else {
                eb /= 10;
                --sb;
            }
            continue;
        }
        const int stellen = sa + sb;
        if (stellen > Dezimal::höchststellen)
            return Dezimal::auseinheiten(produkt / zehnerpotenzen[stellen - Dezimal::höchststellen],
                                         Dezimal::höchststellen);
        return Dezimal::auseinheiten(produkt, stellen);
    }
}

int vergleichen(const Dezimal& a, const Dezimal& b) {
    const int va = a.vorzeichen();
    const int vb = b.vorzeichen();
    if (va != vb) return va < vb ? -1 : 1;
    if (va == 0) return 0;
    E ea = a.einheiten();
    E eb = b.einheiten();
    // When aligning overflows, the value with fewer places has the larger magnitude.
    if (a.stellen() < b.stellen() && !hochskalieren(a.einheiten(), b.stellen() - a.stellen(), ea)) return va;
    if (b.stellen() < a.stellen() && !hochskalieren(b.einheiten(), a.stellen() - b.stellen(), eb)) return -va;
    return ea < eb ? -1 : (ea > eb ? 1 : 0);
}

void PrintTo(const Dezimal& d, std::ostream* os) {
    *os << d.text();
}

} // namespace verdanto
