#include "app/assistants/dienstalter_fenster.h"

#include "app/befehle_fenster.h"
#include "app/programm_fenster.h"
#include "app/reports/besoldungstabelle_fenster.h"
#include "app/reports/dienstalterdrucke_fenster.h"
#include "assistants/servicetime/bdaform_fenster.h"
#include "assistants/servicetime/belehrung.h"
#include "basis/dateifehler.h"
#include "basis/textfeld.h"
#include "casefiles/dateipfade.h"
#include "casefiles/jahresdateien.h"
#include "reports/preview/vorschaustarter_fenster.h"
#include "reports/servicetime/dienstalterberechnung.h"
#include "reports/servicetime/dienstalterbescheid.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>

namespace verdanto {

namespace {

constexpr const char* dienstalterziel = "BDAform.Dienstalter";
constexpr const char* bescheidstarter = "bdabescheid";
// The governing text of the pay law (the federal act at its official source).
constexpr const char* gesetzespfad = "gesetze-im-internet.de/bbesg/";
constexpr int dienstalterseite = 42;
constexpr int dialogdienstalterseite = 101;

// What the window is bound to: leaving any of it closes the window.
struct Bindung {
    std::filesystem::path userpfad;
    int jahr = 0;
    int ebene = 0;
    int fall = 0;
    int monat = 0;
    bool operator==(const Bindung&) const = default;
};

Bindung bindungvon(const Programm& p) {
    const Arbeitsstand& st = p.zustand.stand;
    return {st.userpfad(), st.arbeitsjahr, st.arbeitsebene, st.fallnummer, p.zustand.rechnung.monatsanzeige};
}

struct Dienstalteranzeige {
    QPointer<BDAform> fenster;
    Bindung bindung;
};

const std::string& beschriftung(const Programm& p, int zeile) {
    return p.bildschirm.zeilen().zeilen.at(static_cast<std::size_t>(zeile)).beschriftung;
}

void schließen(Programm& p, Dienstalteranzeige& a) {
    if (!a.fenster) return;
    a.fenster->entladen();
    a.fenster = nullptr;
    p.fenster.befehle().tastenmoduszurücksetzen();
}

Bdaumgebung umgebungbilden(Programm& p) {
    const Arbeitsstand& st = p.zustand.stand;
    const Monatsrechnung& m = p.zustand.rechnung;
    Bdaumgebung u;
    u.userordner = st.userpfad();
    u.datenordner = st.datenpfad;
    u.jahr = st.arbeitsjahr;
    u.fall = st.fallnummer;
    u.fallname = getrimmt(beschriftung(p, 0));
    u.stammgeburtsdatum = m.aktstammsatz.geburtsdatum.str();
    u.stammeintrittsdatum = m.aktstammsatz.eintrittsdatum.str();
    u.dienstverhältnis = m.zeilenauswahl[4];
    u.gruppe = m.zeilenauswahl[5];
    u.bescheid = [&p](const Dienstaltersblatt& b, std::optional<Eingangsamt> amt) {
        return bdabescheidzeigen(p, b, amt) != nullptr;
    };
    u.berechnung = [&p](const Dienstaltersblatt& b) { return bdaberechnungzeigen(p, b) != nullptr; };
    u.bogen = [&p](const Dienstaltersblatt& b) { return bdabogenzeigen(p, b) != nullptr; };
    u.stufen = [&p](const std::string& datum) { besoldungstabellezeigen(p, datum); };
    u.hilfe = [&p] { p.fenster.linköffnen("000", gesetzespfad); };
    u.übertragen = [&p](const Dienstaltersblatt& b) { bdaübertragen(p, b); };
    u.tastenmoduszurücksetzen = [&p] { p.fenster.befehle().tastenmoduszurücksetzen(); };
    return u;
}

// Over the main window; without a case at the top left, screen wide, 400 twips short of the screen.
void platzieren(Programm& p, BDAform& f) {
    if (p.zustand.stand.fallnummer > 0) {
        f.setGeometry(p.fenster.geometry());
        return;
    }
    const QScreen* schirm = p.fenster.screen() ? p.fenster.screen() : QGuiApplication::primaryScreen();
    if (!schirm) return;
    const QRect r = schirm->geometry();
    const int kürzer = f.eigenermassstab().pixel(400);
    f.setGeometry(r.x(), r.y(), r.width(), std::max(r.height() - kürzer, 100));
}

void öffnen(Programm& p, Dienstalteranzeige& a) {
    if (a.fenster && !a.fenster->istentladen() && a.bindung == bindungvon(p)) {
        a.fenster->Dienstalter();
        a.fenster->raise();
        return;
    }
    schließen(p, a);
    a.bindung = bindungvon(p);
    a.fenster = new BDAform(umgebungbilden(p), p.meldungen, &p.fenster);
    a.fenster->setAttribute(Qt::WA_DeleteOnClose);
    a.fenster->setWindowFlag(Qt::Window, true);
    platzieren(p, *a.fenster);
    a.fenster->Dienstalter();
}

} // namespace

void dienstalterverbinden(Programm& p) {
    auto anzeige = std::make_shared<Dienstalteranzeige>();
    p.fenster.befehle().befehlsregister().eintragen(dienstalterziel,
                                                     [&p, anzeige](const Befehl&) { öffnen(p, *anzeige); });
    for (int code : {dienstalterseite, dialogdienstalterseite})
        p.tablett.fensterseiten()[code] = [&p, anzeige] { öffnen(p, *anzeige); };

    // A switch of case, year, layer or user area closes the window before it happens.
    auto vorher = p.fenster.steuerung().vorwechsel;
    p.fenster.steuerung().vorwechsel = [&p, anzeige, vorher] {
        schließen(p, *anzeige);
        if (vorher) vorher();
    };
    // So does a month shown other than the one it was opened on.
    auto nachher = p.fenster.nachanzeige;
    p.fenster.nachanzeige = [&p, anzeige, nachher] {
        if (anzeige->fenster && !(anzeige->bindung == bindungvon(p))) schließen(p, *anzeige);
        if (nachher) nachher();
    };
}

Druckvorschau* bdabescheidzeigen(Programm& p, const Dienstaltersblatt& blatt, std::optional<Eingangsamt> amt) {
    const Arbeitsstand& st = p.zustand.stand;
    if (st.fallnummer < 1) return nullptr;
    if (const auto meldung = bdaberechnungverweigern(blatt)) {
        p.meldungen.meldung(meldung->text, Knoepfe::ok, Symbol::information, meldung->titel);
        return nullptr;
    }
    std::string text;
    try {
        text = belehrunglesen(dateisuchen(st.userpfad(), belehrungsdateiname)).value_or(std::string());
    } catch (const Dateifehler& f) {
        p.meldungen.meldung(f.what(), Knoepfe::ok, Symbol::kritisch, "Rechtsbehelfsbelehrung");
    }
    const Systemuhr uhr;
    Dienstalterbescheid b = dienstalterbescheidbilden(st.akteinstellungssatz, p.zustand.rechnung.aktstammsatz,
                                                      getrimmt(beschriftung(p, 0)), blatt, amt, text, uhr);
    Berichtsauftrag auftrag;
    auftrag.titel = "Bescheid über das Besoldungsdienstalter";
    auftrag.bericht = [b = std::move(b)](Zeichenflaeche& f) { bescheidseite1drucken(f, b); };
    return p.vorschau().starten(bescheidstarter, std::move(auftrag));
}

// The dates into the master record, then the step date through the date field with its
// recalculation: one operation, so that a failure or a kill keeps the dates and the months together
// or neither.
void bdaübertragen(Programm& p, const Dienstaltersblatt& blatt) {
    Monatsrechnung& m = p.zustand.rechnung;
    const Monatsrechnung vorher = m;
    Stammsatz& s = m.aktstammsatz;
    try {
        Jahresdateien& d = p.zustand.dateien;
        const Jahresvorgang vorgang(d, fallvorgangsname("Die Übernahme des Besoldungsdienstalters", p.zustand.stand));
        s.geburtsdatum = getrimmt(blatt.datum[bdafeld::geburtstag]);
        s.eintrittsdatum = getrimmt(blatt.datum[bdafeld::ernennung]);
        s.stufenbeginn = getrimmt(blatt.datum[bdafeld::ergebnis]);
        if (d.stammdatei) satzablegen(d.stamm(), p.zustand.stand.fallnummer, s);
        // Line 1 counts the step from the date: its first kind of date, whose caption the screen shows.
        m.zeilenauswahl[1] = 0;
        p.fenster.datumübernehmen(blatt.datum[bdafeld::ergebnis]);
    } catch (const Dateifehler& f) {
        m = vorher;
        p.fenster.zeilenanzeigen();
        p.meldungen.meldung(f.what(), Knoepfe::ok, Symbol::kritisch, "Besoldungsdienstalter");
    }
}

BDAform* dienstalterfenster(Programm& p) {
    // The window has no meta-object of its own: found by its name, then by its type.
    for (QWidget* w : p.fenster.findChildren<QWidget*>(QStringLiteral("BDAform"), Qt::FindDirectChildrenOnly))
        if (auto* f = dynamic_cast<BDAform*>(w); f && !f->istentladen()) return f;
    return nullptr;
}

} // namespace verdanto
