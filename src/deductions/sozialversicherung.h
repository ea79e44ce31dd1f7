#pragma once
// Social-insurance contributions of one case month: health (line 37), care (38), pension (39) and
// unemployment insurance (40), the employee-only contributions of line 26, the employer shares and
// the levies U1, U2 and the insolvency levy.
//
// `sozialversicherungberechnen` works on the month's working arrays and on explicit inputs; it keeps
// nothing between runs. A run either completes and writes its results, or (on an amount outside the
// data model) writes nothing and reports it in the result.

#include "basis/waehrung.h"
#include "casefiles/jahresparameter.h"
#include "casefiles/monatsrechnung.h"
#include "deductions/gleitzone.h"

#include <array>
#include <cstdint>
#include <string>

namespace verdanto {

// The four-decimal line amounts of the month in cents. Read: 7..19 and 22; written: 26, 29, 33 and
// 37..41.
using Zeilenbeträge = std::array<Waehrung, 52>;

// Who asks: a calculation that will be stored carries the chain of remaining contribution ceilings
// in the master record forward; a trial run (net-to-gross search, part-time-retirement variants,
// comparisons) computes the same amounts but leaves the chain untouched.
enum class Svlaufart { gespeichert, probe };

// Social-insurance figures of the year.
struct Svjahreswerte {
    int arbeitsjahr = 2019;
    std::array<float, 2> bbgkv{};         // health ceiling per month, cents; 0 West, 1 East
    std::array<float, 2> bbgrv{};         // pension ceiling per month, cents
    Waehrung pvsatz, rvsatz, avsatz;      // employee halves, percent
    float pvkinderlosensatz = 0;          // percent
    float durchschnittszusatzbeitrag = 0; // average additional health rate of the year, percent
    std::int16_t insolvenzumlage = 0;     // thousandths of a percent
};
Svjahreswerte svjahreswertelesen(const Jahresparameter& p, int arbeitsjahr);

// Rates of the case's health fund in the month, hundredths of a percent. Private funds (33, 35) take
// the levy rates of fund 32. An unknown fund number gives rates of 0 and `bekannt` false.
struct Svkassensätze {
    Waehrung allgemein, u1, u2;
    bool bekannt = false;
};
Svkassensätze svkassensätzelesen(const Jahresparameter& p, int monatsindex, int kasse);

// Keyed totals of the benefit and withholding lines that concern social insurance (cents).
struct Svschlüsselsummen {
    std::int32_t plussachbezuglaufend = 0, pluseinbehaltlaufend = 0;
    std::int32_t minuseinbehaltlaufend = 0, minussachbezuglaufend = 0;
    std::int32_t plussachbezugeinmalig = 0, minussachbezugeinmalig = 0;
    std::int32_t pluseinbehalteinmalig = 0, minuseinbehalteinmalig = 0;
    // levy base of the supplementary pension, one-off
    std::int32_t umlageplussachbezugeinmalig = 0, umlageminussachbezugeinmalig = 0;
    std::int32_t umlagepluseinbehalteinmalig = 0, umlageminuseinbehalteinmalig = 0;
};

// What the run reads besides the month arrays and the year and fund values.
struct Sveingaben {
    Svschlüsselsummen schlüssel;
    // Supplementary pension results: liable pay [5], levy base [7], total levy [12], the levy part
    // liable to social insurance [18]; capital contribution of the employee.
    std::int32_t zvkentgelt = 0, zvkumlagebasis = 0, zvkumlage = 0, zvksvanteil = 0;
    Waehrung zvkkapitalan;
    float zusatzbeitragsatz = 0; // employee's part of the fund's additional rate, percent
    float teilmonatsfaktor = 1.0f;
    int ohnekürzung = 0;       // 1000: partial month without shortening
    bool rückrechnung = false; // net-to-gross search active
    int atzrechenschritt = 0;  // part-time-retirement trial step, 0 ordinary
    int arbeitsebene = 0;      // layer 0..2
    // Part-time retirement: the flexible-working amount, and the health and care options saved for
    // trial step 9.
    Waehrung flexabzug;
    int gesichertekvwahl = 0, gesichertepvwahl = 0;
};

// Part-time-retirement trial values (steps 5 and 8).
struct Svatzwerte {
    Waehrung entgelt, gerundet, zwanzigprozent, kv, pv;
};

// Element numbers of the result array: see sozialversicherung.cpp.
using Svrechenwerte = std::array<std::int32_t, 32>;

// What a run reports besides its computed values.
struct Svlaufbericht {
    std::int32_t bbgkvmonat = 0, bbgrvmonat = 0;
    Gleitzonenwerte gleitzone; // last reduced-base computation of the run
    bool gleitzoneberechnet = false;
    // The zone computations of the health and of the care branch, which line 26 follows.
    Gleitzonenwerte kvgleitzone, pvgleitzone;
    bool kvgleitzoneberechnet = false, pvgleitzoneberechnet = false;
    // The month's remaining ceilings as computed (written to the master record only when stored).
    std::int32_t restbbgkv = 0, restbbgrv = 0;
    bool restgrenzenberechnet = false;
    std::int16_t rgsatz = 0;       // Hamburg contribution rate, hundredths of a percent; 0 = not set
    std::string kvartbeschriftung; // new caption of the line-52 button, empty = unchanged
    Svatzwerte atz;
    bool fehler = false; // an amount left the data model; nothing was written
};

struct Svergebnis : Svlaufbericht {
    Svrechenwerte svrechenwerte{};
};

// Who owes no extra of line 26 whatever that line says: a member without statutory health insurance
// for the employee (line 37 "Befreit von der KV-Pflicht" or an employer-only entry) owes no
// additional health rate; one without statutory care insurance (line 38 "Keine Pflegeversicherung",
// or an employer-only health entry of a small job) owes no childless surcharge.
bool kvzusatzfrei(const Monatsrechnung& monat);
bool pvzuschlagfrei(const Monatsrechnung& monat);

// Computes the contributions of the month index in zeilenauswahl[20] (0..11; 12 = annual view, in
// which no ceiling is stored). Writes zeilenwerte 26, 27, 37..40, 49, 58, 59, 61, eingabewerte 33,
// 37..39, monatsrechenwerte 0..4, 26..30, 34, 41, the line amounts listed above and, for a stored
// calculation, the month's remaining ceilings in the master record.
Svergebnis sozialversicherungberechnen(Monatsrechnung& monat, Zeilenbeträge& zeilenbeträge,
                                       const Sveingaben& eingaben, const Svjahreswerte& jahr,
                                       const Svkassensätze& kasse, Svlaufart lauf);

// The same run with its values written where the caller keeps them (the month calculation: its own
// result array), instead of into a result record that is copied from. `bericht` and `werte` start
// empty; a run that fails leaves them empty again, with `bericht.fehler` set.
void sozialversicherungberechnen(Monatsrechnung& monat, Zeilenbeträge& zeilenbeträge,
                                 const Sveingaben& eingaben, const Svjahreswerte& jahr,
                                 const Svkassensätze& kasse, Svlaufart lauf, Svlaufbericht& bericht,
                                 Svrechenwerte& werte);

// The remaining ceiling chains of the master record: health and pension, element layer + 3 x month.
// Inline: every month reads two and writes two.
inline std::int32_t& restbbgkv(Stammsatz& s, int ebene, int monatsindex) {
    return s.monatstabelle1.at(static_cast<std::size_t>(ebene + 3 * monatsindex));
}
inline std::int32_t& restbbgrv(Stammsatz& s, int ebene, int monatsindex) {
    return s.monatstabelle2.at(static_cast<std::size_t>(ebene + 3 * monatsindex));
}

} // namespace verdanto
