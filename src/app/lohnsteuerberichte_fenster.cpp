#include "app/lohnsteuerberichte_fenster.h"

#include "app/programm_fenster.h"
#include "basis/datum.h"
#include "reports/statements/lohnsteuerbescheinigung.h"

namespace verdanto {

namespace {

const std::string& beschriftung(const Programm& p, int zeile) {
    return p.bildschirm.zeilen().zeilen.at(static_cast<std::size_t>(zeile)).beschriftung;
}

// The fields of the month shown that the certificate prints.
Bescheinigungsmonat bescheinigungsmonat(const Programm& p) {
    const Monatsrechnung& m = p.zustand.rechnung;
    Bescheinigungsmonat b;
    b.steuerklasse = m.zeilenauswahl[50];
    b.steuerklassenzeile = beschriftung(p, 50);
    b.faktor = m.zeilenwerte[57];
    b.kinderfreibeträge = beschriftung(p, 51);
    b.bekenntnis = p.bildschirm.zeilen().listen[28][m.zeilenauswahl[28]];
    b.zvkkapitalan = p.rechner.stand().zvkkasse.kapitalan.alsdouble();
    b.nr63markiert = m.nr63markiert != 0;
    return b;
}

Lohnsteuerbescheinigung lohnsteuerbescheinigungbilden(const Programm& p) {
    const Arbeitsstand& st = p.zustand.stand;
    const Einstellungssatz& e = st.akteinstellungssatz;
    const Stammsatz& stamm = p.zustand.rechnung.aktstammsatz;
    Lohnsteuerbescheinigung b;
    b.dienstherr = e.dienstherr;
    b.arbeitgeberanschrift1 = e.arbeitgeberanschrift1;
    b.arbeitgeberanschrift2 = e.arbeitgeberanschrift2;
    b.steuernummer = e.steuernummer;
    b.vorgabedatum = e.vorgabedatum;
    b.heute = Systemuhr().heute();
    b.fallname = beschriftung(p, 0);
    b.anredecode = std::string(stamm.anredecode.view());
    b.anschriftzeile1 = std::string(stamm.anschriftzeile1.view());
    b.anschriftzeile2 = std::string(stamm.anschriftzeile2.view());
    b.personalnummer = std::string(stamm.personalnummer.view());
    b.steuerid = std::string(stamm.steuerid.view());
    b.geburtsdatum = std::string(stamm.geburtsdatum.view());
    b.jahr = st.arbeitsjahr;
    b.monat = bescheinigungsmonat(p);

    Bescheinigungseingabe eingabe;
    eingabe.monate = bescheinigungsmonatelesen(p.zustand.dateien, st.fallnummer);
    eingabe.jahr = st.arbeitsjahr;
    eingabe.versorgungsbezugswert = stamm.versorgungsbezugswert;
    eingabe.versorgungssonderzahlungswert = stamm.versorgungssonderzahlungswert;
    eingabe.versorgungsbeginn = stamm.versorgungsbeginn;
    b.summen = bescheinigungssummenbilden(eingabe);
    return b;
}

} // namespace

void lohnsteuerberichteeintragen(Programm& p) {
    p.berichte.eintragen("lohnsteuerbescheinigung", [&p] {
        Berichtsauftrag a;
        a.titel = "Lohnsteuerbescheinigung";
        a.bericht = [b = lohnsteuerbescheinigungbilden(p)](Zeichenflaeche& f) {
            lohnsteuerbescheinigungdrucken(f, b);
        };
        return a;
    });
}

} // namespace verdanto
