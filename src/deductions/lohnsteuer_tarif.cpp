// The income-tax tariff and the annual tax, for the general decimal class, and the tariff of each
// named year.

#include "deductions/lohnsteuer_tarif.h"

namespace verdanto {

namespace {

const Tarifzonen& tarifvon(int jahr) {
    return jahresparameterfinden(jahr)->tarif;
}

} // namespace

void UPTAB16(Lohnsteuerzustand& z) {
    lohnsteuerintern::tarifanwenden(z, tarifvon(2016));
}
void UPTAB17(Lohnsteuerzustand& z) {
    lohnsteuerintern::tarifanwenden(z, tarifvon(2017));
}
void UPTAB18(Lohnsteuerzustand& z) {
    lohnsteuerintern::tarifanwenden(z, tarifvon(2018));
}
void UPTAB19(Lohnsteuerzustand& z) {
    lohnsteuerintern::tarifanwenden(z, tarifvon(2019));
}
void UPTAB20(Lohnsteuerzustand& z) {
    lohnsteuerintern::tarifanwenden(z, tarifvon(2020));
}

VERDANTO_LOHNSTEUER_EXAKT(UPTAB);
VERDANTO_LOHNSTEUER_EXAKT(UPMLST);
VERDANTO_LOHNSTEUER_EXAKT(lohnsteuerintern::tarifgrundlagebilden);
VERDANTO_LOHNSTEUER_EXAKT(MST5_6);
VERDANTO_LOHNSTEUER_EXAKT(UP5_6);

} // namespace verdanto
