#include "basis/dateiwaechter.h"

#include "basis/kernring.h"

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <new>
#include <poll.h>
#include <string>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <unistd.h>

namespace verdanto {

namespace {

// File systems whose every change passes through this machine's kernel. Anything else (network file
// systems, file systems in user space, overlays whose lower layers can change beneath them) is not
// watched.
bool lokalesdateisystem(int fd) {
    struct statfs angaben {};
    if (::fstatfs(fd, &angaben) != 0) return false;
    switch (static_cast<std::uint32_t>(angaben.f_type)) {
    case 0xEF53u:     // ext2, ext3, ext4
    case 0x58465342u: // xfs
    case 0x9123683Eu: // btrfs
    case 0x01021994u: // tmpfs
    case 0x858458F6u: // ramfs
    case 0xF2F52010u: // f2fs
    case 0x2FC12FC1u: // zfs
        return true;
    default:
        return false;
    }
}

// The queue in which the kernel polls the report descriptor for as long as it is open. Only the
// thread that made it may enter it. A report makes work for that thread that waits until it enters
// the queue, and the kernel marks that work in the shared memory within the very call that made the
// report: a check sees a report waiting without a call of its own.
std::unique_ptr<Kernring> meldering(int fd) noexcept {
    if (fd < 0) return nullptr;
    try {
        auto ring = std::make_unique<Kernring>();
        constexpr std::uint32_t art =
            IORING_SETUP_SINGLE_ISSUER | IORING_SETUP_DEFER_TASKRUN | IORING_SETUP_TASKRUN_FLAG;
        if (!ring->einrichten(4, art)) return nullptr;
        io_uring_sqe& e = ring->eintrag(0);
        e.opcode = IORING_OP_POLL_ADD;
        e.fd = fd;
        e.poll32_events = POLLIN;
        e.len = IORING_POLL_ADD_MULTI; // answers every report until taken back
        ring->freigeben(1);
        if (ring->betreten(1, 0, 0) != 1) return nullptr;
        return ring;
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

} // namespace

Dateiwaechter::Dateiwaechter() noexcept : fd_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {}

Dateiwaechter::~Dateiwaechter() {
    ring_.reset(); // takes the poll back before its descriptor goes
    if (fd_ >= 0) ::close(fd_);
}

bool Dateiwaechter::beobachten(int fd) noexcept {
    if (fd_ < 0 || fd < 0) return false;
    struct stat angaben {};
    if (::fstat(fd, &angaben) != 0 || !S_ISREG(angaben.st_mode) || !lokalesdateisystem(fd)) return false;
    // The descriptor's entry in /proc names the very file it has open, whatever its path is now.
    try {
        const std::string eintrag = "/proc/self/fd/" + std::to_string(fd);
        return ::inotify_add_watch(fd_, eintrag.c_str(), IN_MODIFY) >= 0;
    } catch (...) {
        return false;
    }
}

bool Dateiwaechter::geaendert() noexcept {
    if (fd_ < 0 || blind_) return true;
    if (ring_) {
        if (!gemeldet()) return false;
    } else if (!ringversucht_) {
        // Made at the first check, by the thread that checks: a watcher never asked (one made and
        // dropped when the files cannot be watched) costs no queue. The poll is armed before the
        // reports are read, so a report made after the read marks the queue for the next check.
        ringversucht_ = true;
        ring_ = meldering(fd_);
    }
    return meldungenlesen();
}

bool Dateiwaechter::gemeldet() noexcept {
    Kernring& ring = *ring_;
    // Neither work waiting nor an answer: no report was made since the last check (a lost answer
    // marks the ring as well).
    if ((ring.sqflags() & (IORING_SQ_TASKRUN | IORING_SQ_CQ_OVERFLOW)) == 0 && ring.cqkopf() == ring.cqende())
        return false;
    // Entering runs the work waiting, which posts the answers. They are taken before the reports are
    // read, so a report made after the read leaves an answer (or work) for the next check.
    bool weiter = ring.betreten(0, 0, IORING_ENTER_GETEVENTS) >= 0;
    unsigned kopf = ring.cqkopf();
    for (const unsigned ende = ring.cqende(); kopf != ende; ++kopf)
        if ((ring.antwort(kopf).flags & IORING_CQE_F_MORE) == 0) weiter = false; // the poll ended
    ring.cqkopfsetzen(kopf);
    if ((ring.sqflags() & IORING_SQ_CQ_OVERFLOW) != 0) weiter = false;
    // A ring that can no longer tell (entered from another thread, its poll ended) is given up.
    if (!weiter) ring_.reset();
    return true;
}

bool Dateiwaechter::meldungenlesen() noexcept {
    bool geaendert = false;
    // Not cleared: the read fills what is looked at (a read that finds nothing is the common case).
    alignas(inotify_event) std::array<char, 4096> meldungen;
    for (;;) {
        const ssize_t n = ::read(fd_, meldungen.data(), meldungen.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return geaendert;
        if (n <= 0) {
            blind_ = true;
            return true;
        }
        // Every report is a change or a lost report. A watch the kernel dropped (its file system went
        // away) reports nothing more: from then on every call answers "changed".
        geaendert = true;
        for (ssize_t i = 0; i + static_cast<ssize_t>(sizeof(inotify_event)) <= n;) {
            inotify_event kopf{};
            std::memcpy(&kopf, meldungen.data() + i, sizeof kopf);
            if ((kopf.mask & IN_IGNORED) != 0) blind_ = true;
            i += static_cast<ssize_t>(sizeof(inotify_event) + kopf.len);
        }
    }
}

} // namespace verdanto
