#pragma once
// The help page of a program line (its number button): a page of the online manual chosen by the
// line and, for some lines, by the employment relation or the line's own option. Besides, the small
// requests the law buttons share: the grade pages of the federal pay orders, the special-payment law
// of a state, the tariff law of Hesse and the care-service table.

#include "basis/linkanfrage.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace verdanto {

// The option `index` of the case month's line choices; 0 where the choices do not reach.
int auswahlwert(std::span<const std::int16_t> zeilenauswahl, int index);

// The request of line `zeile`'s help button for the line choices of the case month (element 2 state,
// 4 employment relation, the line's own element, 25 for line 41).
Linkanfrage zeilenhilfe(int zeile, std::span<const std::int16_t> zeilenauswahl);

// The grade of pay group `gruppe` (element 5) in the pay orders A, B, R and W; none outside the order.
std::optional<std::string> agruppe(int gruppe);
std::optional<std::string> bgruppe(int gruppe);
std::optional<std::string> rgruppe(int gruppe);
std::optional<std::string> wgruppe(int gruppe);
// The grade page of a pay order: link code 128 with the grade, or no page.
Linkanfrage gruppenseite(const std::optional<std::string>& grade);

// The pay or special-payment law of state code `land`: a host of the router's table for 0 to 16,
// no page for every other code.
Linkanfrage sonderzahlungsgesetz(int land);
// The new tariff law of Hesse.
Linkanfrage hessenlink();
// The care-service table of the municipal relation, or for groups above 16 the social and
// educational service's.
Linkanfrage pflegetabellenlink(int gruppe);

} // namespace verdanto
