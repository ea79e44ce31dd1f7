#pragma once
// A minimum-net table file for the tests: `n` records of five 32-bit little-endian cent amounts,
// every field `wert` cents.

#include <cstdint>
#include <filesystem>
#include <fstream>

namespace verdanto::test {

inline void mindestnettodateischreiben(const std::filesystem::path& pfad, int n, std::int32_t wert) {
    std::ofstream aus(pfad, std::ios::binary);
    for (int i = 0; i < n * 5; ++i)
        for (int b = 0; b < 4; ++b)
            aus.put(static_cast<char>(static_cast<std::uint32_t>(wert) >> (8 * b)));
}

} // namespace verdanto::test
