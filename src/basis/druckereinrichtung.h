#pragma once
// The printer set-up (menu Y07): which printer the print jobs go to, the paper, its orientation and
// its margin. The
// preview, the PDF files and the printer all use the same paper, so all three break pages alike.
// The Qt implementation shows the system's printer and page set-up dialogs; tests script them.

#include "basis/zeichenflaeche.h"

#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace verdanto {

struct Druckereinstellung {
    std::string drucker;     // empty: the system's default printer
    double papierbreite = 0; // millimetres, portrait; 0: A4
    double papierhöhe = 0;
    double rand = 0;                                   // millimetres on every edge; 0: the standard margin
    Ausrichtung ausrichtung = Ausrichtung::hochformat; // of a print job that sets none itself
    friend bool operator==(const Druckereinstellung&, const Druckereinstellung&) = default;
};

// The paper of the set-up in twips; A4 and the standard margin where it names none. Sizes below
// 50 mm or above 1000 mm and margins of a quarter of the paper or more are taken as none.
Seitenformat seitenformatvon(const Druckereinstellung& einstellung);

class Druckereinrichtung {
public:
    virtual ~Druckereinrichtung() = default;
    // Lets the user choose printer, paper and margin, starting from `vorgabe`. nullopt when the user
    // cancels; nothing is changed then.
    virtual std::optional<Druckereinstellung> einrichten(const Druckereinstellung& vorgabe) = 0;
};

// Scripted set-up for tests: answers come from a queue; without one the user cancels.
class SkriptDruckereinrichtung : public Druckereinrichtung {
public:
    std::deque<std::optional<Druckereinstellung>> antworten;
    std::vector<Druckereinstellung> vorgaben; // what every call started from

    std::optional<Druckereinstellung> einrichten(const Druckereinstellung& vorgabe) override;
};

} // namespace verdanto
