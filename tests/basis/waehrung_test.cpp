/*
 * Pins down the arithmetic of an 8-byte money type that holds a signed 64-bit count of
 * ten-thousandths. Expected values are mostly written as decimal text and turned into amounts by
 * geld, so these tests rest on the one that compares parsed text with raw counts. Conversions and
 * quotients that must drop digits go to the nearest value, with ties to the even neighbour, except
 * where a test names another rule. Results outside the range must throw Ueberlauf rather than
 * wrap, and a zero divisor must throw DivisionDurchNull.
 */
#include "basis/waehrung.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>
#include <type_traits>

using namespace verdanto;

namespace {

// Refused text becomes std::invalid_argument, so a mistyped literal fails its test with the text
// in the message. It also cannot pass for the Ueberlauf that many EXPECT_THROW lines wait for.
Waehrung geld(const char* text) {
    const auto w = Waehrung::vontext(text);
    if (!w) throw std::invalid_argument(text);
    return *w;
}

// Built from raw counts, so the limits do not depend on the parser. As amounts they are
// 922337203685477.5807 and -922337203685477.5808; the lower one has no positive counterpart, which
// is why negation, absolut and division by -1 are tested on it.
const Waehrung hoechstwert = Waehrung::vonroh(std::numeric_limits<std::int64_t>::max());
const Waehrung tiefstwert = Waehrung::vonroh(std::numeric_limits<std::int64_t>::min());

} // namespace

static_assert(std::is_trivially_copyable_v<Waehrung>);
static_assert(sizeof(Waehrung) == 8);
static_assert(Waehrung::voncent(150) + Waehrung::vonganz(2) == Waehrung::vonroh(35000));
static_assert(Waehrung::vonganz(3) * 4 - Waehrung::voncent(1) == Waehrung::vonroh(119900));

TEST(Waehrung, TextWirdExaktGelesen) {
    struct Fall {
        const char* text;
        // Expected raw count in ten-thousandths; nullopt means that vontext must refuse the text.
        std::optional<std::int64_t> roh;
    };
    const Fall faelle[] = {
        {"1234.5678", 12345678},
        {"-0.125", -1250},
        {"+3", 30000},
        {"0", 0},
        {"-0", 0},
        {".5", 5000},
        {"5.", 50000},
        {"0.12340000", 1234}, // trailing zeros are not decimals that are lost
        {"922337203685477.5807", std::numeric_limits<std::int64_t>::max()},
        {"-922337203685477.5808", std::numeric_limits<std::int64_t>::min()},
        {"00012.5", 125000},
        // Bad text is refused, never guessed.
        {"", std::nullopt},
        {".", std::nullopt},
        {"-", std::nullopt},
        {"abc", std::nullopt},
        {"1,5", std::nullopt},
        {"1.2.3", std::nullopt},
        {" 1.5", std::nullopt},
        {"1.5 ", std::nullopt},
        {"1e3", std::nullopt},
        {"0.12345", std::nullopt}, // a fifth decimal would be lost
        {"--1", std::nullopt},
        {"922337203685477.5808", std::nullopt},
        {"-922337203685477.5809", std::nullopt},
        {"99999999999999999999999999999999", std::nullopt},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text);
        const auto w = Waehrung::vontext(f.text);
        // ASSERT leaves the test on a mismatch. With EXPECT, text wrongly accepted would go on to
        // dereference an empty f.roh below.
        ASSERT_EQ(w.has_value(), f.roh.has_value());
        if (w) {
            EXPECT_EQ(w->roh(), *f.roh);
        }
    }
}

