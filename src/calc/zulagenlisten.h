#pragma once
// The option lists of the allowance lines 12, 13 and 14 and of the family-allowance line 8. An
// entry's position is the option code that the tariff lookup and the allowance amounts interpret,
// so every text lands at a fixed entry. Entries a rule does not write keep their previous text.

#include "casefiles/jahresdateien.h"
#include "casefiles/monatsrechnung.h"
#include "tariffs/stellenzulagenliste.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace verdanto {

struct Zulagenlisten {
    Zulagenliste liste1; // line 12
    Zulagenliste liste2; // line 13
    Zulagenliste liste3; // line 14
};

using Familienzuschlagsliste = std::array<std::string, 19>;

// Fills the three allowance lists for the state (line 2), relation (line 4) and month index (line 20)
// of `zeilenauswahl` in working year `arbeitsjahr`, from the text catalogue of the year.
void zulagenlistenfüllen(Zulagenlisten& listen,
                         const std::array<std::int16_t, Monatsrechnung::zeilen>& zeilenauswahl,
                         int arbeitsjahr, const Jahresdateien::Datei& katalog);

// The family allowance of a family code with counted children. `satzkennung` is the month record's
// code (its second digit 2 = married allowance with child allowances), `kinderkennung` marks child k
// by digit k + 2 equal to k.
std::string familienzuschlagtextbilden(std::int32_t satzkennung, std::int32_t kinderkennung);

// Fills the list of line 8 for the relation of the case; for relations 0 to 6 a valid family code
// of the month record becomes `kinderkennung` and entry 16 its built text. Returns the new caption of
// line 8's option button where the relation sets one.
std::optional<std::string> familienzuschlagtextesetzen(Familienzuschlagsliste& liste,
                                                       Monatsrechnung& rechnung,
                                                       const Jahresdateien::Datei& katalog);

} // namespace verdanto
