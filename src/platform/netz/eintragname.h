#pragma once
// Checks of one archive entry before anything is written: its name must stay below the target
// folder, and it must be a plain file or folder.

#include <cstdint>
#include <string>

namespace verdanto {

struct Eintragsname {
    bool zulässig = false;
    std::string pfad;    // relative, '/' separators, no "." or empty segments, no trailing '/'
    bool ordner = false; // the name ends in a separator
};

// Backslashes count as separators (archives made on Windows use them, and "a\..\..\x" must not
// slip through as one odd file name). Refused: empty names, control characters, absolute paths,
// drive letters and any other colon, ".." and segments of only dots and blanks.
Eintragsname eintragnamenprüfen(const std::string& name);

enum class Eintragsart { datei, ordner, andere };

// The kind of entry from the archive's external attributes. Only archives made on Unix-like systems
// carry a file type there; a symbolic link, device, pipe or socket is `andere`.
Eintragsart eintragsartbestimmen(std::uint8_t system, std::uint32_t attribute, bool namemitschrägstrich);

} // namespace verdanto
