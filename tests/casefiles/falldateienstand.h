#pragma once
// Whether the case files of a year and layer were written at all: each file with its identity on
// disk (inode), its time of change and its bytes. A write of the very bytes a file holds leaves the
// bytes but not the time; a file replaced whole gets another inode. And a way to make every write
// into the open case files fail, as on a full or read-only disk.

#include "../basis/testordner.h"

#include "casefiles/dateipfade.h"
#include "casefiles/jahresdateien.h"
#include "casefiles/monatssatz.h"
#include "casefiles/stammsatz.h"

#include <sys/stat.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace verdanto::test {

struct Dateistand {
    std::uint64_t inode = 0;
    std::int64_t geändert = 0; // time of the last change, nanoseconds
    std::string inhalt;
    bool operator==(const Dateistand&) const = default;
};

inline Dateistand dateistand(const std::filesystem::path& pfad) {
    struct stat st {};
    if (::stat(pfad.c_str(), &st) != 0) return {};
    return {static_cast<std::uint64_t>(st.st_ino),
            std::int64_t{st.st_mtim.tv_sec} * 1000000000 + st.st_mtim.tv_nsec, Testordner::inhalt(pfad)};
}

// The twelve month files and the master file of `jahr` and `ebene` in `userordner`, by name.
inline std::map<std::string, Dateistand> falldateienstand(const std::filesystem::path& userordner, int jahr,
                                                          int ebene) {
    std::map<std::string, Dateistand> stand;
    for (int nummer = 1; nummer <= 13; ++nummer) {
        const std::string name = falldateiname(jahr, ebene, nummer);
        stand[name] = dateistand(userordner / name);
    }
    return stand;
}

// The names whose state differs between two snapshots.
inline std::vector<std::string> geändert(const std::map<std::string, Dateistand>& vorher,
                                         const std::map<std::string, Dateistand>& nachher) {
    std::vector<std::string> namen;
    for (const auto& [name, stand] : vorher) {
        const auto it = nachher.find(name);
        if (it == nachher.end() || !(it->second == stand)) namen.push_back(name);
    }
    return namen;
}

// Dates the case files of `jahr` and `ebene` back to a fixed day long ago, so that any later write,
// also one within the same clock tick, shows in the time of change.
inline void falldateienzurückdatieren(const std::filesystem::path& userordner, int jahr, int ebene) {
    const auto früher = std::filesystem::file_time_type::clock::now() - std::chrono::hours(24 * 400);
    for (int nummer = 1; nummer <= 13; ++nummer)
        std::filesystem::last_write_time(userordner / falldateiname(jahr, ebene, nummer), früher);
}

// The month files and the master file of the set reopened for reading only: the next write into
// them fails as on a full or read-only disk. jahresdateienöffnen gives the real files back.
inline void schreibenscheitert(Jahresdateien& d) {
    for (auto& monat : d.monatsdateien)
        if (monat) {
            const std::filesystem::path pfad = monat->pfad();
            monat.emplace(pfad, Monatssatz::satzlaenge, Dateimodus::nurlesen);
        }
    if (d.stammdatei) {
        const std::filesystem::path pfad = d.stammdatei->pfad();
        d.stammdatei.emplace(pfad, Stammsatz::satzlaenge, Dateimodus::nurlesen);
    }
}

} // namespace verdanto::test
