// The carry-forward of a change: every later month of the case is loaded, changed like the current
// one, re-derived for its own month, calculated and stored.

#include "calc/fortschreibung.h"

#include "calc/monatszyklus.h"
#include "calc/sonderzahlungen.h"
#include "calc/stufe.h"
#include "casefiles/fallverwaltung.h"

namespace verdanto {

namespace {

// The re-derivation of a later month that needs another calculation step. The rates of the case's
// fund for the month need none here: the month calculation takes them first thing.
void folgemonatvorbereiten(Monatslauf& lauf) {
    // The pension-provision cost of civil servants is fixed once a year, in July.
    if (lauf.monatsindex() == 6 && lauf.wahl(25) == 4 && lauf.dienstverhältnis() < 5)
        versorgungsaufwandberechnen(lauf);
}

// In March a relation-0 or -4 case of state 14 remembers its step and step date in its master
// record, which the month's calculation stores; from April on the step determination of relation
// 4 there starts the new step run from them, and the special payment reads the step.
void märzstufemerken(Monatslauf& lauf) {
    if (lauf.monatsindex() != 2 || lauf.land() != 14) return;
    if (lauf.dienstverhältnis() != 0 && lauf.dienstverhältnis() != 4) return;
    Stammsatz& stamm = lauf.rechnung().aktstammsatz;
    stamm.märzstufe = lauf.wahl(7);
    stamm.märzstufendatum = lauf.rechnung().stufendatum;
}

} // namespace

void änderungfortschreiben(Monatslauf& lauf, const Änderung& eingabe, Zeilenhandler& handler,
                           Falldienste& falldienste) {
    // The record is read from a copy: it may live in the working arrays that each load refills.
    const Änderung änderung = eingabe;
    const Jahresvorgang vorgang(lauf.zustand.dateien,
                                fallvorgangsname("Die Fortschreibung bis Dezember", lauf.zustand.stand));
    Arbeitsstand& stand = lauf.zustand.stand;
    const Ausgangsmonat ausgang = ausgangsmonatmerken(lauf.rechnung());
    const int startmonatsindex = ausgang.monatsindex;

    for (int aktmonat = startmonatsindex + 2; aktmonat <= 12; ++aktmonat) {
        stand.aktmonat = aktmonat;
        fallmonatholen(lauf.zustand, falldienste);
        const bool stufeneu = änderunganwenden(lauf, änderung, ausgang, handler);
        folgemonatableiten(lauf.rechnung(), lauf.parameter(), lauf.arbeitsjahr(), ausgang);
        folgemonatvorbereiten(lauf);
        // The step follows from the new date or correction and the soldier setting of the month.
        if (stufeneu) stufeermitteln(lauf);
        märzstufemerken(lauf);
        monatberechnen(lauf);
    }

    if (lauf.stand.schalter.seitencode >= 2000) return;
    stand.aktmonat = startmonatsindex + 1;
    fallmonatholen(lauf.zustand, falldienste);
    handler.besoldungsgruppenlistefüllen(lauf);
    handler.stufenlistefüllen(lauf);
    monatberechnen(lauf);
    lauf.dienste.ergebnisanzeigen(lauf);
}

} // namespace verdanto
