#pragma once
// Exact decimal numbers for the wage-tax engine. A value is a signed count of units of its last
// decimal place: value = einheiten / 10^stellen. Sums, differences and products are exact; every
// rounding is explicit (stellensetzen, geteilt) with the rounding mode the tax flowchart names, so
// the engine computes as the published flowchart does, without binary floating point.
//
// Limits, all far beyond what the wage-tax engine produces from its bounded inputs: the units are a
// 128-bit integer (about ±1.7e38); a sum or product beyond that saturates at the largest magnitude
// with the correct sign instead of wrapping. At most `höchststellen` decimal places are kept; a
// product with more places is cut toward zero to that many. Division by zero gives 0.

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

namespace verdanto {

enum class Rundung {
    abschneiden,  // toward zero (ROUND_DOWN of the flowchart)
    aufrunden,    // away from zero whenever a remainder is left (ROUND_UP)
    kaufmännisch, // to the nearest, a tie away from zero (HALF_UP)
};

class Dezimal {
public:
    using Einheiten = __int128;
    static constexpr int höchststellen = 36;

    constexpr Dezimal() = default;
    // einheiten / 10^stellen; stellen is held within 0..höchststellen.
    constexpr Dezimal(std::int64_t einheiten, int stellen)
        : m_einheiten(einheiten), m_stellen(stellenbegrenzen(stellen)) {}
    static constexpr Dezimal ganz(std::int64_t wert) { return Dezimal(wert, 0); }
    static constexpr Dezimal auseinheiten(Einheiten einheiten, int stellen) {
        Dezimal d;
        d.m_einheiten = einheiten;
        d.m_stellen = stellenbegrenzen(stellen);
        return d;
    }

    // Reads "-12.345", "0.5", "7" exactly (no exponent, no blanks, at most 36 digits).
    static std::optional<Dezimal> lesen(std::string_view text);
    // Plain text with all kept places, e.g. "-12.340".
    std::string text() const;

    constexpr Einheiten einheiten() const { return m_einheiten; }
    constexpr int stellen() const { return m_stellen; }
    constexpr int vorzeichen() const { return m_einheiten > 0 ? 1 : (m_einheiten < 0 ? -1 : 0); }
    constexpr bool istnull() const { return m_einheiten == 0; }

    // The value with exactly `stellen` places, rounded by `rundung` when places are dropped.
    Dezimal stellensetzen(int stellen, Rundung rundung) const;
    // this / teiler with `stellen` places, rounded by `rundung`.
    Dezimal geteilt(const Dezimal& teiler, int stellen, Rundung rundung) const;
    // this / teiler exactly, for divisors whose quotient terminates (100, 12 of a multiple of 3,
    // 5, 500, 2); a quotient that does not terminate within höchststellen places is cut there.
    Dezimal geteiltexakt(const Dezimal& teiler) const;
    // The integer part, toward zero, limited to the int64 range.
    std::int64_t ganzzahl() const;

    friend Dezimal operator+(const Dezimal& a, const Dezimal& b);
    friend Dezimal operator-(const Dezimal& a, const Dezimal& b);
    friend Dezimal operator*(const Dezimal& a, const Dezimal& b);
    friend Dezimal operator-(const Dezimal& a);

    // Compares values, whatever the number of places: 1.0 == 1.00.
    friend int vergleichen(const Dezimal& a, const Dezimal& b);
    friend bool operator==(const Dezimal& a, const Dezimal& b) { return vergleichen(a, b) == 0; }
    friend bool operator<(const Dezimal& a, const Dezimal& b) { return vergleichen(a, b) < 0; }
    friend bool operator>(const Dezimal& a, const Dezimal& b) { return vergleichen(a, b) > 0; }
    friend bool operator<=(const Dezimal& a, const Dezimal& b) { return vergleichen(a, b) <= 0; }
    friend bool operator>=(const Dezimal& a, const Dezimal& b) { return vergleichen(a, b) >= 0; }

private:
    static constexpr int stellenbegrenzen(int stellen) {
        return stellen < 0 ? 0 : (stellen > höchststellen ? höchststellen : stellen);
    }

    Einheiten m_einheiten = 0;
    int m_stellen = 0;
};

// For test output.
void PrintTo(const Dezimal& d, std::ostream* os);

} // namespace verdanto