TEST(Waehrung, TextFormLiestSichZurueck) {
    // Only texts in their shortest form belong here, because text() must return them character for
    // character: no plus sign, no trailing zeros, no bare point. An entry like "5." would parse
    // but not come back the same.
    for (const char* text :
         {"1234.5678", "-0.125", "0", "12", "-7.0001", "922337203685477.5807", "-922337203685477.5808"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(geld(text).text(), text);
        EXPECT_EQ(Waehrung::vontext(geld(text).text()), geld(text));
    }
}

TEST(Waehrung, CentUndGanzeEinheiten) {
    EXPECT_EQ(Waehrung::voncent(12345).roh(), 1234500);
    EXPECT_EQ(Waehrung::voncent(-5).roh(), -500);
    EXPECT_EQ(Waehrung::vonganz(-3).roh(), -30000);
    // The factor 100 causes the overflow, not the argument: about 9.2e17 cents would be about
    // 9.2e19 raw units. For whole units the edge is exact: 922337203685478 * 10000 is just above
    // the 64-bit maximum, while one unit less still fits.
    EXPECT_THROW(Waehrung::voncent(std::numeric_limits<std::int64_t>::max() / 10), Ueberlauf);
    EXPECT_THROW(Waehrung::vonganz(922337203685478), Ueberlauf);
    EXPECT_EQ(Waehrung::vonganz(922337203685477).roh(), 9223372036854770000);
}

TEST(Waehrung, CentHalbGerade) {
    struct Fall {
        const char* betrag;
        std::int64_t cent;
    };
    // One cent is 100 raw units, so 0.125 is 12.5 cents and goes to the even 12, while 0.375 is
    // 37.5 and goes to 38. A single raw unit beyond the tie decides alone: 0.1251 is 12.51 cents
    // and becomes 13.
    const Fall faelle[] = {
        {"0.125", 12},         {"0.375", 38},  {"0.135", 14}, {"-0.125", -12}, {"-0.375", -38},
        {"0.1251", 13},        {"0.1249", 12}, {"0.005", 0},  {"0.015", 2},    {"0.0149", 1},
        {"1234.5678", 123457}, {"-0.005", 0},  {"0", 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.betrag);
        EXPECT_EQ(geld(f.betrag).cent(), f.cent);
    }
}

TEST(Waehrung, DateicentPruefenDen32BitBereich) {
    EXPECT_EQ(geld("21474836.47").dateicent(), 2147483647);
    EXPECT_EQ(geld("-21474836.48").dateicent(), -2147483648);
    EXPECT_EQ(geld("-21474836.485").dateicent(), -2147483648); // tie to the even neighbour
    // The range applies to the rounded cents. 2147483647.5 ties to the even 2147483648, which no
    // longer fits, whereas -2147483648.5 above ties back to -2147483648 and does fit. One raw unit
    // further, -2147483648.51 rounds out of range.
    EXPECT_THROW(geld("21474836.475").dateicent(), Ueberlauf);
    EXPECT_THROW(geld("21474836.48").dateicent(), Ueberlauf);
    EXPECT_THROW(geld("-21474836.4851").dateicent(), Ueberlauf);
    EXPECT_THROW(hoechstwert.dateicent(), Ueberlauf);
}

TEST(Waehrung, ClngRundetHalbGerade) {
    struct Fall {
        const char* betrag;
        std::optional<std::int32_t> ganz; // nullopt: Ueberlauf
    };
    // The two ends behave differently because the largest value is odd and the smallest even: the
    // tie at 2147483647.5 leaves the range, the tie at -2147483648.5 stays inside it.
    const Fall faelle[] = {
        {"2.5", 2},
        {"3.5", 4},
        {"-2.5", -2},
        {"-3.5", -4},
        {"0.5", 0},
        {"1.5", 2},
        {"-0.5", 0},
        {"2.4999", 2},
        {"2.5001", 3},
        {"2147483647.4999", 2147483647},
        {"2147483647.5", std::nullopt},
        {"-2147483648.5", -2147483648},
        {"-2147483648.5001", std::nullopt},
        {"922337203685477", std::nullopt},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.betrag);
        if (f.ganz)
            EXPECT_EQ(geld(f.betrag).clng(), *f.ganz);
        else
            EXPECT_THROW(geld(f.betrag).clng(), Ueberlauf);
    }
}

