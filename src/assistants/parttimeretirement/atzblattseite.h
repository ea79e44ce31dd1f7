#pragma once
// Page 199 of the dialog: the employees' part-time-retirement sheet over the whole screen. The page
// copies the sheet model into the grid and routes the slider, the buttons and the grid clicks; what
// they open and what closing does to the program comes from its surroundings.

#include "assistants/parttimeretirement/atzblattquelle.h"
#include "dialog/seitenregister.h"
#include "dialog/tablettseite.h"

#include <functional>
#include <optional>
#include <string>

namespace verdanto {

inline constexpr int atzblattseitencode = 199;

// Which view of the progression window a button opens.
enum class Atzprogressionsansicht { progression = 1, erstattungen = 2 };

struct Atzblattumgebung {
    Programmzustand& zustand;
    Monatsstand& stand;     // of the last calculation
    Rechendienste& dienste; // runs the employees' computation on the sheet's copy
    std::function<std::string(int zeile)> beschriftung;
    // The category of pay line `zeile` (10..16, 19) one further: a real input of the month, with the
    // carry-forward.
    std::function<void(int zeile)> kategorieklicken;
    // Every way the sheet closes: the progression window closes, the month is calculated again and
    // the main window is shown.
    std::function<void()> geschlossen;
    // The pay printout of the sheet as shown, with what the sheet read.
    std::function<void(const Atzblatt&, const Atzblattquelle&)> drucken;
    std::function<void(const Atzblatt&)> exportieren;
    // The progression window and the explanatory letter of what the sheet read.
    std::function<void(Atzprogressionsansicht, const Atzblattquelle&)> progression;
    std::function<void(const Atzblattquelle&)> hinweisdrucken;
    std::function<void(const std::string& code, const std::string& pfad)> hilfe;
    // The screen in twips (the page covers it); empty: the dialog's place stays.
    std::function<std::pair<int, int>()> bildschirm;
};

class Atzblatttablettseite : public Tablettseite {
public:
    explicit Atzblatttablettseite(const Atzblattumgebung& u) : u_(u) {}
    void aufbauen(Tablett& t) override;
    void aktualisieren(Tablett& t) override;
    void knopf(Tablett& t, int nummer) override;
    void gitterklick(Tablett& t, int zeile, int spalte) override;
    void geschlossen(Tablett& t) override;

    // What the page shows (tests and the printout read it).
    const Atzblatt& blatt() const { return blatt_; }
    const Atzblattquelle& quelle() const { return quelle_; }

private:
    void quelleaufnehmen();
    void steuerelementesetzen(Tablett& t);
    void gitterfüllen(Tablett& t);
    void prozentgeändert(Tablett& t);

    const Atzblattumgebung& u_;
    Atzblattquelle quelle_;
    Atzblatt blatt_;
    Atzblattmonat monat_;
    bool geschlossen_ = false;
};

// Enters page 199; the umgebung must outlive the register.
void atzblattseiteeintragen(Seitenregister& register_, const Atzblattumgebung& u);

} // namespace verdanto
