#include "basis/auswahl.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace verdanto {
namespace {

// A code set answers as the list search does, for every code inside and far outside 0..63.
TEST(Codemenge, WieDieSucheInDerListe) {
    constexpr Codemenge leer{};
    constexpr Codemenge ränder{0, 1, 62, 63};
    constexpr Codemenge verhältnisse{12, 13, 14, 16, 20, 21, 22, 23};
    constexpr Codemenge kassen{6, 29, 30, 37, 38};
    const struct {
        const Codemenge& menge;
        std::initializer_list<int> liste;
    } fälle[] = {
        {leer, {}},
        {ränder, {0, 1, 62, 63}},
        {verhältnisse, {12, 13, 14, 16, 20, 21, 22, 23}},
        {kassen, {6, 29, 30, 37, 38}},
    };
    for (const auto& f : fälle)
        for (int code = -200; code <= 200; ++code)
            EXPECT_EQ(f.menge.enthält(code), istein(code, f.liste)) << code;
    static_assert(verhältnisse.enthält(16) && !verhältnisse.enthält(15) && !ränder.enthält(64));
}

} // namespace
} // namespace verdanto
