#pragma once
// Supplementary pension of one case month: the rates of the case's fund (levy, employee and
// employer shares, restructuring and capital contributions with the yearly increases), the levy
// the employer pays to the fund with its tax-free, flat-taxed and individually taxed parts, the
// part that counts as social-insurance pay, the flat taxes on it, and the employee's own
// contribution of line 41.
//
// The procedures work on the month's working arrays and explicit inputs and keep nothing between
// runs; the fund table of the year is only read, never changed.

#include "basis/waehrung.h"
#include "casefiles/jahresparameter.h"
#include "casefiles/monatsrechnung.h"
#include "casefiles/monatssatz.h"
#include "deductions/sozialversicherung.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace verdanto {

// Codes of line 25 and line 41 that the rules name.
inline constexpr int zvkerstekasse = 5; // funds 5..39 have a record in the fund table
inline constexpr int zvkletztekasse = 39;
inline constexpr int zvkkeinekasse = 40;      // "Keine Zusatzversicherung"
inline constexpr int zvkhamburgkasse = 35;    // the fund with the Hamburg contribution
inline constexpr int zvkhamburgland = 6;      // state code of Hamburg (line 2)
inline constexpr int zvkhamburgbeitrag = 403; // line-41 code of the Hamburg contribution

// The rates of the case's fund in the month.
struct Zvkfallwerte {
    std::int16_t grenzenwahl = 0;  // limit of the flat-taxed part: 0..3 fixed, 4 none, 5 own limit
    std::int16_t steuermodell = 0; // 0 tax-free amount per month, 1 annual amount used up from January
    std::int16_t svevregel = 0;    // 1: the 75 % rule of the social-insurance pay ordinance is not met
    Waehrung eigengrenze;          // own monthly limit, cents
    Waehrung umlagesatz;           // total levy rate, percent
    Waehrung ananteil, aganteil;   // employee and employer share of it, percent
    Waehrung sanierungsgeld;       // restructuring contribution, percent
    // Capital contribution, employer and employee together, and the employee's part of it, percent.
    // The levy uses both as single-precision rates (see kapitalagsatz).
    Waehrung kapitalsatz;
    Waehrung kapitalan;
};

struct Zvksatzergebnis {
    Zvkfallwerte werte;
    int umlageerhöhung = 0;  // increase of the employee levy share, hundredths of a percent
    int kapitalerhöhung = 0; // increase of the employee capital part, hundredths of a percent
    int erhöhungsfaktor = 1; // how often the increase enters the total rate
    std::optional<std::string> zeile41beschriftung; // new caption of line 41, if any
    bool gültig = false;                            // false: the code has no fund record; nothing was written
};

// Rates of fund `kassencode` (5..40) for the case month in `m` (relation, pay group, month, East
// flag), from the fund table of the year plus the increases fixed by year and half-year. Writes
// the option of line 25, the rate into zeilenwerte/eingabewerte 25 and presets the line-41 code
// (zeilenauswahl 41, zeilenwerte 41). `aktzeile` is the program line being edited (25 presets a
// line-41 code of 0 from the fund).
Zvksatzergebnis zvksätzeermitteln(Monatsrechnung& m, int kassencode, const Kassentabellen& kassen,
                                  int arbeitsjahr, int aktzeile = 0);

// Keyed totals of the benefit and withholding lines that belong to the levy base (cents). The
// "minus" totals are levy-free amounts and are added as they come (the keyed lines hold them
// negative).
struct Zvkschlüsselsummen {
    std::int32_t plussachbezuglaufend = 0, plussachbezugeinmalig = 0;
    std::int32_t pluseinbehaltlaufend = 0, pluseinbehalteinmalig = 0;
    std::int32_t minussachbezuglaufend = 0, minussachbezugeinmalig = 0;
    std::int32_t minuseinbehaltlaufend = 0, minuseinbehalteinmalig = 0;
};

// Withholdings of lines 42..44 that convert pay under § 3 no. 63 (options 3 and 4).
inline bool istumwandlung(int kennzahl) {
    return kennzahl == 3 || kennzahl == 4;
}

// What a stored earlier month of the year used up of the annual tax-free amount (annual tax
// model): its conversions (held negative) less the employer's capital contribution and the total
// levy. Inline: the reader of the earlier months sums it for every month.
inline std::int64_t zvkvormonatsverbrauch(const Monatssatz& satz) {
    std::int64_t verbraucht = 0;
    for (int zeile = 42; zeile <= 44; ++zeile) {
        if (istumwandlung(satz.auswahlelement(zeile)))
            verbraucht += satz.werte[static_cast<std::size_t>(zeile)];
    }
    return verbraucht - satz.werte[5] - satz.werte[31];
}

