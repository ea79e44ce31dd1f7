#pragma once
// The head of every pay printout: the employer, the addressee in the shaded address field, and two
// framed boxes with the personal, employment, tax and social-insurance data of the case and the
// supplementary pension. It fills the print totals and the tab stops the following blocks read.

#include "basis/zeichenflaeche.h"
#include "reports/payprintout/gehaltsdruckstand.h"
#include "reports/preview/druckkontext.h"

#include <string>

namespace verdanto {

void Kopf(Zeichenflaeche& f, Druckkontext& kontext, const Gehaltsdruckstand& stand);

// The four-digit contribution-group key from the options of lines 52 (health), 39 (pension),
// 40 (unemployment) and 38 (care); an unemployment option above 6 gives no digit.
std::string beitragsgruppenschlüssel(int kv, int rv, int av, int pv);

// The days of box 2 by the month's days: "30" for a complete month, otherwise the days paid as a
// number (" 15 "). `monatsindex` 0..11; the annual view (12) has no value (an empty text).
std::string monatstage(int monatsindex, int arbeitsjahr, std::int32_t tagesbasis, std::int32_t tage);

} // namespace verdanto
