#include "basis/sammelleser.h"

#include "basis/kernring.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <limits>
#include <new>
#include <vector>

namespace verdanto {

// The queue shared with the kernel and the buffer every piece is read into.
struct Sammelleser::Ring {
    Kernring kern;
    std::vector<std::uint8_t> puffer;
};

Sammelleser::Sammelleser() noexcept {
    try {
        auto ring = std::make_unique<Ring>();
        if (ring->kern.einrichten(static_cast<unsigned>(hoechstzahl), 0)) ring_ = std::move(ring);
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
    std::size_t versatz = 0;
    for (unsigned i = 0; i < anzahl; ++i) {
        const Leseauftrag& a = auftraege[i];
        io_uring_sqe& e = r.kern.eintrag(i);
        e.opcode = IORING_OP_READ;
        e.fd = a.fd;
        e.addr = reinterpret_cast<std::uintptr_t>(r.puffer.data() + versatz);
        e.len = static_cast<std::uint32_t>(a.laenge);
        e.off = a.anfang;
        e.user_data = i;
        versatz += a.laenge;
    }
    r.kern.freigeben(anzahl);

    // Handed over, then waited for until every piece is answered.
    std::array<std::int32_t, hoechstzahl> ergebnis{};
    std::array<bool, hoechstzahl> beantwortet{};
    unsigned abgegeben = 0;
    unsigned antworten = 0;
    while (antworten < anzahl) {
        const long rc = r.kern.betreten(anzahl - abgegeben, anzahl - antworten, IORING_ENTER_GETEVENTS);
        if (rc > 0) abgegeben += static_cast<unsigned>(rc);
        if (rc < 0 && rc != -EINTR && rc != -EAGAIN && rc != -EBUSY) {
            // Pieces may be under way into the buffer, or left in the ring to be handed over by a
            // later call: this queue is not touched again, and what it owns stays where it is.
            static_cast<void>(ring_.release());
            return false;
        }
        unsigned kopf = r.kern.cqkopf();
        const unsigned cqende = r.kern.cqende();
        for (; kopf != cqende; ++kopf) {
            const io_uring_cqe& antwort = r.kern.antwort(kopf);
            if (antwort.user_data < anzahl && !beantwortet[antwort.user_data]) {
                beantwortet[antwort.user_data] = true;
                ergebnis[antwort.user_data] = antwort.res;
                ++antworten;
            }
        }
        r.kern.cqkopfsetzen(kopf);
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
