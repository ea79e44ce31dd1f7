// The jubilee window in the whole program: opened by the toolbar command on a case of the user area,
// filled from the case's sheet or master data, driven by typing and clicking, and stored per case by
// "Schließen" only (Esc keeps the record, the close box asks).

#include "../programmtest.h"

#include "../../platform/fotos.h"
#include "../../platform/schirmlauf.h"

#include "app/assistants/jubilaeumsanbindung_fenster.h"
#include "app/assistants/urlaubsanbindung_fenster.h"
#include "app/ausstehendeziele.h"
#include "app/befehle_fenster.h"
#include "app/werkzeugbefehle.h"
#include "assistants/jubilee/jda_fenster.h"
#include "assistants/jubilee/jubilaeumsdatei.h"
#include "assistants/vacation/urlaubsber_fenster.h"
#include "basis/arbeitsjahresuhr.h"
#include "basis/textfeld.h"
#include "casefiles/jahresdateien.h"
#include "casefiles/stammsatz.h"
#include "platform/ui/bezeichnung.h"
#include "platform/ui/datumseingabe.h"
#include "platform/ui/kontrollkasten.h"
#include "platform/ui/tafel.h"
#include "platform/ui/textfeld.h"
#include "reports/preview/vorschaustarter_fenster.h"

#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>

#include <filesystem>

namespace verdanto {
namespace {

namespace fs = std::filesystem;

class Jubilaeumstest : public test::Programmtest {
protected:
    void SetUp() override {
        starten(true);
        stammdaten(1, "15.05.1960", "01.09.1985");
    }
    Programmzustand& z() { return programm->zustand; }
    fs::path jdadatei() { return z().stand.userpfad() / jdadateiname(z().stand.arbeitsjahr); }

    void stammdaten(int fall, const char* geburtstag, const char* eintritt) {
        Stammsatz s = satzholen<Stammsatz>(z().dateien.stamm(), fall);
        s.geburtsdatum = geburtstag;
        s.eintrittsdatum = eintritt;
        satzablegen(z().dateien.stamm(), fall, s);
    }
    void blattablegen(int fall, const Jubiläumssatz& satz) {
        jubiläumssatzschreiben(z().stand.userpfad(), z().stand.arbeitsjahr, fall, satz);
    }

    Jdafenster& öffnen() {
        fenster().befehle().ausführen(werkzeugbefehl(7, {}));
        test::ereignisseabarbeiten();
        Jdafenster* f = jubiläumsfenster(*programm);
        if (!f) throw std::runtime_error("kein Jubiläumsfenster: " + meldungen.letztertext());
        QApplication::setActiveWindow(f);
        return *f;
    }
    template <class T = QWidget> T& teil(Jdafenster& f, const QString& name) {
        T* e = f.findChild<T*>(name);
        if (!e) throw std::runtime_error("kein Element " + name.toStdString());
        return *e;
    }
    std::string datum(Jdafenster& f, int i) {
        return teil<ui::Datumseingabe>(f, QStringLiteral("Datum%1").arg(i)).inhalt();
    }
    std::string text(Jdafenster& f, const QString& name) {
        return teil<ui::Bezeichnung>(f, name).beschriftung();
    }
    std::string tafeltext(Jdafenster& f, const QString& name) {
        return teil<ui::Tafel>(f, name).beschriftung();
    }
    QWidget* fokus() { return QApplication::focusWidget(); }

