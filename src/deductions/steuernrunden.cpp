#include "deductions/steuernrunden.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace verdanto {

namespace {

std::int64_t begrenzen(__int128 wert) {
    constexpr __int128 größter = std::numeric_limits<std::int64_t>::max();
    if (wert > größter) return std::numeric_limits<std::int64_t>::max();
    if (wert < -größter) return -std::numeric_limits<std::int64_t>::max();
    return static_cast<std::int64_t>(wert);
}

} // namespace

std::int64_t teilenabschneidenbreit(__int128 zähler, __int128 nenner) {
    if (nenner <= 0) return 0;
    return begrenzen(zähler / nenner);
}

std::int64_t teilengeradebreit(__int128 zähler, __int128 nenner) {
    if (nenner <= 0) return 0;
    __int128 quotient = zähler / nenner;
    const __int128 rest = zähler % nenner; // same sign as zähler
    const __int128 doppelt = (rest < 0 ? -rest : rest) * 2;
    const int richtung = zähler < 0 ? -1 : 1;
    if (doppelt > nenner || (doppelt == nenner && quotient % 2 != 0)) quotient += richtung;
    return begrenzen(quotient);
}

std::optional<Exaktfaktor> exaktfaktorsubnormal(float faktor) {
    if (!std::isfinite(faktor) || faktor <= 0.0f) return std::nullopt;
    int exponent = 0;
    const float mantisse = std::frexp(faktor, &exponent);                 // faktor = mantisse * 2^exponent
    const auto ganz = static_cast<__int128>(std::ldexp(mantisse, 24)); // exact: 24 bits
    const int verschiebung = exponent - 24;
    if (verschiebung < -80 || verschiebung > 40) return std::nullopt;
    Exaktfaktor f;
    if (verschiebung >= 0) {
        f.zähler = ganz << verschiebung;
    } else {
        f.zähler = ganz;
        f.nenner = static_cast<__int128>(1) << -verschiebung;
    }
    return f;
}

} // namespace verdanto
