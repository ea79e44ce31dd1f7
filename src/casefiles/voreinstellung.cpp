#include "casefiles/voreinstellung.h"

#include "basis/dateifehler.h"
#include "casefiles/arbeitskopie.h"
#include "casefiles/fallverwaltung.h"
#include "casefiles/fallzuruecksetzen.h"
#include "casefiles/jahresdateien.h"

namespace verdanto {

void voreinstellungübernehmen(Programmzustand& z) {
    Monatsrechnung& r = z.rechnung;
    // The month shown and the two templates: one operation.
    const Jahresvorgang vorgang(z.dateien, fallvorgangsname("Die Übernahme als Voreinstellung", z.stand));
    fallmonatspeichern(z);
    r.aktmonatssatz.auswahlelement(20) = 0; // January
    if (r.zeilenauswahl[25] != 3) r.eingabewerte[25] = r.zeilenwerte[25];
    satzablegen(z.dateien.monatsvorlagedatei(), 1, r.aktmonatssatz);
    satzablegen(z.dateien.stammvorlagedatei(), 1, r.aktstammsatz);
    r.aktmonatssatz = satzholen<Monatssatz>(z.dateien.monat(1), z.stand.fallnummer);
    r.aktstammsatz = satzholen<Stammsatz>(z.dateien.stamm(), z.stand.fallnummer);
}

bool zehnfälleanlegen(Programmzustand& z, Falldienste& d, const std::function<void(int)>& gezählt,
                      const Umbaustörung& störung) {
    Arbeitsstand& st = z.stand;
    const int gemerktermonat = st.aktmonat;
    // The last new case becomes current: the windows bound to the case close as at a switch.
    if (!d.anzeige.fallfensterschließen()) return false;
    // The ten cases are one step: made on a working copy, they appear all together or not at all.
    Arbeitskopie kopie(z, {st.arbeitsjahr}, "10 neue Personalfälle anlegen", störung);
    std::string fehler = kopie.fehler();
    if (fehler.empty()) {
        try {
            for (int i = 0; i < 10 && st.fallanzahl < höchstefallzahl; ++i) {
                st.fallanzahl += 1;
                st.fallnummer = st.fallanzahl;
                if (st.fallnamen.size() < static_cast<std::size_t>(st.fallanzahl))
                    st.fallnamen.resize(static_cast<std::size_t>(st.fallanzahl));
                st.fallnamen[static_cast<std::size_t>(st.fallanzahl - 1)] = standardfallname(st.fallanzahl);
                st.aktmonat = 1;
                const int neu = st.fallnummer;
                fallanlegen(z, d);
                st.fallnummer = neu;
                st.aktmonat = gemerktermonat;
                fallmonatholen(z, d);
                if (gezählt) gezählt(st.fallanzahl);
            }
            fehler = kopie.übernehmen();
        } catch (const Dateifehler& f) {
            fehler = f.what();
        }
    }
    if (!fehler.empty()) {
        kopie.verwerfen();
        fehler = kopie.klartext(fehler);
        if (gezählt) gezählt(st.fallanzahl);
        d.meldungen.meldung(fehler + "\rEs wurde kein neuer Personalfall angelegt.", Knoepfe::ok,
                            Symbol::kritisch, "Neue Personalfälle");
        return false;
    }
    jahresdateienöffnen(st, z.dateien);
    fallmonatholen(z, d);
    fallnamenladen(z, d);
    return true;
}

} // namespace verdanto
