#pragma once
// The change handlers of the program lines: after a line's option changed they bring the dependent
// lines of the month in the working arrays into a consistent state. They run right after the user's
// choice and again in every later month of the carry-forward, so each works only on the month it is
// given and gives the same result when it runs on a month that already holds the change.

#include "calc/fortschreibung.h"
#include "calc/monatsstand.h"

#include <cstdint>
#include <optional>
#include <string>

namespace verdanto {

class Meldungen;

// Services of other program parts the handlers start. The real program plugs in the part-time
// retirement columns and the pension rates; the defaults do nothing.
class Handlerdienste {
public:
    virtual ~Handlerdienste() = default;
    virtual void stufeermitteln(Monatslauf& lauf);               // step from the step date
    virtual void kirchensteuersatzholen(Monatslauf& lauf);       // church-tax rate of the state
    virtual void atzbruspaltesetzen(Monatslauf& lauf);           // column B of the pay lines
    // Column B and line 34 when line 22 or 34 chose a part-time-retirement phase; `phaseneintritt`:
    // the month was outside a phase before.
    virtual void atzbeamtenspaltesetzen(Monatslauf& lauf, bool phaseneintritt);
    virtual void zvksätzeermitteln(Monatslauf& lauf, int kasse); // rates of a pension fund (line 25, 41)
};

class Programmzeilenhandler : public Zeilenhandler {
public:
    // Messages go to `meldungen` only while `meldungenfreigeben` is on; the carry-forward repeats a
    // handler silently in every later month.
    explicit Programmzeilenhandler(Meldungen& meldungen);
    Programmzeilenhandler(Meldungen& meldungen, Handlerdienste& dienste);
    Programmzeilenhandler(const Programmzeilenhandler&) = delete;
    Programmzeilenhandler& operator=(const Programmzeilenhandler&) = delete;

    void meldungenfreigeben(bool an) { meldungenan_ = an; }
    bool meldungenfrei() const { return meldungenan_; }

    void datumsartübernehmen(Monatslauf&) override;
    void bundeslandübernehmen(Monatslauf&, int altesgebiet) override;
    void stufenverkürzungübernehmen(Monatslauf&) override;
    void dienstverhältnisübernehmen(Monatslauf&) override;
    void gruppeübernehmen(Monatslauf&) override;
    void dienstbezeichnungübernehmen(Monatslauf&) override;
    void stufeübernehmen(Monatslauf&) override;
    void familienzuschlagübernehmen(Monatslauf&) override;
    void rvpvvorgabensetzen(Monatslauf&) override;
    void zuwendungangleichen(Monatslauf&) override;
    void urlaubsgeldangleichen(Monatslauf&) override;
    void teilzeitübernehmen(Monatslauf&) override;
    void altersteilzeitübernehmen(Monatslauf&) override;
    void zusatzversorgungübernehmen(Monatslauf&) override;
    void bekenntnisübernehmen(Monatslauf&) override;
    void steuerklasseübernehmen(Monatslauf&) override;
    void kindergeldübernehmen(Monatslauf&) override;
    void krankenversicherungübernehmen(Monatslauf&) override;
    void krankenkasseübernehmen(Monatslauf&) override;
    void svformwerteübernehmen(Monatslauf&) override;
    void svbeträgeübernehmen(Monatslauf&) override;

    // The step of line 7 from the step date, as the handlers determine it.
    void stufeermitteln(Monatslauf& l) { dienste_.stufeermitteln(l); }
    void atzbruspaltesetzen(Monatslauf& l) { dienste_.atzbruspaltesetzen(l); }

    // Shared routines of the handlers.
    void regelarbeitszeitsetzen(Monatslauf&);
    // The regular week of the case's agreement (x 100000): in hours from the table of the weekly hours
    // for the area and the agreement of the relation, 100 % outside the hours mode; nullopt when the
    // relation has no such table.
    static std::optional<std::int32_t> regelarbeitszeit(Monatslauf&);
    // The agreement whose column of that table gives the regular week ("TV-L"), empty outside it.
    static std::string regelarbeitszeitquelle(Monatslauf&);
    void minijobvorgabensetzen(Monatslauf&);
    void minijobkvsetzen(Monatslauf&);
    // A small job of group 0 (a regular one, not a short one): the flat rates of its kind.
    void minijobregelmäßigsetzen(Monatslauf&);
    static void vwlnachdatumsetzen(Monatslauf&);
    // The insurance lines of a civil servant: free of every statutory branch.
    static void beamtenversicherungvorbelegen(Monatslauf&);

private:
    void melden(const std::string& text, const std::string& titel);
    // A civil servant's group of order A when the area changes from `altesgebiet`; `neuerbeamter`: the
    // case has just become one.
    void besoldungsgruppeumziehen(Monatslauf&, int altesgebiet, bool neuerbeamter);

    Meldungen& meldungen_;
    Handlerdienste eigenedienste_;
    Handlerdienste& dienste_;
    bool meldungenan_ = false;
};

// Line 53 (the employee's half of the health rate) from the rate entry of line 37.
int kvhälfte(int kvsatz);

// Line 7 from the months of experience since the step date (Sachsen-Anhalt's transition steps).
void stufeausmonatensetzen(Monatslauf& lauf);

} // namespace verdanto
