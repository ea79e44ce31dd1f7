#include "basis/dateiwaechter.h"

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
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

} // namespace

Dateiwaechter::Dateiwaechter() noexcept : fd_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {}

Dateiwaechter::~Dateiwaechter() {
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
