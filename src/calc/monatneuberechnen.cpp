// The recalculation after an input: the current month, its display, the carry-forward of the change
// and the master record.

#include "calc/fortschreibung.h"

#include "calc/auszahlungpruefen.h"
#include "calc/eingabevorstand.h"
#include "calc/kleinesetzer.h"
#include "calc/monatszyklus.h"

namespace verdanto {

namespace {

// A changed day basis or number of days paid (values 2 and 3) belongs to its own month, except in the
// part-time-retirement phases of a contract made under the old rules, where every month has them.
bool fortschreibenerlaubt(Monatslauf& lauf, const Änderung& änderung) {
    const int code = änderung.änderungscode;
    if (code != 202 && code != 203) return true;
    // atzschalter1 is the master-data switch "part-time retirement agreed under the old rules".
    return lauf.wahl(22) > 1 && lauf.rechnung().aktstammsatz.atzschalter1 == -1;
}

void neuberechnenundfortschreiben(Monatslauf& lauf, Zeilenhandler& handler, Falldienste& falldienste) {
    // A new state brings its church-tax rate (8 % or 9 %) unless line 36 holds another choice; a
    // later choice of line 36 is an input of its own and stays.
    if (lauf.rechnung().änderung.änderungscode == 100 + 2) zeile36vorbelegen(lauf.rechnung());
    // The month, the carry to December and the master record: stored all or nothing.
    const Jahresvorgang vorgang(lauf.zustand.dateien, fallvorgangsname("Die Berechnung", lauf.zustand.stand));
    monatberechnen(lauf);
    lauf.dienste.ergebnisanzeigen(lauf);

    // A month that was not stored (payout beyond the range) carries nothing forward and leaves the
    // master record on file as it was; the input that led to it is taken back by its caller.
    if (auszahlungaußerhalb(lauf.rechnung())) {
        lauf.zustand.stand.anzeigeläuft = false;
        return;
    }
    const int monatsindex = lauf.monatsindex();
    if (monatsindex >= 0 && monatsindex < 11 && !lauf.stand.schalter.rückrechnung) {
        const Änderung änderung = lauf.rechnung().änderung;
        if (lauf.zustand.stand.bisdezember && fortschreibenerlaubt(lauf, änderung))
            änderungfortschreiben(lauf, änderung, handler, falldienste);
        lauf.zustand.dateien.stammabbild.ablegen(lauf.zustand.dateien.stamm(),
                                                 static_cast<std::uint64_t>(lauf.zustand.stand.fallnummer),
                                                 lauf.rechnung().aktstammsatz);
    }
    lauf.zustand.stand.anzeigeläuft = false;
}

} // namespace

void monatneuberechnen(Monatslauf& lauf, Zeilenhandler& handler, Falldienste& falldienste) {
    // A failure puts every record back: the program stays on the month it started from (a carry
    // cut short would leave a later one, where the next input would be stored).
    const Eingabevorstand vorher = eingabevorstand(lauf);
    try {
        neuberechnenundfortschreiben(lauf, handler, falldienste);
    } catch (...) {
        eingabezurücksetzen(lauf, vorher);
        throw;
    }
}

} // namespace verdanto
