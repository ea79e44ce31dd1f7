#pragma once
// One row of a tariff month file: 27 amounts in whole cents, nothing else. The table decides what a
// column means; the row number says which grade of which table of which tariff area it is.

#include "basis/satzfelder.h"

#include <array>
#include <cstdint>

namespace verdanto {

inline constexpr int tarifspalten = 27;
inline constexpr int tarifbereiche = 18;         // tariff areas 0..17
inline constexpr int tarifzeilenjebereich = 440; // each area owns rows area * 440 + 1 .. + 440
inline constexpr int tarifzeilenanzahl = tarifbereiche * tarifzeilenjebereich;

using Tarifzeilenwerte = std::array<std::int32_t, tarifspalten>;

struct Tarifzeile {
    static constexpr std::size_t satzlaenge = 108;

    Tarifzeilenwerte beträge{};

    template <class Zugriff, class Satz> static void felder(Zugriff& z, Satz& s) {
        z.feld("beträge", 0, s.beträge);
    }

    friend bool operator==(const Tarifzeile&, const Tarifzeile&) = default;
};

// Column c of a row; a column outside 0..26 reads 0, so an index formed from options can never
// read beside the row.
inline std::int32_t tarifspalte(const Tarifzeilenwerte& werte, int spalte) {
    return spalte >= 0 && spalte < tarifspalten ? werte[static_cast<std::size_t>(spalte)] : 0;
}

inline bool tarifspaltegültig(int spalte) {
    return spalte >= 0 && spalte < tarifspalten;
}

} // namespace verdanto
