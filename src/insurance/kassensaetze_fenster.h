#pragma once
// The insurer-rates window: one fund at a time, its five rates month by month in text boxes (Enter
// stores from that month to December), the insolvency levy of the year read-only, the web, info and
// help buttons, the defaults, and closing, which offers the recalculation of all cases after a change.

#include "basis/rechteck.h"
#include "insurance/kassensatzfenster.h"
#include "platform/ui/fenster.h"

#include <array>
#include <functional>

namespace verdanto {

namespace ui {
class Auswahlliste;
class Textfeld;
} // namespace ui

class Kassensätzefenster : public ui::Fenster {
public:
    // `platz`: the window in screen twips; `link` opens a web page through the link router.
    Kassensätzefenster(Kassensatzumgebung umgebung, int fallkasse, Farbwert hintergrund,
                       const Rechteck& platz, std::function<void(const Linkanfrage&)> link,
                       QWidget* eltern = nullptr);
    ~Kassensätzefenster() override;

    const Kassensatzfenster& modell() const { return modell_; }
    std::function<void()> beigeschlossen; // after it closed (the main window's key mode is reset)

private:
    void aufbauen(Farbwert hintergrund);
    void spaltebauen(Satzspalte spalte, const char* name, int links, int breite);
    void spaltezeigen(Satzspalte spalte);
    void allezeigen();
    void taste(Satzspalte spalte, int monat, int& zeichen);

    Kassensatzfenster modell_;
    std::function<void(const Linkanfrage&)> link_;
    ui::Auswahlliste* kassen_ = nullptr;
    std::array<std::array<ui::Textfeld*, 12>, satzspalten> felder_{};
};

// Where the window goes: at the main window's left edge, 640 below its top, as wide as the main window
// without its right-hand panel, as high as the hint bar and the lines panel together less 500 (twips).
struct Hauptfenstermasse;
Rechteck kassensätzeplatz(const Hauptfenstermasse& hauptfenster);

} // namespace verdanto
