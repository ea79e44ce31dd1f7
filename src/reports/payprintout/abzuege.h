#pragma once
// The deductions and payout block of the pay calculation printouts: taxes, flat-rate taxes, the
// contributions with the pay they are due on, the additional contributions, child benefit or
// top-up, withholdings, their total, the payout with the bank data and, for the gross-and-net
// calculation, the employer's closing text. Month form and annual form.

#include "basis/zeichenflaeche.h"
#include "reports/payprintout/gehaltsdruckstand.h"
#include "reports/preview/druckkontext.h"

#include <string>

namespace verdanto {

// Draws from kontext.hilfszahl (below the gross block); leaves kontext.hilfszahl below the payout
// unless the closing text was printed (report 11).
void abzüge(Zeichenflaeche& f, Druckkontext& kontext, const Gehaltsdruckstand& stand);

// The label of the health contribution by the kind of contribution (line 52) and the rate caption
// of line 53 where it is shown.
std::string krankenversicherungstext(const Gehaltsdruckstand& stand);

// "Konto: …,  BLZ: …", "IBAN: …,  BIC: …" and their mixtures, as the master record holds them.
std::string bankverbindung(const Druckstammdaten& stamm);

} // namespace verdanto
