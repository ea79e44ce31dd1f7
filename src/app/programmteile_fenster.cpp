// Where the parts of the program that were built apart meet: the dialog pages get their surroundings
// and the register entries that the menus, the toolbar and the keyboard commands name get their
// implementations.

#include "app/assistants/arbeitszeitanbindung_fenster.h"
#include "app/assistants/atzbeamtenblatt_fenster.h"
#include "app/assistants/atzblatt_fenster.h"
#include "app/assistants/atzprogress_fenster.h"
#include "app/assistants/besitzstandanbindung_fenster.h"
#include "app/assistants/deputatanbindung_fenster.h"
#include "app/assistants/dienstalter_fenster.h"
#include "app/assistants/gehaltsvergleichanbindung_fenster.h"
#include "app/assistants/hoehergruppierunganbindung_fenster.h"
#include "app/assistants/jubilaeumsanbindung_fenster.h"
#include "app/assistants/kalenderanbindung_fenster.h"
#include "app/assistants/sonderregelanbindung_fenster.h"
#include "app/assistants/strukturanbindung_fenster.h"
#include "app/assistants/stufenlaufzeitanbindung_fenster.h"
#include "app/assistants/svanbindung_fenster.h"
#include "app/assistants/urlaubsanbindung_fenster.h"
#include "app/assistants/zuschlagsanbindung_fenster.h"
#include "app/befehle_fenster.h"
#include "app/hauptfenstersteuerung.h"
#include "app/interchange/exportanbindung_fenster.h"
#include "app/interchange/monatsexportanbindung_fenster.h"
#include "app/interchange/tabellenexportanbindung_fenster.h"
#include "app/jahresuebertrag.h"
#include "app/menuebefehle.h"
#include "app/ordnerdialog.h"
#include "app/pages/dialogbriefe_fenster.h"
#include "app/programm_fenster.h"
#include "app/reports/beitragsnachweise_fenster.h"
#include "app/reports/bildschirmdruck_fenster.h"
#include "app/reports/flextvbericht_fenster.h"
#include "app/reports/gehaltsdruckberichte_fenster.h"
#include "app/reports/jahresblattberichte_fenster.h"
#include "app/reports/jahresrasterdrucke_fenster.h"
#include "app/reports/jahresuebersicht_fenster.h"
#include "app/reports/kostendruckanbindung_fenster.h"
#include "app/reports/kostenfensteranbindung_fenster.h"
#include "app/reports/lohnsteuerberichte_fenster.h"
#include "app/reports/seriendruck_fenster.h"
#include "app/reports/teilzeitrechner_fenster.h"
#include "app/werkzeugbefehle.h"
#include "app/zeilenbefehle.h"
#include "app/zeilenlinks_fenster.h"
#include "assistants/parttimeretirement/atzbeamtenblattseite.h"
#include "assistants/parttimeretirement/atzblattseite.h"
#include "assistants/parttimeretirement/atzeinstellungenseite.h"
#include "basis/dateien.h"
#include "basis/datum.h"
#include "basis/druckereinrichtung.h"
#include "casefiles/dateipfade.h"
#include "casefiles/datenorte.h"
#include "casefiles/druckereinstellungen.h"
#include "casefiles/einstellungen.h"
#include "casefiles/jahresdatenloeschen.h"
#include "casefiles/jahresfortschreibung.h"
#include "casefiles/jahresparameterdatei.h"
#include "casefiles/sicherungen.h"
#include "casefiles/tarifdateienoeffnen.h"
#include "casefiles/userbereichwechsel.h"
#include "dialog/arbeitgeberseite.h"
#include "dialog/benutzerseite.h"
#include "dialog/fallpflegeseiten.h"
#include "dialog/familienzuschlagseite.h"
#include "dialog/hotlineseite.h"
#include "dialog/infoseitenumgebung.h"
#include "dialog/jahresentgeltseiten.h"
#include "dialog/jahreswerteseiten.h"
#include "dialog/krankenkassenseite.h"
#include "dialog/leereseite.h"
#include "dialog/linkseite.h"
#include "dialog/schutzfrage.h"
#include "dialog/sonderzahlungenumgebung.h"
#include "dialog/sonderzahlungsseite.h"
#include "dialog/sonderzahlungsseiten.h"
#include "dialog/stammdatenseite.h"
#include "dialog/stufenseiten.h"
#include "dialog/tabellenmultiplikatorseite.h"
#include "dialog/tariffehlseite.h"
#include "dialog/tarifuebersicht.h"
#include "dialog/ueberweisungsliste.h"
#include "dialog/updateseite.h"
#include "dialog/zulagenassistentseite.h"
#include "dialog/zusatzversorgungsseite.h"
#include "insurance/kassensaetze_fenster.h"
#include "insurance/kirchensteuer_seite.h"
#include "insurance/umlagekassen_fenster.h"
#include "interchange/importseite.h"
#include "interchange/pkoexportseite.h"
#include "lines/auswahlkasten_ansicht.h"
#include "lines/fallneurechnung.h"
#include "lines/fortschrittsdialog_fenster.h"
#include "lines/zeileneingabe.h"
#include "platform/druck/druckerflaeche.h"
#include "platform/druck/qtdruckereinrichtung.h"
#include "platform/ui/befehlsknopf.h"
#include "platform/ui/farben.h"
#include "platform/ui/massstab.h"
#include "platform/ui/tafel.h"
#include "platform/ui/textfeld.h"
#include "reports/parttimeretirement/atzgehaltdruck.h"
#include "reports/preview/vorschaustarter_fenster.h"
#include "tariffs/tarifeditor_fenster.h"
#include "tariffs/texteditor_fenster.h"
#include "tariffs/textkatalog.h"

