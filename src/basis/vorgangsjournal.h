#pragma once
// The rollback journal of an operation on the record files of one folder (the user area): before an
// operation first changes a record of a file, the bytes the record had there and the file's length
// go into a hidden journal in the folder, which reaches the disk (and the folder its name) before the
// record is written. The operation's end syncs the files it changed, then removes the journal. So at
// every point the files hold either the operation's whole result or, with the journal, enough to put
// every byte back:
//   - a failed write (a full disk) puts every byte back at once, and the error names the operation;
//   - a program killed midway leaves the journal: the next start, and the next opening of the files
//     of the folder, put every recorded byte back (journalzurücknehmen) and tell the user.
// A journal whose tail was cut while it was written ends at its last whole entry (each entry carries
// its length and a checksum): the record of a cut entry was not written yet. An operation that
// changes nothing writes no journal and syncs nothing.
// While an operation has its journal, it holds the lock of the folder (bereichssperre.h), so that a
// second program on the same folder never takes a live journal for a leftover; one that takes the
// lock and finds a journal knows it is a dead program's.
// A journal the program cannot apply (an entry naming a link, a folder, a path outside the folder,
// or a place beyond the end of its file) never blocks the folder: it is set aside under a visible
// name, nothing is written, and the user is told which files may be partly old and partly new.
// The writer agrees: it never changes a file of the folder through a symbolic link (the operation
// fails before its first write to it, with a message that names it), as putting back through a link
// could reach whatever the link names by then.

#include "basis/bereichssperre.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

namespace verdanto {

class Vorgangsjournal {
public:
    // Asked before every record write of an operation (after its old bytes are in the journal), and
    // before every write of a file that writes through this journal outside one, for a caller that
    // must see what a failure at a chosen write does; an error makes the write fail with it.
    using Störung = std::function<std::error_code(const std::filesystem::path& datei, std::uint64_t anfang)>;
    // Asked before each sync of the folder (the journal's name made and removed); an error makes the
    // sync fail with it. Tests put a failing disk there.
    using Synchronisierstörung = std::function<std::error_code(const std::filesystem::path& ordner)>;

    Vorgangsjournal() = default;
    ~Vorgangsjournal();
    Vorgangsjournal(const Vorgangsjournal&) = delete;
    Vorgangsjournal& operator=(const Vorgangsjournal&) = delete;

    // The folder whose files the journal keeps; within an operation only until it journals or locks.
    void ordnersetzen(const std::filesystem::path& ordner);
    const std::filesystem::path& ordner() const { return ordner_; }

    // Operations nest; the outermost one's name is the one the messages give ("Die Berechnung …").
    void beginnen(const std::string& name);
    // Ends an operation; the outermost syncs the files changed and removes the journal. When that
    // fails, every byte is put back and Dateifehler names the operation.
    void beenden();
    // Ends an operation that failed: the outermost puts every byte back. Never throws.
    void abbrechen() noexcept;
    bool aktiv() const { return tiefe_ > 0; }
    const std::string& name() const { return name_; }

    // Within an operation: the lock of the folder from now to the end of the operation (of the
    // frame, within one), for an operation that must look at the files before it knows what it
    // writes. Waits a little for another program; throws Dateifehler (German) when that one keeps
    // it. A journal a dead program left is put back first; then the operation cannot go on, as
    // what it has read may have changed: Dateifehler names both.
    void sperren();
    // Whether this journal holds the lock of its folder now (within an operation that journals or
    // locked, or a frame that journaled).
    bool gesperrt() const { return sperre_.gehalten(); }
    // The lock it holds, for a replacement of whole files that the operation runs: lent, not taken
    // twice. Null when it holds none.
    const Bereichssperre* sperre() const { return sperre_.gehalten() ? &sperre_ : nullptr; }

    // A frame around many operations that the user starts as one (the recalculation of all cases):
    // from the first operation within it that journals, a note in the folder holds `unterbrochen`
    // (the whole sentence a start shows when the frame was cut: what was cut and what to do), and
    // the lock is kept between the operations. The frame's end removes the note. A start that finds
    // the note shows it, after the line of a journal it put back (which then does not ask to repeat
    // an input). Frames nest; the outermost counts.
    void rahmenbeginnen(const std::string& unterbrochen);
    void rahmenbeenden() noexcept;

    // The lines about a dead program's leftovers that an operation of this journal met (a cut frame,
    // a refused journal), for the user; the list is empty afterwards.
    std::vector<std::string> hinweiseabholen() { return std::exchange(hinweise_, {}); }

    // Within an operation: bytes `anfang`.. (`laenge` of them) of the file open as `fd` are about to
    // change. The first time in the operation their old bytes, and the first time for the file its
    // length, reach the journal on disk. Throws Dateifehler when the journal cannot be written (the
    // caller then calls fehlschlag), and with errc::operation_canceled after a failure was put back.
    void vormerken(int fd, const std::filesystem::path& datei, std::uint64_t anfang, std::size_t laenge);

