#pragma once
// Page 118 of the dialog as data: how the annual special payment of the case's year was computed,
// as the November calculation (December for relation 6) left it: the monthly amounts of the full-time,
// part-time and actual columns, the months forming the base, the base, the share of the occupied
// months, the percentage, the child supplement and the sum. The page computes only the child
// supplement and the sum rows.

#include "basis/dienste.h"
#include "calc/monatsstand.h"

#include <array>
#include <string>

namespace verdanto {

inline constexpr int jahressonderzahlungseitencode = 118;
inline constexpr int jahressonderzahlungzeilen = 19;
inline constexpr int jahressonderzahlungspalten = 5;

// The month index the page shows the calculation of: December for the relations below 8 (relation
// 6), November for the others.
int jahressonderzahlungsmonat(int dienstverhältnis);

// Clears what the page shows before the month is calculated again, so that a value the calculation
// does not set for the case shows as zero and never as another case's leftover.
void jahressonderzahlungleeren(Monatsstand& stand, const Jahresparameter& parameter);

struct Jahressonderzahlungsfall {
    int dienstverhältnis = 0;
    int zeile22 = 0; // options 2 and 3: part-time retirement
    int arbeitsjahr = 0;
    std::string fallname;
};

struct Jahressonderzahlungsbild {
    std::string titel;
    std::array<std::array<std::string, jahressonderzahlungspalten>, jahressonderzahlungzeilen> texte{};
    // Background of columns 1..3 of the month rows 1..11: yellow for the months forming the base.
    std::array<std::array<Farbwert, 3>, 11> monatsfarben{};
    std::array<std::string, 6> fußnoten{};
    // Rows 17 and 18 of columns 1..3, in cents (for the tests).
    std::array<Waehrung, 3> kinderzuschläge{};
    std::array<Waehrung, 3> summen{};
};

inline constexpr Farbwert basismonatsfarbe = rgbfarbe(255, 255, 0);
inline constexpr Farbwert monatsfarbe = rgbfarbe(255, 255, 255);

// "###,##0.00" of a calculation amount in cents.
std::string jahressonderzahlungsbetrag(Waehrung cent);

Jahressonderzahlungsbild jahressonderzahlungsbild(const Monatsstand& stand,
                                                  const Jahressonderzahlungsfall& fall);

} // namespace verdanto