TEST(Waehrung, CintRundetHalbGeradeUndMeldetUeberlauf) {
    struct Fall {
        const char* betrag;
        std::optional<std::int16_t> ganz;
    };
    // Same asymmetry in 16 bits: 32767.5 ties to 32768 and overflows, 32766.5 ties down to 32766,
    // and -32768.5 ties to -32768.
    const Fall faelle[] = {
        {"32767.5", std::nullopt},     {"32767.4999", 32767}, {"32766.5", 32766},       {"-32768.5", -32768},
        {"-32768.5001", std::nullopt}, {"-1.5", -2},          {"100000", std::nullopt},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.betrag);
        if (f.ganz)
            EXPECT_EQ(geld(f.betrag).cint(), *f.ganz);
        else
            EXPECT_THROW(geld(f.betrag).cint(), Ueberlauf);
    }
}

TEST(Waehrung, IntUndFix) {
    struct Fall {
        const char* betrag;
        const char* abgerundet;    // Int
        const char* abgeschnitten; // Fix
    };
    // The two differ only for negative amounts with a fraction: abrunden goes towards minus
    // infinity, abschneiden towards zero. So -0.0001 gives -1 in one and 0 in the other, while -1
    // stays as it is in both.
    const Fall faelle[] = {
        {"-1.5", "-2", "-1"},   {"1.5", "1", "1"},
        {"-1", "-1", "-1"},     {"0.0001", "0", "0"},
        {"-0.0001", "-1", "0"}, {"1234.9999", "1234", "1234"},
        {"0", "0", "0"},        {"922337203685477.5807", "922337203685477", "922337203685477"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.betrag);
        EXPECT_EQ(geld(f.betrag).abrunden(), geld(f.abgerundet));
        EXPECT_EQ(geld(f.betrag).abschneiden(), geld(f.abgeschnitten));
    }
    // The next whole amount below the minimum would be -922337203685478, which is outside the
    // range. Cutting towards zero cannot leave it, so abschneiden succeeds on the same amount.
    EXPECT_THROW(tiefstwert.abrunden(), Ueberlauf);
    EXPECT_EQ(tiefstwert.abschneiden(), geld("-922337203685477"));
}

TEST(Waehrung, RundenAufStellen) {
    struct Fall {
        const char* betrag;
        int stellen;
        const char* halbgerade;
        const char* halbauf;
    };
    // The columns part only on ties: 0.125 is 12.5 hundredths, so runden picks the even 12 and
    // rundenhalbauf 13. For negative ties the second moves away from zero, -2.5 to -3. With 9.95
    // the 99.5 tenths carry into the whole part under both rules.
    const Fall faelle[] = {
        {"0.125", 2, "0.12", "0.13"},
        {"-0.125", 2, "-0.12", "-0.13"},
        {"0.135", 2, "0.14", "0.14"},
        {"2.5", 0, "2", "3"},
        {"3.5", 0, "4", "4"},
        {"-2.5", 0, "-2", "-3"},
        {"0.0015", 3, "0.002", "0.002"},
        {"0.0025", 3, "0.002", "0.003"},
        {"1.2344", 3, "1.234", "1.234"},
        {"1.2346", 3, "1.235", "1.235"},
        {"1.2345", 4, "1.2345", "1.2345"},
        {"9.95", 1, "10", "10"},
        {"0.04", 1, "0", "0"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.betrag) + " auf " + std::to_string(f.stellen));
        EXPECT_EQ(geld(f.betrag).runden(f.stellen), geld(f.halbgerade));
        EXPECT_EQ(geld(f.betrag).rundenhalbauf(f.stellen), geld(f.halbauf));
    }
    // Places run from 0 to 4, since the type holds no fifth decimal. The last case has valid
    // places but overflows: .5807 lies above one half and would round up to 922337203685478.
    EXPECT_THROW(geld("1").runden(5), std::out_of_range);
    EXPECT_THROW(geld("1").runden(-1), std::out_of_range);
    EXPECT_THROW(geld("1").rundenhalbauf(-1), std::out_of_range);
    EXPECT_THROW(hoechstwert.runden(0), Ueberlauf);
}

