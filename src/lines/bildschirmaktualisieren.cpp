#include "lines/bildschirmaktualisieren.h"

#include "lines/atzkategorienspalte.h"

#include "basis/textfeld.h"
#include "calc/kleinesetzer.h"
#include "calc/schluesselzeilen.h"
#include "calc/stufe.h"
#include "casefiles/fallverwaltung.h"
#include "casefiles/jahresdateien.h"
#include "deductions/steuermerkmale.h"
#include "deductions/zusatzversorgung.h"
#include "lines/bildschirmtabellen.h"
#include "lines/fensterfarben.h"
#include "lines/programmzeilen.h"
#include "lines/zeilenlayout.h"

#include <array>

namespace verdanto {

namespace {

constexpr int besitzstandzeile11 = 11 - 8; // fixed amount of line 11 among the master record's amounts

void stufendatumprüfen(Monatsrechnung& m) {
    std::string ohneleer;
    for (char c : m.aktmonatssatz.dienstalterdatum)
        if (c != ' ') ohneleer += c;
    if (ohneleer.size() < 10) {
        m.aktmonatssatz.dienstalterdatum = std::string(10, ' ');
        m.stufendatum = std::string(10, ' ');
    }
}

// Rule strings of the keyed lines, each character a digit (anything else counts as 0).
void regelzeichenprüfen(Monatslauf& lauf) {
    Monatsrechnung& m = lauf.rechnung();
    m.zeilenschlüssel = m.aktmonatssatz.zahlungsmerkmale;
    regelziffernlesen(lauf);
}

// Options of the lines that show the parts of a combined option (50, 51: line 33; 53: line 37).
// Line 52 is not among them: the calculation reads the KV kind from it.
using Anzeigeteile = std::array<std::int16_t, 3>;
constexpr std::array<std::size_t, 3> anzeigezeilen = {50, 51, 53};

Anzeigeteile anzeigeteile(const Monatsrechnung& m) {
    Anzeigeteile t{};
    for (std::size_t i = 0; i < t.size(); ++i)
        t[i] = m.zeilenauswahl[anzeigezeilen[i]];
    return t;
}

void anzeigeteilesetzen(Monatsrechnung& m, const Anzeigeteile& t) {
    for (std::size_t i = 0; i < t.size(); ++i)
        m.zeilenauswahl[anzeigezeilen[i]] = t[i];
}

} // namespace

Feldkontext feldkontext(const Programmzustand& z, int stufenanzahl) {
    Feldkontext k;
    k.arbeitsjahr = z.stand.arbeitsjahr;
    k.stufenanzahl = stufenanzahl;
    k.leistungsbetrag = z.rechnung.aktstammsatz.besitzstände[besitzstandzeile11];
    return k;
}

Falldienste Bildschirm::dienste() {
    if (rechner_) return Falldienste{meldungen_, *rechner_, *this};
    return Falldienste{meldungen_, ohnerechner_, *this};
}

Jahressummen Bildschirm::jahresansicht(Programmzustand& z) {
    Falldienste d = dienste();
    Jahressummen summen{};
    if (dienst_) {
        Monatslauf lauf = dienst_->lauf(z);
        summen = jahresansichtzeigen(lauf, d);
    } else {
        z.stand.aktmonat = 12;
        fallmonatholen(z, d);
        summen = jahressummenbilden(z.dateien, z.stand.fallnummer);
        Zeilenbeträge beträge{};
        jahresansichtübernehmen(z.rechnung, beträge, summen);
    }
    // The month line names the year it sums up (entry 12 of its list), not the month shown before.
    const Optionsliste& monate = zeilen_.listen[20];
    if (monate.enthält(12)) bild_.beschriftung[20] = monate[12];
    zeilenbildsetzen(z);
    anzeigen();
    return summen;
}

void Bildschirm::bildschirmaktualisieren(Programmzustand& z) {
    Monatsrechnung& m = z.rechnung;
    Falldienste d = dienste();
    // Loading the month and storing what its calculation gives are one operation on the files: the
    // store then knows the records the load read, and a record whose bytes stay is not written
    // again (showing a month leaves its files untouched, time of change included).
    const Jahresvorgang vorgang(z.dateien);
    z.stand.aktmonat = m.zeilenauswahl[20] + 1;
    if (z.stand.aktmonat == 13) {
        const int anzeige = m.monatsanzeige;
        jahresansicht(z);
        m.monatsanzeige = anzeige == 12 ? 0 : anzeige; // December is calculated and stored below
        m.zeilenauswahl[20] = 11;
        z.stand.aktmonat = 12;
    }
    fallmonatholen(z, d);
    // The lit month button is the month shown, whichever way the month was chosen.
    if (m.monatsanzeige != 12) m.monatsanzeige = m.zeilenauswahl[20];
    stammsatzreparieren(m.aktstammsatz);
    eingabenübernehmen(m);
    if (dienst_) {
        Monatslauf lauf = dienst_->lauf(z);
        int& seite = lauf.stand.schalter.seitencode;
        if (seite == 48 || seite == 49) seite = 0;
        regelzeichenprüfen(lauf);
    }
    if (m.zeilenauswahl[25] > 4)
        zvksätzeermitteln(m, m.zeilenauswahl[25], z.parameter.kassen, z.stand.arbeitsjahr);
    else
        zvkeingabesatzsetzen(m);
    m.zeilenauswahl[0] = static_cast<std::int16_t>(z.stand.fallnummer - 1);
    if (m.zeilenauswahl[7] < 0) m.zeilenauswahl[7] = 0;

    // The caption build splits lines 33 and 37 into 50..53; what was loaded is kept for the calculation.
    const Anzeigeteile geladen = anzeigeteile(m);
    zeilenbilden(z);
    kirchensteuersatzanzeigen(z);
    stufendatumprüfen(m);

    {
        // Lines 50, 51 and 53 only show the parts of lines 33 and 37: the month is calculated and
        // stored with them as loaded, so showing a month writes nothing its calculation would not.
        // Nor does it carry a change of an earlier month calculated without carry into the master
        // record's remaining ceilings: only a changed value of this month does.
        const Anzeigeteile gezeigt = anzeigeteile(m);
        anzeigeteilesetzen(m, geladen);
        bool* anzeigelauf = dienst_ ? &dienst_->stand().schalter.anzeigelauf : nullptr;
        if (anzeigelauf) *anzeigelauf = true;
        try {
            d.rechner.monatberechnen(z);
        } catch (...) {
            if (anzeigelauf) *anzeigelauf = false;
            throw;
        }
        if (anzeigelauf) *anzeigelauf = false;
        anzeigeteilesetzen(m, gezeigt);
    }
    zeilenbildsetzen(z);
    anzeigen();
}

// The church-tax rate of the case's state, shown on the icon of line 51 (the calculation fetches
// it again for itself).
void Bildschirm::kirchensteuersatzanzeigen(Programmzustand& z) {
    Steuermerkmale merkmale;
    Steuermerkmale* ziel = &merkmale;
    int atzrechenschritt = 0;
    if (dienst_) {
        ziel = &dienst_->stand().merkmale;
        atzrechenschritt = dienst_->stand().schalter.atzrechenschritt;
    }
    kirchensteuersatzholen(z.rechnung, z.parameter, atzrechenschritt, *ziel);
    bild_.texte["extra51"] = ziel->kirchensteuerbeschriftung;
}

void Bildschirm::atzkategorienanzeigen(Programmzustand& z) {
    if (!dienst_ || z.rechnung.monatsanzeige == 12) return;
    Monatslauf lauf = dienst_->lauf(z);
    if (!verdanto::atzkategorienanzeigen(lauf)) return;
    dienst_->monatberechnen(z);
    berechnetanzeigen(z);
}

void Bildschirm::berechnetanzeigen(Programmzustand& z) {
    zeilenbilden(z);
    zeilenbildsetzen(z);
    anzeigen();
}

// The option lists and captions of every line, from the lists of the program lines.
void Bildschirm::zeilenbilden(Programmzustand& z) {
    // Lines 50..53 only show lines 33 and 37, which the calculation reads: after every change handler
    // and every load they are split afresh, so the captions name the tax class, child allowances and
    // health rate that were calculated.
    steuerklasseaufteilen(z.rechnung);
    kvsatzaufteilen(z.rechnung);
    Monatsstand ohnestand;
    Rechendienste ohnedienste;
    Monatslauf lauf = dienst_ ? dienst_->lauf(z) : Monatslauf{z, ohnestand, ohnedienste};
    programmzeilenbilden(zeilen_, lauf, meldungen_);
    for (std::size_t i = 0; i < zeilen_.zeilen.size(); ++i)
        if (zeilen_.zeilen[i].beschriften) bild_.beschriftung[i] = zeilen_.zeilen[i].beschriftung;
}

void Bildschirm::zeilenbildsetzen(Programmzustand& z) {
    Monatsrechnung& m = z.rechnung;
    // A change of state or church tax took the rate again in the calculation.
    if (dienst_ && !dienst_->stand().merkmale.kirchensteuerbeschriftung.empty())
        bild_.texte["extra51"] = dienst_->stand().merkmale.kirchensteuerbeschriftung;
    const int stufenanzahl = zeilen_.stufenanzahl > 0 ? zeilen_.stufenanzahl : 22;
    const Feldkontext kontext = feldkontext(z, stufenanzahl);
    betragsfelderumschalten(bild_, m, kontext, z.parameter.farbtabelle);
    zeilenlayoutsetzen(bild_, m, kontext, z.parameter.farbtabelle);
    bild_.zeigen("extra25", m.zeilenauswahl[25] != 3);
    bild_.zeigen("extra42", m.zeilenauswahl[22] > 1);
    bild_.zeigen("extra5", zeilen_.gruppensymbolsichtbar);
    if (!zeilen_.datumssymbolsichtbar) bild_.verbergen("extra1");

    // The result panel, then the flag columns; a payout beyond the range is reported, never reset.
    Monatsstand ohnestand;
    Rechendienste ohnedienste;
    Monatslauf lauf = dienst_ ? dienst_->lauf(z) : Monatslauf{z, ohnestand, ohnedienste};
    ergebnis_ = ergebnisanzeigen(m, zeilen_, bild_, ergebnisquelle(lauf));
    if (ergebnis_.teilzeitfaktor && dienst_) dienst_->stand().teilzeitfaktor = *ergebnis_.teilzeitfaktor;
    if (ergebnis_.wertebereichüberschritten)
        meldungen_.meldung(wertebereichstext, Knoepfe::ok, Symbol::keins, wertebereichstitel);
    spalten_ = spaltenanzeigen(m);
    // Line 3 of the employees carries the months of step credit in two fields beside its option
    // button; the civil servants' line 3 has its assistant icon instead.
    if (zeilen_.zeile3 != Zeile3art::unverändert) {
        const bool tarif = zeilen_.zeile3 == Zeile3art::tarif;
        bild_.zeigen("t52", tarif);
        bild_.zeigen("t53", tarif);
        bild_.zeigen("extra3", !tarif);
    }
}

void Bildschirm::stufeermitteln(Programmzustand& z) {
    if (!dienst_) return;
    Monatslauf lauf = dienst_->lauf(z);
    verdanto::stufeermitteln(lauf);
}

void Bildschirm::ohnekürzungsetzen(int wert) {
    if (dienst_) dienst_->stand().schalter.ohnekürzung = wert;
}

void Bildschirm::folgemonateneuberechnen(Programmzustand& z) {
    Monatsrechnung& m = z.rechnung;
    Falldienste d = dienste();
    const int ausgangsmonat = m.zeilenauswahl[20];
    for (int monat = ausgangsmonat; monat <= 11; ++monat) {
        m.zeilenauswahl[20] = static_cast<std::int16_t>(monat);
        z.stand.aktmonat = monat + 1;
        fallmonatholen(z, d);
        d.rechner.monatberechnen(z);
    }
    m.zeilenauswahl[20] = static_cast<std::int16_t>(ausgangsmonat);
    z.stand.aktmonat = ausgangsmonat + 1;
    fallmonatholen(z, d);
    d.rechner.monatberechnen(z);
    zeilenbildsetzen(z);
    anzeigen();
}

} // namespace verdanto
