/*
 * Pins down the text form of cent amounts: dots between groups of three digits, a comma before two
 * cent digits, and a sign placed after the number. One function formats a single 32-bit amount,
 * the other a 64-bit yearly sum whose sign column, or whether it shows at all, depends on the
 * field number.
 */
#include "calc/betragsformat.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace verdanto {
namespace {

TEST(Betragformatieren, GruppiertJedeLängeMitVorzeichenspalte) {
    struct Fall {
        std::int32_t cent;
        const char* text;
    };
    // The last column is a blank for zero and above and a minus below zero. The smallest 32-bit
    // value matters because its magnitude, 2147483648, does not fit the same type.
    const Fall fälle[] = {
        {0, "0,00 "},
        {7, "0,07 "},
        {99, "0,99 "},
        {100, "1,00 "},
        {999, "9,99 "},
        {1000, "10,00 "},
        {99999, "999,99 "},
        {100000, "1.000,00 "},
        {123456, "1.234,56 "},
        {99999999, "999.999,99 "},
        {100000000, "1.000.000,00 "},
        {123456789, "1.234.567,89 "},
        {-5, "0,05-"},
        {-100, "1,00-"},
        {-123456, "1.234,56-"},
        {-100000000, "1.000.000,00-"},
        {std::numeric_limits<std::int32_t>::max(), "21.474.836,47 "},
        {std::numeric_limits<std::int32_t>::min(), "21.474.836,48-"},
    };
    for (const Fall& f : fälle)
        EXPECT_EQ(betragformatieren(f.cent), f.text) << f.cent;
}

TEST(Jahresbetragstext, VorzeichenspalteNachFeld) {
    struct Fall {
        int feld;
        std::int64_t summe;
        const char* text; // nullptr: the field shows nothing
    };
    // Fields 23 and 26 show no sign, so -123456 reads 1.234,56 there but 1.234,56- in field 33;
    // zero in field 7 gets ±.
    const Fall fälle[] = {
        {7, 0, "0,00±"},
        {22, 123456, "1.234,56+"},
        {33, -123456, "1.234,56-"},
        {45, 5, "0,05+"},
        {23, -123456, "1.234,56"},
        {26, 0, "0,00"},
        {45, 9999999999, "99.999.999,99+"},
        {45, 100000000000, "1.000.000.000,00+"},
        {40, -100000000000, "1.000.000.000,00-"},
        {0, 100, nullptr},
        {6, 100, nullptr},
        {27, 100, nullptr},
        {32, 100, nullptr},
        {46, 100, nullptr},
        {65, 100, nullptr},
        {-1, 100, nullptr},
        {66, 100, nullptr},
    };
    for (const Fall& f : fälle) {
        const auto text = jahresbetragstext(f.feld, f.summe);
        if (f.text == nullptr)
            EXPECT_FALSE(text.has_value()) << f.feld;
        else
            EXPECT_EQ(text.value_or("(nichts)"), f.text) << f.feld << " " << f.summe;
    }
}

} // namespace
} // namespace verdanto
