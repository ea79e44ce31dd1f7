// The step run-time window in the real program: the icon of line 6 opens it on a federal civil
// servant in March; the start of step 1 is typed as a user types it; "nach Zeile 6" hands the start
// to line 6 as a typed date and sets line 1; a change of the group, a switch of the month and Esc
// close it.

#include "../hauptfenstertest.h"
#include "../pdfhilfen.h"

#include "app/befehle_fenster.h"
#include "assistants/servicetime/erfahrungszeiten_fenster.h"
#include "assistants/servicetime/stufenlaufzeit_fenster.h"
#include "assistants/servicetime/vordienstzeiten_fenster.h"
#include "basis/textfeld.h"
#include "casefiles/fallverwaltung.h"
#include "platform/druck/druckerflaeche.h"
#include "platform/ui/befehlsknopf.h"
#include "platform/ui/bezeichnung.h"
#include "platform/ui/gitter.h"
#include "platform/ui/kontrollkasten.h"
#include "platform/ui/optionsknopf.h"
#include "platform/ui/textfeld.h"
#include "reports/preview/druckvorschau_fenster.h"
#include "reports/preview/vorschaustarter_fenster.h"

#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QScreen>

#include <iterator>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>

namespace verdanto {
namespace {

namespace fs = std::filesystem;

class Stufenlaufzeittest : public test::Hauptfenstertest {
protected:
    // A federal civil servant (pay order A, group index 5) in step 4, March.
    void bundesbeamter() {
        drücken("Mon2");
        fallsetzen({{2, 3}, {4, 0}, {5, 5}, {7, 3}});
        m().aktmonatssatz.dienstalterdatum = std::string(10, ' '); // no start given before
    }
    Stufenlaufzeitfenster* assistent() {
        test::ereignisseabarbeiten();
        for (auto* w : fenster().findChildren<QWidget*>("Stufenlaufzeit"))
            if (auto* f = dynamic_cast<Stufenlaufzeitfenster*>(w); f && !f->istentladen() && f->isVisible())
                return f;
        return nullptr;
    }
    Stufenlaufzeitfenster& öffnen() {
        fenster().befehle().iconklicken(1);
        Stufenlaufzeitfenster* f = assistent();
        if (!f) throw std::runtime_error("Stufenlaufzeit nicht offen: " + meldungen.letztertext());
        return *f;
    }
    template <class T = ui::Bezeichnung> T& teil(Stufenlaufzeitfenster& f, const std::string& name) {
        T* e = f.findChild<T*>(QString::fromStdString(name));
        if (!e) throw std::runtime_error("kein Element " + name);
        return *e;
    }
    // The prior-service window, opened with "ermitteln".
    Vordienstzeitenfenster* vdz() {
        test::ereignisseabarbeiten();
        for (auto* w : fenster().findChildren<Vordienstzeitenfenster*>("VDZ"))
            if (!w->istentladen()) return w;
        return nullptr;
    }
    Vordienstzeitenfenster& ermitteln(Stufenlaufzeitfenster& f) {
        drücken(teil<ui::Befehlsknopf>(f, "Ermitteln"));
        Vordienstzeitenfenster* v = vdz();
        if (!v || !v->isVisible()) throw std::runtime_error("VDZ nicht offen: " + meldungen.letztertext());
        return *v;
    }
    // Ten new cases from dialog page 61, then case 2 shown.
    void zweiterfall() {
        fenster().tablettseitezeigen(61);
        QWidget* neu = offeneseite().findChild<QWidget*>("SSCommand4");
        ASSERT_NE(neu, nullptr);
        klicken(*neu);
        programm->tablett.anzeige().schliessen();
        test::ereignisseabarbeiten();
        ASSERT_GE(z().stand.fallanzahl, 2);
        fenster().steuerung().fallnummergeändert("2");
    }
    std::filesystem::path edzdatei() { return z().stand.userpfad() / "EDZ.ttt"; }
    std::string edzsatz(int fall) {
        const std::string alles = test::Testordner::inhalt(edzdatei());
        const auto anfang = static_cast<std::size_t>(fall - 1) * 819;
        return alles.size() >= anfang + 819 ? alles.substr(anfang, 819) : std::string();
    }
    // The two periods of the worked example: 2 years, and 1 month 20 days at 50 %.
    void beispiel(Vordienstzeitenfenster& v) {
        eingeben(v, "von0", "01.04.2014");
        eingeben(v, "bis0", "31.03.2016");
        eingeben(v, "von1", "01.05.2016");
        eingeben(v, "bis1", "20.06.2016");
        eingeben(v, "Prozent1", "50");
    }
    // The experience-period window, opened with "Erfahrungszeiten" in the prior-service window.
    Erfahrungszeitenfenster* edz() {
        test::ereignisseabarbeiten();
        for (auto* w : fenster().findChildren<Erfahrungszeitenfenster*>("EDZeit"))
            if (!w->istentladen()) return w;
        return nullptr;
    }
    Erfahrungszeitenfenster& erfahrungszeiten(Vordienstzeitenfenster& v) {
        drücken(*v.findChild<ui::Befehlsknopf*>("Erfahrungszeiten"));
        Erfahrungszeitenfenster* e = edz();
        if (!e || !e->isVisible()) throw std::runtime_error("EDZeit nicht offen: " + meldungen.letztertext());
        return *e;
    }
    // Typed into a box of a window of the assistant and closed with Enter, or left with Tab.
    void eingeben(QWidget& w, const std::string& name, const std::string& eingabe, bool enter = true) {
        auto* feld = w.findChild<ui::Textfeld*>(QString::fromStdString(name));
        if (!feld) throw std::runtime_error("kein Element " + name);
        feld->setFocus();
        feld->selectAll();
        test::tastesenden(*feld, Qt::Key_Backspace);
        test::zeichentippen(*feld, QString::fromStdString(eingabe));
        if (enter)
            test::tastesenden(*feld, Qt::Key_Return, QStringLiteral("\r"));
        else
            test::tastesenden(*feld, Qt::Key_Tab, QStringLiteral("\t"));
        test::ereignisseabarbeiten();
    }
    std::string beschriftung(QWidget& w, const std::string& name) {
        auto* b = w.findChild<ui::Bezeichnung*>(QString::fromStdString(name));
        return b ? b->beschriftung() : "kein Element " + name;
    }
    std::string inhalt(QWidget& w, const std::string& name) {
        auto* t = w.findChild<ui::Textfeld*>(QString::fromStdString(name));
        return t ? t->inhalt() : "kein Element " + name;
    }
    std::string text(Stufenlaufzeitfenster& f, const std::string& name) {
        return teil(f, name).beschriftung();
    }
    void tippen(Stufenlaufzeitfenster& f, const std::string& name, const std::string& eingabe) {
        auto& feld = teil<ui::Textfeld>(f, name);
        feld.setFocus();
        feld.selectAll();
        test::tastesenden(feld, Qt::Key_Backspace);
        test::zeichentippen(feld, QString::fromStdString(eingabe));
        test::ereignisseabarbeiten();
    }
};

TEST_F(Stufenlaufzeittest, BundesbeamterZeigtAchtStufen) {
    bundesbeamter();
    Stufenlaufzeitfenster& f = öffnen();
    EXPECT_EQ(f.beschriftung(), "Hier ermitteln Sie für Zeile 6 den Beginn der Stufenlaufzeit");
    // Group index 5: 24, 36, 36, 36, 48, 48, 48 months, step 8 the final step.
    const std::vector<std::string> laufzeiten = {"24", "36", "36", "36", "48", "48", "48", "Endstufe"};
    for (int i = 1; i <= 8; ++i) {
        EXPECT_EQ(text(f, "Normal" + std::to_string(i)), laufzeiten[static_cast<std::size_t>(i - 1)]) << i;
        EXPECT_TRUE(teil(f, "Datumab" + std::to_string(i)).isVisible()) << i;
    }
    for (int i = 9; i <= 12; ++i)
        for (const char* stamm : {"Stufe", "Normal", "Datumab", "neu"})
            EXPECT_FALSE(teil(f, stamm + std::to_string(i)).isVisible()) << stamm << i;
    // Step 4 entered in the calculation month: step 1 began 96 months before 01.03.
    EXPECT_EQ(text(f, "Datumab0"), "01.03." + std::to_string(z().stand.arbeitsjahr));
    EXPECT_EQ(teil<ui::Textfeld>(f, "BDAdatum").inhalt(),
              "01.03." + std::to_string(z().stand.arbeitsjahr - 8));
    EXPECT_EQ(text(f, "Datumab4"), "01.03." + std::to_string(z().stand.arbeitsjahr));
    EXPECT_EQ(teil(f, "Datumab4").hintergrundfarbe(), rgbfarbe(255, 255, 0));
    EXPECT_EQ(teil(f, "Datumab3").hintergrundfarbe(), rgbfarbe(255, 255, 255));
    EXPECT_EQ(text(f, "Leistung"), "0,00");
    EXPECT_EQ(text(f, "Beginn"), teil<ui::Textfeld>(f, "BDAdatum").inhalt());

    // A picture to look at when a folder is named for it.
    const char* fotos = std::getenv("VERDANTO_FOTOORDNER");
    if (fotos) f.grab().save(QString::fromStdString(std::string(fotos) + "/stufenlaufzeit_bund.png"));
    tippen(f, "Monate", "-12");
    if (fotos) f.grab().save(QString::fromStdString(std::string(fotos) + "/stufenlaufzeit_bund_minus12.png"));
    EXPECT_EQ(text(f, "neu1"), "01.03." + std::to_string(z().stand.arbeitsjahr - 9));
    EXPECT_NE(text(f, "Leistung"), "0,00");
}

TEST_F(Stufenlaufzeittest, EingangsamtInBadenWuerttemberg) {
    drücken("Mon2");
    fallsetzen({{2, 0}, {4, 0}, {5, 9}, {7, 3}});
    m().aktmonatssatz.dienstalterdatum = std::string(10, ' ');
    Stufenlaufzeitfenster& f = öffnen();
    EXPECT_EQ(f.tabelle().endstufe, 11);
    EXPECT_NE(text(f, "Eingangsamt")
                  .find("das Eingangsamt, beginnt die Stufenlaufzeit 24 Monate vor der "
                        "Einstellung. Anfangsstufe ist dann Stufe 2."),
              std::string::npos);
    EXPECT_EQ(text(f, "Normal11"), "Endstufe");
    EXPECT_FALSE(teil(f, "Stufe12").isVisible());
    if (const char* fotos = std::getenv("VERDANTO_FOTOORDNER"))
        f.grab().save(QString::fromStdString(std::string(fotos) + "/stufenlaufzeit_bw.png"));
}

TEST_F(Stufenlaufzeittest, BeginnWirdGetipptUndGeprueft) {
    bundesbeamter();
    Stufenlaufzeitfenster& f = öffnen();
    // A start in 2017 is taken, and its day stays in every step date.
    tippen(f, "BDAdatum", "15.03.2017");
    EXPECT_EQ(text(f, "Datumab1"), "15.03.2017");
    EXPECT_EQ(text(f, "Datumab2"), "15.03.2019");
    EXPECT_EQ(text(f, "neu1"), "15.03.2017");
    // 31 February is no date: the table stays as it was.
    tippen(f, "BDAdatum", "31.02.2016");
    EXPECT_EQ(teil<ui::Textfeld>(f, "BDAdatum").inhalt(), "31.02.2016");
    EXPECT_EQ(text(f, "Datumab1"), "15.03.2017");
    // An extension beyond the run time up to the marked step is cut back to it.
    tippen(f, "BDAdatum", "01.03.2011");
    tippen(f, "Monate", "200");
    EXPECT_EQ(teil<ui::Textfeld>(f, "Monate").inhalt(), "96");
    EXPECT_EQ(text(f, "neu1"), "01.03.2019");
}

// A start of step 1 that is no date is refused when it is confirmed (Enter, leaving the field, the
// transfer) with the message of the other date fields; the field shows the start it had and the
// transfer writes nothing. A date written with other separators is taken as "TT.MM.JJJJ".
TEST_F(Stufenlaufzeittest, UnmoeglichesDatumWirdMitMeldungAbgelehnt) {
    bundesbeamter();
    Stufenlaufzeitfenster& f = öffnen();
    const std::string anfang = teil<ui::Textfeld>(f, "BDAdatum").inhalt();
    const struct {
        const char* eingabe;
        const char* feld; // what the field shows afterwards ("" the start it had)
    } fälle[] = {
        {"31.02.2019", ""},
        {"29.02.2019", ""},
        {"31.04.2016", ""},
        {"00.05.2016", ""},
        {"01.13.2016", ""},
        {"01.01.1949", ""},
        {"1.7.2012", ""},
        {"01.01.2021", ""},
        {"abc", ""},
        {"01/07/2012", "01.07.2012"},
        {"01-07-2012", "01.07.2012"},
        {"01,07,2012", "01.07.2012"},
        {"01 07 2012", "01.07.2012"},
        {"29.02.2016", "29.02.2016"},
    };
    std::string bisher = anfang;
    for (const auto& fall : fälle) {
        meldungen.aufrufe.clear();
        eingeben(f, "BDAdatum", fall.eingabe);
        const std::string feld = teil<ui::Textfeld>(f, "BDAdatum").inhalt();
        if (*fall.feld == '\0') {
            ASSERT_EQ(meldungen.aufrufe.size(), 1u) << fall.eingabe;
            EXPECT_EQ(meldungen.aufrufe[0].text,
                      std::string("„") + fall.eingabe +
                          "“ ist im Feld „Beginn der Stufe 1“ kein gültiges Datum. "
                          "Zulässig sind Daten vom 01.01.1950 bis 31.12.2020 in "
                          "der Form TT.MM.JJJJ. Das Feld behält seinen bisherigen "
                          "Wert.");
            EXPECT_EQ(meldungen.aufrufe[0].titel, "Eingabe nicht übernommen");
            EXPECT_EQ(feld, bisher) << fall.eingabe;
        } else {
            EXPECT_TRUE(meldungen.aufrufe.empty()) << fall.eingabe << ": " << meldungen.letztertext();
            EXPECT_EQ(feld, fall.feld) << fall.eingabe;
            bisher = fall.feld;
        }
        EXPECT_EQ(text(f, "Datumab1"), bisher) << fall.eingabe;
        EXPECT_EQ(text(f, "Beginn"), bisher) << fall.eingabe;
    }

    // Leaving the field with Tab judges it as Enter does.
    meldungen.aufrufe.clear();
    eingeben(f, "BDAdatum", "30.02.2016", false);
    ASSERT_EQ(meldungen.aufrufe.size(), 1u);
    EXPECT_EQ(teil<ui::Textfeld>(f, "BDAdatum").inhalt(), bisher);

    // "nach Zeile 6" with an impossible date typed: refused, nothing reaches line 6.
    meldungen.aufrufe.clear();
    tippen(f, "BDAdatum", "31.02.2019");
    if (const char* fotos = std::getenv("VERDANTO_FOTOORDNER"))
        f.grab().save(QString::fromStdString(std::string(fotos) + "/stufenlaufzeit_31_02.png"));
    const std::string zeile6 = m().aktmonatssatz.dienstalterdatum;
    drücken(teil<ui::Befehlsknopf>(f, "Command1"));
    ASSERT_EQ(meldungen.aufrufe.size(), 1u);
    EXPECT_NE(meldungen.aufrufe[0].text.find("„31.02.2019“ ist im Feld „Beginn der Stufe 1“ kein gültiges "
                                             "Datum."),
              std::string::npos)
        << meldungen.aufrufe[0].text;
    EXPECT_EQ(assistent(), &f) << "the window stays open";
    EXPECT_EQ(m().aktmonatssatz.dienstalterdatum, zeile6);
    EXPECT_EQ(teil<ui::Textfeld>(f, "BDAdatum").inhalt(), bisher);
}

TEST_F(Stufenlaufzeittest, NachZeile6UebernimmtDasDatum) {
    bundesbeamter();
    Stufenlaufzeitfenster& f = öffnen();
    tippen(f, "BDAdatum", "01.07.2012");
    drücken(teil<ui::Befehlsknopf>(f, "Command1"));
    EXPECT_EQ(assistent(), nullptr);
    EXPECT_EQ(element<ui::Textfeld>("bdabeginn").inhalt(), "01.07.2012");
    EXPECT_EQ(m().aktmonatssatz.dienstalterdatum, "01.07.2012");
    EXPECT_EQ(m().stufendatum, "01.07.2012");
    // The date went in as a typed date (901) and line 1 took option 0 after it (101).
    EXPECT_EQ(m().zeilenauswahl[1], 0);
    EXPECT_EQ(m().änderung.änderungscode, 101);
    EXPECT_EQ(m().änderung.änderungsauswahl, 0);
    EXPECT_EQ(m().änderung.änderungsdatum, "01.07.2012");
    EXPECT_EQ(m().monatsanzeige, 2);
}

TEST_F(Stufenlaufzeittest, GruppenwechselMonatswechselUndEscSchliessen) {
    bundesbeamter();
    öffnen();
    wählen(5, 6);
    EXPECT_EQ(m().zeilenauswahl[5], 6);
    EXPECT_EQ(assistent(), nullptr);

    öffnen();
    drücken("Mon4");
    EXPECT_EQ(assistent(), nullptr);

    bundesbeamter();
    Stufenlaufzeitfenster& f = öffnen();
    for (char c : std::string("A1"))
        test::tastesenden(fenster(), QChar(c).toUpper().unicode(), QString(QChar(c)));
    ASSERT_NE(fenster().befehle().tastenmodus().stufe(), 0);
    test::tastesenden(f, Qt::Key_Escape, QStringLiteral("\x1b"));
    test::ereignisseabarbeiten();
    EXPECT_EQ(assistent(), nullptr);
    EXPECT_EQ(fenster().befehle().tastenmodus().stufe(), 0);
    EXPECT_EQ(element<ui::Bezeichnung>("Tastenstand").beschriftung(), "");
}

TEST_F(Stufenlaufzeittest, KnoepfeOhneZielSagenEs) {
    z().stand.akteinstellungssatz.herausgeberadresse = "https://verlag.example";
    bundesbeamter();
    Stufenlaufzeitfenster& f = öffnen();
    drücken(teil<ui::Befehlsknopf>(f, "Vorschriften"));
    drücken(teil<ui::Befehlsknopf>(f, "Hilfe"));
    drücken(teil<ui::Befehlsknopf>(f, "Liste"));
    ASSERT_EQ(geöffneteseiten.size(), 3u) << meldungen.letztertext();
    EXPECT_NE(geöffneteseiten[0].find("Grundgehaltsstufen"), std::string::npos) << geöffneteseiten[0];
    EXPECT_NE(geöffneteseiten[1].find("Stufenlaufzeit"), std::string::npos) << geöffneteseiten[1];
    EXPECT_NE(geöffneteseiten[2].find("1999"), std::string::npos) << geöffneteseiten[2];
}

TEST_F(Stufenlaufzeittest, VordienstzeitenRundenSpeichernUndWiederoeffnen) {
    bundesbeamter();
    Stufenlaufzeitfenster& f = öffnen();
    tippen(f, "BDAdatum", "01.09.2019");
    Vordienstzeitenfenster& v = ermitteln(f);
    EXPECT_EQ(v.beschriftung(), "Zusammenstellung der anrechenbaren Vordienstzeiten");
    EXPECT_EQ(teil<ui::Textfeld>(f, "BDAdatum").inhalt(), "01.09.2019");
    // Right below the step run-time window where the screen has room for it; else moved up just so
    // far that it lies on the screen whole.
    const QRect schirm = v.screen()->availableGeometry();
    EXPECT_TRUE(schirm.contains(v.frameGeometry())) << v.frameGeometry().y();
    if (f.frameGeometry().bottom() + v.frameGeometry().height() <= schirm.bottom())
        EXPECT_GE(v.geometry().y(), f.geometry().y() + f.height());
    else
        EXPECT_EQ(v.frameGeometry().bottom(), schirm.bottom());
    EXPECT_EQ(v.findChild<ui::Textfeld*>("Vorzeiten0")->inhalt(),
              "Auszugleichende Zeit nach dem ASchG wegen Verzögerung durch Wehrdienst");
    EXPECT_TRUE(v.findChild<ui::Optionsknopf*>("Runden0")->wert());
    beispiel(v);
    EXPECT_EQ(beschriftung(v, "Jahre0"), "2");
    EXPECT_EQ(beschriftung(v, "Tage1"), "25");
    EXPECT_EQ(beschriftung(v, "Tage6"), "25");
    EXPECT_EQ(beschriftung(v, "Vormonate7"), "25");
    EXPECT_EQ(edzsatz(z().stand.fallnummer).substr(0, 2), std::string("\x19\x00", 2));
    if (const char* fotos = std::getenv("VERDANTO_FOTOORDNER"))
        v.grab().save(QString::fromStdString(std::string(fotos) + "/vordienstzeiten.png"));

    // "abrunden": one month less, written at once.
    drücken(*v.findChild<ui::Optionsknopf*>("Runden1"));
    EXPECT_EQ(beschriftung(v, "Vormonate7"), "24");
    EXPECT_EQ(edzsatz(z().stand.fallnummer).substr(0, 3), std::string("\x18\x00"
                                                                      "1",
                                                                      3));
    drücken(*v.findChild<ui::Optionsknopf*>("Runden0"));
    EXPECT_EQ(beschriftung(v, "Vormonate7"), "25");
    drücken(*v.findChild<ui::Optionsknopf*>("Runden1"));

    // "Schließen" hides it; "ermitteln" shows the same window again.
    QPointer<Vordienstzeitenfenster> zeiger(&v);
    drücken(*v.findChild<ui::Befehlsknopf*>("Schließen"));
    EXPECT_FALSE(v.isVisible());
    EXPECT_EQ(&ermitteln(f), zeiger.data());

    // Closing the step run-time window unloads it; reopened it shows the choice and the sheet.
    f.entladen();
    test::ereignisseabarbeiten();
    EXPECT_TRUE(!zeiger || zeiger->istentladen());
    Stufenlaufzeitfenster& g = öffnen();
    tippen(g, "BDAdatum", "01.09.2019");
    Vordienstzeitenfenster& w = ermitteln(g);
    EXPECT_TRUE(w.findChild<ui::Optionsknopf*>("Runden1")->wert());
    EXPECT_FALSE(w.findChild<ui::Optionsknopf*>("Runden0")->wert());
    EXPECT_EQ(beschriftung(w, "Vormonate7"), "24");
    EXPECT_EQ(w.findChild<ui::Textfeld*>("bis1")->inhalt(), "20.06.2016");
}

TEST_F(Stufenlaufzeittest, VordienstzeitenPruefungen) {
    bundesbeamter();
    Stufenlaufzeitfenster& f = öffnen();
    tippen(f, "BDAdatum", "01.09.2019");
    Vordienstzeitenfenster& v = ermitteln(f);
    eingeben(v, "Prozent0", "60");
    const std::string vorher = edzsatz(z().stand.fallnummer);
    for (const char* falsch : {"1,5", "120"}) {
        meldungen.aufrufe.clear();
        eingeben(v, "Prozent0", falsch);
        EXPECT_EQ(meldungen.letztertext(), "Bitte einen Prozentsatz von 0 bis 100 eingeben.") << falsch;
        EXPECT_EQ(v.findChild<ui::Textfeld*>("Prozent0")->inhalt(), "60");
        EXPECT_EQ(edzsatz(z().stand.fallnummer), vorher);
    }
    // A from-date on the start is refused and emptied.
    eingeben(v, "bis2", "31.12.2018");
    meldungen.aufrufe.clear();
    eingeben(v, "von2", "01.09.2019");
    ASSERT_FALSE(meldungen.aufrufe.empty());
    EXPECT_EQ(meldungen.aufrufe.back().text, "Das Datum muss vor dem 01.09.2019 liegen.");
    EXPECT_EQ(meldungen.aufrufe.back().titel, "Bitte korrigieren");
    EXPECT_EQ(v.findChild<ui::Textfeld*>("von2")->inhalt(), "");
    meldungen.aufrufe.clear();
    eingeben(v, "von2", "01.01.2018");
    EXPECT_TRUE(meldungen.aufrufe.empty()) << meldungen.letztertext();
    EXPECT_EQ(beschriftung(v, "Jahre2"), "1");

    // Texts and dates whose periods make no month stay after reopening.
    eingeben(v, "Vorzeiten3", "Ausbildung bei der Stadt", false);
    eingeben(v, "Prozent2", "0");
    EXPECT_EQ(beschriftung(v, "Vormonate7"), "0");
    f.entladen();
    test::ereignisseabarbeiten();
    Vordienstzeitenfenster& w = ermitteln(öffnen());
    EXPECT_EQ(w.findChild<ui::Textfeld*>("Vorzeiten3")->inhalt(), "Ausbildung bei der Stadt");
    EXPECT_EQ(w.findChild<ui::Textfeld*>("von2")->inhalt(), "01.01.2018");
    EXPECT_EQ(w.findChild<ui::Textfeld*>("Prozent2")->inhalt(), "0");
}

TEST_F(Stufenlaufzeittest, VordienstzeitenSchliessenBeimFallwechsel) {
    ASSERT_NO_FATAL_FAILURE(zweiterfall());
    bundesbeamter();
    ermitteln(öffnen());
    fenster().steuerung().fallnummergeändert("1");
    test::ereignisseabarbeiten();
    EXPECT_EQ(vdz(), nullptr);
    const std::string zwei = edzsatz(2);
    ASSERT_EQ(zwei.size(), 819u);

    bundesbeamter();
    Vordienstzeitenfenster& v = ermitteln(öffnen());
    QPointer<Vordienstzeitenfenster> zeiger(&v);
    beispiel(v);
    v.findChild<ui::Textfeld*>("Vorzeiten4")->setFocus();
    eingeben(v, "Vorzeiten4", "noch nicht verlassen", false);
    fenster().steuerung().fallnummergeändert("2");
    test::ereignisseabarbeiten();
    EXPECT_TRUE(!zeiger || zeiger->istentladen());
    EXPECT_EQ(edzsatz(2), zwei) << "case 2's record untouched";
    EXPECT_NE(edzsatz(1).find("01.04.2014"), std::string::npos) << "case 1's own record took its input";
}

TEST_F(Stufenlaufzeittest, ErfahrungszeitenRechnenSpeichernUndUebertragen) {
    // The main window on the screen, as the program shows it.
    fenster().show();
    fenster().fenstereinpassen();
    test::ereignisseabarbeiten();
    bundesbeamter();
    Stufenlaufzeitfenster& f = öffnen();
    Vordienstzeitenfenster& v = ermitteln(f);
    Erfahrungszeitenfenster& e = erfahrungszeiten(v);
    EXPECT_EQ(e.beschriftung(), "Berechnung der Stufenlaufzeiten nach § 27 BBesG n.F.");
    // Along the lower edge of the main window, as wide as it.
    const QRect haupt = fenster().frameGeometry();
    EXPECT_NEAR(e.geometry().x(), haupt.x(), 2);
    EXPECT_GE(e.frameGeometry().width(), haupt.width() - 2);
    EXPECT_NEAR(e.geometry().y() + e.geometry().height(), haupt.y() + haupt.height(), 2);
    EXPECT_EQ(inhalt(e, "Vorzeiten0"),
              "Auszugleichende Zeit nach dem ASchG wegen Verzögerung durch Wehrdienst");

    // The worked example: 2 years, and 2 months 15 days at 50 % = 37,5 → 38 days; 26 months.
    eingeben(e, "Ernennung", "01.10.2019");
    eingeben(e, "von0", "01.10.2015");
    eingeben(e, "bis0", "30.09.2017");
    eingeben(e, "Vorzeiten1", "Praktikum beim Bundesamt");
    EXPECT_EQ(QApplication::focusWidget(), e.findChild<QWidget*>("Prozent1"));
    eingeben(e, "Prozent1", "50");
    EXPECT_EQ(QApplication::focusWidget(), e.findChild<QWidget*>("von1"));
    eingeben(e, "von1", "01.01.2018");
    eingeben(e, "bis1", "15.03.2018");
    EXPECT_TRUE(meldungen.aufrufe.empty()) << meldungen.letztertext();
    EXPECT_EQ(beschriftung(e, "Jahre0"), "2");
    EXPECT_EQ(beschriftung(e, "Tage1"), "38");
    EXPECT_EQ(beschriftung(e, "Tage6"), "38");
    EXPECT_EQ(beschriftung(e, "Vormonate7"), "26");
    EXPECT_EQ(beschriftung(e, "Fiktiv1"), "01.08.2017");
    const std::string gespeichert = edzsatz(z().stand.fallnummer);
    EXPECT_EQ(gespeichert.substr(0, 2), std::string("\x39\x30", 2)); // 12345
    EXPECT_EQ(gespeichert.substr(161, 10), "01.10.2019");
    if (const char* fotos = std::getenv("VERDANTO_FOTOORDNER"))
        e.grab().save(QString::fromStdString(std::string(fotos) + "/erfahrungszeiten.png"));

    // Refusals: the message, the box as before, the record unchanged.
    meldungen.aufrufe.clear();
    for (const char* falsch : {"1,5", "120"}) {
        eingeben(e, "Prozent0", falsch);
        EXPECT_EQ(meldungen.letztertext(), "Bitte einen Prozentsatz von 0 bis 100 eingeben.") << falsch;
        EXPECT_EQ(inhalt(e, "Prozent0"), "100");
    }
    eingeben(e, "von2", "02.10.2019");
    ASSERT_FALSE(meldungen.aufrufe.empty());
    EXPECT_EQ(meldungen.aufrufe.back().text, "Das Datum muss vor dem Datum der Ernennung liegen");
    EXPECT_EQ(meldungen.aufrufe.back().titel, "Bitte korrigieren");
    EXPECT_EQ(inhalt(e, "von2"), "");
    eingeben(e, "bis1", "01.01.2018");
    EXPECT_EQ(meldungen.aufrufe.back().text,
              "Das Datum muss später als der Beginn des Zeitabschnitts liegen");
    EXPECT_EQ(inhalt(e, "bis1"), "");
    eingeben(e, "von3", "31.02.2017");
    EXPECT_EQ(inhalt(e, "von3"), "");
    EXPECT_EQ(beschriftung(e, "Vormonate7"), "26");
    EXPECT_EQ(edzsatz(z().stand.fallnummer), gespeichert);

    // No appointment date: the message once, no result, nothing saved.
    meldungen.aufrufe.clear();
    eingeben(e, "Ernennung", "");
    eingeben(e, "Ernennung", "", false);
    ASSERT_EQ(meldungen.aufrufe.size(), 1u);
    EXPECT_EQ(meldungen.aufrufe.back().text, "Bitte Datum der ersten Ernennung eintragen.");
    EXPECT_EQ(beschriftung(e, "Vormonate7"), "");
    EXPECT_EQ(beschriftung(e, "Fiktiv1"), "");
    EXPECT_EQ(edzsatz(z().stand.fallnummer), gespeichert);
    eingeben(e, "Ernennung", "01.10.2019");
    EXPECT_EQ(beschriftung(e, "Fiktiv1"), "01.08.2017");

    // Closed and opened again: the saved sheet.
    drücken(*e.findChild<ui::Befehlsknopf*>("Schließen"));
    EXPECT_EQ(edz(), nullptr);
    Erfahrungszeitenfenster& w = erfahrungszeiten(v);
    EXPECT_EQ(inhalt(w, "Vorzeiten1"), "Praktikum beim Bundesamt");
    EXPECT_EQ(inhalt(w, "Prozent1"), "50");
    EXPECT_EQ(inhalt(w, "bis1"), "15.03.2018");
    EXPECT_EQ(beschriftung(w, "Fiktiv1"), "01.08.2017");

    // "Übertragen": line 1 takes the fictitious start like a typed date, on its date option 1.
    drücken(*w.findChild<ui::Befehlsknopf*>("Übertragen"));
    EXPECT_EQ(element<ui::Textfeld>("bdabeginn").inhalt(), "01.08.2017");
    EXPECT_EQ(m().stufendatum, "01.08.2017");
    EXPECT_EQ(m().aktmonatssatz.dienstalterdatum, "01.08.2017");
    EXPECT_EQ(m().zeilenauswahl[1], 1);
    EXPECT_EQ(element<ui::Befehlsknopf>("z1").beschriftung(),
              getrimmt(programm->bildschirm.zeilen().listen[1][1]));
    EXPECT_EQ(m().änderung.änderungscode, 101);
    EXPECT_EQ(m().änderung.änderungsauswahl, 1);
    EXPECT_EQ(element<ui::Kontrollkasten>("Soldat").wert(), m().soldatenstufen != 0);
    EXPECT_EQ(edz(), &w) << "the window stays open";
}

TEST_F(Stufenlaufzeittest, ErfahrungszeitenKnoepfeUndVerweise) {
    z().stand.akteinstellungssatz.herausgeberadresse = "https://verlag.example";
    bundesbeamter();
    Erfahrungszeitenfenster& e = erfahrungszeiten(ermitteln(öffnen()));
    for (const char* knopf : {"Hilfe", "§27BBesG", "§28BBesG"})
        drücken(*e.findChild<ui::Befehlsknopf*>(knopf));
    ASSERT_EQ(geöffneteseiten.size(), 3u) << meldungen.letztertext();
    EXPECT_NE(geöffneteseiten[0].find("Erfahrungszeiten"), std::string::npos) << geöffneteseiten[0];
    EXPECT_NE(geöffneteseiten[1].find("27"), std::string::npos) << geöffneteseiten[1];
    EXPECT_NE(geöffneteseiten[2].find("28"), std::string::npos) << geöffneteseiten[2];
    // The administrative documents: no page here, and the user is told so.
    for (const char* knopf : {"Bescheide", "Verw"}) {
        meldungen.aufrufe.clear();
        drücken(*e.findChild<ui::Befehlsknopf*>(knopf));
        EXPECT_NE(meldungen.letztertext().find("noch nicht fertig"), std::string::npos) << knopf;
    }
    EXPECT_EQ(geöffneteseiten.size(), 3u);
    EXPECT_EQ(e.findChild<ui::Befehlsknopf*>("Verw")->beschriftung(), "Verw. Vorschr.");
    // "Inhalte löschen": texts and dates go, the percentages stay.
    eingeben(e, "Prozent2", "40");
    eingeben(e, "von2", "01.01.2018");
    eingeben(e, "bis2", "31.12.2018");
    drücken(*e.findChild<ui::Befehlsknopf*>("löschen"));
    EXPECT_EQ(inhalt(e, "Vorzeiten0"), "");
    EXPECT_EQ(inhalt(e, "bis2"), "");
    EXPECT_EQ(inhalt(e, "Prozent2"), "40");
    EXPECT_EQ(beschriftung(e, "Vormonate7"), "0");
}

TEST_F(Stufenlaufzeittest, ErfahrungszeitenSchliessenBeimFallwechsel) {
    ASSERT_NO_FATAL_FAILURE(zweiterfall());
    bundesbeamter();
    erfahrungszeiten(ermitteln(öffnen()));
    fenster().steuerung().fallnummergeändert("1");
    test::ereignisseabarbeiten();
    EXPECT_EQ(edz(), nullptr);
    const std::string zwei = edzsatz(2);
    ASSERT_EQ(zwei.size(), 819u);

    bundesbeamter();
    Erfahrungszeitenfenster& e = erfahrungszeiten(ermitteln(öffnen()));
    QPointer<Erfahrungszeitenfenster> zeiger(&e);
    eingeben(e, "von0", "01.10.2015");
    eingeben(e, "Vorzeiten4", "noch nicht verlassen", false);
    e.findChild<ui::Textfeld*>("Vorzeiten4")->setFocus();
    fenster().steuerung().fallnummergeändert("2");
    test::ereignisseabarbeiten();
    EXPECT_TRUE(!zeiger || zeiger->istentladen());
    EXPECT_EQ(edzsatz(2), zwei) << "case 2's record untouched";
    EXPECT_NE(edzsatz(1).find("01.10.2015"), std::string::npos) << "case 1's own record took its input";

    // A change of line 5 closes the prior-service window, and this one with it.
    fenster().steuerung().fallnummergeändert("1");
    bundesbeamter();
    QPointer<Erfahrungszeitenfenster> wieder(&erfahrungszeiten(ermitteln(öffnen())));
    wählen(5, 6);
    EXPECT_TRUE(!wieder || wieder->istentladen());
}

TEST_F(Stufenlaufzeittest, BescheidUeberDruckenAlsPdf) {
    z().stand.akteinstellungssatz.dienstherr = "Bundesrepublik Deutschland";
    bundesbeamter();
    // The master record in memory gives salutation and service address.
    m().aktstammsatz.anredecode = "c";
    m().aktstammsatz.dienstanschrift = "Bundesamt, Postfach 1";
    Stufenlaufzeitfenster& f = öffnen();
    tippen(f, "Monate", "-12");
    drücken(teil<ui::Befehlsknopf>(f, "Bescheid"));
    Druckvorschau* vorschau = programm->vorschau().vorschau();
    ASSERT_NE(vorschau, nullptr) << meldungen.letztertext();
    // The window goes before the print: the notice prints what the preview shows.
    f.entladen();
    test::ereignisseabarbeiten();
    EXPECT_EQ(assistent(), nullptr);
    const fs::path pdf = ordner / "stufenlaufzeitbescheid.pdf";
    programm->drucker().dateiausgabe(pdf.string());
    klicken(*vorschau->findChild<QPushButton*>("Command1"));
    test::ereignisseabarbeiten();
    ASSERT_TRUE(fs::exists(pdf)) << meldungen.letztertext();
    const std::string text = test::pdftext(pdf.string());
    const std::string jahr = std::to_string(z().stand.arbeitsjahr);
    for (const std::string& teil :
         {std::string("Frau"), std::string("Bundesamt, Postfach 1"),
          std::string("Verkürzung der Stufe 4 um 12 Monate"), std::string("früher verlagert."),
          std::string("Neuer Beginn der Laufzeit der Stufe 1"), std::string("Endstufe"),
          std::string("Der Wert der Stufenbewegung"), "01.03." + std::to_string(z().stand.arbeitsjahr - 9),
          std::string("Rechtsgrundlage:")})
        EXPECT_NE(text.find(teil), std::string::npos) << teil << "\n" << text;
    if (const char* fotos = std::getenv("VERDANTO_FOTOORDNER")) {
        const fs::path kopie = fs::path(fotos) / "stufenlaufzeitbescheid.pdf";
        fs::copy_file(pdf, kopie, fs::copy_options::overwrite_existing);
        test::pdfseitenbilder(kopie, 1, 1);
        std::ofstream(fs::path(fotos) / "stufenlaufzeitbescheid.txt") << text;
    }
}

} // namespace
} // namespace verdanto
