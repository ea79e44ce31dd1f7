#pragma once
// The computed allowances of the civil servants' allowance lists: 19 % of base pay and post
// allowance (option 30), and 12.5 % or 13.5 % of one column of one row of the case's tariff area
// (options 90 to 107). The tariff lookup and the allowance assistant both take these amounts from
// here, so that a chosen allowance shows the amount the calculation then pays.

#include "tariffs/tarifdateien.h"

#include <array>
#include <cstdint>
#include <optional>

namespace verdanto {

struct Prozentzulage {
    int option;
    int zeileimbereich; // row within the case's tariff area
    int spalte;
    int promille; // 125 or 135
};

inline constexpr std::array<Prozentzulage, 18> prozentzulagen{{
    {90, 4, 7, 125},
    {91, 10, 10, 125},
    {92, 16, 11, 125},
    {93, 20, 11, 125},
    {94, 25, 0, 125},
    {95, 28, 0, 125},
    {96, 31, 0, 125},
    {97, 40, 14, 125},
    {98, 42, 0, 125},
    {99, 45, 0, 125},
    {100, 48, 0, 125},
    {101, 20, 11, 135},
    {102, 21, 11, 135},
    {103, 25, 0, 135},
    {104, 26, 0, 135},
    {105, 27, 0, 135},
    {106, 28, 0, 135},
    {107, 29, 0, 135},
}};

inline constexpr int neunzehnprozentzulage = 30;

// What these amounts depend on.
struct Zulagenlage {
    int bereich = 0;                       // tariff area, line 2
    int dienstverhältnis = 0;              // line 4
    int dienstbezeichnung = 0;             // line 6 (title 4 corrects the rows read)
    int stufe = 0;                         // line 7
    int stellenzulagenoption = 0;          // line 9
    std::int32_t stellenzulageeingabe = 0; // entered amount of line 9
    std::int64_t tarifzeilennummer = 1;    // the case's own pay row
    int monat = 1;                         // month file 1..12
};

// The amount in cents of a computed allowance option for the relations 0 to 9, rounded to the cent
// (half to even); nullopt for an option that is not one of them. Nothing is written.
std::optional<std::int64_t> zulagenbetragberechnen(int option, const Zulagenlage& lage,
                                                   const Tarifjahr& tarife);

} // namespace verdanto
