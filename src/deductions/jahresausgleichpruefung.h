#pragma once
// Whether the employer may carry out the annual wage-tax adjustment of a case (§ 42b EStG): the
// exclusions of § 42b Abs. 1 Satz 3 in the version of the working year, as far as the case's twelve
// months can show them, and the whole-year employment that Satz 1 asks for. The months are read as
// the month calculation keeps them (stored records, or the working arrays of the month calculated);
// the decision is a pure function of them, so the calculation, page 130, the December statement and
// the annex all come to the same answer.
//
// What the case data cannot show is not checked: short-time work and the other wage replacements
// of Satz 3 Nr. 4 but the maternity-pay supplement and the part-time-retirement top-ups, foreign pay
// exempt by a treaty (Nr. 6), and the employee's own request (Nr. 1), which is option 1 of line 30.

#include "casefiles/jahresparameter.h"
#include "casefiles/monatsrechnung.h"
#include "casefiles/monatssatz.h"
#include "casefiles/stammsatz.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace verdanto {

// The exclusions in the order of the statute.
enum class Ausgleichsgrund : std::uint8_t {
    keinganzesjahr,       // Satz 1: employed only from a day after 1 January of the year
    steuerklasse5oder6,   // Satz 3 Nr. 2
    steuerklassenwechsel, // Nr. 3: II, III or IV for a part of the year
    freibetrag,           // Nr. 3a: an allowance or addition of the tax card
    faktorverfahren,      // Nr. 3b
    mutterschaftsgeld,    // Nr. 4: supplement to the maternity pay
    altersteilzeit,       // Nr. 4: tax-free top-ups of part-time retirement (§ 3 Nr. 28 EStG)
    unterbrechung,        // Nr. 4a: at least five working days in a row without pay (letter U)
    vorsorgeteile,        // Nr. 5: a part of the flat-rate provision for a part of the year only
    zusatzbeitragssatz,   // Nr. 5: the additional health rate changed within the year
};

// What the check reads of one month.
struct Ausgleichsmonat {
    int steuerklasse = 0;    // 1..6 by line 33; 0 where the month names none (flat rate, entered tax)
    bool faktor = false;     // class IV with a factor below 1
    bool freibetrag = false; // allowance or addition of line 23, or the allowance of line 24
    bool mutterschaftsgeld = false;
    bool altersteilzeit = false;
    bool ohnelohn = false;       // no pay at all in the month
    int arbeitstageohnelohn = 0; // working days in a row without pay the month proves (letter U)
    // The parts of the flat-rate provision of § 39b Abs. 2 Satz 5 Nr. 3 EStG the engine took: the
    // pension part (a), the statutory health and care part (b, c) with the additional rate in
    // millionths of a percent, the care surcharge for the childless (c).
    bool rententeil = false;
    bool gesetzlichkranken = false;
    bool pflegezuschlag = false;
    std::int64_t zusatzbeitragssatz = 0;
};

// A month from the working arrays of its calculation (line 20 holds its index).
Ausgleichsmonat ausgleichsmonatlesen(const Monatsrechnung& m, const Jahresparameter& parameter,
                                     int arbeitsjahr);
// A month from its stored record.
Ausgleichsmonat ausgleichsmonatlesen(const Monatssatz& satz, int monatsindex, const Stammsatz& stamm,
                                     int ostgebiet, const Jahresparameter& parameter, int arbeitsjahr);

// The working arrays of a stored month as the wage-tax inputs read them (options, values, master
// record, region); nothing is repaired.
Monatsrechnung steuermonat(const Monatssatz& satz, int monatsindex, const Stammsatz& stamm, int ostgebiet);

struct Ausgleichsausschluss {
    Ausgleichsgrund grund = Ausgleichsgrund::keinganzesjahr;
    int monat = -1; // first month index that shows it; -1 for the year as a whole

    friend bool operator==(const Ausgleichsausschluss&, const Ausgleichsausschluss&) = default;
};

// The first exclusion in force in `arbeitsjahr` that the months (January first) show; none when the
// employer may adjust. `eintrittsdatum` is the case's date of entry ("TT.MM.JJJJ", blank unknown).
std::optional<Ausgleichsausschluss> jahresausgleichausschluss(const std::array<Ausgleichsmonat, 12>& monate,
                                                              int arbeitsjahr,
                                                              std::string_view eintrittsdatum);

// "Kein Lohnsteuerjahresausgleich"
inline constexpr const char* keinjahresausgleichtext = "Kein Lohnsteuerjahresausgleich";
// The reason in words with its provision, e.g. "Steuerklasse V oder VI im März (§ 42b Abs. 1 Satz 3
// Nr. 2 EStG)".
std::string ausschlussgrundtext(const Ausgleichsausschluss& a);
// "Kein Lohnsteuerjahresausgleich: " and the reason.
std::string ausschlusstext(const Ausgleichsausschluss& a);

} // namespace verdanto
