// The social-insurance status window as a user meets it: icon 37 opens it on the case's sheet, every
// input decides at once, save and close, the info images, and the transfer of a column into the case.

#include "../../casefiles/fallhilfen.h"
#include "../programmtest.h"

#include "../../platform/fotos.h"
#include "app/assistants/svanbindung_fenster.h"
#include "app/befehle_fenster.h"
#include "basis/satzdatei.h"
#include "basis/vorgangsjournal.h"
#include "casefiles/dateipfade.h"
#include "casefiles/falldateiregister.h"
#include "insurance/sozialversicherung_fenster.h"
#include "insurance/svdatei.h"
#include "platform/ui/befehlsknopf.h"
#include "platform/ui/bezeichnung.h"
#include "platform/ui/kontrollkasten.h"
#include "platform/ui/optionsknopf.h"
#include "platform/ui/zahlenfeld.h"

#include <QApplication>
#include <QScreen>

namespace verdanto {
namespace {

class Svfenstertest : public test::Programmtest {
protected:
    void SetUp() override { starten(); }

    std::filesystem::path user() const { return programm->zustand.stand.userpfad(); }
    std::filesystem::path svdatei() const {
        return dateisuchen(user(), svdateiname(programm->zustand.stand.arbeitsjahr));
    }
    std::string svbytes() const { return test::Testordner::inhalt(svdatei()); }
    // Every file of the user area but the rollback journal, which lasts while the transfer's
    // operation does.
    std::string fallbytes() const {
        std::string alles;
        for (const auto& eintrag : std::filesystem::directory_iterator(user()))
            if (eintrag.path() != vorgangsjournalpfad(user()))
                alles += eintrag.path().filename().string() + test::Testordner::inhalt(eintrag.path());
        return alles;
    }