    // A write of the operation failed with `fehler`: every byte is put back at once, and the error to
    // throw names what was undone.
    [[noreturn]] void fehlschlag(const std::exception& fehler, const std::filesystem::path& datei,
                                 std::error_code ursache);

    // The files whose record n belongs to one case (the month files and the master file of a year):
    // the first change of record n in one of them journals record n of all of them at once. Files of
    // the folder, by name.
    struct Gruppendatei {
        std::string name;
        std::size_t satzlaenge = 0;
    };
    void gruppesetzen(std::vector<Gruppendatei> gruppe);

    void störungsetzen(Störung störung) { störung_ = std::move(störung); }
    void synchronisierstörungsetzen(Synchronisierstörung störung) { syncstörung_ = std::move(störung); }
    std::error_code stören(const std::filesystem::path& datei, std::uint64_t anfang) const {
        return störung_ ? störung_(datei, anfang) : std::error_code{};
    }

private:
    struct Datei {
        std::string name;
        int fd = -1; // a duplicate of the writer's, so the file can be synced (-1: not written)
        std::uint64_t laenge = 0;
        std::vector<std::uint64_t> bereiche; // starts already journaled
    };

    void journalanlegen();
    // Takes the lock (see sperren); the dead program's journal it finds goes first.
    void sperreholen();
    // Syncs the folder's names, the test's failure first.
    std::error_code ordnersynchronisieren() const;
    void rahmenvermerken();
    // The file's length (the first time) and bytes `anfang`.. (once) appended to `einträge`.
    Datei& dateivormerken(const std::string& name, int fd, const std::filesystem::path& datei,
                          std::vector<std::uint8_t>& einträge);
    void bereichvormerken(Datei& d, int fd, const std::filesystem::path& datei, std::uint64_t anfang,
                          std::size_t laenge, std::vector<std::uint8_t>& einträge);
    void eintragschreiben(const std::vector<std::uint8_t>& eintrag);
    // Puts every journaled byte back and syncs; true when all of it reached the disk (then the
    // journal goes).
    bool zurückschreiben() noexcept;
    void aufräumen() noexcept;

    std::filesystem::path ordner_;
    int tiefe_ = 0;
    std::string name_;
    bool abgebrochen_ = false; // a failure was put back; nothing more is written in this operation
    int journalfd_ = -1;
    Bereichssperre sperre_;
    std::uint64_t journallaenge_ = 0;
    std::vector<Datei> dateien_;
    std::vector<Gruppendatei> gruppe_;
    Störung störung_;
    Synchronisierstörung syncstörung_;
    int rahmentiefe_ = 0;
    std::string rahmentext_;
    bool rahmenvermerkt_ = false; // the note is in the folder
    std::vector<std::string> hinweise_;
};

// A frame of the journal (see rahmenbeginnen) from construction to destruction. A null journal does
// nothing.
class Vorgangsrahmen {
public:
    Vorgangsrahmen(Vorgangsjournal* journal, const std::string& unterbrochen) : journal_(journal) {
        if (journal_) journal_->rahmenbeginnen(unterbrochen);
    }
    ~Vorgangsrahmen() {
        if (journal_) journal_->rahmenbeenden();
    }
    Vorgangsrahmen(const Vorgangsrahmen&) = delete;
    Vorgangsrahmen& operator=(const Vorgangsrahmen&) = delete;

private:
    Vorgangsjournal* journal_;
};

// One operation on a journal from construction to destruction. Ended by an exception, it puts every
// byte back; ended normally, it makes the changes durable (and throws Dateifehler when that fails).
// A null journal does nothing.
class Journalvorgang {
public:
    Journalvorgang(Vorgangsjournal* journal, const std::string& name);
    ~Journalvorgang() noexcept(false);
    Journalvorgang(const Journalvorgang&) = delete;
    Journalvorgang& operator=(const Journalvorgang&) = delete;

private:
    Vorgangsjournal* journal_;
    int ausnahmen_;
};

// The journal's path in `ordner`.
std::filesystem::path vorgangsjournalpfad(const std::filesystem::path& ordner);

// When `ordner` holds the journal of an interrupted operation (and no live program holds the lock),
// every recorded byte is put back, the files are synced and the journal goes; a journal that cannot
// be applied is set aside. Then the note of a cut frame goes. The German lines for the user; empty
// when there was nothing to do (or a live program holds the lock: its journal is its own).
std::vector<std::string> journalzurücknehmen(const std::filesystem::path& ordner);
// The same for a caller that holds the lock of `ordner` already (the start).
std::vector<std::string> journalzurücknehmen(const std::filesystem::path& ordner,
                                             const Bereichssperre& sperre);

// Whether `ordner` holds a journal or the note of a frame, so that a start knows whether it needs
// the lock to look further.
bool journalvorhanden(const std::filesystem::path& ordner);

// The name of the operation whose journal lies in `ordner`, read and nothing else; nullopt when there
// is none or it cannot be read.
std::optional<std::string> journalvorgang(const std::filesystem::path& ordner);

} // namespace verdanto