// What the run reads besides the month arrays and the year parameters.
struct Zvkeingaben {
    int arbeitsjahr = 2019;
    Zvkfallwerte kasse; // from zvksätzeermitteln, or the civil servants' values
    Zvkschlüsselsummen schlüssel;
    // Monthly thresholds of the additional levy (the year's Zvkgrenzen): 0..11 for 8 %, 12..23 for 9 %.
    // Read where the caller keeps them, not copied for every month; none given: every threshold 0.
    const std::array<Waehrung, 24>* zvkgrenzen = nullptr;
    std::int32_t tarifwert16 = 0; // element 16 of the tariff row taken over, cents
    int ohnekürzung = 0;          // 1000: the partial-month reduction is switched off
    bool rückrechnung = false;    // net-to-gross search active
    int atzrechenschritt = 0;     // part-time-retirement trial step, 0 ordinary
    int aktzeile = 0;             // program line being edited (for a fund the East rule chooses)
    // zvkvormonatsverbrauch summed over the stored months of the year before the current one
    // (annual tax model; the caller adds no other month).
    std::int64_t vormonatsverbrauch = 0;
    // The church-tax rate of the month (kirchensteuersatzermitteln) when the caller has determined it
    // already for this month; none: the run determines it.
    std::optional<Waehrung> kirchensteuersatz;
};

// Element numbers of zvkrechenwerte: see zusatzversorgung.cpp.
using Zvkrechenwerte = std::array<std::int32_t, 33>;

// What a run reports besides its computed values.
struct Zvklaufbericht {
    Zvkfallwerte kasse;              // the rates the run used (employer share as computed)
    float svevsatz = 0.025f;         // share of the levy pay added to social-insurance pay
    std::int32_t svevfreibetrag = 0; // allowance subtracted from that addition, cents
    std::int32_t pauschalgrenze = 0; // monthly limit of the flat-taxed part, cents
    float zusatzumlageschwelle = 0;  // threshold of the additional levy, cents
    int zusatzumlagesatz = 0;        // 0, 8 or 9 percent
    Waehrung zvkzeilensumme;         // the levy-liable pay-line amounts
    int rgbeitragsatz = 0;           // Hamburg contribution, hundredths of a percent
    Waehrung kirchensteuersatz;      // rate of the church tax on the flat wage tax, percent
};

struct Zvkergebnis : Zvklaufbericht {
    Zvkrechenwerte zvkrechenwerte{};
    // The East rule chose another fund for line 25; its rates were derived afresh.
    std::optional<Zvksatzergebnis> kassenwechsel;
};

// Computes the levy of the month index in zeilenauswahl[20]. Writes zeilenbeträge 30..32,
// zeilenwerte 5 and 6, eingabewerte 41 (Hamburg contribution), monatsrechenwerte 20..23, 25, 39,
// 40, 46, 47, and the option of line 25 when the East rule chooses the fund.
Zvkergebnis zusatzversorgungberechnen(Monatsrechnung& m, Zeilenbeträge& zeilenbeträge,
                                      const Zvkeingaben& eingaben, const Jahresparameter& parameter);
// The same run with its values written where the caller keeps them (the month calculation: its own
// result array, which holds 0), instead of into a result record that is copied from; the East rule's
// change of fund goes to `kassenwechsel` when one is given. Every member of `bericht` is set, so it may
// hold an earlier run's report.
void zusatzversorgungberechnen(Monatsrechnung& m, Zeilenbeträge& zeilenbeträge, const Zvkeingaben& eingaben,
                               const Jahresparameter& parameter, Zvklaufbericht& bericht,
                               Zvkrechenwerte& werte,
                               std::optional<Zvksatzergebnis>* kassenwechsel = nullptr);

// Percentage of the West pension ceiling up to which the employer's levy is tax-free under § 3
// no. 56 of the income-tax law: 1 % until 2013, 2 % 2014 to 2019, 3 % 2020 to 2024, 4 % from 2025.
int steuerfreiprozent(int arbeitsjahr);
// The tax-free amount in cents that the levy uses, from the monthly West pension ceiling (cents): per
// month (monthly tax model) and for the year (annual model, before what earlier months used up).
double zvksteuerfreimonat(float bbgrvwest, int arbeitsjahr);
std::int64_t zvksteuerfreijahr(float bbgrvwest, int arbeitsjahr);

// Rate of the Hamburg contribution in hundredths of a percent; 0 outside Hamburg.
int rgbeitragsatzermitteln(int land, int arbeitsjahr, int monatsindex, bool hamburgbeitrag);

// The employee's contribution of line 41 from the levy base in zeilenbeträge 30. Writes
// zeilenbeträge 41, eingabewerte 41, zeilenwerte 41 and may reset the line-41 code.
void zvanbeitragberechnen(Monatsrechnung& m, Zeilenbeträge& zeilenbeträge, const Zvkfallwerte& kasse,
                          int arbeitsjahr);

} // namespace verdanto