    Sozialversicherungsfenster* sv() {
        auto* f = fenster().findChild<Sozialversicherungsfenster*>("SV");
        return f && !f->istentladen() ? f : nullptr;
    }
    Sozialversicherungsfenster& öffnen() {
        klicken("extra37");
        Sozialversicherungsfenster* f = sv();
        if (!f) throw std::runtime_error("kein SV-Fenster");
        return *f;
    }
    template <class T = QWidget> T& svelement(const std::string& name) {
        T* e = sv()->findChild<T*>(QString::fromStdString(name));
        if (!e) throw std::runtime_error("kein Element " + name);
        return *e;
    }
    void svklicken(const std::string& name) { klicken(svelement(name)); }
    // Types into an amount field as a user does: click into it (it clears), type, then Enter.
    void eintippen(const std::string& name, const std::string& text, bool enter = true) {
        auto& f = svelement<ui::Zahlenfeld>(name);
        f.setFocus(Qt::MouseFocusReason);
        test::ereignisseabarbeiten();
        f.selectAll();
        test::zeichentippen(f, QString::fromStdString(text));
        if (enter) test::tastesenden(f, Qt::Key_Return, QStringLiteral("\r"));
    }
    // Leaves the focused field with a click on the employer field of the main job.
    void woandersklicken() {
        auto& ziel = svelement("Arbeitgeber0");
        ziel.setFocus(Qt::MouseFocusReason);
        test::ereignisseabarbeiten();
    }
    // Five cases: record 1 of every case file of the year copied to records 2 to 5, then a new start.
    void fünffälle() {
        programm->zustand.dateien.allesschließen();
        for (const Falldatei& d : falldateiendesjahres(2019)) {
            if (d.ebene < 0 || !dateivorhandenin(user(), d.name)) continue;
            Satzdatei datei(dateisuchen(user(), d.name), d.satzlänge, Dateimodus::lesenschreiben);
            const Satzpuffer erster = datei.lesen(1);
            for (std::uint64_t fall = 2; fall <= 5; ++fall)
                datei.schreiben(fall, erster);
        }
        programm.reset();
        programm = std::make_unique<Programm>(meldungen);
        if (!programm->starten(ordner.pfad())) throw std::runtime_error(meldungen.letztertext());
    }
    // A pay typed on line 16 of the month shown, liable to wage tax and to social insurance.
    void lohneintippen(const std::string& betrag) {
        auto& t16 = element<ui::Textfeld>("t16");
        t16.setFocus();
        t16.selectAll();
        test::zeichentippen(t16, QString::fromStdString(betrag));
        test::tastesenden(t16, Qt::Key_Return);
        const Monatsrechnung& m = programm->zustand.rechnung;
        if (m.lstspalte[16 - 7] == 0) klicken("lst16");
        if (m.sozspalte[16 - 7] == 0) klicken("soz16");
    }
    // The captions of the buttons of lines 50 to 53 against the texts of their options.
    void zeilen50bis53prüfen() {
        const auto& w = programm->zustand.rechnung.zeilenauswahl;
        for (int zeile = 50; zeile <= 53; ++zeile)
            EXPECT_EQ(element<ui::Befehlsknopf>("z" + std::to_string(zeile)).beschriftung(),
                      programm->bildschirm.zeilen().listen[zeile][w[static_cast<std::size_t>(zeile)]])
                << zeile;
    }
    // Every control shown lies inside what the window shows or, on a smaller screen, scrolls over,
    // and the result labels show their whole text.
    void lesbarprüfen() {
        test::ereignisseabarbeiten();
        QWidget& inhalt = svelement("Rollinhalt");
        for (QWidget* w : inhalt.findChildren<QWidget*>()) {
            if (!w->isVisible() || w->objectName().isEmpty()) continue;
            const QRect r(w->mapTo(&inhalt, QPoint(0, 0)), w->size());
            EXPECT_TRUE(inhalt.rect().contains(r)) << w->objectName().toStdString();
        }
        for (const char* präfix : {"SVH", "SVK", "SV1", "SVW"})
            for (int zeile = 36; zeile <= 40; ++zeile) {
                auto& l = svelement<ui::Bezeichnung>(präfix + std::to_string(zeile));
                if (!l.isVisible() || l.text().isEmpty()) continue;
                const QRect nötig =
                    l.fontMetrics().boundingRect(QRect(0, 0, l.width(), 10000), Qt::TextWordWrap, l.text());
                EXPECT_LE(nötig.width(), l.width()) << präfix << zeile << " " << l.beschriftung();
                EXPECT_LE(nötig.height(), l.height()) << präfix << zeile << " " << l.beschriftung();
            }
    }
    Sozialversicherungssatz svsatz(int fall) {
        Satzdatei d(svdatei(), Sozialversicherungssatz::satzlaenge, Dateimodus::nurlesen);
        return satzlesen<Sozialversicherungssatz>(d.lesen(static_cast<std::uint64_t>(fall)));
    }
};

TEST_F(Svfenstertest, OeffnenSchreibtDieVorgabenDesFallesUndZeigtSie) {
    fünffälle();
    ASSERT_GE(programm->zustand.stand.fallanzahl, 5);
    fenster().steuerung().fallnummergeändert("5");
    ASSERT_EQ(programm->zustand.stand.fallnummer, 5);
    const std::string drei(3 * 624, 'x');
    std::filesystem::create_directories(user());
    { std::ofstream(svdatei(), std::ios::binary) << drei; }
    Sozialversicherungsfenster& f = öffnen();
    const std::string datei = svbytes();
    ASSERT_EQ(datei.size(), 5u * 624);
    EXPECT_EQ(datei.substr(0, drei.size()), drei);
    const auto& z = programm->zustand;
    const std::string name = z.stand.fallnamen[4];
    const Satzpuffer vorgabe = satzbilden(svsatzvorgeben(z.rechnung.zeilenauswahl[2], name));
    EXPECT_EQ(datei.substr(4 * 624), std::string(vorgabe.bytes().begin(), vorgabe.bytes().end()));
    EXPECT_NE(f.beschriftung().find("Bestimmung der Sozialversicherungspflicht für " + name),
              std::string::npos);
    EXPECT_EQ(svelement<ui::Textfeld>("Arbeitgeber0").inhalt().substr(0, 11), "Arbeitgeber");
    EXPECT_EQ(svelement<ui::Zahlenfeld>("HBEuro").inhalt(), "1000,00");
    EXPECT_EQ(svelement<ui::Zahlenfeld>("loh1").inhalt(), "380,00");
    EXPECT_TRUE(svelement<ui::Optionsknopf>("HBOpt0").wert());
    // (380 x 12 + 40 + 200) / 12 = 400,00
    EXPECT_EQ(svelement<ui::Textfeld>("MoDurch1").inhalt(), "400,00");
}

TEST_F(Svfenstertest, GepaarteWahlenSpiegelnSich) {
    öffnen();
    svklicken("GBKV2");
    EXPECT_TRUE(svelement<ui::Optionsknopf>("HBKV2").wert());
    EXPECT_EQ(sv()->blatt().hauptkv, 2);
    EXPECT_EQ(sv()->blatt().minikv, 2);

    // 600 euro lie in the transition zone (450,01..850 € in January 2019): HR is offered.
    eintippen("HBEuro", "600");
    ASSERT_TRUE(svelement("HR").isVisible());
    svklicken("HR");
    EXPECT_TRUE(svelement<ui::Kontrollkasten>("GBCheck1").wert());
    EXPECT_EQ(sv()->blatt().rvverzicht, -1);
    EXPECT_EQ(sv()->blatt().vollerrvbeitrag, -1);
    svklicken("HR");
    EXPECT_FALSE(svelement<ui::Kontrollkasten>("GBCheck1").wert());
    EXPECT_EQ(sv()->blatt().rvverzicht, 0);
    // And from the other side.
    svklicken("GBCheck1");
    EXPECT_TRUE(svelement<ui::Kontrollkasten>("HR").wert());
    EXPECT_EQ(sv()->blatt().vollerrvbeitrag, -1);
    EXPECT_EQ(sv()->blatt().rvverzicht, -1);
}

TEST_F(Svfenstertest, BerufsmaessigNurOhneRegelmaessig) {
    öffnen();
    svklicken("KBCheck0");
    svklicken("KBCheck1");
    EXPECT_FALSE(svelement("KBCheck2").isVisible());
    svklicken("KBCheck0");
    EXPECT_TRUE(svelement("KBCheck2").isVisible());
    EXPECT_TRUE(svelement("KBCheckB2").isVisible());
}

TEST_F(Svfenstertest, BetragsfelderLeerenSichUndEntscheidenBeimVerlassen) {
    öffnen();
    auto& euro = svelement<ui::Zahlenfeld>("HBEuro");
    euro.setFocus(Qt::MouseFocusReason);
    test::ereignisseabarbeiten();
    EXPECT_EQ(euro.wert(), 0);
    test::zeichentippen(euro, "2000");
    woandersklicken();
    // Stored and decided without Enter: 2.000 € is fully liable, fund rate on line 37, RV normal.
    EXPECT_EQ(sv()->blatt().hauptentgelt, Waehrung::vonganz(2000));
    EXPECT_EQ(sv()->entscheidung().svergebnis.zelle(0, 39), 0);
    EXPECT_EQ(svelement<ui::Bezeichnung>("SVH39").beschriftung(),
              programm->bildschirm.zeilen().listen[39][0]);

    svelement("JaSum2").setFocus(Qt::MouseFocusReason);
    test::ereignisseabarbeiten();
    EXPECT_TRUE(svelement("loh2").hasFocus());
    EXPECT_EQ(svelement<ui::Zahlenfeld>("loh2").wert(), 0);
}

TEST_F(Svfenstertest, MonateHoechstensZwoelf) {
    öffnen();
    eintippen("Mon1", "13");
    EXPECT_EQ(sv()->blatt().monate[0], Waehrung::vonganz(12));
    EXPECT_EQ(svelement<ui::Zahlenfeld>("Mon1").wert(), 12);
    eintippen("Mon1", "6");
    EXPECT_EQ(sv()->blatt().monate[0], Waehrung::vonganz(6));
    eintippen("Mon1", "13", false);
    woandersklicken();
    EXPECT_EQ(sv()->blatt().monate[0], Waehrung::vonganz(12));
}

TEST_F(Svfenstertest, BeschriftungenDesArbeitsjahres) {
    ASSERT_EQ(programm->zustand.stand.arbeitsjahr, 2019);
    öffnen();
    EXPECT_EQ(svelement<ui::Kontrollkasten>("KBCheck1").beschriftung(), "über 450 Euro monatlich");
    EXPECT_EQ(svelement<ui::Optionsknopf>("KBopt0").beschriftung(), "a)  nicht länger als 3 Monate");
    EXPECT_EQ(svelement<ui::Optionsknopf>("KBopt1").beschriftung(), "b)  nicht länger als 70 Arbeitstage.");
}

TEST_F(Svfenstertest, InfobildJugendarbeitsschutz) {
    öffnen();
    svklicken("HBOpt2");
    ASSERT_TRUE(svelement("Image1").isVisible())
        << sv()->blatt().hauptart << svelement("Schülertafel").isVisible();
    meldungen.aufrufe.clear();
    svklicken("Image1");
    ASSERT_EQ(meldungen.aufrufe.size(), 1u);
    EXPECT_EQ(meldungen.aufrufe[0].titel, "Jugendarbeitsschutz");
    EXPECT_EQ(std::count(meldungen.aufrufe[0].text.begin(), meldungen.aufrufe[0].text.end(), '\r'), 14);
    EXPECT_EQ(meldungen.aufrufe[0].knoepfe, Knoepfe::ok);
}

// "Hilfe" asks the link router for record 859 of the link list under code "000", not for a path word.
TEST_F(Svfenstertest, HilfeIstSatz859DerLinkliste) {
    std::vector<Befehl> links;
    fenster().befehle().befehlsregister().eintragen(linkrouterziel,
                                                    [&links](const Befehl& b) { links.push_back(b); });
    öffnen();
    svklicken("Hilfe");
    ASSERT_EQ(links.size(), 1u);
    EXPECT_EQ(befehlsbeschreibung(links[0]), "Link 000  #859");
    EXPECT_NE(sv(), nullptr) << "the window stays open";
}

TEST_F(Svfenstertest, SchliessenUndEscSpeichernNichtsSpeichernSchreibtDasBlatt) {
    öffnen();
    const std::string vorher = svbytes();
    eintippen("HBEuro", "2500");
    svklicken("Schliessen");
    test::ereignisseabarbeiten();
    EXPECT_EQ(sv(), nullptr);
    EXPECT_EQ(svbytes(), vorher);

    öffnen();
    eintippen("HBEuro", "2500");
    test::tastesenden(*sv(), Qt::Key_Escape, QStringLiteral("\x1b"));
    test::ereignisseabarbeiten();
    EXPECT_EQ(sv(), nullptr);
    EXPECT_EQ(svbytes(), vorher);

    öffnen();
    eintippen("HBEuro", "2500");
    svklicken("HBOpt3");
    svklicken("Speichern");
    test::ereignisseabarbeiten();
    EXPECT_EQ(sv(), nullptr);
    const Sozialversicherungssatz s = svsatz(programm->zustand.stand.fallnummer);
    EXPECT_EQ(s.hauptentgelt, Waehrung::vonganz(2500).roh());
    EXPECT_EQ(s.hauptart, 3);
    EXPECT_EQ(s.übertragsspalte, 5);
}

TEST_F(Svfenstertest, FallwechselSchliesstOhneSpeichern) {
    fünffälle();
    öffnen();
    const std::string vorher = svbytes();
    eintippen("HBEuro", "2500");
    fenster().steuerung().fallnummergeändert("2");
    test::ereignisseabarbeiten();
    ASSERT_EQ(programm->zustand.stand.fallnummer, 2);
    EXPECT_EQ(sv(), nullptr);
    EXPECT_EQ(svbytes(), vorher);
}

TEST_F(Svfenstertest, UebertragenDesMiniJobsSetztDieZeilenUndMarktDieSpalte) {
    öffnen();
    // No main job: the first mini-job of 400 € a month on average is a mini-job with flat-rate tax.
    svklicken("HBOpt12");
    ASSERT_EQ(sv()->entscheidung().svergebnis.zelle(2, 36), 53);
    const Svvorschlag vorschlag = sv()->entscheidung().svergebnis;
    meldungen.aufrufe.clear();
    svklicken("Übertrag2");
    test::ereignisseabarbeiten();
    EXPECT_EQ(sv(), nullptr);
    const auto& w = programm->zustand.rechnung.zeilenauswahl;
    EXPECT_EQ(w[33], 53);
    EXPECT_EQ(w[35], 3);
    EXPECT_EQ(w[36], 8);
    for (int zeile = 37; zeile <= 40; ++zeile)
        EXPECT_EQ(w[static_cast<std::size_t>(zeile)], vorschlag.zelle(2, zeile)) << zeile;
    EXPECT_TRUE(meldungen.aufrufe.empty()) << meldungen.letztertext();
    EXPECT_EQ(svsatz(programm->zustand.stand.fallnummer).übertragsspalte, 2);

    öffnen();
    const auto gelb = rgbfarbe(255, 255, 0);
    EXPECT_EQ(svelement<ui::Befehlsknopf>("Übertrag2").hintergrundfarbe(), gelb);
    EXPECT_NE(svelement<ui::Befehlsknopf>("Übertrag0").hintergrundfarbe(), gelb);
    // Readable in the main window's own size too.
    lesbarprüfen();
    test::fotosichern(*sv(), "sozialversicherung");
}

// Every transferred line goes through the line input as a choice of the user: 33 to 40 (34 with its
// own option), then 26, each with its change code, and the month is calculated after each.
// With the texts and tables the program ships, so that the lines show their options' texts.
class Svfenstermitdaten : public Svfenstertest {
protected:
    void SetUp() override { starten(true); }
};

TEST_F(Svfenstermitdaten, UebertragLaeuftZeileFuerZeileDurchDieZeileneingabe) {
    struct Aufruf {
        int zeile, option, änderungscode;
        bool operator==(const Aufruf&) const = default;
    };
    std::vector<Aufruf> aufrufe;
    svfensterverbinden(*programm, [&aufrufe](Zeileneingabe& e, int zeile, int option) {
        const Eingabeende ende = zeileneingabeverarbeiten(e, zeile, option);
        aufrufe.push_back({zeile, option, e.lauf.rechnung().änderung.änderungscode});
        return ende;
    });
    fenster().steuerung().monatklicken(2);
    lohneintippen("400,00");
    const auto& w = programm->zustand.rechnung.zeilenauswahl;
    const int zeile34 = w[34];
    const int zeile26 = w[26];
    öffnen();
    svklicken("HBOpt12");
    const Svvorschlag v = sv()->entscheidung().svergebnis;
    ASSERT_EQ(v.zelle(2, 36), 53);
    svklicken("Übertrag2");
    test::ereignisseabarbeiten();

    const std::vector<Aufruf> erwartet = {
        {33, 53, 133},
        {34, zeile34, 134},
        {35, 3, 135},
        {36, 8, 136},
        {37, v.zelle(2, 37), 137},
        {38, v.zelle(2, 38), 138},
        {39, v.zelle(2, 39), 139},
        {40, v.zelle(2, 40), 140},
        {26, zeile26, 126},
    };
    ASSERT_EQ(aufrufe.size(), erwartet.size());
    for (std::size_t i = 0; i < erwartet.size(); ++i)
        EXPECT_EQ(aufrufe[i], erwartet[i]) << "Aufruf " << i << ": Zeile " << aufrufe[i].zeile << " Option "
                                           << aufrufe[i].option << " Code " << aufrufe[i].änderungscode;
    // The options of the carry-forward: lines 33, 35 to 40.
    EXPECT_EQ(programm->zustand.rechnung.änderung.zeilenvorgaben,
              (std::array<std::int16_t, 8>{0, 53, 3, 8, v.zelle(2, 37), v.zelle(2, 38), v.zelle(2, 39),
                                           v.zelle(2, 40)}));
    // The lines show the texts of their new options.
    EXPECT_EQ(element<ui::Befehlsknopf>("z35").beschriftung(), "Soli.Z. in Pauschalstr. enth.");
    EXPECT_EQ(element<ui::Befehlsknopf>("z36").beschriftung(), "Ki.Str. in Pauschalstr. enth.");
    EXPECT_EQ(element<ui::Befehlsknopf>("z50").beschriftung(), "Pauschalsteuer AG=2%, AN=0%");
    zeilen50bis53prüfen();
}

// A main job with a regular tax class after a mini-job: the surcharge and church-tax lines go back to
// their ordinary options, the church-tax rate of the state is fetched anew and the church tax is
// levied again: 9 % of the wage tax in a state with that rate (8 % in Bavaria and Baden-Württemberg;
// the church-tax laws of the states).
TEST_F(Svfenstermitdaten, UebertragDerHauptbeschaeftigungHoltDenKirchensteuersatz) {
    fenster().steuerung().monatklicken(2);
    lohneintippen("3000,00");
    const auto& m = programm->zustand.rechnung;
    // First the mini-job: flat tax with the surcharge and church tax included, no church tax.
    öffnen();
    svklicken("HBOpt12");
    svklicken("Übertrag2");
    test::ereignisseabarbeiten();
    ASSERT_EQ(m.zeilenauswahl[36], 8);
    ASSERT_EQ(m.zeilenwerte[36], 0);

    öffnen();
    svklicken("HBOpt0");
    eintippen("HBEuro", "3000");
    ASSERT_EQ(sv()->entscheidung().svergebnis.zelle(0, 36), 0);
    svklicken("Übertrag0");
    test::ereignisseabarbeiten();
    EXPECT_EQ(sv(), nullptr);
    EXPECT_EQ(m.zeilenauswahl[33], 0);
    EXPECT_EQ(m.zeilenauswahl[35], 0);
    EXPECT_EQ(m.zeilenauswahl[36], 0);
    EXPECT_EQ(element<ui::Befehlsknopf>("z35").beschriftung(), programm->bildschirm.zeilen().listen[35][0]);
    EXPECT_EQ(element<ui::Befehlsknopf>("z36").beschriftung(), programm->bildschirm.zeilen().listen[36][0]);
    zeilen50bis53prüfen();

    const std::string land = programm->bildschirm.zeilen().listen[2][m.zeilenauswahl[2]];
    const int satz =
        land.find("Bayern") != std::string::npos || land.find("Baden") != std::string::npos ? 8 : 9;
    EXPECT_EQ(programm->rechner.stand().merkmale.kirchensteuersatz, Waehrung::vonganz(satz)) << land;
    // Class I without children: the church tax is the rate of the wage tax, fractions of a cent dropped.
    ASSERT_LT(m.zeilenwerte[33], 0);
    EXPECT_EQ(m.zeilenwerte[36], -(-m.zeilenwerte[33] * satz / 100)) << m.zeilenwerte[33];
}

// A main job of 1.500 € and two mini-jobs of 300 and 200 € a month, on a main window of 1366 x 768:
// every column decided and shown, every control inside the window.
TEST_F(Svfenstermitdaten, HauptjobUndZweiMinijobsBei1366x768) {
    fenster().setGeometry(0, 0, 1366, 768);
    test::ereignisseabarbeiten();
    öffnen();
    svklicken("HBOpt0");
    eintippen("HBEuro", "1500");
    eintippen("loh1", "300");
    eintippen("Mon1", "12");
    eintippen("Url1", "0");
    eintippen("Wei1", "0");
    eintippen("loh2", "200");
    eintippen("Mon2", "12");
    eintippen("Url2", "0");
    eintippen("Wei2", "0");
    test::ereignisseabarbeiten();
    test::fotosichern(*sv(), "sv_drei");
    // In the main window's size as far as the screen holds it.
    const QSize frei =
        sv()->screen()->availableGeometry().size() - (sv()->frameGeometry().size() - sv()->size());
    EXPECT_EQ(sv()->size(), QSize(1366, 768).boundedTo(frei));
    lesbarprüfen();
    // Without the main job the two mini-jobs together exceed the limit: the notice of column 3.
    svklicken("HBOpt12");
    test::ereignisseabarbeiten();
    EXPECT_TRUE(svelement("GBGrenze2").isVisible());
    test::fotosichern(*sv(), "sv_ohnehaupt");
}

TEST_F(Svfenstertest, UebertragImJahresueberblickUndUnterRealsperreVerweigert) {
    fenster().steuerung().monatklicken(12);
    öffnen();
    const std::string vorher = fallbytes();
    meldungen.aufrufe.clear();
    svklicken("Übertrag0");
    test::ereignisseabarbeiten();
    ASSERT_NE(sv(), nullptr);
    EXPECT_FALSE(meldungen.aufrufe.empty());
    svklicken("Schliessen");
    test::ereignisseabarbeiten();
    EXPECT_TRUE(fallbytes() == vorher);

    fenster().steuerung().monatklicken(2);
    fenster().steuerung().ebeneklicken(ebenereal);
    programm->zustand.stand.akteinstellungssatz.realgesperrt = 1;
    öffnen();
    const std::string real = fallbytes();
    svklicken("Übertrag0");
    test::ereignisseabarbeiten();
    ASSERT_NE(sv(), nullptr);
    EXPECT_NE(fenster().hinweis().find("REAL"), std::string::npos) << fenster().hinweis();
    svklicken("Schliessen");
    test::ereignisseabarbeiten();
    EXPECT_TRUE(fallbytes() == real);
}

TEST_F(Svfenstertest, MehrereJobsInDerGleitzoneFragenNachDemAssistenten) {
    // Two mini-jobs of 300 and 200 € without a main job: several jobs in the zone (KV 129 ...).
    const auto& w = programm->zustand.rechnung.zeilenauswahl;
    const auto bisher = w;
    // What the month is after the last line input, before the question.
    std::string dateienvorfrage;
    Monatsrechnung vorfrage;
    svfensterverbinden(*programm, [&](Zeileneingabe& e, int zeile, int option) {
        const Eingabeende ende = zeileneingabeverarbeiten(e, zeile, option);
        if (zeile == 26) {
            vorfrage = e.lauf.rechnung();
            dateienvorfrage = fallbytes();
        }
        return ende;
    });
    öffnen();
    svklicken("HBOpt12");
    eintippen("loh1", "300");
    eintippen("Mon1", "12");
    eintippen("Url1", "0");
    eintippen("Wei1", "0");
    eintippen("loh2", "200");
    eintippen("Mon2", "12");
    ASSERT_EQ(sv()->entscheidung().svergebnis.zelle(2, 37), 129)
        << sv()->blatt().monatslohn[0] << " " << sv()->blatt().monate[0] << " " << sv()->blatt().monatslohn[1]
        << " " << sv()->blatt().monate[1] << " " << sv()->entscheidung().monatsdurchschnitt[1];
    // The case has no pay in this month: lines 38 and 40 refuse their transition-zone options as a
    // choice in the option box would (OK each) and keep the options they had; line 37 takes KV 129
    // and line 39 its option 9.
    meldungen.antworten = {antwortok, antwortok, antwortnein};
    meldungen.aufrufe.clear();
    svklicken("Übertrag2");
    test::ereignisseabarbeiten();
    ASSERT_EQ(meldungen.aufrufe.size(), 3u) << meldungen.letztertext();
    EXPECT_EQ(meldungen.aufrufe[0].titel, "Bitte neu wählen");
    EXPECT_EQ(meldungen.aufrufe[1].titel, "Bitte neu wählen");
    EXPECT_EQ(meldungen.aufrufe.back().titel, "Assistent für die Gleitzonen-Berechnung aufrufen?");
    EXPECT_EQ(meldungen.aufrufe.back().knoepfe, Knoepfe::janein);
    EXPECT_EQ(w[37], 129);
    EXPECT_EQ(w[38], bisher[38]);
    EXPECT_EQ(w[39], 9);
    EXPECT_EQ(w[40], bisher[40]);
    // No changes nothing.
    EXPECT_EQ(w, vorfrage.zeilenauswahl);
    EXPECT_EQ(programm->zustand.rechnung.zeilenwerte, vorfrage.zeilenwerte);
    EXPECT_TRUE(fallbytes() == dateienvorfrage);

    // Yes runs icon 38: without the external program it says so.
    öffnen();
    meldungen.antworten = {antwortok, antwortok, antwortja};
    meldungen.aufrufe.clear();
    svklicken("Übertrag2");
    test::ereignisseabarbeiten();
    ASSERT_GE(meldungen.aufrufe.size(), 2u);
    EXPECT_EQ(meldungen.aufrufe.back().titel, "Noch zu installieren . . .");
}

} // namespace
} // namespace verdanto

