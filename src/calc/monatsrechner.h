#pragma once
// The month calculation as the case operations use it: every case month is calculated with the
// calculation values this service owns, so a calculation never sees another program part's
// intermediate values.

#include "calc/fortschreibung.h"
#include "calc/monatsstand.h"
#include "casefiles/falldienste.h"

namespace verdanto {

class Monatsrechnungsdienst : public Monatsrechner {
public:
    // Without result display, explanation pages or part-time-retirement re-runs.
    Monatsrechnungsdienst(Meldungen& meldungen, Fallanzeige& anzeige)
        : dienste_(ohnedienste_), falldienste_{meldungen, *this, anzeige} {}
    Monatsrechnungsdienst(Meldungen& meldungen, Fallanzeige& anzeige, Rechendienste& dienste)
        : dienste_(dienste), falldienste_{meldungen, *this, anzeige} {}
    Monatsrechnungsdienst(const Monatsrechnungsdienst&) = delete;
    Monatsrechnungsdienst& operator=(const Monatsrechnungsdienst&) = delete;

    void monatberechnen(Programmzustand& zustand) override;
    // Repeats the change recorded in the working arrays in the months after the current one.
    void änderungfortschreiben(Programmzustand& zustand) override;
    // The month with its result display and, unless the net-to-gross search runs, the carry-forward
    // and the master record.
    void monatneuberechnen(Programmzustand& zustand) override;
    // Refused when the payout leaves the program's range (see verdanto::eingabeberechnen).
    bool eingabeberechnen(Programmzustand& zustand, const std::function<void()>& eingabe) override;

    // The values of the last calculation (tax, insurance and pension results, factors ...).
    Monatsstand& stand() { return stand_; }
    const Monatsstand& stand() const { return stand_; }
    Monatslauf lauf(Programmzustand& zustand) { return Monatslauf{zustand, stand_, dienste_}; }
    // The change handlers of the program lines the carry-forward repeats (idle until the program
    // plugs them in); `handler` must outlive this service.
    void zeilenhandlerverwenden(Zeilenhandler& handler) { zeilenhandler_ = &handler; }

private:
    Rechendienste ohnedienste_;
    Rechendienste& dienste_;
    Zeilenhandler ohnehandler_;
    Zeilenhandler* zeilenhandler_ = &ohnehandler_;
    Falldienste falldienste_;
    Monatsstand stand_;
};

} // namespace verdanto
