#include "basis/speicherbereich.h"

#include <sys/mman.h>

#include <cstdint>
#include <new>

namespace verdanto {

namespace {

constexpr std::size_t grossseite = std::size_t{2} << 20;
constexpr std::size_t seite = 4096;

std::size_t aufrunden(std::size_t wert, std::size_t auf) {
    return (wert + auf - 1) / auf * auf;
}

// A mapping of `größe` bytes; from a large page's size on aligned to it and advised to be backed by
// large pages (without them the system simply uses small ones).
void* abbilden(std::size_t größe) {
    const bool gross = größe >= grossseite;
    const std::size_t mitrand = gross ? größe + grossseite : größe;
    void* roh = mmap(nullptr, mitrand, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (roh == MAP_FAILED) throw std::bad_alloc();
    if (!gross) return roh;
    const auto anfang = reinterpret_cast<std::uintptr_t>(roh);
    const std::uintptr_t ausgerichtet = aufrunden(anfang, grossseite);
    if (ausgerichtet > anfang) munmap(roh, ausgerichtet - anfang);
    const std::uintptr_t ende = anfang + mitrand;
    if (ende > ausgerichtet + größe) munmap(reinterpret_cast<void*>(ausgerichtet + größe), ende - ausgerichtet - größe);
    void* block = reinterpret_cast<void*>(ausgerichtet);
    madvise(block, größe, MADV_HUGEPAGE);
    return block;
}

} // namespace

Speicherbereich::~Speicherbereich() {
    for (const Block& b : blöcke_)
        munmap(b.anfang, b.größe);
}

void Speicherbereich::blockholen(std::size_t mindestens) {
    std::size_t größe = nächstegröße_;
    if (größe < grossseite) nächstegröße_ *= 2;
    if (mindestens > größe) größe = aufrunden(mindestens, größe < grossseite ? seite : grossseite);
    blöcke_.reserve(blöcke_.size() + 1); // before the mapping, so a failure here leaks nothing
    void* anfang = abbilden(größe);
    blöcke_.push_back({anfang, größe});
    frei_ = static_cast<std::byte*>(anfang);
    ende_ = frei_ + größe;
}

void* Speicherbereich::anfordern(std::size_t bytes, std::size_t ausrichtung) {
    if (bytes == 0) bytes = 1;
    auto platz = [&]() -> std::byte* {
        if (!frei_) return nullptr;
        const auto stelle = aufrunden(reinterpret_cast<std::uintptr_t>(frei_), ausrichtung);
        const auto rest = reinterpret_cast<std::uintptr_t>(ende_);
        if (stelle > rest || rest - stelle < bytes) return nullptr;
        return reinterpret_cast<std::byte*>(stelle);
    };
    std::byte* p = platz();
    if (!p) {
        if (bytes > static_cast<std::size_t>(-1) / 2 - grossseite) throw std::bad_alloc();
        blockholen(bytes + ausrichtung);
        p = platz();
        if (!p) throw std::bad_alloc();
    }
    frei_ = p + bytes;
    return p;
}

void Speicherbereich::freigeben(void* anfang, std::size_t bytes) noexcept {
    auto* p = static_cast<std::byte*>(anfang);
    if (bytes == 0) bytes = 1;
    if (p + bytes == frei_) frei_ = p;
}

} // namespace verdanto
