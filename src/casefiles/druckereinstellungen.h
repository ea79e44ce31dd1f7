#pragma once
// The printer set-up as the settings record of the user area keeps it: the printer's name in its
// 32-character field, paper in tenths of a millimetre, the margin in tenths and hundredths, and
// the orientation.

#include "basis/druckereinrichtung.h"
#include "casefiles/einstellungssatz.h"

#include <optional>
#include <string>

namespace verdanto {

inline constexpr std::size_t druckernamelänge = 32;

Druckereinstellung druckereinstellunglesen(const Einstellungssatz& satz);

// Why the set-up cannot be kept in the record (German, ready to show), or nullopt when it can:
// a printer name of more than 32 characters, or one that code page 1252 cannot hold.
std::optional<std::string> druckereinstellungfehler(const Druckereinstellung& einstellung);

// Writes the set-up into the record; a set-up with a fault (above) changes nothing.
bool druckereinstellungschreiben(Einstellungssatz& satz, const Druckereinstellung& einstellung);

} // namespace verdanto
