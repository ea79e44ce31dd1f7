#pragma once
// The service-age sheet: from the birthday, the appointment, the entry office and the periods of two
// frames it works out the regular start of the service age, the time by which the appointment came
// after the governing birthday, the creditable periods, the uncreditable remainders, the postponement
// by a quarter (31st to 35th birthday) and by half (afterwards) and the resulting start on the first
// of a month. Durations count months of 30 days and years of 12 months.
//
// Date fields of the sheet: 0 birthday, 1 regular start, 2 appointment, 3 to 18 the from- and
// to-dates of the eight period rows (rows 0 to 3 in the first frame, 4 to 7 in the second), 19 the
// resulting start, 20/21 the span of the first frame, 22/23 that of the second, 24 the day on which
// the 21st year of life is completed.

#include "basis/datum.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace verdanto {

// Years, months, days.
using Dauer = Datumsdifferenz;

inline constexpr int bdadatumsanzahl = 25;
inline constexpr int bdazeilenanzahl = 8;
inline constexpr int bdabeschreibungslänge = 60;

// Date field indices with a meaning of their own.
namespace bdafeld {
inline constexpr int geburtstag = 0;
inline constexpr int regelbeginn = 1;
inline constexpr int ernennung = 2;
inline constexpr int ergebnis = 19;
inline constexpr int rahmen1von = 20;
inline constexpr int rahmen1bis = 21;
inline constexpr int rahmen2von = 22;
inline constexpr int rahmen2bis = 23;
inline constexpr int einundzwanzig = 24;
} // namespace bdafeld

// The entry offices the governing birthday follows.
enum class Eingangsamt : int { a1bisa12 = 0, a13a14 = 1, c1c2 = 2, professor = 3, richter = 4 };

// One frame: element 0 its share of the excess, 1 to 4 its period rows, 5 their sum, 6 the
// uncreditable remainder, 7 its postponement.
struct Bdarahmen {
    bool sichtbar = false;
    std::array<Dauer, 8> werte{};
    friend bool operator==(const Bdarahmen&, const Bdarahmen&) = default;
};

struct Dienstaltersblatt {
    std::array<std::string, bdadatumsanzahl> datum{};        // "TT.MM.JJJJ", empty or blank when not set
    std::array<std::string, bdazeilenanzahl> beschreibung{}; // at most 60 characters each
    Eingangsamt eingangsamt = Eingangsamt::a1bisa12;
    Dauer überschreitung{}; // the excess over the governing birthday
    Bdarahmen rahmen1;
    Bdarahmen rahmen2;
    Dauer hinausschiebung{}; // both frames' postponements together
};

// What a run of the computation asks of the window besides the sheet it changed.
struct Bdaaktualisierung {
    std::string meldung; // a check's message; empty when none
    std::string titel;
    std::optional<int> fokus; // the date field that gets the focus
    bool speichern = false;   // the sheet is to be saved (unless the window is loading)
};

// The message title of the checks.
inline constexpr std::string_view bdameldungstitel = "Besoldungsdienstalter";

bool bdadatumleer(std::string_view text);

// Normalised: days 0 to 29 carried into months, months 0 to 11 into years.
Dauer dauernormalisieren(Dauer d);
int tageswert(Dauer d);
Dauer dauerausTageswert(int tage);
Dauer dauernaddieren(Dauer a, Dauer b);

// The length of a period by the 30-day rule, both end days counted, normalised (28.02.2019 to
// 29.03.2019 is 1 month 2 days).
Dauer zeitraumlänge(std::string_view von, std::string_view bis);

// Share minus creditable periods; 0 when the periods are longer than the share.
Dauer restzeit(Dauer anteil, Dauer summe);
// A quarter of the day value, a half rounded to the even number; a half after an odd day is dropped.
Dauer viertel(Dauer rest);
Dauer hälfte(Dauer rest);

// The n-th birthday of a birthday "TT.MM.JJJJ"; one born on 29 February has it on 1 March of a
// common year. Nothing when the birthday is not a date.
std::optional<std::chrono::year_month_day> geburtstagbilden(std::string_view geburtstag, int n);

// Calendar days from the birthday to date field i; 0 when either is empty.
long bdatagnummer(const Dienstaltersblatt& blatt, int i);

// The governing age of the entry office: 31, 35 or 40.
int maßgebendesalter(Eingangsamt amt);

// Runs the computation after date field `index` changed and was validated: derived dates, checks of
// the period dates, lengths, sums, remainders, postponements and the resulting start.
Bdaaktualisierung datumaktualisieren(Dienstaltersblatt& blatt, int index);

// Empties everything but the birthday (dates, lengths, descriptions).
void bdaallesleeren(Dienstaltersblatt& blatt);

// Captions of the sheet that the window shows and the calculation page prints.
std::string überschreitungstext(Eingangsamt amt); // "Am Tag der Ernennung war ..."
std::string rahmen1überschrift();
std::string rahmen2überschrift(Eingangsamt amt);
std::string summentext();
std::string resttext();
std::string insgesamttext();   // first half of the foot line
std::string hinausschubtext(); // second half

} // namespace verdanto
