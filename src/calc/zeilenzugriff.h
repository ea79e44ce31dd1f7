#pragma once
// Access to the part-time and base amounts and the flag columns of the pay lines 7 to 19 by line
// number, and the products of a cent value with a single-precision factor that these amounts are
// formed from. A line outside 7..19 throws std::out_of_range: the line numbers come from the code.

#include "basis/waehrung.h"
#include "casefiles/monatsrechnung.h"
#include "deductions/steuernrunden.h"

#include <cmath>
#include <cstdint>

namespace verdanto {

inline std::size_t zeilenplatz(int zeile) {
    return static_cast<std::size_t>(zeile - 7);
}
inline Waehrung& teilzeitbetrag(Monatsrechnung& m, int zeile) {
    return m.teilzeitbeträge.at(zeilenplatz(zeile));
}
inline Waehrung& basisbetrag(Monatsrechnung& m, int zeile) {
    return m.basisbeträge.at(zeilenplatz(zeile));
}
// The T column (-1 = reduced by the part-time factor) and the W column (-1 = counts for the special
// payment) of a line; the B column's value.
inline bool teilzeitmarkiert(const Monatsrechnung& m, int zeile) {
    return m.teispalte.at(zeilenplatz(zeile)) == -1;
}
inline bool weihnachtsmarkiert(const Monatsrechnung& m, int zeile) {
    return m.weispalte.at(zeilenplatz(zeile)) == -1;
}
inline int bruchspalte(const Monatsrechnung& m, int zeile) {
    return m.bruspalte.at(zeilenplatz(zeile));
}

// A line amount in whole cents, ties to even (as ganzcent). The rounding rules H and C leave every
// pay line whole; a whole amount needs no rounding, only the quotient.
inline std::int64_t zeilencent(Waehrung betrag) {
    if (betrag == Waehrung{}) return 0; // most lines of a month are empty
    const std::int64_t ganz = betrag.roh() / Waehrung::einheit;
    if (ganz * Waehrung::einheit == betrag.roh()) return ganz;
    return teilengerade(betrag.roh(), Waehrung::einheit);
}

// The pay lines 7 to 19 carry nothing: full, typed, part-time and base amounts.
inline void zahlzeilenleeren(Monatsrechnung& m) {
    for (int k = 7; k <= 19; ++k) {
        m.zeilenwerte.at(static_cast<std::size_t>(k)) = 0;
        m.eingabewerte.at(static_cast<std::size_t>(k)) = 0;
        teilzeitbetrag(m, k) = Waehrung{};
        basisbetrag(m, k) = Waehrung{};
    }
}

// An amount formed in double precision, as four-decimal money (nearest ten-thousandth, ties to even).
// A value that is not a number or lies beyond the money range (only garbage parameters produce one)
// gives 0.
inline constexpr std::int64_t betragsgrenze = 900'000'000'000'000; // cents; well inside the 64-bit range
inline Waehrung betragausdouble(double wert) {
    if (!std::isfinite(wert) || std::fabs(wert) > static_cast<double>(betragsgrenze)) return Waehrung{};
    return Waehrung::vondouble(wert);
}

// A cent amount times a single-precision factor, to the nearest ten-thousandth of a cent. The factor
// 1 (full time, a whole month: nearly every line of every month) gives the amount itself, as the
// double product would within the bound.
inline Waehrung faktorbetrag(std::int64_t cent, float faktor) {
    if (faktor == 1.0f)
        return cent >= -betragsgrenze && cent <= betragsgrenze ? Waehrung::vonganz(cent) : Waehrung{};
    return betragausdouble(static_cast<double>(cent) * static_cast<double>(faktor));
}
inline Waehrung faktorbetrag(Waehrung betrag, float faktor) {
    if (faktor == 1.0f) return betrag;
    if (!std::isfinite(faktor)) return Waehrung{};
    return betrag * faktor;
}

} // namespace verdanto
