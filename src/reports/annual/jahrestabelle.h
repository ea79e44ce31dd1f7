#pragma once
// The year of one case condensed for the year views and their printouts: one column per month
// (1 = January .. 12 = December) and column 13 for the year, the month texts, the marks that say
// from which month a line's option applies, and per month the pension-code flag and cost centre.
// Each year loader (jahreslader.h) returns a table of its own; nothing here is shared with the month
// the main window works on.

#include "basis/waehrung.h"

#include <array>
#include <string>
#include <vector>

namespace verdanto {

// Month by month, or each column the sum from January up to its month.
enum class Monatsmodus { einzeln, akkumuliert };

// Per-month texts: element m - 1 for month m; element 12 is the year column's text (empty, except
// where a loader says otherwise).
struct Jahrestexte {
    using Zellen = std::array<std::string, 13>;
    Zellen gruppentexte, stufentexte, monatszellen, steuerklassentexte, teilzeittexte, teilmonattexte,
        krankenkassentexte, kostenstellentexte;
    std::array<float, 13> kvbeitragssätze{};
};

struct Jahrestabelle {
    static constexpr int jahresspalte = 13;
    using Zeile = std::array<Waehrung, 14>; // column 0 unused

    std::vector<Zeile> zeilen;
    Jahrestexte texte;
    // Per program line 1..55 (index = line): "ab Sep.: " when its option last changed in September and
    // the main window's month lies there or later; empty otherwise.
    std::array<std::string, 56> änderungsvermerke{};
    // Per month 1..12 (index = month): the month's pension code was 3; the month's cost centre.
    std::array<bool, 13> rentenkennzeichen{};
    std::array<int, 13> kostenstellen{};

    explicit Jahrestabelle(int zeilenanzahl = 0) : zeilen(static_cast<std::size_t>(zeilenanzahl)) {}

    Waehrung wert(int spalte, int zeile) const {
        return zeilen.at(static_cast<std::size_t>(zeile)).at(static_cast<std::size_t>(spalte));
    }
    Waehrung& wert(int spalte, int zeile) {
        return zeilen.at(static_cast<std::size_t>(zeile)).at(static_cast<std::size_t>(spalte));
    }
};

// Rows von..bis: the year column becomes the sum of the twelve months; accumulated, each month column
// first becomes the sum from January up to it and the year column equals December.
void jahresspaltebilden(Jahrestabelle& tabelle, int von, int bis, Monatsmodus modus);

// The mark of a line whose option last changed in month `änderungsmonat` (1..12), for the main
// window's month index `monatsindex` (0..11, 12 = the year): "ab Sep.: " .. ; empty when the option
// has held since January or the main window shows a month before the change.
std::string änderungsvermerk(int änderungsmonat, int monatsindex);

// Line 41's option codes 399 to 404 stand for the entries 0 to 5 of its list; every other code is the
// employee's share in hundredths of a percent, 4,25 % (425) as well as 1,41 % (141).
bool zeile41listeneintrag(int code);

} // namespace verdanto
