#pragma once
// Money in calculation: a signed 64-bit count of ten-thousandths, i.e. a fixed-point number with four
// decimals (the range and rounding of VB's Currency). Every operation that leaves the 64-bit range
// throws Ueberlauf; nothing wraps.
//
// Rounding: a result with more than four decimals (products, quotients, doubles) is rounded half to
// even, as VB does when it stores a value into a Currency. Float and double factors take part with
// their exact binary value (0.7f is 0.699999988079071044921875), and the product or quotient is formed
// exactly before that single rounding. (VB forms some of these results through a Double first; where
// the exact result is a tie at the fourth decimal, that route may land 0.0001 away. We keep the exact
// result.)

#include "basis/zahlfehler.h"

#include <compare>
#include <concepts>
#include <cstdint>
#include <iosfwd>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace verdanto {

template <typename T>
concept Ganzzahltyp = std::integral<T> && !std::same_as<T, bool>;

class Waehrung {
public:
    // Raw units per whole unit.
    static constexpr std::int64_t einheit = 10000;

    constexpr Waehrung() noexcept = default;

    // From the raw count of ten-thousandths.
    static constexpr Waehrung vonroh(std::int64_t roh) noexcept {
        Waehrung w;
        w.roh_ = roh;
        return w;
    }
    // From whole cents, e.g. an amount read from a file.
    static constexpr Waehrung voncent(std::int64_t cent) { return vonroh(malpruefen(cent, 100)); }
    // From whole units (euros).
    static constexpr Waehrung vonganz(std::int64_t ganz) { return vonroh(malpruefen(ganz, einheit)); }
    // From decimal text with a point: "1234.5678", "-0.125", "+3", ".5". No blanks, no exponent, at
    // most four decimals that are not zero. Anything else, or a value out of range, gives nullopt.
    static std::optional<Waehrung> vontext(std::string_view text);
    // CCur: the exact binary value rounded half to even to four decimals. NaN, infinities and values
    // out of range throw Ueberlauf.
    static Waehrung vondouble(double wert);
    static Waehrung vonfloat(float wert) { return vondouble(wert); }

    constexpr std::int64_t roh() const noexcept { return roh_; }

    // Whole cents, half to even (0.125 -> 12, 0.375 -> 38).
    constexpr std::int64_t cent() const noexcept { return geradeteilen(roh_, 100); }
    // Whole cents for a 32-bit field on file; Ueberlauf when they do not fit.
    std::int32_t dateicent() const;
    // CLng of the value: half to even to a whole number, 32-bit range (2.5 -> 2, 3.5 -> 4).
    constexpr std::int32_t clng() const {
        const std::int64_t ganz = geradeteilen(roh_, einheit);
        if (ganz < std::numeric_limits<std::int32_t>::min() || ganz > std::numeric_limits<std::int32_t>::max())
            throw Ueberlauf();
        return static_cast<std::int32_t>(ganz);
    }
    // CInt of the value: half to even, 16-bit range (32767.5 -> Ueberlauf).
    std::int16_t cint() const;
    // Int: toward minus infinity (-1.5 -> -2).
    Waehrung abrunden() const;
    // Fix: toward zero (-1.5 -> -1).
    constexpr Waehrung abschneiden() const noexcept { return vonroh(roh_ / einheit * einheit); }
    // To 0..4 decimals, ties to even (VB's Round). Other counts throw std::out_of_range.
    Waehrung runden(int stellen) const {
        // To whole numbers, the common case, inline with its fixed divisor.
        if (stellen == 0) return vonroh(malpruefen(geradeteilen(roh_, einheit), einheit));
        return rundenstellen(stellen);
    }
    // To 0..4 decimals, ties away from zero (commercial rounding: 0.125 -> 0.13, -0.125 -> -0.13).
    Waehrung rundenhalbauf(int stellen) const;
    // Abs and Sgn.
    Waehrung absolut() const;
    constexpr int vorzeichen() const noexcept { return roh_ > 0 ? 1 : (roh_ < 0 ? -1 : 0); }

    // The nearest double (CDbl) and float (CSng).
    // One rounding for every amount below 2^53 raw units (about 900 billion).
    constexpr double alsdouble() const noexcept {
        return static_cast<double>(roh_) / static_cast<double>(einheit);
    }
    constexpr float alsfloat() const noexcept { return static_cast<float>(alsdouble()); }
    // Decimal text with a point and no trailing zeros: "1234.5", "-0.125", "0". Reads back with vontext.
    std::string text() const;

    friend constexpr bool operator==(Waehrung, Waehrung) noexcept = default;
    friend constexpr std::strong_ordering operator<=>(Waehrung, Waehrung) noexcept = default;

