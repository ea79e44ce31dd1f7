// Base amounts of the pay lines 7 to 19 (what the month pays), the gross of line 22 and the line
// amounts 7 to 19.

#include "basis/auswahl.h"
#include "calc/zeilenbetraege.h"

#include "calc/gruppenspalte.h"
#include "calc/sonderzahlungen.h"
#include "calc/zeilenzugriff.h"
#include "deductions/steuernlauf.h"

#include <algorithm>
#include <tuple>

namespace verdanto {

namespace {

Waehrung hälfte(Waehrung betrag) {
    return betrag / 2;
}

// The part-time amount reduced by the partial-month factor when the B column is 1.
Waehrung teilmonatsanteil(Monatsrechnung& m, int zeile, float g) {
    const Waehrung tzb = teilzeitbetrag(m, zeile);
    return bruchspalte(m, zeile) == 1 ? faktorbetrag(tzb, g) : tzb;
}

// Part-time retirement, relations below 8: line 8 with a level from 1 to 10 splits off the part
// equal to tariff column 15.
void zeile8beamtenphase(Monatslauf& lauf, Waehrung tzb, Waehrung& bb, std::int32_t tw15, float f, float g) {
    const auto geteilt = [&] {
        lauf.stand.ortszuschlagteilung = 1;
        return tzb - Waehrung::vonganz(tw15) + faktorbetrag(tw15, g);
    };
    switch (lauf.wahl(3)) {
    case 1:
        bb = geteilt();
        break;
    case 2:
        bb = f > 0.499999f ? geteilt() : faktorbetrag(tzb, g);
        break;
    case 0:
    case 3:
        bb = faktorbetrag(tzb, g);
        break;
    default:
        break;
    }
}

// Part-time retirement, relations from 8.
void zeile8tarifphase(Monatslauf& lauf, Waehrung tzb, Waehrung& bb, std::int32_t tw15, float f, float g) {
    const Waehrung tw15f = faktorbetrag(tw15, f);
    switch (lauf.wahl(3)) {
    case 0:
        bb = faktorbetrag(tzb, g);
        break;
    case 1:
    case 3:
        if (f < 1.0f) {
            bb = faktorbetrag(tzb, g);
        } else {
            bb = tzb - tw15f + faktorbetrag(tw15, g);
            lauf.stand.ortszuschlagteilung = 1;
        }
        break;
    case 2:
        if (f < 1.0f) {
            bb = faktorbetrag(faktorbetrag(tzb - tw15f, f), g) + faktorbetrag(tw15f, g);
            lauf.stand.ortszuschlagteilung = 1;
        } else if (f == 1.0f) {
            bb = hälfte(Waehrung::vonganz(tw15)) + (tzb - Waehrung::vonganz(tw15));
        }
        break;
    default:
        break;
    }
}

// Line 8 in part-time retirement: levels outside 1 to 10 by the partial-month factor.
void zeile8atzphase(Monatslauf& lauf, float f, float g) {
    Monatsrechnung& m = lauf.rechnung();
    const Waehrung tzb = teilzeitbetrag(m, 8);
    Waehrung& bb = basisbetrag(m, 8);
    const std::int32_t tw15 = tarifspalte(lauf.stand.tarif.tarifwerte, 15);
    if (!zwischen(lauf.wahl(8), 1, 10))
        bb = faktorbetrag(tzb, g);
    else if (lauf.dienstverhältnis() < 8)
        zeile8beamtenphase(lauf, tzb, bb, tw15, f, g);
    else
        zeile8tarifphase(lauf, tzb, bb, tw15, f, g);
}

// Option 2 or 3 of line 22: the phases of part-time retirement.
void basisbeträgeatzphase(Monatslauf& lauf, float f, float g) {
    Monatsrechnung& m = lauf.rechnung();
    const int r = lauf.dienstverhältnis();
    if (r < 8) {
        basisbetrag(m, 7) = teilmonatsanteil(m, 7, g);
        zeile8atzphase(lauf, f, g);
        for (int k : {9, 10, 11, 12, 13, 14, 16})
            basisbetrag(m, k) = teilmonatsanteil(m, k, g);
        basisbetrag(m, 15) = hälfte(Waehrung::vonganz(lauf.zw(15)));
        const Waehrung tzb17 = teilzeitbetrag(m, 17);
        basisbetrag(m, 17) = bruchspalte(m, 17) == 0 ? tzb17 : hälfte(tzb17);
        if (lauf.wahl(18) == 7) {
            const bool markiert = teilzeitmarkiert(m, 18);
            if (lauf.monatsindex() == 1 && lauf.land() == 4 && markiert) {
                teilzeitbetrag(m, 18) = Waehrung::vonganz(lauf.zw(18));
                basisbetrag(m, 18) = teilzeitbetrag(m, 18);
            } else {
                basisbetrag(m, 18) = markiert ? hälfte(teilzeitbetrag(m, 18)) : teilzeitbetrag(m, 18);
            }
        } else {
            gruppenspaltesetzen(lauf);
            zeile17basisberechnen(lauf);
        }
        basisbetrag(m, 19) = teilmonatsanteil(m, 19, g);
        return;
    }
    // Categories "A" to "E" (0 to 4) of the B column are halved, the others taken in full.
    const auto kategorie = [&](int k) {
        const Waehrung tzb = teilzeitbetrag(m, k);
        return bruchspalte(m, k) < 5 ? hälfte(tzb) : tzb;
    };
    basisbetrag(m, 7) = kategorie(7);
    zeile8atzphase(lauf, f, g);
    for (int k = 9; k <= 17; ++k)
        basisbetrag(m, k) = kategorie(k);
    if (lauf.monatsindex() == 10) {
        if (lauf.wahl(18) == 7)
            basisbetrag(m, 18) = teilzeitbetrag(m, 18);
        else
            sonderzahlungsbasisberechnen(lauf);
    } else {
        basisbetrag(m, 18) = Waehrung{};
    }
    basisbetrag(m, 19) = kategorie(19);
}

// Every other option of line 22: the partial-month factor where the B column says so.
void basisbeträgeteilmonat(Monatslauf& lauf, float f, float g) {
    Monatsrechnung& m = lauf.rechnung();
    const int r = lauf.dienstverhältnis();
    for (int k = 7; k <= 17; ++k)
        basisbetrag(m, k) = teilmonatsanteil(m, k, g);

    Waehrung& bb18 = basisbetrag(m, 18);
    const Waehrung tzb18 = teilzeitbetrag(m, 18);
    if (zwischen(r, 0, 7)) {
        bb18 = lauf.wahl(21) == 3 ? tzb18 : teilmonatsanteil(m, 18, g);
    } else if (zwischen(r, 8, 24) || r == 26) {
        if (lauf.monatsindex() == 10) {
            if (lauf.wahl(18) == 7)
                bb18 = bruchspalte(m, 18) == 1 ? faktorbetrag(faktorbetrag(lauf.ew(18), f), g) : tzb18;
            else
                sonderzahlungsbasisberechnen(lauf);
        } else {
            bb18 = bruchspalte(m, 18) == 0 ? tzb18 : faktorbetrag(tzb18, g);
        }
    } else if (r == 27) {
        lauf.zw(18) = 0;
    } else {
        // Relation 25 and the relations without a rule of their own.
        bb18 = teilmonatsanteil(m, 18, g);
    }
    basisbetrag(m, 19) = teilmonatsanteil(m, 19, g);
}

} // namespace

void basisbeträgeberechnen(Monatslauf& lauf) {
    Monatsrechnung& m = lauf.rechnung();
    const float f = lauf.stand.teilzeitfaktor;
    const float g = lauf.stand.teilmonatsfaktor;
    const int r = lauf.dienstverhältnis();

    if (lauf.wahl(22) == 2 || lauf.wahl(22) == 3)
        basisbeträgeatzphase(lauf, f, g);
    else
        basisbeträgeteilmonat(lauf, f, g);

    // Rule C and the gross of line 22 in one pass (the gross is of use only with pay).
    Regelc regelc(Zehntelart::produkt);
    std::int64_t brutto = 0;
    for (Waehrung& betrag : m.basisbeträge) {
        betrag = regelc.runden(betrag);
        brutto += zeilencent(betrag);
    }
    lauf.zw(46) = 0;

    // Leave without pay (option 3 of line 1).
    if (zwischen(r, 0, 26) && lauf.wahl(1) == 3) {
        zahlzeilenleeren(m);
        for (int k = 20; k <= 22; ++k)
            lauf.zw(k) = 0;
        for (int k = 7; k <= 19; ++k)
            lauf.stand.zeilenbeträge.at(static_cast<std::size_t>(k)) = Waehrung{};
        return;
    }

    // The line amounts 7 to 19 are the base amounts, as one block.
    static_assert(std::tuple_size_v<decltype(m.basisbeträge)> == 13);
    std::copy(m.basisbeträge.begin(), m.basisbeträge.end(), lauf.stand.zeilenbeträge.begin() + 7);
    lauf.zw(22) = auf32(brutto);
}

} // namespace verdanto
