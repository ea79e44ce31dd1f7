#pragma once
// The year's files of supplements sheets in the user area, one per assistant (A, B), one record per
// case; and what the window takes from a record and puts back into it. A file is opened for one read
// or one write and closed again.

#include "assistants/supplements/zuschlagsblatt.h"
#include "assistants/supplements/zuschlagssatz.h"
#include "basis/satzdatei.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

namespace verdanto {

// "ZuschlägeA.019" for assistant 0 (A) in 2019, "ZuschlägeB.019" for 1 (B).
std::string zuschlagsdateiname(int assistent, int jahr);

// The sheet of case `fall` (from 1). A record the file does not hold, or no file at all, reads as a
// record never stored; nothing is created. Throws Dateifehler when the file cannot be read.
Zuschlagssatz zuschlagssatzlesen(const std::filesystem::path& userordner, int assistent, int jahr, int fall);

// Stores the sheet of case `fall`; the other records stay as they are. Throws Dateifehler.
void zuschlagssatzschreiben(const std::filesystem::path& userordner, int assistent, int jahr, int fall,
                            const Zuschlagssatz& satz);

// The file itself, created empty when it is missing, for a caller that writes it within an
// operation of the user area's journal. Throws Dateifehler.
Satzdatei zuschlagsdateiöffnen(const std::filesystem::path& userordner, int assistent, int jahr);

// Hours above this load as 0 (a record of another layout or a slip of the keyboard).
inline constexpr std::int32_t höchstgespeichertestunden = 300000; // x 1000

// What the window shows of a record for the case month `monatsindex` (0..11).
struct Zuschlagsdaten {
    bool gespeichert = false;
    int monatswahl = 0; // entry of the month chooser: the stored one, else the month index
    // Rows 0..18 and the rate at 19, from the month's hours of a stored record; 0 otherwise.
    std::array<Waehrung, zuschlagszeilen + 1> stunden{};
};
Zuschlagsdaten datenholen(const Zuschlagssatz& satz, int monatsindex);

// The entries of the month chooser: 0 November and 1 December of the year before, 2..13 the months.
inline constexpr int monatswahlen = 14;

// Puts the sheet into the record for month `monatsindex`: the chosen month entry, the hours of every
// row and the rate. Later months keep the hours of the taxable rows when line 15 carries its amount
// forward ("pauschal") and of the other rows and the rate when line 16 does; otherwise they are
// cleared. Throws Ueberlauf when a value does not fit the record.
void datenspeichern(Zuschlagssatz& satz, const Zuschlagsblatt& blatt, int monatswahl, int monatsindex,
                    bool zeile15pauschal, bool zeile16pauschal);

// The three rates of the sheet in the month's computed values 31..33 (cents): time supplements,
// overtime (row 0), extra work (row 16). Throws Ueberlauf when a rate does not fit.
void stundensätzespeichern(std::array<std::int32_t, 61>& monatsrechenwerte, const Zuschlagsblatt& blatt);

} // namespace verdanto
