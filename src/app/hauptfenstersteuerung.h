#pragma once
// The switches of the main window as decisions: month, year view, working year, layer, layer
// copies, the case number box and the small switches. The window routes its events here and does
// what this asks of it through Hauptfensteransicht.

#include "basis/dienste.h"
#include "casefiles/hauptfensterstart.h"
#include "casefiles/programmzustand.h"
#include "lines/bildschirmaktualisieren.h"

#include <functional>
#include <optional>
#include <string>

namespace verdanto {

// What the switches ask of the main window besides what the start-up asks.
class Hauptfensteransicht : public Hauptfensterstart {
public:
    virtual void kcomboverbergen() = 0;
    // The case number box takes input only for a month.
    virtual void fallboxeingabesetzen(bool an) = 0;
    virtual void fallboxtextsetzen(const std::string& text) = 0;
    // Caption of a named control (z23, extra32 ...).
    virtual void beschriftungsetzen(const std::string& name, const std::string& text) = 0;
    // The hint bar; `farbe` is the text colour as a table number.
    virtual void hinweissetzen(const std::string& text, std::int32_t farbe) = 0;
    // Geometry of the window in twips; nullopt while it is minimised.
    virtual std::optional<Fenstergeometrie> geometrie() = 0;
    // The keyboard command mode is on (its label is not empty).
    virtual bool tastenmodus() = 0;
};

class Hauptfenstersteuerung {
public:
    Hauptfenstersteuerung(Programmzustand& zustand, Bildschirm& bildschirm, Monatsrechner& rechner,
                          Meldungen& meldungen, Hauptfensteransicht& ansicht)
        : z_(zustand), bildschirm_(bildschirm), rechner_(rechner), meldungen_(meldungen), ansicht_(ansicht) {}

    // Month button i: 0..11 a month, 12 the year view.
    void monatklicken(int monat);
    void monatanzeigen();
    // Year button i (0..4); refused in the year view.
    void jahrklicken(int index);
    // After an operation that rewrote the files of the working year (recalculation of all cases,
    // year carry, deletion, tariff or text editor): the year is opened again and the month that
    // `monatsanzeige` names (or the year view) is shown and lit.
    void jahrneuanzeigen();
    // Layer button i (0 INFO, 1 PLAN, 2 REAL).
    void ebeneklicken(int ebene);
    // Copy button i; asks before an existing case of the target layer is overwritten and shows the
    // copy when it went into the working layer.
    void kopierklicken(int index);

    // Case number box.
    void fallnummergeändert(const std::string& text);
    void fallboxdoppelklick();
    // Backspace (8) or "." (46) with the keyboard mode off switches to case 1. True when handled.
    bool fallboxtaste(int zeichen);

    // Small switches; refused with the REAL lock or in the year view like every input.
    void nr63setzen(bool markiert);
    void soldatsetzen(bool soldat);
    void kürzungumschalten();

    // A value of the case outside the program lines changed (the master record): the month is
    // calculated again and shown, and the later months are calculated again with it; no earlier
    // input is repeated in them.
    void fallwertneuberechnen();
    // An input of the case outside the program lines: `eingabe` writes it into the month (false: it
    // wrote nothing, and nothing happens), which is then calculated and shown as by
    // fallwertneuberechnen. A payout beyond the program's range refuses it with the message of the
    // line inputs: the month, its results and the case's records are as before `eingabe`, and
    // `zurück` puts back what else `eingabe` set, before the month is shown. False then.
    bool eingabeberechnen(const std::function<bool()>& eingabe, const std::function<void()>& zurück = {});

    // The REAL-lock hint; the year-view warning (nothing outside the year view; true when shown).
    void realtiptext();
    bool jahrfix();

    // The REAL layer is locked and is the working layer, or the year view is shown: an input is
    // refused (with the matching hint or warning). True when refused.
    bool eingabeverweigert();

    // While the window is filled the case box's change does nothing.
    bool ereignissperre = false;
    // Runs before the case, the year or the layer changes: the windows bound to them close first.
    std::function<void()> vorwechsel;
    // Before the cases of the year are renumbered or replaced (moved, sorted, deleted, imported,
    // carried, restored) every window that holds a case number closes: those of vorwechsel, then
    // those that otherwise stay on their own case across a switch. False, after telling the user,
    // when one stays open (its sheet could not be stored).
    bool umordnungvorbereiten();
    // Adds a window of the second kind; `schließen` closes it and answers whether it is gone.
    void beiumordnungschließen(std::function<bool()> schließen);
    int ohnekürzung = 0;

    Programmzustand& zustand() { return z_; }

private:
    void einstellungenspeichern();
    void ebenemonatjahrmarkieren();
    void jahrwechseln(int index);
    void nachkopieanzeigen();
    Falldienste dienste() { return Falldienste{meldungen_, rechner_, bildschirm_}; }
    std::int32_t ebenenfarbe() const;

    Programmzustand& z_;
    Bildschirm& bildschirm_;
    Monatsrechner& rechner_;
    Meldungen& meldungen_;
    Hauptfensteransicht& ansicht_;
    std::function<bool()> umordnungsschließer_;
};

// Which layers copy button i copies between; nullopt above 5.
struct Kopierrichtung {
    int quelle = 0;
    int ziel = 0;
};
std::optional<Kopierrichtung> kopierrichtung(int index);
std::string ebenenname(int ebene);

// The case number the box switches to: its number, capped at the case count; nullopt for a text
// that is no number. `anzeigen` is set when the box must show the cap instead.
struct Fallboxwahl {
    int fallwahl = 0;
    bool begrenzt = false;
};
std::optional<Fallboxwahl> fallboxwahl(const std::string& text, int fallanzahl);

// Caption of the levy-fund icon for year index i.
std::string umlagetext(int jahresindex);

} // namespace verdanto
