#pragma once
// The supplementary-pension explanation of the current case month: 32 numbered lines from the gross
// pay to the levy base, the levies, their tax and social-insurance split and the employer's cost.
// Every amount is one the levy run of the month produced; nothing is computed anew or written.

#include "calc/monatsstand.h"
#include "casefiles/programmzustand.h"
#include "deductions/zusatzversorgung.h"
#include "dialog/erlaeuterungsseite.h"

#include <cstdint>
#include <string>

namespace verdanto {

struct Atverläuterungsdaten {
    Zvkrechenwerte werte{};         // results of the month's levy run, cents
    Zvkfallwerte kasse;             // the fund rates the run used
    Waehrung kirchensteuersatz;     // percent, church tax on the flat wage tax
    int zusatzumlagesatz = 0;       // 0, 8 or 9 percent
    float zusatzumlageschwelle = 0; // cents
    float zusatzbeitragsatz = 0;    // employee's half of the insurer's additional rate, percent
    float bbgrvwest = 0;            // monthly West pension ceiling, cents
    int arbeitsjahr = 2019;
    int monatsindex = 0; // 0..11
    int zeile33wahl = 0, zeile41wahl = 0;
    std::int32_t kapitalbeitrag = 0; // zeilenwerte 5, employer's capital contribution
    std::int32_t zeilenwert22 = 0, zeilenwert29 = 0;
    std::int32_t anbeitrag = 0;      // zeilenwerte 41, the employee's contribution (negative)
    std::int32_t sanierungsgeld = 0; // monatsrechenwerte 25
    std::int32_t kvzusatzanteil = 0; // monatsrechenwerte 26
};

inline constexpr int zweitbeschäftigungswahl = 48; // line-33 option of a second employment
inline constexpr const char* atvtitel = "A T V - B E T R I E B S R E N T E";

Atverläuterungsdaten atverläuterungsdaten(const Programmzustand& zustand, const Monatsstand& stand);

// Rows 0..33, and row 34 (the additional health contribution) from 2019.
Erläuterungsseite atverläuterung(const Atverläuterungsdaten& d);

} // namespace verdanto
