#include "assistants/parttimeretirement/tvatzergebnis.h"

#include "assistants/parttimeretirement/atzrunden.h"

#include <algorithm>

namespace verdanto {

namespace {

constexpr std::size_t rentegesetz = 10; // statutory base; (10, 10) the total top-up in cents
constexpr std::size_t renteeinmal = 11; // one-off payments and the annual limits
constexpr std::size_t rentetarif = 12;  // tariff base and contribution
constexpr std::size_t renteerstattung = 13;

// Exact share zähler / nenner of an amount (the fourth decimal cut).
Waehrung anteil(Waehrung betrag, std::int64_t zähler, std::int64_t nenner) {
    return Waehrung::vonroh(static_cast<std::int64_t>(static_cast<__int128>(betrag.roh()) * zähler / nenner));
}

Waehrung euro(Waehrung cent) {
    return anteil(cent, 1, 100);
}

Waehrung nichtnegativ(Waehrung betrag) {
    return std::max(betrag, Waehrung{});
}

Waehrung& z(Arbeitstabelle& t, std::size_t spalte, std::size_t zeile) {
    return t.at(spalte).at(zeile);
}

} // namespace

bool atzmindestnettoeintragen(Arbeitstabelle& t, std::size_t spalte, const Mindestnettotabelle& tabelle,
                              int steuerklassenoption) {
    const std::int64_t relevant = z(t, spalte, 22).abschneiden().roh() / Waehrung::einheit;
    const auto feld = tabelle.betrag(relevant, steuerklassenoption);
    const Waehrung wert = Waehrung::vonganz(feld.value_or(0));
    if (spalte == atzgesetzmindest) {
        z(t, spalte, 31) = anteil(wert, 10, 7);
        // The 70 % value is the table's own figure, not the quotient times 0.7 again.
        z(t, spalte, 33) = wert;
    } else {
        z(t, spalte, 31) = wert;
        z(t, spalte, 33) = atzrunden(anteil(wert, 7, 10));
    }
    return feld.has_value();
}

void atzzwanzigprozenteintragen(Arbeitstabelle& t, std::size_t spalte, int dienstverhältnis) {
    const bool verhältnis32 = spalte == atztarifbasis && dienstverhältnis == 32;
    z(t, spalte, 32) = anteil(z(t, spalte, 22), verhältnis32 ? 34 : 20, 100);
}

void atzaufstockungsergebnis(Arbeitstabelle& t, int vorgabeprozent, int dienstverhältnis, int zeile22option,
                             bool mittarifminimum) {
    // Statute: the 20 % and what is still missing to the 70 % minimum.
    z(t, atzgesetzfiktiv, 32) = z(t, atzgesetzbasis, 32);
    z(t, atzgesetzfiktiv, 33) =
        nichtnegativ(z(t, atzgesetzmindest, 33) - z(t, atzgesetzfiktiv, 31) - z(t, atzgesetzfiktiv, 32));
    z(t, atzgesetzfiktiv, 35) =
        z(t, atzgesetzfiktiv, 31) + z(t, atzgesetzfiktiv, 32) + z(t, atzgesetzfiktiv, 33);

    // Tariff: the 20 % (34 %) and what is still missing to the minimum of vorgabeprozent %.
    const Waehrung zwanzig = z(t, atztarifbasis, 32);
    z(t, atzteilzeitspalte, 32) = z(t, atztariffiktiv, 32) = zwanzig;
    z(t, atztarifmindest, 34) = Waehrung{};
    z(t, atztariffiktiv, 34) = Waehrung{};
    if (mittarifminimum) {
        const Waehrung tabellenwert = z(t, atztarifmindest, 31);
        // table value / 0.83 * p / 100
        z(t, atztarifmindest, 34) = atzrunden(anteil(tabellenwert, vorgabeprozent, 83));
        z(t, atztariffiktiv, 34) =
            nichtnegativ(z(t, atztarifmindest, 34) - z(t, atztariffiktiv, 31) - zwanzig);
        const Waehrung netto = z(t, atztariffiktiv, 31) + z(t, atztariffiktiv, 32);
        if (dienstverhältnis == 32 && netto > tabellenwert) z(t, atztariffiktiv, 34) = tabellenwert - netto;
    }
    z(t, atztariffiktiv, 35) = z(t, atztariffiktiv, 31) + z(t, atztariffiktiv, 32) + z(t, atztariffiktiv, 34);

    // The part-time-retirement column: the tariff top-up, or under option 4 of line 22 the statute's.
    if (zeile22option == 4) {
        z(t, atzteilzeitspalte, 34) = Waehrung{};
        z(t, atzteilzeitspalte, 33) = z(t, atzgesetzfiktiv, 33);
        z(t, atzteilzeitspalte, 35) =
            z(t, atzteilzeitspalte, 31) + z(t, atzteilzeitspalte, 32) + z(t, atzteilzeitspalte, 33);
    } else {
        z(t, atzteilzeitspalte, 34) = z(t, atztariffiktiv, 34);
        z(t, atzteilzeitspalte, 35) =
            z(t, atzteilzeitspalte, 31) + z(t, atzteilzeitspalte, 32) + z(t, atzteilzeitspalte, 34);
    }
    z(t, rentegesetz, 10) = atzrunden10(z(t, atzteilzeitspalte, 32) + z(t, atzteilzeitspalte, 34));
}

void atzrentenblockberechnen(Arbeitstabelle& t, std::int64_t bbgrvcent, Waehrung rvsatz,
                             const Atzvormonate& vormonate) {
    const Waehrung grenze = Waehrung::vonganz(bbgrvcent);
    // One-off payments of lines 17..19: the full-time share counts from the threshold on.
    for (std::size_t r = 0; r <= 10; ++r)
        z(t, renteeinmal, r) = Waehrung{};
    Waehrung einmalvoll, einmalteil;
    for (std::size_t r = 10; r <= 12; ++r) {
        einmalvoll += z(t, atzgesetzmindest, r);
        einmalteil += z(t, atzteilzeitspalte, r);
    }
    if (einmalvoll < Waehrung::vonganz(einmalzahlungsgrenze)) einmalvoll = einmalteil = Waehrung{};
    z(t, renteeinmal, 4) = euro(einmalvoll);
    const Waehrung laufendteil = euro(z(t, atzteilzeitspalte, 21) - einmalteil);

    // Tariff base: 90 % of the full-time pay without one-offs, up to the ceiling, less what the
    // part-time pay already bears.
    z(t, rentetarif, 1) = std::min(euro(z(t, atzvollzeitspalte, 21)) - z(t, renteeinmal, 4), euro(grenze));
    z(t, rentetarif, 4) = atzrundencent(anteil(z(t, rentetarif, 1), 9, 10));
    z(t, rentetarif, 2) = laufendteil;
    z(t, rentetarif, 3) = z(t, rentetarif, 4) - z(t, rentetarif, 2);

    // Statutory base, from the same full-time pay (the tariff's row 21 of column 1).
    z(t, rentegesetz, 1) =
        z(t, renteeinmal, 4) == Waehrung{}
            ? euro(z(t, atzgesetzmindest, 22))
            : std::min(euro(z(t, atzvollzeitspalte, 21)) - z(t, renteeinmal, 4), euro(grenze));
    z(t, rentegesetz, 4) = atzrundencent(anteil(z(t, rentegesetz, 1), 9, 10));
    z(t, rentegesetz, 2) = std::min(laufendteil, anteil(euro(grenze), 9, 10));
    z(t, rentegesetz, 3) = z(t, rentegesetz, 4) - z(t, rentegesetz, 2);

    // Limit B: 90 % of the ceilings of the year's part-time-retirement months up to this one, less
    // what these months bore; limit A: 90 % of the one-offs' full-time share less their part-time share.
    z(t, renteeinmal, 0) = euro(grenze * (vormonate.monate + 1));
    z(t, renteeinmal, 1) = anteil(z(t, renteeinmal, 0), 9, 10);
    z(t, renteeinmal, 2) =
        euro(Waehrung::vonganz(vormonate.rvpflichtig)) + z(t, rentetarif, 2) + z(t, rentetarif, 3);
    z(t, renteeinmal, 6) = euro(einmalteil);
    z(t, renteeinmal, 5) = anteil(z(t, renteeinmal, 4), 9, 10);
    z(t, renteeinmal, 3) = nichtnegativ(z(t, renteeinmal, 1) - z(t, renteeinmal, 2));
    z(t, renteeinmal, 7) = nichtnegativ(z(t, renteeinmal, 5) - z(t, renteeinmal, 6));
    z(t, renteeinmal, 8) = std::min(z(t, renteeinmal, 3), z(t, renteeinmal, 7));

    // The statute's reimbursement variant: the limit less what was borne, as for limit B above.
    z(t, renteerstattung, 2) = z(t, renteeinmal, 0);
    z(t, renteerstattung, 3) = z(t, renteeinmal, 1);
    z(t, renteerstattung, 4) =
        euro(Waehrung::vonganz(vormonate.rvbeträge)) + z(t, rentegesetz, 2) + z(t, rentegesetz, 3);
    z(t, renteerstattung, 5) = z(t, renteerstattung, 3) - z(t, renteerstattung, 4);
    z(t, renteerstattung, 6) = nichtnegativ(std::min(z(t, renteeinmal, 7), z(t, renteerstattung, 5)));
    z(t, renteerstattung, 7) = z(t, renteerstattung, 6) + z(t, rentegesetz, 3);
    z(t, renteerstattung, 8) = anteil(z(t, renteerstattung, 7) * rvsatz, 2, 100);
    z(t, rentegesetz, 6) = euro(atzrunden(z(t, atzgesetzfiktiv, 32)));
    z(t, rentegesetz, 7) = euro(atzrunden(z(t, atzgesetzfiktiv, 33)));
    z(t, rentegesetz, 8) = z(t, renteerstattung, 8) + z(t, rentegesetz, 6) + z(t, rentegesetz, 7);

    // The tariff's additional contribution, employer and employee half alike.
    z(t, rentetarif, 5) = z(t, rentetarif, 3) + z(t, renteeinmal, 8);
    z(t, rentetarif, 6) = anteil(z(t, rentetarif, 5) * rvsatz, 2, 100);
}

} // namespace verdanto
