#pragma once
// Default percentages of the annual special payment of employees (one record per relation group
// and year) and where each record lies in its file.

#include "casefiles/sonderzahlungssatz.h"

#include <cstdint>

namespace verdanto {

inline constexpr int jasozagruppen = 16;

// Record number of relation group 1..16 in year 2016..2020.
std::int64_t jasozasatznummer(int jahr, int gruppe);

// Writes the defaults of group 1..16 for the year into the buffer. Entries the defaults leave open
// keep what the buffer holds (group 8 entries 21..24, group 11 entries 10..24). Returns false, and
// leaves the buffer alone, for a group outside 1..16.
bool jasozavorgabenerzeugen(Jahressonderzahlungssatz& puffer, int jahr, int gruppe);

// The defaults of group 15; they do not depend on the year.
void jasozavorgabeschreiben(Jahressonderzahlungssatz& puffer);

} // namespace verdanto
