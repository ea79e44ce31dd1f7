#pragma once
// The year's totals of one case for the annual wage-tax certificate, summed from its twelve month
// records: days of employment, taxable pay, the taxes withheld, the reduced-rate pay and its taxes,
// tax-free and flat-taxed employer benefits, the social-insurance shares, the pension data and the
// child benefit. A pure function of the records it is given; nothing of the working state is read
// or written.

#include "casefiles/monatssatz.h"

#include <array>
#include <cstdint>
#include <string>

namespace verdanto {

struct Bescheinigungseingabe {
    std::array<Monatssatz, 12> monate{}; // January first
    int jahr = 0;
    // Of the case's master record: the pension base values (cents) and the year the pension began.
    std::int32_t versorgungsbezugswert = 0;
    std::int32_t versorgungssonderzahlungswert = 0;
    std::int32_t versorgungsbeginn = 0;
};

struct Bescheinigungssummen {
    // Slot i (1..39) at [i], cents; slot 1 whole days with pay, slot 2 the days without, slot 30 a
    // year. Slots 16, 19, 31 and 32 stay 0.
    std::array<std::int64_t, 40> werte{};
    // First and last month of pension payments, "03 - 09"; " - " when there were none.
    std::string versorgungsmonate = " - ";

    std::int64_t operator[](int slot) const { return werte.at(static_cast<std::size_t>(slot)); }
};

Bescheinigungssummen bescheinigungssummenbilden(const Bescheinigungseingabe& eingabe);

} // namespace verdanto
