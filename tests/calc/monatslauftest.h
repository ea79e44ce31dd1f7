#pragma once
// A calculation context of its own for the tests of single steps of the month calculation: an empty
// program state (no files open), the calculation values and idle services.

#include "calc/monatsstand.h"
#include "casefiles/programmzustand.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace verdanto::test {

class Monatslauftest : public testing::Test {
protected:
    Programmzustand zustand;
    Monatsstand stand;
    Rechendienste dienste;
    Monatslauf lauf{zustand, stand, dienste};

    Monatslauftest() {
        zustand.stand.arbeitsjahr = 2019;
        zustand.parameter.beamtenfaktor = Waehrung::vonganz(1);
        zustand.parameter.tariffaktor = Waehrung::vonganz(1);
    }

    void Z(int zeile, int option) { lauf.wahl(zeile) = static_cast<std::int16_t>(option); }
    void ZW(int k, std::int32_t wert) { lauf.zw(k) = wert; }
    void EW(int k, std::int32_t wert) { lauf.ew(k) = wert; }
    std::int32_t ZW(int k) { return lauf.zw(k); }
    std::int32_t EW(int k) { return lauf.ew(k); }
    std::int32_t MRW(int k) { return zustand.rechnung.monatsrechenwerte.at(static_cast<std::size_t>(k)); }
    // A line amount in whole cents (it must be whole).
    std::int64_t ZB(int k) {
        const Waehrung w = stand.zeilenbeträge.at(static_cast<std::size_t>(k));
        EXPECT_EQ(w.roh() % Waehrung::einheit, 0) << "Zeilenbetrag " << k << " = " << w;
        return w.roh() / Waehrung::einheit;
    }
    void setzeZB(int k, std::int64_t cent) {
        stand.zeilenbeträge.at(static_cast<std::size_t>(k)) = Waehrung::vonganz(cent);
    }
};

} // namespace verdanto::test
