#pragma once
// Part-time and base amounts of the pay lines 7 to 19 with their two rounding rules, and the sums
// of lines 20 to 22.

#include "basis/waehrung.h"
#include "calc/monatsstand.h"

#include <cstdint>
#include <limits>
#include <span>

namespace verdanto {

// Rule H: half up by the first decimal for positive amounts, negative amounts cut toward zero.
inline Waehrung regelhrunden(Waehrung x) {
    // Most lines of a month are empty.
    if (x == Waehrung{}) return x;
    const std::int64_t zehntel = x.roh() / (Waehrung::einheit / 10); // 10 x, cut toward zero
    const std::int64_t ganz = zehntel / 10;                          // x cut toward zero
    return Waehrung::vonganz(zehntel % 10 > 4 ? ganz + 1 : ganz);
}

// Rule C: carry rounding over a run of amounts. A running sum of tenths of a cent is carried from
// amount to amount; an amount goes up to the next cent when its own tenths are above 4 and the sum
// above 4, or the sum above 5 (the sum then drops by 10), otherwise it is cut to whole cents.
// The tenths of an amount: `nachkomma` its fraction times ten as a single-precision value (0.37
// cents give 3.7; the part-time amounts); `produkt` ten times the amount rounded to a whole number
// (ties to even) less ten times its whole cents (0.37 gives 4, 0.96 gives 10; the base amounts).
enum class Zehntelart { nachkomma, produkt };
void regelcrunden(std::span<Waehrung> beträge, Zehntelart art);

// An amount that rule C leaves as it is, whatever sum is carried to it: a whole amount brings 0
// tenths, so the step leaves it and the carried sum as they are (the sum never exceeds 5 after a
// step: one that takes it above 5 takes 10 off, and a line brings at most 10 tenths). Beyond a tenth
// of the range the full step runs, as it is the one that reports the overflow of the tenths.
inline bool regelcganz(Waehrung betrag) {
    constexpr std::int64_t grenze = std::numeric_limits<std::int64_t>::max() / 10;
    return betrag.roh() % Waehrung::einheit == 0 && betrag.roh() <= grenze && betrag.roh() >= -grenze;
}

// Rule C one amount after the other, for a pass over the run that does more with each amount
// (regelcrunden is this over a whole run).
class Regelc {
public:
    explicit Regelc(Zehntelart art) : art_(art) {}
    Waehrung runden(Waehrung betrag) {
        // Most lines of a month are empty: no division for them. Most others are whole.
        if (betrag == Waehrung{} || regelcganz(betrag)) return betrag;
        return schritt(betrag);
    }

private:
    Waehrung schritt(Waehrung betrag);

    Zehntelart art_;
    float summe_ = 0.0f;
};

// Steps 6 to 9 of the cycle: clearing for leave without pay, part-time amounts, sums 20 and 21,
// base amounts, gross of line 22, the second clearing and the line amounts 7 to 19.
void teilzeitbeträgeberechnen(Monatslauf& lauf);
void basisbeträgeberechnen(Monatslauf& lauf);

} // namespace verdanto
