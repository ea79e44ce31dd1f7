#pragma once
// Tests over the bytes of record fields, a word of eight bytes at a time: the fields are checked
// far more often than they hold what is looked for, so the words are gathered without a test each.

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace verdanto::wortweise {

// The OR of `merkmal` over the words of `n` bytes (n at least 8): four words per step over longer
// runs (the text blocks of a record), gathered apart so that the steps do not wait on each other,
// then single words, and the last eight bytes as one word that overlaps the words before.
template <class Merkmal> std::uint64_t odern(const unsigned char* p, std::size_t n, Merkmal merkmal) {
    const auto wort = [p, &merkmal](std::size_t i) {
        std::uint64_t w = 0;
        std::memcpy(&w, p + i, 8);
        return merkmal(w);
    };
    std::array<std::uint64_t, 4> oder4{};
    std::size_t i = 0;
    for (; i + 32 <= n; i += 32)
        for (std::size_t k = 0; k < 4; ++k)
            oder4[k] |= wort(i + 8 * k);
    std::uint64_t oder = (oder4[0] | oder4[1]) | (oder4[2] | oder4[3]);
    for (; i + 8 <= n; i += 8)
        oder |= wort(i);
    if (i < n) oder |= wort(n - 8);
    return oder;
}

} // namespace verdanto::wortweise
