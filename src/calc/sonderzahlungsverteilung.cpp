// Which procedure fills the special-payment lines 17 to 19 of a month, and which take the typed
// amount: by employment relation, state and month.

#include "basis/zahlrunden.h"
#include "calc/festbetraege.h"
#include "calc/sonderzahlungen.h"
#include "calc/sonderzahlungslesen.h"
#include "tariffs/tarifrunden.h"

namespace verdanto {

namespace {

constexpr int april = 3;
constexpr int juli = 6;
constexpr int november = 10;
constexpr int dezember = 11;

// A base of this size or more is not a monthly pay.
const Waehrung septembergrenze = Waehrung::vonganz(10000000);

void beamte(Monatslauf& lauf) {
    const int land = lauf.land();
    if (land == 0 || land == 16) {
        if (lauf.wahl(17) == 7) {
            lauf.zw(17) = lauf.ew(17);
        } else {
            lauf.zw(17) = 0;
            lauf.ew(17) = 0;
        }
    } else if (land >= 1 && land <= 15) {
        if (lauf.wahl(18) < 7) {
            gruppenspaltesetzen(lauf);
            sonderzahlungssatzladen(lauf);
            sonderzahlungberechnen(lauf);
        } else {
            lauf.zw(17) = lauf.ew(17);
            lauf.zw(18) = lauf.ew(18);
        }
    }
}

void tarifbeschäftigte(Monatslauf& lauf) {
    const int r = lauf.dienstverhältnis();
    // The typed amount: option 1 for relation 22, option 7 for the others.
    const int eigeneroption = r == 22 ? 1 : 7;
    if (lauf.monatsindex() == november) {
        if (lauf.wahl(18) == eigeneroption) {
            lauf.zw(18) = lauf.ew(18);
        } else {
            jahressonderzahlungberechnen(lauf);
        }
    } else if (lauf.wahl(18) == 7) {
        lauf.zw(18) = lauf.ew(18);
    }
}

void verteilen(Monatslauf& lauf) {
    const int r = lauf.dienstverhältnis();
    if (r >= 0 && r <= 5) {
        beamte(lauf);
    } else if (r == 6 || (r >= 8 && r <= 24) || r == 26) {
        tarifbeschäftigte(lauf);
    } else if (r == 25) {
        lauf.zw(18) = lauf.ew(18);
    } else if (r == 27) {
        lauf.zw(18) = 0;
    }
}

// Months in which line 17 pays nothing whatever the payment rules computed.
void zeile17jahresregeln(Monatslauf& lauf) {
    const int r = lauf.dienstverhältnis();
    const int land = lauf.land();
    const int m = lauf.monatsindex();
    if (land == 7 && (r == 11 || r == 17 || r == 19) && m == april && lauf.wahl(17) == 0) lauf.zw(17) = 0;
    if (land == 15 && r == 0 && m == juli && lauf.wahl(5) < 14) lauf.zw(17) = 0;
    if (land == 15 && r == 5 && m == juli && lauf.wahl(5) < 3) lauf.zw(17) = 0;
}

void urlaubsgeldundzeile17(Monatslauf& lauf) {
    const int r = lauf.dienstverhältnis();
    const int wahl17 = lauf.wahl(17);
    if (r == 8 || r == 9) {
        if (wahl17 > 0) {
            lauf.zw(17) = lauf.ew(17);
        } else if (lauf.monatsindex() == juli) {
            urlaubsgeldsetzen(lauf);
        }
    } else if (r == 25) {
        lauf.zw(17) = lauf.ew(17);
    } else if (r >= 0 && r <= 7) {
        if (wahl17 > 0) lauf.zw(17) = lauf.ew(17);
    } else if ((r >= 10 && r <= 24) || r == 26 || r == 27) {
        if (wahl17 == 1) lauf.zw(17) = lauf.ew(17);
    }
}

// Line 19 in December: 6 % of the September base for relations 12 to 15; nothing for some pay
// groups of relations 11 and 13.
void zeile19dezember(Monatslauf& lauf) {
    if (lauf.monatsindex() != dezember || lauf.wahl(19) != 1) return;
    const int r = lauf.dienstverhältnis();
    const int gruppe = lauf.wahl(5);
    if (r == 11) {
        if ((gruppe >= 0 && gruppe <= 14) || (gruppe >= 20 && gruppe <= 25)) lauf.zw(19) = 0;
    } else if (r >= 12 && r <= 15) {
        const Waehrung basis = septemberbasislesen(lauf);
        lauf.zw(19) = auf32(anteilrunden(basis.roh(), 6, 100 * Waehrung::einheit));
        if (r == 13 && gruppe >= 15 && gruppe <= 19) lauf.zw(19) = 0;
    }
}

} // namespace

Waehrung septemberbasisbilden(int dienstverhältnis, int zeile9wahl, Waehrung basis7, Waehrung basis9) {
    if (dienstverhältnis < 11 || dienstverhältnis > 16) return Waehrung{};
    const Waehrung basis = zeile9wahl < 3 ? basis7 + basis9 : basis7;
    if (basis >= septembergrenze || basis < Waehrung{}) return Waehrung{};
    return basis;
}

Waehrung septemberbasislesen(Monatslauf& lauf) {
    // The stored September of this case, in a buffer of its own: never another case's September.
    const Monatssatz& september = fallmonatlesen(lauf, 9);
    return septemberbasisbilden(september.auswahlelement(4), september.auswahlelement(9),
                                Waehrung::vonganz(september.zusatzleistungen[0]),
                                Waehrung::vonganz(september.zusatzleistungen[2]));
}

void sonderzahlungenverteilen(Monatslauf& lauf) {
    verteilen(lauf);
    zeile17jahresregeln(lauf);
    urlaubsgeldundzeile17(lauf);
    zeile19dezember(lauf);
}

} // namespace verdanto
