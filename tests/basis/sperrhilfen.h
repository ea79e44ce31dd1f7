#pragma once
// Lets go every folder lock (bereichssperre.h) this process holds, as the system lets a killed
// program's go: for a test that stops an operation at a step, looks at what it left there as the next
// program would, and then lets it go on within the same process.

#include "basis/bereichssperre.h"

#include <filesystem>
#include <string>
#include <system_error>

#include <sys/file.h>

namespace verdanto::test {

inline void sperrenloslassen() {
    namespace fs = std::filesystem;
    const auto name = sperrdateipfad({}).filename();
    std::error_code fehler;
    for (auto it = fs::directory_iterator("/proc/self/fd", fehler); !fehler && it != fs::directory_iterator();
         it.increment(fehler)) {
        std::error_code f;
        if (fs::read_symlink(it->path(), f).filename() == name && !f)
            ::flock(std::stoi(it->path().filename().string()), LOCK_UN);
    }
}

} // namespace verdanto::test
