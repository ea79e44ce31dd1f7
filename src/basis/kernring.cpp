#include "basis/kernring.h"

#include <sys/mman.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace verdanto {

namespace {

template <class T> T* feld(void* bereich, std::uint32_t versatz) {
    return reinterpret_cast<T*>(static_cast<char*>(bereich) + versatz);
}

void* abbilden(int fd, std::size_t groesse, off_t wo) {
    void* bereich = ::mmap(nullptr, groesse, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_POPULATE, fd, wo);
    return bereich == MAP_FAILED ? nullptr : bereich;
}

} // namespace

Kernring::~Kernring() {
    if (eintraege_) ::munmap(eintraege_, eintraegegroesse_);
    if (cq_) ::munmap(cq_, cqgroesse_);
    if (sq_) ::munmap(sq_, sqgroesse_);
    if (fd_ >= 0) ::close(fd_);
}

bool Kernring::einrichten(unsigned eintraege, std::uint32_t art) noexcept {
    if (fd_ >= 0) return false;
    io_uring_params p{};
    p.flags = art;
    fd_ = static_cast<int>(::syscall(__NR_io_uring_setup, eintraege, &p));
    if (fd_ < 0) return false;
    if (p.sq_entries < eintraege || p.cq_entries < eintraege) return false;
    sqgroesse_ = p.sq_off.array + p.sq_entries * sizeof(unsigned);
    cqgroesse_ = p.cq_off.cqes + p.cq_entries * sizeof(io_uring_cqe);
    eintraegegroesse_ = p.sq_entries * sizeof(io_uring_sqe);
    sq_ = abbilden(fd_, sqgroesse_, IORING_OFF_SQ_RING);
    cq_ = abbilden(fd_, cqgroesse_, IORING_OFF_CQ_RING);
    eintraege_ = static_cast<io_uring_sqe*>(abbilden(fd_, eintraegegroesse_, IORING_OFF_SQES));
    if (!sq_ || !cq_ || !eintraege_) return false;
    sqende_ = feld<unsigned>(sq_, p.sq_off.tail);
    sqmaske_ = feld<unsigned>(sq_, p.sq_off.ring_mask);
    sqfeld_ = feld<unsigned>(sq_, p.sq_off.array);
    sqflags_ = feld<unsigned>(sq_, p.sq_off.flags);
    cqkopf_ = feld<unsigned>(cq_, p.cq_off.head);
    cqende_ = feld<unsigned>(cq_, p.cq_off.tail);
    cqmaske_ = feld<unsigned>(cq_, p.cq_off.ring_mask);
    antworten_ = feld<io_uring_cqe>(cq_, p.cq_off.cqes);
    return true;
}

io_uring_sqe& Kernring::eintrag(unsigned i) noexcept {
    const unsigned platz = (*sqende_ + i) & *sqmaske_;
    io_uring_sqe& e = eintraege_[platz];
    std::memset(&e, 0, sizeof e);
    sqfeld_[platz] = platz;
    return e;
}

void Kernring::freigeben(unsigned anzahl) noexcept {
    std::atomic_ref<unsigned>(*sqende_).store(*sqende_ + anzahl, std::memory_order_release);
}

long Kernring::betreten(unsigned abgeben, unsigned warten, unsigned art) noexcept {
    const long rc = ::syscall(__NR_io_uring_enter, fd_, abgeben, warten, art, nullptr, 0);
    return rc < 0 ? -errno : rc;
}

} // namespace verdanto
