#pragma once
// The working-time window `Arbeitszeit` of one case and year: a month's four shifts a day typed digit
// by digit into the day grids, the month's hourly rates, and at once every shift's duration and the
// day's and month's hours and pay. It opens its own working-time file for the case, year and user
// area current at opening and keeps working on it whatever the main window switches to; every
// completed entry is stored at once, and the place the window is closed at is kept for its next
// opening. On a screen lower than the window it scrolls. The month model decides, the window shows
// its texts.
//
// Beside the grids: the date column `Blatt` with the weekends coloured across every day grid, the
// year table `Jahrestabelle`, the full-month boxes and the partial-vacation panel `Teilurlaub`
// (federal vacation law), the month and year sheets in the print preview, and the month's pay
// handed to the main window's memo field. The window knows nothing of the main window: what it
// needs of the program comes as callbacks in its environment.

#include "assistants/vacation/arbeitszeitauszug.h"
#include "assistants/vacation/arbeitszeitdatei.h"
#include "assistants/vacation/arbeitszeitmonat.h"
#include "assistants/vacation/teilurlaub.h"
#include "assistants/vacation/zeitjahr.h"
#include "basis/datum.h"
#include "basis/linkanfrage.h"
#include "basis/meldungen.h"
#include "basis/rechteck.h"
#include "casefiles/arbeitsstand.h"
#include "casefiles/stammsatz.h"
#include "platform/ui/fenster.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace verdanto {

namespace ui {
class Auswahlliste;
class Befehlsknopf;
class Bezeichnung;
class Gitter;
class Kontrollkasten;
class Tafel;
class Textfeld;
class Zeitgeber;
} // namespace ui

inline constexpr const char* arbeitszeitbeschriftung =
    "Arbeitszeiterfassung für unregelmäßig Beschäftigte mit Berechnung des Urlaubsanspruchs  (  B E T A   - "
    "V E R S I O N )";
inline constexpr const char* arbeitszeittitel = "Arbeitszeiterfassung";

struct Arbeitszeitumgebung {
    Arbeitsstand stand; // user area and working year at opening
    int fall = 0;
    std::string fallname;
    int monatsanzeige = 0; // the main window's month 0..11; 12 the year view
    std::shared_ptr<const Uhr> uhr;
    Stammsatz stamm; // the case's master record at opening: the addressee of the sheets
    // Opens the sheet of a report code (`jahresblattcode`, `monatsblattcode`) in the print preview,
    // drawn from the snapshot taken at the click, over the window's place on the screen (twips).
    std::function<void(int berichtscode, Arbeitszeitauszug auszug, const Rechteck& über)> blattzeigen;
    // Opens a web page through the program's link router.
    std::function<void(const Linkanfrage&)> link;
    // Sets the main window's memo field to the month's pay.
    std::function<void(Waehrung)> memofeld;
};

// The law button of the panel: the federal vacation law on the federal law portal.
Linkanfrage urlaubsgesetzlink();

class Arbeitszeitfenster : public ui::Fenster {
public:
    Arbeitszeitfenster(Arbeitszeitumgebung umgebung, Meldungen& meldungen, QWidget* eltern = nullptr);
    ~Arbeitszeitfenster() override;

    // Opens the file, places the window, shows it and activates the month of the main window.
    void laden();

    int erfassungsmonat() const { return monat_.monat(); }
    const Arbeitszeitmonat& monat() const { return monat_; }
    const Arbeitszeitumgebung& umgebung() const { return u_; }
    // The clock's tick (the timer calls it every second).
    void uhrzeigen();
    const Zeitjahr& jahr() const { return jahr_; }
    const Teilurlaub& teilurlaub() const { return teil_; }
    // What the two sheets print, taken now: the year, the panel's figures and the shown month.
    Arbeitszeitauszug auszugnehmen();

private:
    void bauen();
    void kopfbauen(int j);
    void monatwählen(int monat);
    void monataktivieren();
    void anzeigen();
    void tageszeile(int tag);
    void zifferntaste(int n, int& zeichen);
    void zeitlöschen(int n);
    void sätzebestätigen();
    void vorgabebestätigen();
    void monatleeren();
    void lagespeichern();
    void kopfzeigen(const Arbeitszeitsatz& kopf);
    void teilurlaubbauen();
    void datumsspaltenzeigen();
    void jahrestabellefüllen();
    void kästchenfärben();
    void vollmonatgeklickt();
    void urlaubstagegewählt();
    void urlaubumschalten();
    void blattzeigen(int berichtscode);
    void übertragen();
    void linköffnen(const Linkanfrage& anfrage);
    // Runs a step on the file; a file error is shown and the month is shown again as stored.
    template <class Schritt> bool amdatei(Schritt schritt);
    bool dateiöffnen();

    Arbeitszeitumgebung u_;
    Meldungen& meldungen_;
    std::optional<Arbeitszeitdatei> datei_;
    Arbeitszeitmonat monat_;
    std::optional<Arbeitszeitsatz> kopf_;
    bool geladen_ = false;
    bool füllt_ = false; // the window sets its own boxes: their handler does nothing
    Zeitjahr jahr_;
    Vollmonate vollmonate_;
    Teilurlaub teil_;

    std::array<ui::Gitter*, 17> std_{};   // [1..16]
    std::array<ui::Gitter*, 5> zeit_{};   // [1..4]
    std::array<ui::Tafel*, 6> kopf_tafeln_{}; // [1..5]
    std::array<ui::Textfeld*, 5> satz_{}; // [1..4]
    std::array<ui::Befehlsknopf*, 14> monatknöpfe_{}; // [1..13]
    std::array<ui::Steuerelement::Farbstand, 14> knopffarben_{}; // as built: the button face
    std::array<ui::Kontrollkasten*, 13> check_{};     // [1..12]
    std::array<ui::Steuerelement::Farbstand, 13> kastenfarben_{}; // as built
    ui::Gitter* quersumme_ = nullptr;
    ui::Gitter* blatt_ = nullptr;
    ui::Gitter* jahrestabelle_ = nullptr;
    ui::Tafel* teilurlaub_ = nullptr;
    std::array<ui::Bezeichnung*, 19> label_{}; // [1], [3..18]
    ui::Bezeichnung* vollerurlaub_ = nullptr;
    ui::Auswahlliste* urlaubstage_ = nullptr;
    ui::Textfeld* vorgabe_ = nullptr;
    ui::Befehlsknopf* leeren_ = nullptr;
    ui::Bezeichnung* uhr_ = nullptr;
    ui::Bezeichnung* datumsangabe_ = nullptr;
    ui::Zeitgeber* timer1_ = nullptr;
};

} // namespace verdanto
