// Number texts must not depend on the locale of the system or of the C++ library: the program runs
// under Qt, which sets the C locale from the environment (LANG=de_DE.UTF-8 turns strtod's point
// into a comma).

#include "basis/zahlformat.h"
#include "basis/zahllesen.h"
#include "basis/zahltext.h"

#include <gtest/gtest.h>

#include <clocale>
#include <locale>
#include <optional>
#include <string>

using namespace verdanto;

namespace {

// A German number punctuation, usable even where no German locale is installed.
class DeutscheZeichen : public std::numpunct<char> {
protected:
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
};

// Restores the C and C++ locales after each test.
class Gebietsschema : public testing::Test {
protected:
    void TearDown() override {
        std::setlocale(LC_ALL, "C");
        std::locale::global(std::locale::classic());
    }
};

// Every number text and reading the program relies on, with the results they must give anywhere.
void allespruefen() {
    EXPECT_EQ(zahlformatieren(1234.5, "###,##0.00"), "1.234,50");
    EXPECT_EQ(zahlformatieren(-12.5, "###,##0.00"), "-12,50");
    EXPECT_EQ(zahlformatieren(0.0, "###,##0.00"), "0,00");
    EXPECT_EQ(zahlformatieren(0.06, "0.000"), "0,060");
    EXPECT_EQ(zahlformatieren(Waehrung::voncent(-123456), "#,##0.00"), "-1.234,56");
    EXPECT_EQ(zahlformatieren(1234567, "###,##0"), "1.234.567");
    EXPECT_EQ(allgemeintext(4.8f - 1.2f), "3,6");
    EXPECT_EQ(allgemeintext(1234.5), "1234,5");
    EXPECT_EQ(allgemeintext(1.5e15), "1,5E+15");
    EXPECT_EQ(strtext(0.5), " .5");
    EXPECT_EQ(val("12.5abc"), 12.5);
    EXPECT_EQ(val("82,1400"), 82.0);
    EXPECT_EQ(val("1.5e2"), 150.0);
    EXPECT_EQ(zahllesen("1.234,50"), std::optional<double>(1234.5));
    EXPECT_EQ(zahllesen("abc"), std::nullopt);
    EXPECT_EQ(zahllesen(""), std::nullopt);
    EXPECT_EQ(zahllesen("1.23"), std::nullopt);
    EXPECT_EQ(betraglesen("-1.234,5678"), Waehrung::vonroh(-12345678));
    EXPECT_EQ(Waehrung::vontext("1234.5678"), Waehrung::vonroh(12345678));
    EXPECT_EQ(Waehrung::vontext("1234,5678"), std::nullopt);
    EXPECT_EQ(Waehrung::vonroh(-1250).text(), "-0.125");
}

} // namespace

TEST_F(Gebietsschema, CLocale) {
    ASSERT_NE(std::setlocale(LC_ALL, "C"), nullptr);
    allespruefen();
}

TEST_F(Gebietsschema, DeutscheZeichenImCppLocale) {
    std::locale::global(std::locale(std::locale::classic(), new DeutscheZeichen));
    allespruefen();
}

TEST_F(Gebietsschema, DeutschesSystemLocale) {
    const char* name = nullptr;
    for (const char* kandidat : {"de_DE.UTF-8", "de_DE.utf8", "de_DE", "de_DE@euro"}) {
        if (std::setlocale(LC_ALL, kandidat) != nullptr) {
            name = kandidat;
            break;
        }
    }
    if (name == nullptr) GTEST_SKIP() << "kein deutsches Locale installiert";
    ASSERT_EQ(*std::localeconv()->decimal_point, ','); // the C library now writes commas
    std::locale::global(std::locale(name));
    allespruefen();
}