TEST(Waehrung, SummeUndDifferenzLaufenNichtUeber) {
    EXPECT_EQ(geld("1234.5678") + geld("0.4322"), geld("1235"));
    EXPECT_EQ(geld("0.1") - geld("0.3"), geld("-0.2"));
    EXPECT_THROW(hoechstwert + geld("0.0001"), Ueberlauf);
    EXPECT_THROW(tiefstwert - geld("0.0001"), Ueberlauf);
    EXPECT_THROW(-tiefstwert, Ueberlauf);
    EXPECT_EQ(-hoechstwert, geld("-922337203685477.5807"));
    Waehrung summe;
    // Each step adds exactly 1000 raw units, so ten of them make 10000.
    for (int i = 0; i < 10; ++i)
        summe += geld("0.1");
    EXPECT_EQ(summe, geld("1")); // no binary drift
    summe -= geld("0.25");
    EXPECT_EQ(summe, geld("0.75"));
}

TEST(Waehrung, MitGanzzahlen) {
    EXPECT_EQ(geld("1234.5678") * 3, geld("3703.7034"));
    EXPECT_EQ(-2 * geld("0.0001"), geld("-0.0002"));
    // Rounding happens on raw units: 10000 / 3 is 3333.33 and goes down, 20000 / 3 is 6666.67 and
    // goes up.
    EXPECT_EQ(geld("1") / 3, geld("0.3333"));
    EXPECT_EQ(geld("2") / 3, geld("0.6667"));
    EXPECT_EQ(geld("0.0001") / 2, geld("0"));      // tie: even
    EXPECT_EQ(geld("0.0003") / 2, geld("0.0002")); // tie: even
    EXPECT_EQ(geld("-0.0003") / 2, geld("-0.0002"));
    EXPECT_EQ(geld("10") / -4, geld("-2.5"));
    EXPECT_EQ(geld("10") / std::uint64_t{4}, geld("2.5"));
    EXPECT_THROW(geld("1") / 0, DivisionDurchNull);
    EXPECT_THROW(hoechstwert * 2, Ueberlauf);
    // The factor must be handled as unsigned. Taken as signed 64-bit it would be -1, and the
    // product a plausible -1 instead of an overflow.
    EXPECT_THROW(geld("1") * std::numeric_limits<std::uint64_t>::max(), Ueberlauf);
    EXPECT_THROW(tiefstwert / -1, Ueberlauf);
    Waehrung w = geld("5");
    w *= 3;
    w /= 2;
    EXPECT_EQ(w, geld("7.5"));
}

TEST(Waehrung, MitWaehrung) {
    EXPECT_EQ(geld("1.5") * geld("1.5"), geld("2.25"));
    // Two raw counts multiply to a scale of 10000 too many, which is divided out with rounding.
    // Here 1 * 5000 / 10000 is 0.5 and ties to 0; the next line has 1.5 and ties to 2.
    EXPECT_EQ(geld("0.0001") * geld("0.5"), geld("0"));
    EXPECT_EQ(geld("0.0003") * geld("0.5"), geld("0.0002"));
    EXPECT_EQ(geld("0.0001") * geld("1.5"), geld("0.0002"));
    EXPECT_EQ(geld("-0.0003") * geld("0.5"), geld("-0.0002"));
    EXPECT_EQ(geld("1234.5678") * geld("0.7"), geld("864.1975")); // 864.19746
    EXPECT_THROW(geld("100000000") * geld("100000000"), Ueberlauf);
    // A factor 0 on either side, also beside the largest amounts.
    EXPECT_EQ(Waehrung() * geld("1.5"), Waehrung());
    EXPECT_EQ(geld("-1.5") * Waehrung(), Waehrung());
    EXPECT_EQ(Waehrung::vonroh(std::numeric_limits<std::int64_t>::min()) * Waehrung(), Waehrung());
    // Money divided by money is a plain ratio in double, not an amount.
    EXPECT_DOUBLE_EQ(geld("1") / geld("4"), 0.25);
    EXPECT_DOUBLE_EQ(geld("-3") / geld("2"), -1.5);
    EXPECT_THROW(geld("1") / Waehrung(), DivisionDurchNull);
}

