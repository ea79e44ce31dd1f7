/*
 * Checks how a mask turns a number into German text: the mask writes a comma for groups and a
 * point for decimals, and the result shows them swapped. The tables of doubles run through one
 * shared loop, while money, integers and floats are passed directly, because a table row would
 * convert them to double and lose the exactness or the digit count that these tests check. The
 * expected texts cover rounding half away from zero, mask sections, literals and the limits of the
 * number types.
 */
#include "basis/zahlformat.h"

#include <gtest/gtest.h>

#include <limits>

using namespace verdanto;

namespace {

// Since wert is a double, whole numbers in the tables, such as 123456, test the double path too.
// The integer path is tested apart, in GanzzahlenSindExakt.
struct Fall {
    double wert;
    const char* maske;
    const char* text;
};

void pruefen(const Fall* anfang, const Fall* ende) {
    for (const Fall* f = anfang; f != ende; ++f) {
        // A failure is reported at the line below, the same for each row, so the trace has to name
        // the value and the mask.
        SCOPED_TRACE(testing::Message() << f->wert << " mit \"" << f->maske << '"');
        EXPECT_EQ(zahlformatieren(f->wert, f->maske), f->text);
    }
}

Waehrung geld(const char* text) {
    // The text uses a point for decimals. If it can't be read, value() throws and the test fails
    // instead of comparing a wrong amount.
    return Waehrung::vontext(text).value();
}

} // namespace

TEST(Zahlformat, MaskenDerBetraege) {
    // A 0 forces a digit, so 5 with "00" gives "05", while a # adds none. Whole digits beyond the
    // mask stay: 1234 with "##0" is still "1234".
    const Fall faelle[] = {
        {1234.5, "###,##0.00", "1.234,50"},
        {-12.5, "###,##0.00", "-12,50"},
        {0, "###,##0.00", "0,00"},
        {0.06, "0.000", "0,060"},
        {1234567.891, "###,##0.00", "1.234.567,89"},
        {1234567891.5, "###,##0.00", "1.234.567.891,50"}, // digits beyond the places are kept
        {-1234567.5, "###,##0.00", "-1.234.567,50"},
        {999.5, "###,##0.00", "999,50"},
        {123456, "###,##0.00", "123.456,00"},
        {1234.5, "#,##0.00", "1.234,50"},
        {0.05, "#,##0.00", "0,05"},
        {-0.05, "#,##0.00", "-0,05"},
        {12, "##0.00", "12,00"},
        {1234.5, "##0.00", "1234,50"},
        {0.5, "#0.00", "0,50"},
        {-7.25, "#0.00", "-7,25"},
        {5, "0.00", "5,00"},
        {0.06, "0.00", "0,06"},
        {12.5, "0.000", "12,500"},
        {12.34567, "##0.0000", "12,3457"},
        {0.00004, "##0.0000", "0,0000"},
        {0.123456, "0.00000", "0,12346"},
        {5, "00", "05"},
        {123, "00", "123"},
        {0, "00", "00"},
        {0, "##0", "0"},
        {7.5, "##0", "8"},
        {1234, "##0", "1234"},
        {1234567, "###,##0", "1.234.567"},
        {12345678.9, "###,###,##0.00", "12.345.678,90"},
    };
    pruefen(std::begin(faelle), std::end(faelle));
}

TEST(Zahlformat, RundetDieDezimalzifferHalbWegVonNull) {
    // 0.1 + 0.2 is 0.30000000000000004 as a double. Reduced to 15 significant digits it is 0.3, so
    // even the sixteenth place shows 0.
    const Fall faelle[] = {
        {0.125, "0.00", "0,13"}, // exact tie
        {-0.125, "0.00", "-0,13"},
        {2.5, "##0", "3"},
        {-2.5, "##0", "-3"},
        {0.5, "00", "01"},
        {999.995, "###,##0.00", "1.000,00"}, // carries into a new group
        {9.9999, "0.000", "10,000"},
        // A double counts with its 15 significant digits: 1.005 lies below 1.005 in binary
        // (1.00499999999999989...), but its decimal text is 1.005 and rounds up.
        {1.005, "0.00", "1,01"},
        {2.675, "#0.00", "2,68"},
        {0.285, "0.00", "0,29"},
        {1.0 / 3.0, "0.00000", "0,33333"},
        {0.1 + 0.2, "0.0000000000000000", "0,3000000000000000"},
        // No "-0,00": a negative value that rounds to zero shows as zero.
        {-0.001, "0.00", "0,00"},
        {-0.4, "##0", "0"},
        {-0.0, "0.00", "0,00"},
    };
    pruefen(std::begin(faelle), std::end(faelle));
}

TEST(Zahlformat, PlaetzeTausenderProzentUndLiterale) {
    // A comma after the last whole place divides by 1000: 1234567 with "0," becomes 1234.567 and
    // rounds to 1235. In "0-0" the digits fill from the right and the first place takes the
    // remainder, so 1234 gives "123-4". The decimal comma stays even with no digit after it
    // ("0.##" and 1 give "1,"), and the minus goes before a leading literal.
    const Fall faelle[] = {
        {0, "###", ""},           {5, "###", "5"},
        {0.5, "#,###.00", ",50"}, {1234.5, "#,###.00", "1.234,50"},
        {0.5, "####.00", ",50"},  {5, "0.", "5,"},
        {1.5, "0.##", "1,5"},     {1, "0.##", "1,"},
        {1.25, "0.0#", "1,25"},   {1.2, "0.0#", "1,2"},
        {12.5, ".00", "12,50"},   {8, "0#", "08"},
        {23, "0#", "23"},         {5.5, "00.00", "05,50"},
        {1234567, "0,", "1235"},  {1234567, "#,##0,", "1.235"},
        {1234567, "0,,", "1"},    {1234567, "0,.00", "1234,57"},
        {0.125, "0.0%", "12,5%"}, {5, "0.00 \"EUR\"", "5,00 EUR"},
        {5, "\\#0", "#5"},        {-5, "\"Saldo \"0", "-Saldo 5"},
        {5, "(0)", "(5)"},        {12, "0-0", "1-2"},
        {1234, "0-0", "123-4"},   {5, "0.00E+00", "5,00E+00"}, // no scientific form: the letters are literal
    };
    pruefen(std::begin(faelle), std::end(faelle));
}

