#include "casefiles/fallverwaltung.h"

#include "basis/dateifehler.h"
#include "casefiles/einstellungen.h"
#include "casefiles/fallzuruecksetzen.h"
#include "casefiles/monatskennung.h"

#include <algorithm>
#include <stdexcept>

namespace verdanto {

namespace {

Feldangabe stammnamensfeld() {
    for (const Feldangabe& feld : satzfelder<Stammsatz>()) {
        if (feld.name == "fallname") return feld;
    }
    throw std::logic_error("Stammsatz ohne Fallnamen");
}

void fallnamesetzen(Arbeitsstand& st, int nummer, const std::string& name) {
    const auto index = static_cast<std::size_t>(nummer - 1);
    if (st.fallnamen.size() <= index) {
        st.fallnamen.resize(index + 1);
        st.fallreihenfolge.resize(index + 1);
    }
    st.fallnamen[index] = name;
}

} // namespace

void fallnamenladen(Programmzustand& z, Falldienste& d) {
    Arbeitsstand& st = z.stand;
    fallbestandsichern(z, d);
    const int gespeichert = st.fallanzahl;
    const auto anzahl = z.dateien.stamm().satzanzahl();
    st.fallanzahl = static_cast<int>(std::min<std::uint64_t>(anzahl, höchstefallzahl));

    const auto plätze = static_cast<std::size_t>(st.fallanzahl + 201);
    st.fallnamen.assign(plätze, std::string{});
    st.fallreihenfolge.assign(plätze, 0);
    // Only the name field is decoded: with many cases the list is built at every switch.
    const Feldangabe namensfeld = stammnamensfeld();
    for (int n = 1; n <= st.fallanzahl; ++n) {
        const Satzpuffer satz = z.dateien.stamm().lesen(static_cast<std::uint64_t>(n));
        st.fallnamen[static_cast<std::size_t>(n - 1)] =
            std::string(trimmen(satz.lesetext(namensfeld.offset, namensfeld.laenge)));
    }

    auto& auswahl = z.rechnung.zeilenauswahl[0];
    if (auswahl > st.fallanzahl - 1) auswahl = static_cast<std::int16_t>(st.fallanzahl - 1);
    if (auswahl < 0) {
        auswahl = 0;
        st.fallanzahl = 1;
    }
    // A case number beyond the last case would make a case appear that nobody created.
    st.fallnummer = std::clamp(st.fallnummer, 1, st.fallanzahl);

    // The master file knows how many cases there are; the settings record follows it.
    if (gespeichert != st.fallanzahl) fallanzahlspeichern(st, z.dateien);
}

namespace {

void fallschreiben(Programmzustand& z, Falldienste& d) {
    Arbeitsstand& st = z.stand;
    Monatsrechnung& r = z.rechnung;
    const int neu = st.fallanzahl;
    st.fallnummer = neu;
    const int gemerkteebene = st.arbeitsebene;
    // The case in all three layers: all or nothing.
    const Journalvorgang vorgang(z.dateien.journal.get(), fallvorgangsname("Das Anlegen", st, false));

    for (int ebene = ebeneinfo; ebene <= ebenereal; ++ebene) {
        st.arbeitsebene = ebene;
        jahresdateienöffnen(st, z.dateien);
        vorlagenvorgeben(z.dateien.monatsvorlagedatei(), z.dateien.stammvorlagedatei(), r, st.fallanzahl);
        r.aktmonatssatz = satzholen<Monatssatz>(z.dateien.monatsvorlagedatei(), 1);
        r.aktmonatssatz.dienstalterdatum = "";
        r.eingabewerte[monatswert::umlagesatz] = r.aktmonatssatz.werte[monatswert::umlagesatz];

        r.aktstammsatz = satzholen<Stammsatz>(z.dateien.stammvorlagedatei(), 1);
        r.aktstammsatz.versnrteil1 = "";
        r.aktstammsatz.versnrteil2 = "";
        r.aktstammsatz.fallnummertext = std::to_string(neu).substr(0, 3);
        r.aktstammsatz.fallname = standardfallname(neu);
        satzablegen(z.dateien.stamm(), neu, r.aktstammsatz);

        for (std::size_t k = 0; k < 4; ++k)
            r.eingabewerte[k] = r.aktmonatssatz.werte[k];
        for (int m = 1; m <= 12; ++m)
            satzablegen(z.dateien.monat(m), neu, r.aktmonatssatz);

        st.aktmonat = 1;
        fallmonatholen(z, d);
        // The whole year of a new case follows the state it starts with.
        if (monatskennungsetzen(r, 0)) z.dateien.stammabbild.ablegen(z.dateien.stamm(), neu, r.aktstammsatz);
        // A new case is calculated as it stands, never with a change left over from another case.
        r.änderung = Änderung{};
        d.rechner.monatberechnen(z);
        d.rechner.änderungfortschreiben(z);
    }

    st.arbeitsebene = gemerkteebene;
    jahresdateienöffnen(st, z.dateien);
    st.aktmonat = r.zeilenauswahl[20] + 1;
    einstellungenspeichern(st, z.dateien);
}

} // namespace

void fallanlegen(Programmzustand& z, Falldienste& d) {
    Arbeitsstand& st = z.stand;
    if (st.fallanzahl < 1) st.fallanzahl = 1;
    const Arbeitsstand vorher = st;
    const Monatsrechnung rechnung = z.rechnung;
    try {
        fallschreiben(z, d);
    } catch (...) {
        // Every record went back: the program stays on the case, month and layer it showed, whose
        // files are open again (a second failure there is the next step's to report).
        st.fallnummer = vorher.fallnummer;
        st.aktmonat = vorher.aktmonat;
        st.arbeitsebene = vorher.arbeitsebene;
        z.rechnung = rechnung;
        try {
            jahresdateienöffnen(st, z.dateien);
        } catch (const Dateifehler&) {
        }
        throw;
    }
}

void fallwechseln(Programmzustand& z, Falldienste& d, int fallwahl) {
    Arbeitsstand& st = z.stand;
    fallwahl = std::max(fallwahl, 1);
    st.fallnummer = fallwahl;
    const int gemerktermonat = st.aktmonat;

    if (fallwahl > st.fallanzahl) {
        if (st.fallanzahl >= höchstefallzahl) {
            d.meldungen.meldung("Es können höchstens " + std::to_string(höchstefallzahl) +
                                    " Personalfälle angelegt werden.",
                                Knoepfe::ok, Symbol::ausruf, "Personalfall");
            st.fallnummer = st.fallanzahl;
        } else {
            st.fallanzahl += 1;
            fallnamesetzen(st, st.fallanzahl, standardfallname(st.fallanzahl));
            st.fallnummer = st.fallanzahl;
            st.aktmonat = 1;
            fallanlegen(z, d);
            d.anzeige.zusatzversorgungslistefüllen(z);
        }
    }
    z.rechnung.zeilenauswahl[0] = static_cast<std::int16_t>(st.fallnummer - 1);

    st.aktmonat = gemerktermonat;
    if (st.aktmonat == 13) {
        st.aktmonat = 1;
        d.anzeige.zusatzversorgungslistefüllen(z);
    }
    fallmonatholen(z, d);
    d.anzeige.atzbruspaltesetzen(z);
    d.anzeige.bildschirmaktualisieren(z);
    st.akteinstellungssatz.fallnummer = static_cast<std::int16_t>(st.fallnummer);
    einstellungenspeichern(st, z.dateien);
}

} // namespace verdanto
