#include "basis/bereichssperre.h"

#include "basis/dateifehler.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <utility>

namespace verdanto {

namespace fs = std::filesystem;

namespace {

constexpr const char* sperrname = ".sperre";

int sperrdateiöffnen(const fs::path& pfad) {
    int fd;
    do {
        fd = ::open(pfad.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK, 0666);
    } while (fd < 0 && errno == EINTR);
    // A folder the program may only read: the lock file another program made there serves as it is.
    if (fd < 0 && (errno == EACCES || errno == EROFS)) {
        const int grund = errno;
        do {
            fd = ::open(pfad.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
        } while (fd < 0 && errno == EINTR);
        if (fd < 0 && errno == ENOENT) errno = grund;
    }
    if (fd < 0) return -1;
    struct stat angaben {};
    if (::fstat(fd, &angaben) != 0 || !S_ISREG(angaben.st_mode)) {
        ::close(fd);
        errno = EINVAL;
        return -1;
    }
    return fd;
}

} // namespace

fs::path sperrdateipfad(const fs::path& ordner) {
    return ordner / sperrname;
}

Bereichssperre::Bereichssperre(const fs::path& ordner, std::chrono::milliseconds warten) : ordner_(ordner) {
    const int fd = sperrdateiöffnen(sperrdateipfad(ordner));
    if (fd < 0) {
        fehler_ = {errno, std::generic_category()};
        return;
    }
    const auto ende = std::chrono::steady_clock::now() + warten;
    for (;;) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            fd_ = fd;
            return;
        }
        if (errno != EWOULDBLOCK && errno != EINTR) {
            fehler_ = {errno, std::generic_category()};
            break;
        }
        if (std::chrono::steady_clock::now() >= ende) {
            fehler_ = std::make_error_code(std::errc::device_or_resource_busy);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ::close(fd);
}

Bereichssperre::~Bereichssperre() {
    freigeben();
}

Bereichssperre::Bereichssperre(Bereichssperre&& andere) noexcept
    : ordner_(std::move(andere.ordner_)), fd_(std::exchange(andere.fd_, -1)),
      fehler_(std::exchange(andere.fehler_, {})) {}

Bereichssperre& Bereichssperre::operator=(Bereichssperre&& andere) noexcept {
    if (this != &andere) {
        freigeben();
        ordner_ = std::move(andere.ordner_);
        fd_ = std::exchange(andere.fd_, -1);
        fehler_ = std::exchange(andere.fehler_, {});
    }
    return *this;
}

void Bereichssperre::freigeben() noexcept {
    if (fd_ < 0) return;
    // Closing the file lets the lock go; unlocking first keeps that true for a copy of the
    // descriptor that a child process may have inherited.
    ::flock(fd_, LOCK_UN);
    ::close(fd_);
    fd_ = -1;
}

std::string sperrgrund(const Bereichssperre& sperre) {
    if (sperre.belegt())
        return "Im Ordner " + pfadzitat(sperre.ordner()) +
               " arbeitet gerade ein anderes Programm (ein zweites Verdanto auf diesem oder einem anderen "
               "Rechner). Bitte versuchen Sie es in einem Augenblick noch einmal.";
    return "Der Ordner " + pfadzitat(sperre.ordner()) +
           " kann nicht für diesen Vorgang gesperrt werden: die Datei " +
           pfadzitat(sperrdateipfad(sperre.ordner())) + " kann nicht geöffnet werden (" +
           fehlerursache(sperre.fehler()) + ").";
}

} // namespace verdanto
