/*
 * Fetches and stores one case's sheet in the year's file, opening the file anew for each read or
 * write; fetching a case without a sheet also writes its defaults to disk.
 */
#include "insurance/svdatei.h"

#include "basis/satzdatei.h"
#include "casefiles/dateipfade.h"
#include "insurance/svblatt.h"

namespace verdanto {

Satzdatei svdateiöffnen(const std::filesystem::path& userordner, int jahr) {
    return Satzdatei(dateisuchen(userordner, svdateiname(jahr)), Sozialversicherungssatz::satzlaenge,
                     Dateimodus::anlegen);
}

std::string svdateiname(int jahr) {
    // Drops just the first digit, so a four-digit year is expected: 2019 gives "019".
    return "SV." + std::to_string(jahr).substr(1);
}

Sozialversicherungssatz svsatzholen(const std::filesystem::path& userordner, int jahr, int fall,
                                    int bundesland, std::string_view fallname) {
    Satzdatei datei = svdateiöffnen(userordner, jahr);
    const Satzpuffer bytes = datei.lesen(static_cast<std::uint64_t>(fall));
    if (svsatzbelegt(bytes.bytes())) return satzlesen<Sozialversicherungssatz>(bytes);
    // As read back from the file: the texts with their blanks.
    const Satzpuffer vorgabe = satzbilden(svsatzvorgeben(bundesland, fallname));
    datei.schreiben(static_cast<std::uint64_t>(fall), vorgabe);
    return satzlesen<Sozialversicherungssatz>(vorgabe);
}

void svsatzschreiben(const std::filesystem::path& userordner, int jahr, int fall,
                     const Sozialversicherungssatz& satz) {
    Satzdatei datei = svdateiöffnen(userordner, jahr);
    // Replaces the whole record, so `satz` must still carry the reserve blocks read earlier or
    // their contents are lost.
    datei.schreiben(static_cast<std::uint64_t>(fall), satzbilden(satz));
}

} // namespace verdanto
