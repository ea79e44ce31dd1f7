#include "lines/zeileneingabe.h"

#include "basis/meldungen.h"
#include "calc/auszahlungpruefen.h"
#include "calc/eingabeberechnen.h"
#include "casefiles/monatskennung.h"
#include "lines/zeilenfolgen.h"

#include <optional>
#include <string>

namespace verdanto {

namespace {

// Messages are shown while the input's own follow-up runs; the carry-forward repeats the handlers
// silently in every later month.
class Meldungsfreigabe {
public:
    explicit Meldungsfreigabe(Programmzeilenhandler& h) : h_(h), vorher_(h.meldungenfrei()) {
        h_.meldungenfreigeben(true);
    }
    ~Meldungsfreigabe() { h_.meldungenfreigeben(vorher_); }
    Meldungsfreigabe(const Meldungsfreigabe&) = delete;
    Meldungsfreigabe& operator=(const Meldungsfreigabe&) = delete;

private:
    Programmzeilenhandler& h_;
    bool vorher_;
};

// For the pay-scale key relations (17 and 11 from 2012, 17 and 10 from 2014) a new choice of the
// relation, group or title (lines 4..6) makes the month's key invalid. Other lines keep it.
void egoschlüssellöschen(Zeileneingabe& e, int zeile) {
    Monatslauf& l = e.lauf;
    if (e.egoschlüsselhalten || zeile < 4 || zeile > 6) return;
    const int y = l.arbeitsjahr();
    const int r = l.dienstverhältnis();
    const bool egorelation = (y > 2011 && (r == 17 || r == 11)) || (y > 2013 && (r == 17 || r == 10));
    if (!egorelation) return;
    Monatssatz& satz = l.rechnung().aktmonatssatz;
    satz.egoteile.fill(-1);
    satz.egoliste = " ";
    satz.egoschlüssel = std::string(13, ' ');
}

void änderungaufzeichnen(Monatslauf& l, int zeile) {
    Änderung& ä = l.rechnung().änderung;
    ä.änderungscode = 100 + zeile;
    ä.änderungsauswahl = l.wahl(zeile);
    ä.änderungkvart = l.wahl(52);
    ä.änderungpvauswahl = l.wahl(38);
}

} // namespace

void eingabemelden(Zeileneingabe& e, const std::string& text, const std::string& titel) {
    e.falldienste.meldungen.meldung(text, Knoepfe::ok, Symbol::keins, titel);
}

bool gleitzoneabweisen(const Monatsrechnung& rechnung, int zeile, int option) {
    if (rechnung.zeilenwerte[22] > 45000) return false;
    switch (zeile) {
    case 38:
    case 39:
        return option == 7 || option == 8;
    case 40:
        return option == 3 || option == 4;
    case 52:
        return option == 2 || option == 9;
    default:
        return false;
    }
}

Eingabeende zeileneingabeverarbeiten(Zeileneingabe& e, int zeile, int option, bool kindermarke) {
    Monatslauf& l = e.lauf;
    if (zeile < 0 || zeile >= Monatsrechnung::zeilen) return Eingabeende::abgewiesen;
    const Tastenmodusende tastenende(e.ansicht);
    Neuzeichnensperre sperre(e.ansicht);
    // The month as it was before the choice: every refusal puts it back, option and follow-up.
    const Eingabevorstand vorher = eingabevorstand(l);
    auto abweisen = [&] {
        eingabezurücksetzen(l, vorher);
        return Eingabeende::abgewiesen;
    };

    const int vorherigeoption = l.wahl(zeile);
    if (zeile != 55) l.wahl(zeile) = static_cast<std::int16_t>(option);
    egoschlüssellöschen(e, zeile);

    if (gleitzoneabweisen(l.rechnung(), zeile, option)) {
        eingabemelden(e, "Die Entgeltuntergrenze für die Gleitzone ist überschritten", "Bitte neu wählen");
        return abweisen();
    }

    // The tariff tables are being reloaded: nothing can be applied now (and no follow-up may
    // rewrite the later months).
    if (e.seitencode == 334) return abweisen();

    // A follow-up may store before the month is calculated (the block models of line 22 rewrite the
    // later months, a manual step takes the date of line 6 away): from its first write to the
    // calculation's last, the input is one operation, and a refusal after a write puts the case's
    // records back within it. A choice of another case changes none of this case's records.
    std::optional<Jahresvorgang> vorgang;
    std::optional<Fallsätze> gespeichert;
    if (zeile != 0 && l.zustand.dateien.stammdatei) {
        vorgang.emplace(l.zustand.dateien, fallvorgangsname("Die Berechnung", l.zustand.stand));
        gespeichert.emplace(l.zustand.dateien, l.zustand.stand.fallnummer);
    }
    const auto zurückweisen = [&] {
        if (gespeichert) gespeichert->zurückschreiben();
        return abweisen();
    };
    try {
        int aktzeile = zeile;
        Folge folge = Folge::weiter;
        {
            Meldungsfreigabe freigabe(e.handler);
            folge = aktzeile <= 32 ? personalfolge(e, aktzeile, vorherigeoption, kindermarke)
                                   : steuerfolge(e, aktzeile, option);
        }
        switch (folge) {
        case Folge::abweisen:
            return zurückweisen();
        case Folge::ohneberechnung:
            return Eingabeende::ohneberechnung;
        case Folge::fallgewechselt:
            return Eingabeende::fallgewechselt;
        case Folge::weiter:
            break;
        }
        // The relation's follow-up may have asked for the tariff tables.
        if (e.seitencode == 334) return zurückweisen();
        // A new state or relation decides from this month on which special-payment law applies; the
        // master record goes to file with the month.
        if (aktzeile == 2 || aktzeile == 4) monatskennungsetzen(l.rechnung());

        l.zustand.stand.anzeigeläuft = true;
        änderungaufzeichnen(l, aktzeile);
        e.handler.stufeermitteln(l);
        monatneuberechnen(l, e.handler, e.falldienste);
        // The supplementary pension changes the rates the first pass reads: a second pass settles them.
        if (aktzeile == 25) monatneuberechnen(l, e.handler, e.falldienste);
        // A payout beyond the range was not stored: the choice is taken back.
        const bool zurück = auszahlungzurücknehmen(l, vorher, e.falldienste.meldungen);
        if (zurück && gespeichert) gespeichert->zurückschreiben();
        e.ansicht.zeilenanzeigen();
        if (zurück) return Eingabeende::abgewiesen;
    } catch (...) {
        // The operation puts every record back: the month shown is the one stored.
        if (vorgang) eingabezurücksetzen(l, vorher);
        throw;
    }

    // A civil servant's pension without the pension base values: their page opens.
    if (l.wahl(21) == 3 && l.dienstverhältnis() < 5 && l.zw(23) > 0 &&
        l.rechnung().aktstammsatz.versorgungsbezugswert == 0) {
        e.seitencode = 230;
        e.ansicht.tablettseitezeigen(230);
    }
    if (l.stand.schalter.rückrechnung) e.ansicht.rückwärtsrechnen();
    return Eingabeende::berechnet;
}

} // namespace verdanto
