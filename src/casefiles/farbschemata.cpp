#include "casefiles/jahresvorgaben.h"

namespace verdanto {

namespace {

// A colour as the colour table stores it: red + 256 * green + 65536 * blue.
constexpr std::int32_t farbe(std::uint32_t rgb) {
    const std::uint32_t rot = (rgb >> 16) & 0xFF;
    const std::uint32_t gruen = (rgb >> 8) & 0xFF;
    const std::uint32_t blau = rgb & 0xFF;
    return static_cast<std::int32_t>(rot + 256 * gruen + 65536 * blau);
}

constexpr std::int32_t behalten = -1; // the entry keeps its value

constexpr std::uint32_t schemata[5][17] = {
    {0xFFFFFF, 0xECFFEC, 0xE1FFE6, 0xDEFFDE, 0xC8FFCD, 0xB4FFB7, 0xFFFFFF, 0xF3FFFF, 0xDDFFFF, 0xD5F7F7,
     0xCAECEC, 0xE5E5E5, 0xE5E5E5, 0xE0E0E0, 0xE0E0E0, 0xE0E0E0, 0xE0E0E0},
    {0xEEFFDD, 0xEEFFDD, 0xEEFFDD, 0xEEFFDD, 0xEEFFDD, 0xEEFFDD, 0xEEFFDD, 0xEEFFDD, 0xEEFFDD, 0xEEFFDD,
     0xEEFFDD, 0xE5E5E5, 0xE5E5E5, 0xE0E0E0, 0xE0E0E0, 0xE0E0E0, 0xE0E0E0},
    {0xFFFFC0, 0xFFFFC0, 0xFFFFC0, 0xFFFFC0, 0xFFFFC0, 0xFFFFC0, 0xFFFFC0, 0xFFFFC0, 0xFFFFC0, 0xFFFFC0,
     0xFFFFC0, 0xE5E5E5, 0xE5E5E5, 0xFFFFFFFF, 0xE0E0E0, 0xFFFFFFFF, 0xE0E0E0},
    {0xF5F4FF, 0xF5F4FF, 0xF5F4FF, 0xF5F4FF, 0xF5F4FF, 0xF5F4FF, 0xF5F4FF, 0xF5F4FF, 0xF5F4FF, 0xF5F4FF,
     0xF5F4FF, 0xD9D9FF, 0xD9D9FF, 0xD9D9FF, 0xD9D9FF, 0xD9D9FF, 0xD9D9FF},
    {0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF,
     0xFFFFFF, 0xE5E5E5, 0xE5E5E5, 0xE0E0E0, 0xE0E0E0, 0xE0E0E0, 0xE0E0E0},
};
constexpr std::int32_t rahmenstile[5] = {1, 0, 0, 0, 0};

} // namespace

void farbvorschlagladen(std::array<std::int32_t, 18>& farbtabelle, int schema) {
    if (schema < 0 || schema > 4) return;
    for (std::size_t i = 0; i < 17; ++i) {
        const std::uint32_t rgb = schemata[schema][i];
        if (static_cast<std::int32_t>(rgb) == behalten) continue;
        farbtabelle[i] = farbe(rgb);
    }
    farbtabelle[17] = rahmenstile[schema];
}

} // namespace verdanto
