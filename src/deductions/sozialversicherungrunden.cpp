#include "deductions/sozialversicherungrunden.h"

#include "basis/zahlrunden.h"

namespace verdanto {

Waehrung centregel(Waehrung betrag) {
    const Waehrung ganz = betrag.abschneiden();
    // Whole cents (nearly every amount) stay as they are: their hundredths end in 00.
    if (ganz == betrag) return ganz;
    const std::int64_t hundertstel = (betrag * 100).runden(0).roh() / Waehrung::einheit;
    if (hundertstel % 100 > 49) return ganz + Waehrung::vonganz(1);
    return ganz;
}

Waehrung produktregel(Waehrung hundertstel) {
    const std::int64_t gerundet = hundertstel.runden(0).roh() / Waehrung::einheit;
    if (gerundet % 100 > 49) hundertstel = hundertstel.abschneiden() + Waehrung::vonganz(50);
    return hundertstel / 100;
}

std::int32_t produktregelganz(std::int64_t hundertstel) {
    if (hundertstel % 100 > 49) hundertstel += 50;
    return centgerade(Waehrung::vonganz(hundertstel) / 100);
}

std::int64_t anteilcentbreit(std::int64_t basis, Waehrung satzprozent, int teiler) {
    if (teiler <= 0) throw DivisionDurchNull();
    // basis x roh / (100 x 10000): the rate's raw units are ten-thousandths of a percent.
    const __int128 nenner = static_cast<__int128>(100) * Waehrung::einheit * teiler;
    const __int128 zähler = static_cast<__int128>(basis) * satzprozent.roh();
    const __int128 betrag = zähler < 0 ? -zähler : zähler;
    // Up from half the divisor on; quotient and remainder, as twice a product near 2^126 would not fit.
    const __int128 gerundet = betrag / nenner + (betrag % nenner * 2 >= nenner ? 1 : 0);
    const __int128 ergebnis = zähler < 0 ? -gerundet : gerundet;
    if (ergebnis > INT64_MAX || ergebnis < INT64_MIN) throw Ueberlauf();
    return static_cast<std::int64_t>(ergebnis);
}

Waehrung satzausfloat(float prozent) {
    // The float times 10^4 is exact in a double (a 24-bit significand times 625 x 2^4): rounded half
    // to even in integers, as vonfloat rounds. NaN, infinities and huge values take vonfloat with
    // its checks.
    std::int64_t roh = 0;
    if (ganzgerade(static_cast<double>(prozent) * static_cast<double>(Waehrung::einheit), roh))
        return Waehrung::vonroh(roh);
    return Waehrung::vonfloat(prozent);
}

std::int32_t zehntelregel(Waehrung betrag) {
    const std::int64_t zehntel = (betrag * 10).runden(0).roh() / Waehrung::einheit;
    const std::int32_t ganz = centgerade(betrag.abschneiden());
    return zehntel % 10 > 4 ? ganz + 1 : ganz;
}

} // namespace verdanto
