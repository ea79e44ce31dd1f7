/*
 * Describes two fixed-length records whose byte layout is given by a field list instead of by the
 * memory layout of the struct. A visitor passed to felder receives the name, byte offset and
 * member of each field, so a single list can serve both reading and writing. Offsets and
 * satzlaenge must change together with the member types.
 */
#pragma once
// Special-payment rules of civil servants for one state and year, and the annual special-payment
// percentages of employees for one relation group and year.

#include "basis/satzfelder.h"

#include <array>
#include <cstdint>

namespace verdanto {

struct Sonderzahlungssatz {
    // 2 bytes for the code, 11 columns of 34 * 4 = 136 bytes, then two arrays of 13 * 2 = 26
    // bytes: 2 + 1496 + 52 = 1550.
    static constexpr std::size_t satzlaenge = 1550;
    using Spalte = std::array<float, 34>; // rows 1..34 at [row - 1]

    std::int16_t bundeslandkennzahl = 0;
    Spalte szlaufendprozent{};
    Spalte szlaufendfamilienprozent{};
    Spalte szlaufendkinderbetrag{};
    Spalte szlaufendfestbetrag{};
    Spalte szjulifestbetrag{};
    Spalte szjulikinderbetrag{};
    Spalte szdezemberprozent{};
    Spalte szdezemberfestbetrag{};
    Spalte szdezemberkinderbetrag{};
    Spalte szdezemberfamilienprozent{};
    Spalte szreservespalte{};
    std::array<std::int16_t, 13> szteilzeitkürzung{}; // elements 1..13 at [k - 1]
    std::array<std::int16_t, 13> szbemessung{};

    // Satz is a template parameter so that a const record can be passed as well. The first column
    // starts at offset 2, where a plain struct copy would normally have padding.
    template <class Zugriff, class Satz> static void felder(Zugriff& z, Satz& s) {
        z.feld("bundeslandkennzahl", 0, s.bundeslandkennzahl);
        z.feld("szlaufendprozent", 2, s.szlaufendprozent);
        z.feld("szlaufendfamilienprozent", 138, s.szlaufendfamilienprozent);
        z.feld("szlaufendkinderbetrag", 274, s.szlaufendkinderbetrag);
        z.feld("szlaufendfestbetrag", 410, s.szlaufendfestbetrag);
        z.feld("szjulifestbetrag", 546, s.szjulifestbetrag);
        z.feld("szjulikinderbetrag", 682, s.szjulikinderbetrag);
        z.feld("szdezemberprozent", 818, s.szdezemberprozent);
        z.feld("szdezemberfestbetrag", 954, s.szdezemberfestbetrag);
        z.feld("szdezemberkinderbetrag", 1090, s.szdezemberkinderbetrag);
        z.feld("szdezemberfamilienprozent", 1226, s.szdezemberfamilienprozent);
        z.feld("szreservespalte", 1362, s.szreservespalte);
        z.feld("szteilzeitkürzung", 1498, s.szteilzeitkürzung);
        z.feld("szbemessung", 1524, s.szbemessung);
    }
};

struct Jahressonderzahlungssatz {
    // Two columns of 25 * 8 = 200 bytes each.
    static constexpr std::size_t satzlaenge = 400;

    // Percentages as ten-thousandths (90 % = 900000), entry = pay-group option 0..24.
    std::array<std::int64_t, 25> westprozente{};
    std::array<std::int64_t, 25> ostprozente{};

    template <class Zugriff, class Satz> static void felder(Zugriff& z, Satz& s) {
        z.feld("westprozente", 0, s.westprozente);
        z.feld("ostprozente", 200, s.ostprozente);
    }
};

} // namespace verdanto
