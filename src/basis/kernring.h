#pragma once
// The queue a Linux kernel shares with a process (io_uring): the submission ring with its entries and
// the completion ring, mapped into the process. Owned by one user each (Sammelleser, Dateiwaechter);
// what a user puts into it is that user's business.

#include <linux/io_uring.h>

#include <atomic>
#include <cstddef>
#include <cstdint>

namespace verdanto {

class Kernring {
public:
    Kernring() = default;
    ~Kernring();
    Kernring(const Kernring&) = delete;
    Kernring& operator=(const Kernring&) = delete;

    // Sets the queue up with at least `eintraege` places and the setup flags `art`. False when the
    // kernel offers no such queue (too old, switched off, a flag it does not know, no memory left).
    bool einrichten(unsigned eintraege, std::uint32_t art) noexcept;

    // The entry for the `i`-th request of the next handover, cleared, its place in the ring taken.
    io_uring_sqe& eintrag(unsigned i) noexcept;
    // Hands the next `anzahl` entries over to the ring (the kernel takes them at the next enter).
    void freigeben(unsigned anzahl) noexcept;
    // io_uring_enter: -errno on failure.
    long betreten(unsigned abgeben, unsigned warten, unsigned art) noexcept;

    unsigned sqflags() const noexcept { return geladen(sqflags_); }
    unsigned cqkopf() const noexcept { return geladen(cqkopf_); }
    unsigned cqende() const noexcept { return geladen(cqende_); }
    const io_uring_cqe& antwort(unsigned stelle) const noexcept { return antworten_[stelle & *cqmaske_]; }
    void cqkopfsetzen(unsigned kopf) noexcept {
        std::atomic_ref<unsigned>(*cqkopf_).store(kopf, std::memory_order_release);
    }

private:
    static unsigned geladen(unsigned* wert) noexcept {
        return std::atomic_ref<unsigned>(*wert).load(std::memory_order_acquire);
    }

    int fd_ = -1;
    void* sq_ = nullptr;
    std::size_t sqgroesse_ = 0;
    void* cq_ = nullptr;
    std::size_t cqgroesse_ = 0;
    io_uring_sqe* eintraege_ = nullptr;
    std::size_t eintraegegroesse_ = 0;
    unsigned* sqende_ = nullptr;
    unsigned* sqmaske_ = nullptr;
    unsigned* sqfeld_ = nullptr;
    unsigned* sqflags_ = nullptr;
    unsigned* cqkopf_ = nullptr;
    unsigned* cqende_ = nullptr;
    unsigned* cqmaske_ = nullptr;
    io_uring_cqe* antworten_ = nullptr;
};

} // namespace verdanto
