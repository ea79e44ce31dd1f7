#pragma once
// The employer cost block of the pay printouts: the employer's shares, levies, taxes taken over
// and keyed payments the employer bears beside the gross pay, their sum, the personnel cost in
// total and the closing text. The one block that may continue on a second page.

#include "basis/zeichenflaeche.h"
#include "reports/payprintout/gehaltsdruckstand.h"
#include "reports/preview/druckkontext.h"

#include <string>

namespace verdanto {

// Draws from kontext.hilfszahl + 0.2 in; breaks to a second page when it would start below 9 in
// and kontext.blattumbruch allows it.
void AGAufwand(Zeichenflaeche& f, Druckkontext& kontext, const Gehaltsdruckstand& stand);

// The insurer's U1 (ebene 1) or U2 (ebene 2) rate printed for the month shown (December's in the
// annual view), "1,6"; funds 33 and 35 take fund 32's.
std::string umlagesatztext(const Gehaltsdruckstand& stand, int ebene);

} // namespace verdanto
