#pragma once
// The toolbar of the main window: buttons men(0..25), the button index is the command code. Tips,
// the commands, the carry-forward switch of button 20 and the guard that stores the case month
// before any toolbar command.

#include "app/befehle.h"

#include <functional>
#include <optional>
#include <string>

namespace verdanto {

inline constexpr int werkzeugknöpfe = 26;

// Tip of button i (written into the hint bar); nullopt for indexes above 24.
std::optional<std::string> werkzeugtipp(int index);
// Caption of button i (the buttons show short texts in place of pictures).
std::string werkzeugbeschriftung(int index);

struct Werkzeuglage {
    int arbeitsjahr = 2019;
    int monatsindex = 0;          // zeilenauswahl(20): 0..11, 12 the year
    int monatsanzeige = 0;        // 12 while the year view is shown
    bool rückrechnung = false;    // the net-to-gross search is open
    std::string fallname;         // name of the current case
    bool geburtsjahrleer = false; // the year digits of the birthday in the master record are blank
    bool vorschauoffen = false;   // the print preview is shown
};

// Every toolbar command first stores the current case month, unless the year view is shown or the
// net-to-gross search is open (its trial values never reach the case files).
bool werkzeugspeichertzuerst(const Werkzeuglage& lage);

// The command of button i. Button 20 is the carry-forward switch and is handled by its click
// (fortschreibschalter); in the dispatcher it, like 19, does nothing.
Befehl werkzeugbefehl(int index, const Werkzeuglage& lage);

// The carry-forward switch: a click turns the caption "-->DEZ" (up to December, black) into
// "lfd.Monat" (current month only, light red) and back.
struct Fortschreibschalter {
    std::string beschriftung;
    std::int32_t schriftfarbe = 0;
    bool bisdezember = true;
};
Fortschreibschalter fortschreibschalter(bool bisdezember);
Fortschreibschalter fortschreibschalterklicken(const std::string& beschriftung);

// f-code of the keyboard mode -> button index (f02 depends on the window being maximised);
// nullopt: no button.
std::optional<int> werkzeugknopfausfcode(int fcode, bool maximiert);

// Register names of the toolbar's own procedures.
inline constexpr const char* rechnerziel = "taschenrechner";
inline constexpr const char* fallinsfolgejahrziel =
    "fallinsfolgejahr"; // button 0: the case into the next year
inline constexpr const char* fensternormalziel = "fensternormal";
inline constexpr const char* fenstermaximiertziel = "fenstermaximiert";
// The calendar and the working-time window toggle by their own visibility; their registered
// implementation decides open or close from that.
inline constexpr const char* kalenderziel = "Kalen";
inline constexpr const char* arbeitszeitziel = "Arbeitszeit";

// A side window the toolbar opens and closes: it closes when it is itself shown, whatever other
// side window was opened last.
struct Umschaltfenster {
    std::function<bool()> sichtbar;
    std::function<void()> zeigen;
    std::function<void()> schliessen;
};
// Enters the window under `ziel`; its command toggles it.
void umschaltfenstereintragen(Befehlsregister& register_, const std::string& ziel, Umschaltfenster fenster);

} // namespace verdanto
