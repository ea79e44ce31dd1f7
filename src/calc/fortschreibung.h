#pragma once
// Carrying a change forward through the year. After an input the current month is recalculated and,
// when the switch `bisdezember` is on, the same change (the change record in the working arrays) is
// repeated in every later month up to December: each month is loaded, changed, re-derived where it
// depends on the month, calculated and stored. The rest-of-year recalculation instead projects the
// current month onto the later ones.

#include "calc/monatsstand.h"
#include "casefiles/aenderung.h"
#include "casefiles/falldienste.h"

#include <cstdint>
#include <string>

namespace verdanto {

// The change handlers of the program lines: each re-derives, in the month loaded into the working
// arrays, what depends on its line after the line's option was set. The carry-forward runs them in
// every later month. The idle version changes nothing beyond the option itself.
class Zeilenhandler {
public:
    virtual ~Zeilenhandler() = default;
    virtual void datumsartübernehmen(Monatslauf&) {} // line 1
    // Line 2; `altesgebiet` is the area the month had before the choice.
    virtual void bundeslandübernehmen(Monatslauf&, int /*altesgebiet*/) {}
    virtual void stufenverkürzungübernehmen(Monatslauf&) {}    // line 3
    virtual void dienstverhältnisübernehmen(Monatslauf&) {}    // line 4
    virtual void gruppeübernehmen(Monatslauf&) {}              // line 5
    virtual void dienstbezeichnungübernehmen(Monatslauf&) {}   // line 6
    virtual void stufeübernehmen(Monatslauf&) {}               // line 7
    virtual void familienzuschlagübernehmen(Monatslauf&) {}    // line 8
    virtual void rvpvvorgabensetzen(Monatslauf&) {}            // line 9
    virtual void zuwendungangleichen(Monatslauf&) {}           // line 18 follows line 17
    virtual void urlaubsgeldangleichen(Monatslauf&) {}         // line 17 follows line 18
    virtual void teilzeitübernehmen(Monatslauf&) {}            // line 21
    virtual void altersteilzeitübernehmen(Monatslauf&) {}      // line 22
    virtual void zusatzversorgungübernehmen(Monatslauf&) {}    // line 25
    virtual void bekenntnisübernehmen(Monatslauf&) {}          // line 28
    virtual void steuerklasseübernehmen(Monatslauf&) {}        // line 33
    virtual void kindergeldübernehmen(Monatslauf&) {}          // line 34
    virtual void krankenversicherungübernehmen(Monatslauf&) {} // line 37
    virtual void svformwerteübernehmen(Monatslauf&) {}         // line 45: lines 33, 35..40 from the form
    virtual void krankenkasseübernehmen(Monatslauf&) {}        // line 46
    virtual void svbeträgeübernehmen(Monatslauf&) {}           // line 48: amounts and options of 37..40
    // The pay-group and step lists of the current month, rebuilt before it is shown again.
    virtual void besoldungsgruppenlistefüllen(Monatslauf&) {}
    virtual void stufenlistefüllen(Monatslauf&) {}
};

// The input and the computed amount of field `feld` both become `betrag`.
void beidewerte(Monatslauf& lauf, int feld, std::int32_t betrag);

// What the later months take from the month in which the change was made (read before any later
// month is loaded): the part-time-retirement settings of the day changes and the soldier setting.
struct Ausgangsmonat {
    int monatsindex = 0;
    std::int16_t atzprozent = 83;
    std::int16_t atzohnekirchensteuer = 0;
    std::int16_t atzsoliregulär = 0;
    bool soldat = false; // the step durations for soldiers apply
};
Ausgangsmonat ausgangsmonatmerken(const Monatsrechnung& m);

// Repeats the change in the month loaded into the working arrays: the option, amount, flag, date,
// transfer or switch of its code, the line handler of an option, then the own wording of entry 0 of
// the changed line's list and the changed key. Returns true when the step must be determined afresh
// (a new step date, a changed step-run correction). Out-of-range options, unknown codes and
// malformed keys change nothing.
bool änderunganwenden(Monatslauf& lauf, const Änderung& änderung, const Ausgangsmonat& ausgang,
                      Zeilenhandler& handler);

// Health-insurance rate of line 37 for the month in line 20 from the insurer rates of the year, for
// an ordinary rate entry of an insurer with rates; a rate entry that already matches stays.
void krankenversicherungssatzableiten(Monatsrechnung& m, const Jahresparameter& p);

// Share of a part-time-retirement phase (line 22 option 2 or 3) from the days-paid value.
void atzanteilableiten(Monatsrechnung& m);

// The re-derivations of a loaded later month that need nothing but the month and the year: its days
// (a full month takes the calendar days, a partial month keeps its days), the health-insurance rate,
// the part-time-retirement share and the soldier setting.
void folgemonatableiten(Monatsrechnung& m, const Jahresparameter& p, int arbeitsjahr,
                        const Ausgangsmonat& ausgang);

// Repeats `änderung` in every month after the current one up to December and stores each, then
// loads, calculates and shows the current month again (unless a dialog page of code 2000 or more is
// open, which keeps December in the working arrays).
void änderungfortschreiben(Monatslauf& lauf, const Änderung& änderung, Zeilenhandler& handler,
                           Falldienste& falldienste);

// The recalculation after an input: calculates and stores the current month, shows it and, for
// January to November outside the net-to-gross search, carries the change in the working arrays
// forward (when `bisdezember` is on) and writes the master record.
void monatneuberechnen(Monatslauf& lauf, Zeilenhandler& handler, Falldienste& falldienste);

// Caption of the status panel while the rest of the year is calculated: case, layer word, month.
std::string restjahrfortschritt(int fallnummer, int ebene, int monatsindex);

// The status panel of the main window during the rest-of-year recalculation.
class Fortschrittsanzeige {
public:
    virtual ~Fortschrittsanzeige() = default;
    virtual void fortschrittzeigen(const std::string&) {}
};

// Projects the current month onto every later month of the year (when `bisdezember` is on): the
// month index moves on, the month-dependent values are re-derived, the one-off payments of lines 17
// to 19 are left out, and each month is calculated and stored; the current month is then restored
// and calculated again.
void restjahrberechnen(Monatslauf& lauf, Fortschrittsanzeige& anzeige);

} // namespace verdanto
