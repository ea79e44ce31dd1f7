#pragma once
// The web page of the pay table that applies to a case month (line icon 7, and the allowance tables
// of the law buttons of lines 12 to 14): the table of the case's service, tariff area or state, pay
// group and, where a table changed during the year, month. Writes no program state.

#include "basis/linkanfrage.h"

#include <string>

namespace verdanto {

// What the pay-table page depends on (the line choices of the case month and the working year).
struct Tabellenlage {
    int land = 0;             // element 2
    int dienstverhältnis = 0; // element 4
    int gruppe = 0;           // element 5
    int monatsindex = 0;      // element 20: 0 January .. 11 December
    int arbeitsjahr = 0;
};

struct Tabellenantwort {
    Linkanfrage link;
    // No pay tables exist for the relation: the user is told so before the router's "no page".
    bool tariffehlt = false;
    bool operator==(const Tabellenantwort&) const = default;
};

// The four-character area code of state `land` on the civil-servant pay site in `arbeitsjahr`; empty
// for a state without one and for a year the program does not serve.
std::string gebietscode(int land, int arbeitsjahr, int monatsindex);

// The civil-servant pay table of kind `buchstabe` ("A", "B", "C", "W", "R", "An", or "Z" for the
// allowances) in the case's state: link code 119 with the letter and the area code.
Linkanfrage tarifbasis(const std::string& buchstabe, const Tabellenlage& lage);

// The pay-table page of the case; relations without a page of their own keep `vorgabe` (the
// caller's default), as do years the program does not serve. For the civil servants (relations 0
// to 5) the default's path word is the letter of their pay order.
Tabellenantwort tabellenlink(const Tabellenlage& lage, const Linkanfrage& vorgabe);

} // namespace verdanto