TEST(Waehrung, FloatFaktorZaehltMitSeinemBinaerwert) {
    // 0.7f is 0.699999988079071044921875: 1234.5678 * that = 864.197445282..., not 864.19746.
    EXPECT_EQ(geld("1234.5678") * 0.7f, geld("864.1974"));
    EXPECT_EQ(0.7f * geld("1234.5678"), geld("864.1974"));
    EXPECT_EQ(geld("1234.5678") * 0.7, geld("864.1975"));
    // Two roundings in a row: the product is first fixed at 864.1974, that is 86419.74 cents, and
    // only then rounded to 86420.
    EXPECT_EQ((geld("1234.5678") * 0.7f).cent(), 86420);
    EXPECT_EQ(geld("-3") * 0.7f, geld("-2.1"));
    EXPECT_EQ(geld("0.0001") * 0.5f, geld("0")); // exact tie: even
    EXPECT_EQ(geld("0.0003") * 0.5f, geld("0.0002"));
    EXPECT_EQ(geld("100") * 0.1, geld("10"));
    EXPECT_EQ(geld("100") * 0.0f, geld("0"));
    EXPECT_EQ(geld("100") * 1e-300, geld("0"));
    EXPECT_EQ(hoechstwert * std::numeric_limits<double>::denorm_min(), geld("0"));
    EXPECT_EQ(geld("-0.0003") * -0.5, geld("0.0002"));
    // The bound applies to the product, not the factor: one raw unit times 9.2e18 still fits 64
    // bits, while 10000 raw units times 1e15 are 1e19 and do not.
    EXPECT_EQ(geld("0.0001") * 9.2e18, Waehrung::vonroh(9200000000000000000));
    EXPECT_THROW(geld("1") * 1e15, Ueberlauf);
    EXPECT_THROW(geld("1") * 1e300, Ueberlauf);
    EXPECT_THROW(geld("1") * std::numeric_limits<double>::infinity(), Ueberlauf);
    EXPECT_THROW(geld("1") * std::numeric_limits<double>::quiet_NaN(), Ueberlauf);
    // A zero amount stays zero with the largest finite factor, so size checks on the factor alone
    // must not report an overflow.
    EXPECT_EQ(Waehrung() * std::numeric_limits<double>::max(), Waehrung());
    EXPECT_EQ(tiefstwert * 1.0, tiefstwert);
    Waehrung w = geld("10");
    w *= 0.5f;
    EXPECT_EQ(w, geld("5"));
}

TEST(Waehrung, TeilenDurchGleitkomma) {
    // The double 0.1 is slightly above one tenth, so the exact quotient is just below 100;
    // rounding to four decimals brings it back.
    EXPECT_EQ(geld("10") / 0.1, geld("100"));
    EXPECT_EQ(geld("1") / 3.0, geld("0.3333"));
    EXPECT_EQ(geld("-2") / 3.0, geld("-0.6667"));
    EXPECT_EQ(geld("1") / 0.7f, geld("1.4286"));
    EXPECT_EQ(geld("1") / std::numeric_limits<double>::infinity(), geld("0"));
    EXPECT_EQ(geld("1") / 1e300, geld("0"));
    EXPECT_EQ(geld("3") / 0.25, geld("12"));
    EXPECT_THROW(geld("1") / 0.0, DivisionDurchNull);
    EXPECT_THROW(geld("1") / 0.0f, DivisionDurchNull);
    EXPECT_THROW(geld("1") / 1e-300, Ueberlauf);
    EXPECT_THROW(geld("0.0001") / std::numeric_limits<double>::denorm_min(), Ueberlauf);
    EXPECT_EQ(geld("0.0003") / -2.0, geld("-0.0002"));
    // NaN counts as Ueberlauf and only a real zero as DivisionDurchNull. An infinite divisor is
    // neither: it gives 0.
    EXPECT_THROW(geld("1") / std::numeric_limits<double>::quiet_NaN(), Ueberlauf);
    EXPECT_THROW(hoechstwert / 0.5, Ueberlauf);
    Waehrung w = geld("9");
    w /= 2.0;
    EXPECT_EQ(w, geld("4.5"));
}

