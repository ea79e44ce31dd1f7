#pragma once
// What the case operations need of the subsystems above them: the month calculation and the main
// window's display of the case. The calculation and the main window implement these; until they
// exist, the program runs with the idle versions below, and tests record the calls.

#include "basis/meldungen.h"

#include <functional>
#include <string>

namespace verdanto {

struct Programmzustand;

class Monatsrechner {
public:
    virtual ~Monatsrechner() = default;
    // Calculates the current case month from the working arrays and stores it.
    virtual void monatberechnen(Programmzustand& zustand) = 0;
    // Carries the last recorded change into the months after the current one and stores them.
    virtual void änderungfortschreiben(Programmzustand& zustand) = 0;
    // The recalculation after an input: the month and, while the carry-forward switch is on, the
    // change into every later month up to December.
    virtual void monatneuberechnen(Programmzustand& zustand);
    // An input from outside the program lines: `eingabe` writes it into the working month and has it
    // calculated. When the calculation refuses the month, the message is shown and the working month
    // and the case's records are as they were before `eingabe`; false then. Without a calculation
    // nothing refuses.
    virtual bool eingabeberechnen(Programmzustand& zustand, const std::function<void()>& eingabe);
};

class Fallanzeige {
public:
    virtual ~Fallanzeige() = default;
    // Shows the current case month in the program lines (full refresh).
    virtual void bildschirmaktualisieren(Programmzustand& zustand) = 0;
    // Rebuilds the option list of the supplementary pension line.
    virtual void zusatzversorgungslistefüllen(Programmzustand& zustand) = 0;
    // Sets column B of the pay lines for part-time retirement.
    virtual void atzbruspaltesetzen(Programmzustand& zustand) = 0;
    // The number the screen shows for program line `zeile` ("19" for line 18); empty without a screen.
    virtual std::string zeilennummer(int /*zeile*/) const { return {}; }
    // Runs before the cases of the year are renumbered, replaced or switched away from by a case
    // operation, while every file is still as it was: each window that holds a case number closes
    // (a changed sheet is stored into its own case's record first). False when one stays open; the
    // operation then changes nothing.
    virtual bool fallfensterschließen() { return true; }
};

// No calculation and no display: the case files are kept as they are written.
class OhneMonatsrechner : public Monatsrechner {
public:
    void monatberechnen(Programmzustand&) override {}
    void änderungfortschreiben(Programmzustand&) override {}
};

class OhneFallanzeige : public Fallanzeige {
public:
    void bildschirmaktualisieren(Programmzustand&) override {}
    void zusatzversorgungslistefüllen(Programmzustand&) override {}
    void atzbruspaltesetzen(Programmzustand&) override {}
};

struct Falldienste {
    Meldungen& meldungen;
    Monatsrechner& rechner;
    Fallanzeige& anzeige;
};

} // namespace verdanto
