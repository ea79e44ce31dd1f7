// A file error ends the one command, not the program; the multi-file steps behind the commands are
// all or nothing; leaving the name-ordering page by any way shows the case now at its record number;
// "Beenden" with the backup switch on copies the whole user area.

#include "programmtest.h"

#include "../casefiles/fallbestand.h"
#include "../casefiles/falldateienstand.h"

#include "../platform/fotos.h"
#include "app/befehle_fenster.h"
#include "basis/befehlsgrenze.h"
#include "casefiles/dateipfade.h"
#include "casefiles/monatssatz.h"
#include "casefiles/sicherungen.h"
#include "casefiles/stammsatz.h"
#include "dialog/fallpflegeseiten.h"
#include "dialog/tablett_fenster.h"
#include "platform/netz/zipentpacken.h"
#include "platform/ui/befehlsknopf.h"
#include "platform/ui/rollbalken.h"
#include "platform/ui/tafel.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>

#include <fstream>

namespace verdanto {
namespace {

namespace fs = std::filesystem;

class Befehlsgrenzentest : public test::Programmtest {
protected:
    void SetUp() override { starten(true); }
    Programmzustand& z() { return programm->zustand; }
    fs::path user() { return ordner / "User001"; }
    int seite() { return programm->tablett.anzeige().seitencode(); }
    Tablett& dialog() {
        Tablett* t = programm->tablett.anzeige().fenster();
        if (!t || t->istentladen()) throw std::runtime_error("kein Dialog offen");
        return *t;
    }
    bool offen() {
        Tablett* t = programm->tablett.anzeige().fenster();
        return t && !t->istentladen();
    }
    void dialogklicken(const char* name) {
        auto* w = dialog().findChild<QWidget*>(name);
        if (!w) throw std::runtime_error(std::string("kein Element ") + name);
        klicken(*w);
    }
    void tippen(const std::string& folge) {
        for (char c : folge)
            test::tastesenden(fenster(), QChar(c).toUpper().unicode(), QString(QChar(c)));
    }
    // The next command after a failure: the toolbar's f12 stores the month and opens its page.
    void nächsterbefehlwirkt(const std::string& nach) {
        if (offen()) programm->tablett.anzeige().schliessen();
        klicken("men17");
        EXPECT_EQ(seite(), 82) << "after " << nach;
        programm->tablett.anzeige().schliessen();
    }
    // The user area without its backups.
    test::Ordnerstand userdaten() {
        test::Ordnerstand stand;
        for (const auto& [name, inhalt] : test::ordnerinhalt(user()))
            if (name.rfind("Backup", 0) != 0) stand.emplace_back(name, inhalt);
        return stand;
    }
};

Dateifehler vollerdatenträger() {
    return Dateifehler(
        "Die Datei „G2020I.1“ kann nicht geschrieben werden: kein Platz mehr auf dem Datenträger.",
        "G2020I.1", std::make_error_code(std::errc::no_space_on_device));
}

TEST_F(Befehlsgrenzentest, EinDateifehlerBeendetDenBefehlNichtDasProgramm) {
    programm->fenster.befehle().befehlsregister().eintragen("jahresübernahme",
                                                            [](const Befehl&) { throw vollerdatenträger(); });
    const auto gemeldet = [this](const std::string& wie) {
        ASSERT_FALSE(meldungen.aufrufe.empty()) << wie;
        EXPECT_EQ(meldungen.aufrufe.back().titel, dateifehlertitel) << wie;
        EXPECT_EQ(meldungen.aufrufe.back().symbol, Symbol::kritisch) << wie;
        EXPECT_NE(meldungen.letztertext().find("kein Platz mehr auf dem Datenträger"), std::string::npos)
            << wie;
        meldungen.aufrufe.clear();
    };
    menü("Y65");
    gemeldet("Menü");
    nächsterbefehlwirkt("Menü");
    tippen("Y65");
    gemeldet("Tastatur");
    nächsterbefehlwirkt("Tastatur");

    // A page's button: the dialog host's edge catches what the page lets through.
    class Werfendeseite : public Tablettseite {
    public:
        void aufbauen(Tablett& t) override { t.befehl(1).sichtbarsetzen(true); }
        void knopf(Tablett&, int) override { throw vollerdatenträger(); }
    };
    programm->tablett.seiten().eintragen(4712, [] { return std::make_unique<Werfendeseite>(); });
    fenster().tablettseitezeigen(4712);
    dialogklicken("SSCommand1");
    gemeldet("Seite");
    nächsterbefehlwirkt("Seite");
}

// The carry of all cases into 2020 from the menu with a write failure at putting the files in
// place: a German message, 2020 byte for byte as before, the program goes on in 2019.
TEST_F(Befehlsgrenzentest, FortschreibungMitSchreibfehlerLässtDasZieljahr) {
    const test::Ordnerstand vorher = test::ordnerinhalt(ordner.pfad());
    programm->fallpflege->störung = [](Umbauschritt s, const fs::path&) -> std::error_code {
        return s == Umbauschritt::umbenennen ? std::make_error_code(std::errc::no_space_on_device)
                                             : std::error_code{};
    };
    menü("Y65");
    EXPECT_EQ(test::unterschiede(test::ordnerinhalt(ordner.pfad()), vorher), std::vector<std::string>{});
    ASSERT_FALSE(meldungen.aufrufe.empty());
    EXPECT_EQ(meldungen.aufrufe.back().titel, "Fortschreibung nach 2020");
    EXPECT_NE(meldungen.letztertext().find("kein Platz mehr auf dem Datenträger"), std::string::npos);
    EXPECT_NE(meldungen.letztertext().find("Das Jahr 2020 bleibt unverändert."), std::string::npos);
    EXPECT_EQ(z().stand.arbeitsjahr, 2019);
    nächsterbefehlwirkt("Fortschreibung");
}

// "10 neue Personalfälle anlegen" with a write failure: no case at all, a message, and the page and
// the program go on; without the failure all ten come.
TEST_F(Befehlsgrenzentest, ZehnNeueFälleAlleOderKeiner) {
    const int anzahl = z().stand.fallanzahl;
    const test::Ordnerstand vorher = test::ordnerinhalt(ordner.pfad());
    programm->fallpflege->störung = [](Umbauschritt s, const fs::path&) -> std::error_code {
        return s == Umbauschritt::umbenennen ? std::make_error_code(std::errc::io_error) : std::error_code{};
    };
    fenster().tablettseitezeigen(voreinstellungsseitencode);
    dialogklicken("SSCommand4");
    EXPECT_EQ(test::unterschiede(test::ordnerinhalt(ordner.pfad()), vorher), std::vector<std::string>{});
    EXPECT_EQ(z().stand.fallanzahl, anzahl);
    EXPECT_NE(meldungen.letztertext().find("Es wurde kein neuer Personalfall angelegt."), std::string::npos);
    EXPECT_EQ(dialog().zeile(13).beschriftung(), std::to_string(anzahl));
    nächsterbefehlwirkt("neue Fälle");

    programm->fallpflege->störung = {};
    fenster().tablettseitezeigen(voreinstellungsseitencode);
    dialogklicken("SSCommand4");
    EXPECT_EQ(z().stand.fallanzahl, anzahl + 10);
    EXPECT_EQ(dialog().zeile(13).beschriftung(), std::to_string(anzahl + 10) + " (fertig)");
    EXPECT_EQ(fs::file_size(user() / falldateiname(2019, ebenereal, 13)),
              static_cast<std::uintmax_t>(anzahl + 10) * Stammsatz::satzlaenge);
}

// A handler of the main window that calculates or writes.
struct Grenzhandler {
    const char* name;
    std::function<void()> vorbereiten;
    std::function<void()> auslösen;
    bool schreibt; // the handler stores the month: the failed write is reported
};

// Each handler once with the writes failing: the program goes on, a write that failed is reported in
// German, no file changed, and the next command works.
TEST_F(Befehlsgrenzentest, JederRechnendeHandlerLäuftDurchDieBefehlsgrenze) {
    const auto knopf = [this](const char* name) { return [this, name] { klicken(name); }; };
    const auto nichts = [] {};
    const auto angestellter = [this] {
        z().stand.bisdezember = false;
        z().rechnung.zeilenauswahl[4] = 10;
        programm->rechner.monatberechnen(z());
        programm->bildschirm.bildschirmaktualisieren(z());
    };
    const std::vector<Grenzhandler> handler = {
        {"Übernehmen der Netto-Brutto-Suche",
         [this, angestellter] {
             angestellter();
             klicken("extra45");
             element<ui::Rollbalken>("HScroll1").wertsetzen(30);
         },
         knopf("SSCommand3"), true},
        {"Übertrag des Taschenrechners",
         [this, angestellter] {
             angestellter();
             // The marker of the first amount line that takes input arms the calculator for it.
             for (const int zeile : {16, 19, 42, 43, 7}) {
                 klicken("dem" + std::to_string(zeile));
                 if (element<ui::Befehlsknopf>("Calcübertrag").beschriftung().rfind("Übertrag in Zeile", 0) ==
                     0)
                     break;
             }
             ASSERT_TRUE(element("Calculator").isVisible());
             klicken("Number1");
             klicken("Number2");
         },
         knopf("Calcübertrag"), true},
        {"Regler der Netto-Brutto-Suche",
         [this, angestellter] {
             angestellter();
             klicken("extra45");
         },
         [this] { element<ui::Rollbalken>("HScroll2").wertsetzen(40); }, false},
        {"Taste des Taschenrechners", [this] { klicken("dem7"); }, knopf("Number7"), false},
        {"Stufen", [this] { z().rechnung.stufendatum = "01.03.2015"; }, knopf("Stufenbewegung"), false},
        {"%", nichts, knopf("inProzent"), false},
        {"Höhergr.", angestellter, knopf("Höher"), false},
        {"BBG", nichts, knopf("BBGLBG"), false},
        {"KV-Pflicht?", angestellter, knopf("KVPflicht"), false},
        {"SR der Zeile 24", nichts, knopf("SR24"), false},
        {"com der Zeile 7", nichts, knopf("com7"), false},
        {"par der Zeile 7", nichts, knopf("par7"), false},
    };
    for (const Grenzhandler& h : handler) {
        SCOPED_TRACE(h.name);
        h.vorbereiten();
        test::ereignisseabarbeiten();
        const test::Ordnerstand vorher = userdaten();
        meldungen.aufrufe.clear();
        test::schreibenscheitert(z().dateien);
        h.auslösen();
        test::ereignisseabarbeiten();
        bool gemeldet = false;
        for (const auto& a : meldungen.aufrufe)
            if (a.titel == dateifehlertitel) {
                gemeldet = true;
                EXPECT_NE(a.text.find("Der Befehl wurde abgebrochen."), std::string::npos) << a.text;
            }
        EXPECT_EQ(gemeldet, h.schreibt);
        jahresdateienöffnen(z().stand, z().dateien);
        EXPECT_EQ(test::unterschiede(userdaten(), vorher), std::vector<std::string>{});
        if (offen()) programm->tablett.anzeige().schliessen();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != &fenster() && w->isVisible() && w->isWindow()) w->close();
        if (fenster().befehle().bruttosucheoffen()) klicken("SSCommand1");
        test::ereignisseabarbeiten();
        nächsterbefehlwirkt(h.name);
    }
}

// Two cases swapped on the name-ordering page, the page left by each of the four ways, then a
// toolbar command (which stores the month shown first): each record keeps the case now there, and
// the main window shows the case at its record number.
TEST_F(Befehlsgrenzentest, NamenordnenJederWegZurückZeigtDenFallAnSeinemPlatz) {
    fenster().tablettseitezeigen(voreinstellungsseitencode);
    dialogklicken("SSCommand4");
    programm->tablett.anzeige().schliessen();
    ASSERT_GE(z().stand.fallanzahl, 2);
    // Case 1 "Alpha" and case 2 "Beta", each with its own amount on line 16 in every month.
    z().dateien.allesschließen();
    for (int ebene = ebeneinfo; ebene <= ebenereal; ++ebene) {
        Satzdatei stamm(user() / falldateiname(2019, ebene, 13), Stammsatz::satzlaenge,
                        Dateimodus::lesenschreiben);
        for (int fall : {1, 2}) {
            Stammsatz s = satzholen<Stammsatz>(stamm, fall);
            s.fallname = fall == 1 ? "Alpha" : "Beta";
            satzablegen(stamm, fall, s);
            for (int monat = 1; monat <= 12; ++monat) {
                Satzdatei datei(user() / falldateiname(2019, ebene, monat), Monatssatz::satzlaenge,
                                Dateimodus::lesenschreiben);
                Monatssatz m = satzholen<Monatssatz>(datei, fall);
                m.werte[16] = fall * 111100;
                satzablegen(datei, fall, m);
            }
        }
    }
    jahresdateienöffnen(z().stand, z().dateien);
    fenster().steuerung().fallnummergeändert("1");
    fenster().steuerung().jahrklicken(z().stand.jahresindex);
    ASSERT_EQ(z().stand.fallnummer, 1);
    ASSERT_EQ(z().rechnung.aktstammsatz.fallname.str().rfind("Alpha", 0), 0u);

    const auto fallbei = [this](int fall) {
        const Monatssatz m =
            test::satzausdatei<Monatssatz>(user() / falldateiname(2019, ebeneinfo, z().stand.aktmonat), fall);
        const Stammsatz s = test::satzausdatei<Stammsatz>(user() / falldateiname(2019, ebeneinfo, 13), fall);
        const std::string name = s.fallname.str();
        return std::pair{name.substr(0, name.find(' ')), m.werte[16]};
    };
    using Fall = std::pair<std::string, std::int32_t>;
    const std::map<std::string, Fall> fälle = {{"Alpha", {"Alpha", 111100}}, {"Beta", {"Beta", 222200}}};
    const std::vector<std::pair<std::string, std::function<void()>>> wege = {
        {"Schließen", [this] { dialogklicken("SSCommand3"); }},
        {"Esc", [this] { test::tastesenden(dialog(), Qt::Key_Escape, QStringLiteral("\x1b")); }},
        {"Schließfeld",
         [this] {
             QCloseEvent schliessfeld;
             QApplication::sendEvent(&dialog(), &schliessfeld);
         }},
        {"Klick ins Hauptfenster",
         [this] {
             QEvent weg(QEvent::WindowDeactivate);
             QApplication::sendEvent(&dialog(), &weg);
         }},
    };
    std::string vorn = "Alpha";
    for (const auto& [weg, verlassen] : wege) {
        fenster().tablettseitezeigen(namenordnenseitencode);
        ASSERT_TRUE(offen()) << weg;
        dialogklicken("SSCommand2"); // case 1 moves down, case 2 comes up
        vorn = vorn == "Alpha" ? "Beta" : "Alpha";
        const std::string hinten = vorn == "Alpha" ? "Beta" : "Alpha";
        verlassen();
        EXPECT_FALSE(offen()) << weg;
        EXPECT_EQ(z().stand.fallnummer, 1) << weg;
        EXPECT_EQ(z().rechnung.aktstammsatz.fallname.str().rfind(vorn, 0), 0u) << weg;
        nächsterbefehlwirkt(weg);
        EXPECT_EQ(fallbei(1), fälle.at(vorn)) << weg;
        EXPECT_EQ(fallbei(2), fälle.at(hinten)) << weg;
    }
}

// "Beenden" with the switch on: the settings of this run go into the backup, which holds every file
// of the user area; the backup page shows the copy and its date, and its restore gives the files
// back byte for byte.
TEST_F(Befehlsgrenzentest, BeendenSichertDenGanzenBenutzerbereich) {
    fenster().tablettseitezeigen(sicherungsseitencode);
    ASSERT_TRUE(offen());
    QWidget* schalter = dialog().findChild<QWidget*>("Check0");
    ASSERT_NE(schalter, nullptr);
    test::mausklick(*schalter, QPoint(8, schalter->height() / 2));
    ASSERT_EQ(z().stand.akteinstellungssatz.backupbeimbeenden, 1);
    programm->tablett.anzeige().schliessen();
    z().stand.fallnummer = 1;
    z().stand.aktmonat = 4; // this run's state, stored only by "Beenden"

    menü("Y11");
    EXPECT_FALSE(fenster().isVisible());
    for (const auto& aufruf : meldungen.aufrufe)
        EXPECT_EQ(aufruf.text.find("nicht gesichert"), std::string::npos) << aufruf.text;
    const test::Ordnerstand gesichert = userdaten();
    const std::string einstellungen = test::Testordner::inhalt(user() / dateiname::einstellungen);
    EXPECT_EQ(test::Testordner::inhalt(user() / "Backup1" / dateiname::einstellungen), einstellungen);
    EXPECT_EQ(test::satzausdatei<Einstellungssatz>(user() / "Backup1" / dateiname::einstellungen, 1).monat,
              4);

    // The archive holds every file of the user area with its bytes.
    ZipEntpacken entpacken;
    const fs::path auspack = ordner / "Auspack";
    fs::create_directories(auspack);
    ASSERT_TRUE(entpacken.entpacken(user() / "Backup1" / sicherungsarchiv, auspack, {}).ok());
    test::Ordnerstand archiv = test::ordnerinhalt(auspack);
    EXPECT_EQ(test::unterschiede(archiv, gesichert), std::vector<std::string>{});
    EXPECT_GT(archiv.size(), 30u);

    // A new run, the files changed after the backup; the page offers the copy, the restore brings it.
    programm = std::make_unique<Programm>(meldungen);
    ASSERT_TRUE(programm->starten(ordner.pfad()));
    const std::string januar = falldateiname(2019, ebeneinfo, 1);
    ordner.datei("User001/" + januar, "verdorben");
    fs::remove(user() / falldateiname(2019, ebeneplan, 7));
    fenster().tablettseitezeigen(sicherungsseitencode);
    EXPECT_EQ(dialog().befehl(1).beschriftung(), "Wiederherstellen");
    EXPECT_TRUE(dialog().befehl(1).isEnabled());
    EXPECT_EQ(dialog().befehl(2).beschriftung(), "L e e r   ! ! !");
    EXPECT_EQ(dialog().kasten(1).beschriftung(), "Jüngeste Kopie vom " + sicherungsdatum(z().stand, 1));
    EXPECT_EQ(dialog().kasten(2).beschriftung(), "Mittlere Kopie: noch keine angelegt");
    test::fotosichern(dialog(), "h29b_seite1234");
    meldungen.antworten = {antwortja};
    dialogklicken("SSCommand1");
    // The program starts afresh on the restored files (and stores the month it shows, so only the
    // files changed since the backup are compared here; the whole area is compared with the archive
    // above).
    for (const auto& [name, inhalt] : gesichert)
        if (name == januar || name == falldateiname(2019, ebeneplan, 7)) {
            EXPECT_EQ(test::Testordner::inhalt(user() / name), inhalt) << name;
        }
    EXPECT_EQ(z().stand.aktmonat, 4) << "the restored settings of that run";
}

} // namespace
} // namespace verdanto
