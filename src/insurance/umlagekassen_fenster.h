#pragma once
// The levy window of a case: the three levy tables with the shared month column, the marks of the
// liabilities, the responsible insurer, the buttons to the master data, the insurer rates, the law
// texts and the help, and the printout of U1 and U2. It shows the state of the moment it was opened.

#include "basis/rechteck.h"
#include "basis/zeichenflaeche.h"
#include "insurance/umlagedruck.h"
#include "platform/ui/fenster.h"

#include <functional>

namespace verdanto {

class Umlagekassenfenster : public ui::Fenster {
public:
    struct Wege {
        std::function<void(const Linkanfrage&)> link;
        std::function<void()> stammdaten;  // page 23, where the liabilities are set
        std::function<void()> kassensätze; // the insurer-rates window
        std::function<void()> beigeschlossen;
    };

    // `druck` holds the overview and what the printout adds; `platz` the window in screen twips.
    Umlagekassenfenster(Umlagedruck druck, Zeichenflaeche& drucker, Farbwert hintergrund,
                        const Rechteck& platz, Wege wege, QWidget* eltern = nullptr);
    ~Umlagekassenfenster() override;

    const Umlageübersicht& übersicht() const { return druck_.übersicht; }

private:
    void aufbauen(Farbwert hintergrund);
    void tabellebauen(int k, int links, Farbwert hintergrund);
    void monatsspaltebauen(Farbwert hintergrund);
    // Closes the window, then goes on elsewhere.
    void weiter(const std::function<void()>& ziel);

    Umlagedruck druck_;
    Zeichenflaeche& drucker_;
    Wege wege_;
};

} // namespace verdanto
