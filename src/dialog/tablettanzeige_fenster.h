#pragma once
// Shows a page of the multi-page dialog by its page code: closes the page that is open, makes a
// fresh dialog, places it over the main window by the code's placement, lets the page from the
// register lay it out and shows it. A code without a page shows its caption and a line saying that
// the page is not available yet. Every way the dialog closes (button, Esc, close box, deactivation,
// click) runs the same closing step, which gives back year, layer and month where a page changed
// them.

#include "calc/monatsstand.h"
#include "casefiles/arbeitsstand.h"
#include "dialog/platzierung.h"
#include "dialog/schliessregeln.h"
#include "dialog/seitenregister.h"
#include "dialog/tablett_fenster.h"

#include <QPointer>

#include <functional>
#include <memory>
#include <string>

namespace verdanto {

// The main window's keyboard command mode, which Esc in the dialog ends.
struct Tastenmodus {
    bool tasteignorieren = false;
    int tastenstufe = 0;
    std::string tastenstand;
};

inline constexpr const char* nichtverfügbartext = "Diese Seite ist in diesem Programm noch nicht verfügbar.";

// What the dialog does to the main window; a hook left empty does nothing.
struct Hauptfensterwirkung {
    // A page opens (except 555) or the pointer moves over the dialog's free area: the hint bar empties.
    std::function<void()> hinweisleeren;
    // Esc ended the keyboard command mode: its label on the main window empties.
    std::function<void()> tastenstandleeren;
    // The dialog closed, whichever way: the main window's deferred jobs run again.
    std::function<void()> geschlossen;
    // The user turned to another window: the net-to-gross search ends with the dialog; true when
    // it was running.
    std::function<bool()> rückrechnungbeenden;
    // Page 334 lost the focus: the main window's redraw lock is released.
    std::function<void()> neuzeichnenfreigeben;
    // The code of the open page, 0 once the dialog is closed (the month calculation reads it).
    std::function<void(int)> seitencodegeändert;
};

class Tablettanzeige {
public:
    Tablettanzeige(const Seitenregister& seiten, Arbeitsstand& stand, Tastenmodus& tasten,
                   std::function<Hauptfenstermasse()> hauptfenster, QWidget* eltern = nullptr);
    ~Tablettanzeige();
    Tablettanzeige(const Tablettanzeige&) = delete;
    Tablettanzeige& operator=(const Tablettanzeige&) = delete;

    void seitezeigen(int seitencode);
    // After a month calculation: the open page shows the new values.
    void nachberechnung();
    // The open dialog, or nullptr.
    Tablett* fenster() const { return fenster_.data(); }
    int seitencode() const { return fenster_ ? fenster_->seitencode() : 0; }
    void schliessen();

    // Runs when a page gave back the working year, layer and month (the files must be opened again).
    std::function<void()> beistandzurück;
    // The command edge every page event runs through (see Tablett::ereignisgrenze).
    std::function<void(const std::function<void()>&)> ereignisgrenze;
    Hauptfensterwirkung wirkung;

private:
    void anschliessen(Tablett& t);
    void beimschliessen(Tablett& t);
    void deaktiviert(Tablett& t);
    static void aufrufen(const std::function<void()>& f) {
        if (f) f();
    }

    const Seitenregister& seiten_;
    Arbeitsstand& stand_;
    Tastenmodus& tasten_;
    std::function<Hauptfenstermasse()> hauptfenster_;
    QPointer<QWidget> eltern_;
    QPointer<Tablett> fenster_;
    std::unique_ptr<Tablettseite> seite_;
    Gemerkterstand gemerkt_;
};

// Ties the open page to the month calculation, which runs this after every month it calculates
// (not during the rest-of-year recalculation).
class Seitennachführung : public Rechendienste {
public:
    explicit Seitennachführung(Tablettanzeige& anzeige) : anzeige_(anzeige) {}
    void erläuterungaktualisieren(Monatslauf&) override { anzeige_.nachberechnung(); }

private:
    Tablettanzeige& anzeige_;
};

} // namespace verdanto
