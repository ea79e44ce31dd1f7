#pragma once
// Page 85 of the dialog: the church-tax defaults of the working year in a grid, the choice of who pays
// flat-rate church tax, "Hilfe", "Vorgaben" (the year's defaults, written at once), "Schließen" (checks
// and stores every cell, then closes) and "Informationen zur Kirchensteuer".

#include "basis/meldungen.h"
#include "casefiles/programmzustand.h"
#include "dialog/seitenregister.h"
#include "dialog/tablettseite.h"
#include "dialog/zelleneingabe.h"
#include "insurance/kirchensteuerseite.h"

#include <functional>
#include <string>

namespace verdanto {

struct Kirchensteuerumgebung {
    Programmzustand& zustand;
    Meldungen& meldungen;
    // The name of a state code as the list of line 2 shows it.
    std::function<std::string(int land)> landname;
    std::function<void(const std::string& code, const std::string& pfad)> hilfe;
};

// Where "Informationen zur Kirchensteuer" leads (link code "500").
inline constexpr const char* kirchensteuerinformationsseite = "kirchensteuer.de";

class Kirchensteuerseite : public Tablettseite {
public:
    explicit Kirchensteuerseite(const Kirchensteuerumgebung& u) : u_(u) {}
    void aufbauen(Tablett& t) override;
    void knopf(Tablett& t, int nummer) override;
    void option(Tablett& t, int index) override;
    void gitterklick(Tablett& t, int zeile, int spalte) override;
    void gitterzeichen(Tablett& t, int& zeichen) override;

private:
    void gitterfüllen(Tablett& t);
    void wahlzeigen(Tablett& t);
    void hervorheben(Tablett& t);
    void vorgaben(Tablett& t);
    void schliessen(Tablett& t);

    const Kirchensteuerumgebung& u_;
    Zelleneingabe eingabe_{kirchensteuerzellregeln()};
};

void kirchensteuerseiteeintragen(Seitenregister& register_, const Kirchensteuerumgebung& u);

} // namespace verdanto
