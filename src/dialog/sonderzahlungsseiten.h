#pragma once
// Pages 117, 64, 84, 118 and 230 of the dialog: the employees' annual special-payment percentages by
// pay group (from the special-payment file) and per employment relation (from the year parameters),
// the child benefit of the year, the annual special payment of the case as its calculation left it,
// and the pension-allowance data of the case. Every accepted cell is stored at once; existing cases
// take a change of the year's values when they are calculated again, the case takes its own at once.

#include "basis/meldungen.h"
#include "calc/monatsstand.h"
#include "casefiles/programmzustand.h"
#include "dialog/jahressonderzahlungseite.h"
#include "dialog/jasozaseite.h"
#include "dialog/kindergeldseite.h"
#include "dialog/prozentseite.h"
#include "dialog/seitenregister.h"
#include "dialog/tablettseite.h"
#include "dialog/versorgungsfreibetragseite.h"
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
    // Page 118: the values of the main window's month calculation, and its month switch (a month
    // index), which calculates that month again and shows it.
    Monatsstand* rechenstand = nullptr;
    std::function<void(int monatsindex)> monatwählen;
    // Runs a command of the register by name; one not built yet says so by its name.
    std::function<void(const std::string& ziel, const std::string& name)> ablauf;
    // Page 230: true when an input of the case is refused now (REAL lock, year view); the main window
    // says why.
    std::function<bool()> eingabeverweigert;
    // Page 230, a value of the case: `eingabe` stores it (false: it stored nothing), then the month
    // is calculated again with it, later months too, and shown. False when nothing was stored or the
    // calculation refused it: the case, its records and the month are then as before `eingabe`.
    std::function<bool(const std::function<bool()>& eingabe)> eingabeberechnen;
    // Page 118: prints the letter of the twelve monthly salaries from what the page shows.
    std::function<void(const Jahressonderzahlungsbild&)> monatsgehälterbriefdrucken;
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

class Jahressonderzahlungseite : public Tablettseite {
public:
    explicit Jahressonderzahlungseite(const Sonderzahlungsseitenumgebung& u) : u_(u) {}
    void aufbauen(Tablett& t) override;
    void knopf(Tablett& t, int nummer) override;

private:
    void gitterfüllen(Tablett& t, const Jahressonderzahlungsbild& bild);
    const Sonderzahlungsseitenumgebung& u_;
    Jahressonderzahlungsbild bild_; // what the page shows, for its printout
};

class Versorgungsfreibetragseite : public Tablettseite {
public:
    explicit Versorgungsfreibetragseite(const Sonderzahlungsseitenumgebung& u)
        : u_(u), modell_(u.zustand, u.meldungen) {}
    void aufbauen(Tablett& t) override;
    void knopf(Tablett& t, int nummer) override;
    void liste(Tablett& t, int index) override;
    void zahlgeändert(Tablett& t, int index) override;

private:
    void erklärungensetzen(Tablett& t, int jahr);
    // The controls show what the master record holds, without raising their events.
    void gespeichertzeigen(Tablett& t);
    bool verweigert() const { return u_.eingabeverweigert && u_.eingabeverweigert(); }
    // `eingabe` stores a value of the page; calculated after it unless it stored nothing (false).
    // Refused by the calculation, the value is taken back. True when the value stays.
    bool eingeben(const std::function<bool()>& eingabe) const;
    const Sonderzahlungsseitenumgebung& u_;
    Versorgungsangaben modell_;
};

// The print-preview launcher of the letter with the twelve monthly salaries of page 118.
inline constexpr const char* monatsgehälterbriefziel = "monatsgehälterbriefdrucken";

inline constexpr const char* jasozavorschrift = "Vorschrift zur Jahressonderzahlung";

void sonderzahlungsseiteneintragen(Seitenregister& register_, const Sonderzahlungsseitenumgebung& u);

} // namespace verdanto
