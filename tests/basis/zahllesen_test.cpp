/*
 * Checks three readers that treat bad input differently. The first takes the leading number with a
 * decimal point, ignores what follows, gives 0 if there is none and throws on overflow. The other
 * two want the whole text to be a German number and answer nullopt otherwise, also on overflow;
 * one yields a double, the other an exact amount counted in ten-thousandths.
 */
#include "basis/zahllesen.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using namespace verdanto;

TEST(Val, LiestDieFuehrendeZahlMitPunkt) {
    struct Fall {
        const char* text;
        double wert;
    };
    // Reading stops at the first character that doesn't fit, so the comma in "82,1400" leaves 82.
    // An exponent without digits is dropped ("1e+" is 1), and D works like E.
    const Fall faelle[] = {
        {"12.5abc", 12.5},
        {"82,1400", 82},
        {"", 0},
        {"abc", 0},
        {",5", 0},
        {".", 0},
        {"-", 0},
        {"--5", 0},
        {"  1 2 3", 123}, // blanks are dropped everywhere
        {"\t7\n", 7},
        {"- 5", -5},
        {"-12.5", -12.5},
        {"+3", 3},
        {".5", 0.5},
        {"5.", 5},
        {"1.2.3", 1.2},
        {"12abc34", 12},
        {"1e3", 1000},
        {"1E-2", 0.01},
        {"1D2", 100},
        {"1 e 2", 100},
        {"1e", 1},
        {"1e+", 1},
        {"2.5E-3x", 0.0025},
        {"0.1", 0.1},
        {"-0", 0},
        {"1e-400", 0},
        {"0e999999999999", 0},
        {"&H10", 0}, // hexadecimal prefixes are not read
        {"123456789012345678901234567890", 1.2345678901234568e29},
        {"\r5", 0}, // only blanks, tabs and line feeds are dropped
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text);
        // Doubles are compared exactly, but -0.0 equals 0.0, so the "-0" row does not check the
        // sign.
        EXPECT_EQ(val(f.text), f.wert);
    }
}

TEST(Val, UeberlaufWirdGemeldet) {
    EXPECT_THROW(val("1e400"), Ueberlauf);
    // This exponent is too large even for a 64-bit integer, so it must not wrap round while being
    // read. With a mantissa of zero, as in "0e999999999999" above, a huge exponent is harmless.
    EXPECT_THROW(val("-1e99999999999999999999"), Ueberlauf);
    EXPECT_THROW(val(std::string(400, '9')), Ueberlauf);
    // This is 1e-401, far below the smallest double: underflow gives zero and does not throw.
    EXPECT_EQ(val("0." + std::string(400, '0') + "1"), 0.0);
}

TEST(Zahllesen, DeutscheZahlOderFehler) {
    struct Fall {
        const char* text;
        std::optional<double> wert;
    };
    // Points are accepted only between groups: one to three digits first, not starting with zero,
    // then exactly three in each further group. Blanks and tabs may surround the number but not
    // split it.
    const Fall faelle[] = {
        {"1.234,50", 1234.5},
        {"abc", std::nullopt},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"1,2,3", std::nullopt}, // two commas
        {"1.23", std::nullopt},  // a point outside the thousands position
        {"12.34,5", std::nullopt},
        {"1234.567", std::nullopt}, // first group longer than three digits
        {"0.123", std::nullopt},    // a group never starts with zero
        {".234", std::nullopt},
        {"1..234", std::nullopt},
        {"1.234.56", std::nullopt},
        {"1.234.", std::nullopt},
        {"1,234.5", std::nullopt}, // English form
        {"1e5", std::nullopt},
        {"1 234", std::nullopt},
        {"12,5abc", std::nullopt},
        {"- 12,5", std::nullopt},
        {"12,5-", std::nullopt},
        {",", std::nullopt},
        {"-", std::nullopt},
        {"+", std::nullopt},
        {"--1", std::nullopt},
        {"1.234", 1234},
        {"1.000.000", 1e6},
        {"1.234.567,891", 1234567.891},
        {"1234,5", 1234.5},
        {" 12,5 ", 12.5},
        {"\t7\t", 7},
        {"-12,5", -12.5},
        {"+12,5", 12.5},
        {"-1.234,50", -1234.5},
        {",5", 0.5},
        {"5,", 5},
        {"1.234,", 1234},
        {"0,06", 0.06},
        {"-0", 0},
        {"007", 7},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text);
        EXPECT_EQ(zahllesen(f.text), f.wert);
    }
    EXPECT_EQ(zahllesen(std::string(400, '9')), std::nullopt);
}

TEST(Zahllesen, BetragExaktUndHalbGerade) {
    struct Fall {
        const char* text;
        std::optional<std::int64_t> roh;
    };
    // Digits past the fourth place round half to even: "0,12345" is 1234.5 units and gives 1234,
    // "0,12355" is 1235.5 and gives 1236. The range counts after rounding, so
    // "922337203685477,58075" ties up to one unit beyond the maximum and is refused. Leading zeros
    // do not count towards the size.
    const Fall faelle[] = {
        {"1.234,5678", 12345678},
        {"1.234,50", 12345000},
        {"0,12345", 1234}, // tie: even
        {"0,12355", 1236}, // tie: even
        {"0,123451", 1235},
        {"-0,12345", -1234},
        {"-0,12355", -1236},
        {"0,00005", 0},
        {"0,000050001", 1},
        {"922.337.203.685.477,5807", std::numeric_limits<std::int64_t>::max()},
        {"-922337203685477,5808", std::numeric_limits<std::int64_t>::min()},
        {"922.337.203.685.477,5808", std::nullopt},
        {"922337203685477,58075", std::nullopt},
        {"9999999999999999", std::nullopt},
        {"0000000000000000000001", 10000},
        {"1.23", std::nullopt},
        {"abc", std::nullopt},
        {"", std::nullopt},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text);
        const auto w = betraglesen(f.text);
        // This must be an ASSERT: if only one side had a value, the comparison below could read an
        // empty optional.
        ASSERT_EQ(w.has_value(), f.roh.has_value());
        if (w) {
            EXPECT_EQ(w->roh(), *f.roh);
        }
    }
}
