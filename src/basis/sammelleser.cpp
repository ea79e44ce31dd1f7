#include "basis/sammelleser.h"

#include <linux/io_uring.h>
#include <sys/mman.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <limits>
#include <new>
#include <vector>

namespace verdanto {

namespace {

unsigned geladen(unsigned* wert) {
    return std::atomic_ref<unsigned>(*wert).load(std::memory_order_acquire);
}
void gesetzt(unsigned* wert, unsigned neu) {
    std::atomic_ref<unsigned>(*wert).store(neu, std::memory_order_release);
}

template <class T> T* feld(void* bereich, std::uint32_t versatz) {
    return reinterpret_cast<T*>(static_cast<char*>(bereich) + versatz);
}

} // namespace

// The queue shared with the kernel: the submission ring with its entries, the completion ring, and
// the buffer every piece is read into.
struct Sammelleser::Ring {
    int fd = -1;
    void* sq = MAP_FAILED;
    std::size_t sqgroesse = 0;
    void* cq = MAP_FAILED;
    std::size_t cqgroesse = 0;
    io_uring_sqe* eintraege = static_cast<io_uring_sqe*>(MAP_FAILED);
    std::size_t eintraegegroesse = 0;
    unsigned* sqende = nullptr;
    unsigned* sqmaske = nullptr;
    unsigned* sqfeld = nullptr;
    unsigned* cqkopf = nullptr;
    unsigned* cqende = nullptr;
    unsigned* cqmaske = nullptr;
    io_uring_cqe* antworten = nullptr;
    std::vector<std::uint8_t> puffer;

    Ring() = default;
    Ring(const Ring&) = delete;
    Ring& operator=(const Ring&) = delete;
    ~Ring() {
        if (eintraege != MAP_FAILED) ::munmap(eintraege, eintraegegroesse);
        if (cq != MAP_FAILED) ::munmap(cq, cqgroesse);
        if (sq != MAP_FAILED) ::munmap(sq, sqgroesse);
        if (fd >= 0) ::close(fd);
    }

