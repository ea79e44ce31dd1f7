#include "basis/zahlrunden.h"

#include "basis/zahlfehler.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace verdanto {

namespace {

// std::trunc without its library call: below 2^52 through a 64-bit integer (the sign kept for -0.0),
// from 2^52 on every double is whole.
double ganzteil(double wert) {
    constexpr double ganzab = 4503599627370496.0; // 2^52
    if (!(std::fabs(wert) < ganzab)) return wert;
    return std::copysign(static_cast<double>(static_cast<std::int64_t>(wert)), wert);
}

} // namespace

double rundenhalbgerade(double wert) {
    if (wert == 0.0) return wert; // the most common value, its sign kept
    if (!std::isfinite(wert)) return wert;
    const double ganz = ganzteil(wert);
    const double rest = wert - ganz; // exact: ganz lies within a factor of two of wert
    if (std::fabs(rest) > 0.5) return ganz + (wert < 0 ? -1.0 : 1.0);
    if (std::fabs(rest) < 0.5) return ganz;
    // An exact tie: the even neighbour.
    return std::fmod(ganz, 2.0) == 0.0 ? ganz : ganz + (wert < 0 ? -1.0 : 1.0);
}

namespace {

template <typename Ganzzahl> Ganzzahl ganzzahlrunden(double wert) {
    const double gerundet = rundenhalbgerade(wert);
    if (!(gerundet >= static_cast<double>(std::numeric_limits<Ganzzahl>::min()) &&
          gerundet <= static_cast<double>(std::numeric_limits<Ganzzahl>::max())))
        throw Ueberlauf(); // also NaN
    return static_cast<Ganzzahl>(gerundet);
}

} // namespace

std::int32_t clng(double wert) {
    return ganzzahlrunden<std::int32_t>(wert);
}

std::int16_t cint(double wert) {
    return ganzzahlrunden<std::int16_t>(wert);
}

double abrunden(double wert) {
    return std::floor(wert);
}

double abschneiden(double wert) {
    return std::trunc(wert);
}

} // namespace verdanto
