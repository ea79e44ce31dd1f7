#pragma once
// Wage tax, solidarity surcharge and church-tax base of one pay period, computed by the official
// machine wage-tax flowchart of the tax year (Programmablaufplan of the Federal Ministry of
// Finance) for the tax years 2016 to 2020, each year with its own parameters and tariff.
//
// Every run starts from the complete input record it is given: the engine keeps nothing between
// runs, has no global state and allocates nothing. The arithmetic is exact decimal arithmetic with
// the flowchart's places and rounding modes; no binary floating point is involved.
//
// The field names are the flowchart's. Money is in cents. ZKF, KVZ and f are exact decimals.
//
// A caller fills a record like this (a monthly run of tax class I without children):
//
//     Lohnsteuereingabe e;          // every field has its neutral default (ZMVB = 12, f = 1)
//     e.steuerjahr = 2020;
//     e.LZZ = 2;                    // 1 year, 2 month, 3 week, 4 day
//     e.STKL = 1;
//     e.RE4 = 350000;               // 3,500.00 euros, pension payments (VBEZ) included
//     e.KVZ = Dezimal(11, 1);       // the health fund's additional rate, 1.1 %
//     e.R = 1;                      // church member
//     Lohnsteuerergebnis r = lohnsteuerberechnen(e);
//
// The inputs that a payroll takes from the case month (VBEZ, KVZ, JRE4ENT and SONSTENT, ZMVB)
// are the caller's to set; the engine assigns none of them itself.
//
// Bad input gives a defined result and never undefined behaviour. The engine refuses to compute
// (all outputs 0, `status` says why, `fehlerfeld` names the first refused input) when:
//   - steuerjahr is not 2016..2020 (status steuerjahrunbekannt): no other year's tariff is used;
//   - LZZ is not 1..4, STKL not 1..6, KRV not 0..2, PKV not 0..2, af, ALTER1, PVS or PVZ not 0/1,
//     or ZMVB not 0..12 (status eingabeungültig);
//   - a money input is negative or above `lohnsteuerhöchstbetrag` (eingabeungültig), except VKAPA,
//     which may be negative: the flowchart itself takes a negative VKAPA as 0;
//   - ZKF is not within 0..100, KVZ not within 0..100, or, with af = 1, f not within 0 < f <= 1;
//     or one of them has more than six decimal places (eingabeungültig).
// R, AJAHR and VJAHR accept every value, as the flowchart does (R > 0 means church member; years
// before 2006 and from 2040 on select the first and the last table row).

#include "deductions/dezimal.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace verdanto {

// Largest money input in cents (10 trillion euros): far above any pay, small enough that every
// intermediate value and every result stays exact and fits its field.
inline constexpr std::int64_t lohnsteuerhöchstbetrag = 1'000'000'000'000'000;

// The members are grouped by type, money first, then the whole numbers, then the decimals: the
// money and whole-number members form one block without padding, which gleicheeingabe compares at
// once (the memo of runs compares every input it is asked for). The members in which the runs of a
// month differ come first, so that a remembered run that is not the one asked for is passed over
// after the first bytes.
struct Lohnsteuereingabe {
    std::int64_t RE4 = 0;         // taxable pay of the pay period, VBEZ included
    std::int64_t JRE4 = 0;        // expected annual pay without other payments (for SONSTB and VMT)
    std::int64_t SONSTB = 0;      // other payments (without multi-year pay)
    std::int64_t LZZFREIB = 0;    // tax-free allowance of the pay period
    std::int64_t LZZHINZU = 0;    // amount to be added for the pay period
    std::int64_t VBEZ = 0;        // pension payments contained in RE4
    std::int64_t ENTSCH = 0;      // compensations contained in VKAPA and VMT
    std::int64_t JFREIB = 0;      // annual tax-free allowance
    std::int64_t JHINZU = 0;      // annual amount to be added
    std::int64_t JVBEZ = 0;       // pension payments contained in JRE4
    std::int64_t PKPV = 0;        // monthly private health and care contributions
    std::int64_t STERBE = 0;      // death benefit and capital payments contained in SONSTB
    std::int64_t VBEZM = 0;       // pension payment of the first full month
    std::int64_t VBEZS = 0;       // expected special pension payments of the first year
    std::int64_t VBS = 0;         // pension payments contained in SONSTB
    std::int64_t VKAPA = 0;       // capitalised pension payments for several years
    std::int64_t VMT = 0;         // pay for several years' work
    std::int64_t JRE4ENT = 0;     // compensations contained in JRE4
    std::int64_t SONSTENT = 0;    // compensations contained in SONSTB

