#include "calc/zvksatzgedaechtnis.h"

#include "calc/zusatzversorgungsaufruf.h"
#include "zeilentestfall.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>

namespace verdanto {
namespace {

using test::Zeilenfall;

void zvkwertevergleichen(const Zvkfallwerte& a, const Zvkfallwerte& b, int schritt) {
    EXPECT_EQ(a.grenzenwahl, b.grenzenwahl) << schritt;
    EXPECT_EQ(a.steuermodell, b.steuermodell) << schritt;
    EXPECT_EQ(a.svevregel, b.svevregel) << schritt;
    EXPECT_EQ(a.eigengrenze, b.eigengrenze) << schritt;
    EXPECT_EQ(a.umlagesatz, b.umlagesatz) << schritt;
    EXPECT_EQ(a.ananteil, b.ananteil) << schritt;
    EXPECT_EQ(a.aganteil, b.aganteil) << schritt;
    EXPECT_EQ(a.sanierungsgeld, b.sanierungsgeld) << schritt;
    EXPECT_EQ(a.kapitalsatz, b.kapitalsatz) << schritt;
    EXPECT_EQ(a.kapitalan, b.kapitalan) << schritt;
}

// Kept rates against the full step: two contexts get the same inputs step by step, one changed
// at a time (fund, relation, group, month, line 41, East flag, year, the fund tables), and the one
// that keeps its rates must write what the full step writes, whether its entry fits or not.
TEST(Zvksatzgedächtnis, GibtWasDerVolleSchrittSetzt) {
    Zeilenfall gemerkt(10), voll(10);
    std::mt19937 zufall(4711);
    const auto wähle = [&](std::initializer_list<int> werte) {
        return *(werte.begin() + std::uniform_int_distribution<std::size_t>(0, werte.size() - 1)(zufall));
    };
    const auto beide = [&](auto&& ändern) {
        ändern(gemerkt);
        ändern(voll);
    };
    for (Zeilenfall* z : {&gemerkt, &voll}) {
        Kassentabellen& t = z->zustand.parameter.kassen;
        for (std::size_t k = 0; k < t.umlagesätze.size(); ++k) {
            t.umlagesätze[k] = static_cast<std::int16_t>(400 + k);
            t.ananteile[k] = static_cast<std::int16_t>(100 + k);
            t.kapitalananteile[k] = static_cast<std::int16_t>(k);
            t.sanierungsgelder[k] = static_cast<std::int16_t>(2 * k);
            t.grenzenwahl[k] = static_cast<std::int16_t>(k % 6);
        }
        z->wahl(25, 5);
    }
    for (int schritt = 0; schritt < 3000; ++schritt) {
        const int was = std::uniform_int_distribution<int>(0, 11)(zufall);
        const int wert = wähle({0, 1, 4, 5, 6, 7, 9, 10, 11, 13, 14, 15, 20, 24, 26, 35, 36, 39, 40, 41});
        const int code41 = wähle({0, 5, 300, 401, 403, 405});
        const std::size_t k = static_cast<std::size_t>(std::uniform_int_distribution<int>(0, 35)(zufall));
        beide([&](Zeilenfall& z) {
            Kassentabellen& t = z.zustand.parameter.kassen;
            switch (was) {
            case 0:
                z.wahl(25, wert);
                break;
            case 1:
                z.wahl(4, wert);
                break;
            case 2:
                z.wahl(5, wert % 8);
                break;
            case 3:
                z.wahl(20, wert % 12);
                break;
            case 4:
                z.wahl(41, code41);
                break;
            case 5:
                z.lauf.zw(41) = wert * 1000;
                break;
            case 6:
                z.m().ostgebiet = static_cast<std::int16_t>(wert % 2);
                break;
            case 7:
                z.zustand.stand.arbeitsjahr = 2014 + wert % 8;
                break;
            case 8:
                t.umlagesätze[k] = static_cast<std::int16_t>(t.umlagesätze[k] + 1);
                break;
            case 9:
                t.kapitalsätze[k] = static_cast<std::int16_t>(t.kapitalsätze[k] + 25);
                break;
            case 10:
                t.eigengrenzen[k] += Waehrung::vonganz(100);
                break;
            default:
                t.steuermodelle[k] = static_cast<std::int16_t>(1 - t.steuermodelle[k]);
                break;
            }
        });
        // Now and then a month index again, with nothing else changed: the kept entry answers.
        for (int wiederholt = 0; wiederholt < 2; ++wiederholt) {
            zusatzversorgungssätzeholen(gemerkt.lauf);
            zusatzversorgungssätzesetzen(voll.lauf);
            zvkwertevergleichen(gemerkt.stand.zvkkasse, voll.stand.zvkkasse, schritt);
            EXPECT_EQ(gemerkt.stand.zvkaganteil, voll.stand.zvkaganteil) << schritt;
            EXPECT_EQ(gemerkt.stand.zvkkapitalan, voll.stand.zvkkapitalan) << schritt;
            EXPECT_EQ(gemerkt.m().zeilenauswahl, voll.m().zeilenauswahl) << schritt;
            EXPECT_EQ(gemerkt.m().zeilenwerte, voll.m().zeilenwerte) << schritt;
            EXPECT_EQ(gemerkt.m().eingabewerte, voll.m().eingabewerte) << schritt;
            if (::testing::Test::HasFailure()) return;
        }
    }
}

} // namespace
} // namespace verdanto
