#pragma once
// The monthly contribution statement of one health insurer (report 50): every case of the month whose
// record names the insurer and carries a gross pay, with its contributions, the sums, the summary by
// branch beside the contribution groups and the grand totals. Month and insurer are fixed when the
// statement is made; it draws the same document each time.

#include "reports/statements/beitragsnachweisrahmen.h"

#include <string>
#include <vector>

namespace verdanto {

inline constexpr int kassennachweiscode = 50;

struct Kassennachweis {
    Nachweiskopf kopf;
    int jahr = 0;
    int monatsindex = 0; // 0..11
    int kasse = 0;
    std::string kassenname;          // 35 characters
    int insolvenzumlage = 0;         // thousandths of a percent
    std::vector<Beitragsfall> fälle; // the cases listed, in case order
};

// Keeps the cases of `kasse` with a gross pay above 0.
Kassennachweis kassennachweisbilden(Nachweiskopf kopf, const std::vector<Beitragsfall>& alle, int kasse,
                                    std::string kassenname, int monatsindex, int jahr, int insolvenzumlage);

// Draws the statement (landscape pages) and ends the document.
void kassedrucken(Zeichenflaeche& fläche, const Kassennachweis& nachweis);

} // namespace verdanto
