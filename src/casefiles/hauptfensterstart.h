#pragma once
// What the start-up asks of the main window: loading it, painting its panels, placing and showing
// it. The main window implements this; tests record the calls.

#include "casefiles/einstellungen.h"

#include <array>
#include <cstdint>
#include <string>

namespace verdanto {

struct Programmzustand;

class Hauptfensterstart {
public:
    virtual ~Hauptfensterstart() = default;

    // Screen size in twips, for the window values of a new settings record.
    virtual Bildschirmmaße bildschirm() = 0;
    // Creates the main window; its load fills the option lists of the program lines.
    virtual void hauptfensterladen(Programmzustand& zustand) = 0;
    // Paints the window segments from the colour table.
    virtual void fensterfarbenanwenden(const std::array<std::int32_t, 18>& farbtabelle) = 0;
    // The three layer panels: the working layer active in its colour, the others inactive.
    virtual void ebenenleistesetzen(int arbeitsebene, std::int32_t ebenenfarbe) = 0;
    // The five year panels: all plain, the working year highlighted in the layer colour.
    virtual void jahresleistesetzen(int jahresindex, std::int32_t ebenenfarbe) = 0;
    // Marks the month and year panels of the month and year shown.
    virtual void monatjahrmarkieren(int monatsindex, int jahresindex, std::int32_t ebenenfarbe) = 0;
    // Neither minimised nor maximised.
    virtual bool normalzustand() = 0;
    virtual void fensterplatzieren(const Fenstergeometrie& geometrie) = 0;
    virtual void titelsetzen(const std::string& titel) = 0;
    // Toolbar: button 10 instead of button 1 for a window exactly 11145 twips wide.
    virtual void werkzeugknopfwählen(bool knopf10) = 0;
    // The update check runs on the first tick of the deferred-jobs timer.
    virtual void updateprüfungvormerken() = 0;
    // Program line 49 is kept out of sight.
    virtual void zeile49ausblenden() = 0;
    // Shows the main window and closes the start-up window.
    virtual void zeigen() = 0;
};

} // namespace verdanto
