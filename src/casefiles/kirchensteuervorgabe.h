#pragma once
// Church-tax values per state of one year (record year - first program year + 1).

#include "basis/satzfelder.h"

#include <array>
#include <cstdint>

namespace verdanto {

struct Kirchensteuervorgabe {
    static constexpr std::size_t satzlaenge = 218;

    // State s (0..17), column c (0..5) at [6 * s + c]: rate, cap, flat rate for all, minimum.
    std::array<std::int16_t, 108> länderwerte{};
    std::int16_t pauschsteuerwahl = 0; // -1: flat-rate church tax only from church members

    std::int16_t& wert(int land, int spalte) {
        return länderwerte.at(static_cast<std::size_t>(6 * land + spalte));
    }
    std::int16_t wert(int land, int spalte) const {
        return länderwerte.at(static_cast<std::size_t>(6 * land + spalte));
    }

    template <class Zugriff, class Satz> static void felder(Zugriff& z, Satz& s) {
        z.feld("länderwerte", 0, s.länderwerte);
        z.feld("pauschsteuerwahl", 216, s.pauschsteuerwahl);
    }
};

} // namespace verdanto