    int steuerjahr = 0; // tax year whose flowchart and parameters apply, 2016..2020; always to be set
    int af = 0;         // 1 when the factor method applies (tax class IV)
    int AJAHR = 0;      // year following the 64th birthday (needed when ALTER1 = 1)
    int ALTER1 = 0;     // 1 when the 64th year was completed before the tax year
    int KRV = 0;        // 0 statutory pension insurance (ceiling West), 1 ceiling East, 2 none
    int LZZ = 2;        // pay period: 1 year, 2 month, 3 week, 4 day
    int PKV = 0;        // 0 statutory, 1 private without, 2 private with employer subsidy
    int PVS = 0;        // 1 with the care-insurance split of Saxony
    int PVZ = 0;        // 1 with the care-insurance surcharge for the childless
    int R = 0;          // religion; greater than 0 for a church member
    int STKL = 1;       // tax class 1..6
    int VJAHR = 0;      // year in which the pension payments began
    int ZMVB = 12;      // months with pension payments (annual runs)

    Dezimal f = Dezimal::ganz(1); // factor of the factor method (three places); used when af = 1
    Dezimal KVZ;                  // additional health-insurance rate in percent (1.1 = 1.1 %)
    Dezimal ZKF;                  // number of child allowances (0.5 steps; classes I to IV)
};

enum class Lohnsteuerstatus {
    berechnet,
    steuerjahrunbekannt,
    eingabeungültig,
};

// All amounts in cents.
struct Lohnsteuerergebnis {
    Lohnsteuerstatus status = Lohnsteuerstatus::berechnet;
    std::string_view fehlerfeld; // flowchart name of the first refused input, else empty

    std::int64_t LSTLZZ = 0;   // wage tax of the pay period
    std::int64_t SOLZLZZ = 0;  // solidarity surcharge of the pay period
    std::int64_t BK = 0;       // church-tax base of the pay period
    std::int64_t STS = 0;      // wage tax on the other payments
    std::int64_t SOLZS = 0;    // its solidarity surcharge
    std::int64_t BKS = 0;      // its church-tax base
    std::int64_t STV = 0;      // wage tax on the multi-year pay
    std::int64_t SOLZV = 0;    // its solidarity surcharge
    std::int64_t BKV = 0;      // its church-tax base
    std::int64_t VKVLZZ = 0;   // private health and care contributions taken into account, pay period
    std::int64_t VKVSONST = 0; // the same for the other payments (may be negative)
    std::int64_t VFRB = 0;     // allowance used on the running pay
    std::int64_t VFRBS1 = 0;   // allowance used on the expected annual pay
    std::int64_t VFRBS2 = 0;   // allowance used on the other payments
    std::int64_t WVFRB = 0;    // taxable income above the basic allowance, running pay
    std::int64_t WVFRBO = 0;   // the same, expected annual pay
    std::int64_t WVFRBM = 0;   // the same, other payments
};

struct Lohnsteuerprüfung {
    Lohnsteuerstatus status = Lohnsteuerstatus::berechnet;
    std::string_view feld;
};

// Checks an input record against the limits above.
Lohnsteuerprüfung lohnsteuereingabeprüfen(const Lohnsteuereingabe& eingabe);

// One full run of the flowchart of the tax year. It runs in 64-bit fixed point when every money
// input lies within the range proven for it (about 10.7 million euros, lohnsteuer_lauf.h); other
// runs, and a run whose value would lose a place, are computed by the general decimal class, so the
// result is the same as lohnsteuerexaktberechnen's for every input.
Lohnsteuerergebnis lohnsteuerberechnen(const Lohnsteuereingabe& eingabe);

// The same run, every step in the general decimal class: the reference of the fixed-point path.
Lohnsteuerergebnis lohnsteuerexaktberechnen(const Lohnsteuereingabe& eingabe);

// The fixed-point path alone: false (and an empty result) when the input is refused, lies beyond
// the fixed-point range or a value would lose a place. For comparing the two paths.
bool lohnsteuerfestkommaberechnen(const Lohnsteuereingabe& eingabe, Lohnsteuerergebnis& ergebnis);

// The same inputs, field by field; decimals by their digits and places, not only their value. A run
// is a pure function of its input, so equal inputs give equal results.
bool gleicheeingabe(const Lohnsteuereingabe& a, const Lohnsteuereingabe& b);

// lohnsteuerberechnen with the last few runs remembered: a month calculation asks for the tax of the
// same pay in every month of a case. The caller keeps it from one calculation to the next; an equal
// input (every member compared) gives the remembered result. The result is handed out where it is
// remembered, not copied: the reference holds until the next call.
class Lohnsteuergedächtnis {
public:
    const Lohnsteuerergebnis& berechnen(const Lohnsteuereingabe& eingabe);

private:
    struct Lauf {
        Lohnsteuereingabe eingabe;
        Lohnsteuerergebnis ergebnis;
    };
    // Few entries: the month's run and the annual comparison's runs of one month.
    std::array<std::optional<Lauf>, 4> läufe_{};
    // For each entry, the entry asked for right after it last time: the months of a case ask for
    // their runs in the same order, so the search starts there. Only a hint: every entry found is
    // compared in full.
    std::array<std::size_t, 4> folge_{};
    std::size_t letzter_ = 0;  // the entry handed out last
    std::size_t nächster_ = 0; // the entry the next new run replaces
};

// A German sentence for a refused calculation; empty when the result was computed.
std::string lohnsteuerfehlertext(const Lohnsteuerergebnis& ergebnis);

} // namespace verdanto
