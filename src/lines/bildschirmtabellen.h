#pragma once
// The small decisions of the screen refresh: splitting the combined options of lines 33 and 37,
// the default supplementary-pension fund of a case and the repair of the master record.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace verdanto {

struct Monatsrechnung;
struct Stammsatz;
struct Kassentabellen;

// Tax-table option t of line 33 into tax class (line 50) and child-allowance option (line 51).
// nullopt: t names no split, both lines keep their options.
std::optional<std::pair<int, int>> steuerklasseaufteilen(int steuertabelle);
void steuerklasseaufteilen(Monatsrechnung& rechnung);

// KV-rate option r of line 37 into KV kind (line 52) and rate option (line 53), given the kind now
// set; nullopt rate: the rate option stays. nullopt: nothing changes.
struct Kvaufteilung {
    int art = 0;
    std::optional<int> satz;
};
std::optional<Kvaufteilung> kvsatzaufteilen(int kvsatz, int kvart);
void kvsatzaufteilen(Monatsrechnung& rechnung);

// Default fund of a case: the fund to load (nullopt: none; 40 "Keine Zusatzversicherung" for the
// church agreements 8 and 9, the small jobs 26 and relation 27), civil servants' fixed values, and the
// Z flag of line 10.
struct Zvkvorgabe {
    std::optional<int> kasse;
    bool beamte = false;    // relation 0..5 and 7: 35.00 on line 25, option 1, line 41 option 0
    bool zspalte10 = false; // Hamburg sets the Z flag of line 10
};
Zvkvorgabe zvkvorgabe(int dienstverhältnis, int land, int gruppe, bool ostgebiet);
// The relations whose fund is the user's choice (the church agreements, the small jobs and relation
// 27): no preset of an area or a recalculation replaces it.
bool zvkvonhand(int dienstverhältnis);
// The relations whose default fund is the area's (6, 10..25): a change of area presets it anew. A
// civil servant's provision is the same in every area.
bool zvkvomgebiet(int dienstverhältnis);
// Applies the default to the month and loads the fund's rates: the one preset of the fund that the
// changes of area, relation and group and the recalculation of all cases share.
void zvkvorgabensetzen(Monatsrechnung& rechnung, const Kassentabellen& kassen, int arbeitsjahr);

// A fund entered on line 25 (options up to 4) of an employee (relation above 7): the levy rate is
// the amount of line 25 / 100, which the calculation reads as entered; relation 27 has no levy and
// its amount is cleared. True when the amount was cleared.
bool zvkeingabesatzsetzen(Monatsrechnung& rechnung);

// Repairs the master record in memory: pension months outside 0..12 become 12 with start year 2005
// and no pension amounts. True when something was repaired.
bool stammsatzreparieren(Stammsatz& stamm);

} // namespace verdanto
