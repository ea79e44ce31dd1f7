#pragma once
// Reduced assessment base of low earners. Two regimes:
// - up to June 2019 the sliding zone (450.01..850 euros; under the old rules 400.01..800 euros): the
//   employer pays half the rate on the full pay, the employee the rest of the contribution on the
//   reduced base;
// - from July 2019 the transition zone of section 20 (2a) SGB IV (450.01..1300 euros): a reduced
//   total base and a separate, smaller employee base.
// All pays are whole cents; bases and shares are cents as Waehrung.

#include "basis/waehrung.h"

#include <cstdint>

namespace verdanto {

inline constexpr std::int64_t gleitzoneuntergrenze = 45000;     // cents; the zone starts above
inline constexpr std::int64_t gleitzonenaltuntergrenze = 40000; // old rules
inline constexpr std::int64_t gleitzonenaltobergrenze = 80000;
inline constexpr std::int64_t gleitzonenobergrenze = 85000;        // up to June 2019
inline constexpr std::int64_t übergangsbereichobergrenze = 130000; // from July 2019

// Factor F of a year in ten-thousandths (7566 = 0.7566); outside 2016..2020 that of the nearest year.
int gleitzonenfaktor(int jahr);

// True from July 2019 on (month index 0..11).
bool übergangsbereichgilt(int jahr, int monatsindex);

// Result of one branch's computation.
struct Gleitzonenwerte {
    Waehrung satz;              // full rate of the branch, percent
    Waehrung entgelt;           // pay of this employment, cents
    Waehrung basis;             // reduced (total) base, whole cents
    Waehrung arbeitnehmerbasis; // employee base (transition zone only; else = basis)
    Waehrung aganteil;
    Waehrung beitrag;
    Waehrung ananteil;
};

// Sliding-zone bases before July 2019, unrounded (cents with four decimals).
// Rules from 2013: the base of the total pay T = ae + andere, shared by ae / T; at or below 450 euros
// the old formula on ae; above the upper bound ae itself.
Waehrung gleitzonenbasisneu(int jahr, std::int64_t ae, std::int64_t andere);
// The formula 450 x F + k x (T - 450) of the zone 450..850 euros shared by ae / T, unrounded; T = ae +
// andere must be above 0.
Waehrung gleitzonenformel(int jahr, std::int64_t ae, std::int64_t andere);
// Old rules (400..800 euros).
Waehrung gleitzonenbasisalt(int jahr, std::int64_t ae);
// The same formulas on a levy base, the case chosen by the pay ae (and andere), in whole cents (ties
// to even); negative results become 0.
std::int64_t umlagebasisneu(int jahr, std::int64_t ae, std::int64_t andere, std::int64_t basis);
std::int64_t umlagebasisalt(int jahr, std::int64_t ae, std::int64_t basis);

// Split of a sliding-zone branch: the employer pays half the rate on the pay, the total is twice the
// rounded half on the reduced base, the employee the difference. `basis` is rounded here.
Gleitzonenwerte gleitzonenanteileberechnen(Waehrung satz, std::int64_t ae, Waehrung basis);

// Transition zone from July 2019: total base BE = F x 450 + (1300/850 - 450/850 x F) x (T - 450),
// employee base 1300/850 x (T - 450), both shared by ae / T and rounded to the cent; total
// contribution twice the half rate on BE, employee share the half rate on the employee base, the
// employer the difference. Outside 450.01..1300 euros of total pay: the full pay, half each.
Gleitzonenwerte übergangsbereichberechnen(int jahr, Waehrung satz, std::int64_t ae, std::int64_t andere);

} // namespace verdanto
