#pragma once
// Pages 117, 64 and 84 of the dialog: the employees' annual special-payment percentages by pay group
// (from the special-payment file) and per employment relation (from the year parameters), and the
// child benefit of the year. Every accepted cell is stored at once; existing cases take a change
// when they are calculated again.

#include "basis/meldungen.h"
#include "casefiles/programmzustand.h"
#include "dialog/jasozaseite.h"
#include "dialog/kindergeldseite.h"
#include "dialog/prozentseite.h"
#include "dialog/seitenregister.h"
#include "dialog/tablettseite.h"
#include "tariffs/entgeltordnungsseiten.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace verdanto {

struct Sonderzahlungsseitenumgebung {
    Programmzustand& zustand;
    Meldungen& meldungen;
    // The options of line 4 (employment relations 0..37) as the main window lists them.
    std::function<std::vector<std::string>()> dienstverhältnisse;
    std::function<void(const std::string& code, const std::string& pfad)> hilfe;
    // Hands a request to the link router; the name tells the user what it opens.
    std::function<void(const Linkanfrage&, const std::string& name)> link;
};

class Jasozahessenseite : public Tablettseite {
public:
    explicit Jasozahessenseite(const Sonderzahlungsseitenumgebung& u) : u_(u) {}
    void aufbauen(Tablett& t) override;
    void knopf(Tablett& t, int nummer) override;
    void gitterzeichen(Tablett& t, int& zeichen) override;

private:
    void gitterfüllen(Tablett& t);
    const Sonderzahlungsseitenumgebung& u_;
    std::unique_ptr<Jasozaseite> modell_;
};

class Jasozaprozenteseite : public Tablettseite {
public:
    explicit Jasozaprozenteseite(const Sonderzahlungsseitenumgebung& u) : u_(u), modell_(u.zustand) {}
    void aufbauen(Tablett& t) override;
    void knopf(Tablett& t, int nummer) override;
    void gitterklick(Tablett& t, int zeile, int spalte) override;
    void gittertaste(Tablett& t, int& taste) override;
    void gitterzeichen(Tablett& t, int& zeichen) override;

private:
    void prozentgitterformatieren(Tablett& t);
    const Sonderzahlungsseitenumgebung& u_;
    Prozentseite modell_;
};

class Kindergeldseite : public Tablettseite {
public:
    explicit Kindergeldseite(const Sonderzahlungsseitenumgebung& u)
        : u_(u), modell_(u.zustand, u.meldungen) {}
    void aufbauen(Tablett& t) override;
    void knopf(Tablett& t, int nummer) override;
    void gitterklick(Tablett& t, int zeile, int spalte) override;
    void gitterzeichen(Tablett& t, int& zeichen) override;

private:
    void beträgezeigen(Tablett& t);
    const Sonderzahlungsseitenumgebung& u_;
    Kindergeldtabelle modell_;
};

inline constexpr const char* jasozavorschrift = "Vorschrift zur Jahressonderzahlung";

void sonderzahlungsseiteneintragen(Seitenregister& register_, const Sonderzahlungsseitenumgebung& u);

} // namespace verdanto
