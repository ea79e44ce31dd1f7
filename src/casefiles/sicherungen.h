#pragma once
// The three rotating backups of a user area, Backup1 (youngest) to Backup3 (oldest). Each folder
// holds the user data as one ZIP archive and, as its marker, a copy of the settings file: a marker
// longer than 0 marks a filled backup, and its file time is the time of the backup. A restore goes
// through the safe extraction (every entry checked, all files replaced or none) after a question
// that names the backup's date; all files are replaced together (or none).

#include "basis/einpacken.h"
#include "basis/entpacken.h"
#include "basis/meldungen.h"
#include "casefiles/arbeitsstand.h"
#include "casefiles/dateiumbau.h"

#include <filesystem>
#include <string>

namespace verdanto {

inline constexpr const char* sicherungsarchiv = "Sicherung.zip";

// "<user folder>/Backup<k>", k = 1..3.
std::filesystem::path sicherungsordner(const Arbeitsstand& stand, int k);

// Bit k - 1 set when backup k is filled (its marker is longer than 0).
int backupmaske(const Arbeitsstand& stand);

// Creates the missing backup folders, each with an empty marker; a filled backup is never touched.
// Empty on success, else the German message naming the folder.
std::string sicherungsordneranlegen(const Arbeitsstand& stand);

// The file time of backup k's marker, "TT.MM.JJJJ HH:MM:SS" (local time); empty when there is none.
std::string sicherungsdatum(const Arbeitsstand& stand, int k);

// Moves the backups on by one and writes a new youngest one: the three folders are prepared first
// and replace the old ones in one file replacement, so a failure or an interruption leaves the old
// backups as they were (or the new ones complete). Empty on success, else the German message.
std::string backupanlegen(const Arbeitsstand& stand, Einpacken& einpacken, const Umbaustörung& störung = {});

// The backup at the exit through "Beenden": only when the user area's switch is on. A failure is
// reported and leaves the earlier backups as they were. True when a backup was written.
bool sitzungsichern(const Arbeitsstand& stand, Einpacken& einpacken, Meldungen& meldungen);

// Puts backup k back into the user folder after a Yes to the question that names its date. Files of
// the user folder that the backup lacks stay. True when restored (the caller then starts the program
// afresh); a damaged or hostile archive restores nothing and is reported.
bool sicherungwiederherstellen(const Arbeitsstand& stand, int k, Entpacken& entpacken, Meldungen& meldungen,
                               const Umbaustörung& störung = {});

// The guard before moving and sorting cases: the oldest backup is filled.
bool sortierenerlaubt(const Arbeitsstand& stand);

} // namespace verdanto
