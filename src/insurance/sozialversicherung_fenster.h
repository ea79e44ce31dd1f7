#pragma once
// The social-insurance status window: up to four employments of the person side by side, the
// options the decision gives each of them, save and close, and the transfer of one column into the
// case. Bound to the case, month, year and layer it was opened for.

#include "basis/meldungen.h"
#include "insurance/sozialversicherungssatz.h"
#include "insurance/svblatt.h"
#include "insurance/svzentrum.h"
#include "platform/ui/fenster.h"

#include <array>
#include <filesystem>
#include <functional>
#include <string>

namespace verdanto {

namespace ui {
class Befehlsknopf;
class Bezeichnung;
class Kontrollkasten;
class Optionsknopf;
class Rahmen;
class Tafel;
class Textfeld;
class Zahlenfeld;
} // namespace ui

struct Svfensterumgebung {
    std::filesystem::path userpfad;
    int arbeitsjahr = 2019;
    int fallnummer = 1;
    int bundesland = 0;
    std::string fallname;
    Svfall fall; // the facts of the month the window was opened for
    // The text of option `option` of program line `zeile` (33, 37..40).
    std::function<std::string(int zeile, int option)> optionstext;
    // The help of the window: record `linknummer` of the link list under link code `code`.
    std::function<void(const std::string& code, int linknummer)> hilfe;
    // True (after its own message) when the case takes no input now.
    std::function<bool()> übertragverweigert;
    // After the window closed: the sheet `blatt` (marked with column `spalte`) and the column go
    // into the case, together. Without it the sheet alone is saved.
    std::function<void(const Svvorschlag& ergebnis, int spalte, const Sozialversicherungssatz& blatt)>
        übertragen;
    // The window is gone (saved, closed, or Esc).
    std::function<void()> beigeschlossen;
};

class Sozialversicherungsfenster : public ui::Fenster {
public:
    Sozialversicherungsfenster(Svfensterumgebung umgebung, Meldungen& meldungen, QWidget* eltern = nullptr);
    ~Sozialversicherungsfenster() override;

    // Reads the case's sheet (writing the defaults for a case that has none) and decides. False
    // after a message when the file cannot be read; the window is then not to be shown.
    bool laden();

    const Svblatt& blatt() const { return blatt_; }
    const Sventscheidung& entscheidung() const { return entscheidung_; }
    const Svfensterumgebung& umgebung() const { return u_; }

    // Closes without saving (a switch in the main window).
    void verwerfen();

private:
    void aufbauen();
    QWidget* hauptspaltebauen();
    QWidget* kurzspaltebauen();
    QWidget* minipanelbauen();
    QWidget* minispaltebauen(int i);
    QWidget* ergebnisspaltebauen(int spalte);
    void verbinden();
    void betragsfeldverbinden(ui::Zahlenfeld& feld, std::function<void(Waehrung)> speichern,
                              std::function<void()> nachenter);
    void blattanzeigen();
    void entscheidunganzeigen();
    void entscheiden();
    void speichern();
    void übertragen(int spalte);
    void infozeigen(const std::string& bild);

    Svfensterumgebung u_;
    Meldungen& meldungen_;
    Sozialversicherungssatz satz_;
    Svblatt blatt_;
    Sventscheidung entscheidung_;
    bool sperre_ = false; // while the window fills its own controls
    bool geschlossen_ = false;

    std::array<ui::Rahmen*, 4> hb_{};
    std::array<ui::Textfeld*, 4> arbeitgeber_{};
    std::array<ui::Optionsknopf*, 13> hbopt_{};
    ui::Rahmen* kvtafel_ = nullptr;
    std::array<ui::Optionsknopf*, 4> hbkv_{};
    ui::Kontrollkasten* hbcheck_ = nullptr;
    ui::Kontrollkasten* hr_ = nullptr;
    ui::Rahmen* schülertafel_ = nullptr;
    std::array<ui::Optionsknopf*, 4> schüler_{};
    ui::Befehlsknopf* image1_ = nullptr;
    ui::Tafel* sventgelt_ = nullptr;
    ui::Zahlenfeld* hbeuro_ = nullptr;
    std::array<ui::Optionsknopf*, 3> kbopt_{};
    std::array<ui::Kontrollkasten*, 3> kbcheck_{};
    std::array<ui::Befehlsknopf*, 3> kbcheckb_{}; // [0] and [2]
    ui::Rahmen* gkvträger_ = nullptr;
    std::array<ui::Optionsknopf*, 4> gbkv_{};
    ui::Kontrollkasten* gbcheck1_ = nullptr;
    std::array<ui::Kontrollkasten*, 2> priv_{};
    std::array<ui::Zahlenfeld*, 2> loh_{}, mon_{}, url_{}, wei_{};
    std::array<ui::Textfeld*, 2> allmo_{}, jasum_{}, modurch_{};
    std::array<ui::Bezeichnung*, 2> gbgrenze_{};
    QWidget* minispalte2_ = nullptr; // the inputs of the later mini-jobs, covered by deckel2
    ui::Tafel* deckel2_ = nullptr;
    std::array<std::array<ui::Bezeichnung*, 5>, 4> ergebnis_{}; // [column][row - 36]
    std::array<QWidget*, 4> ergebnisfeld_{};
    std::array<ui::Tafel*, 4> vielleicht_{};
    std::array<ui::Befehlsknopf*, 4> übertrag_{};
    ui::Befehlsknopf* lstinfo_ = nullptr;
    ui::Befehlsknopf* lstkurz_ = nullptr;
};

} // namespace verdanto
