// Part-time amounts of the pay lines 7 to 19 and the sums of lines 20 and 21.

#include "calc/zeilenbetraege.h"

#include "basis/auswahl.h"
#include "calc/gruppenspalte.h"
#include "calc/sonderzahlungen.h"
#include "calc/zeilenzugriff.h"
#include "deductions/steuernlauf.h"

namespace verdanto {

namespace {

// The amount of a line reduced by the part-time factor when its T column is marked.
Waehrung teilzeitanteil(Monatsrechnung& m, int zeile, std::int32_t betrag, float f) {
    return teilzeitmarkiert(m, zeile) ? faktorbetrag(betrag, f) : Waehrung::vonganz(betrag);
}

// Line 8 with its T column marked. The split rules reduce only the part of the family or local
// allowance that equals tariff column 15 and take the rest in full.
void zeile8teilzeit(Monatslauf& lauf, float f) {
    Monatsrechnung& m = lauf.rechnung();
    Waehrung& tzb = teilzeitbetrag(m, 8);
    const int r = lauf.dienstverhältnis();
    const std::int32_t zw8 = lauf.zw(8);
    const std::int32_t tw15 = tarifspalte(lauf.stand.tarif.tarifwerte, 15);
    const auto geteilt = [&] {
        lauf.stand.ortszuschlagteilung = 1;
        return Waehrung::vonganz(std::int64_t{zw8} - tw15) + faktorbetrag(tw15, f);
    };
    const bool teilungsfähig = zwischen(r, 0, 4) || zwischen(r, 6, 9);
    if (teilungsfähig && zwischen(lauf.wahl(8), 8, 13)) {
        if (lauf.wahl(21) == 3) {
            tzb = faktorbetrag(zw8, f);
        } else {
            switch (lauf.wahl(3)) {
            case 0:
            case 4:
            case 5:
                tzb = faktorbetrag(zw8, f);
                break;
            case 1:
                tzb = geteilt();
                break;
            case 2:
                tzb = f > 0.499999f ? geteilt() : faktorbetrag(zw8, f);
                break;
            case 3:
                if (f > 0.49999f) {
                    tzb = faktorbetrag(zw8, f);
                } else {
                    tzb = faktorbetrag(lauf.ew(8), f);
                    lauf.stand.ortszuschlagteilung = 1;
                }
                break;
            default:
                break;
            }
        }
        // In state 11 a fixed amount per level of line 8 is never reduced.
        if (lauf.land() == 11 && r < 5) {
            const std::int64_t fest = std::int64_t{lauf.wahl(8) - 7} * 546;
            tzb = tzb + Waehrung::vonganz(fest) - faktorbetrag(fest, f);
        }
    } else if (teilungsfähig || r == 5 || zwischen(r, 10, 27) || zwischen(r, 33, 37)) {
        tzb = faktorbetrag(zw8, f);
    }
}

// Lines 17 and 18 (special payments) by relation.
void sonderzeilenteilzeit(Monatslauf& lauf, float f) {
    Monatsrechnung& m = lauf.rechnung();
    Waehrung& tzb17 = teilzeitbetrag(m, 17);
    Waehrung& tzb18 = teilzeitbetrag(m, 18);
    tzb17 = Waehrung{};
    tzb18 = Waehrung{};
    const int r = lauf.dienstverhältnis();
    if (zwischen(r, 0, 7)) {
        if (f == 1.0f) {
            tzb17 = Waehrung::vonganz(lauf.zw(17));
            tzb18 = Waehrung::vonganz(lauf.zw(18));
            return;
        }
        gruppenspaltesetzen(lauf);
        zeilenbasenberechnen(lauf);
        if (lauf.wahl(17) == 7)
            tzb17 = teilzeitmarkiert(m, 17) ? faktorbetrag(lauf.zw(17), f) : Waehrung::vonganz(lauf.ew(17));
        if (lauf.wahl(18) == 7)
            tzb18 = teilzeitmarkiert(m, 18) ? faktorbetrag(lauf.zw(18), f) : Waehrung::vonganz(lauf.ew(18));
    } else if (zwischen(r, 8, 24) || r == 26) {
        tzb17 = teilzeitanteil(m, 17, lauf.zw(17), f);
        if (lauf.monatsindex() == 10) {
            const bool eigenerbetrag = r == 22 ? lauf.wahl(18) == 1 : lauf.wahl(18) == 7;
            if (eigenerbetrag)
                tzb18 = teilzeitanteil(m, 18, lauf.ew(18), f);
            else
                vormonatesummieren(lauf);
        }
    } else if (r == 25) {
        tzb17 = teilzeitanteil(m, 17, lauf.zw(17), f);
        tzb18 = teilzeitanteil(m, 18, lauf.zw(18), f);
    } else if (r == 27) {
        lauf.zw(18) = 0;
    }
}

void teilzeitbeträgesetzen(Monatslauf& lauf, float f) {
    Monatsrechnung& m = lauf.rechnung();
    const int r = lauf.dienstverhältnis();

    teilzeitbetrag(m, 7) = regelhrunden(teilzeitanteil(m, 7, lauf.zw(7), f));
    lauf.stand.ortszuschlagteilung = 0;

    if (teilzeitmarkiert(m, 8))
        zeile8teilzeit(lauf, f);
    else
        teilzeitbetrag(m, 8) = r == 27 ? Waehrung{} : Waehrung::vonganz(lauf.zw(8));
    teilzeitbetrag(m, 8) = regelhrunden(teilzeitbetrag(m, 8));

    for (int k = 9; k <= 14; ++k)
        teilzeitbetrag(m, k) = teilzeitanteil(m, k, lauf.zw(k), f);
    teilzeitbetrag(m, 9) = regelhrunden(teilzeitbetrag(m, 9));
    teilzeitbetrag(m, 10) = regelhrunden(teilzeitbetrag(m, 10));

    // Extra-work pay and tax-free supplements are paid as entered.
    for (int k = 15; k <= 16; ++k) {
        teilzeitbetrag(m, k) = Waehrung::vonganz(lauf.zw(k));
        basisbetrag(m, k) = Waehrung::vonganz(lauf.zw(k));
    }

    sonderzeilenteilzeit(lauf, f);
    if (lauf.wahl(18) == 7) teilzeitbetrag(m, 18) = teilzeitanteil(m, 18, lauf.zw(18), f);
    teilzeitbetrag(m, 18) = regelhrunden(teilzeitbetrag(m, 18));

    teilzeitbetrag(m, 19) = teilzeitanteil(m, 19, lauf.zw(19), f);

    // With the factor 1 lines 11 to 17 and 19 hold whole cents of 32-bit values (teilzeitanteil,
    // vonganz) and line 18 is rounded by rule H: rule C would leave every one of them as it is
    // (regelcganz), unless line 18 lies beyond the range its full step handles.
    if (f != 1.0f || !regelcganz(teilzeitbetrag(m, 18)))
        regelcrunden(std::span<Waehrung>(m.teilzeitbeträge).subspan(zeilenplatz(11), 9),
                     Zehntelart::nachkomma);
}

void teilzeitsummenbilden(Monatslauf& lauf, float f) {
    Monatsrechnung& m = lauf.rechnung();
    std::int64_t voll = 0;
    for (int k = 7; k <= 19; ++k)
        voll += lauf.zw(k);
    lauf.zw(20) = auf32(voll);

    // The whole cents of each line, kept in the calculation values 48 to 60 and summed once.
    std::int64_t teilzeit = 0;
    for (int k = 7; k <= 19; ++k) {
        const std::int64_t cent = zeilencent(teilzeitbetrag(m, k));
        m.monatsrechenwerte.at(static_cast<std::size_t>(41 + k)) = auf32(cent);
        teilzeit += cent;
    }
    if (f == 1.0f)
        lauf.zw(21) = lauf.zw(20);
    else
        lauf.zw(21) = f > 0.0f ? auf32(teilzeit) : 0;
}

} // namespace

void teilzeitbeträgeberechnen(Monatslauf& lauf) {
    // Leave without pay (option 3 of line 1).
    if (lauf.dienstverhältnis() == 0 && lauf.wahl(1) == 3) zahlzeilenleeren(lauf.rechnung());
    const float f = lauf.stand.teilzeitfaktor;
    teilzeitbeträgesetzen(lauf, f);
    teilzeitsummenbilden(lauf, f);
}

} // namespace verdanto
