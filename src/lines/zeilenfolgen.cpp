// Follow-ups of the personal, pay and part-time lines 0..32 of the line input.

#include "lines/zeilenfolgen.h"

#include "basis/auswahl.h"
#include "basis/textfeld.h"
#include "lines/zeilensetzen.h"

#include "basis/meldungen.h"
#include "casefiles/fallverwaltung.h"
#include "casefiles/jahresdateien.h"
#include "lines/datumsfeld.h"

#include <string>

namespace verdanto {

namespace {

constexpr std::int16_t gesetzt = -1;

Folge dienstverhältnisfolge(Zeileneingabe& e) {
    Monatslauf& l = e.lauf;
    Monatsrechnung& m = l.rechnung();
    const int r = l.dienstverhältnis();
    if (r == 9) {
        eingabemelden(e,
                      "Voraussichtlich tritt noch im Jahr 2014 eine besondere Entgeltordnung\r"
                      "für die rund 200.000 angestellten Lehrkräfte in Kraft.\r"
                      "Vorsorglich ist dafür im Programm diese besondere Option vorgesehen,\r"
                      "um alles korrekt und leicht einstellbar zu machen.\r"
                      "Zu gegebener Zeit wird ein entsprechendes Update folgen.",
                      "Platzhalter für die Entgeltordnung für angestellte Lehrer.");
        e.ansicht.linköffnen("200", "/L-ego_GEW_leitet_Strategiewechsel_ein");
        return Folge::abweisen;
    }
    // Without the January tariff file no relation can be set up: the page that reloads the tariff
    // tables opens and the case stays as it was.
    if (l.zustand.stand.tarifdateifehlt && !zwischen(r, 25, 27)) {
        e.seitencode = 334;
        e.ansicht.tablettseitezeigen(334);
        return Folge::abweisen;
    }
    spalte(m.weispalte, 8) = gesetzt;
    spalte(m.weispalte, 11) = gesetzt;
    m.aktmonatssatz.egoschlüssel = std::string(13, ' ');
    if (r == 27) {
        for (int k = 7; k <= 19; ++k) {
            setze(l, k, 0);
            l.zw(k) = l.ew(k) = 0;
        }
    }
    if (r == 3) setze(l, 11, 13);
    if (r == 4) {
        setze(l, 1, 1);
        m.aktmonatssatz.dienstalterdatum = std::string(10, ' ');
    } else {
        setze(l, 1, (l.land() == 1 && r == 0) ? 1 : 0);
    }
    if (m.aktmonatssatz.egoliste == " ") m.aktmonatssatz.egoteile.fill(-1);
    e.handler.dienstverhältnisübernehmen(l);
    return Folge::weiter;
}

// A transition step (above 7) cannot be counted from a date: the date goes and line 1 becomes the
// information-only kind, applied as the user would (the date, then lines 1 and 7).
void datumsartumstellen(Zeileneingabe& e) {
    Monatslauf& l = e.lauf;
    if (l.wahl(7) <= 7 || l.wahl(1) >= 2) return;
    const int stufe = l.wahl(7);
    l.rechnung().aktmonatssatz.dienstalterdatum = std::string(10, ' ');
    datumsfeldbestätigen(l, "", e.handler, e.falldienste, e.ansicht);
    zeileneingabeverarbeiten(e, 1, 2);
    zeileneingabeverarbeiten(e, 7, stufe);
}

// The step of line 7 was computed from the date of line 1: a manual step switches that off when
// the user agrees (the date goes, and the month is calculated without it first).
void stufenberechnungabschalten(Zeileneingabe& e) {
    Monatslauf& l = e.lauf;
    Monatsrechnung& m = l.rechnung();
    const int y = l.arbeitsjahr();
    const int s = l.land();
    if (l.dienstverhältnis() == 0 &&
        (s == 2 || s == 3 || s == 6 || (s == 14 && ((y == 2011 && l.monatsindex() > 2) || y > 2011))))
        datumsartumstellen(e);
    if (istleer(m.stufendatum) || l.wahl(1) >= 2) return;
    const int antwort = e.falldienste.meldungen.meldung(
        "Das Programm berechnet die Grundgehaltsstufe in Zeile 8 nach dem Datum in Zeile 6.\r"
        "Wenn Sie die Grundgehaltsstufe in Zeile 8 ändern,\r"
        "wird die automatische Berechnung der Grundgehaltsstufe ausgeschaltet\r"
        "und das Datum in Zeile 6 wird gelöscht.\rWollen Sie das?",
        Knoepfe::janein, Symbol::frage, "Berechnung der Grundgehaltsstufen ausschalten?", Vorgabe::bewahren);
    if (antwort != antwortja) return;
    const std::string leerdatum(10, ' ');
    m.stufendatum = leerdatum;
    m.aktmonatssatz.dienstalterdatum = leerdatum;
    m.aktstammsatz.stufenbeginn = leerdatum;
    // The step dialog starts afresh.
    m.aktstammsatz.frei1681 = 100;
    m.aktstammsatz.stufendialogwert = 100;
    l.zw(52) = l.zw(53) = 0;
    m.änderung.änderungscode = 901;
    m.änderung.änderungsdatum = leerdatum;
    monatneuberechnen(l, e.handler, e.falldienste);
}

Folge stufenfolge(Zeileneingabe& e) {
    Monatslauf& l = e.lauf;
    Monatsrechnung& m = l.rechnung();
    const int r = l.dienstverhältnis();
    const int s = l.land();
    const int y = l.arbeitsjahr();
    const int monat = l.monatsindex();
    if (l.wahl(1) >= 2) {
        m.aktmonatssatz.dienstalterdatum = m.stufendatum;
    } else if (r == 0) {
        if (s == 14) {
            if (y < 2011 || (y == 2011 && (monat < 3 || l.wahl(7) < 8)) || (y > 2011 && l.wahl(7) < 8))
                stufenberechnungabschalten(e);
            if (monat == 3 && y == 2011 && l.wahl(7) > 7) {
                setze(l, 1, 1);
                stufeausmonatensetzen(l);
            }
        } else if (zwischen(s, 0, 17)) {
            stufenberechnungabschalten(e);
        }
    } else if (zwischen(r, 1, 4) || zwischen(r, 6, 21)) {
        stufenberechnungabschalten(e);
    }
    e.handler.stufeübernehmen(l);
    return Folge::weiter;
}

Folge postzulagenfolge(Zeileneingabe& e) {
    Monatslauf& l = e.lauf;
    const int r = l.dienstverhältnis();
    if (l.wahl(9) == 0) {
        l.zw(9) = l.ew(9) = 0;
        const std::string kopf = "Die individuellen Zwischenstufen wurden nach § 6 Abs. 1 TVÜ\r";
        const bool oktober =
            r == 10 || r == 12 || r == 13 || zwischen(r, 15, 18) || (r == 14 && l.monatsindex() < 10);
        if (oktober)
            eingabemelden(e, kopf + "bereits ab 1.10.2007 durch einen Stufenanstieg ersetzt.", "Überholt");
        else if ((r == 11 || r == 19) && l.land() != 7)
            eingabemelden(e, kopf + "bereits ab 1.11.2008 durch einen Stufenanstieg ersetzt.", "Überholt");
    }
    e.handler.rvpvvorgabensetzen(l);
    return Folge::weiter;
}

Folge teilzeitfolge(Zeileneingabe& e) {
    Monatslauf& l = e.lauf;
    e.handler.teilzeitübernehmen(l);
    if (l.wahl(21) == 1 || l.wahl(21) == 2) l.ew(49) = 0;
    return Folge::weiter;
}

Folge altersteilzeitfolge(Zeileneingabe& e) {
    Monatslauf& l = e.lauf;
    const int v = l.wahl(22);
    const int r = l.dienstverhältnis();
    if (v == 2 || v == 3) {
        const int kv = l.wahl(52);
        if (kv == 1 || kv == 8 || kv == 11)
            eingabemelden(
                e,
                "Bitte beachten Sie, dass bei ATZ die Jahresarbeitsentgeltgrenze i.d.R. unterschritten wird\r"
                "und dann nach § 6 Abs. 1 Nr. 1 SGB V sofort KV-Versicherungspflicht eintritt.\r"
                "Ausnahmen für über 55-Jährige sind in § 6 Abs. 3a SGB V geregelt.  ",
                "Programmzeile 37 ist ggfl. manuell anzupassen!");
        if (r == 5) {
            eingabemelden(e, "Keine Altersteilzeitarbeit", "zu jung");
            return Folge::abweisen;
        }
    } else if (v == 4) {
        eingabemelden(e,
                      "Die Berechnung nach dem Altersteilzeitgesesetz ohne ergänzenden Tarifvertrag\r"
                      "ist derzeit mit Verdanto nicht möglich",
                      "Sorry");
        return Folge::abweisen;
    } else if (v == 5 || v == 6) {
        // The block models rewrite the later months on file; the net-to-gross search must not.
        if (l.stand.schalter.rückrechnung) {
            eingabemelden(e,
                          "Während die Netto-Brutto-Suche geöffnet ist, werden keine Monate gespeichert.\r"
                          "Bitte schließen Sie zuerst die Suche.",
                          "Netto-Brutto-Suche geöffnet");
            return Folge::abweisen;
        }
        e.handler.atzbruspaltesetzen(l);
        if (v == 5 || r == 10 || r == 18) {
            blockmonatefreistellen(l);
            setze(l, 34, 8);
        } else if (r == 9 || zwischen(r, 11, 17) || r >= 19) {
            blockmonateaufstocken(l);
        }
    }
    const int kv = l.wahl(52);
    if (kv == 0 || kv == 1) {
        setze(l, 53, l.wahl(37) / 2);
        setze(l, 38, kv);
    }
    e.handler.altersteilzeitübernehmen(l);
    return Folge::weiter;
}

Folge zusatzversorgungsfolge(Zeileneingabe& e) {
    Monatslauf& l = e.lauf;
    Monatsrechnung& m = l.rechnung();
    e.handler.zusatzversorgungübernehmen(l);
    const int z = l.wahl(25);
    if (z == 4 && l.dienstverhältnis() > 7) {
        for (int k = 7; k <= 19; ++k)
            spalte(m.sozspalte, k) = spalte(m.zvkspalte, k) = 0;
        l.zw(31) = l.zw(25) = l.ew(25) = 0;
        setze(l, 29, 1);
        setze(l, 46, 35);
        setze(l, 41, 0);
    } else if (z >= 5) {
        setze(l, 29, 0);
    }
    return Folge::weiter;
}

} // namespace

Folge personalfolge(Zeileneingabe& e, int& zeile, int vorherigeoption, bool kindermarke) {
    Monatslauf& l = e.lauf;
    Monatsrechnung& m = l.rechnung();
    const int r = l.dienstverhältnis();
    switch (zeile) {
    case 0:
        fallwechseln(l.zustand, e.falldienste, l.wahl(0) + 1);
        m.änderung.änderungscode = 0;
        m.änderung.änderungsauswahl = 0;
        return Folge::fallgewechselt;
    case 1:
        e.handler.datumsartübernehmen(l);
        return Folge::weiter;
    case 2:
        soldatenstufenprüfen(m, l.arbeitsjahr());
        e.handler.bundeslandübernehmen(l, vorherigeoption);
        e.handler.stufenlistefüllen(l);
        return Folge::weiter;
    case 3:
        e.handler.stufenverkürzungübernehmen(l);
        return Folge::weiter;
    case 4:
        // The prior service depends on the relation; the step table on the group below.
        e.ansicht.fensterentladen("VDZ");
        return dienstverhältnisfolge(e);
    case 5:
        if (l.wahl(5) == 11 && r == 1) {
            e.ansicht.linköffnen("111", "34150");
            return Folge::abweisen;
        }
        // The step table and the prior service were worked out for the old group.
        e.ansicht.fensterentladen("Stufenlaufzeit");
        e.ansicht.fensterentladen("VDZ");
        m.aktmonatssatz.egoschlüssel = std::string(13, ' ');
        e.handler.gruppeübernehmen(l);
        return Folge::weiter;
    case 6:
        if (l.wahl(6) == 30 && r == 0)
            eingabemelden(
                e,
                "Das Programm berücksichtigt nicht, daß die Dienstaltersstufen bei Bürgermeistern nach "
                "§ 21 Abs. 2 Nr. 2 BBesG abweichend festgesetzt werden (jährliche Steigerung). Bitte "
                "geben Sie die Dienstaltersstufen deshalb manuell ein.",
                "Sonderregelung § 21 Abs. 2 BBesG");
        soldatenstufenprüfen(m, l.arbeitsjahr());
        m.aktmonatssatz.egoschlüssel = std::string(13, ' ');
        e.handler.dienstbezeichnungübernehmen(l);
        return Folge::weiter;
    case 7:
        return stufenfolge(e);
    case 8:
        // Counted children are chosen in a window of their own, which hands its result back here.
        if (l.wahl(8) == 16 && !kindermarke) {
            e.ansicht.zählkinderfensterzeigen();
            return Folge::abweisen;
        }
        e.handler.familienzuschlagübernehmen(l);
        return Folge::weiter;
    case 9:
        return postzulagenfolge(e);
    case 10:
        if (r == 27) setze(l, 10, 0);
        if (r == 26) return Folge::abweisen; // small jobs have no capital-forming payments
        return Folge::weiter;
    case 11:
        if (r == 26) setze(l, 11, 8);
        return Folge::weiter;
    case 15: {
        const int o = l.wahl(15);
        spalte(m.weispalte, 15) = (o == 1 || o == 2 || o == 3) ? gesetzt : 0;
        if (o == 2) {
            spalte(m.lstspalte, 15) = spalte(m.sozspalte, 15) = spalte(m.zvkspalte, 15) = gesetzt;
            spalte(m.bruspalte, 15) = spalte(m.teispalte, 15) = 0;
        }
        return Folge::weiter;
    }
    case 16:
        spalte(m.weispalte, 16) = l.wahl(16) == 1 ? gesetzt : 0;
        return Folge::weiter;
    case 18:
        if (zwischen(r, 0, 4) || zwischen(r, 6, 8)) e.handler.urlaubsgeldangleichen(l);
        return Folge::weiter;
    case 19:
        spalte(m.zvkspalte, 19) = gesetzt;
        spalte(m.teispalte, 19) = l.wahl(19) == 3 ? gesetzt : 0;
        return Folge::weiter;
    case 20:
        return Folge::ohneberechnung;
    case 21:
        return teilzeitfolge(e);
    case 22:
        return altersteilzeitfolge(e);
    case 24:
        if (l.wahl(24) == 15)
            for (std::size_t j = 1; j <= 6; ++j)
                l.stand.schlüssel.regelziffern[0][j] = 0;
        return Folge::weiter;
    case 25:
        return zusatzversorgungsfolge(e);
    case 28:
        e.handler.bekenntnisübernehmen(l);
        return Folge::weiter;
    case 30:
        if (l.zw(23) != 0 || l.wahl(30) != 0) {
            eingabemelden(e,
                          "Ein Lohnsteuerjahresausgleich ist nicht zugelassen,\r"
                          "wenn ein Freibetrag oder ein Hinzurechnungsbetrag zu berücksichtigen ist.",
                          "Kein Lohnsteuerjahresausgleich .. ");
            setze(l, 30, 1);
        }
        return Folge::weiter;
    default:
        return Folge::weiter; // 12..14, 17, 23, 26, 27, 29, 31, 32: no follow-up
    }
}

} // namespace verdanto
