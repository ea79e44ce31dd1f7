#include "calc/zeilenbetraege.h"

namespace verdanto {

namespace {

// The tenths of a cent that a line brings into the carried sum.
float zehntel(Waehrung betrag, Zehntelart art) {
    const Waehrung ganz = betrag.abschneiden();
    if (art == Zehntelart::nachkomma) return ((betrag - ganz) * 10).alsfloat();
    // The tenths rounded to a whole number, ties to even, counted from the whole cents down: 0.96
    // cents bring 10 tenths (a whole cent), not 0.
    const std::int64_t gerundet = (betrag * 10).runden(0).roh() / Waehrung::einheit;
    return static_cast<float>(gerundet - 10 * (ganz.roh() / Waehrung::einheit));
}

} // namespace

void regelcrunden(std::span<Waehrung> beträge, Zehntelart art) {
    float summe = 0.0f;
    for (Waehrung& betrag : beträge) {
        // Most lines of a month are empty: no division for them. Most others are whole.
        if (betrag == Waehrung{} || regelcganz(betrag)) continue;
        const float t = zehntel(betrag, art);
        const Waehrung ganz = betrag.abschneiden();
        summe += t;
        if ((t > 4.0f && summe > 4.0f) || summe > 5.0f) {
            betrag = ganz + Waehrung::vonganz(1);
            summe -= 10.0f;
        } else {
            betrag = ganz;
        }
    }
}

} // namespace verdanto
