#include "deductions/lohnunterbrechung.h"

#include "basis/datum.h"
#include "basis/feiertage.h"

#include <algorithm>
#include <array>
#include <chrono>

namespace verdanto {

namespace {

constexpr std::int64_t tageseinheit = 100000;

// Day d (1 to 31) of the month is a working day at index d.
using Arbeitstagmaske = std::array<bool, 32>;

Arbeitstagmaske arbeitstagmaske(int jahr, int monat, int gebiet) {
    Arbeitstagmaske maske{};
    const int tage = monatstage(jahr, monat);
    for (int tag = 1; tag <= tage; ++tag) {
        const std::chrono::year_month_day datum{std::chrono::year{jahr},
                                                std::chrono::month{static_cast<unsigned>(monat)},
                                                std::chrono::day{static_cast<unsigned>(tag)}};
        maske[static_cast<std::size_t>(tag)] = wochentag(datum) <= 5;
    }
    for (const Feiertag& f : feiertage(jahr, gebiet))
        if (static_cast<int>(f.datum.year()) == jahr &&
            static_cast<int>(static_cast<unsigned>(f.datum.month())) == monat)
            maske[static_cast<unsigned>(f.datum.day())] = false;
    return maske;
}

int zählen(const Arbeitstagmaske& maske, int von, int bis) {
    int anzahl = 0;
    for (int tag = std::max(von, 1); tag <= std::min(bis, 31); ++tag)
        if (maske[static_cast<std::size_t>(tag)]) ++anzahl;
    return anzahl;
}

// The unpaid calendar days of the month's entry, a part of a day not counted. A day basis above the
// month's calendar days (30 in February) counts days the calendar has not: as many of the unpaid days
// may be such. One below them (30 in a month of 31, or working days) counts every unpaid day it names
// as a calendar day.
int lückentage(const Lohnlücke& l, int monatstage) {
    if (l.ohnelohn) return monatstage;
    if (l.basistage <= 0 || l.bezahltetage >= l.basistage) return 0;
    const std::int64_t ohne = l.basistage - std::max<std::int64_t>(l.bezahltetage, 0);
    const std::int64_t mehr =
        std::max<std::int64_t>(0, l.basistage - std::int64_t{monatstage} * tageseinheit);
    return static_cast<int>(std::max<std::int64_t>(0, ohne - mehr) / tageseinheit);
}

} // namespace

int arbeitstagezählen(int jahr, int monat, int gebiet, int von, int bis) {
    if (monat < 1 || monat > 12) return 0;
    return zählen(arbeitstagmaske(jahr, monat, gebiet), von, std::min(bis, monatstage(jahr, monat)));
}

int belegtearbeitstage(int jahr, int monat, int gebiet, int von, int bis, int tage) {
    if (monat < 1 || monat > 12 || tage <= 0) return 0;
    von = std::max(von, 1);
    bis = std::min(bis, monatstage(jahr, monat));
    if (bis < von) return 0;
    const int länge = std::min(tage, bis - von + 1);
    const Arbeitstagmaske maske = arbeitstagmaske(jahr, monat, gebiet);
    int wenigste = zählen(maske, von, von + länge - 1);
    for (int anfang = von + 1; anfang + länge - 1 <= bis; ++anfang)
        wenigste = std::min(wenigste, zählen(maske, anfang, anfang + länge - 1));
    return wenigste;
}

int unterbrechungsarbeitstage(const Lohnlücke& l) {
    const int tage = monatstage(l.jahr, l.monat);
    if (tage == 0 || l.beginn > tage) return 0;
    const int beginn = std::max(l.beginn, 1);
    // The days before the entry are among the unpaid ones the month counts.
    const int ohne = lückentage(l, tage) - (beginn - 1);
    return belegtearbeitstage(l.jahr, l.monat, l.gebiet, beginn, tage, ohne);
}

} // namespace verdanto
