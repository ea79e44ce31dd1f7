#pragma once
// The lock of a folder of the program's data (a user area, the texts, the tariff tables). Whoever
// changes files there holds it from its first look at what it changes to its last write: a record
// operation (vorgangsjournal.h), a replacement of whole files, a working copy, and the start while it
// finishes or undoes what an interrupted program left. A second program therefore never takes a live
// operation's journal, working copy or staged files for the leftovers of a dead one.
//
// It is an exclusive flock on the empty file `.sperre` in the folder, which stays there and is never
// written: a lock file that went with its holder could be held by two programs at once (one locking
// the removed file, the other a new one). The system lets the lock go when its program ends, killed
// or not, so a lock is never left behind.
//
// flock belongs to the open file, not to the process: two holders within one program exclude each
// other just as two programs do. A caller that holds the lock therefore lends it to what it runs
// (operations nest) and never takes it a second time.
//
// On a network share the lock reaches the server only where the mount passes locks on: the Linux
// NFS client turns flock into a lock of the whole file on the server (NFSv4, or v3 with the lock
// manager; not with `nolock` or `local_lock=flock|all`), the SMB client likewise (not with `nobrl`).
// Then programs on different machines exclude each other too; otherwise only those of one machine.

#include <chrono>
#include <filesystem>
#include <string>
#include <system_error>

namespace verdanto {

class Bereichssperre {
public:
    // How long a program waits for another one's operation before it gives up or asks the user:
    // the operations of a user area take well under this.
    static constexpr std::chrono::milliseconds wartezeit{2000};

    // Holds nothing.
    Bereichssperre() = default;
    // Takes the lock of `ordner`, waiting up to `warten` for another holder to let it go.
    Bereichssperre(const std::filesystem::path& ordner, std::chrono::milliseconds warten);
    ~Bereichssperre();
    Bereichssperre(Bereichssperre&& andere) noexcept;
    Bereichssperre& operator=(Bereichssperre&& andere) noexcept;
    Bereichssperre(const Bereichssperre&) = delete;
    Bereichssperre& operator=(const Bereichssperre&) = delete;

    bool gehalten() const { return fd_ >= 0; }
    // Not held because another program (or another holder of this one) keeps it.
    bool belegt() const { return fehler_ == std::errc::device_or_resource_busy; }
    // Why it is not held: busy, or the system's cause when the lock file cannot be opened (a folder
    // the program may not write, a missing folder).
    const std::error_code& fehler() const { return fehler_; }
    const std::filesystem::path& ordner() const { return ordner_; }

    void freigeben() noexcept;

private:
    std::filesystem::path ordner_;
    int fd_ = -1;
    std::error_code fehler_;
};

// The lock file of `ordner`.
std::filesystem::path sperrdateipfad(const std::filesystem::path& ordner);

// The German sentence for a lock that could not be had: another program works in the folder, or the
// lock file cannot be opened (naming it and the cause).
std::string sperrgrund(const Bereichssperre& sperre);

} // namespace verdanto
