#pragma once
// Fixed monthly amounts: the capital-forming payment of line 10 by its option, the vacation pay of
// line 17, the child-benefit defaults of the working year and the percentage allowances of lines 12
// to 14.

#include "calc/monatsstand.h"

#include <array>
#include <cstdint>

namespace verdanto {

void vwlsetzen(Monatslauf& lauf);
void urlaubsgeldsetzen(Monatslauf& lauf);

// The default child-benefit totals of the working year into the year-parameter record.
void kindergeldsetzen(Monatslauf& lauf);

// What the allowance assistant leaves for the percentage allowances: the amounts of its options 90
// to 107 for civil servants (element k for option 90 + k) and the kind of allowance table it shows
// (22 for the federal tables).
struct Zulagenassistentwerte {
    std::array<std::int32_t, 18> beträge{};
    int tabellenart = 0;
};

// Lines 12, 13 and 14 with a percentage option: option 30 (19 % of basic pay and general post
// allowance) and the options 90 to 107 (assistant amounts, or a percentage of the tariff row).
void prozentzulagenberechnen(Monatslauf& lauf, const Zulagenassistentwerte& assistent);

} // namespace verdanto
