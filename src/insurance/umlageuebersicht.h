#pragma once
// The employer levies U1, U2 and the insolvency levy of one case through the working year, as the
// levy window shows them: per month the base, the rate of that month's insurer and the amount, and the
// annual sums. Built once from the case's twelve month records, read into buffers of its own; the
// case's working arrays, buffers and files are only read.

#include "basis/dienste.h"
#include "basis/linkanfrage.h"
#include "casefiles/jahresdateien.h"
#include "casefiles/jahresparameter.h"
#include "casefiles/stammsatz.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace verdanto {

// One levy table: row 0 the header, rows 1..12 the months, row 13 the annual sum; columns base, rate,
// amount.
struct Umlagetabelle {
    static constexpr int zeilen = 14;
    bool pflichtig = false; // shown only then
    std::array<std::array<std::string, 3>, zeilen> zellen{};
    std::int64_t summe = 0; // cents
};

enum Umlageart : int { umlageu1 = 0, umlageu2 = 1, umlageinsolvenz = 2 };

// What the levy window needs of the case and the year.
struct Umlagequelle {
    Jahresdateien& dateien;
    int fallnummer = 1;
    const Stammsatz& stammsatz;       // the loaded master record: the three liabilities
    const Jahresparameter& parameter; // rates of U1 and U2 per month and fund, insolvency levy
    int arbeitsjahr = 0;
    int kasse = 0;                        // line 46 of the month shown
    int monatsindex = 0;                  // 0..11, 12 the annual view
    std::vector<std::string> kassennamen; // options of line 46
};

struct Umlageübersicht {
    std::string titel;
    std::array<std::string, 3> marken{};        // "X" when the case is liable
    std::array<Umlagetabelle, 3> tabellen{};    // U1, U2, insolvency levy
    std::array<std::string, 14> monatsspalte{}; // "Monat", 1..12, the year
    int markiertezeile = 1;                     // row of the month shown (13 in the annual view)
    bool fußnotesichtbar = false;
    std::string zuständigekasse;
    std::string kassenknopf; // caption of the button that opens the insurer rates
};

inline constexpr const char* umlageüberschriftu1 = "Umlage U1 Entgeltfortzahlung";
inline constexpr const char* umlageüberschriftu2 = "Umlage U2 Mutterschutz";
inline constexpr const char* umlageüberschriftinsolvenz = "Umlage Ux Insolvenzgeld";
inline constexpr const char* umlagefußnote =
    "*) Umlagepflichtig ist das RV-pflichtige Entgelt, bei U1 und U2 ohne Einmalzahlungen.";

// The insurer whose U1 and U2 rates a month with insurer option `kasse` used: fund 32 for the options
// 33 and 35 (rate typed on line 37).
int umlagekasse(int kasse);

Umlageübersicht umlageübersichtbilden(const Umlagequelle& quelle);

// Cell colour of row `zeile`: the month shown (the sum row in the annual view) light yellow in the
// levy tables; in the month column the month shown light yellow and the other months light grey.
// nullopt: the grid's own colour (headers, and the year in the month column).
std::optional<Farbwert> umlagezellfarbe(const Umlageübersicht& übersicht, int zeile, bool monatsspalte);

// The buttons' web pages: the law of U1 and U2, the law of the insolvency levy, the help page.
Linkanfrage umlagevorschriftlink();
Linkanfrage insolvenzvorschriftlink();
Linkanfrage umlagehilfelink();

} // namespace verdanto
