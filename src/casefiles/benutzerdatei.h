#pragma once
// The users file of the program folder: the user areas with label, data folder and scrambled
// password, and a few program-wide settings in the records above 100.

#include "basis/meldungen.h"
#include "basis/satzdatei.h"
#include "casefiles/benutzersatz.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace verdanto {

inline constexpr const char* benutzerdateiname = "verdanto19.sr";
inline constexpr int benutzersatzanzahl = 120;
inline constexpr int höchsteusernummer = 100;
inline constexpr int schutzsatz = 101;  // protection switch of tariff and text files
inline constexpr int wechselsatz = 102; // user area of the next deferred switch
inline constexpr const char* schutzan = "Usppqj nbe";
inline constexpr const char* schutzaus = "Wmxmha pzm";
inline constexpr const char* vorgabepasswort = "vx-starla";

// "User001" .. "User100".
std::string userverzeichnisbilden(int usernummer);

// The password as stored: every character 50 codes higher, blank-padded. A password that does not
// fit (more than 35 characters, a character outside code page 1252, or one whose scrambled code
// would exceed 255) is refused with a message.
std::optional<Bytefeld<35>> passwortverschlüsseln(std::string_view utf8, Meldungen& meldungen);
// The plain password of a stored field; nullopt when the field holds no scrambled text.
std::optional<std::string> passwortentschlüsseln(const Bytefeld<35>& feld);
// A setting value kept in the password field of records 101 and 102.
std::string einstellungstext(const Benutzersatz& satz);

// The 120 records of a new users file; `datenpfadtext` is the data folder stored in every record
// (left blank when it does not fit the field: a blank folder means the program folder).
std::vector<Benutzersatz> benutzervorgaben(const std::string& datenpfadtext);

// The data folder a stored folder text stands for, read as stored paths are read ("\" as "/", a
// drive letter dropped); a blank text or a relative path means the program folder.
std::filesystem::path datenpfadauslesen(std::string_view gespeichert,
                                        const std::filesystem::path& programmpfad);

// Title of the main window for a protected user area; nullopt for user area 1 (title unchanged).
std::optional<std::string> benutzerkopfzeile(const Satzdatei& benutzerdatei, int usernummer);

// The user area named in record 102 for the next deferred switch; only 1..100 are taken.
std::optional<int> ausstehendeusernummer(const Satzdatei& benutzerdatei);

// Copies the data files of one user area into another folder (backups, user administration).
// Files of the target that the source lacks stay; a missing one of the fixed files is skipped.
void benutzerdatenkopieren(const std::filesystem::path& quelle, const std::filesystem::path& ziel);

} // namespace verdanto
