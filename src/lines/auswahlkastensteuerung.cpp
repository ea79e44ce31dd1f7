#include "lines/auswahlkastensteuerung.h"

#include "basis/auswahl.h"
#include "basis/dienste.h"
#include "basis/meldungen.h"
#include "basis/textfeld.h"
#include "calc/auszahlungpruefen.h"
#include "calc/eingabeberechnen.h"
#include "casefiles/dateipfade.h"
#include "casefiles/fallverwaltung.h"
#include "casefiles/fallzuruecksetzen.h"
#include "casefiles/textsatz.h"

#include <cmath>
#include <optional>

namespace verdanto {

namespace {

constexpr std::int16_t gesetzt = -1;

void melden(Meldungen& m, const std::string& text, const std::string& titel) {
    m.meldung(text, Knoepfe::ok, Symbol::keins, titel);
}

std::int16_t& marke(std::array<std::int16_t, 13>& spalte, int zeile) {
    return spalte.at(static_cast<std::size_t>(zeile - 7));
}

} // namespace

bool kvfensterstattkasten(int kasse) {
    return zwischen(kasse, 0, 32) || kasse == 34;
}

void Auswahlkastensteuerung::nichtverfügbar() {
    melden(d_.meldungen, "Diese Seite ist in dieser Programmfassung noch nicht verfügbar.", "Hinweis");
}

Kastenfall Auswahlkastensteuerung::kastenfall(int zeile, const std::array<int, 34>& kassenfälle) {
    Programmzustand& z = d_.zustand;
    if (zeile == 4) {
        // The January tariff file may have appeared (or gone) since the start.
        const auto tarife = dateisuchen(z.stand.datenpfad, dateiname::tarifordner);
        z.stand.tarifdateifehlt = !dateivorhandenin(tarife, tarifdateiname(z.stand.arbeitsjahr, 1));
    }
    const Monatslauf lauf = d_.rechner.lauf(z);
    Kastenfall f{z.rechnung, d_.bildschirm.zeilen()};
    f.arbeitsjahr = z.stand.arbeitsjahr;
    f.fallanzahl = z.stand.fallanzahl;
    f.farbtabelle = z.parameter.farbtabelle;
    f.januartarifdatei = !z.stand.tarifdateifehlt;
    f.zvkanteil = (lauf.stand.zvkkasse.ananteil + lauf.stand.zvkkasse.kapitalan).alsdouble();
    f.kassenfälle = kassenfälle;
    return f;
}

bool Auswahlkastensteuerung::klickverweigert(int zeile) {
    const Programmzustand& z = d_.zustand;
    const auto& w = z.rechnung.zeilenauswahl;
    const int dv = w[4];
    if (z.rechnung.monatsanzeige == 12) {
        melden(d_.meldungen, "Das Jahresgehalt kann nur durch Änderung von Monaten geändert werden.",
               "Sorry");
        return true;
    }
    if (w[22] == 6 && (dv == 12 || dv == 13 || dv == 14 || dv == 16) &&
        (zeile == 10 || zwischen(zeile, 12, 16)))
        return true;
    if (realgesperrt(z.stand)) {
        if (d_.realtiptext) d_.realtiptext();
        return true;
    }
    if ((zeile == 6 || zeile == 7) && dv == 19 && w[2] == 6 && w[5] > 4) return true;
    if (zeile == 11 && dv == 26) return true;
    if (zeile == 53 && kvfensterstattkasten(w[46])) {
        if (kassensätzeöffnen)
            kassensätzeöffnen();
        else
            nichtverfügbar(); // the insurer-rate window
        return true;
    }
    return false;
}

void Auswahlkastensteuerung::zeileklicken(int zeile) {
    if (zeile < 0 || zeile >= Monatsrechnung::zeilen) return;
    if (klickverweigert(zeile)) return;
    const auto& w = d_.zustand.rechnung.zeilenauswahl;
    const int dv = w[4];
    schließen();
    anzeige_.umbenennungverbergen();
    umbenennung_.reset();
    if ((zeile == 1 && (dv == 22 || (dv == 11 && zwischen(w[5], 15, 18)))) || zeile == 20 || zeile == 49)
        return;
    kastenöffnen(zeile);
}

void Auswahlkastensteuerung::kastenöffnen(int zeile, const std::array<int, 34>& kassenfälle) {
    schließen();
    aktzeile_ = zeile;
    Auswahlkasten k = auswahlkastenaufbauen(zeile, kastenfall(zeile, kassenfälle));
    if (k.art == Kastenart::zulagenassistent) {
        const int dv = d_.zustand.rechnung.zeilenauswahl[4];
        if (zwischen(dv, 25, 27)) {
            melden(d_.meldungen, "Für das Dienstverhältnis in Zeile 4 besteht kein Zulageassistent",
                   "Hinweis");
            return;
        }
        d_.zeilenansicht.tablettseitezeigen(dv < 8 ? 100 + zeile : 1100 + zeile);
        return;
    }
    if (k.art == Kastenart::keiner) return;
    kasten_ = std::move(k);
    anzeige_.kastenzeigen(*kasten_);
}

void Auswahlkastensteuerung::schließen() {
    if (kasten_) anzeige_.kastenverbergen();
    kasten_.reset();
}

void Auswahlkastensteuerung::webknopfklicken(int knopf) {
    if (!kasten_ || knopf < 0 || knopf >= static_cast<int>(kasten_->knöpfe.size())) return;
    const Webknopf k = kasten_->knöpfe[static_cast<std::size_t>(knopf)];
    if (!k.seite.linkcode.empty()) {
        d_.zeilenansicht.linköffnen(k.seite.linkcode, k.seite.pfad);
        return;
    }
    const std::string& adresse = k.adresse;
    if (adresse.empty()) {
        melden(d_.meldungen,
               "Für diese Schaltfläche ist in dieser Programmfassung keine Internetadresse hinterlegt.",
               "Hinweis");
        return;
    }
    // Through the link router like every link, so that the web lock holds here too.
    const std::size_t schema = adresse.find("://");
    d_.zeilenansicht.linköffnen("n00", schema == std::string::npos ? adresse : adresse.substr(schema + 3));
}

Eingabeende Auswahlkastensteuerung::anwenden(int zeile, int option) {
    Monatslauf lauf = d_.rechner.lauf(d_.zustand);
    Falldienste dienste = falldienste();
    Zeileneingabe eingabe{lauf, d_.handler, dienste, d_.zeilenansicht};
    // While the tariff tables are being reloaded (page 334) no option is applied.
    eingabe.seitencode = d_.rechner.stand().schalter.seitencode;
    return zeileneingabeverarbeiten(eingabe, zeile, option);
}

// The case list always ends with a case nobody has worked on: a choice on the last case appends
// the next one in all three layers before the choice is applied.
void Auswahlkastensteuerung::neuerfallanhängen() {
    Programmzustand& z = d_.zustand;
    Arbeitsstand& st = z.stand;
    if (st.fallanzahl >= höchstefallzahl) return;
    Falldienste dienste = falldienste();
    const int gemerkterfall = st.fallnummer;
    const int gemerktermonat = st.aktmonat;
    const int gemerkteanzahl = st.fallanzahl;
    const std::vector<std::string> gemerktenamen = st.fallnamen;
    const auto gemerktereihenfolge = st.fallreihenfolge;
    st.fallanzahl += 1;
    const auto plätze = static_cast<std::size_t>(st.fallanzahl);
    if (st.fallnamen.size() < plätze) st.fallnamen.resize(plätze);
    if (st.fallreihenfolge.size() < plätze) st.fallreihenfolge.resize(plätze);
    st.fallnamen[plätze - 1] = standardfallname(st.fallanzahl);
    st.fallnummer = st.fallanzahl;
    st.aktmonat = 1;
    try {
        fallanlegen(z, dienste);
    } catch (...) {
        // No record of the new case stayed: the list ends where it did.
        st.fallanzahl = gemerkteanzahl;
        st.fallnamen = gemerktenamen;
        st.fallreihenfolge = gemerktereihenfolge;
        st.fallnummer = gemerkterfall;
        st.aktmonat = gemerktermonat;
        throw;
    }
    st.fallnummer = gemerkterfall;
    st.aktmonat = gemerktermonat;
    fallmonatholen(z, dienste);
    z.rechnung.zeilenauswahl[0] = static_cast<std::int16_t>(st.fallnummer - 1);
}

// A new relation, group or title makes the pay-scale key of this and every later month invalid.
// The month shown keeps its own record in the buffer.
void Auswahlkastensteuerung::schlüsselleeren() {
    Programmzustand& z = d_.zustand;
    const int fall = z.stand.fallnummer;
    for (int m = z.stand.aktmonat; m <= 12; ++m) {
        Monatssatz satz = satzholen<Monatssatz>(z.dateien.monat(m), fall);
        satz.egoliste = " ";
        satz.egoschlüssel = std::string(13, ' ');
        satzablegen(z.dateien.monat(m), fall, satz);
    }
    z.rechnung.aktmonatssatz.egoliste = " ";
    z.rechnung.aktmonatssatz.egoschlüssel = std::string(13, ' ');
}

// Leaving the part-time-retirement model 6: the flag columns of this and every later month get
// their ordinary settings back; the month shown is read again.
void Auswahlkastensteuerung::atzmarkenzurücksetzen() {
    Programmzustand& z = d_.zustand;
    const int fall = z.stand.fallnummer;
    for (int m = z.stand.aktmonat; m <= 12; ++m) {
        Monatssatz s = satzholen<Monatssatz>(z.dateien.monat(m), fall);
        for (int k = 7; k <= 16; ++k) {
            marke(s.weimarken, k) = gesetzt;
            marke(s.teimarken, k) = gesetzt;
            marke(s.brumarken, k) = 0;
        }
        marke(s.lstmarken, 15) = marke(s.sozmarken, 15) = marke(s.zvkmarken, 15) = marke(s.weimarken, 15) =
            gesetzt;
        marke(s.teimarken, 15) = marke(s.brumarken, 15) = 0;
        marke(s.teimarken, 16) = 0;
        marke(s.weimarken, 10) = 0;
        marke(s.zvkmarken, 17) = 0;
        satzablegen(z.dateien.monat(m), fall, s);
    }
    Falldienste dienste = falldienste();
    fallmonatholen(z, dienste);
}

void Auswahlkastensteuerung::reihewählen(int reihe) {
    if (!kasten_) return;
    // Only a row the box shows can be chosen (the keyboard names rows by number).
    const auto& reihen = kasten_->reihen;
    if (reihe < 0 || reihe >= static_cast<int>(reihen.size()) ||
        reihen[static_cast<std::size_t>(reihe)].verborgen)
        return;
    const int zeile = kasten_->zeile;
    schließen();
    Programmzustand& z = d_.zustand;
    Monatsrechnung& m = z.rechnung;
    const int dv = m.zeilenauswahl[4];

    if (zeile == 55) {
        // The statements box: a row names an insurer, nothing of the case changes.
        if (kassennachweisöffnen)
            kassennachweisöffnen(kastenoption(zeile, reihe));
        else
            nichtverfügbar();
        return;
    }
    if (zeile == 50 && reihe == 12) {
        d_.zeilenansicht.linköffnen("110", "Steuerklassenrechner-" + std::to_string(z.stand.arbeitsjahr));
        return;
    }
    if (zeile == 25 && dv > 4 && reihe < 4) return; // the civil servants' provisions
    if (zeile == 4 && reihe == 7) {
        melden(d_.meldungen, "Dieses Dienstverhältnis ist derzeit nicht belegt.", "Reserve");
        return;
    }
    int option = kastenoption(zeile, reihe);
    if (zeile == 41) {
        if (reihe == 0) {
            melden(d_.meldungen,
                   "Die Einstellung in Zeile 41 ist mit Zeile 28 fest verknüpft.\r"
                   "Bitte stellen Sie die Vorgaben für die ZVK in Zeile 28 korrekt ein\r"
                   "und zwar in der Menüzeile unter Vorgaben/VBL,ZVK,ATV.\r"
                   "oder wählen Sie die Option \"lt.Eingabe\"",
                   "Sorry, die gewählte Auswahl ist nicht möglich.");
            return;
        }
        if (reihe == 1) {
            const Monatslauf lauf = d_.rechner.lauf(z);
            option = static_cast<int>(std::nearbyint(
                100.0 * (lauf.stand.zvkkasse.ananteil + lauf.stand.zvkkasse.kapitalan).alsdouble()));
        } else if (zwischen(reihe, 2, 4)) {
            option = reihe; // the line input takes rows 2..4 as the codes 401..403
        } else {
            return;
        }
    }
    if (d_.rechner.lauf(z).stand.schalter.jahresübersichtlädt) return;

    const bool atzmodell6verlassen = zeile == 22 && m.zeilenauswahl[22] == 6 && reihe < 6;
    // The new case is an operation of its own: it stays whatever becomes of the choice.
    const int fallindex = zeile == 0 ? option : m.zeilenauswahl[0];
    if (fallindex + 1 == z.stand.fallanzahl) neuerfallanhängen();

    // The month as it stood before the choice: a failure puts it back with the records.
    Monatslauf lauf = d_.rechner.lauf(z);
    const Eingabevorstand vorher = eingabevorstand(lauf);
    // What the choice writes besides the line input (the flags of model 6 before it, the pay-scale
    // key after it) is one operation with it: a failure or a kill keeps all of it or nothing.
    std::optional<Jahresvorgang> vorgang;
    if (zeile != 0 && z.dateien.stammdatei)
        vorgang.emplace(z.dateien, fallvorgangsname("Die Berechnung", z.stand));
    try {
        if (zeile == 45) {
            m.zeilenauswahl[45] = static_cast<std::int16_t>(option);
            auszahlungprüfen(m, d_.meldungen);
            option = m.zeilenauswahl[45];
        }
        // A new pay group starts again from the first title (a choice, not the opening of the box).
        const std::int16_t titelvorher = m.zeilenauswahl[6];
        if (zeile == 5 && dv != 18 && dv != 19 && !(dv == 11 && titelvorher == 4)) m.zeilenauswahl[6] = 1;

        m.änderung.neuertext.clear();
        const bool bundvorher = m.zeilenauswahl[2] == 17 || m.zeilenauswahl[2] == 3;
        Eingabeende ende = Eingabeende::abgewiesen;
        if (atzmodell6verlassen) {
            // The flags go back in every later month before the month is calculated with them; a
            // refused choice takes them back with it.
            eingabeschritteberechnen(lauf, d_.meldungen, [&] {
                atzmarkenzurücksetzen();
                ende = anwenden(zeile, option);
                return ende != Eingabeende::abgewiesen;
            });
        } else {
            ende = anwenden(zeile, option);
        }
        if (ende == Eingabeende::abgewiesen) {
            if (zeile == 5) m.zeilenauswahl[6] = titelvorher;
            return;
        }
        if (zeile >= 4 && zeile <= 6 && ende == Eingabeende::berechnet) schlüsselleeren();

        // Federal service or the further entry: a civil servant's relation starts afresh when he
        // comes from a state; between the federal areas, and on the area chosen again, it stays.
        const int land = m.zeilenauswahl[2];
        if (zeile == 2 && (land == 17 || land == 3) && !bundvorher && zwischen(m.zeilenauswahl[4], 0, 7)) {
            aktzeile_ = 4;
            m.zeilenauswahl[5] = 1;
            m.zeilenauswahl[6] = 1;
            for (int k : {7, 8, 9})
                m.zeilenauswahl[static_cast<std::size_t>(k)] = 0;
            anwenden(4, 0);
        }
    } catch (...) {
        // Nothing of the choice reached the files (or, on another case, none of it belongs here).
        if (vorgang) eingabezurücksetzen(lauf, vorher);
        throw;
    }
}

// ---- renaming

void Auswahlkastensteuerung::umbenennungöffnen(int zeile, int eintrag) {
    aktzeile_ = zeile;
    umbenennung_ =
        umbenennungaufbauen(zeile, eintrag, d_.bildschirm.zeilen(), d_.zustand.parameter.farbtabelle);
    anzeige_.umbenennungzeigen(*umbenennung_);
}

void Auswahlkastensteuerung::zeilerechtsklicken(int zeile) {
    const Programmzustand& z = d_.zustand;
    const auto& w = z.rechnung.zeilenauswahl;
    if (zeile < 0 || zeile >= Monatsrechnung::zeilen || !umbenennbar(zeile, w[4])) return;
    if (z.rechnung.monatsanzeige == 12) {
        melden(d_.meldungen, "Das Jahresgehalt kann nur durch Änderung von Monaten geändert werden.",
               "Sorry");
        return;
    }
    if (realgesperrt(z.stand)) {
        if (d_.realtiptext) d_.realtiptext();
        return;
    }
    schließen();
    if (zeile == 27 && w[27] == 0) {
        melden(d_.meldungen, kostenstellegeschützt, kostenstellegeschützttitel);
        return;
    }
    umbenennungöffnen(zeile, zeile == 0 ? w[0] : (zeile == 27 ? w[27] : 0));
}

void Auswahlkastensteuerung::linkerklick() {
    zeilerechtsklicken(aktzeile_);
}

void Auswahlkastensteuerung::reiherechtsklicken(int reihe) {
    if (!kasten_ || !reiheumbenennbar(kasten_->zeile)) return;
    const int zeile = kasten_->zeile;
    if (zeile == 0 && (reihe < 0 || reihe >= d_.zustand.stand.fallanzahl)) return;
    schließen();
    // Line 0 renames the case of the row; the other lines have an own text in entry 0 alone, which
    // the box renames whatever row was clicked. Nothing is chosen until the new name is confirmed.
    umbenennungöffnen(zeile, zeile == 0 ? reihe : 0);
}

void Auswahlkastensteuerung::umbenennungabbrechen() {
    if (!umbenennung_) return;
    umbenennung_.reset();
    anzeige_.umbenennungverbergen();
}

bool Auswahlkastensteuerung::umbenennungbestätigen(const std::string& eingabe) {
    if (!umbenennung_) return false;
    if (const auto fehler = umbenennungprüfen(eingabe)) {
        melden(d_.meldungen, *fehler, "Bezeichnung");
        return false;
    }
    const std::string text(trimmen(eingabe));
    const Umbenennungskasten kasten = *umbenennung_;
    umbenennung_.reset();
    anzeige_.umbenennungverbergen();
    if (kasten.zeile == 0)
        fallnamespeichern(kasten.eintrag, text);
    else if (kasten.zeile == 27)
        kostenstellespeichern(kasten.eintrag, text);
    else
        eigentextspeichern(kasten.zeile, text);
    return true;
}

// The name stands in the master record of the case in each layer's annual file; a layer that does
// not hold the case gets no record for it. The renamed case is shown. The files of all three layers
// lie in the user area: one operation renames the case in all of them, and shows it, or does none of
// it.
void Auswahlkastensteuerung::fallnamespeichern(int fall, const std::string& name) {
    Programmzustand& z = d_.zustand;
    Arbeitsstand& st = z.stand;
    const int nummer = fall + 1;
    if (nummer < 1 || nummer > st.fallanzahl) return;
    Arbeitsstand benannt = st;
    benannt.fallnummer = nummer;
    const Jahresvorgang vorgang(z.dateien, fallvorgangsname("Die Umbenennung", benannt, false));
    for (int ebene = ebeneinfo; ebene <= ebenereal; ++ebene) {
        if (ebene == st.arbeitsebene) {
            Satzdatei& datei = z.dateien.stamm();
            if (datei.satzanzahl() < static_cast<std::uint64_t>(nummer)) continue;
            Stammsatz s = satzholen<Stammsatz>(datei, nummer);
            s.fallname = name;
            satzablegen(datei, nummer, s);
            continue;
        }
        const auto user = st.userpfad();
        const std::string dateiname = falldateiname(st.arbeitsjahr, ebene, 13);
        if (!dateivorhandenin(user, dateiname)) continue;
        Satzdatei datei(dateisuchen(user, dateiname), Stammsatz::satzlaenge, Dateimodus::lesenschreiben);
        datei.journalsetzen(z.dateien.journal.get());
        if (datei.satzanzahl() < static_cast<std::uint64_t>(nummer)) continue;
        Stammsatz s = satzholen<Stammsatz>(datei, nummer);
        s.fallname = name;
        satzablegen(datei, nummer, s);
    }
    const auto index = static_cast<std::size_t>(fall);
    const std::string vorher = index < st.fallnamen.size() ? st.fallnamen[index] : std::string();
    const bool gezeigt = nummer == st.fallnummer;
    const std::string gezeigtvorher = z.rechnung.aktstammsatz.fallname.str();
    if (index < st.fallnamen.size()) st.fallnamen[index] = name;
    if (gezeigt) z.rechnung.aktstammsatz.fallname = name;
    try {
        Falldienste dienste = falldienste();
        fallwechseln(z, dienste, nummer);
    } catch (...) {
        // Renamed nowhere: the list and the record in memory keep the old name.
        if (index < st.fallnamen.size()) st.fallnamen[index] = vorher;
        if (gezeigt) z.rechnung.aktstammsatz.fallname = gezeigtvorher;
        throw;
    }
}

void Auswahlkastensteuerung::kostenstellespeichern(int kostenstelle, std::string name) {
    Programmzustand& z = d_.zustand;
    if (kostenstelle < 1 || kostenstelle > 120) return;
    if (name.empty()) name = "Kostenstelle_" + std::to_string(kostenstelle);
    auto& katalog = z.dateien.jahrestextdatei;
    if (!katalog || !katalog->schreibbar()) {
        melden(d_.meldungen,
               "Die Textdatei des Jahres " + std::to_string(z.stand.arbeitsjahr) +
                   " fehlt oder ist schreibgeschützt. Die Kostenstelle wurde nicht umbenannt.",
               "Kostenstelle");
        return;
    }
    Textsatz satz;
    satz.text = name;
    satzablegen(*katalog, 4800 + kostenstelle, satz);
    z.stand.kostenstellenliste[static_cast<std::size_t>(kostenstelle)] = name;
    d_.bildschirm.berechnetanzeigen(z);
}

void Auswahlkastensteuerung::eigentextspeichern(int zeile, const std::string& text) {
    Monatsrechnung& m = d_.zustand.rechnung;
    const int slot = eigentextslot(zeile);
    if (slot < 0) return;
    if (zeile == 6 && (m.zeilenauswahl[4] == 18 || m.zeilenauswahl[4] == 19)) return;
    const std::string vorher = m.eigentexte[static_cast<std::size_t>(slot)];
    m.eigentexte[static_cast<std::size_t>(slot)] = text;
    m.änderung.neuertext = text;
    // The office of line 3 is the case's own and stands in the master record as well.
    const auto stammvorher = m.aktstammsatz.text1640;
    if (zeile == 3) m.aktstammsatz.text1640 = text;
    if (anwenden(zeile, 0) == Eingabeende::abgewiesen) {
        m.eigentexte[static_cast<std::size_t>(slot)] = vorher;
        m.aktstammsatz.text1640 = stammvorher;
        m.änderung.neuertext.clear();
    }
}

} // namespace verdanto
