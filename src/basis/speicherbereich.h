#pragma once
// Memory for much data of one piece of work that lives as long as the work (the pages of a recorded
// document): taken from the system in blocks that grow with the work, handed out front to back and
// given back all at once when the last user lets go. Blocks of two megabytes and more are asked to
// be backed by large pages, so a document of a thousand pages costs the system a few dozen page
// faults instead of thousands (on a virtual machine each one is dear).
//
// Not for sharing between threads while it hands out memory.

#include <cstddef>
#include <memory>
#include <new>
#include <type_traits>
#include <vector>

namespace verdanto {

class Speicherbereich {
public:
    Speicherbereich() = default;
    ~Speicherbereich();
    Speicherbereich(const Speicherbereich&) = delete;
    Speicherbereich& operator=(const Speicherbereich&) = delete;

    // `bytes` aligned to `ausrichtung` (a power of two up to 4096); throws std::bad_alloc when the
    // system has no memory.
    void* anfordern(std::size_t bytes, std::size_t ausrichtung);
    // Only the most recent request is taken back (a container that gives up what it just took);
    // everything else stays until the area ends.
    void freigeben(void* anfang, std::size_t bytes) noexcept;

private:
    struct Block {
        void* anfang = nullptr;
        std::size_t größe = 0;
    };

    void blockholen(std::size_t mindestens);

    std::vector<Block> blöcke_;
    std::byte* frei_ = nullptr; // next free byte of the newest block
    std::byte* ende_ = nullptr;
    std::size_t nächstegröße_ = std::size_t{64} << 10;
};

// A standard allocator over a Speicherbereich; without one it takes memory from the heap. Copies of a
// container (copy construction) always go to the heap, so no copy depends on the area of the
// original.
template <class T> class Bereichsallokator {
public:
    using value_type = T;
    using propagate_on_container_move_assignment = std::true_type;
    using propagate_on_container_swap = std::true_type;
    using propagate_on_container_copy_assignment = std::false_type;
    using is_always_equal = std::false_type;

    Bereichsallokator() noexcept = default;
    explicit Bereichsallokator(std::shared_ptr<Speicherbereich> bereich) noexcept : bereich_(std::move(bereich)) {}
    template <class U>
    Bereichsallokator(const Bereichsallokator<U>& anderer) noexcept : bereich_(anderer.bereich()) {}

    T* allocate(std::size_t anzahl) {
        if (!bereich_) return std::allocator<T>{}.allocate(anzahl);
        if (anzahl > static_cast<std::size_t>(-1) / sizeof(T)) throw std::bad_array_new_length();
        return static_cast<T*>(bereich_->anfordern(anzahl * sizeof(T), alignof(T)));
    }
    void deallocate(T* p, std::size_t anzahl) noexcept {
        if (!bereich_) return std::allocator<T>{}.deallocate(p, anzahl);
        bereich_->freigeben(p, anzahl * sizeof(T));
    }
    Bereichsallokator select_on_container_copy_construction() const noexcept { return {}; }

    const std::shared_ptr<Speicherbereich>& bereich() const noexcept { return bereich_; }

    template <class U> friend bool operator==(const Bereichsallokator& a, const Bereichsallokator<U>& b) noexcept {
        return a.bereich_ == b.bereich();
    }

private:
    std::shared_ptr<Speicherbereich> bereich_;
};

} // namespace verdanto
