#pragma once
// The part-time and base variants of the employees' annual special payment in November, formed
// from the stored part-time and base amounts of the earlier months. The special-payment page reads
// them; they belong to one calculation context.

#include "basis/waehrung.h"

#include <array>
#include <cstdint>

namespace verdanto {

struct Jasozateilstand {
    // The part-time amount of the payment (month index 0..11 for January..December).
    std::array<Waehrung, 12> jasozateilzeitsummen{};
    Waehrung jasozateilzeitmonatswert, jasozateilzeitjahreswert, jasozateilzeitbetrag;

    // The base amount of the payment.
    std::array<Waehrung, 12> jasozabasissummen{};
    Waehrung jasozabasismonatswert, jasozabasisjahreswert, jasozabasisbetrag;
    std::array<std::int16_t, 12> jasozabasismarken{};
    std::int16_t jasozabasismonate = 0; // 1 + the months January..November with a base
};

} // namespace verdanto
