#pragma once
// The last step of unpacking: the files unpacked into a staging folder take the place of the files
// in the target folder, all of them or none.

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace verdanto {

struct Ersetzungsergebnis {
    std::error_code fehler;        // empty on success
    std::string pfad;              // the relative path that failed
    bool wiederhergestellt = true; // false when the old files could not all be put back

    bool ok() const { return !fehler; }
};

// Moves every file of `dateien` (relative paths) from `neu` to `ziel` and creates the folders of
// `ordner` there. An existing file is first moved to `alt`, so that a failure halfway can put the
// old state back. Nothing is changed when an existing folder stands where a file goes, or an
// existing file or link where a folder goes.
Ersetzungsergebnis dateienersetzen(const std::filesystem::path& neu, const std::filesystem::path& alt,
                                   const std::filesystem::path& ziel, const std::vector<std::string>& ordner,
                                   const std::vector<std::string>& dateien);

} // namespace verdanto