    // Types a date as the user does: into the field, then Enter.
    void tippen(Jdafenster& f, int i, const QString& eingabe) {
        auto& d = teil<ui::Datumseingabe>(f, QStringLiteral("Datum%1").arg(i));
        d.setFocus(Qt::MouseFocusReason);
        d.selectAll();
        test::tastesenden(d, Qt::Key_Delete);
        test::zeichentippen(d, eingabe);
        test::tastesenden(d, Qt::Key_Return, QStringLiteral("\r"));
        test::ereignisseabarbeiten();
    }
    void drücken(Jdafenster& f, const QString& name) {
        klicken(teil(f, name));
        test::ereignisseabarbeiten();
    }
    void schließen(Jdafenster& f) {
        drücken(f, QStringLiteral("Schließen"));
        test::ereignisseabarbeiten();
    }
    std::string name() {
        return std::string(trimmen(programm->bildschirm.zeilen().zeilen.at(0).beschriftung));
    }
};

TEST_F(Jubilaeumstest, NeuesBlattAusDenStammdaten) {
    EXPECT_EQ(ausstehendesziel("JDA"), nullptr);
    Jdafenster& f = öffnen();
    EXPECT_TRUE(f.isVisible());
    EXPECT_TRUE(meldungen.aufrufe.empty()) << meldungen.letztertext();
    EXPECT_EQ(datum(f, 0), "15.05.1960");
    EXPECT_EQ(datum(f, 1), "01.09.1985");
    for (int k = 1; k <= 9; ++k) {
        EXPECT_TRUE(teil<ui::Kontrollkasten>(f, QStringLiteral("box%1").arg(k)).wert()) << k;
        EXPECT_EQ(text(f, QStringLiteral("Zähler%1").arg(k)), "60") << k;
        EXPECT_EQ(teil<ui::Textfeld>(f, QStringLiteral("Eingabe%1").arg(k)).inhalt(), "") << k;
    }
    // A zero record: the standard age of the master data's birthday, the jubilee mode.
    EXPECT_EQ(tafeltext(f, "Alter"), "66");
    EXPECT_EQ(tafeltext(f, "month"), "4");
    EXPECT_EQ(text(f, "Text13"), "Erreichen der Regelaltersgrenze mit Ablauf des");
    EXPECT_EQ(datum(f, 22), "14.09.2026");
    EXPECT_EQ(teil<ui::Datumseingabe>(f, "Ruhestandsbeginn").inhalt(), "01.10.2026");
    EXPECT_EQ(text(f, "Beginntext"), "Beginn des Ruhestands");
    // Counted up to the program's today, which lies in the working year.
    EXPECT_EQ(datum(f, 20), heutetext(Arbeitsjahresuhr(Systemuhr(), z().stand.arbeitsjahr)));
    EXPECT_EQ(f.blatt().modus(), 0);
    test::fotosichern(f, "jda_neu");
    for (int i = 26; i <= 28; ++i)
        EXPECT_FALSE(teil(f, QStringLiteral("Datum%1").arg(i)).isVisible()) << i;
    EXPECT_EQ(f.findChild<QWidget*>("ab6"), nullptr);
    EXPECT_EQ(f.findChild<QWidget*>("auf7"), nullptr);
    EXPECT_NE(f.findChild<QWidget*>("ab5"), nullptr);
    EXPECT_NE(f.findChild<QWidget*>("auf8"), nullptr);
}

TEST_F(Jubilaeumstest, GespeichertesBlattMitAbweichendenDaten) {
    Jubiläumssatz s{};
    s.daten[0] = "15.05.1960";
    s.daten[1] = "01.10.1985";
    s.daten[2] = "01.09.1980";
    s.daten[3] = "31.08.1985";
    s.bemerkungen[0] = "Stadt Beispielheim";
    s.merker[0] = -1;
    s.ruhestandsalter = 66;
    s.ruhestandsmonat = 4;
    blattablegen(1, s);
    Jdafenster& f = öffnen();
    ASSERT_EQ(meldungen.aufrufe.size(), 1u);
    EXPECT_EQ(meldungen.aufrufe[0].text.rfind("Der Einstellungstag wird nicht den Stammdaten", 0), 0u);
    EXPECT_EQ(datum(f, 1), "01.10.1985");
    EXPECT_EQ(teil<ui::Textfeld>(f, "Eingabe1").inhalt(), "Stadt Beispielheim");
    EXPECT_EQ(text(f, "Zähler1"), "42");
    EXPECT_FALSE(teil<ui::Kontrollkasten>(f, "box2").wert());
    EXPECT_EQ(tafeltext(f, "Jahr1"), "5");
    EXPECT_EQ(tafeltext(f, "Alter"), "66");
    EXPECT_EQ(tafeltext(f, "month"), "4");
}

TEST_F(Jubilaeumstest, BlattMitNurEinemDatumGiltAlsNeu) {
    Jubiläumssatz s{};
    s.daten[0] = "01.01.1970";
    s.daten[2] = "01.09.1980";
    s.merker[14] = 1;
    blattablegen(1, s);
    Jdafenster& f = öffnen();
    EXPECT_TRUE(meldungen.aufrufe.empty()) << meldungen.letztertext();
    EXPECT_EQ(datum(f, 0), "15.05.1960");
    EXPECT_EQ(datum(f, 2), "");
    EXPECT_EQ(f.blatt().modus(), 1); // the mode is taken all the same
}

TEST_F(Jubilaeumstest, ModusumschaltungUeberDieBeschriftungen) {
    Jdafenster& f = öffnen();
    const std::string jubiläum = "Wann erhält  " + name() + "  eine Jubiläumszuwendung?";
    const std::string beschäftigung = "Beschäftigungszeit von  " + name() + "  nach § 34 TVöD/TV-L";
    const QStringList kündigung{"Aufkleber", "Label10", "Label11", "Label12", "Termin", "Ziel"};
    EXPECT_EQ(f.beschriftung(), jubiläum);
    for (const QString& n : kündigung)
        EXPECT_FALSE(teil(f, n).isVisible()) << n.toStdString();
    const std::string termin = text(f, "Termin");

    drücken(f, "Label7");
    EXPECT_EQ(f.beschriftung(), beschäftigung);
    EXPECT_TRUE(teil<QAbstractButton>(f, "Opt1").isChecked());
    for (const QString& n : kündigung)
        EXPECT_TRUE(teil(f, n).isVisible()) << n.toStdString();
    EXPECT_EQ(text(f, "Termin"), termin);
    EXPECT_FALSE(termin.empty());

    drücken(f, "Label4");
    EXPECT_EQ(f.beschriftung(), jubiläum);
    for (const QString& n : kündigung)
        EXPECT_FALSE(teil(f, n).isVisible()) << n.toStdString();
    EXPECT_EQ(datum(f, 0), "15.05.1960");
    EXPECT_EQ(datum(f, 1), "01.09.1985");
}

TEST_F(Jubilaeumstest, EnterFuehrtDurchDasBlatt) {
    stammdaten(1, "", "");
    Jdafenster& f = öffnen();
    // No birthday, no retirement age: nothing shown, nothing to step.
    EXPECT_EQ(tafeltext(f, "Alter"), "");
    EXPECT_EQ(tafeltext(f, "month"), "");
    for (const char* knopf : {"Altern", "jünger", "mehr", "weniger"})
        EXPECT_FALSE(teil(f, knopf).isEnabled()) << knopf;
    EXPECT_EQ(text(f, "Text13"), "Vorauss. Erreichen der Regelaltersgrenze");
    tippen(f, 0, "15.05.1960");
    for (const char* knopf : {"Altern", "jünger", "mehr", "weniger"})
        EXPECT_TRUE(teil(f, knopf).isEnabled()) << knopf;
    EXPECT_EQ(fokus(), &teil(f, "Datum1"));
    EXPECT_EQ(tafeltext(f, "Alter"), "66"); // born 1960: 66 years and 4 months
    EXPECT_EQ(tafeltext(f, "month"), "4");
    tippen(f, 1, "01.09.1985");
    EXPECT_EQ(fokus(), &teil(f, "Datum2"));
    tippen(f, 2, "01.09.1980");
    EXPECT_EQ(fokus(), &teil(f, "Datum3"));
    tippen(f, 3, "31.08.1985");
    EXPECT_EQ(fokus(), &teil(f, "Eingabe1"));
    EXPECT_EQ(tafeltext(f, "Jahr1"), "5");
    EXPECT_EQ(tafeltext(f, "Jahr10"), "5");

    auto& e3 = teil<ui::Textfeld>(f, "Eingabe3");
    e3.setFocus(Qt::MouseFocusReason);
    test::tastesenden(e3, Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(fokus(), &teil(f, "Datum8"));
    auto& e9 = teil<ui::Textfeld>(f, "Eingabe9");
    e9.setFocus(Qt::MouseFocusReason);
    test::tastesenden(e9, Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(fokus(), &e9);
}

TEST_F(Jubilaeumstest, AltersknoepfeLaufenRund) {
    Jdafenster& f = öffnen();
    const auto stellen = [&](int jahre, int monate) {
        while (f.blatt().ruhestandsjahre() != jahre)
            drücken(f, "Altern");
        while (f.blatt().ruhestandsmonate() != monate)
            drücken(f, "mehr");
    };
    stellen(70, 11);
    EXPECT_EQ(datum(f, 22), "14.04.2031");
    EXPECT_EQ(text(f, "Text13"), "Erreichen der Altersgrenze mit Ablauf des");
    drücken(f, "Altern");
    EXPECT_EQ(tafeltext(f, "Alter"), "55");
    EXPECT_EQ(datum(f, 22), "14.04.2016");
    EXPECT_EQ(teil<ui::Datumseingabe>(f, "Ruhestandsbeginn").inhalt(), "01.05.2016");
    drücken(f, "jünger");
    EXPECT_EQ(tafeltext(f, "Alter"), "70");
    drücken(f, "mehr");
    EXPECT_EQ(tafeltext(f, "month"), "0");
    EXPECT_EQ(tafeltext(f, "Alter"), "70");
    EXPECT_EQ(datum(f, 22), "14.05.2030");
    drücken(f, "weniger");
    EXPECT_EQ(tafeltext(f, "month"), "11");
    EXPECT_EQ(tafeltext(f, "Alter"), "70");
    // Service from 01.09.1985: the 40-year jubilee on 01.09.2025 falls after retirement at 55.
    stellen(55, 0);
    EXPECT_TRUE(teil(f, "Text6").isVisible());
    EXPECT_FALSE(teil(f, "Text5").isVisible());
    stellen(66, 0);
    EXPECT_FALSE(teil(f, "Text6").isVisible());
    EXPECT_TRUE(teil(f, "Text7").isVisible());
}

TEST_F(Jubilaeumstest, ZeilenVerschieben) {
    Jdafenster& f = öffnen();
    tippen(f, 10, "01.01.1978");
    tippen(f, 11, "31.12.1978");
    klicken(teil(f, "box6"));
    test::ereignisseabarbeiten();
    ASSERT_FALSE(teil<ui::Kontrollkasten>(f, "box6").wert());
    EXPECT_EQ(tafeltext(f, "Jahr6"), "");
    const std::string summe = tafeltext(f, "Jahr12");
    drücken(f, "ab5");
    EXPECT_EQ(datum(f, 12), "01.01.1978");
    EXPECT_EQ(datum(f, 10), "");
    EXPECT_TRUE(teil<ui::Kontrollkasten>(f, "box6").wert());
    EXPECT_FALSE(teil<ui::Kontrollkasten>(f, "box5").wert());
    EXPECT_EQ(tafeltext(f, "Jahr6"), "1");
    EXPECT_EQ(tafeltext(f, "Jahr12"), summe);
    drücken(f, "auf6");
    EXPECT_EQ(datum(f, 10), "01.01.1978");
    EXPECT_EQ(datum(f, 11), "31.12.1978");
    EXPECT_TRUE(teil<ui::Kontrollkasten>(f, "box5").wert());
    EXPECT_FALSE(teil<ui::Kontrollkasten>(f, "box6").wert());
    EXPECT_EQ(tafeltext(f, "Jahr5"), "1");
    EXPECT_EQ(tafeltext(f, "Tage6"), "0");
    EXPECT_EQ(tafeltext(f, "Jahr6"), "0");
    EXPECT_EQ(tafeltext(f, "Jahr12"), summe);
}

TEST_F(Jubilaeumstest, BemerkungHoechstensSechzigZeichen) {
    Jdafenster& f = öffnen();
    auto& e = teil<ui::Textfeld>(f, "Eingabe2");
    e.setFocus(Qt::MouseFocusReason);
    test::zeichentippen(e, QString(60, QChar('x')));
    EXPECT_EQ(text(f, "Zähler2"), "0");
    test::zeichentippen(e, "y");
    EXPECT_EQ(e.inhalt(), std::string(60, 'x'));
    test::tastesenden(e, Qt::Key_Backspace);
    EXPECT_EQ(e.inhalt(), std::string(59, 'x'));
    EXPECT_EQ(text(f, "Zähler2"), "1");
    test::zeichentippen(e, " ");
    EXPECT_EQ(text(f, "Zähler2"), "1"); // blanks at the end do not count
    test::tastesenden(e, Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(fokus(), &teil(f, "Datum6"));
}

TEST_F(Jubilaeumstest, SchliessenSpeichertEscNicht) {
    Jdafenster& f = öffnen();
    tippen(f, 2, "01.09.1980");
    tippen(f, 3, "31.08.1985");
    test::zeichentippen(teil(f, "Eingabe1"), "Stadt Beispielheim");
    drücken(f, "Label7");
    drücken(f, "Altern");
    schließen(f);
    EXPECT_EQ(jubiläumsfenster(*programm), nullptr);

    Jdafenster& g = öffnen();
    EXPECT_EQ(datum(g, 2), "01.09.1980");
    EXPECT_EQ(teil<ui::Textfeld>(g, "Eingabe1").inhalt(), "Stadt Beispielheim");
    EXPECT_EQ(g.blatt().modus(), 1);
    EXPECT_TRUE(teil(g, "Aufkleber").isVisible());
    EXPECT_EQ(tafeltext(g, "Alter"), "67");

    // Esc after changes: the record file stays byte for byte; the keyboard mode starts afresh.
    const std::string vorher = test::Testordner::inhalt(jdadatei());
    tippen(g, 4, "01.01.1981");
    drücken(g, "Label4");
    for (char c : std::string("A1"))
        test::tastesenden(fenster(), QChar(c).toUpper().unicode(), QString(QChar(c)));
    ASSERT_NE(fenster().befehle().tastenmodus().stufe(), 0);
    test::tastesenden(g, Qt::Key_Escape, QStringLiteral("\x1b"));
    test::ereignisseabarbeiten();
    EXPECT_EQ(jubiläumsfenster(*programm), nullptr);
    EXPECT_EQ(test::Testordner::inhalt(jdadatei()), vorher);
    EXPECT_EQ(fenster().befehle().tastenmodus().stufe(), 0);
    EXPECT_EQ(element<ui::Bezeichnung>("Tastenstand").beschriftung(), "");
}

TEST_F(Jubilaeumstest, SchliesskastenFragtNachAenderungen) {
    // Unchanged: no question, nothing written.
    Jdafenster& f = öffnen();
    f.close();
    test::ereignisseabarbeiten();
    EXPECT_TRUE(meldungen.aufrufe.empty()) << meldungen.letztertext();
    EXPECT_FALSE(fs::exists(jdadatei()) && !test::Testordner::inhalt(jdadatei()).empty());

    // Nein discards.
    Jdafenster& g = öffnen();
    tippen(g, 2, "01.09.1980");
    meldungen.antworten.push_back(antwortnein);
    g.close();
    test::ereignisseabarbeiten();
    ASSERT_EQ(meldungen.aufrufe.size(), 1u);
    EXPECT_EQ(meldungen.aufrufe[0].text, "Sollen die Änderungen gespeichert werden?");
    EXPECT_EQ(meldungen.aufrufe[0].titel, "Jubiläumsdienstalter");
    EXPECT_EQ(meldungen.aufrufe[0].knoepfe, Knoepfe::janein);
    EXPECT_FALSE(fs::exists(jdadatei()));

    // Ja stores.
    Jdafenster& h = öffnen();
    tippen(h, 2, "01.09.1980");
    meldungen.antworten.push_back(antwortja);
    h.close();
    test::ereignisseabarbeiten();
    EXPECT_EQ(jubiläumssatzlesen(z().stand.userpfad(), z().stand.arbeitsjahr, 1).daten[2], "01.09.1980");
}

TEST_F(Jubilaeumstest, FallwechselAendertNurDenEigenenSatz) {
    fenster().tablettseitezeigen(61);
    QWidget* neu = offeneseite().findChild<QWidget*>("SSCommand4"); // ten new cases
    ASSERT_NE(neu, nullptr);
    klicken(*neu);
    programm->tablett.anzeige().schliessen();
    test::ereignisseabarbeiten();
    ASSERT_GE(z().stand.fallanzahl, 3);
    fenster().steuerung().fallnummergeändert("1");
    test::ereignisseabarbeiten();
    stammdaten(2, "01.02.1970", "01.08.1990");
    Jubiläumssatz drei{};
    drei.daten[0] = "03.03.1963";
    drei.daten[1] = "01.04.1988";
    blattablegen(3, drei);
    const std::string vorher = test::Testordner::inhalt(jdadatei());

    Jdafenster& f = öffnen();
    QPointer<Jdafenster> zeiger(&f);
    tippen(f, 2, "01.09.1980");
    fenster().steuerung().fallnummergeändert("2");
    test::ereignisseabarbeiten();
    ASSERT_TRUE(zeiger && !zeiger->istentladen());
    EXPECT_EQ(z().stand.fallnummer, 2);
    // Opening again brings the same window to the front, still on case 1.
    EXPECT_EQ(&öffnen(), zeiger.data());
    EXPECT_EQ(zeiger->umgebung().fall, 1);
    schließen(*zeiger);

    const std::string nachher = test::Testordner::inhalt(jdadatei());
    constexpr std::size_t l = Jubiläumssatz::satzlaenge;
    ASSERT_GE(nachher.size(), 3 * l);
    EXPECT_NE(nachher.substr(0, l), vorher.substr(0, l));
    EXPECT_EQ(nachher.substr(l), vorher.substr(l)) << "the records of cases 2 and 3 stay";
    EXPECT_EQ(jubiläumssatzlesen(z().stand.userpfad(), z().stand.arbeitsjahr, 1).daten[2], "01.09.1980");
    EXPECT_TRUE(trimmen(jubiläumssatzlesen(z().stand.userpfad(), z().stand.arbeitsjahr, 2).daten[0]).empty());
}

TEST_F(Jubilaeumstest, TextseitenUndLinks) {
    std::vector<Linkanfrage> links;
    fenster().befehle().befehlsregister().eintragen(linkrouterziel,
                                                    [&links](const Befehl& b) { links.push_back(b.link); });
    z().rechnung.zeilenauswahl[4] = 29;
    z().rechnung.ostgebiet = 0;
    Jdafenster& f = öffnen();
    drücken(f, "Hilfetexte");
    drücken(f, "Label7");
    drücken(f, "Hilfetexte");
    drücken(f, "SSCommand2");
    drücken(f, "Hilfe");
    drücken(f, "SSCommand1");
    ASSERT_EQ(links.size(), 5u);
    EXPECT_EQ(links[0], (Linkanfrage{"134", "", 637}));
    EXPECT_EQ(links[1], (Linkanfrage{"134", "", 862}));
    EXPECT_EQ(links[2], (Linkanfrage{"000", "www.gesetze-im-internet.de/bgb/__622.html", 0}));
    EXPECT_EQ(links[3].linkcode, "000");
    EXPECT_EQ(links[4].linkcode, "310");
    schließen(f);

    z().rechnung.ostgebiet = 1;
    Jdafenster& g = öffnen();
    drücken(g, "Hilfetexte"); // opens in the stored period-of-employment mode
    EXPECT_EQ(links.back(), (Linkanfrage{"134", "", 863}));
    drücken(g, "Label4");
    drücken(g, "Hilfetexte");
    EXPECT_EQ(links.back(), (Linkanfrage{"134", "", 638}));
    schließen(g);
}

// Through the real router: the pages that do not exist say so, § 622 BGB opens on the law portal.
TEST_F(Jubilaeumstest, RouterMeldetFehlendeSeiten) {
    z().rechnung.zeilenauswahl[4] = 8;
    Jdafenster& f = öffnen();
    for (const char* knopf : {"Hilfetexte", "Hilfe", "SSCommand1"}) {
        meldungen.aufrufe.clear();
        drücken(f, knopf);
        ASSERT_EQ(meldungen.aufrufe.size(), 1u) << knopf;
        EXPECT_NE(meldungen.aufrufe[0].text.find("Sorry, die Internetseite ist noch nicht fertig"),
                  std::string::npos)
            << knopf;
    }
    EXPECT_TRUE(geöffneteseiten.empty());
    drücken(f, "SSCommand2");
    ASSERT_EQ(geöffneteseiten.size(), 1u);
    EXPECT_NE(geöffneteseiten[0].find("gesetze-im-internet.de/bgb/__622.html"), std::string::npos);
    // The letter button prints the sheet shown in the preview.
    meldungen.aufrufe.clear();
    drücken(f, "Drucken");
    EXPECT_TRUE(meldungen.aufrufe.empty()) << meldungen.letztertext();
    EXPECT_NE(programm->vorschau().vorschau(), nullptr);
}

// One birthday per case: the one typed into the jubilee window goes into the master data at once
// (the record changes in its birthday only), and the vacation sheet opened next takes it without
// asking for it again.
TEST_F(Jubilaeumstest, GeburtstagGehtInDieStammdatenUndZumUrlaubsblatt) {
    stammdaten(1, "", "01.09.1985");
    // The case shown works on its master record in memory, as read from the file.
    z().rechnung.aktstammsatz = satzholen<Stammsatz>(z().dateien.stamm(), 1);
    const Stammsatz vorher = satzholen<Stammsatz>(z().dateien.stamm(), 1);
    Jdafenster& f = öffnen();
    tippen(f, 0, "15.05.1960");
    EXPECT_TRUE(meldungen.aufrufe.empty()) << meldungen.letztertext();
    Stammsatz erwartet = vorher;
    erwartet.geburtsdatum = "15.05.1960";
    const Satzpuffer gespeichert = satzbilden(satzholen<Stammsatz>(z().dateien.stamm(), 1));
    EXPECT_TRUE(std::ranges::equal(gespeichert.bytes(), satzbilden(erwartet).bytes()));
    EXPECT_EQ(z().rechnung.aktstammsatz.geburtsdatum.str(), "15.05.1960");

    // The jubilee window stays open; the vacation sheet needs no detour through the master data.
    fenster().befehle().werkzeugklicken(14);
    test::ereignisseabarbeiten();
    EXPECT_TRUE(meldungen.aufrufe.empty()) << meldungen.letztertext();
    Urlaubsberfenster* u = urlaubsfenster(*programm);
    ASSERT_NE(u, nullptr);
    EXPECT_EQ(u->findChild<ui::Bezeichnung*>("url0")->beschriftung(), "15.05.1960");
    u->close();
    test::ereignisseabarbeiten();
}

// A date that is none is refused, naming the field and the dates it takes; the field keeps its date,
// the sheet and the master data stay as they were.
TEST_F(Jubilaeumstest, UnmoeglichesDatumWirdMitMeldungAbgewiesen) {
    Jdafenster& f = öffnen();
    const Jubiläumssatz blatt = f.blatt().satzbilden();
    const Satzpuffer stammvorher = satzbilden(satzholen<Stammsatz>(z().dateien.stamm(), 1));
    for (const auto& [feld, eingabe, name] :
         {std::tuple{0, "31.02.1990", "Geburtstag"},
          std::tuple{1, "31.04.1985", "Tag, ab dem Dienstbezüge zustehen"}}) {
        meldungen.aufrufe.clear();
        tippen(f, feld, eingabe);
        ASSERT_EQ(meldungen.aufrufe.size(), 1u) << eingabe;
        EXPECT_EQ(meldungen.aufrufe[0].text, std::string("„") + eingabe + "“ ist im Feld „" + name +
                                                 "“ kein gültiges Datum. Zulässig sind Daten vom 01.01.1930 "
                                                 "bis 31.12.2020 in der Form TT.MM.JJJJ. Das Feld behält "
                                                 "seinen bisherigen Wert.");
        EXPECT_EQ(meldungen.aufrufe[0].titel, "Eingabe nicht übernommen");
    }
    EXPECT_EQ(datum(f, 0), "15.05.1960");
    EXPECT_EQ(datum(f, 1), "01.09.1985");
    EXPECT_EQ(f.blatt().satzbilden(), blatt);
    // Leaving the field with an impossible date says the same and keeps the date too.
    auto& d = teil<ui::Datumseingabe>(f, "Datum0");
    d.setFocus(Qt::MouseFocusReason);
    d.selectAll();
    test::tastesenden(d, Qt::Key_Delete);
    test::zeichentippen(d, "30.02.1961");
    meldungen.aufrufe.clear();
    teil<ui::Datumseingabe>(f, "Datum2").setFocus(Qt::TabFocusReason);
    test::ereignisseabarbeiten();
    ASSERT_EQ(meldungen.aufrufe.size(), 1u);
    EXPECT_NE(meldungen.aufrufe[0].text.find("„30.02.1961“ ist im Feld „Geburtstag“"), std::string::npos);
    EXPECT_EQ(datum(f, 0), "15.05.1960");
    EXPECT_TRUE(std::ranges::equal(satzbilden(satzholen<Stammsatz>(z().dateien.stamm(), 1)).bytes(),
                                   stammvorher.bytes()));
}

} // namespace
} // namespace verdanto

namespace verdanto {
namespace {

// Messages as the window system shows them: closing the box hands the activation to the main
// window unless the program brings its own window to the front again.
class AktivierendeMeldungen : public SkriptMeldungen {
public:
    QWidget* hauptfenster = nullptr;

protected:
    int zeigemeldung(const std::string& text, Knoepfe knoepfe, Symbol symbol, const std::string& titel,
                     Vorgabe vorgabe) override {
        const int antwort = SkriptMeldungen::zeigemeldung(text, knoepfe, symbol, titel, vorgabe);
        if (hauptfenster) QApplication::setActiveWindow(hauptfenster);
        return antwort;
    }
};

// The sheet opens as tall as its content wants, up to the free height of the screen: on a laptop's
// screen it shows whole in height or fills that height and scrolls, on a large screen it shows whole.
TEST_F(Jubilaeumstest, OeffnetSoHochWieSeinInhaltBisZumSchirmrand) {
    const char* name = "Jubilaeumstest.OeffnetSoHochWieSeinInhaltBisZumSchirmrand";
    const bool laptop = test::schirmhat(test::laptopschirm);
    if (!laptop && !test::schirmhat(test::großerschirm)) {
        test::aufschirmwiederholen(ordner.pfad(), name, test::laptopschirm);
        test::aufschirmwiederholen(ordner.pfad(), name, test::großerschirm);
        return;
    }
    fenster().show();
    test::ereignisseabarbeiten();
    Jdafenster& f = öffnen();
    test::ereignisseabarbeiten();
    const QRect schirm = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect rahmen = f.frameGeometry();
    EXPECT_TRUE(schirm.contains(rahmen)) << rahmen.y() << " " << rahmen.height();
    auto& bereich = teil<QScrollArea>(f, QStringLiteral("Rollbereich"));
    const int überstand = bereich.verticalScrollBar()->maximum();
    if (laptop) {
        // Wider than a laptop's screen, it scrolls sideways there; in height it shows whole or takes
        // the screen's whole height.
        EXPECT_TRUE(überstand == 0 || rahmen.height() == schirm.height())
            << rahmen.height() << " " << überstand;
    } else {
        EXPECT_EQ(überstand, 0) << "a large screen shows the sheet whole: " << rahmen.height();
        EXPECT_EQ(bereich.horizontalScrollBar()->maximum(), 0);
    }
    test::fotosichern(f, laptop ? "jda_laptop" : "jda_grosser_schirm");
}

class JubilaeumsmeldungTest : public test::Programmtest {
protected:
    AktivierendeMeldungen aktivierend;
};

// "Dienstzeit" without a start of service says so and leaves the jubilee window in front.
TEST_F(JubilaeumsmeldungTest, FensterBleibtNachDerMeldungVorn) {
    ASSERT_NO_FATAL_FAILURE(starten(true, &aktivierend));
    aktivierend.hauptfenster = &fenster();
    fenster().show();
    fenster().befehle().ausführen(werkzeugbefehl(7, {}));
    test::ereignisseabarbeiten();
    Jdafenster* f = jubiläumsfenster(*programm);
    ASSERT_NE(f, nullptr) << aktivierend.letztertext();
    QApplication::setActiveWindow(f);
    test::ereignisseabarbeiten();
    aktivierend.aufrufe.clear();
    klicken(*f->findChild<QWidget*>(QStringLiteral("DruckBeschäftigung")));
    test::ereignisseabarbeiten();
    ASSERT_EQ(aktivierend.aufrufe.size(), 1u);
    EXPECT_EQ(aktivierend.aufrufe[0].text, "Bitte vorher Daten eingeben");
    EXPECT_EQ(QApplication::activeWindow(), f);
}

} // namespace
} // namespace verdanto
