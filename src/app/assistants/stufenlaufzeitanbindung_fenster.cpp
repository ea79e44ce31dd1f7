#include "app/assistants/stufenlaufzeitanbindung_fenster.h"

#include "app/befehle_fenster.h"
#include "app/fallmonatsbindung.h"
#include "app/programm_fenster.h"
#include "assistants/servicetime/erfahrungszeiten_fenster.h"
#include "assistants/servicetime/stufenfolge.h"
#include "assistants/servicetime/stufenlaufzeit_fenster.h"
#include "assistants/servicetime/vordienstzeiten_fenster.h"
#include "basis/dateifehler.h"
#include "basis/textfeld.h"
#include "basis/befehlsgrenze.h"
#include "calc/eingabeberechnen.h"
#include "calc/monatseingaben.h"
#include "lines/zeileneingabe.h"
#include "platform/ui/massstab.h"
#include "platform/ui/tafel.h"
#include "reports/preview/berichtsauftrag.h"
#include "reports/preview/vorschaustarter_fenster.h"
#include "reports/servicetime/stufenlaufzeitbescheid.h"

#include <QPointer>

#include <algorithm>

namespace verdanto {

namespace {

std::string eintrag(const Programm& p, int zeile) {
    const auto option = p.zustand.rechnung.zeilenauswahl[static_cast<std::size_t>(zeile)];
    const auto& liste = p.bildschirm.zeilen().listen[zeile];
    return option >= 0 && static_cast<std::size_t>(option) < liste.einträge().size() ? liste[option]
                                                                                     : std::string();
}

Stufenlaufzeitangaben angabenbilden(Programm& p) {
    const Monatsrechnung& m = p.zustand.rechnung;
    const auto wahl = [&m](int zeile) {
        return static_cast<int>(m.zeilenauswahl[static_cast<std::size_t>(zeile)]);
    };
    Stufenschluessel s;
    s.dienstverhältnis = wahl(4);
    s.land = wahl(2);
    s.gruppe = wahl(5);
    s.stufenoption = wahl(7);
    s.monatsindex = stufenmonatsindex(wahl(20));
    s.arbeitsjahr = p.zustand.stand.arbeitsjahr;
    s.gruppenbezeichnung = eintrag(p, 5);
    s.gruppenliste = p.bildschirm.zeilen().listen[5].einträge();
    s.dienstalterdatum = m.aktmonatssatz.dienstalterdatum;

    Stufenlaufzeitangaben a;
    a.tabelle = stufenlaufzeitladen(s);
    // The salaries of the steps come from the tariff row of the case month, read on a copy.
    Monatslauf lauf = p.rechner.lauf(p.zustand);
    const Tarifjahr tarife = lauf.tarifjahr();
    const Tarifangaben angaben = tarifangabenbilden(lauf);
    a.tarifwerte = stufentarifzeile({m, p.rechner.stand().tarif, tarife, angaben});
    std::string monat;
    if (const auto* mon = dynamic_cast<const ui::Tafel*>(
            p.fenster.elemente().finden("Mon" + std::to_string(s.monatsindex))))
        monat = mon->beschriftung();
    a.stichtag = "Berechnung für den Monat " + monat + " " + std::to_string(s.arbeitsjahr);
    a.monat = monat;
    a.fallname = eintrag(p, 0);
    a.land = eintrag(p, 2);
    a.dienstverhältnis = eintrag(p, 4);
    a.gruppe = eintrag(p, 5);
    a.bezeichnung = eintrag(p, 6);
    return a;
}

// Over the main window: the top of its right-hand panel, the left edge of section panel 12.
std::pair<int, int> platz(const Programm& p) {
    const ui::Massstab m = ui::Massstab::bildschirm(&p.fenster);
    const QRect f = p.fenster.geometry();
    const auto imfenster = [&p](const char* name) {
        const auto* w = p.fenster.findChild<const QWidget*>(name);
        return w && p.fenster.isAncestorOf(w) ? w->mapTo(&p.fenster, QPoint(0, 0)) : QPoint(0, 0);
    };
    return {m.twips(f.x() + imfenster("Abereich12").x()), m.twips(f.y() + imfenster("SSPanel1").y())};
}

// A date into the date field of line 1 as a typed date (901) with the kind of date `art` of line 1,
// then line 1 on that kind (1xx), which recalculates the case.
// One transfer: when its last step is refused, the date goes back with it; false then.
bool datumnachzeile1(Programm& p, const std::string& datum, int art) {
    if (p.fenster.steuerung().eingabeverweigert()) return false;
    Monatsrechnung& m = p.zustand.rechnung;
    Monatslauf lauf = p.rechner.lauf(p.zustand);
    return eingabeschritteberechnen(lauf, p.meldungen, [&] {
        m.zeilenauswahl[1] = static_cast<decltype(m.zeilenauswahl)::value_type>(art);
        p.fenster.datumübernehmen(datum);
        Zeileneingabe eingabe{lauf, p.zeilenhandler, p.falldienste, p.fenster};
        eingabe.seitencode = lauf.stand.schalter.seitencode;
        return zeileneingabeverarbeiten(eingabe, 1, art) != Eingabeende::abgewiesen;
    });
}

// The start of step 1 into line 6, line 1 on "start of step 1" (option 0).
void nachzeile6(Programm& p, const std::string& datum) {
    if (p.fenster.steuerung().eingabeverweigert()) return;
    Monatsrechnung& m = p.zustand.rechnung;
    Monatslauf lauf = p.rechner.lauf(p.zustand);
    eingabeschritteberechnen(lauf, p.meldungen, [&] {
        m.stufendatum = datum;
        m.aktmonatssatz.dienstalterdatum = datum;
        return datumnachzeile1(p, datum, 0);
    });
}

// The experience-period window of the case the prior-service window was loaded for, along the main
// window's lower edge with its width; an open one comes to the front.
void erfahrungszeitenzeigen(Programm& p, int fall, QPointer<Erfahrungszeitenfenster>& edz) {
    if (edz) {
        edz->zeigen();
        return;
    }
    const Monatsrechnung& m = p.zustand.rechnung;
    const Arbeitsstand& st = p.zustand.stand;
    Edzvorgaben v;
    const auto name = static_cast<std::size_t>(fall - 1);
    if (fall >= 1 && name < st.fallnamen.size()) v.fallname = getrimmt(st.fallnamen[name]);
    v.geburtsdatum = m.aktstammsatz.geburtsdatum.str();
    v.eintrittsdatum = m.aktstammsatz.eintrittsdatum.str();
    v.monatsindex = std::clamp(st.aktmonat, 1, 12) - 1;
    v.arbeitsjahr = st.arbeitsjahr;
    const ui::Massstab massstab = ui::Massstab::bildschirm(&p.fenster);
    const QRect h = p.fenster.frameGeometry();
    Erfahrungszeitenfenster::Wege wege;
    wege.übertragen = [&p](const std::string& datum) {
        befehlsgrenze(p.meldungen, [&] { datumnachzeile1(p, datum, 1); });
    };
    wege.link = [&p](const std::string& code, const std::string& pfad) { p.fenster.linköffnen(code, pfad); };
    try {
        auto blatt = std::make_unique<Erfahrungszeiten>(st.userpfad(), fall, v);
        const std::optional<Vorzeitmeldung> meldung = blatt->lademeldung();
        auto* f = new Erfahrungszeitenfenster(
            std::move(blatt), std::move(wege), p.meldungen, massstab.twips(h.x()),
            massstab.twips(h.y() + h.height()) - edzfensterhöhe, massstab.twips(h.width()), &p.fenster);
        f->setAttribute(Qt::WA_DeleteOnClose);
        edz = f;
        f->zeigen();
        if (meldung) p.meldungen.meldung(meldung->text, Knoepfe::ok, Symbol::ausruf, meldung->titel);
    } catch (const Dateifehler& fehler) {
        p.meldungen.meldung(fehler.what(), Knoepfe::ok, Symbol::kritisch);
    }
}

// The prior-service window of the case the step run-time window belongs to, below that window; a
// loaded one is shown again as it was left.
void vordienstzeitenzeigen(Programm& p, Stufenlaufzeitfenster& stufen, QPointer<Vordienstzeitenfenster>& vdz,
                           const std::shared_ptr<QPointer<Erfahrungszeitenfenster>>& edz) {
    if (vdz) {
        vdz->zeigen();
        return;
    }
    const ui::Massstab m = ui::Massstab::bildschirm(&p.fenster);
    const QRect s = stufen.geometry();
    const int links = m.twips(s.x()) + m.twips(p.fenster.geometry().x());
    const int oben = m.twips(s.y() + stufen.frameGeometry().height());
    QPointer<Stufenlaufzeitfenster> quelle(&stufen);
    const auto beginn = [quelle] { return quelle ? quelle->beginntext() : std::string(); };
    try {
        auto blatt = std::make_unique<Vordienstzeiten>(p.zustand.stand.userpfad(), p.zustand.stand.fallnummer,
                                                       beginn());
        auto* f = new Vordienstzeitenfenster(std::move(blatt), beginn, p.meldungen, links, oben, &p.fenster);
        f->setAttribute(Qt::WA_DeleteOnClose);
        f->beierfahrungszeiten = [&p, edz, fall = f->blatt().fall()] {
            erfahrungszeitenzeigen(p, fall, *edz);
        };
        vdz = f;
        f->zeigen();
    } catch (const Dateifehler& fehler) {
        p.meldungen.meldung(fehler.what(), Knoepfe::ok, Symbol::kritisch);
    }
}

// The notice prints what the window shows at the press of the button.
Stufenlaufzeitbescheid bescheidbilden(const Programm& p, const Stufenlaufzeitfenster& f) {
    const Stufenlaufzeitangaben& a = f.angaben();
    const Stufentabelle& t = a.tabelle;
    Stufenlaufzeitbescheid b;
    bescheidkopfsetzen(b, p.zustand.stand.akteinstellungssatz, p.zustand.rechnung.aktstammsatz, Systemuhr());
    b.fallname = getrimmt(a.fallname);
    b.dienstverhältnis = a.dienstverhältnis;
    b.land = a.land;
    b.gruppe = a.gruppe;
    b.bezeichnung = a.bezeichnung;
    b.monat = a.monat;
    b.arbeitsjahr = p.zustand.stand.arbeitsjahr;
    b.dienstverhältniscode = p.zustand.rechnung.zeilenauswahl[4];
    b.landcode = p.zustand.rechnung.zeilenauswahl[2];
    b.endstufe = t.endstufe;
    b.anfangsstufe = t.anfangsstufe;
    b.eingangsamttext = t.eingangsamttext;
    b.laufzeit = t.laufzeit;
    b.erreicht = t.markiert;
    b.tarifwerte = a.tarifwerte;
    if (const auto& d = f.durchlauf()) {
        b.beginn = d->beginn;
        b.monate = d->monate;
        b.datumab = d->datumab;
        b.neu = d->neu;
        b.neuerreicht = d->neumarkiert;
        b.leistung = Leistungberechnen(t, *d, a.tarifwerte).text;
    }
    return b;
}

} // namespace

void stufenlaufzeitverbinden(Programm& p) {
    auto offen = std::make_shared<QPointer<Stufenlaufzeitfenster>>();
    auto vdz = std::make_shared<QPointer<Vordienstzeitenfenster>>();
    auto edz = std::make_shared<QPointer<Erfahrungszeitenfenster>>();
    auto bindung = std::make_shared<Fallmonatsbindung>();
    const auto schließen = [offen] {
        if (*offen) (*offen)->entladen();
    };
    p.fenster.entladewege["Stufenlaufzeit"] = schließen;
    // The experience-period window goes with the prior-service window it was opened from.
    p.fenster.entladewege["EDZeit"] = [edz] {
        if (*edz) (*edz)->entladen();
    };
    p.fenster.entladewege["VDZ"] = [&p, vdz] {
        p.fenster.fensterentladen("EDZeit");
        if (*vdz) (*vdz)->entladen();
    };
    p.fenster.befehle().befehlsregister().eintragen("VDZ", [&p, offen, vdz, edz](const Befehl&) {
        if (*offen) vordienstzeitenzeigen(p, **offen, *vdz, edz);
    });
    auto vorher = p.fenster.steuerung().vorwechsel;
    p.fenster.steuerung().vorwechsel = [vorher, schließen] {
        schließen();
        if (vorher) vorher();
    };
    auto nachher = p.fenster.nachanzeige;
    p.fenster.nachanzeige = [&p, nachher, offen, bindung] {
        if (*offen && !(fallmonatsbindung(p.zustand) == *bindung)) (*offen)->entladen();
        if (nachher) nachher();
    };

    p.fenster.befehle().befehlsregister().eintragen("Stufenlaufzeit", [&p, offen, bindung](const Befehl&) {
        // Every opening reads the case month afresh.
        if (*offen) (*offen)->entladen();
        Stufenlaufzeitfenster::Wege wege;
        wege.nachzeile6 = [&p](const std::string& datum) {
            befehlsgrenze(p.meldungen, [&] { nachzeile6(p, datum); });
        };
        wege.ermitteln = [&p] {
            p.fenster.befehle().ausführen(Befehl::fensteröffnen("VDZ", "Vordienstzeiten"));
        };
        wege.bescheid = [&p, offen] {
            if (!*offen) return;
            Berichtsauftrag auftrag;
            auftrag.titel = "Bescheid Stufenlaufzeit";
            auftrag.bericht = [b = bescheidbilden(p, **offen)](Zeichenflaeche& f) {
                stufenlaufzeitbescheiddrucken(f, b);
            };
            p.vorschau().starten("druckstufenlaufzeit", std::move(auftrag));
        };
        wege.link = [&p](const std::string& code, const std::string& pfad) {
            p.fenster.linköffnen(code, pfad);
        };
        wege.allefälle = [&p] {
            p.fenster.befehle().ausführen(
                Befehl::ablaufstarten("allefälleneuberechnen", "Alle Fälle neu durchrechnen"));
        };
        wege.beigeschlossen = [&p] {
            p.fenster.fensterentladen("VDZ");
            p.fenster.befehle().tastenmoduszurücksetzen();
        };
        const auto [links, oben] = platz(p);
        auto* f = new Stufenlaufzeitfenster(angabenbilden(p), links, oben, std::move(wege), p.meldungen,
                                            &p.fenster);
        f->setAttribute(Qt::WA_DeleteOnClose);
        *offen = f;
        *bindung = fallmonatsbindung(p.zustand);
        f->zeigen();
    });
}

} // namespace verdanto