namespace verdanto {
namespace {

// From the user's input to the stored month: a pay of 400 € in March 2019, no main job and a first
// mini-job of 400 € a month decided as a mini-job; its transfer stores the flat-rate tax and the
// mini-job options in March, the employee pays no wage tax and the employer the 2 % flat tax of
// § 40a Abs. 2 EStG on the pay liable to social insurance: 2 % of 400,00 € = 8,00 €.
TEST_F(Svfenstertest, MiniJobDurchDieMonatsrechnung) {
    fenster().steuerung().monatklicken(2);
    auto& t16 = element<ui::Textfeld>("t16");
    t16.setFocus();
    t16.selectAll();
    test::zeichentippen(t16, "400,00");
    test::tastesenden(t16, Qt::Key_Return);
    ASSERT_EQ(programm->zustand.rechnung.zeilenwerte[16], 40000) << meldungen.letztertext();
    // The pay is liable to wage tax and to social insurance (its L and S flags set): the flat tax is
    // levied on the pay for which the flat-rate pension contribution is owed.
    if (programm->zustand.rechnung.lstspalte[16 - 7] == 0) klicken("lst16");
    ASSERT_NE(programm->zustand.rechnung.lstspalte[16 - 7], 0);
    if (programm->zustand.rechnung.sozspalte[16 - 7] == 0) klicken("soz16");
    ASSERT_NE(programm->zustand.rechnung.sozspalte[16 - 7], 0);

    öffnen();
    svklicken("HBOpt12");
    eintippen("loh1", "400");
    eintippen("Url1", "0");
    eintippen("Wei1", "0");
    const Svvorschlag v = sv()->entscheidung().svergebnis;
    ASSERT_EQ(v.zelle(2, 36), 53);
    test::fotosichern(*sv(), "sozialversicherung_minijob");
    svklicken("Übertrag2");
    test::ereignisseabarbeiten();

    const auto& z = programm->zustand;
    const Monatssatz märz =
        test::satzausdatei<Monatssatz>(user() / falldateiname(2019, z.stand.arbeitsebene, 3), 1);
    EXPECT_EQ(märz.auswahlelement(33), 53);
    for (int zeile = 37; zeile <= 40; ++zeile)
        EXPECT_EQ(märz.auswahlelement(zeile), v.zelle(2, zeile)) << zeile;
    // A taxable pay of 400 € and no wage tax, surcharge or church tax for the employee.
    EXPECT_EQ(z.rechnung.zeilenwerte[27], 40000);
    for (const int zeile : {33, 35, 36}) {
        EXPECT_EQ(z.rechnung.zeilenwerte[static_cast<std::size_t>(zeile)], 0) << zeile;
        EXPECT_EQ(märz.werte[static_cast<std::size_t>(zeile)], 0) << zeile;
    }
    EXPECT_EQ(element<ui::Textfeld>("t33").inhalt(), "0,00");
    // The employer's flat tax.
    EXPECT_EQ(z.rechnung.monatsrechenwerte[4], 800);
    EXPECT_EQ(märz.rechenwerte[4], 800);
}

} // namespace
} // namespace verdanto
