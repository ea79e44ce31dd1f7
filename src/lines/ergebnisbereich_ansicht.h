#pragma once
// The result panel of the main window as widgets: the share chart, the reminder, the second fields
// and key labels beside the lines of the right half, the pay-scale key buttons, the flag columns'
// captions and looks, and the part-time-retirement category table over the right half. It only
// copies Ergebnisbild and Spaltenbild into the controls and reports clicks and pointer moves.

#include "lines/ergebnisanzeige.h"
#include "lines/spaltenanzeige.h"
#include "lines/zeilenbereich_ansicht.h"

#include <functional>
#include <map>

class QHBoxLayout;

namespace verdanto {

namespace ui {
class Gitter;
class Tafel;
} // namespace ui

class Ergebnisbereich {
public:
    // Adds the controls to the window whose program lines `verzeichnis` holds (built by Zeilenbereich).
    explicit Ergebnisbereich(Elementverzeichnis& verzeichnis);

    // Copies the panel and the flag columns; `farbe2` is segment 2 of the colour table (the header
    // of column B in its normal view).
    void anwenden(const Ergebnisbild& ergebnis, const Spaltenbild& spalten, std::int32_t farbe2);

    // The category table over the right half: open with the category rows white (and one marked),
    // close, and whether it is open.
    void tabelleöffnen(std::optional<int> markiertekategorie);
    void tabelleschließen();
    bool tabelleoffen() const;
    // Marks the row of a category (pointer over a B button while the table is open).
    void kategoriemarkieren(int kategorie);

    std::function<void(Spalte, int zeile)> beispaltenklick;
    std::function<void(Spalte, int zeile)> beispaltenmausüber;
    std::function<void()> beibkopfklick;
    std::function<void()> beibkopfmausüber;
    // The grid of the table was clicked (row, column).
    std::function<void(int, int)> beitabellenklick;
    // Interval of the reminder's blink timer (0: off).
    std::function<void(int)> beierinnerung;

private:
    QHBoxLayout* zusatzreihe(int zeile);
    void tabellefüllen();
    void anteilesetzen(const Anteile& anteile);

    Elementverzeichnis& v_;
    std::map<int, QHBoxLayout*> reihen_;
    ui::Tafel* diagramm_ = nullptr;
    Anteile anteile_; // the shares last shown, drawn again when the chart changes its height
    ui::Tafel* tabellentafel_ = nullptr;
    ui::Gitter* gitter_ = nullptr;
};

} // namespace verdanto
