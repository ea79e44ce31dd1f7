#pragma once
// The liability decision of the social-insurance sheet: from the four employments described and the
// facts of the case month, the options of lines 33 and 37 to 40 for each column, the figures the
// window shows and which of its controls are visible with which caption. A pure function of its
// inputs: it writes nothing into the case and keeps nothing between runs.

#include "basis/waehrung.h"
#include "casefiles/jahresparameter.h"
#include "insurance/svblatt.h"

#include <array>
#include <string>

namespace verdanto {

struct Monatsrechnung;

// What the decision reads of the case month.
struct Svfall {
    int arbeitsjahr = 2019;
    int monatsindex = 0; // 0..11, 12 = annual view (decided as December)
    int z33 = 0;         // options of lines 33, 37 and 46 (the health fund)
    int z37 = 0;
    int z46 = 0;
    // General health-insurance rate of each fund in the month, hundredths of a percent (plane 0).
    std::array<Waehrung, Jahresparameter::kassenanzahl> kvsätze{};
};

// The facts of the month shown: its options and the general rates of that month.
Svfall svfallbilden(const Monatsrechnung& rechnung, const Jahresparameter& parameter, int arbeitsjahr);

// Visibility and captions of the window's controls as the decision sets them.
struct Svanzeige {
    bool kvtafel = true;
    bool schülertafel = false;
    bool gkvträger = true;
    bool sventgelt = true;
    bool hbcheck = false;
    bool hr = false;
    bool gbcheck1 = true;
    std::string gbcheck1text = "Verzicht auf Befreiung in der RV";
    std::array<bool, 2> priv{true, true}; // priv(1), priv(2)
    std::array<bool, 4> vielleicht{};     // cover panels of the result columns
    std::array<std::string, 4> vielleichttext{};
    bool deckel2 = false; // covers column 3 while there is no first mini-job
    bool kbcheck0 = true, kbcheckb0 = true;
    bool kbcheck2 = false, kbcheckb2 = false;
    std::string kbcheck1text; // "über 450 Euro monatlich"
    std::array<bool, 2> gbgrenze{};
    std::string gbgrenze2text;
    std::array<bool, 4> übertrag{true, true, true, true};
    bool lstinfo = false;
    bool lstkurz = false;
    std::string hb1text = "Zeitgeringfügige Beschäftigung";

    friend bool operator==(const Svanzeige&, const Svanzeige&) = default;
};

struct Sventscheidung {
    // The sheet as the decision leaves it: the main pay cleared where the rules say so, the later
    // mini-jobs cleared while there is no first one.
    Svblatt blatt;
    Svvorschlag svergebnis;
    // Of the mini-job columns, first at [0], later at [1].
    std::array<Waehrung, 2> jahreslohn{};
    std::array<Waehrung, 2> jahresgehalt{};
    std::array<Waehrung, 2> monatsdurchschnitt{}; // M1, M2
    Waehrung gleitzonenentgelt;                   // W
    int gleitzonenart = 1;                        // n: 1 one job in the transition zone, 2 several
    int lstinfoart = 0;                           // 1 flat-rate tax of a mini-job, 2 choice of the tax class
    Svanzeige anzeige;
};

Sventscheidung svzentrum(const Svblatt& blatt, const Svfall& fall);

} // namespace verdanto
