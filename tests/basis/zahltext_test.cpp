/*
 * Checks the two ways a number becomes text without a mask. The general form uses a decimal comma;
 * the other uses a point, puts a blank where a minus would stand and drops the zero before the
 * point. In both, a float shows up to seven significant digits, while a double shows up to 15 and
 * money keeps its exact four places.
 */
#include "basis/zahltext.h"

#include <gtest/gtest.h>

#include <limits>

using namespace verdanto;

namespace {
Waehrung geld(const char* text) {
    // An unreadable text makes value() throw, so a typing error in a test can't pass as an amount.
    return Waehrung::vontext(text).value();
}
} // namespace

TEST(Zahltext, AllgemeinerTextEinesDouble) {
    struct Fall {
        double wert;
        const char* text;
    };
    // The plain form covers sizes from 0.0001 to below 1E+15, and the exponent has at least two
    // digits ("1E-05", "1E+100"). Negative zero loses its sign, and NaN has a fixed text that
    // includes a minus.
    const Fall faelle[] = {
        {1234.5, "1234,5"},
        {-0.5, "-0,5"},
        {0, "0"},
        {-0.0, "0"},
        {3456.70, "3456,7"},
        {6.45, "6,45"},
        {0.1 + 0.2, "0,3"}, // 15 significant digits hide the binary rest
        {1.0 / 3.0, "0,333333333333333"},
        {2.0 / 3.0, "0,666666666666667"},
        {123456789012345.0, "123456789012345"},
        {1234567.125, "1234567,125"},
        {1e15, "1E+15"},
        {1.5e15, "1,5E+15"},
        {-1.5e15, "-1,5E+15"},
        {999999999999999.4, "999999999999999"},
        {999999999999999.6, "1E+15"}, // rounding to 15 digits moves it into the exponent form
        {0.0001, "0,0001"},
        {0.00012345, "0,00012345"},
        {0.00001, "1E-05"},
        {-2.5e-5, "-2,5E-05"},
        {1e100, "1E+100"},
        {1e-300, "1E-300"},
        {std::numeric_limits<double>::infinity(), "1,#INF"},
        {-std::numeric_limits<double>::infinity(), "-1,#INF"},
        {std::numeric_limits<double>::quiet_NaN(), "-1,#IND"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text);
        EXPECT_EQ(allgemeintext(f.wert), f.text);
    }
}

TEST(Zahltext, AllgemeinerTextEinesFloatHatSiebenStellen) {
    struct Fall {
        float wert;
        const char* text;
    };
    // Seven digits also set where the exponent form begins: 9999999 is still written out, while
    // 12345678 has eight and is rounded to "1,234568E+07".
    const Fall faelle[] = {
        {4.8f - 1.2f, "3,6"}, // 3.6000001430511474609375
        {0.1f, "0,1"},
        {0.7f, "0,7"},
        {6.45f, "6,45"},
        {-0.25f, "-0,25"},
        {1.0f / 3.0f, "0,3333333"},
        {2.0f / 3.0f, "0,6666667"},
        {1234567.0f, "1234567"},
        {9999999.0f, "9999999"},
        {12345678.0f, "1,234568E+07"},
        {0.0001f, "0,0001"},
        {0.00001f, "1E-05"},
        {0.0f, "0"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text);
        EXPECT_EQ(allgemeintext(f.wert), f.text);
    }
    // The same bits as a double show their full 15 digits.
    EXPECT_EQ(allgemeintext(static_cast<double>(4.8f - 1.2f)), "3,60000014305115");
}

TEST(Zahltext, AllgemeinerTextVonGeldUndGanzzahlen) {
    EXPECT_EQ(allgemeintext(geld("1234.5")), "1234,5");
    EXPECT_EQ(allgemeintext(geld("-0.0001")), "-0,0001");
    EXPECT_EQ(allgemeintext(geld("0")), "0");
    // All 19 digits must appear, more than a double could carry.
    EXPECT_EQ(allgemeintext(geld("922337203685477.5807")), "922337203685477,5807");
    EXPECT_EQ(allgemeintext(geld("100000000000000")), "100000000000000"); // no exponent form
    EXPECT_EQ(allgemeintext(42), "42");
    EXPECT_EQ(allgemeintext(std::int16_t{-7}), "-7");
}

TEST(Zahltext, StrMitPunktUndVorzeichenplatz) {
    EXPECT_EQ(strtext(0.5), " .5");
    EXPECT_EQ(strtext(-0.5), "-.5");
    EXPECT_EQ(strtext(12.25), " 12.25");
    // A zero alone keeps its digit; it is dropped only before a decimal point, as in " .5".
    EXPECT_EQ(strtext(0.0), " 0");
    EXPECT_EQ(strtext(-3.0), "-3");
    EXPECT_EQ(strtext(1.5e15), " 1.5E+15");
    EXPECT_EQ(strtext(0.75f), " .75");
    EXPECT_EQ(strtext(1.0f / 3.0f), " .3333333");
    EXPECT_EQ(strtext(4.8f - 1.2f), " 3.6");
    EXPECT_EQ(strtext(geld("1.5")), " 1.5");
    // A minus takes the place of the blank, so the text is no longer than that of the positive
    // amount.
    EXPECT_EQ(strtext(geld("-0.125")), "-.125");
    EXPECT_EQ(strtext(5), " 5");
    EXPECT_EQ(strtext(-5), "-5");
}
