// Products of money with double and float factors and quotients by whole numbers: the 64-bit forms
// against the 128-bit forms they replaced on the common path (kept here as they were), over the
// edges of both and random operands.

#include "basis/waehrung.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <random>
#include <vector>

namespace verdanto {
namespace {

using Gross = __int128;

// --- The previous form: the whole product in 128 bits -------------------------------------------

int bitlänge(unsigned __int128 x) {
    const auto oben = static_cast<std::uint64_t>(x >> 64);
    const auto unten = static_cast<std::uint64_t>(x);
    // The halves are tested for zero first because __builtin_clzll is undefined for 0. The result
    // is the position of the highest set bit plus one: 0 for 0, 1 for 1, 65 for 2^64.
    if (oben != 0) return 128 - __builtin_clzll(oben);
    return unten == 0 ? 0 : 64 - __builtin_clzll(unten);
}

std::optional<std::int64_t> auf64(Gross x) {
    // The comparison runs in 128 bits, so the value is narrowed only once it is known to fit.
    if (x < std::numeric_limits<std::int64_t>::min() || x > std::numeric_limits<std::int64_t>::max())
        return std::nullopt;
    return static_cast<std::int64_t>(x);
}

// nullopt where the previous form threw Ueberlauf.
std::optional<std::int64_t> malvorher(std::int64_t roh, double wert) {
    // Infinity and NaN have to leave before the bits are taken apart, since their exponent field
    // does not describe a number. The zero return after it guarantees a nonzero product further
    // down.
    if (!std::isfinite(wert)) return std::nullopt;
    if (roh == 0 || wert == 0.0) return 0;
    const auto bits = std::bit_cast<std::uint64_t>(wert);
    const int feld = static_cast<int>((bits >> 52) & 0x7ff);
    const auto bruch = static_cast<std::int64_t>(bits & ((std::uint64_t{1} << 52) - 1));
    // Normal numbers have an implied top bit that is not stored, so it is added; subnormals, with
    // field 0, have none.
    std::int64_t mantisse = feld == 0 ? bruch : bruch | (std::int64_t{1} << 52);
    if ((bits >> 63) != 0) mantisse = -mantisse;
    // Makes wert equal to mantisse * 2^exponent with a whole mantissa; 1075 is the bias 1023 plus
    // the 52 fraction bits. For 0.5 the field is 1022, which gives 2^52 * 2^-53. Subnormals share
    // the exponent of field 1.
    const int exponent = (feld == 0 ? 1 : feld) - 1075;
    // At most 63 bits of magnitude beyond the sign plus one for the minimum, times a 53-bit
    // mantissa: the product stays within 2^116 and cannot overflow 128 bits.
    const Gross produkt = static_cast<Gross>(roh) * mantisse;
    if (exponent >= 0) {
        const unsigned __int128 betrag = produkt < 0 ? -static_cast<unsigned __int128>(produkt) : produkt;
        // Stops results of 2^64 or more before the shift, which could otherwise push bits out of
        // the 128. Bit 63 is let through because -2^63 is a valid result; auf64 then decides
        // exactly.
        if (bitlänge(betrag) - 1 + exponent > 63) return std::nullopt;
        return auf64(produkt << exponent);
    }
    // The product is below 2^116, so after dividing by 2^120 or more it is far below one half and
    // rounds to 0. This also keeps the shift counts below under the width of the type.
    if (-exponent >= 120) return 0;
    const int schub = -exponent;
    // The right shift rounds towards minus infinity, so rest is never negative and one rule serves
    // both signs. For roh -3 and wert 0.5, unten is -2 and rest is exactly hälfte; -2 is even and
    // stays. For roh 3, unten is 1, odd, and becomes 2.
    const Gross unten = produkt >> schub;
    const Gross rest = produkt - (unten << schub);
    const Gross hälfte = Gross(1) << (schub - 1);
    return auf64(rest > hälfte || (rest == hälfte && (unten & 1) != 0) ? unten + 1 : unten);
}

std::optional<std::int64_t> maljetzt(std::int64_t roh, double wert) {
    try {
        // Turns the exception into nullopt so that both forms can be compared as plain values,
        // overflow included. Only Ueberlauf is caught; anything else still fails the test.
        return (Waehrung::vonroh(roh) * wert).roh();
    } catch (const Ueberlauf&) {
        return std::nullopt;
    }
}

std::optional<std::int64_t> ausdoublejetzt(double wert) {
    try {
        // Its counterpart is malvorher with Waehrung::einheit as the amount, because converting a
        // double is the same as multiplying one whole unit by it and rounding once.
        return Waehrung::vondouble(wert).roh();
    } catch (const Ueberlauf&) {
        return std::nullopt;
    }
}

void vergleichen(std::int64_t roh, double wert) {
    EXPECT_EQ(maljetzt(roh, wert), malvorher(roh, wert)) << roh << " x " << wert;
    // Narrowing to float gives a second factor with a shorter mantissa: 0.7 turns into
    // 0.69999998807... Both helpers take a double, and widening the float again is exact, so the
    // two sides see the same value.
    EXPECT_EQ(maljetzt(roh, static_cast<float>(wert)), malvorher(roh, static_cast<float>(wert)))
        << roh << " x " << static_cast<float>(wert) << 'f';
}

constexpr std::int64_t höchst = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t tiefst = std::numeric_limits<std::int64_t>::min();

TEST(WaehrungFaktor, RänderWieDie128BitForm) {
    const std::int64_t beträge[] = {1,
                                    -1,
                                    3,
                                    5,
                                    10000,
                                    -10000,
                                    12345,
                                    -12345,
                                    300000 * 10000LL,
                                    höchst,
                                    tiefst,
                                    höchst / 2,
                                    tiefst / 2,
                                    (1LL << 62),
                                    -(1LL << 62),
                                    (1LL << 49) + 1,
                                    (1LL << 53) - 1};
    // The powers of two sit around the 64-bit limits. 2^63 overflows for amount 1 but is valid for
    // -1; with the smallest amount, 2^-63 gives exactly -1, 2^-64 gives -0.5 and ties to 0, and 3
    // * 2^-64 gives -1.5 and ties to -2. The neighbours from nextafter lie one step off such a
    // tie.
    const double faktoren[] = {0.5,
                               -0.5,
                               1.0,
                               -1.0,
                               2.0,
                               0.7,
                               0.333333,
                               1.0 / 3.0,
                               0.00005, // a tie at the fourth decimal in decimal, not in binary
                               1.5,
                               2.5,
                               0.25,
                               0.125,
                               1e-300,
                               std::numeric_limits<double>::denorm_min(),
                               std::numeric_limits<double>::min(),
                               std::ldexp(1.0, -62),
                               std::ldexp(1.0, -63),
                               std::ldexp(1.0, -64),
                               std::ldexp(3.0, -64),
                               std::ldexp(1.0, 61),
                               std::ldexp(1.0, 62),
                               std::ldexp(1.0, 63),
                               1e18,
                               -1e18,
                               std::numeric_limits<double>::max(),
                               std::ldexp(1.0, 52) + 1,
                               std::ldexp(1.0, -52) + 1,
                               std::nextafter(1.0, 2.0),
                               std::nextafter(0.5, 0.0),
                               std::numeric_limits<double>::infinity(),
                               std::numeric_limits<double>::quiet_NaN(),
                               0.0,
                               -0.0};
    for (const std::int64_t roh : beträge)
        for (const double faktor : faktoren) {
            vergleichen(roh, faktor);
            // Repeats the pair with the sign of the amount turned. The minimum cannot be negated
            // in 64 bits, so it is passed unchanged.
            vergleichen(roh == tiefst ? roh : -roh, faktor);
        }
}

TEST(WaehrungFaktor, HalbeEinheitenGeradeWieDie128BitForm) {
    // Products that land exactly on half a raw unit, with odd and even neighbours, and one bit off.
    for (std::int64_t roh = -41; roh <= 41; ++roh)
        for (int schub = 1; schub <= 64; ++schub) {
            // With schub 1, odd amounts are ties: 1 gives 0.5 and goes to 0, 3 gives 1.5 and goes
            // to 2. The third call scales the amount by 2^40, which moves the same ties to schub
            // 41 and reaches them with large operands.
            vergleichen(roh, std::ldexp(1.0, -schub));
            vergleichen(roh, std::ldexp(3.0, -schub));
            vergleichen(roh * (1LL << 40), std::ldexp(1.0, -schub));
        }
}

TEST(WaehrungFaktor, AusDoubleWieDie128BitForm) {
    // Around 9.22e14 doubles are 0.125 apart, so the literals written like the limits of the type
    // become ±922337203685477.625. Both are already outside the range and must give nullopt on
    // both sides, unlike the same digits read as text.
    const double werte[] = {0.0,
                            -0.0,
                            1.0,
                            -1.0,
                            0.00005,
                            0.00015,
                            0.00025,
                            123.45,
                            -123.45,
                            2562.5,
                            0.1,
                            9.0e14,
                            -9.0e14,
                            9.3e14,
                            1e15,
                            9.2e14,
                            9.22e14,
                            922337203685477.5807,
                            -922337203685477.5808,
                            1e-5,
                            1e-300,
                            std::numeric_limits<double>::denorm_min(),
                            std::numeric_limits<double>::infinity()};
    for (const double wert : werte) {
        // Printed without hexfloat, so a failing value appears rounded; the mirrored sign is
        // checked separately because infinity and the range limits exist on both sides.
        EXPECT_EQ(ausdoublejetzt(wert), malvorher(Waehrung::einheit, wert)) << wert;
        EXPECT_EQ(ausdoublejetzt(-wert), malvorher(Waehrung::einheit, -wert)) << -wert;
    }
}

TEST(WaehrungFaktor, AusDoubleGanzeProdukteWieDie128BitForm) {
    // Values whose double product with 10000 is whole take the short path: around its bound of 2^52
    // raw units, on ties and one unit in the last place beside whole and half raw units.
    const double grenze = std::ldexp(1.0, 52);
    std::vector<double> werte;
    for (const double roh : {grenze, grenze - 1, grenze - 0.5, grenze + 1, grenze / 2, grenze / 2 + 0.5,
                             grenze / 2 - 0.5, 1.0, 0.5, 1.5, 2.5, 3.0, 12345.0, 236500.0 * 10000})
        for (const double wert :
             {roh / 10000.0, std::nextafter(roh / 10000.0, 0.0), std::nextafter(roh / 10000.0, 2 * grenze)}) {
            werte.push_back(wert);
            werte.push_back(-wert);
        }
    std::mt19937_64 zufall(52);
    for (int i = 0; i < 200000; ++i) {
        // Whole raw units of every size, divided by 10000 in double, and their neighbours.
        const double roh = static_cast<double>(static_cast<std::int64_t>(zufall() >> (zufall() % 64)));
        const double wert = roh / 10000.0;
        // Takes in turn the quotient itself, its neighbour towards zero and the one above it,
        // since roh / 10000.0 is seldom exact and the neighbours lie just beside a whole raw unit.
        werte.push_back(i % 3 == 0 ? wert : std::nextafter(wert, i % 3 == 1 ? 0.0 : grenze));
    }
    // ASSERT ends the test at the first difference instead of reporting thousands, and hexfloat
    // prints the exact bits needed to reproduce it.
    for (const double wert : werte)
        ASSERT_EQ(ausdoublejetzt(wert), malvorher(Waehrung::einheit, wert)) << std::hexfloat << wert;
}

// A float has at most 24 significant bits and 10000 has 14, so their product needs no more than 38
// and is exact in a double. A tie seen there is therefore a true tie.
TEST(WaehrungFaktor, AusFloatWieDie128BitForm) {
    // The values of floats take the short path with their exact product: every pattern of bits,
    // dyadic values whose product is a tie at half a raw unit, and values around the bound.
    std::vector<float> werte = {0.03125f,
                                -0.03125f,
                                0.09375f,
                                0.0625f / 4,
                                1.5f / 1024,
                                0.7f,
                                -0.7f,
                                1.1f,
                                0.55f,
                                19.6f,
                                450359962737.0496f,
                                -450359962737.0496f,
                                4.5e11f,
                                4.6e11f,
                                std::numeric_limits<float>::min(),
                                std::numeric_limits<float>::denorm_min(),
                                std::numeric_limits<float>::max()};
    // 10000 is 16 * 625 and the listed m are odd, so schub 5 lands exactly on half a raw unit:
    // 1/32 gives 312.5 and must become 312. Smaller shifts give whole raw units, larger ones finer
    // fractions. 16777215 uses the full 24 bits.
    for (int schub = 0; schub <= 40; ++schub)
        for (const float m : {1.0f, 3.0f, 5.0f, 7.0f, 12345.0f, 16777215.0f}) {
            werte.push_back(std::ldexp(m, -schub));
            werte.push_back(-std::ldexp(m, -schub));
        }
    std::mt19937_64 zufall(24);
    // Random bit patterns also produce NaN, infinities, subnormals and values far out of range,
    // where both forms have to agree on nullopt or 0.
    for (int i = 0; i < 300000; ++i)
        werte.push_back(std::bit_cast<float>(static_cast<std::uint32_t>(zufall())));
    for (const float wert : werte) {
        ASSERT_EQ(ausdoublejetzt(wert), malvorher(Waehrung::einheit, wert)) << std::hexfloat << wert;
        // The double next to the float, towards zero, generally needs more than 24 bits, so its
        // product with 10000 may no longer be exact. Beside a tie this checks that it is not taken
        // for the tie itself.
        ASSERT_EQ(ausdoublejetzt(std::nextafter(static_cast<double>(wert), 0.0)),
                  malvorher(Waehrung::einheit, std::nextafter(static_cast<double>(wert), 0.0)))
            << std::hexfloat << wert;
    }
}

TEST(WaehrungFaktor, ZufallWieDie128BitForm) {
    std::mt19937_64 zufall(1024);
    std::uniform_int_distribution<int> bits(0, 63);
    std::uniform_int_distribution<int> exponent(-80, 40);
    for (int i = 0; i < 200000; ++i) {
        // Shifting by 0 to 63 bits gives small and large amounts similar weight, and the second
        // factor supplies the sign.
        const auto roh = static_cast<std::int64_t>(zufall() >> bits(zufall)) * (zufall() % 2 ? 1 : -1);
        // Whole cents times a float factor (the part-time amounts), arbitrary doubles and short mantissas.
        double faktor = 0;
        switch (i % 3) {
        case 0:
            faktor = static_cast<float>(static_cast<double>(zufall() % 2000000) / 1000000.0);
            break;
        case 1:
            faktor = std::bit_cast<double>(zufall());
            break;
        default:
            // The shift by 11 to 60 leaves 4 to 53 bits, which a double holds exactly, so ldexp
            // only sets the scale. Short mantissas make ties and whole products far more frequent
            // than arbitrary bit patterns do.
            faktor = std::ldexp(
                static_cast<double>(static_cast<std::int64_t>(zufall() >> (11 + bits(zufall) % 50))),
                exponent(zufall));
            break;
        }
        const auto jetzt = maljetzt(roh, faktor);
        const auto vorher = malvorher(roh, faktor);
        ASSERT_EQ(jetzt, vorher) << roh << " x " << faktor;
        // The remainder is below 10^8 and so fits 27 bits; times the 24 bits of a float that is at
        // most 51, so a finite product is exact in double. It feeds vondouble with values that
        // come from a multiplication rather than from a decimal literal.
        const double cent = static_cast<double>(roh % 100000000) * static_cast<float>(faktor);
        ASSERT_EQ(ausdoublejetzt(cent), malvorher(Waehrung::einheit, cent)) << cent;
    }
}

// --- Quotients by whole numbers --------------------------------------------------------------------

// The previous form: roh / n in 128 bits, half to even; nullopt where it threw Ueberlauf.
std::optional<std::int64_t> teilenvorher(std::int64_t roh, Gross n) {
    // Widened before the sign is touched, so the smallest amount can be negated. n must not be 0.
    // Moving the sign of n to the numerator leaves a positive divisor, which the comparison with
    // doppelrest relies on.
    Gross zähler = roh;
    if (n < 0) {
        zähler = -zähler;
        n = -n;
    }
    Gross quotient = zähler / n;
    const Gross rest = zähler % n;
    // Doubling the remainder avoids n / 2, which would be cut off for odd n.
    const Gross doppelrest = 2 * (rest < 0 ? -rest : rest);
    // Division cuts towards zero, so rounding steps away from it. -150 / 100 gives -1 with rest
    // -50: a tie on an odd quotient, hence -2; 250 / 100 stays at 2. The sign comes from zähler
    // because the quotient may be 0, as in -3 / 4, which must become -1.
    if (doppelrest > n || (doppelrest == n && quotient % 2 != 0)) quotient += zähler < 0 ? -1 : 1;
    return auf64(quotient);
}

template <typename T> std::optional<std::int64_t> teilenjetzt(std::int64_t roh, T n) {
    try {
        // T is kept up to the division, so the operator is exercised with the caller's own integer
        // type instead of one common width.
        return (Waehrung::vonroh(roh) / n).roh();
    } catch (const Ueberlauf&) {
        return std::nullopt;
    }
}

template <typename T> void teilenvergleichen(std::int64_t roh, T n) {
    // The cast to Gross keeps unsigned divisors above 2^63 positive, where 64-bit signed values
    // would wrap.
    EXPECT_EQ(teilenjetzt(roh, n), teilenvorher(roh, static_cast<Gross>(n))) << roh << " / " << n;
}

TEST(WaehrungTeiler, RänderWieDie128BitForm) {
    const std::int64_t beträge[] = {0,
                                    1,
                                    -1,
                                    2,
                                    -2,
                                    3,
                                    5,
                                    -5,
                                    50,
                                    150,
                                    -150,
                                    250,
                                    -250,
                                    12345,
                                    -12345,
                                    höchst,
                                    höchst - 1,
                                    tiefst,
                                    tiefst + 1,
                                    höchst / 2,
                                    tiefst / 2,
                                    (1LL << 62) + 1,
                                    -(1LL << 62) - 1};
    // Together with amounts such as 50, 150 and 250, the divisor 100 gives the ties 0.5, 1.5 and
    // 2.5, expected as 0, 2 and 2. The smallest amount divided by -1 is the one quotient that does
    // not fit 64 bits.
    const std::int64_t teiler[] = {1,
                                   -1,
                                   2,
                                   -2,
                                   3,
                                   4,
                                   10,
                                   12,
                                   100,
                                   -100,
                                   10000,
                                   30,
                                   31,
                                   365,
                                   INT32_MAX,
                                   INT32_MAX - 1,
                                   INT32_MIN,
                                   INT32_MIN + 1,
                                   1LL << 31,
                                   1LL << 40,
                                   -(1LL << 40),
                                   höchst,
                                   tiefst};
    for (const std::int64_t roh : beträge)
        for (const std::int64_t n : teiler) {
            teilenvergleichen(roh, n);
            // The same divisor is run again in each type that can hold it. The guards keep the
            // casts from changing its value; a negative n would turn into a huge unsigned divisor,
            // so that run is left out.
            if (n >= INT32_MIN && n <= INT32_MAX) teilenvergleichen(roh, static_cast<int>(n));
            if (n >= INT16_MIN && n <= INT16_MAX) teilenvergleichen(roh, static_cast<std::int16_t>(n));
            if (n > 0) teilenvergleichen(roh, static_cast<std::uint64_t>(n));
        }
    // Divisors beyond the signed range: the first quotient lies just under one half and gives 0,
    // the second is exactly -1.
    teilenvergleichen(höchst, std::numeric_limits<std::uint64_t>::max());
    teilenvergleichen(tiefst, std::uint64_t{1} << 63);
}

TEST(WaehrungTeiler, ZufallWieDie128BitForm) {
    std::mt19937_64 zufall(365);
    std::uniform_int_distribution<int> bits(0, 63);
    for (int i = 0; i < 200000; ++i) {
        const auto roh = static_cast<std::int64_t>(zufall() >> bits(zufall)) * (zufall() % 2 ? 1 : -1);
        const auto n =
            static_cast<std::int64_t>(zufall() >> (bits(zufall) / 2 + 32)) * (zufall() % 4 ? 1 : -1);
        // The shift of 32 to 63 bits can leave nothing of the random number, and zero is a divisor
        // neither form is meant to compare.
        if (n == 0) continue;
        ASSERT_EQ(teilenjetzt(roh, n), teilenvorher(roh, n)) << roh << " / " << n;
        // Exact halves: an odd multiple of half the divisor.
        const std::int64_t hälfte = (roh % (1LL << 30)) * 2 + 1;
        ASSERT_EQ(teilenjetzt(hälfte * 100 / 2, 100), teilenvorher(hälfte * 100 / 2, 100)) << hälfte;
        // Whole multiples, which need no rounding, and their neighbours; cents and CLng too.
        for (const std::int64_t vielfach : {roh / n * n, roh / n * n + 1, roh / n * n - 1})
            ASSERT_EQ(teilenjetzt(vielfach, n), teilenvorher(vielfach, n)) << vielfach << " / " << n;
        // The last value adds half a whole unit to a whole amount, which makes it a tie for clng:
        // 25000 raw units are 2.5 and must give 2.
        for (const std::int64_t vielfach :
             {roh / 100 * 100, roh / 10000 * 10000, roh / 10000 * 10000 + 5000}) {
            ASSERT_EQ(std::optional(Waehrung::vonroh(vielfach).cent()), teilenvorher(vielfach, 100))
                << vielfach;
            const auto ganz = teilenvorher(vielfach, Waehrung::einheit);
            // Dividing by einheit cannot overflow, so ganz holds a value. Outside 32 bits clng has
            // no result to compare, hence the limit.
            if (*ganz >= INT32_MIN && *ganz <= INT32_MAX) {
                ASSERT_EQ(Waehrung::vonroh(vielfach).clng(), *ganz) << vielfach;
            }
        }
    }
}

TEST(WaehrungTeiler, GanzeHundertstelSindExakt) {
    // A rate in whole hundredths of a percent needs no division: h / 100 is h * 100 raw units.
    const int hundertstel[] = {0,
                               1,
                               -1,
                               7,
                               125,
                               -125,
                               786,
                               504,
                               9999,
                               10001,
                               std::numeric_limits<int>::max(),
                               std::numeric_limits<int>::min()};
    for (const int h : hundertstel)
        EXPECT_EQ(Waehrung::vonganz(h) / 100, Waehrung::vonroh(std::int64_t{h} * (Waehrung::einheit / 100)))
            << h;
}

} // namespace
} // namespace verdanto
