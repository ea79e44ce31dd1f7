#pragma once
// Pages 432 and 130 of the dialog: the annual earnings of the case against the limit of the health
// insurance, with the amounts the user adds, and the employer's annual wage-tax adjustment. Both
// read the case and never write it; their printouts open in the print preview.

#include "calc/monatsstand.h"
#include "casefiles/programmzustand.h"
#include "dialog/jahresarbeitsentgelt.h"
#include "dialog/jahresausgleich.h"
#include "dialog/seitenregister.h"
#include "dialog/tablettseite.h"
#include "dialog/zelleneingabe.h"

#include <functional>
#include <optional>
#include <string>

namespace verdanto {

struct Jahresentgeltumgebung {
    Programmzustand& zustand;
    const Monatsstand& stand; // of the last calculation: the levy values of the month shown
    // Caption of the main window's option button of a program line.
    std::function<std::string(int zeile)> zeilenbeschriftung;
    // Caption of the main window's month panel 0..11.
    std::function<std::string(int monatsindex)> monatsbeschriftung;
    // Colours the main window's button KVPflicht: red when the limit is exceeded.
    std::function<void(bool überschritten)> kvpflichtfärben;
    std::function<void(const std::string& code, const std::string& pfad)> hilfe;
    // The amounts typed on page 432, for the case they were typed for.
    Jaeseitenstand jae;
    // Page 432: prints the letter on the health insurance from what the page shows.
    std::function<void(const Jaeseitentexte&)> kvpflichtbriefdrucken;
    // Page 130: opens the annex to the December statement in the print preview from the adjustment
    // the page computed.
    std::function<void(const Jahresausgleich&)> jahresausgleichdrucken;
};

inline constexpr const char* kvpflichtbriefziel = "kvpflichtbriefdrucken";
inline constexpr const char* kvpflichtbriefname = "Schreiben zur Krankenversicherungspflicht";
inline constexpr const char* jahresausgleichdruckziel = "jahresausgleichdrucken";
inline constexpr const char* jahresausgleichdruckname = "Anlage zum Lohnsteuer-Jahresausgleich";

// The table of the case month shown with the page's inputs for that case; the inputs typed for
// another case are dropped.
Jaetabelle jaeberechnen(Jahresentgeltumgebung& u);
// What page 432 shows of a table: the title line, the grid's texts, the check box and the verdict.
Jaeseitentexte jaeseitentexte(const Jahresentgeltumgebung& u, const Jaetabelle& t);
// Colours KVPflicht from the case month shown and the open page's inputs.
void kvpflichtprüfen(Jahresentgeltumgebung& u);

// The rules of the two input cells of page 432.
Zellregeln jaezellregeln();

class Jahresarbeitsentgeltseite : public Tablettseite {
public:
    explicit Jahresarbeitsentgeltseite(Jahresentgeltumgebung& u) : u_(u), eingabe_(jaezellregeln()) {}
    void aufbauen(Tablett& t) override;
    void knopf(Tablett& t, int nummer) override;
    void kontrollkasten(Tablett& t, int index) override;
    void gitterklick(Tablett& t, int zeile, int spalte) override;
    void gitterzeichen(Tablett& t, int& zeichen) override;
    void geschlossen(Tablett& t) override;

private:
    Jaeeingaben& eingaben();
    void tabellezeigen(Tablett& t);
    void ergebnisanzeigen(Tablett& t);
    void neuberechnen(Tablett& t);
    bool übernehmen(const Zellwert& wert);

    Jahresentgeltumgebung& u_;
    Zelleneingabe eingabe_;
    Jaetabelle tabelle_;
    Jaeseitentexte texte_; // what the page shows, for its printout
};

class Jahresausgleichseite : public Tablettseite {
public:
    explicit Jahresausgleichseite(Jahresentgeltumgebung& u) : u_(u) {}
    void aufbauen(Tablett& t) override;
    void knopf(Tablett& t, int nummer) override;
    const Jahresausgleich& ausgleich() const { return ausgleich_; }

private:
    Jahresentgeltumgebung& u_;
    Jahresausgleich ausgleich_;
};

void jahresentgeltseiteneintragen(Seitenregister& register_, Jahresentgeltumgebung& u);

} // namespace verdanto