    bool einrichten() noexcept {
        io_uring_params p{};
        fd = static_cast<int>(::syscall(__NR_io_uring_setup, static_cast<unsigned>(hoechstzahl), &p));
        if (fd < 0) return false;
        if (p.sq_entries < hoechstzahl || p.cq_entries < hoechstzahl) return false;
        sqgroesse = p.sq_off.array + p.sq_entries * sizeof(unsigned);
        cqgroesse = p.cq_off.cqes + p.cq_entries * sizeof(io_uring_cqe);
        eintraegegroesse = p.sq_entries * sizeof(io_uring_sqe);
        constexpr int schutz = PROT_READ | PROT_WRITE;
        constexpr int art = MAP_SHARED | MAP_POPULATE;
        sq = ::mmap(nullptr, sqgroesse, schutz, art, fd, IORING_OFF_SQ_RING);
        cq = ::mmap(nullptr, cqgroesse, schutz, art, fd, IORING_OFF_CQ_RING);
        eintraege =
            static_cast<io_uring_sqe*>(::mmap(nullptr, eintraegegroesse, schutz, art, fd, IORING_OFF_SQES));
        if (sq == MAP_FAILED || cq == MAP_FAILED || eintraege == MAP_FAILED) return false;
        sqende = feld<unsigned>(sq, p.sq_off.tail);
        sqmaske = feld<unsigned>(sq, p.sq_off.ring_mask);
        sqfeld = feld<unsigned>(sq, p.sq_off.array);
        cqkopf = feld<unsigned>(cq, p.cq_off.head);
        cqende = feld<unsigned>(cq, p.cq_off.tail);
        cqmaske = feld<unsigned>(cq, p.cq_off.ring_mask);
        antworten = feld<io_uring_cqe>(cq, p.cq_off.cqes);
        return true;
    }
};

Sammelleser::Sammelleser() noexcept {
    try {
        auto ring = std::make_unique<Ring>();
        if (ring->einrichten()) ring_ = std::move(ring);
    } catch (const std::bad_alloc&) {
        // Not ready: the callers read piece by piece.
    }
}

Sammelleser::~Sammelleser() = default;

bool Sammelleser::bereit() const noexcept {
    return ring_ != nullptr;
}

bool Sammelleser::lesen(std::span<Leseauftrag> auftraege) noexcept {
    if (!ring_ || auftraege.size() > hoechstzahl) return false;
    for (Leseauftrag& a : auftraege)
        a.gelesen = {};
    if (auftraege.empty()) return true;
    Ring& r = *ring_;

    std::size_t summe = 0;
    for (const Leseauftrag& a : auftraege) {
        if (a.laenge > std::numeric_limits<std::uint32_t>::max()) return false;
        summe += a.laenge;
    }
    try {
        if (r.puffer.size() < summe) r.puffer.resize(summe);
    } catch (const std::bad_alloc&) {
        return false;
    }

    const auto anzahl = static_cast<unsigned>(auftraege.size());
    const unsigned ende = geladen(r.sqende);
    std::size_t versatz = 0;
    for (unsigned i = 0; i < anzahl; ++i) {
        const Leseauftrag& a = auftraege[i];
        const unsigned platz = (ende + i) & *r.sqmaske;
        io_uring_sqe& e = r.eintraege[platz];
        std::memset(&e, 0, sizeof e);
        e.opcode = IORING_OP_READ;
        e.fd = a.fd;
        e.addr = reinterpret_cast<std::uintptr_t>(r.puffer.data() + versatz);
        e.len = static_cast<std::uint32_t>(a.laenge);
        e.off = a.anfang;
        e.user_data = i;
        r.sqfeld[platz] = platz;
        versatz += a.laenge;
    }
    gesetzt(r.sqende, ende + anzahl);

    // Handed over, then waited for until every piece is answered.
    std::array<std::int32_t, hoechstzahl> ergebnis{};
    std::array<bool, hoechstzahl> beantwortet{};
    unsigned abgegeben = 0;
    unsigned antworten = 0;
    while (antworten < anzahl) {
        const long rc = ::syscall(__NR_io_uring_enter, r.fd, anzahl - abgegeben, anzahl - antworten,
                                  IORING_ENTER_GETEVENTS, nullptr, 0);
        if (rc > 0) abgegeben += static_cast<unsigned>(rc);
        if (rc < 0 && errno != EINTR && errno != EAGAIN && errno != EBUSY) {
            // Pieces may be under way into the buffer, or left in the ring to be handed over by a
            // later call: this queue is not touched again, and what it owns stays where it is.
            static_cast<void>(ring_.release());
            return false;
        }
        unsigned kopf = geladen(r.cqkopf);
        const unsigned cqende = geladen(r.cqende);
        for (; kopf != cqende; ++kopf) {
            const io_uring_cqe& antwort = r.antworten[kopf & *r.cqmaske];
            if (antwort.user_data < anzahl && !beantwortet[antwort.user_data]) {
                beantwortet[antwort.user_data] = true;
                ergebnis[antwort.user_data] = antwort.res;
                ++antworten;
            }
        }
        gesetzt(r.cqkopf, kopf);
    }

    bool kennt = true;
    versatz = 0;
    for (unsigned i = 0; i < anzahl; ++i) {
        Leseauftrag& a = auftraege[i];
        if (ergebnis[i] > 0)
            a.gelesen = std::span<const std::uint8_t>(
                r.puffer.data() + versatz, std::min(static_cast<std::size_t>(ergebnis[i]), a.laenge));
        // A kernel that has the queue but not this kind of request.
        if (ergebnis[i] == -EINVAL || ergebnis[i] == -EOPNOTSUPP) kennt = false;
        versatz += a.laenge;
    }
    if (!kennt) {
        for (Leseauftrag& a : auftraege)
            a.gelesen = {};
        ring_.reset();
        return false;
    }
    return true;
}

} // namespace verdanto
