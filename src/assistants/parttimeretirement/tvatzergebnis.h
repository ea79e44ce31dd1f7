#pragma once
// The employees' part-time-retirement top-up from the results of the trial runs: the minimum net of
// the tables for the variants 5 and 8, the statutory and the tariff top-up and the total of line 34
// (columns 3..9, rows 31..35 and cell (10, 10) of the work table, cents), and the employer's
// additional pension contributions (columns 10..13, rows 0..8, euros).

#include "assistants/parttimeretirement/mindestnetto.h"
#include "calc/monatsstand.h"

namespace verdanto {

// Variant columns of the trial runs.
inline constexpr std::size_t atzvollzeitspalte = 1;
inline constexpr std::size_t atzteilzeitspalte = 3;
inline constexpr std::size_t atzgesetzbasis = 4;
inline constexpr std::size_t atzgesetzmindest = 5;
inline constexpr std::size_t atzgesetzfiktiv = 6;
inline constexpr std::size_t atztarifbasis = 7;
inline constexpr std::size_t atztarifmindest = 8;
inline constexpr std::size_t atztariffiktiv = 9;

// Row 31 of variant 5 (statute: table value / 0.7) or 8 (tariff: the table value) from the relevant
// amount in row 22 and the tax class of line 50. False when the table holds no value for it (missing,
// too short, a class without a field); row 31 is then 0.
bool atzmindestnettoeintragen(Arbeitstabelle& t, std::size_t spalte, const Mindestnettotabelle& tabelle,
                              int steuerklassenoption);

// Row 32 of the base variants 4 and 7: 20 % of the relevant amount in row 22, 34 % in variant 7 for
// relation 32.
void atzzwanzigprozenteintragen(Arbeitstabelle& t, std::size_t spalte, int dienstverhältnis);

// The statutory result (column 6), the tariff result (column 9) with the minimum of
// `vorgabeprozent` % and the part-time-retirement column 3 with the total top-up in (10, 10).
// `mittarifminimum` false: the tariff table had no value, the tariff top-up is the 20 % only.
void atzaufstockungsergebnis(Arbeitstabelle& t, int vorgabeprozent, int dienstverhältnis, int zeile22option,
                             bool mittarifminimum);

// The earlier months of the year in part-time retirement, as stored.
struct Atzvormonate {
    int monate = 0;               // months before the current one with line 22 above option 1
    std::int64_t rvpflichtig = 0; // cents: their pay liable to pension insurance (rechenwerte[24])
    std::int64_t rvbeträge = 0;   // cents: their stored part-time-retirement pension bases
};

// One-off payments of at least this amount (cents) count in the annual limit.
inline constexpr std::int64_t einmalzahlungsgrenze = 15000;

// Steps of the additional pension contributions: one-off payments (column 11 rows 4..7), the tariff
// base (column 12), the statutory base (column 10), the annual limits (column 11 rows 0..3, 8, column
// 13) and the contributions (column 12 row 6, column 13 row 8) in euros. `bbgrvcent` is the month's
// pension ceiling, `rvsatz` the employee's half of the rate in percent.
void atzrentenblockberechnen(Arbeitstabelle& t, std::int64_t bbgrvcent, Waehrung rvsatz,
                             const Atzvormonate& vormonate);

} // namespace verdanto
