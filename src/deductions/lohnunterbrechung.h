#pragma once
// Letter U of the wage account (§ 41 Abs. 1 Satz 5 EStG, § 4 Abs. 2 Nr. 2 LStDV): "Ist während der
// Dauer des Dienstverhältnisses ... der Anspruch auf Arbeitslohn für mindestens fünf aufeinander
// folgende Arbeitstage im Wesentlichen weggefallen". A month keeps only how many of its days had no
// pay (the day basis and the days with pay of a month paid by days), not which ones, so what a month
// can show is the number of working days in a row that those days hold wherever in the month they lie.
//
// Working days are Monday to Friday, the week the tariff agreements lay the regular working time on.
// A public holiday of the case's area is no working day: no work is owed on it (a working day is a day
// on which work is to be done, BFH of 28 January 1994, VI R 51/93, on the same word in § 40a EStG); it
// neither counts nor breaks the row, like a weekend. A holiday of some communities only is taken as
// one too, since it is not certain the employee had to work on it.

#include <cstdint>

namespace verdanto {

// The working days in a row that make an interruption.
inline constexpr int mindestunterbrechung = 5;

// Working days from day `von` to day `bis` of month `monat` (1 to 12) of `jahr` in tariff area
// `gebiet` (an area outside 0 to 17 knows no holiday).
int arbeitstagezählen(int jahr, int monat, int gebiet, int von, int bis);

// The fewest working days that `tage` calendar days without pay in one stretch hold, wherever the
// stretch lies between day `von` and day `bis` of the month; 0 for no day. A stretch longer than
// the days from `von` to `bis` is cut to them.
int belegtearbeitstage(int jahr, int monat, int gebiet, int von, int bis, int tage);

// What a month of the employment proves: the unpaid calendar days of the month counted from the day
// basis `basistage` and the days with pay `bezahltetage` (both days x 100000, a month paid by days),
// or the whole month when it paid nothing; the days before a date of entry within the month (`beginn`,
// 1 otherwise) are no interruption, the employment had not begun. A day basis above the month's
// calendar days (30 in February) may count up to its surplus of unpaid days the calendar has not.
struct Lohnlücke {
    int jahr = 0;
    int monat = 0; // 1 to 12
    int gebiet = 0;
    int beginn = 1; // first day of the employment in the month; after the month's end: none
    bool ohnelohn = false;
    std::int64_t basistage = 0;
    std::int64_t bezahltetage = 0;
};

// The working days in a row without pay that the month proves.
int unterbrechungsarbeitstage(const Lohnlücke& l);

} // namespace verdanto
