#pragma once
// The five years the program serves. Record numbers of the yearly files count from the first.

#include <cstdint>

namespace verdanto {

inline constexpr std::int16_t programmjahr1 = 2016;
inline constexpr std::int16_t programmjahr2 = 2017;
inline constexpr std::int16_t programmjahr3 = 2018;
inline constexpr std::int16_t programmjahr4 = 2019;
inline constexpr std::int16_t programmjahr5 = 2020;
inline constexpr int programmjahranzahl = 5;

inline constexpr bool istprogrammjahr(int jahr) {
    return jahr >= programmjahr1 && jahr <= programmjahr5;
}

// Layers of a year: each holds a complete copy of all cases.
inline constexpr int ebeneinfo = 0;
inline constexpr int ebeneplan = 1;
inline constexpr int ebenereal = 2;

// Case numbers are 16-bit on file.
inline constexpr int höchstefallzahl = 32767;

} // namespace verdanto
