#pragma once
// The name of a spreadsheet export file: the proposal the export dialog shows when it opens, and the
// check of the name the user leaves in it before anything is written.

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace verdanto {

// The prefix of the view: 39 "AN_AG_", 40 "AN_", 41 "AG_", 199 "ATZ", 205 "K_", 206 "G_", 300 "Vgl_";
// any other view has none.
std::string exportpräfix(int ansicht);

// The proposed name, without ".txt": prefix, the first three letters of month `monat` (0 = January),
// "_", the year, "_", the case name without blanks around it, "__am_", the date as TT_MM_JJ, "_um_"
// and the time as hh_mm, e.g. "AN_MÄR_2019_Personalfall 3__am_10_12_26_um_09_05".
std::string exportnamevorschlag(int ansicht, int monat, int jahr, std::string_view fallname,
                                std::chrono::year_month_day datum, std::chrono::seconds zeit);

// Why a name typed into the dialog cannot name a file in the user folder (German, ready to show), or
// nullopt when it can. Refused: an empty name, "." and "..", a folder separator ("/" or "\", which
// would lead into another folder) and control characters.
std::optional<std::string> exportnamefehler(std::string_view name);

} // namespace verdanto
