#pragma once
// The fund rates of a case month (zusatzversorgungssätzesetzen) kept for the next calculation of the
// same month index: a carry-forward or the recalculation of a layer asks for the same fund, relation
// and pay group month after month and case after case. What the step writes is a function of the
// inputs kept with it (the month's options and values it reads, the year and the fund's row of the
// year's fund tables), so an entry whose inputs compare equal gives exactly what the step writes.

#include "basis/waehrung.h"
#include "deductions/zusatzversorgung.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <optional>
#include <type_traits>

namespace verdanto {

// Everything the step reads: options 25 (the fund), 4, 5, 20 and 41, the East flag, the year and
// the fund's row of the fund tables. One block without padding, compared as its bytes.
struct Zvksatzeingaben {
    Waehrung eigengrenze;
    int arbeitsjahr = 0;
    std::int16_t kasse = 0, verhältnis = 0, gruppe = 0, monat = 0, zeile41 = 0, ostgebiet = 0;
    std::int16_t grenzenwahl = 0, steuermodell = 0, svevregel = 0, umlagesatz = 0, ananteil = 0,
                 sanierungsgeld = 0, kapitalsatz = 0, kapitalananteil = 0;

    friend bool operator==(const Zvksatzeingaben& a, const Zvksatzeingaben& b) {
        return std::memcmp(&a, &b, sizeof(Zvksatzeingaben)) == 0;
    }
};
static_assert(std::has_unique_object_representations_v<Zvksatzeingaben> &&
                  sizeof(Zvksatzeingaben) == sizeof(Waehrung) + sizeof(int) + 14 * sizeof(std::int16_t),
              "the inputs must be compared member by member once they have padding");

// Everything it writes besides the option of line 25, which keeps the fund it holds: the fund's
// rates, the rate in line 25 and the code of line 41. Line 41's value is set (to 0) only where its
// code was 0.
struct Zvksatzwerte {
    Zvkfallwerte kasse;
    std::int32_t zeilenwert25 = 0, eingabewert25 = 0;
    std::int16_t zeile41 = 0;
};

struct Zvksatzgedächtnis {
    struct Eintrag {
        Zvksatzeingaben eingaben;
        Zvksatzwerte werte;
    };
    std::array<std::optional<Eintrag>, 12> einträge; // by month index
};

struct Monatslauf;

// The fund rates of the month as zusatzversorgungssätzesetzen sets them, from the entry of the month
// index when its inputs are those of the month.
void zusatzversorgungssätzeholen(Monatslauf& lauf);

} // namespace verdanto
