#pragma once
// Part-time retirement as a service of the month calculation: every calculation of the program
// (line input, carry-forward, recalculation of all cases, imports, takeover) runs the civil
// servants' net computation and sets the factors of line 22 through it.

#include "assistants/parttimeretirement/beamtennetto.h"
#include "assistants/parttimeretirement/tvatzprobelaeufe.h"
#include "calc/monatsstand.h"

namespace verdanto {

class Altersteilzeitdienst : public Rechendienste {
public:
    // With the official wage-tax flowchart.
    Altersteilzeitdienst();
    // With another engine (tests put runs with fixed results in its place).
    explicit Altersteilzeitdienst(Lohnsteuerrechner lohnsteuer);

    void atznettoberechnen(Monatslauf& lauf) override;
    void atzfaktorsetzen(Monatslauf& lauf) override;
    // Employees: the tables of the data folder, read again when their files change.
    void tvatzaufstockungberechnen(Monatslauf& lauf) override;

private:
    Lohnsteuerrechner lohnsteuer_;
    Atzmindestnettotabellen tabellen_;
};

} // namespace verdanto
