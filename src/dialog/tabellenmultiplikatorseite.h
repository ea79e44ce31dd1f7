#pragma once
// Page 47 of the dialog: the pay-table multipliers of the working year, one percentage and start
// month for civil servants' pay and one for employees' pay. "Speichern" stores them in the year
// parameters and recalculates all cases; "Abbrechen" leaves them as they were.

#include "basis/meldungen.h"
#include "casefiles/programmzustand.h"
#include "dialog/seitenregister.h"
#include "dialog/tablettseite.h"
#include "dialog/tarifuebersicht.h"

#include <functional>
#include <string>

namespace verdanto {

struct Tabellenmultiplikatorumgebung {
    Programmzustand& zustand;
    Meldungen& meldungen;
    std::function<void(const std::string& code, const std::string& pfad)> hilfe;
    // While the tariff tables are protected in the first user area: asks whether to lift the
    // protection; true when they are still protected afterwards.
    std::function<bool()> schutzfragen;
    // After storing: every case of the year is calculated with the new factors.
    std::function<void()> allefälleneuberechnen;
};

class Tabellenmultiplikatorseite : public Tablettseite {
public:
    explicit Tabellenmultiplikatorseite(const Tabellenmultiplikatorumgebung& u) : u_(u) {}
    void aufbauen(Tablett& t) override;
    void knopf(Tablett& t, int nummer) override;

private:
    void speichern(Tablett& t);
    const Tabellenmultiplikatorumgebung& u_;
};

void tabellenmultiplikatorseiteeintragen(Seitenregister& register_, const Tabellenmultiplikatorumgebung& u);

} // namespace verdanto
