#pragma once
// The file part of carrying cases from December of one year into January of the next: the December
// record of every layer becomes the January record (one-off amounts of lines 17 to 19 cleared, the
// birth-year option moved on), the master records go along, and so does the case's own text record.
// All files change or none.

#include "casefiles/dateiumbau.h"
#include "casefiles/monatssatz.h"

#include <filesystem>
#include <string>

namespace verdanto {

// The last case number whose own text record (5000 + case) is carried; the records above 5200 are
// labels of the text catalogue and never a case's.
inline constexpr int höchsterfalltext = 200;

// What the carry does to a December record: the amounts of lines 17 to 19 (value, part-time amount,
// base amount) are cleared, their options stay; a birth-year option above 0 names the same birth
// year in the next year's list, one entry further.
void übertragswertelöschen(Monatssatz& satz);

// The number of cases of `jahr` in the user area: the records of the INFO master file.
int fallanzahlimjahr(const std::filesystem::path& userordner, int jahr);

// How many of the cases `von`..`bis` `jahr` already holds in January or the master file of some
// layer (0: none).
int januarbelegt(const std::filesystem::path& userordner, int jahr, int von, int bis);

// Carries cases `von`..`bis` of year `quelljahr` into `quelljahr` + 1 in all three layers, their
// master records too; the target year's other cases keep their records. The text
// records 5000 + case (case up to höchsterfalltext) go from the catalogue of the one year to that of
// the other (folder `texteordner`), where both exist. Empty on success, else the German message
// (nothing changed).
std::string dezemberübertragen(const std::filesystem::path& userordner,
                               const std::filesystem::path& texteordner, int quelljahr, int von, int bis,
                               const Umbaustörung& störung = {});

} // namespace verdanto
