#pragma once
// Learns from the kernel of every change to a few open files, so that what was read from them can be
// kept from one operation to the next without asking the file system again: one check answers for all
// files watched, and costs one system call while nothing changed.
//
// - Only files on a local file system are watched. Of a network file system the kernel reports what
//   this machine writes, not what other machines write, so such a file cannot be watched.
// - What is reported: every write, truncation or extension of a watched file, by any program of this
//   machine, through any descriptor (and what a file server of this machine writes into it for others).
//   Not reported: writes through a memory mapping of the file; the program never writes its record
//   files that way.
// - Where the kernel offers it, the check asks no system call while nothing changed: the watcher's
//   reports are watched in a queue shared with the kernel (io_uring), which marks in shared memory,
//   within the write that caused it, that a report is waiting. Otherwise each check reads the reports.
// - A file replaced on disk (a new file renamed onto its name) is not a change of the watched file: the
//   descriptor open before still reads the file it was opened on.

#include <memory>

namespace verdanto {

class Kernring;

class Dateiwaechter {
public:
    // Without the kernel's file reports (or without a descriptor left) the watcher watches nothing.
    Dateiwaechter() noexcept;
    ~Dateiwaechter();
    Dateiwaechter(const Dateiwaechter&) = delete;
    Dateiwaechter& operator=(const Dateiwaechter&) = delete;

    // Watches the ordinary file open under descriptor `fd` from now on. False when it cannot be watched
    // (not a local file system, no watch left, the descriptor not open).
    bool beobachten(int fd) noexcept;

    // Whether a watched file may have changed since the last call, or since it began to be watched.
    // Reads every report waiting; a lost report (the kernel's queue overflowed) or a failed read counts
    // as a change. Once a watch is lost (the kernel drops it when its file system goes away) or the
    // reports cannot be read, every call answers true.
    bool geaendert() noexcept;

    // Whether the check asks no system call while nothing changed (the kernel's shared queue serves it,
    // from the second check on).
    bool ohneaufruf() const noexcept { return ring_ != nullptr; }

private:
    // Reads every report waiting (the check without the shared queue).
    bool meldungenlesen() noexcept;
    // With the queue: false when nothing was reported since the last call. It is given up (the check
    // reads from then on) when it can no longer tell.
    bool gemeldet() noexcept;

    int fd_ = -1;
    bool blind_ = false;
    // Whether the queue was tried (at the first check).
    bool ringversucht_ = false;
    // The kernel's queue that polls fd_ for reports; null: none.
    std::unique_ptr<Kernring> ring_;
};

} // namespace verdanto
