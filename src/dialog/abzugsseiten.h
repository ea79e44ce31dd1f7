#pragma once
// The deductions of the month (code 8): for employees the grid of the supplementary pension, wage
// tax and social insurance over the whole main window, for civil servants the pension-provision
// levy beside the pay lines (code 172 while shown); and what the occupational pension costs
// (code 201), reached from the deductions grid.

#include "dialog/erlaeuterungsumgebung.h"
#include "dialog/platzierung.h"
#include "dialog/seitenregister.h"
#include "dialog/tablettseite.h"

#include <functional>
#include <string>

namespace verdanto {

inline constexpr int abzugsseitencode = 8;

struct Abzugsumgebung {
    const Erläuterungsumgebung& erläuterung;
    // The caption of a program line's option button on the main window (0 the case, 20 the month).
    std::function<std::string(int zeile)> beschriftung;
    std::function<Hauptfenstermasse()> hauptfenster;
    // Prints the attachment to the salary calculation (the command register runs it).
    std::function<void()> anlagedrucken;
};

class Abzugsseite : public Tablettseite {
public:
    explicit Abzugsseite(const Abzugsumgebung& u) : u_(u) {}
    void aufbauen(Tablett& t) override;
    void aktualisieren(Tablett& t) override { aufbauen(t); }
    void knopf(Tablett& t, int nummer) override;
    void zeilenklick(Tablett& t, int index) override;

private:
    void gitterzeigen(Tablett& t);
    void umlagezeigen(Tablett& t);
    const Abzugsumgebung& u_;
};

class Aufwandsseite : public Tablettseite {
public:
    explicit Aufwandsseite(const Abzugsumgebung& u) : u_(u) {}
    void aufbauen(Tablett& t) override;
    void aktualisieren(Tablett& t) override { aufbauen(t); }
    void knopf(Tablett& t, int nummer) override;

private:
    const Abzugsumgebung& u_;
};

// Enters pages 8 and 201 into the register; the umgebung must outlive it.
void abzugsseiteneintragen(Seitenregister& register_, const Abzugsumgebung& u);

} // namespace verdanto