    constexpr Waehrung operator-() const {
        if (roh_ == std::numeric_limits<std::int64_t>::min()) throw Ueberlauf();
        return vonroh(-roh_);
    }
    constexpr Waehrung operator+() const noexcept { return *this; }

    friend constexpr Waehrung operator+(Waehrung a, Waehrung b) {
        std::int64_t summe = 0;
        if (__builtin_add_overflow(a.roh_, b.roh_, &summe)) throw Ueberlauf();
        return vonroh(summe);
    }
    friend constexpr Waehrung operator-(Waehrung a, Waehrung b) {
        std::int64_t differenz = 0;
        if (__builtin_sub_overflow(a.roh_, b.roh_, &differenz)) throw Ueberlauf();
        return vonroh(differenz);
    }

    // With whole numbers: exact products; quotients rounded half to even.
    template <Ganzzahltyp T> friend constexpr Waehrung operator*(Waehrung a, T n) {
        std::int64_t produkt = 0;
        if (__builtin_mul_overflow(a.roh_, n, &produkt)) throw Ueberlauf();
        return vonroh(produkt);
    }
    template <Ganzzahltyp T> friend constexpr Waehrung operator*(T n, Waehrung a) { return a * n; }
    template <Ganzzahltyp T> friend Waehrung operator/(Waehrung a, T n) {
        if (n == 0) throw DivisionDurchNull();
        // The common divisors (100, 12, days of a month) inline: exact in 64 bits, see geradeteilen.
        if (n > 0 && std::cmp_less_equal(n, std::numeric_limits<std::int32_t>::max()))
            return vonroh(geradeteilen(a.roh_, static_cast<std::int64_t>(n)));
        return vonroh(ganzzahlteilen(a.roh_, static_cast<__int128>(n)));
    }

    // Currency times Currency stays money, rounded half to even.
    friend Waehrung operator*(Waehrung a, Waehrung b);
    // The ratio of two amounts is a plain number (as in VB, where it is a Double).
    friend double operator/(Waehrung a, Waehrung b);

    // With float and double factors: exact binary value, one rounding half to even.
    friend Waehrung operator*(Waehrung a, double faktor);
    friend Waehrung operator*(double faktor, Waehrung a) { return a * faktor; }
    friend Waehrung operator*(Waehrung a, float faktor) { return a * static_cast<double>(faktor); }
    friend Waehrung operator*(float faktor, Waehrung a) { return a * static_cast<double>(faktor); }
    friend Waehrung operator/(Waehrung a, double teiler);
    friend Waehrung operator/(Waehrung a, float teiler) { return a / static_cast<double>(teiler); }

    Waehrung& operator+=(Waehrung b) { return *this = *this + b; }
    Waehrung& operator-=(Waehrung b) { return *this = *this - b; }
    Waehrung& operator*=(Waehrung b) { return *this = *this * b; }
    Waehrung& operator*=(double faktor) { return *this = *this * faktor; }
    Waehrung& operator*=(float faktor) { return *this = *this * faktor; }
    template <Ganzzahltyp T> Waehrung& operator*=(T n) { return *this = *this * n; }
    Waehrung& operator/=(double teiler) { return *this = *this / teiler; }
    Waehrung& operator/=(float teiler) { return *this = *this / teiler; }
    template <Ganzzahltyp T> Waehrung& operator/=(T n) { return *this = *this / n; }

private:
    static constexpr std::int64_t malpruefen(std::int64_t a, std::int64_t b) {
        std::int64_t produkt = 0;
        if (__builtin_mul_overflow(a, b, &produkt)) throw Ueberlauf();
        return produkt;
    }
    // roh / teiler rounded half to even, for positive divisors up to 2^31: in 64 bits, exact for
    // every roh (twice the remainder stays below 2^32; the quotient moves by one only when the divisor
    // is at least 2, so it stays within the range).
    static constexpr std::int64_t geradeteilen(std::int64_t roh, std::int64_t teiler) noexcept {
        if (roh == 0) return 0; // most amounts of a month are 0
        std::int64_t quotient = roh / teiler;
        const std::int64_t rest = roh % teiler;
        // A whole multiple (most amounts of a month are whole cents): nothing to round.
        if (rest == 0) return quotient;
        const std::int64_t doppelrest = 2 * (rest < 0 ? -rest : rest);
        if (doppelrest > teiler || (doppelrest == teiler && quotient % 2 != 0)) quotient += roh < 0 ? -1 : 1;
        return quotient;
    }
    Waehrung rundenstellen(int stellen) const;
    // roh / n rounded half to even; Ueberlauf outside 64 bits.
    static std::int64_t ganzzahlteilen(std::int64_t roh, __int128 n);

    std::int64_t roh_ = 0;
};

// For test output and diagnostics: the text() form.
std::ostream& operator<<(std::ostream& aus, Waehrung w);

} // namespace verdanto
