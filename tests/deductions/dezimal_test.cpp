#include "deductions/dezimal.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

using namespace verdanto;

namespace {

Dezimal d(const char* text) {
    const auto wert = Dezimal::lesen(text);
    EXPECT_TRUE(wert) << text;
    return wert.value_or(Dezimal());
}

struct Rundungsfall {
    const char* wert;
    int stellen;
    Rundung rundung;
    const char* erwartet;
};

void PrintTo(const Rundungsfall& fall, std::ostream* os) {
    const char* namen[] = {"abschneiden", "aufrunden", "kaufmännisch"};
    *os << fall.wert << " auf " << fall.stellen << " Stellen " << namen[static_cast<int>(fall.rundung)];
}

class Stellensetzen : public ::testing::TestWithParam<Rundungsfall> {};

TEST_P(Stellensetzen, RundetWieVerlangt) {
    const Rundungsfall& fall = GetParam();
    EXPECT_EQ(d(fall.wert).stellensetzen(fall.stellen, fall.rundung).text(), fall.erwartet);
}

INSTANTIATE_TEST_SUITE_P(Grenzen, Stellensetzen,
                         ::testing::Values(
                             // Exactly representable: no mode changes the value.
                             Rundungsfall{"2.50", 1, Rundung::aufrunden, "2.5"},
                             Rundungsfall{"2.50", 1, Rundung::abschneiden, "2.5"},
                             Rundungsfall{"-2.50", 1, Rundung::aufrunden, "-2.5"},
                             // The smallest remainder is enough for rounding up, never for cutting.
                             Rundungsfall{"2.000001", 0, Rundung::aufrunden, "3"},
                             Rundungsfall{"2.999999", 0, Rundung::abschneiden, "2"},
                             Rundungsfall{"-2.000001", 0, Rundung::aufrunden, "-3"},
                             Rundungsfall{"-2.999999", 0, Rundung::abschneiden, "-2"},
                             // Half: away from zero only at or above the half.
                             Rundungsfall{"2.5", 0, Rundung::kaufmännisch, "3"},
                             Rundungsfall{"2.4999", 0, Rundung::kaufmännisch, "2"},
                             Rundungsfall{"-2.5", 0, Rundung::kaufmännisch, "-3"},
                             Rundungsfall{"-2.4999", 0, Rundung::kaufmännisch, "-2"},
                             Rundungsfall{"0.005", 2, Rundung::kaufmännisch, "0.01"},
                             Rundungsfall{"0.0049", 2, Rundung::kaufmännisch, "0.00"},
                             // More places than before: zeros appended, value unchanged.
                             Rundungsfall{"1.5", 3, Rundung::abschneiden, "1.500"},
                             Rundungsfall{"-7", 2, Rundung::aufrunden, "-7.00"},
                             // Places out of range are held within 0..36.
                             Rundungsfall{"1.25", -3, Rundung::abschneiden, "1"}));

TEST(Dezimal, LiestNurGueltigeZahlen) {
    EXPECT_EQ(d("0.9").einheiten(), 9);
    EXPECT_EQ(d("0.9").stellen(), 1);
    EXPECT_EQ(d("-12.340").text(), "-12.340");
    EXPECT_EQ(d("+7").text(), "7");
    EXPECT_EQ(d(".5").text(), "0.5");
    EXPECT_EQ(d("5.").text(), "5");
    for (const char* falsch : {"", "-", ".", "1.2.3", "1,5", " 1", "1 ", "1e3", "0x10", "abc", "--1",
                               "1234567890123456789012345678901234567"})
        EXPECT_FALSE(Dezimal::lesen(falsch)) << falsch;
}

TEST(Dezimal, VergleichtWerteUnabhaengigVonDenStellen) {
    EXPECT_EQ(d("1.0"), d("1.000"));
    EXPECT_LT(d("0.0999"), d("0.1"));
    EXPECT_GT(d("-0.0999"), d("-0.1"));
    EXPECT_LT(d("-1"), d("0"));
    EXPECT_EQ(d("0.000"), Dezimal());
    // Aligning would leave the range: the one with fewer places is the larger in magnitude.
    const Dezimal gross = Dezimal::auseinheiten(static_cast<Dezimal::Einheiten>(1) << 120, 0);
    const Dezimal klein = Dezimal::auseinheiten(1, 30);
    EXPECT_GT(gross, klein);
    EXPECT_LT(-gross, klein);
    EXPECT_LT(-gross, -klein);
}

TEST(Dezimal, RechnetExakt) {
    EXPECT_EQ((d("0.1") + d("0.2")).text(), "0.3");
    EXPECT_EQ((d("1.05") - d("2.1")).text(), "-1.05");
    EXPECT_EQ((d("993.62") * d("0.4996")).text(), "496.412552");
    EXPECT_EQ((d("-0.5") * d("-0.5")).text(), "0.25");
    EXPECT_EQ((-d("3.10")).text(), "-3.10");
}

TEST(Dezimal, TeiltMitStellenUndRundung) {
    EXPECT_EQ(d("100").geteilt(Dezimal::ganz(12), 0, Rundung::abschneiden).text(), "8");
    EXPECT_EQ(d("100").geteilt(Dezimal::ganz(12), 2, Rundung::aufrunden).text(), "8.34");
    EXPECT_EQ(d("-100").geteilt(Dezimal::ganz(12), 2, Rundung::abschneiden).text(), "-8.33");
    EXPECT_EQ(d("-100").geteilt(Dezimal::ganz(12), 2, Rundung::aufrunden).text(), "-8.34");
    EXPECT_EQ(d("1").geteilt(Dezimal::ganz(8), 2, Rundung::kaufmännisch).text(), "0.13");
    EXPECT_EQ(d("1").geteilt(d("-0.25"), 0, Rundung::abschneiden).text(), "-4");
    EXPECT_EQ(d("4996").geteilt(Dezimal::ganz(10000), 6, Rundung::abschneiden).text(), "0.499600");
    EXPECT_EQ(d("5").geteilt(Dezimal(), 2, Rundung::aufrunden), Dezimal());
}

TEST(Dezimal, TeiltExaktWennDerQuotientEndet) {
    EXPECT_EQ(d("123").geteiltexakt(Dezimal::ganz(100)), d("1.23"));
    EXPECT_EQ(d("342").geteiltexakt(Dezimal::ganz(12)), d("28.5"));
    EXPECT_EQ(d("1.1").geteiltexakt(Dezimal::ganz(2)), d("0.55"));
    EXPECT_EQ(d("7").geteiltexakt(Dezimal::ganz(500)), d("0.014"));
    EXPECT_EQ(d("-3").geteiltexakt(Dezimal::ganz(5)), d("-0.6"));
    EXPECT_EQ(d("0.07").geteiltexakt(d("0.25")), d("0.28"));
    // Not terminating: cut at the last kept place.
    const Dezimal drittel = d("1").geteiltexakt(Dezimal::ganz(3));
    EXPECT_EQ(drittel.stellen(), Dezimal::höchststellen);
    EXPECT_EQ(drittel.text(), "0." + std::string(36, '3'));
    EXPECT_EQ(d("5").geteiltexakt(Dezimal()), Dezimal());
}

TEST(Dezimal, GanzzahlSchneidetAb) {
    EXPECT_EQ(d("12.99").ganzzahl(), 12);
    EXPECT_EQ(d("-12.99").ganzzahl(), -12);
    EXPECT_EQ(d("99999999999999999999").ganzzahl(), INT64_MAX);
    EXPECT_EQ(d("-99999999999999999999").ganzzahl(), INT64_MIN);
}

TEST(Dezimal, GrosseWerteOhneUeberlauf) {
    // Far beyond int64 in intermediate products, still exact.
    const Dezimal a = Dezimal::ganz(INT64_MAX);
    EXPECT_EQ((a * Dezimal::ganz(12)).geteilt(Dezimal::ganz(12), 0, Rundung::abschneiden), a);
    EXPECT_EQ((a * a).text(), "85070591730234615847396907784232501249");
    EXPECT_EQ((Dezimal::ganz(INT64_MIN) * Dezimal(1, 2)).text(), "-92233720368547758.08");
    // A sum whose places do not fit keeps fewer places instead of wrapping.
    const Dezimal riesig = Dezimal::ganz(1'000'000'000'000'000'000) *
                           Dezimal::ganz(1'000'000'000'000'000'000) * Dezimal::ganz(100); // 10^38
    EXPECT_EQ(riesig + d("0.5"), riesig);
    EXPECT_EQ((riesig + d("0.5")).stellen(), 0);
    // Beyond the whole range the magnitude saturates with the right sign.
    const Dezimal produkt = (a * a) * Dezimal::ganz(10);
    EXPECT_GT(produkt, a * a);
    EXPECT_LT(-produkt, Dezimal());
    EXPECT_EQ(vergleichen(produkt + produkt, produkt), 0);
    EXPECT_LT((-produkt) - produkt, Dezimal());
}

TEST(Dezimal, ProduktMitZuVielenStellenWirdAbgeschnitten) {
    const Dezimal klein = Dezimal::auseinheiten(1, 30);
    EXPECT_EQ((klein * klein).stellen(), Dezimal::höchststellen);
    EXPECT_EQ(klein * klein, Dezimal());
    EXPECT_EQ((d("0.5") * Dezimal::auseinheiten(3, 36)).text(), "0." + std::string(35, '0') + "1");
}

TEST(Dezimal, DivisionGrosserZahlenBleibtGenau) {
    const Dezimal gross = Dezimal::auseinheiten(static_cast<Dezimal::Einheiten>(1) << 125, 0);
    // The dividend cannot take the places directly; the long division still gets every digit.
    EXPECT_EQ(gross.geteilt(gross, 30, Rundung::abschneiden).text(), "1." + std::string(30, '0'));
    EXPECT_EQ(gross.geteilt(gross * Dezimal::ganz(2), 1, Rundung::kaufmännisch).text(), "0.5");
    // A divisor far above the dividend: less than one unit of the last place.
    const Dezimal winzig = Dezimal::auseinheiten(3, 30);
    EXPECT_EQ(winzig.geteilt(gross, 2, Rundung::abschneiden), Dezimal());
    EXPECT_EQ(winzig.geteilt(gross, 2, Rundung::aufrunden).text(), "0.01");
    EXPECT_EQ((-winzig).geteilt(gross, 2, Rundung::aufrunden).text(), "-0.01");
    EXPECT_EQ(winzig.geteilt(gross, 2, Rundung::kaufmännisch), Dezimal());
}

} // namespace
