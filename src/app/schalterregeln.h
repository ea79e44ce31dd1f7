#pragma once
// The small buttons of the main window beside the program lines, as decisions: the special-rule
// buttons SR(i) of the keyed payment lines and the link to the civil-service law.

#include "basis/linkanfrage.h"
#include "casefiles/arbeitsstand.h"
#include "casefiles/monatsrechnung.h"

#include <string>

namespace verdanto {

// The hint of SR(i): the keyboard prefix (" i25", " i26", or " i" and the caption of com(i) for
// lines 42..44) and the description of the key's digits.
std::string schlüsselpräfix(int zeile, const std::string& nummer);
std::string schlüsselhinweis(const std::string& präfix);

// What a click on SR(i) does.
enum class Sonderregelwahl {
    realsperre, // the REAL layer is locked and worked on: only the lock hint
    keine,      // the year view: nothing
    öffnen,     // the special rule of the line opens
};
Sonderregelwahl sonderregelwahl(const Arbeitsstand& stand, const Monatsrechnung& rechnung);

// What the law button BBGLBG asks the link router for: the federal civil-service act for the
// federal service (state 3 of line 2), the publisher's page of the state laws otherwise.
Linkanfrage beamtengesetzlink(int land);

} // namespace verdanto
