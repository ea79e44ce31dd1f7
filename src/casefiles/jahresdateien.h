#pragma once
// The open file set of the working year and layer of one user area: the twelve month files and the
// master file of the cases, the tariff files of the year, the text catalogues, the settings and
// parameter files and the templates. Switching user area, year or layer closes and reopens it.

#include "basis/satzdatei.h"
#include "basis/satzfelder.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace verdanto {

struct Arbeitsstand;

class Jahresdateien {
public:
    using Datei = std::optional<Satzdatei>;

    std::array<Datei, 12> monatsdateien; // month m at [m - 1]; record = case number
    Datei stammdatei;                    // master records; record = case number
    std::array<Datei, 12> tarifdateien;  // open only when the January file exists
    Datei jahrestextdatei;               // catalogue of the working year
    Datei einstellungsdatei;
    Datei vorgabendatei;
    Datei monatsvorlage;
    Datei stammvorlage;
    std::array<Datei, 5> textdateien; // catalogues of the five program years
    Datei korrekturdatei;
    Datei kassendatei;
    Datei kirchensteuerdatei;
    Datei sonderzahlungsdatei;
    Datei jasozadatei;

    void allesschließen();

    // The files every case operation needs; Dateifehler when the set is not open.
    Satzdatei& monat(int monat);
    Satzdatei& stamm();
    Satzdatei& einstellungen();
    Satzdatei& vorgaben();
    Satzdatei& monatsvorlagedatei();
    Satzdatei& stammvorlagedatei();
    Satzdatei& kassen();
    Satzdatei& kirchensteuer();
    Satzdatei& sonderzahlung();
    Satzdatei& jasoza();
};

// Reading and writing one record of a layout.
template <class Satz> Satz satzholen(const Satzdatei& datei, std::int64_t nummer) {
    return satzlesen<Satz>(datei.lesen(static_cast<std::uint64_t>(nummer)));
}
template <class Satz> void satzablegen(Satzdatei& datei, std::int64_t nummer, const Satz& satz) {
    datei.schreiben(static_cast<std::uint64_t>(nummer), satzbilden(satz));
}

// A file of the user area, created empty when it is missing.
Satzdatei userdateiöffnen(const Arbeitsstand& stand, const char* name, std::size_t satzlaenge);

// Closes every file of the set and opens the set of the working year, layer and user area. Case
// files are opened only for layers 0..2, tariff files only when the January file of the year
// exists. Text catalogues are opened when they exist; a missing one reads as blank texts.
void jahresdateienöffnen(const Arbeitsstand& stand, Jahresdateien& dateien);

// Brings corrected catalogue texts into the catalogues of 2019 and 2020 once per start.
void textkorrekturenübernehmen(Arbeitsstand& stand, Jahresdateien& dateien);

// Text `nummer` of a catalogue, 35 characters; blanks when the catalogue is not open.
std::string textlesen(const Jahresdateien::Datei& datei, std::int64_t nummer);

} // namespace verdanto
