#include "app/grundstellung.h"

#include "calc/monatsrechner.h"
#include "casefiles/fallzuruecksetzen.h"
#include "casefiles/jahresdateien.h"
#include "casefiles/monatssatz.h"

namespace verdanto {

bool grundstellungsetzen(Programmzustand& z, Monatsrechnungsdienst& rechner, Programmzeilenhandler& handler,
                         Meldungen& meldungen) {
    Arbeitsstand& st = z.stand;
    Monatsrechnung& m = z.rechnung;
    const int von = m.zeilenauswahl[20];
    if (von < 0 || von > 11) return false;
    const int antwort = meldungen.meldung(
        "Achtung! Bei Auswahl von  O K  wird der Personalfall vom aktuellen Monat an bis Dezember " +
            std::to_string(st.arbeitsjahr) + " auf die Grundstellung zurückgesetzt.",
        Knoepfe::okabbrechen, Symbol::kritisch, "Auf die Grundstellung zurücksetzen?", Vorgabe::bewahren);
    if (antwort == antwortabbrechen) return false;

    m.aktmonatssatz = satzholen<Monatssatz>(z.dateien.monatsvorlagedatei(), 1);
    m.aktstammsatz = satzholen<Stammsatz>(z.dateien.stammvorlagedatei(), 1);
    Monatslauf lauf = rechner.lauf(z);
    handler.regelarbeitszeitsetzen(lauf);
    // The months to December and the master record: all or nothing.
    const Journalvorgang vorgang(z.dateien.journal.get(), fallvorgangsname("Das Zurücksetzen", st, false));
    for (int monat = von; monat <= 11; ++monat) {
        Monatssatz satz = m.aktmonatssatz;
        satz.werte[monatswert::regelstunden] = m.eingabewerte[0];
        satz.werte[monatswert::vertragsstunden] = m.eingabewerte[0];
        satz.auswahl[20 - 1] = static_cast<std::int16_t>(monat);
        satzablegen(z.dateien.monat(monat + 1), st.fallnummer, satz);
    }
    st.aktmonat = von + 1;
    m.zeilenwerte[53] = 0;

    const std::string name = standardfallname(st.fallnummer);
    const auto index = static_cast<std::size_t>(st.fallnummer - 1);
    if (st.fallnamen.size() <= index) st.fallnamen.resize(index + 1);
    st.fallnamen[index] = name;
    Stammsatz stamm = satzholen<Stammsatz>(z.dateien.stamm(), st.fallnummer);
    stamm.fallname = name;
    stamm.atzschalter1 = 0; // the part-time-retirement switch after the pension-insurance ceilings
    stamm.märzstufe = 0;
    satzablegen(z.dateien.stamm(), st.fallnummer, stamm);
    return true;
}

} // namespace verdanto