#include <QApplication>
#include <QDir>
#include <QPointer>
#include <QScreen>

namespace verdanto {

namespace {

std::vector<std::string> gebietsnamen(const Programmzeilen& zeilen) {
    std::vector<std::string> namen;
    for (int a = 0; a < tarifbereiche; ++a)
        namen.push_back(zeilen.listen[2][a]);
    return namen;
}

void linköffnen(Hauptfenster& fenster, const Linkanfrage& link, const std::string& name) {
    fenster.befehle().ausführen(Befehl::linköffnen(link.linkcode, link.pfad, name, link.linknummer));
}

// The insurer-rates window and the levy window: one of each, bound to the case, year and user area
// they were opened for; a switch of any of them closes them first (the rates window then offers the
// recalculation of the year it changed).
void kassenfensterverbinden(Programm& p) {
    Befehlsregister& r = p.fenster.befehle().befehlsregister();
    auto kassenfenster = std::make_shared<QPointer<Kassensätzefenster>>();
    auto umlagefenster = std::make_shared<QPointer<Umlagekassenfenster>>();
    const auto kassennamen = [&p] { return p.bildschirm.zeilen().listen[46].einträge(); };

    const auto schließen = [kassenfenster, umlagefenster] {
        if (*umlagefenster) (*umlagefenster)->entladen();
        if (*kassenfenster) (*kassenfenster)->entladen();
    };
    p.fenster.steuerung().vorwechsel = schließen;

    const auto kassensätzeöffnen = [&p, kassenfenster, kassennamen](int kasse) {
        if (*kassenfenster) {
            (*kassenfenster)->raise();
            return;
        }
        Programmzustand& z = p.zustand;
        Kassensatzumgebung u{z.parameter,
                             p.meldungen,
                             z.stand.arbeitsjahr,
                             kassennamen(),
                             [&z] { jahresparameterspeichern(z.stand, z.dateien, z.parameter); },
                             [&p] {
                                 p.fenster.befehle().ausführen(Befehl::ablaufstarten(
                                     "allefälleneuberechnen", "Alle Fälle neu durchrechnen"));
                             }};
        auto* f = new Kassensätzefenster(
            std::move(u), kasse, z.parameter.farbtabelle[0], kassensätzeplatz(hauptfenstermasse(p.fenster)),
            [&p](const Linkanfrage& l) { linköffnen(p.fenster, l, "Internetseite"); }, &p.fenster);
        f->setAttribute(Qt::WA_DeleteOnClose);
        f->beigeschlossen = [&p] { p.fenster.befehle().tastenmoduszurücksetzen(); };
        *kassenfenster = f;
        f->zeigen();
    };
    r.eintragen("KV", [&p, kassensätzeöffnen](const Befehl&) {
        kassensätzeöffnen(p.zustand.rechnung.zeilenauswahl[46]);
    });
    if (auto* kasten = p.fenster.auswahlkasten())
        kasten->steuerung().kassensätzeöffnen = [&p, kassensätzeöffnen] {
            kassensätzeöffnen(p.zustand.rechnung.zeilenauswahl[46]);
        };

    r.eintragen("Umlagekassen", [&p, umlagefenster, kassennamen, kassensätzeöffnen](const Befehl&) {
        if (*umlagefenster) (*umlagefenster)->entladen();
        const Programmzustand& z = p.zustand;
        const Monatsrechnung& m = z.rechnung;
        Jahresdateien& dateien = p.zustand.dateien;
        const Umlageübersicht übersicht = umlageübersichtbilden(
            {dateien, z.stand.fallnummer, m.aktstammsatz, z.parameter, z.stand.arbeitsjahr,
             m.zeilenauswahl[46], m.zeilenauswahl[20], kassennamen()});
        const auto fall = static_cast<std::size_t>(m.zeilenauswahl[0]);
        const Einstellungssatz& e = z.stand.akteinstellungssatz;
        Umlagedruck druck = umlagedruckbilden(
            übersicht, e.dienstherr, e.abrechnungsstelle, e.vorgabedatum, Systemuhr().heute(),
            fall < z.stand.fallnamen.size() ? z.stand.fallnamen[fall] : "", z.stand.arbeitsjahr);
        Umlagekassenfenster::Wege wege{
            [&p](const Linkanfrage& l) { linköffnen(p.fenster, l, "Rechtsvorschrift"); },
            [&p] { p.fenster.tablettseitezeigen(23); },
            [&p, kassensätzeöffnen] { kassensätzeöffnen(p.zustand.rechnung.zeilenauswahl[46]); },
            [&p] { p.fenster.befehle().tastenmoduszurücksetzen(); }};
        auto* f = new Umlagekassenfenster(std::move(druck), p.drucker(), z.parameter.farbtabelle[1],
                                          hauptfenstermasse(p.fenster).fenster, std::move(wege), &p.fenster);
        f->setAttribute(Qt::WA_DeleteOnClose);
        *umlagefenster = f;
        f->zeigen();
    });
}

} // namespace

Druckerflaeche& Programm::drucker() {
    const Druckereinstellung e = druckereinstellunglesen(zustand.stand.akteinstellungssatz);
    if (!drucker_) {
        drucker_ = std::make_unique<Druckerflaeche>(meldungen);
        // The orientation of the set-up until a printout sets its own; it stays set from then on.
        drucker_->ausrichtung(e.ausrichtung);
    }
    drucker_->druckername(e.drucker);
    drucker_->formatsetzen(seitenformatvon(e));
    return *drucker_;
}

Vorschaustarter& Programm::vorschau() {
    drucker(); // the preview takes the paper of the printer set-up as it is now
    if (!vorschau_) {
        vorschau_ = std::make_unique<Vorschaustarter>(
            drucker(), meldungen, &fenster, [this] { return hauptfenstermasse(fenster).fenster; },
            [this] {
                const QScreen* schirm = fenster.screen();
                return schirm ? ui::Massstab::bildschirm(&fenster).twips(schirm->availableGeometry().height())
                              : 0;
            });
        vorschau_->bezug = [this] {
            const Arbeitsstand& st = zustand.stand;
            const auto fall = static_cast<std::size_t>(std::max<int>(zustand.rechnung.zeilenauswahl[0], 0));
            const int monat = zustand.rechnung.monatsanzeige == 12 ? 12 : zustand.rechnung.zeilenauswahl[20];
            return Dokumentbezug{fall < st.fallnamen.size() ? st.fallnamen[fall] : std::string(),
                                 dokumentzeitraum(monat, st.arbeitsjahr)};
        };
    }
    return *vorschau_;
}

void Programm::druckereinrichten() {
    Einstellungssatz& satz = zustand.stand.akteinstellungssatz;
    const auto neu =
        druckereinrichtung ? druckereinrichtung->einrichten(druckereinstellunglesen(satz)) : std::nullopt;
    if (!neu) return;
    if (const auto fehler = druckereinstellungfehler(*neu)) {
        meldungen.meldung(*fehler, Knoepfe::ok, Symbol::ausruf, "Druckereinrichtung");
        return;
    }
    druckereinstellungschreiben(satz, *neu);
    einstellungenspeichern(zustand.stand, zustand.dateien);
    drucker().ausrichtung(neu->ausrichtung);
}

Linkumfeld Programm::linkumfeld() const {
    const Arbeitsstand& st = zustand.stand;
    Linkumfeld u;
    u.internetgesperrt = st.akteinstellungssatz.internetgesperrt == 1;
    u.herausgeberadresse = st.akteinstellungssatz.herausgeberadresse;
    u.land = zustand.rechnung.zeilenauswahl[2];
    u.arbeitsjahr = st.arbeitsjahr;
    u.ländernamen = bildschirm.zeilen().listen[2].einträge();
    u.programmpfad = st.programmpfad;
    return u;
}

// Pages 432 and 130: the annual earnings test colours KVPflicht when its page opens, after every
// amount of a line in a case of relation 10 and above and after every input on the page; their
// printouts are joined with the other letters.
void Programm::jahresentgeltverbinden() {
    const auto färben = [this](bool überschritten) {
        ui::Steuerelement* kv = fenster.elemente().finden("KVPflicht");
        const ui::Steuerelement* z38 = fenster.elemente().finden("z38");
        if (!kv) return;
        kv->hintergrundfarbesetzen(überschritten ? hellrot
                                                 : (z38 ? z38->hintergrundfarbe() : kv->hintergrundfarbe()));
    };
    jahresentgelt = std::make_unique<Jahresentgeltumgebung>(Jahresentgeltumgebung{
        zustand,
        rechner.stand(),
        [this](int zeile) {
            const auto& beschriftung = bildschirm.bild().beschriftung;
            if (zeile < 0 || static_cast<std::size_t>(zeile) >= beschriftung.size()) return std::string();
            return beschriftung[static_cast<std::size_t>(zeile)].value_or(std::string());
        },
        [this](int monat) {
            const auto* mon =
                dynamic_cast<const ui::Tafel*>(fenster.elemente().finden("Mon" + std::to_string(monat)));
            return mon ? mon->beschriftung() : std::string();
        },
        färben,
        [this](const std::string& code, const std::string& pfad) { fenster.linköffnen(code, pfad); },
        {},
        {},
        {}});
    jahresentgeltseiteneintragen(tablett.seiten(), *jahresentgelt);
    fenster.beikvpflicht = [this] { kvpflichtprüfen(*jahresentgelt); };
}

void Programm::updateverbinden() {
    update = std::make_unique<Updateseitenumgebung>(Updateseitenumgebung{
        zustand.stand,
        meldungen,
        herunterladen,
        entpacken,
        passwortabfrage,
        QCoreApplication::applicationFilePath().toStdString(),
        {},
        [this] { einstellungenspeichern(zustand.stand, zustand.dateien); },
        [this](const Linkanfrage& anfrage) {
            return linkrouter.öffnen(anfrage, linkumfeld(), fenster.befehle().webseiten(), meldungen);
        },
        [this] {
            tarifdateienöffnen(zustand.stand, zustand.dateien);
            zustand.stand.tarifdateifehlt = !zustand.dateien.tarifdateien[0].has_value();
        },
        [this] { fenster.befehle().ausführen(Befehl::ablaufstarten(programmendeziel, "Programmende")); },
        [](bool an) {
            if (an)
                QApplication::setOverrideCursor(Qt::WaitCursor);
            else
                QApplication::restoreOverrideCursor();
        },
        {}});
    updateseiteeintragen(tablett.seiten(), *update);
    // Page 334: the tariff tables of the working year are missing.
    tariffehl = std::make_unique<Tariffehlumgebung>(Tariffehlumgebung{
        *update,
        [this](int jahr) {
            const auto tarife = dateisuchen(zustand.stand.datenpfad, dateiname::tarifordner);
            return dateivorhandenin(tarife, tarifdateiname(jahr, 1));
        },
        [this](int jahr) { fenster.steuerung().jahrklicken(jahr - programmjahr1); }});
    tariffehlseiteeintragen(tablett.seiten(), *tariffehl);
    const auto seiteoffen = [this] { return tablett.anzeige().seitencode() == updateseitencode; };
    fenster.befehle().befehlsregister().eintragen(updateabfrageziel, [this, seiteoffen](const Befehl&) {
        if (updateabfragen(*update, Updateanlass::menü, seiteoffen())) tablett.seitezeigen(updateseitencode);
    });
    fenster.beiupdateprüfung = [this, seiteoffen] {
        bool geladen = false;
        if (updateabfragen(*update, Updateanlass::start, seiteoffen(), &geladen))
            tablett.seitezeigen(updateseitencode);
        return geladen;
    };
}

void Programm::teileverbinden() {
    Befehlsregister& r = fenster.befehle().befehlsregister();
    const auto link = [this](const Linkanfrage& anfrage) {
        linkrouter.öffnen(anfrage, linkumfeld(), fenster.befehle().webseiten(), meldungen);
    };
    r.eintragen(linkrouterziel, [link](const Befehl& b) { link(b.link); });

    // Menu Y07: the printer set-up, kept in the settings of the user area.
    druckereinrichtung = std::make_unique<QtDruckereinrichtung>(&fenster);
    r.eintragen("druckereinrichtung", [this](const Befehl&) { druckereinrichten(); });

    // The employer and print settings, the links and the hotline.
    arbeitgeber = std::make_unique<Arbeitgeberseitenumgebung>(Arbeitgeberseitenumgebung{
        zustand.stand, meldungen, [this] { einstellungenspeichern(zustand.stand, zustand.dateien); },
        [this] { jahresparameterspeichern(zustand.stand, zustand.dateien, zustand.parameter); }, link});
    arbeitgeberseiteeintragen(tablett.seiten(), *arbeitgeber);
    linkseite = std::make_unique<Linkseitenumgebung>(Linkseitenumgebung{link});
    linkseiteeintragen(tablett.seiten(), *linkseite);
    hotline = std::make_unique<Hotlineseitenumgebung>(Hotlineseitenumgebung{link});
    hotlineseiteeintragen(tablett.seiten(), *hotline);
    leereseiteeintragen(tablett.seiten());
    updateverbinden();
    Seitenregister& seiten = tablett.seiten();
    const auto hilfe = [this](const std::string& code, const std::string& pfad) {
        fenster.linköffnen(code, pfad);
    };
    // After an operation that rewrote the files of the year: everything is read and shown again.
    const auto neuzeigen = [this] {
        bildschirm.listenverwerfen();
        fenster.steuerung().jahrneuanzeigen();
    };

    fallpflege = std::make_unique<Fallpflegeumgebung>(
        Fallpflegeumgebung{zustand,
                           falldienste,
                           rechner,
                           einpacken,
                           entpacken,
                           [this](int fall) { fenster.steuerung().fallnummergeändert(std::to_string(fall)); },
                           [this] {
                               if (fenster.steuerung().vorwechsel) fenster.steuerung().vorwechsel();
                               bildschirm.listenverwerfen();
                               starten(zustand.stand.programmpfad);
                           },
                           hilfe,
                           {},
                           {}});
    fallpflegeseiteneintragen(seiten, *fallpflege);
    const auto knopffarbe = [this] {
        const auto* knopf = fenster.findChild<ui::Befehlsknopf*>("SSCommand1");
        return knopf ? knopf->hintergrundfarbe() : ui::farbeaus(QApplication::palette().button().color());
    };
    pkoexport = std::make_unique<Pkoexportumgebung>(
        Pkoexportumgebung{zustand, meldungen, uhr, hilfe, knopffarbe, QDir::homePath().toStdString()});
    pkoexportseiteeintragen(seiten, *pkoexport);
    importseite = std::make_unique<Importseitenumgebung>(
        Importseitenumgebung{zustand, falldienste, rechner, hilfe, knopffarbe, QDir::homePath().toStdString(),
                             Importfehlerwege{[this](Berichtsauftrag a) {
                                                  vorschau().starten(importfehlerdruckstart, std::move(a));
                                              },
                                              [this] {
                                                  Tastenmodus& m = tablett.tastenmodus();
                                                  m.tasteignorieren = true;
                                                  m.tastenstufe = 0;
                                                  m.tastenstand.clear();
                                                  fenster.befehle().tastenmoduszurücksetzen();
                                              }}});
    importseiteeintragen(seiten, *importseite);

    // The users page: the switch of the user area, and the folder choice of the administration
    // (the own data folder, or under 337 the takeover of the previous installation's users).
    benutzer = std::make_unique<Benutzerseitenumgebung>(Benutzerseitenumgebung{
        zustand, meldungen,
        [this](int n) {
            if (fenster.steuerung().vorwechsel) fenster.steuerung().vorwechsel();
            return userbereichwechseln(zustand, falldienste, fenster, n);
        },
        hilfe,
        [this, neuzeigen](int code) {
            if (code != 337) {
                fenster.speicherortfestlegen(ordnerwahl);
                return code;
            }
            const Speicherortfolge folge = speicherortfestlegen(
                zustand.stand, code, 0, nullptr, ordnerwahl, meldungen,
                [this](const std::string& text) { fenster.hinweissetzen(text, textschwarz); });
            if (folge == Speicherortfolge::jahresdateienöffnen) {
                jahresdateienöffnen(zustand.stand, zustand.dateien);
                neuzeigen();
            }
            return code;
        },
        [this](int slot, Serverseite& seite) {
            int code = 209;
            speicherortfestlegen(zustand.stand, code, slot, &seite, ordnerwahl, meldungen,
                                 [](const std::string&) {});
        }});
    benutzerseiteeintragen(seiten, *benutzer);

    // The step pages: labels in the size of line 8's option button, the provision of line 07 as the
    // line's law button opens it; the printout of the calculator is joined with the other letters.
    stufen = std::make_unique<Stufenseitenumgebung>(Stufenseitenumgebung{
        zustand,
        rechner.stand(),
        falldienste,
        [this] { return bildschirm.zeilen().zeilen[1].beschriftung; },
        [this] {
            const ui::Steuerelement* z8 = fenster.elemente().finden("z8");
            return z8 ? z8->schriftgröße() : 8.0;
        },
        hilfe,
        [this](int zeile) { fenster.befehle().ausführen(vorschriftbefehl(zeile, zeilennummer(zeile))); },
        {}});
    stufenseiteneintragen(seiten, *stufen);

    // The two editors, one window each; the protection prompt closes them.
    auto tarifeditor = std::make_shared<QPointer<Tarifeditorfenster>>();
    auto texteditor = std::make_shared<QPointer<Texteditorfenster>>();

    // Page 49 and the tariff editor it opens on a month; closing the editor opens the files of the
    // year again, so the next calculation reads what was stored.
    tarifübersicht = std::make_unique<Tarifübersichtumgebung>(Tarifübersichtumgebung{
        zustand.stand,
        [this, neuzeigen, tarifeditor](int monat) {
            const Arbeitsstand& st = zustand.stand;
            const Programmzeilen& zeilen = bildschirm.zeilen();
            Tarifeditorumgebung u;
            u.datenpfad = st.datenpfad;
            u.arbeitsjahr = st.arbeitsjahr;
            u.monatsindex = monat;
            u.monatsname = zeilen.listen.monatsnamen[static_cast<std::size_t>(monat)];
            u.fallgebiet = zustand.rechnung.zeilenauswahl[2];
            u.dienstverhältnis = zustand.rechnung.zeilenauswahl[4];
            u.text = [this](int nummer) { return texteintrag(zustand.dateien.jahrestextdatei, nummer); };
            u.gruppenliste = zeilen.listen[5].einträge();
            u.zulagenliste = zeilen.listen[12].einträge();
            auto* f = new Tarifeditorfenster(std::move(u), gebietsnamen(zeilen), st.userpfad(), meldungen,
                                             drucker(), &fenster);
            f->setAttribute(Qt::WA_DeleteOnClose);
            f->beientladen = [this, neuzeigen] {
                jahresdateienöffnen(zustand.stand, zustand.dateien);
                neuzeigen();
                return false;
            };
            *tarifeditor = f;
            f->zeigen();
        },
        hilfe});
    tarifübersichtseiteeintragen(seiten, *tarifübersicht);

    // Page 47: the multipliers of the pay tables; storing them recalculates every case of the year.
    multiplikatoren = std::make_unique<Tabellenmultiplikatorumgebung>(Tabellenmultiplikatorumgebung{
        zustand, meldungen, hilfe,
        [this] {
            fenster.befehle().ausführen(
                Befehl::ablaufstarten("schutzaufhebenfragen", "Schutz der Tariftabellen aufheben"));
            return zustand.stand.schutzaktiv;
        },
        [this] {
            fenster.befehle().ausführen(
                Befehl::ablaufstarten("allefälleneuberechnen", "Alle Fälle neu durchrechnen"));
        }});
    tabellenmultiplikatorseiteeintragen(seiten, *multiplikatoren);

    // Page 85: the church-tax defaults of the year, with the states named as line 2 lists them.
    kirchensteuer = std::make_unique<Kirchensteuerumgebung>(
        Kirchensteuerumgebung{zustand, meldungen,
                              [this](int land) {
                                  const auto& liste = bildschirm.zeilen().listen[2];
                                  return land >= 0 && land < tarifbereiche ? liste[land] : std::string();
                              },
                              hilfe});
    kirchensteuerseiteeintragen(seiten, *kirchensteuer);
    // Pages 117, 64 and 84: the special-payment percentages and the child benefit; the legal texts go
    // to the link router. Page 118 shows the month calculation of the main window after its month
    // switch; page 230 stores into the case like an input of the main window and recalculates.
    sonderzahlungsseiten = std::make_unique<Sonderzahlungsseitenumgebung>(Sonderzahlungsseitenumgebung{
        zustand,
        meldungen,
        [this] { return bildschirm.zeilen().listen[4].einträge(); },
        hilfe,
        [this](const Linkanfrage& link, const std::string& name) {
            fenster.befehle().ausführen(Befehl::linköffnen(link.linkcode, link.pfad, name, link.linknummer));
        },
        &rechner.stand(),
        [this](int monat) { fenster.steuerung().monatklicken(monat); },
        [this](const std::string& ziel, const std::string& name) {
            fenster.befehle().ausführen(Befehl::ablaufstarten(ziel, name));
        },
        [this] { return fenster.steuerung().eingabeverweigert(); },
        [this](const std::function<bool()>& eingabe) {
            return fenster.steuerung().eingabeberechnen(eingabe);
        },
        {}});
    sonderzahlungsseiteneintragen(seiten, *sonderzahlungsseiten);
    // Pages 63, 9 and 222: the social-insurance values, pension levy rates and weekly hours of the year.
    jahreswerte = std::make_unique<Jahreswerteumgebung>(Jahreswerteumgebung{
        zustand, meldungen, [this] { return gebietsnamen(bildschirm.zeilen()); }, hilfe,
        [this](const Linkanfrage& link, const std::string& name) {
            fenster.befehle().ausführen(Befehl::linköffnen(link.linkcode, link.pfad, name, link.linknummer));
        }});
    jahreswerteseiteneintragen(seiten, *jahreswerte);

    // The allowance assistant of lines 12 to 14: a choice goes through the line input as a choice
    // in the option box does; the first entry of the first tab opens the amount field for typing.
    zulagenassistent = std::make_unique<Zulagenassistentumgebung>(Zulagenassistentumgebung{
        zustand, rechner, [this] { return bildschirm.zeilen().listen[12].einträge(); },
        [this](int zeile, int option, bool manuell) {
            if (fenster.steuerung().eingabeverweigert()) return;
            Monatslauf lauf = rechner.lauf(zustand);
            Zeileneingabe eingabe{lauf, zeilenhandler, falldienste, fenster};
            eingabe.seitencode = rechner.stand().schalter.seitencode;
            if (zeileneingabeverarbeiten(eingabe, zeile, option) != Eingabeende::berechnet) return;
            if (!manuell) return;
            if (auto* feld =
                    dynamic_cast<ui::Textfeld*>(fenster.elemente().finden("t" + std::to_string(zeile)))) {
                feld->fokussetzen();
                feld->allesauswählen();
            }
        },
        hilfe});
    zulagenassistentseiteneintragen(seiten, *zulagenassistent);

    // The information pages: family allowance (108), bank transfer list (38), insurers' names (77).
    infoseiten = std::make_unique<Infoseitenumgebung>(
        Infoseitenumgebung{zustand,
                           rechner.stand(),
                           [this] {
                               const ui::Steuerelement* z8 = fenster.elemente().finden("z8");
                               return z8 ? z8->schriftgröße() : 8.0;
                           },
                           hilfe,
                           [this] { return bildschirm.zeilen().listen[46].einträge(); },
                           // The list printout is joined with the other letters.
                           {}});
    familienzuschlagseiteeintragen(seiten, *infoseiten);
    überweisungsseiteeintragen(seiten, *infoseiten);
    krankenkassenseiteeintragen(seiten, *infoseiten);
    svfensterverbinden(*this);
    zeilenlinksverbinden(*this);
    // Page 500: the civil servants' special-payment rules of a state; "Vorschrift" opens the law of
    // the case's state through the link router.
    sonderzahlung = std::make_unique<Beamtensonderzahlungsumgebung>(Beamtensonderzahlungsumgebung{
        zustand, meldungen, [this] { return gebietsnamen(bildschirm.zeilen()); },
        [this](int land) {
            fenster.befehle().ausführen(
                Befehl::ablaufstarten(sonderzahlungsgesetzziel, "Sonderzahlungsgesetz des Landes", land));
        }});
    sonderzahlungsseiteeintragen(seiten, *sonderzahlung);
    // Page 555: the special payments of the case month by month; a month row shows that month in the
    // main window, the printout goes to the print preview.
    sonderzahlungen = std::make_unique<Sonderzahlungenumgebung>(Sonderzahlungenumgebung{
        zustand, [this] { return gebietsnamen(bildschirm.zeilen()); },
        [this] { return bildschirm.zeilen().listen[5].einträge(); }, sonderzahlung->gesetzöffnen,
        [this](int monat) { fenster.steuerung().monatklicken(monat); },
        [this](const std::string& titel, Bericht bericht) {
            vorschau().starten("sonderzahlungendrucken", Berichtsauftrag{titel, std::move(bericht), {}, {}});
        },
        [] { return Systemuhr().heute(); }});
    sonderzahlungenseiteeintragen(seiten, *sonderzahlungen);
    // Page 65: the settings of the supplementary pension funds; storing them recalculates every case.
    zusatzversorgung = std::make_unique<Zusatzversorgungsumgebung>(Zusatzversorgungsumgebung{
        zustand, [this] { return rechner.stand().zvkkasse; },
        [this] { return bildschirm.zeilen().listen[25].einträge(); }, meldungen,
        [this](const Linkanfrage& l, const std::string& name) { linköffnen(fenster, l, name); },
        [this] {
            fenster.befehle().ausführen(
                Befehl::ablaufstarten("allefälleneuberechnen", "Alle Fälle neu durchrechnen"));
        }});
    zusatzversorgungsseiteeintragen(seiten, *zusatzversorgung);
    jahresentgeltverbinden();
    // Page 23: the master data of the case. The birth date sets line 31 through the line input;
    // closing recalculates the rest of the year month by month.
    stammdaten = std::make_unique<Stammdatenumgebung>(
        Stammdatenumgebung{zustand, meldungen,
                           [this](int zeile, int option) {
                               if (fenster.steuerung().eingabeverweigert()) return;
                               Monatslauf lauf = rechner.lauf(zustand);
                               Zeileneingabe eingabe{lauf, zeilenhandler, falldienste, fenster};
                               eingabe.seitencode = rechner.stand().schalter.seitencode;
                               zeileneingabeverarbeiten(eingabe, zeile, option);
                           },
                           [this] { bildschirm.folgemonateneuberechnen(zustand); }, hilfe});
    stammdatenseiteeintragen(seiten, *stammdaten);

    r.eintragen("tablettschliessen", [this](const Befehl&) { tablett.anzeige().schliessen(); });
    r.eintragen("backupseiteöffnen", [this](const Befehl&) { tablett.seitezeigen(sicherungsseitencode); });
    r.eintragen("backupanlegen",
                [this](const Befehl&) { sitzungsichern(zustand.stand, einpacken, meldungen); });
    r.eintragen("sortierenprüfen", [this](const Befehl&) {
        if (const int seite = sortierenprüfen(zustand.stand, meldungen)) tablett.seitezeigen(seite);
    });
    r.eintragen("allefälleneuberechnen", [this, neuzeigen](const Befehl&) {
        Fortschrittsdialog fortschritt("Alle Fälle neu durchrechnen", &fenster);
        if (allefälleneuberechnen(zustand, falldienste, rechner, fortschritt) > 0) neuzeigen();
    });
    // Menu: all cases of the year `wert` into the next year. The year to carry becomes the working
    // year first; the questions come from its text catalogue.
    r.eintragen("jahresübernahme", [this, neuzeigen](const Befehl& b) {
        Arbeitsstand& st = zustand.stand;
        if (st.arbeitsjahr != b.wert) fenster.steuerung().jahrklicken(b.wert - programmjahr1);
        if (st.arbeitsjahr != b.wert) return; // the year switch was refused
        const std::string zeitpunkt =
            dateizeitpunkt(dateisuchen(st.userpfad(), falldateiname(b.wert + 1, ebeneinfo, 1)));
        const int überschrieben =
            januarbelegt(st.userpfad(), b.wert + 1, 1, fallanzahlimjahr(st.userpfad(), b.wert));
        if (!jahresübertragfragen(meldungen, übertragfrage(zustand.dateien.jahrestextdatei, b.wert), b.wert,
                                  zeitpunkt, überschrieben))
            return;
        Fortschrittsdialog fortschritt(b.name, &fenster);
        if (!jahrfortschreiben(zustand, falldienste, rechner, b.wert, true, fortschritt, fallpflege->störung,
                               true))
            return;
        zustand.rechnung.monatsanzeige = 0; // the carried cases are shown in January of the new year
        neuzeigen();
    });
    // Toolbar: the case shown into the next year.
    r.eintragen(fallinsfolgejahrziel, [this, neuzeigen](const Befehl& b) {
        const Arbeitsstand& st = zustand.stand;
        const auto fall = static_cast<std::size_t>(zustand.rechnung.zeilenauswahl[0]);
        const std::string name = fall < st.fallnamen.size() ? st.fallnamen[fall] : std::string();
        if (!folgejahrfragen(meldungen, name, st.arbeitsjahr)) return;
        Fortschrittsdialog fortschritt(b.name, &fenster);
        if (!jahrfortschreiben(zustand, falldienste, rechner, st.arbeitsjahr, false, fortschritt,
                               fallpflege->störung))
            return;
        zustand.rechnung.monatsanzeige = 0;
        neuzeigen();
    });
    r.eintragen("jahresdatenlöschen", [this, neuzeigen](const Befehl& b) {
        if (jahresdatenlöschen(zustand, falldienste, b.wert)) neuzeigen();
    });
    r.eintragen("speicherortfestlegen", [this](const Befehl&) { fenster.speicherortfestlegen(ordnerwahl); });
    ordnerdialogeintragen(r, ordnerwahl, meldungen);
    r.eintragen("auswahlkasten", [this](const Befehl& b) {
        if (auto* kasten = fenster.auswahlkasten()) kasten->steuerung().kastenöffnen(b.wert);
    });
    r.eintragen("auswahlzeilewählen", [this](const Befehl& b) {
        if (auto* kasten = fenster.auswahlkasten(); kasten && kasten->steuerung().offen())
            kasten->reihewählen(b.wert);
    });
    r.eintragen("umbenennen", [this](const Befehl& b) {
        if (auto* kasten = fenster.auswahlkasten()) kasten->steuerung().zeilerechtsklicken(b.wert);
    });

    // The reports open in the print preview under the names the commands give; a report not built
    // yet has no entry, so its command says that it is not available.
    beitragsnachweiseeintragen(*this);
    gehaltsdruckberichteeintragen(*this);
    jahresübersichtverbinden(*this);
    kostenfensterverbinden(*this);
    exportverbinden(*this);
    kostendruckeverbinden(*this);
    lohnsteuerberichteeintragen(*this);
    seriendruckverbinden(*this);
    bildschirmdruckeintragen(*this);
    dialogbriefeverbinden(*this);
    jahresrasterdruckeeintragen(*this);
    jahresblattberichteeintragen(*this);
    atzberichteeintragen(*this);
    gehaltsvergleichberichteintragen(*this);
    besitzstandverbinden(*this);
    flextvberichteintragen(*this);
    teilzeitrechnereintragen(*this);
    katalogeintragen(
        berichte, [this]() -> Vorschaustarter& { return vorschau(); },
        [&r](const std::string& starter, std::function<void()> start) {
            r.eintragen(starter, [start = std::move(start)](const Befehl&) { start(); });
        });
    fenster.befehle().vorschauoffenfragen([this] {
        const Druckvorschau* offen = vorschau().vorschau();
        return offen && offen->isVisible();
    });

    // The text editor: one window over the main window; closing it reads the catalogue anew.
    r.eintragen("Textedit", [this, texteditor, neuzeigen](const Befehl&) {
        if (*texteditor) {
            (*texteditor)->raise();
            return;
        }
        const Arbeitsstand& st = zustand.stand;
        auto editor = std::make_unique<Texteditor>(st.datenpfad, st.programmpfad, st.arbeitsjahr,
                                                   zustand.rechnung.zeilenauswahl[2],
                                                   gebietsnamen(bildschirm.zeilen()), meldungen);
        auto* f = new Texteditorfenster(std::move(editor), drucker(), &fenster);
        f->setAttribute(Qt::WA_DeleteOnClose);
        f->beihilfe = [this](const std::string& code, const std::string& pfad) {
            fenster.linköffnen(code, pfad);
        };
        f->beigeschlossen = [this, neuzeigen] {
            fenster.befehle().tastenmoduszurücksetzen();
            neuzeigen();
        };
        *texteditor = f;
        f->zeigen();
    });

    // Menu Y08 and Y20 and page 47 in protected user area 1: the question, the editors and the
    // dialog closed whatever the answer, the users page on Yes.
    r.eintragen(schutzfrageziel, [this, tarifeditor, texteditor](const Befehl&) {
        const Schutzfolge folge = schutzaufhebenfragen(zustand.stand, meldungen);
        if (folge == Schutzfolge::nichts) return;
        if (*tarifeditor) (*tarifeditor)->entladen();
        if (*texteditor) (*texteditor)->entladen();
        tablett.anzeige().schliessen();
        if (folge == Schutzfolge::benutzerseite) tablett.seitezeigen(benutzerseitencode);
    });

    kassenfensterverbinden(*this);
    // After the insurer windows: its close on a switch comes before theirs.
    atzblattverbinden(*this);
    gehaltsvergleichverbinden(*this);
    atzbeamtenblattverbinden(*this);
    dienstalterverbinden(*this);
    stufenlaufzeitverbinden(*this);
    jubiläumverbinden(*this);
    kalenderverbinden(*this);
    arbeitszeitverbinden(*this);
    höhergruppierungverbinden(*this);
    deputatverbinden(*this);
    urlaubverbinden(*this);
    strukturverbinden(*this);
    zuschlägeverbinden(*this);
    sonderregelfensterverbinden(*this);
    zählkindfensterverbinden(*this);
    monatsexportverbinden(*this);
    tabellenexportverbinden(*this);
}

} // namespace verdanto
