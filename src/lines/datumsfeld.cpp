#include "lines/datumsfeld.h"

#include "basis/auswahl.h"

#include "basis/datum.h"
#include "basis/meldungen.h"
#include "calc/eingabeberechnen.h"
#include "casefiles/jahresdateien.h"
#include "lines/zeileneingabe.h"
#include "lines/zeilenlisten.h"

namespace verdanto {

namespace {

bool leer(std::string_view text) {
    return text.find_first_not_of(' ') == std::string_view::npos;
}

// Relations whose step is counted from the first of the month of the date.
bool monatsersterrelation(int r) {
    return r == 0 || r == 2 || r == 4 || zwischen(r, 6, 24) || zwischen(r, 28, 36);
}
bool stufenrelation(int r) {
    return zwischen(r, 0, 4) || zwischen(r, 6, 24) || zwischen(r, 28, 36);
}

void stammsatzschreiben(Monatslauf& l) {
    Jahresdateien& dateien = l.zustand.dateien;
    if (dateien.stammdatei)
        satzablegen(dateien.stamm(), l.zustand.stand.fallnummer, l.rechnung().aktstammsatz);
}

// The checked date into the month and the master record, and the month calculated with it.
Datumsergebnis datumanwenden(Monatslauf& l, std::string_view text, int art, Programmzeilenhandler& handler,
                             Falldienste& falldienste, Zeilenansicht& ansicht) {
    Meldungen& meldungen = falldienste.meldungen;
    Monatsrechnung& m = l.rechnung();
    const int r = l.dienstverhältnis();
    Datumsergebnis e;
    e.feldtext = std::string(text);
    // The next step increase (option 2) lies ahead and may fall after the last working year.
    std::string datum = datumprüfen(text, datumshöchstjahr(art));
    e.feldtext = datum;
    Neuzeichnensperre sperre(ansicht);
    if (leer(datum)) {
        if (art == 0 || art == 1)
            meldungen.meldung(
                "Aus dem Datum in Programmzeile 6\rwird u.a. die Einstellung in Programmzeile 8 "
                "berechnet.\rDies ist nach dem Löschen nicht mehr möglich.",
                Knoepfe::ok, Symbol::ausruf, "Berechnung der Altersstufe");
        m.aktstammsatz.stufenbeginn = std::string(10, ' ');
        m.aktmonatssatz.dienstalterdatum = std::string(10, ' ');
        stammsatzschreiben(l);
        l.zw(52) = l.zw(53) = 0;
        datum = std::string(10, ' ');
    } else {
        if (r == 0 && (art == 0 || art == 1) && l.wahl(7) > 7 && l.land() == 3 && l.arbeitsjahr() >= 2010) {
            meldungen.meldung(
                "Bei Überleitungsstufen in Zeile 8 kann das Programm keine Stufenberechnung vornehmen.\r"
                "Die Eingabe eines Datums in Programmzeile 6 ist nur möglich, wenn in Zeile 6 die Option\r"
                "\"Nächster Stufenaufstieg\" eingestellt wurde oder in Zeile 8 eine normale Stufe ausgewählt "
                "wurde. ",
                Knoepfe::ok, Symbol::keins, "Kein Datum möglich.");
            m.aktmonatssatz.dienstalterdatum = std::string(10, ' ');
            e.feldtext = std::string(text);
            return e;
        }
        if (monatsersterrelation(r)) datum = "01" + datum.substr(2);
        e.feldtext = datum;
    }
    m.stufendatum = datum;
    m.aktmonatssatz.dienstalterdatum = datum;
    if (stufenrelation(r)) {
        handler.stufeermitteln(l);
        const int höchste = l.stand.stufenanzahl - 1;
        if (l.wahl(7) > höchste && höchste >= 0) l.wahl(7) = static_cast<std::int16_t>(höchste);
    }
    Programmzeilenhandler::vwlnachdatumsetzen(l);
    m.aktstammsatz.stufenbeginn = datum;
    stammsatzschreiben(l);
    m.änderung.änderungscode = 901;
    m.änderung.änderungsdatum = datum;
    monatneuberechnen(l, handler, falldienste);
    ansicht.zeilenanzeigen();
    e.übernommen = true;
    return e;
}

} // namespace

Datumsergebnis datumsfeldbestätigen(Monatslauf& l, std::string_view text, Programmzeilenhandler& handler,
                                    Falldienste& falldienste, Zeilenansicht& ansicht,
                                    std::string_view höhergruppierungsdatum) {
    Meldungen& meldungen = falldienste.meldungen;
    Monatsrechnung& m = l.rechnung();
    Datumsergebnis e;
    e.feldtext = std::string(text);
    // The year view shows sums of twelve months; a date belongs to one month.
    if (m.monatsanzeige == 12 || l.zustand.stand.aktmonat == 13) {
        meldungen.meldung("Das Jahresgehalt kann nur durch Änderung von Monaten geändert werden.",
                          Knoepfe::ok, Symbol::keins, "Sorry");
        return e;
    }
    // The net-to-gross search tries amounts; it must not store a step date.
    if (l.stand.schalter.rückrechnung) {
        meldungen.meldung(
            "Während die Netto-Brutto-Suche geöffnet ist, kann das Datum nicht geändert werden.", Knoepfe::ok,
            Symbol::ausruf, "Netto-Brutto-Suche geöffnet");
        return e;
    }
    const int art = l.wahl(1);
    if (!leer(text) && art == 2 && höhergruppierungsdatum.find_first_not_of(' ') == std::string_view::npos)
        meldungen.meldung("Das eingegebene Datum in Zeile 6 hat im Programm keine Funktion\r"
                          "Bitte stellen Sie die Stufe in Zeile 8 selbst ein.",
                          Knoepfe::ok, Symbol::keins, "Das Datum ist nur ein Merkposten für Sie.");
    // The date is stored with the master record before the month is calculated: refused by the
    // calculation, both go back.
    const bool bleibt = eingabeberechnen(
        l, meldungen, [&] { e = datumanwenden(l, text, art, handler, falldienste, ansicht); });
    if (!bleibt) {
        e.übernommen = false;
        e.feldtext = m.stufendatum;
        ansicht.zeilenanzeigen();
    }
    return e;
}

} // namespace verdanto
