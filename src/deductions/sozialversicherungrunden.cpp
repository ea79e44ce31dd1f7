#include "deductions/sozialversicherungrunden.h"

#include "basis/zahlrunden.h"

namespace verdanto {

std::int32_t centgerade(Waehrung betrag) {
    return betrag.clng();
}

std::int32_t centgerade(double betrag) {
    return clng(betrag);
}

Waehrung centregel(Waehrung betrag) {
    const std::int64_t hundertstel = (betrag * 100).runden(0).roh() / Waehrung::einheit;
    const Waehrung ganz = betrag.abschneiden();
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

std::int32_t zehntelregel(Waehrung betrag) {
    const std::int64_t zehntel = (betrag * 10).runden(0).roh() / Waehrung::einheit;
    const std::int32_t ganz = centgerade(betrag.abschneiden());
    return zehntel % 10 > 4 ? ganz + 1 : ganz;
}

} // namespace verdanto