TEST(Waehrung, AusDoubleHalbGeradeAufVierStellen) {
    struct Fall {
        double wert;
        const char* betrag;
    };
    // The tie rule looks at the exact binary value, not the decimal literal. Read as decimals,
    // 0.00005 would be a tie and go to the even 0, but the stored double is above it and goes to
    // 0.0001.
    const Fall faelle[] = {
        {2.5, "2.5"},
        {1234.5678, "1234.5678"},
        {0.1, "0.1"},
        {-0.125, "-0.125"},
        {0.00015, "0.0001"},       // binary value just below the tie
        {0.00025, "0.0003"},       // binary value just above the tie
        {0.00005, "0.0001"},       // 0.0000500000000000000024 is above the tie
        {1234.56785, "1234.5678"}, // binary value just below the tie
        {-0.00005, "-0.0001"},
        {9.2e14, "920000000000000"},
        {1e-300, "0"},
        {-0.0, "0"},
        {-2.5, "-2.5"},
        {-0.00025, "-0.0003"},
        {5e-324, "0"}, // subnormal
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.betrag);
        EXPECT_EQ(Waehrung::vondouble(f.wert), geld(f.betrag));
    }
    // 0.7f is a little under 0.7, about 6999.99988 raw units, so rounding to the nearest one
    // restores 0.7.
    EXPECT_EQ(Waehrung::vonfloat(0.7f), geld("0.7"));
    EXPECT_EQ(Waehrung::vonfloat(1234.5678f), geld("1234.5677")); // the float is 1234.5677490234375
    EXPECT_THROW(Waehrung::vondouble(1e15), Ueberlauf);
    EXPECT_THROW(Waehrung::vondouble(-1e15), Ueberlauf);
    EXPECT_THROW(Waehrung::vondouble(std::numeric_limits<double>::quiet_NaN()), Ueberlauf);
    EXPECT_THROW(Waehrung::vondouble(-std::numeric_limits<double>::infinity()), Ueberlauf);
}

TEST(Waehrung, NachDoubleUndFloat) {
    // Compared with EXPECT_EQ, so the result must be the very double the literal names; an error
    // in the last bit fails.
    EXPECT_EQ(geld("1234.5678").alsdouble(), 1234.5678);
    EXPECT_EQ(geld("-0.0001").alsdouble(), -0.0001);
    EXPECT_EQ(geld("0.7").alsfloat(), 0.7f);
    EXPECT_EQ(Waehrung().alsdouble(), 0.0);
}

TEST(Waehrung, VergleichBetragUndVorzeichen) {
    EXPECT_LT(geld("-0.0001"), Waehrung());
    EXPECT_GT(geld("0.0001"), Waehrung());
    // Trailing zeros leave no trace in the raw count, so both sides are equal and less-or-equal
    // must hold.
    EXPECT_LE(geld("1.5"), geld("1.50"));
    EXPECT_NE(geld("1.5"), geld("1.5001"));
    EXPECT_LT(tiefstwert, hoechstwert);
    EXPECT_EQ(geld("-2.5").absolut(), geld("2.5"));
    EXPECT_EQ(geld("2.5").absolut(), geld("2.5"));
    EXPECT_THROW(tiefstwert.absolut(), Ueberlauf);
    EXPECT_EQ(geld("-2.5").vorzeichen(), -1);
    EXPECT_EQ(Waehrung().vorzeichen(), 0);
    EXPECT_EQ(geld("0.0001").vorzeichen(), 1);
}