TEST(Zahlformat, Abschnitte) {
    // The sections are for positive, negative and zero values. A negative section gets no minus of
    // its own, hence "(5,00)", but when it is empty the first section serves and the minus
    // returns.
    const Fall faelle[] = {
        {5, "0.00;(0.00)", "5,00"},
        {-5, "0.00;(0.00)", "(5,00)"},
        {0, "0.00;(0.00);\"null\"", "null"},
        {-0.001, "0.00;(0.00);\"null\"", "(0,00)"}, // the section follows the unrounded value
        {-5, "0.00;", "-5,00"},                     // an empty section falls back to the first
        {0, "0.00;;", "0,00"},
        {5, "\"a;b\"0", "a;b5"},
        {5, "\\;0", ";5"},
    };
    pruefen(std::begin(faelle), std::end(faelle));
}

TEST(Zahlformat, LeereMaskeGibtDenAllgemeinenText) {
    EXPECT_EQ(zahlformatieren(1234.5, ""), "1234,5");
    EXPECT_EQ(zahlformatieren(geld("-0.125"), ""), "-0,125");
    EXPECT_EQ(zahlformatieren(7, ""), "7");
    // Infinity ignores the mask and gives the same text as the general form.
    EXPECT_EQ(zahlformatieren(std::numeric_limits<double>::infinity(), "0.00"), "1,#INF");
}

TEST(Zahlformat, GeldIstExakt) {
    EXPECT_EQ(zahlformatieren(geld("1234.5678"), "###,##0.00"), "1.234,57");
    EXPECT_EQ(zahlformatieren(geld("-0.005"), "0.00"), "-0,01");
    EXPECT_EQ(zahlformatieren(geld("0.0049"), "0.00"), "0,00");
    EXPECT_EQ(zahlformatieren(geld("-0.0049"), "0.00"), "0,00");
    // The limits of the money type have 19 digits. A detour through double would keep about 15 and
    // spoil the last places.
    EXPECT_EQ(zahlformatieren(geld("922337203685477.5807"), "###,##0.00"), "922.337.203.685.477,58");
    EXPECT_EQ(zahlformatieren(geld("-922337203685477.5808"), "###,##0.0000"), "-922.337.203.685.477,5808");
    EXPECT_EQ(zahlformatieren(geld("0.1"), "0.0000000000"), "0,1000000000");
}

TEST(Zahlformat, GanzzahlenSindExakt) {
    EXPECT_EQ(zahlformatieren(1234567, "###,##0"), "1.234.567");
    EXPECT_EQ(zahlformatieren(-5, "00"), "-05");
    EXPECT_EQ(zahlformatieren(std::int16_t{-32768}, "#,##0"), "-32.768");
    // The smallest 64-bit value has no positive counterpart in its type, so simply negating it to
    // get the digits would overflow.
    EXPECT_EQ(zahlformatieren(std::numeric_limits<std::int64_t>::min(), "0"), "-9223372036854775808");
    EXPECT_EQ(zahlformatieren(std::numeric_limits<std::uint64_t>::max(), "#,##0"),
              "18.446.744.073.709.551.615");
    EXPECT_EQ(zahlformatieren(12345, "0.00"), "12345,00");
}

TEST(Zahlformat, FloatZaehltMitSiebenStellen) {
    const float differenz = 4.8f - 1.2f; // 3.6000001430511474609375
    EXPECT_EQ(zahlformatieren(differenz, "0.0000000"), "3,6000000");
    EXPECT_EQ(zahlformatieren(static_cast<double>(differenz), "0.0000000"), "3,6000001");
    EXPECT_EQ(zahlformatieren(0.7f, "0.0000000000"), "0,7000000000");
    EXPECT_EQ(zahlformatieren(0.125f, "0.00"), "0,13");
    // The float nearest to 123456789 is 123456792. Seven significant digits make it 1234568, and
    // zeros fill the last two places.
    EXPECT_EQ(zahlformatieren(123456789.0f, "#,##0"), "123.456.800");
}

TEST(Zahlformat, GrosseUndKleineDouble) {
    EXPECT_EQ(zahlformatieren(1e20, "#,##0"), "100.000.000.000.000.000.000");
    EXPECT_EQ(zahlformatieren(1e-20, "0.00"), "0,00");
    EXPECT_EQ(zahlformatieren(-1e-20, "0.00"), "0,00");
    EXPECT_EQ(zahlformatieren(123456789012345678.0, "0"), "123456789012346000"); // 15 digits
    // The largest double is about 1.8e308, so it has 309 whole digits. Only the length is
    // compared.
    EXPECT_EQ(zahlformatieren(std::numeric_limits<double>::max(), "0").size(), 309u);
    EXPECT_EQ(zahlformatieren(std::numeric_limits<double>::denorm_min(), "0.00"), "0,00");
}
