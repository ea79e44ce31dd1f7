#pragma once
// The year's file of social-insurance sheets in the user area, one record per case.

#include "basis/satzdatei.h"
#include "insurance/sozialversicherungssatz.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace verdanto {

// "SV.019" for 2019: the last three digits of the year.
std::string svdateiname(int jahr);

// The sheet of case `fall` (from 1). A record the file does not hold yet, or one of zero bytes only,
// is made from the defaults for the case (state `bundesland`, name `fallname`) and written at once.
// Throws Dateifehler when the file cannot be opened, read or written.
Sozialversicherungssatz svsatzholen(const std::filesystem::path& userordner, int jahr, int fall,
                                    int bundesland, std::string_view fallname);

// The year's file itself, created empty when it is missing, for a caller that writes it within an
// operation of the user area's journal. Throws Dateifehler.
Satzdatei svdateiöffnen(const std::filesystem::path& userordner, int jahr);

// Stores the sheet of case `fall`. Throws Dateifehler when it cannot.
void svsatzschreiben(const std::filesystem::path& userordner, int jahr, int fall,
                     const Sozialversicherungssatz& satz);

} // namespace verdanto
