#pragma once
// Two option lists whose entries must match the tariff lookup's option indices: the post-allowance
// list of line 9, and the official allowances inside the allowance list of line 12.

#include "casefiles/jahresdateien.h"

#include <array>
#include <cstdint>
#include <string>

namespace verdanto {

inline constexpr int listentextlänge = 35;

// Catalogue record `nummer` as an entry of an option list: cut to 35 characters.
std::string listeneintrag(const Jahresdateien::Datei& katalog, std::int64_t nummer);

using Stellenzulagenliste = std::array<std::string, 7>;
using Zulagenliste = std::array<std::string, 162>;

// Fills the entries of line 9's list that the case's relation, area, group, step, month and year
// give; entries a case does not set keep their previous text. Texts are cut to 35 characters.
// `zeilenauswahl` elements read: 2 area, 4 relation, 5 group, 7 step, 20 month index.
void stellenzulagenlistefüllen(Stellenzulagenliste& liste, const std::array<std::int16_t, 56>& zeilenauswahl,
                               int arbeitsjahr, const Jahresdateien::Datei& katalog);

// Entries 54 to 71 of the allowance list: the official allowances of the civil servants.
void amtszulagennamensetzen(Zulagenliste& zulagenliste1);

} // namespace verdanto
