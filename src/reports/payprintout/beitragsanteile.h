#pragma once
// The employee's contributions as the pay statement shows them: each insurance's share of the
// current and of the one-off pay worked out from its contributory pay, brought to whole cents with
// the remainder of the current share carried into the one-off share, and then held to what the
// calculation booked, so that the statement's net pay and payout are the ones paid.

#include "basis/waehrung.h"

#include <array>
#include <cstdint>

namespace verdanto {

// The branches in column order: health, pension, unemployment, care; then the employee-only
// additional contributions to health and care.
enum Beitragszweig { kv = 0, rv = 1, av = 2, pv = 3, kvzusatz = 4, pvzusatz = 5 };
inline constexpr int beitragszweige = 6;

struct Beitragseingaben {
    // Options of lines 4 (employment relation), 22, 26, 29, 37 (rate code), 38, 39, 40, 52.
    int verhältnis = 0, teilzeitmodell = 0, zusatzwahl = 0, mehrfach = 0;
    int kvsatzcode = 0, pvwahl = 0, rvwahl = 0, avwahl = 0, kvart = 0;
    // Contributory pay (cents): current [6], its health/care part [7], its pension/unemployment part
    // [8]; one-off health/care [13] and pension/unemployment [16]; the month's health base [14].
    std::int64_t sv6 = 0, sv7 = 0, sv8 = 0, sv13 = 0, sv14 = 0, sv16 = 0;
    // The part-time-retirement pension top-up base kept out of the pension share (cents).
    std::int64_t rvabzug = 0;
    // Booked line values (cents, deductions negative): 26, 37, 38, 39, 40, and line 26's two parts.
    std::int32_t z26 = 0, z37 = 0, z38 = 0, z39 = 0, z40 = 0, zusatzkv = 0, zusatzpv = 0;
    // Employee rates in percent: pension, unemployment, care (with the Saxony half point, without the
    // childless surcharge); the employee's additional health rate.
    Waehrung rvsatz, avsatz, pvsatz;
    float zusatzbeitragsatz = 0;
    // One-off gross pay above 0: the statement has one-off rows to take a difference to the booking.
    bool sonstigesentgelt = false;
};

// A current amount brought to cents and the remainder it hands to the one-off amount.
struct Centrundung {
    Waehrung betrag;
    float rest = 0;
};
// Cut to cents; a fraction of a cent above 0.49 raises a positive amount by a cent, so a negative
// amount is cut towards zero. The remainder is the fraction, less 0.5 where the cent was raised (for
// the additional contributions where twice the fraction is above 0.49).
Centrundung laufendrunden(Waehrung x, bool zusatzbeitrag);
// A one-off amount: raised by a cent when the carried remainder and its own fraction exceed 0.5.
Waehrung einmalrunden(Waehrung x, float rest);

struct Beitragsanteile {
    bool berechnet = false;                                     // an employment relation with contributions
    std::array<Waehrung, beitragszweige> laufend{}, einmalig{}; // euros, whole cents, positive
    // Line 26 entered as an amount: its one-off cell shows "(s.o.)" (health, care).
    bool einmalkvso = false, einmalpvso = false;
    std::int64_t rvbasis = 0; // pension base shown under "davon beitragspflichtig" (cents)
};

// The month booked an employee's contribution (a subsidy books none): a relation without statutory
// insurance shows it too, as the month paid it (pay lines made liable by hand).
bool beiträgegebucht(const Beitragseingaben& e);

// The shares of the current and one-off pay of every branch. Where the calculation booked a branch
// differently, the one-off share takes the difference, so that both add up to the booking (without
// one-off pay the current share is the booking).
Beitragsanteile beitragsanteileberechnen(const Beitragseingaben& e);

} // namespace verdanto
