#pragma once
// A trial calculation of the current case month: what the month would pay and cost with other hours,
// days or options, without changing the case. The guard keeps a copy of the working arrays (the
// month's values, its record and the master record), lets the caller change them, runs the whole
// month calculation with values of its own (the result panel keeps what it shows) and puts the
// arrays back when it goes. A trial stores nothing, refreshes no explanation page and carries
// nothing forward; of the services that follow a calculation it passes on only the
// part-time-retirement re-runs, which belong to the month's figures.

#include "calc/monatsrechner.h"
#include "calc/monatsstand.h"

#include <cstdint>

namespace verdanto {

class Probemonat {
public:
    // `vorlage`: the values of the program's own calculation, which every trial starts from (they are
    // copied, never changed). `dienste`: the program's services; `meldungen` and `anzeige` only
    // complete the trial's own calculation service, which calls on neither.
    Probemonat(Programmzustand& zustand, const Monatsstand& vorlage, Rechendienste& dienste,
               Meldungen& meldungen, Fallanzeige& anzeige);
    ~Probemonat();
    Probemonat(const Probemonat&) = delete;
    Probemonat& operator=(const Probemonat&) = delete;

    // The working arrays to change before berechnen() (they are the program's, put back later).
    Monatsrechnung& rechnung() {
        frisch_ = false;
        return zustand_.rechnung;
    }
    // Element k (0..3: hours and days × 100000) of both value arrays, as a typed value sets it.
    void wertsetzen(int k, std::int32_t wert);
    // The case month as it was before the first change, with the calculation values of the template:
    // each trial of a series starts from the case, not from the trial before it.
    void neubeginnen();
    // Calculates the month as the arrays now stand (the trial's result is in rechnung() and stand()).
    void berechnen();
    const Monatsstand& stand() const { return rechner_.stand(); }

private:
    // Passes on the part-time-retirement re-runs alone.
    class Atzdienste : public Rechendienste {
    public:
        explicit Atzdienste(Rechendienste& dienste) : dienste_(dienste) {}
        void atznettoberechnen(Monatslauf& l) override { dienste_.atznettoberechnen(l); }
        void atzfaktorsetzen(Monatslauf& l) override { dienste_.atzfaktorsetzen(l); }
        void tvatzaufstockungberechnen(Monatslauf& l) override { dienste_.tvatzaufstockungberechnen(l); }

    private:
        Rechendienste& dienste_;
    };

    Programmzustand& zustand_;
    // The trials of one guard are one operation on the case's files: the earlier months of the
    // year are read once for all of them (a trial writes nothing).
    Jahresvorgang vorgang_;
    // The template's values without its cache of stored months (which belongs to an operation past).
    const Monatsstand vorlage_;
    const Monatsrechnung gesichert_;
    Atzdienste atzdienste_;
    Monatsrechnungsdienst rechner_;
    // Nothing changed or calculated since the arrays and values were last set from the case.
    bool frisch_ = false;
};

} // namespace verdanto
