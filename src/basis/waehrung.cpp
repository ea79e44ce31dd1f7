#include "basis/waehrung.h"

#include "basis/zahlrunden.h"

#include <bit>
#include <cmath>
#include <ostream>
#include <stdexcept>

namespace verdanto {

namespace {

using Gross = __int128;

constexpr std::int64_t zehnerpotenz[] = {1, 10, 100, 1000, 10000};

int bitlaenge(unsigned __int128 x) {
    const auto oben = static_cast<std::uint64_t>(x >> 64);
    const auto unten = static_cast<std::uint64_t>(x);
    if (oben != 0) return 128 - __builtin_clzll(oben);
    return unten == 0 ? 0 : 64 - __builtin_clzll(unten);
}

unsigned __int128 betragvon(Gross x) {
    return x < 0 ? -static_cast<unsigned __int128>(x) : x;
}

// zaehler / nenner rounded to a whole number, ties to even or away from zero; nenner > 0.
template <typename Zahl> Zahl teilenpositiv(Zahl zaehler, Zahl nenner, bool halbauf) {
    Zahl quotient = zaehler / nenner;
    const Zahl rest = zaehler % nenner;
    const Zahl doppelrest = 2 * (rest < 0 ? -rest : rest);
    if (doppelrest > nenner || (doppelrest == nenner && (halbauf || quotient % 2 != 0)))
        quotient += zaehler < 0 ? -1 : 1;
    return quotient;
}

// The same for any sign of nenner. Both operands stay far below the 128-bit limits in every caller
// (at most 117 bits); the common small case avoids the slow 128-bit division.
Gross teilenrunden(Gross zaehler, Gross nenner, bool halbauf) {
    if (nenner < 0) {
        zaehler = -zaehler;
        nenner = -nenner;
    }
    constexpr Gross grenze = Gross(1) << 62;
    if (zaehler > -grenze && zaehler < grenze && nenner < grenze)
        return teilenpositiv<std::int64_t>(static_cast<std::int64_t>(zaehler),
                                           static_cast<std::int64_t>(nenner), halbauf);
    return teilenpositiv<Gross>(zaehler, nenner, halbauf);
}

// zahl / 2^schub rounded half to even; 0 < schub < 127. Shifts instead of a 128-bit division.
Gross schiebenrunden(Gross zahl, int schub) {
    const Gross unten = zahl >> schub; // floor
    const Gross rest = zahl - (unten << schub);
    const Gross haelfte = Gross(1) << (schub - 1);
    return rest > haelfte || (rest == haelfte && (unten & 1) != 0) ? unten + 1 : unten;
}

std::int64_t auf64(Gross x) {
    if (x < std::numeric_limits<std::int64_t>::min() || x > std::numeric_limits<std::int64_t>::max())
        throw Ueberlauf();
    return static_cast<std::int64_t>(x);
}

// A finite double as mantisse * 2^exponent with a whole mantisse of at most 53 bits.
struct Binaerwert {
    std::int64_t mantisse;
    int exponent;
};

Binaerwert zerlegen(double wert) {
    const auto bits = std::bit_cast<std::uint64_t>(wert);
    const int feld = static_cast<int>((bits >> 52) & 0x7ff);
    const auto bruch = static_cast<std::int64_t>(bits & ((std::uint64_t{1} << 52) - 1));
    // Subnormal numbers have no hidden bit and the smallest exponent.
    const std::int64_t mantisse = feld == 0 ? bruch : bruch | (std::int64_t{1} << 52);
    const int exponent = (feld == 0 ? 1 : feld) - 1075;
    return {(bits >> 63) != 0 ? -mantisse : mantisse, exponent};
}

// roh * mantisse * 2^exponent rounded half to even, in 64 bits: the common amounts and factors
// (a float's mantissa has at most 24 significant bits). False, and the 128-bit form decides, when
// the product or the result would leave 64 bits. roh and mantisse are not 0.
bool malexakt64(std::int64_t roh, std::int64_t mantisse, int exponent, std::int64_t& ergebnis) {
    // Without its trailing zero bits the mantissa of a float or of a whole number is short, and so
    // is an amount of whole cents (10000 = 625 * 2^4 raw units per unit).
    const int nullen = std::countr_zero(static_cast<std::uint64_t>(mantisse));
    mantisse >>= nullen;
    const int rohnullen = std::countr_zero(static_cast<std::uint64_t>(roh));
    roh >>= rohnullen;
    exponent += nullen + rohnullen;
    std::int64_t produkt = 0;
    if (__builtin_mul_overflow(roh, mantisse, &produkt)) return false;
    if (exponent >= 0)
        return exponent <= 62 && !__builtin_mul_overflow(produkt, std::int64_t{1} << exponent, &ergebnis);
    const int schub = -exponent;
    if (schub > 62) return false;
    const std::int64_t unten = produkt >> schub; // floor
    const std::uint64_t rest = static_cast<std::uint64_t>(produkt) & ((std::uint64_t{1} << schub) - 1);
    const std::uint64_t haelfte = std::uint64_t{1} << (schub - 1);
    ergebnis = rest > haelfte || (rest == haelfte && (unten & 1) != 0) ? unten + 1 : unten;
    return true;
}

// roh * wert, exactly, rounded half to even to a whole number of raw units.
std::int64_t malexakt(std::int64_t roh, double wert) {
    if (!std::isfinite(wert)) throw Ueberlauf();
    if (roh == 0 || wert == 0.0) return 0;
    const auto [mantisse, exponent] = zerlegen(wert);
    if (std::int64_t klein = 0; malexakt64(roh, mantisse, exponent, klein)) return klein;
    const Gross produkt = static_cast<Gross>(roh) * mantisse; // below 2^116
    if (exponent >= 0) {
        // The product is at least 2^(bits - 1 + exponent); beyond 2^63 it cannot fit.
        if (bitlaenge(betragvon(produkt)) - 1 + exponent > 63) throw Ueberlauf();
        return auf64(produkt << exponent);
    }
    if (-exponent >= 120) return 0; // below 2^-4 raw units
    return auf64(schiebenrunden(produkt, -exponent));
}

// roh / wert, exactly, rounded half to even to a whole number of raw units.
std::int64_t teilenexakt(std::int64_t roh, double wert) {
    if (std::isnan(wert)) throw Ueberlauf();
    if (wert == 0.0) throw DivisionDurchNull();
    if (std::isinf(wert) || roh == 0) return 0;
    auto [mantisse, exponent] = zerlegen(wert);
    while (mantisse % 2 == 0) {
        mantisse /= 2;
        ++exponent;
    }
    // roh / (mantisse * 2^exponent)
    const int bitsroh = bitlaenge(betragvon(roh));
    const int bitsmantisse = bitlaenge(betragvon(mantisse));
    if (exponent <= 0) {
        const int schub = -exponent;
        // The quotient is at least 2^(bitsroh - 1 + schub - bitsmantisse).
        if (bitsroh - 1 + schub - bitsmantisse > 63) throw Ueberlauf();
        return auf64(teilenrunden(static_cast<Gross>(roh) << schub, mantisse, false));
    }
    if (bitsmantisse + exponent > 120) return 0; // the divisor exceeds 2^119, roh stays below 2^63
    return auf64(teilenrunden(roh, static_cast<Gross>(mantisse) << exponent, false));
}

bool istziffer(char c) {
    return c >= '0' && c <= '9';
}

Waehrung rundenauf(Waehrung w, int stellen, bool halbauf) {
    if (stellen < 0 || stellen > 4) throw std::out_of_range("Waehrung: Stellenzahl 0 bis 4");
    const std::int64_t schritt = zehnerpotenz[4 - stellen];
    return Waehrung::vonroh(auf64(teilenrunden(w.roh(), schritt, halbauf) * schritt));
}

} // namespace

std::optional<Waehrung> Waehrung::vontext(std::string_view text) {
    std::size_t i = 0;
    bool negativ = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negativ = text[i++] == '-';
    Gross roh = 0;
    bool ziffern = false;
    for (; i < text.size() && istziffer(text[i]); ++i) {
        roh = roh * 10 + (text[i] - '0') * einheit;
        ziffern = true;
        if (roh > (Gross(1) << 64)) return std::nullopt;
    }
    if (i < text.size() && text[i] == '.') {
        ++i;
        Gross stelle = einheit;
        for (; i < text.size() && istziffer(text[i]); ++i) {
            ziffern = true;
            stelle /= 10;
            const int ziffer = text[i] - '0';
            if (stelle == 0) {
                if (ziffer != 0) return std::nullopt; // more than four decimals
            } else {
                roh += ziffer * stelle;
            }
        }
    }
    if (!ziffern || i != text.size()) return std::nullopt;
    if (negativ) roh = -roh;
    if (roh < std::numeric_limits<std::int64_t>::min() || roh > std::numeric_limits<std::int64_t>::max())
        return std::nullopt;
    return vonroh(static_cast<std::int64_t>(roh));
}

Waehrung Waehrung::vondouble(double wert) {
    // Two short paths below 2^52 raw units, where doubles lie at most 1/2 apart:
    // - a double product that is a whole number is the exact product rounded: its rounding error is
    //   at most 1/4, so no other whole number (nor a tie) lies as near to the exact product;
    // - the value of a float (rates, factors) has a mantissa of 24 bits, its product with 10000 one
    //   of at most 38: the double product is exact, and so is its fraction.
    // Everything else takes the exact form.
    const double produkt = wert * static_cast<double>(einheit);
    if (std::int64_t ganz = 0;
        ganzgerade(produkt, ganz) &&
        (static_cast<double>(ganz) == produkt || static_cast<double>(static_cast<float>(wert)) == wert))
        return vonroh(ganz);
    return vonroh(malexakt(einheit, wert));
}

std::int64_t Waehrung::ganzzahlteilen(std::int64_t roh, __int128 n) {
    return auf64(teilenrunden(roh, n, false));
}

std::int32_t Waehrung::dateicent() const {
    const std::int64_t c = cent();
    if (c < std::numeric_limits<std::int32_t>::min() || c > std::numeric_limits<std::int32_t>::max())
        throw Ueberlauf();
    return static_cast<std::int32_t>(c);
}

std::int16_t Waehrung::cint() const {
    const std::int64_t ganz = geradeteilen(roh_, einheit);
    if (ganz < std::numeric_limits<std::int16_t>::min() || ganz > std::numeric_limits<std::int16_t>::max())
        throw Ueberlauf();
    return static_cast<std::int16_t>(ganz);
}

Waehrung Waehrung::abrunden() const {
    Gross ganz = roh_ / einheit;
    if (roh_ % einheit < 0) --ganz;
    return vonroh(auf64(ganz * einheit));
}

Waehrung Waehrung::rundenstellen(int stellen) const {
    return rundenauf(*this, stellen, false);
}

Waehrung Waehrung::rundenhalbauf(int stellen) const {
    return rundenauf(*this, stellen, true);
}

Waehrung Waehrung::absolut() const {
    return roh_ < 0 ? -*this : *this;
}

std::string Waehrung::text() const {
    const unsigned __int128 betrag = betragvon(roh_);
    std::string ergebnis = std::to_string(static_cast<std::uint64_t>(betrag / einheit));
    std::uint64_t bruch = static_cast<std::uint64_t>(betrag % einheit);
    if (bruch != 0) {
        std::string nachkomma = std::to_string(bruch + einheit).substr(1); // four digits with leading zeros
        while (nachkomma.back() == '0')
            nachkomma.pop_back();
        ergebnis += '.' + nachkomma;
    }
    return roh_ < 0 ? '-' + ergebnis : ergebnis;
}

Waehrung operator*(Waehrung a, Waehrung b) {
    return Waehrung::vonroh(
        auf64(teilenrunden(static_cast<Gross>(a.roh_) * b.roh_, Waehrung::einheit, false)));
}

double operator/(Waehrung a, Waehrung b) {
    if (b.roh_ == 0) throw DivisionDurchNull();
    return static_cast<double>(a.roh_) / static_cast<double>(b.roh_);
}

Waehrung operator*(Waehrung a, double faktor) {
    return Waehrung::vonroh(malexakt(a.roh_, faktor));
}

Waehrung operator/(Waehrung a, double teiler) {
    return Waehrung::vonroh(teilenexakt(a.roh_, teiler));
}

std::ostream& operator<<(std::ostream& aus, Waehrung w) {
    return aus << w.text();
}

} // namespace verdanto
