#include "calc/zeilenbetraege.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <random>
#include <vector>

namespace verdanto {
namespace {

// Rule C as it was written before whole amounts were passed over: every amount goes through the
// tenths and the carried sum. The fast form must give the same amounts and the same overflow.
float zehntelvorher(Waehrung betrag, Zehntelart art) {
    const Waehrung ganz = betrag.abschneiden();
    if (art == Zehntelart::nachkomma) return ((betrag - ganz) * 10).alsfloat();
    const std::int64_t gerundet = (betrag * 10).runden(0).roh() / Waehrung::einheit;
    return static_cast<float>(gerundet - 10 * (ganz.roh() / Waehrung::einheit));
}

void regelcrundenvorher(std::vector<Waehrung>& beträge, Zehntelart art) {
    float summe = 0.0f;
    for (Waehrung& betrag : beträge) {
        const float t = zehntelvorher(betrag, art);
        const Waehrung ganz = betrag.abschneiden();
        summe += t;
        if ((t > 4.0f && summe > 4.0f) || summe > 5.0f) {
            betrag = ganz + Waehrung::vonganz(1);
            summe -= 10.0f;
        } else {
            betrag = ganz;
        }
    }
}

// The amounts after the rule, or nullopt when it reported an overflow.
template <typename Rundung>
std::optional<std::vector<Waehrung>> gerundet(std::vector<Waehrung> beträge, Zehntelart art, Rundung runden) {
    try {
        runden(beträge, art);
    } catch (const Ueberlauf&) {
        return std::nullopt;
    }
    return beträge;
}

void vergleichen(const std::vector<std::int64_t>& roh, const char* name) {
    std::vector<Waehrung> beträge;
    for (const std::int64_t r : roh)
        beträge.push_back(Waehrung::vonroh(r));
    for (const Zehntelart art : {Zehntelart::nachkomma, Zehntelart::produkt}) {
        const auto vorher = gerundet(beträge, art, regelcrundenvorher);
        const auto jetzt =
            gerundet(beträge, art, [](std::vector<Waehrung>& b, Zehntelart a) { regelcrunden(b, a); });
        EXPECT_EQ(vorher, jetzt) << name << (art == Zehntelart::produkt ? " (Produkt)" : " (Nachkomma)");
    }
}

constexpr std::int64_t höchst = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t zehntelgrenze = höchst / 10;
// The largest whole amount whose tenths still fit.
constexpr std::int64_t größtesganzes = zehntelgrenze / Waehrung::einheit * Waehrung::einheit;

TEST(Regelcrunden, GanzeBeträgeWieDieVolleRegel) {
    struct Fall {
        const char* name;
        std::vector<std::int64_t> roh;
    };
    const std::vector<Fall> fälle = {
        {"nur ganze", {0, 10000, -20000, 50000}},
        {"ganze zwischen Zehnteln", {4000, 0, 14000, 0, 24000, 10000, 34000, 0, 44000}},
        {"Summe genau 5 vor einem ganzen", {5000, 0, 5000, 0}},
        {"Summe knapp über 4 vor einem ganzen", {4100, 10000, 100, 0}},
        {"0,96 Cent und ganze", {9600, 0, 19600, 0, 9600}},
        {"halbe Cent und ganze", {5000, 20000, 5000, 30000, 5000}},
        {"negative und ganze", {-7000, 0, -3000, -10000, 6000, 0}},
        {"gerade Hälften im Produkt", {500, 1500, 2500, 0, 9500, 0}},
        {"ganze am Rand der Zehntel", {größtesganzes, 5000, -größtesganzes, 5000}},
        {"ganze hinter dem Rand der Zehntel", {größtesganzes + Waehrung::einheit, 0}},
        {"negative ganze hinter dem Rand", {0, -größtesganzes - Waehrung::einheit}},
        {"größte ganze", {höchst / Waehrung::einheit * Waehrung::einheit}},
        {"kleinste ganze",
         {std::numeric_limits<std::int64_t>::min() / Waehrung::einheit * Waehrung::einheit}},
        {"Bruch am Rand", {zehntelgrenze, 0}},
        {"leer", {}},
    };
    for (const Fall& f : fälle)
        vergleichen(f.roh, f.name);
}

TEST(Regelcrunden, ZufallsfolgenWieDieVolleRegel) {
    // Runs of pay lines: many whole amounts and zeros, fractions of all kinds between them.
    std::mt19937_64 zufall(20191);
    std::uniform_int_distribution<int> art(0, 3);
    std::uniform_int_distribution<std::int64_t> cent(-500000, 500000);
    std::uniform_int_distribution<std::int64_t> bruch(-9999, 9999);
    std::uniform_int_distribution<int> länge(1, 19);
    for (int lauf = 0; lauf < 20000; ++lauf) {
        std::vector<std::int64_t> roh(static_cast<std::size_t>(länge(zufall)));
        for (std::int64_t& r : roh) {
            switch (art(zufall)) {
            case 0:
                r = 0;
                break;
            case 1:
                r = cent(zufall) * Waehrung::einheit;
                break;
            case 2:
                r = cent(zufall) * Waehrung::einheit + bruch(zufall);
                break;
            default:
                r = bruch(zufall) / 1000 * 1000;
                break; // tenths only
            }
        }
        vergleichen(roh, "Zufallsfolge");
        if (::testing::Test::HasFailure()) return;
    }
}

// Rule H as it was written with a second division: the whole part from the amount itself.
std::optional<Waehrung> regelhvorher(Waehrung x) {
    try {
        const std::int64_t zehntel = x.roh() / (Waehrung::einheit / 10);
        const Waehrung ganz = x.abschneiden();
        return zehntel % 10 > 4 ? ganz + Waehrung::vonganz(1) : ganz;
    } catch (const Ueberlauf&) {
        return std::nullopt;
    }
}

std::optional<Waehrung> regelhjetzt(Waehrung x) {
    try {
        return regelhrunden(x);
    } catch (const Ueberlauf&) {
        return std::nullopt;
    }
}

TEST(Regelhrunden, WieDieVorigeForm) {
    std::vector<std::int64_t> rohwerte = {0,
                                          1,
                                          -1,
                                          4999,
                                          5000,
                                          -5000,
                                          9999,
                                          -9999,
                                          10000,
                                          14999,
                                          15000,
                                          -15000,
                                          höchst,
                                          höchst - 5000,
                                          höchst / 10000 * 10000,
                                          std::numeric_limits<std::int64_t>::min(),
                                          std::numeric_limits<std::int64_t>::min() + 1};
    std::mt19937_64 zufall(8);
    for (int i = 0; i < 100000; ++i)
        rohwerte.push_back(static_cast<std::int64_t>(zufall()) >> (zufall() % 64));
    for (const std::int64_t roh : rohwerte)
        ASSERT_EQ(regelhjetzt(Waehrung::vonroh(roh)), regelhvorher(Waehrung::vonroh(roh))) << roh;
}

} // namespace
} // namespace verdanto
