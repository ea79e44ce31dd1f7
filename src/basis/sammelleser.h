#pragma once
// Reads pieces of several open files with one request to the kernel, where it offers a submission
// queue for that (io_uring). A case's records lie in thirteen files; each read of its own is a system
// call, and on a virtual machine the call costs several times the copying it does. Without the queue
// (an older kernel, a system that has it switched off, no memory left) the reader is not ready and
// every caller reads piece by piece as before.
//
// What the kernel writes lands in the reader's own buffer, and a batch returns only when every piece
// has been answered; should the queue fail with pieces still under way, the reader gives up its
// buffer to them and is never used again.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

namespace verdanto {

struct Leseauftrag {
    int fd = -1;
    std::uint64_t anfang = 0;
    std::size_t laenge = 0;
    // After a batch that was answered: the bytes read, fewer where the file ends within the piece,
    // none after an error. Valid until the next batch of the same reader.
    std::span<const std::uint8_t> gelesen;
};

class Sammelleser {
public:
    static constexpr std::size_t hoechstzahl = 16;

    Sammelleser() noexcept;
    ~Sammelleser();
    Sammelleser(const Sammelleser&) = delete;
    Sammelleser& operator=(const Sammelleser&) = delete;

    bool bereit() const noexcept;

    // Reads every piece of `auftraege` (at most hoechstzahl) with one request. False when the batch
    // could not be handed to the kernel: then no piece holds an answer and the caller reads them
    // itself.
    bool lesen(std::span<Leseauftrag> auftraege) noexcept;

private:
    struct Ring;
    std::unique_ptr<Ring> ring_;
};

} // namespace verdanto
