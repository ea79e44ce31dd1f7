#pragma once
// The employer cost window: the month panel with the annual totals above the list of cases with
// their annual cost, the switches for single months or running totals, blank lines, case order or
// cost centres, the cost-centre choice and the progress of a pass. It only copies the rows of the
// cost summary into its controls and hands the user's choices to it; reading the cases, opening a
// case, printing and exporting go back to the caller.

#include "basis/rechteck.h"
#include "platform/ui/fenster.h"
#include "reports/costs/kostenaufstellung.h"
#include "reports/costs/kostenfensterlage.h"

#include <QElapsedTimer>

#include <array>
#include <functional>

namespace verdanto {

namespace ui {
class Auswahlliste;
class Befehlsknopf;
class Bezeichnung;
class Gitter;
class Optionsknopf;
class Rahmen;
class Tafel;
} // namespace ui

// What the window asks of the program besides itself.
enum class Kostenbefehl { monatedrucken, gehälterdrucken, leistungsentgeltdrucken, exportieren };

class Kostenfenster : public ui::Fenster {
public:
    struct Wege {
        // The reading pass (reading the open case files of the year); false when it failed.
        std::function<bool(Kostenaufstellung&, Kostenfortschritt&)> fälleladen;
        // A click in the row of case `fall`.
        std::function<void(int fall)> fallöffnen;
        std::function<void(Kostenbefehl)> befehl;
        // Every step of a pass, after the labels show it.
        std::function<void(const std::string& bearbeite, int verbleibend)> beifortschritt;
        std::function<void()> beideaktivierung;
        // The window closes; `platz` is where it stood (twips); `esc` when Esc closed it.
        std::function<void(const Rechteck& platz, bool esc)> beigeschlossen;
    };

    Kostenfenster(Kostenaufstellung aufstellung, const Kostenfensterlage& lage, Farbwert festfarbe, Wege wege,
                  QWidget* eltern = nullptr);
    ~Kostenfenster() override;

    // The load: reads the cases and shows the case list; false when the cases could not be read
    // (the window is unloaded then).
    bool laden();
    const Kostenaufstellung& aufstellung() const { return aufstellung_; }
    Rechteck platz() const;

    // A new page per cost centre in the listings: off when the window loads, set by a salary listing
    // that got past its question, read by both listings.
    bool seitenwechsel() const { return seitenwechsel_; }
    void seitenwechselsetzen(bool an) { seitenwechsel_ = an; }
    // A print command that ran leaves neither "Monate" nor "Gehälter" chosen.
    void druckoptionenlöschen();

private:
    class Anzeige;
    void aufbauen(const Kostenfensterlage& lage, Farbwert festfarbe);
    void rasterzeigen();
    void spalteneinpassen();
    void monatszeilenzeigen();
    void titelzeigen();
    void wählen(ui::Optionsknopf& knopf, bool gewählt);
    void akkumgeklickt(int i);
    void sortierengeklickt(int i);
    void leerzeilengeklickt(int i);
    void kostenstellegewählt();
    void druckengeklickt(int i);
    void zellegeklickt(int zeile);

    Kostenaufstellung aufstellung_;
    Wege wege_;
    Farbwert hintergrund_ = 0;
    bool esc_ = false;
    bool seitenwechsel_ = false;
    std::array<int, 16> spaltenbreiten_{}; // as laid out for the screen
    ui::Gitter* gitter_ = nullptr;
    std::array<ui::Optionsknopf*, 2> akkumopt_{};
    std::array<ui::Optionsknopf*, 2> sortierenopt_{};
    std::array<ui::Optionsknopf*, 2> leerzeilenopt_{};
    std::array<ui::Optionsknopf*, 2> druckenopt_{};
    ui::Rahmen* leerzeilen_ = nullptr;
    ui::Tafel* umrandung_ = nullptr;
    ui::Auswahlliste* combo1_ = nullptr;
    ui::Befehlsknopf* ledruck_ = nullptr;
    ui::Bezeichnung* bearbeite_ = nullptr;
    ui::Bezeichnung* fortschritt_ = nullptr;
    QElapsedTimer gezeichnet_;
};

} // namespace verdanto
