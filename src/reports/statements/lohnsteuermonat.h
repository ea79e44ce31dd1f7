#pragma once
// What the wage-tax statements read of one case month, taken from its month record into a record
// of their own, and the amounts a statement row lists for it: the taxes on the pay with the part the
// employer took over, the employer's flat-rate taxes on the supplementary-pension levy and the child
// benefit. The church tax of both kinds is split between two denominations by one rule, so a year
// of monthly statements adds up to the annual statement.

#include "casefiles/jahresdateien.h"
#include "casefiles/monatssatz.h"

#include <array>
#include <cstdint>
#include <string>

namespace verdanto {

struct Lohnsteuermonat {
    std::int64_t auszahlung = 0;      // 0: no pay in the month, not listed
    std::int64_t steuerpflichtig = 0; // pay liable to wage tax
    std::int64_t lohnsteuer = 0;      // deducted (positive) plus taken over by the employer
    std::int64_t soli = 0;
    std::int64_t kirchensteuer = 0; // C: deducted plus taken over by the employer
    std::int64_t pauschallohnsteuer = 0;
    std::int64_t pauschalsoli = 0;
    std::int64_t pauschalkirchensteuer = 0; // F
    std::int64_t kindergeld = 0;
    int steuerklasse = 0; // option of line 33; 53 and 54 are the flat 2 % tax
    int bekenntnis = 0;   // religion code 0..6
    int kindergeldart = 0;
};

Lohnsteuermonat lohnsteuermonatlesen(const Monatssatz& satz);

// The twelve month records of a case, read into records of their own (January first); a month that
// cannot be read counts as a month without pay.
std::array<Monatssatz, 12> fallmonatelesen(const Jahresdateien& dateien, int fallnummer);

// Whether the month is listed (it paid something).
inline bool gezahlt(const Lohnsteuermonat& m) {
    return m.auszahlung != 0;
}
// The wage tax listed: none under the flat 2 % tax.
std::int64_t gelistetelohnsteuer(const Lohnsteuermonat& m);
// The child benefit listed: none when the line holds the part-time-retirement top-up (option 8 on).
std::int64_t gelisteteskindergeld(const Lohnsteuermonat& m);

// The church tax of the two denominations a religion code names: religion 0..2 name one, which gets
// the whole; 3..5 name two: the first gets C - ceil(C / 2), the second ceil(C / 2) (a negative C,
// a correction, splits as the positive amount with the sign turned); 6 and every other code name
// none.
struct Kirchensteueranteile {
    std::int64_t erste = 0;
    std::int64_t zweite = 0;
};
Kirchensteueranteile kirchensteuerteilen(std::int64_t betrag, int bekenntnis);

// The same by denomination: evangelical, Roman Catholic, Old Catholic.
std::array<std::int64_t, 3> kirchensteuerjekonfession(std::int64_t betrag, int bekenntnis);

// The month name in capitals, "JANUAR", by month index 0..11 (the spaced one is the frame's
// `gesperrtermonat`).
std::string monatsnamegross(int monatsindex);

} // namespace verdanto
