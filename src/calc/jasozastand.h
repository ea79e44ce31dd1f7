#pragma once
// What the annual special payment of employees leaves behind in a November calculation: the monthly
// sums and marks of its base, the months with pay and the missing days (filled by the full payment),
// and the part-time and base variants of the same payment (filled by the earlier months' sums).
// The special-payment page reads them; they belong to one calculation context.

#include "basis/waehrung.h"

#include <array>
#include <cstdint>

namespace verdanto {

struct Jasozastand {
    // The full payment (month index 0..11 for January..December).
    std::array<Waehrung, 12> jasozamonatsbasis{};
    std::array<std::int16_t, 12> jasozamarken{}; // -1 for the months whose sums form the base
    Waehrung jasozabasis, jasozajahresbasis, jasozabetrag;
    std::int16_t jasozagebiet = 0; // 0 West, 1 East column of the percentages
    std::int16_t jasozakinder = 0;
    std::int16_t belegtemonate = 0;            // months with pay in the year
    std::array<std::int16_t, 12> fehltage{};   // missing days per month; [11] July..September
    std::int16_t keingrundgehalt = 0;          // -1: no basic pay January..September

    // The part-time amount of the payment, from the stored part-time amounts.
    std::array<Waehrung, 12> jasozateilzeitsummen{};
    Waehrung jasozateilzeitmonatswert, jasozateilzeitjahreswert, jasozateilzeitbetrag;

    // The base amount of the payment, from the stored base amounts.
    std::array<Waehrung, 12> jasozabasissummen{};
    Waehrung jasozabasismonatswert, jasozabasisjahreswert, jasozabasisbetrag;
    std::array<std::int16_t, 12> jasozabasismarken{};
    std::int16_t jasozabasismonate = 0; // 1 + the months January..November with a base
};

} // namespace verdanto
