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

Waehrung Regelc::schritt(Waehrung betrag) {
    const float t = zehntel(betrag, art_);
    const Waehrung ganz = betrag.abschneiden();
    summe_ += t;
    if ((t > 4.0f && summe_ > 4.0f) || summe_ > 5.0f) {
        summe_ -= 10.0f;
        return ganz + Waehrung::vonganz(1);
    }
    return ganz;
}

void regelcrunden(std::span<Waehrung> beträge, Zehntelart art) {
    Regelc c(art);
    for (Waehrung& betrag : beträge)
        betrag = c.runden(betrag);
}

} // namespace verdanto
