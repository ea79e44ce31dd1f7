#pragma once
// Page 108 of the dialog: how a civil servant's family allowance is made up. The base amount, the
// halves of the married supplement, the amounts for one to six children and the increases for the
// first to sixth child that they contain, with the rows of the case's own allowance in yellow and the
// line-8 amount of the month as their sum. The page only reads.

#include "calc/monatsstand.h"
#include "casefiles/programmzustand.h"
#include "dialog/infoseitenumgebung.h"
#include "dialog/seitenregister.h"
#include "dialog/tablettseite.h"
#include "tariffs/tarifzeile.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace verdanto {

inline constexpr int familienzuschlagseitencode = 108;
inline constexpr int familienzuschlagreferenzzeile = 10; // record of the general amounts

// What the page is built from: the two pay rows of the month's tariff file and the case's options.
struct Familienzuschlagfall {
    Tarifzeilenwerte referenz{}; // the general amounts (record 10)
    Tarifzeilenwerte fall{};     // the case's own pay row
    int verheiratetenanteil = 0; // option of line 3 (0: the spouse's half is paid too)
    int dienstverhältnis = 0;    // option of line 4
    int stufe = 0;               // option of line 8, the stage of the allowance
    std::int32_t zeile8 = 0;     // the line-8 amount of the month as calculated, cents
};

struct Familienzuschlagzeile {
    std::string beschriftung;
    bool betragsichtbar = true;
    std::string betrag; // formatted; empty where there is nothing to show
    bool gelb = false;  // part of the case's allowance
    bool fett = false;
};

struct Familienzuschlagbild {
    std::string überschrift = "Familienzuschlag";
    std::array<Familienzuschlagzeile, 19> zeilen; // rows 1..18 at [1..18]; [0] unused
    std::string hilfepfad;                        // path word of the help page
};

// The amount of a row: German, grouped, with the sign behind a negative one ("21,47", "5,37-").
std::string familienzuschlagbetrag(std::int64_t cent);

Familienzuschlagbild familienzuschlagbilden(const Familienzuschlagfall& fall);

class Familienzuschlagseite : public Tablettseite {
public:
    explicit Familienzuschlagseite(const Infoseitenumgebung& u) : u_(u) {}
    void aufbauen(Tablett& t) override;
    void knopf(Tablett& t, int nummer) override;

private:
    const Infoseitenumgebung& u_;
    std::string hilfepfad_;
};

// The case's two rows read from the tariff file of the month in use.
Familienzuschlagfall familienzuschlagfallholen(const Programmzustand& zustand, const Monatsstand& stand);

void familienzuschlagseiteeintragen(Seitenregister& register_, const Infoseitenumgebung& u);

} // namespace verdanto
