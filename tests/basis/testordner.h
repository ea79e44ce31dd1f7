#pragma once
// A fresh temporary folder per test, removed with everything in it afterwards.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <unistd.h>

namespace verdanto::test {

class Testordner {
public:
    Testordner() {
        std::string muster = (std::filesystem::temp_directory_path() / "verdanto-test-XXXXXX").string();
        if (::mkdtemp(muster.data()) == nullptr) throw std::runtime_error("kein Testordner");
        pfad_ = muster;
    }
    ~Testordner() {
        std::error_code fehler;
        // Folders a test made read-only must become writable again to be removed.
        for (auto it = std::filesystem::recursive_directory_iterator(pfad_, fehler);
             !fehler && it != std::filesystem::recursive_directory_iterator(); it.increment(fehler))
            if (it->is_directory(fehler))
                std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                             std::filesystem::perm_options::add, fehler);
        std::filesystem::remove_all(pfad_, fehler);
    }
    Testordner(const Testordner&) = delete;
    Testordner& operator=(const Testordner&) = delete;

    const std::filesystem::path& pfad() const { return pfad_; }
    std::filesystem::path operator/(std::string_view name) const { return pfad_ / name; }

    // Writes a file below the folder (creating folders on the way) and returns its path.
    std::filesystem::path datei(std::string_view name, std::string_view inhalt = {}) const {
        const auto ziel = pfad_ / name;
        std::filesystem::create_directories(ziel.parent_path());
        std::ofstream(ziel, std::ios::binary)
            .write(inhalt.data(), static_cast<std::streamsize>(inhalt.size()));
        return ziel;
    }

    // Read in one piece: tests that compare whole folders at many steps read a lot.
    static std::string inhalt(const std::filesystem::path& pfad) {
        std::ifstream ein(pfad, std::ios::binary);
        std::ostringstream puffer;
        if (ein) puffer << ein.rdbuf();
        return puffer.str();
    }

private:
    std::filesystem::path pfad_;
};

// The folders of a test in memory where the system has such a folder, from construction until
// zurück(): for tests that end a process as a kill would and look at what it left, the syncs need
// not reach a disk (a kill ends the process, not the machine), and the many runs stay quick.
struct Speicherordner {
    std::optional<std::string> vorher;
    Speicherordner() {
        if (const char* t = std::getenv("TMPDIR")) vorher = t;
        std::error_code fehler;
        if (std::filesystem::is_directory("/dev/shm", fehler)) ::setenv("TMPDIR", "/dev/shm", 1);
    }
    void zurück() {
        if (vorher)
            ::setenv("TMPDIR", vorher->c_str(), 1);
        else
            ::unsetenv("TMPDIR");
    }
};

// Permission tests mean nothing to a process that may ignore permissions.
inline bool rechtewirksam() {
    return ::geteuid() != 0;
}

} // namespace verdanto::test
