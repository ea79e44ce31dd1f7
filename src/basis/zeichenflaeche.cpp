#include "basis/zeichenflaeche.h"

#include <algorithm>

namespace verdanto {

Farbe Farbe::auszahl(std::int32_t wert) {
    const auto w = static_cast<std::uint32_t>(wert);
    return {static_cast<std::uint8_t>(w & 0xFF), static_cast<std::uint8_t>(w >> 8 & 0xFF),
            static_cast<std::uint8_t>(w >> 16 & 0xFF)};
}

std::int32_t Farbe::zahl() const {
    return rot | gruen << 8 | blau << 16;
}

Farbe rgb(int rot, int gruen, int blau) {
    auto kanal = [](int w) { return static_cast<std::uint8_t>(std::clamp(w, 0, 255)); };
    return {kanal(rot), kanal(gruen), kanal(blau)};
}

} // namespace verdanto
