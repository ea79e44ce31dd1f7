#pragma once
// A fresh record holds blanks in its text fields and zeros elsewhere; text fields kept as bytes
// start out blank as well.

#include "basis/textfeld.h"

#include <cstddef>

namespace verdanto {

template <std::size_t N> constexpr Bytefeld<N> leerbytes() {
    Bytefeld<N> feld{};
    feld.fill(static_cast<std::uint8_t>(' '));
    return feld;
}

} // namespace verdanto
