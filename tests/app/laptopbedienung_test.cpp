// The main window on a laptop screen of 1024 x 768 as a clerk meets it: the commands open at the first
// click after an input, the controls keep their places from case to case, the questions keep the data
// when Enter answers them, the year view takes no key, the keys after a choice go to the line and not
// to the case number, the captions and hints name what the lines are, every button and caption lies
// in sight (the toolbar covers nothing, the social-insurance window fits), and the printer set-up
// keeps what was chosen.

#include "../platform/fotos.h"
#include "laptoptest.h"

#include "app/befehle_fenster.h"
#include "app/hinweistexte.h"
#include "app/werkzeugbefehle.h"
#include "casefiles/druckereinstellungen.h"
#include "platform/dienste/qtmeldungen.h"
#include "platform/druck/druckerflaeche.h"
#include "platform/ui/befehlsknopf.h"
#include "platform/ui/bezeichnung.h"
#include "platform/ui/textfeld.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QEventLoop>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <functional>

namespace verdanto {
namespace {

// Passes the program's messages on to the scripted answers or, where a test wants to see them, to
// the real boxes of the platform.
class Meldungsweiche : public Meldungen {
public:
    Meldungen* ziel = nullptr;

protected:
    int zeigemeldung(const std::string& text, Knoepfe knoepfe, Symbol symbol, const std::string& titel,
                     Vorgabe vorgabe) override {
        return ziel->meldung(text, knoepfe, symbol, titel, vorgabe);
    }
    std::optional<std::string> zeigeeingabe(const std::string& text, const std::string& titel,
                                            const std::string& vorgabe) override {
        return ziel->eingabe(text, titel, vorgabe);
    }
};

// Acts on the modal window of the class or name as soon as it is open.
void immodalen(QObject& kontext, std::function<bool(QWidget&)> passt, std::function<void(QWidget&)> handlung,
               int versuche = 300) {
    QTimer::singleShot(10, &kontext, [&kontext, passt, handlung, versuche] {
        QWidget* w = QApplication::activeModalWidget();
        if (w && passt(*w)) {
            handlung(*w);
        } else if (versuche > 0) {
            immodalen(kontext, passt, handlung, versuche - 1);
        } else {
            ADD_FAILURE() << "Das Fenster erscheint nicht";
            if (auto* d = qobject_cast<QDialog*>(w)) d->reject();
        }
    });
}

void imdialog(QObject& kontext, const char* name, std::function<void(QWidget&)> handlung) {
    immodalen(
        kontext, [name](QWidget& w) { return w.objectName() == QString::fromUtf8(name); }, handlung);
}

class Laptopbedienung : public test::Laptoptest {
protected:
    Meldungsweiche weiche;
    QObject testdauer; // the timers of a test end with it

    void SetUp() override {
        weiche.ziel = &meldungen;
        laptopstarten(&weiche);
    }
    std::string beschriftung(const std::string& name) {
        return element<ui::Befehlsknopf>(name).text().toStdString();
    }
    QWidget* offen(const char* name) {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->objectName() == QString::fromUtf8(name)) return w;
        return nullptr;
    }
    // A click into a text field near its left edge: the focus, and the cursor before the first digit
    // (a synthetic click moves no focus by itself).
    void klickenindas(QWidget& feld) {
        feld.setFocus(Qt::MouseFocusReason);
        test::mausklick(feld, QPoint(3, feld.height() / 2));
        test::ereignisseabarbeiten();
    }
    // Every toolbar button shown lies in the window and over none of the strips below the toolbar.
    void werkzeugknoepfeprüfen(QToolBar& leiste);
    // Types `text` into amount field `feld` and answers the question that comes with the real box: with
    // Enter (the question's text and its default button come back), or with a click on "Ja".
    struct Frage {
        std::string text;
        std::string vorgabe;
    };
    Frage mitenterbeantworten(const std::string& feld, const std::string& text, const std::string& foto) {
        Frage frage;
        mitechterbox([&](QMessageBox& box) {
            frage.text = box.text().toStdString();
            if (auto* k = box.defaultButton()) frage.vorgabe = k->text().toStdString();
            test::fotosichern(box, foto);
            test::tastesenden(box, Qt::Key_Return, "\r");
        }, [&] { eintippen(feld, text); });
        return frage;
    }
    void mitjabeantworten(const std::string& feld, const std::string& text) {
        mitechterbox([](QMessageBox& box) {
            for (QAbstractButton* k : box.buttons())
                if (k->text() == "Ja") test::mausklick(*k, k->rect().center());
        }, [&] { eintippen(feld, text); });
    }
    // Runs `auslöser` with the program's real message boxes and hands the box it opens to `antwort`.
    void mitechterbox(const std::function<void(QMessageBox&)>& antwort, const std::function<void()>& auslöser) {
        QtMeldungen echte("Verdanto", &fenster());
        weiche.ziel = &echte;
        immodalen(
            testdauer, [](QWidget& w) { return qobject_cast<QMessageBox*>(&w) != nullptr; },
            [antwort](QWidget& w) { antwort(static_cast<QMessageBox&>(w)); });
        auslöser();
        weiche.ziel = &meldungen;
    }
    bool gemeldet(const std::string& titel) const {
        for (const auto& a : meldungen.aufrufe)
            if (a.titel == titel) return true;
        return false;
    }
};

// An amount typed in a month, then the year and "AG-Aufwand": the employer cost opens at the first
// click, no "Sorry" comes between, and the year's sum stays in the field.
TEST_F(Laptopbedienung, AgAufwandOeffnetNachEingabeUndJahrBeimErstenKlick) {
    if (!auflaptop()) return;
    ASSERT_EQ(element<ui::Textfeld>("t7").stil(), ui::Feldstil::eingabe);
    eintippen("t7", "3.000,00");
    ASSERT_EQ(m().zeilenwerte[7], 300000);
    drücken("Mon12");
    ASSERT_EQ(m().monatsanzeige, 12);
    const std::string jahressumme = element<ui::Textfeld>("t7").inhalt();
    drücken("extra48");
    EXPECT_FALSE(gemeldet("Sorry")) << meldungen.letztertext();
    QWidget* kosten = offen("Form3");
    ASSERT_NE(kosten, nullptr) << "the employer cost window is not open";
    EXPECT_EQ(element<ui::Textfeld>("t7").inhalt(), jahressumme);
    test::fotosichern(*kosten, "agaufwand_nach_jahr_1024");
    // A key typed into a field of the year view is still refused.
    kosten->close();
    test::ereignisseabarbeiten();
    meldungen.aufrufe.clear();
    eintippen("t7", "1,00");
    EXPECT_TRUE(gemeldet(jahrfixtitel));
    EXPECT_EQ(element<ui::Textfeld>("t7").inhalt(), jahressumme);
}

// The case number box stays where it was when the case changes between an employee and a civil
// servant, in every year: a click where it was never hits a copy button.
TEST_F(Laptopbedienung, FallnummerBleibtAnIhremPlatz) {
    if (!auflaptop()) return;
    const auto lage = [this] {
        QWidget& box = element("tdbnumber1");
        return QRect(box.mapTo(&fenster(), QPoint(0, 0)), box.size());
    };
    drücken("year4");
    ASSERT_EQ(z().stand.arbeitsjahr, 2020);
    fallsetzen({{2, 1}, {4, 10}, {5, 5}});
    const QRect angestellt = lage();
    test::fotosichern(fenster(), "fallnummer_angestellt_1024");
    for (const std::map<int, int>& fall : std::vector<std::map<int, int>>{{{2, 1}, {4, 0}, {5, 5}},
                                                                          {{2, 3}, {4, 0}, {5, 5}},
                                                                          {{2, 6}, {4, 11}},
                                                                          {{2, 1}, {4, 12}, {5, 5}},
                                                                          {{2, 1}, {4, 26}}}) {
        fallsetzen(fall);
        EXPECT_EQ(lage(), angestellt) << "relation " << fall.at(4);
    }
    test::fotosichern(fenster(), "fallnummer_beamter_1024");
    // The copy button R → I lies to its left, clear of it.
    QWidget& kopie = element("kopier5");
    EXPECT_LT(QRect(kopie.mapTo(&fenster(), QPoint(0, 0)), kopie.size()).right(), angestellt.left());
}

// A negative base pay is asked about; Enter on the question keeps the amount the month had.
TEST_F(Laptopbedienung, EnterAufDieFrageNachNegativemGrundgehaltBewahrt) {
    if (!auflaptop()) return;
    eintippen("t7", "3.000,00");
    ASSERT_EQ(m().zeilenwerte[7], 300000);
    const Frage frage = mitenterbeantworten("t7", "-2.500,00", "negativesgrundgehalt_frage");
    EXPECT_NE(frage.text.find("Das Grundgehalt ist negativ"), std::string::npos) << frage.text;
    EXPECT_EQ(frage.vorgabe, "Nein");
    EXPECT_EQ(m().zeilenwerte[7], 300000);
    EXPECT_EQ(element<ui::Textfeld>("t7").inhalt(), "3.000,00");

    // "Ja" clicked stores the negative amount.
    mitjabeantworten("t7", "-2.500,00");
    EXPECT_EQ(m().zeilenwerte[7], -250000);
}

// TV-L from 2018: the lower groups have a step 6, and "Grundentgelt lt. Eingabe" is the entry after
// it; there the amount of line 08 is typed in and kept.
TEST_F(Laptopbedienung, TvlGrundentgeltLautEingabeNimmtDenBetrag) {
    if (!auflaptop()) return;
    for (const char* jahr : {"year3", "year4"}) {
        drücken(jahr);
        fallsetzen({{2, 1}, {4, 11}, {5, 0}, {7, 6}});
        ASSERT_EQ(beschriftung("z7"), "Grundentgelt lt. Eingabe") << jahr;
        EXPECT_EQ(element<ui::Textfeld>("t7").stil(), ui::Feldstil::eingabe) << jahr;
        eintippen("t7", "6.543,21");
        EXPECT_EQ(m().zeilenwerte[7], 654321) << jahr;
        EXPECT_EQ(element<ui::Textfeld>("t7").inhalt(), "6.543,21") << jahr;
        // Step 5 is a table amount again.
        fallsetzen({{7, 5}});
        EXPECT_EQ(element<ui::Textfeld>("t7").stil(), ui::Feldstil::ergebnis) << jahr;
        EXPECT_NE(m().zeilenwerte[7], 654321) << jahr;
    }
    fallsetzen({{7, 6}});
    test::fotosichern(fenster(), "tvl_grundentgelt_eingabe_1024");
}

// The captions and hints name the lines the user sees.
TEST_F(Laptopbedienung, HinweiseNennenDieRichtigenZeilen) {
    if (!auflaptop()) return;
    fallsetzen({{2, 3}, {4, 0}, {5, 5}});
    drücken("z8"); // line 10, family allowance
    const std::string familie = element<ui::Bezeichnung>("Anleitungstext1").beschriftung();
    EXPECT_NE(familie.find("der Steuerklasse (34)"), std::string::npos) << familie;
    test::fotosichern(fenster(), "hinweis_zeile10_1024");
    drücken("z5"); // line 04, pay group
    const std::string gruppe = element<ui::Bezeichnung>("Anleitungstext1").beschriftung();
    EXPECT_NE(gruppe.find("Urlaubsgeld bzw. Einmalzahlung (18)"), std::string::npos) << gruppe;
    EXPECT_EQ(beschriftung("com17"), "18");
    test::fotosichern(fenster(), "hinweis_zeile04_1024");
    drücken("Abereich0");

    fallsetzen({{2, 1}, {4, 11}, {5, 5}});
    EXPECT_EQ(beschriftung("z4"), "TV-L Länder");
    fallsetzen({{2, 7}});
    EXPECT_EQ(beschriftung("z4"), "TV-Hessen");

    // The private health share lowers the wage tax: its hint says so and calls it no mere note.
    wählen(52, 1);
    ASSERT_TRUE(element("t58").isVisible()) << m().zeilenauswahl[52];
    QEvent hinein(QEvent::Enter);
    QApplication::sendEvent(&element("t58"), &hinein);
    const std::string privat = fenster().hinweis();
    EXPECT_EQ(privat.find("Nachrichtlich"), std::string::npos) << privat;
    EXPECT_NE(privat.find("mindert die Lohnsteuer"), std::string::npos) << privat;
}

// The levy icon beside the spare row of the deductions names the levies of the working year from the
// start on, after a restart too.
TEST_F(Laptopbedienung, UmlagesymbolNachNeustart) {
    if (!auflaptop()) return;
    EXPECT_EQ(beschriftung("extra32"), "U1-U3");
    const auto neustart = [this] {
        programm.reset();
        programm = std::make_unique<Programm>(weiche);
        ASSERT_TRUE(programm->starten(ordner.pfad())) << meldungen.letztertext();
        fenster().resize(1024, 768);
        fenster().show();
        test::ereignisseabarbeiten();
    };
    neustart();
    EXPECT_EQ(beschriftung("extra32"), "U1-U3");
    drücken("year0");
    neustart();
    EXPECT_EQ(z().stand.arbeitsjahr, 2016);
    EXPECT_EQ(beschriftung("extra32"), "U1,U2");
    test::fotosichern(fenster(), "umlagesymbol_neustart_1024");
}

// The note on the page of the special-payment percentages is whole, every line of it, with the main
// window at its normal size too, where the page is narrower.
TEST_F(Laptopbedienung, HinweisDerJahressonderzahlungsseiteIstGanz) {
    if (!auflaptop()) return;
    fenster().befehle().ausführen(Befehl::ablaufstarten(fensternormalziel, "Originalgröße"));
    test::ereignisseabarbeiten();
    menü("Y23");
    test::ereignisseabarbeiten();
    Tablett& seite = offeneseite();
    std::string hinweis;
    for (int i = 2; i <= 6; ++i) {
        auto* zeile = seite.findChild<ui::Bezeichnung*>(QString("zeile%1").arg(i));
        ASSERT_NE(zeile, nullptr) << i;
        const QString text = QString::fromStdString(zeile->beschriftung());
        hinweis += zeile->beschriftung();
        EXPECT_LE(QFontMetrics(zeile->font()).horizontalAdvance(text.trimmed()),
                  zeile->contentsRect().width())
            << text.toStdString();
    }
    EXPECT_NE(hinweis.find("Alle Fälle neu durchrechnen\""), std::string::npos) << hinweis;
    test::fotosichern(seite, "jahressonderzahlung_hinweis_1024");
}

// The printer set-up keeps the orientation and the margin chosen, to the hundredth of a millimetre,
// from one opening to the next and over a restart.
TEST_F(Laptopbedienung, SeiteEinrichtenBehaeltAusrichtungUndRand) {
    if (!auflaptop()) return;
    QString randerst;
    QString randzweit;
    bool querzweit = false;
    const auto ränder = [](QWidget& d) {
        QStringList texte;
        for (auto* feld : d.findChildren<QAbstractSpinBox*>())
            if (feld->objectName().endsWith("Margin")) texte << feld->objectName() + "=" + feld->text();
        texte.sort();
        return texte.join(" ");
    };
    imdialog(testdauer, "druckerdialog", [](QWidget& d) { static_cast<QDialog&>(d).accept(); });
    imdialog(testdauer, "seitendialog", [&](QWidget& d) {
        randerst = ränder(d);
        auto* quer = d.findChild<QRadioButton*>("landscape");
        ASSERT_NE(quer, nullptr);
        quer->click();
        test::fotosichern(d, "seite_einrichten_quer");
        static_cast<QDialog&>(d).accept();
    });
    menü("Y07");
    test::ereignisseabarbeiten();
    const Druckereinstellung gewählt = druckereinstellunglesen(z().stand.akteinstellungssatz);
    EXPECT_EQ(gewählt.ausrichtung, Ausrichtung::querformat);
    EXPECT_EQ(programm->drucker().ausrichtung(), Ausrichtung::querformat);

    imdialog(testdauer, "druckerdialog", [](QWidget& d) { static_cast<QDialog&>(d).accept(); });
    imdialog(testdauer, "seitendialog", [&](QWidget& d) {
        randzweit = ränder(d);
        auto* quer = d.findChild<QRadioButton*>("landscape");
        querzweit = quer && quer->isChecked();
        static_cast<QDialog&>(d).accept();
    });
    menü("Y07");
    test::ereignisseabarbeiten();
    EXPECT_TRUE(querzweit) << "the page set-up opens in portrait again";
    EXPECT_FALSE(randerst.isEmpty());
    EXPECT_EQ(randzweit.toStdString(), randerst.toStdString());
    EXPECT_EQ(druckereinstellunglesen(z().stand.akteinstellungssatz), gewählt);
}

// In the year view an amount field takes no key: every key shows the notice that the year is changed
// through its months and is swallowed, the field shows the year's sum as before, and leaving it
// stores nothing.
TEST_F(Laptopbedienung, JahresansichtNimmtKeineTasteAn) {
    if (!auflaptop()) return;
    eintippen("t7", "3.000,00");
    ASSERT_EQ(m().zeilenwerte[7], 300000);
    drücken("Mon12");
    ASSERT_EQ(m().monatsanzeige, 12);
    const auto werte = m().zeilenwerte;
    const auto eingaben = m().eingabewerte;
    struct Taste {
        const char* feld;
        int taste;
        const char* text;
    };
    // Line 13, line 11 and the base pay of line 08: a digit, Enter, Backspace, Delete, a minus sign.
    for (const Taste& t : {Taste{"t12", Qt::Key_7, "7"}, Taste{"t11", Qt::Key_5, "5"},
                           Taste{"t11", Qt::Key_Return, "\r"}, Taste{"t7", Qt::Key_Backspace, "\b"},
                           Taste{"t7", Qt::Key_Delete, ""}, Taste{"t7", Qt::Key_Minus, "-"}}) {
        auto& feld = element<ui::Textfeld>(t.feld);
        ASSERT_EQ(feld.stil(), ui::Feldstil::eingabe) << t.feld;
        const std::string vorher = feld.inhalt();
        meldungen.aufrufe.clear();
        klickenindas(feld);
        ASSERT_EQ(QApplication::focusWidget(), &feld) << t.feld;
        test::tastesenden(feld, t.taste, QString::fromUtf8(t.text));
        test::ereignisseabarbeiten();
        ASSERT_EQ(meldungen.aufrufe.size(), 1u) << t.feld << ": " << meldungen.letztertext();
        EXPECT_EQ(meldungen.aufrufe[0].titel, jahrfixtitel);
        EXPECT_EQ(meldungen.aufrufe[0].text, jahrfixtext);
        EXPECT_EQ(meldungen.aufrufe[0].symbol, Symbol::ausruf);
        EXPECT_EQ(feld.inhalt(), vorher) << t.feld << " " << t.text;
        // Leaving the field does nothing.
        test::tastesenden(feld, Qt::Key_Tab);
        test::ereignisseabarbeiten();
        EXPECT_NE(QApplication::focusWidget(), &feld);
        EXPECT_EQ(feld.inhalt(), vorher) << t.feld;
        EXPECT_EQ(meldungen.aufrufe.size(), 1u) << meldungen.letztertext();
    }
    EXPECT_EQ(m().zeilenwerte, werte);
    EXPECT_EQ(m().eingabewerte, eingaben);

    // The notice as the clerk sees it; the field shows the year's sum behind it.
    QString titel;
    auto& zeile13 = element<ui::Textfeld>("t12");
    const std::string jahressumme = zeile13.inhalt();
    mitechterbox(
        [&](QMessageBox& box) {
            titel = box.windowTitle();
            test::fotosichern(box, "jahresansicht_taste_meldung");
            test::fotosichern(fenster(), "jahresansicht_taste_1024");
            test::tastesenden(box, Qt::Key_Return, "\r");
        },
        [&] {
            klickenindas(zeile13);
            test::tastesenden(zeile13, Qt::Key_7, "7");
            test::ereignisseabarbeiten();
        });
    EXPECT_EQ(titel.toStdString(), jahrfixtitel);
    EXPECT_EQ(zeile13.inhalt(), jahressumme);

    // A month shows what it always held.
    drücken("Mon0");
    EXPECT_EQ(element<ui::Textfeld>("t12").inhalt(), "0,00");
    EXPECT_EQ(m().zeilenwerte[12], 0);
}

// After a choice in an option box the keys go where the clerk types next: into the line's amount
// field where it takes one (its number selected, so that what is typed replaces it), else to the
// first line button, where digits are no command. "25" and Enter typed next never switch the case.
TEST_F(Laptopbedienung, NachEinerWahlTipptManNichtInDieFallnummer) {
    if (!auflaptop()) return;
    drücken("year3");
    ASSERT_EQ(z().stand.arbeitsjahr, 2019);
    const int fall = z().stand.fallnummer;
    // The keys a clerk types, each to the control that has the focus then.
    const auto tippen = [](const QString& text) {
        for (QChar c : text) {
            QWidget* ziel = QApplication::focusWidget();
            ASSERT_NE(ziel, nullptr);
            test::tastesenden(*ziel, c.unicode(), QString(c));
        }
        test::tastesenden(*QApplication::focusWidget(), Qt::Key_Return, "\r");
        test::ereignisseabarbeiten();
    };
    // The row of the open box that shows `text`.
    const auto reihe = [this](const std::string& text) {
        auto& g = element<ui::Gitter>("zgrid");
        for (int r = 0; r < g.zeilen(); ++r)
            if (g.text(r, 1) == text) return r;
        return -1;
    };
    struct Wahl {
        int zeile;         // the option button
        std::string text;  // the row chosen
        const char* fokus; // where the keys go next
        int feld;          // the amount field that takes "25" (-1: none)
    };
    const std::vector<Wahl> wahlen = {
        {2, "Bayern", "z0", -1},
        {4, "TV-L Länder", "z0", -1},
        {5, "Entgeltgruppe 5", "z0", -1},
        {7, "Grundentgelt lt. Eingabe", "t7", 7},
    };
    for (const Wahl& w : wahlen) {
        drücken("z" + std::to_string(w.zeile));
        const int r = reihe(w.text);
        ASSERT_GE(r, 0) << w.text;
        wählen(w.zeile, r);
        EXPECT_EQ(beschriftung("z" + std::to_string(w.zeile)), w.text);
        QWidget* fokus = QApplication::focusWidget();
        ASSERT_NE(fokus, nullptr) << w.text;
        EXPECT_EQ(fokus->objectName().toStdString(), w.fokus) << w.text;
        if (w.feld >= 0) {
            auto* feld = qobject_cast<QLineEdit*>(fokus);
            ASSERT_NE(feld, nullptr);
            EXPECT_EQ(feld->selectedText(), feld->text()) << w.text;
            test::fotosichern(fenster(), "wahl_fokus_betragsfeld_1024");
        }
        const auto werte = m().zeilenwerte;
        tippen("25");
        EXPECT_EQ(z().stand.fallnummer, fall) << w.text;
        EXPECT_EQ(element<ui::Textfeld>("tdbnumber1").inhalt(), std::to_string(fall)) << w.text;
        if (w.feld >= 0) {
            EXPECT_EQ(m().zeilenwerte[static_cast<std::size_t>(w.feld)], 2500) << w.text;
            EXPECT_EQ(element<ui::Textfeld>("t" + std::to_string(w.feld)).inhalt(), "25");
        } else {
            EXPECT_EQ(m().zeilenwerte, werte) << w.text;
        }
    }
    // A box left open when the month changes closes without handing the keys to the case number.
    drücken("z5");
    ASSERT_TRUE(element("zgrid").isVisible());
    element("zgrid").setFocus(Qt::MouseFocusReason);
    drücken("Mon1");
    EXPECT_FALSE(element("zgrid").isVisible());
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_NE(QApplication::focusWidget()->objectName().toStdString(), "tdbnumber1");
    tippen("25");
    EXPECT_EQ(z().stand.fallnummer, fall);
}

// A working time above the regular time is asked about; Enter on the question keeps the hours the
// month had, as for the negative base pay, and "Ja" clicked takes the new hours.
TEST_F(Laptopbedienung, EnterAufDieFrageNachMehrArbeitszeitBewahrt) {
    if (!auflaptop()) return;
    drücken("year3");
    fallsetzen({{2, 5}, {4, 10}, {5, 5}, {7, 2}, {21, 0}});
    eintippen("t0", "39,00");
    eintippen("t1", "39,00");
    ASSERT_EQ(m().zeilenwerte[0], 3900000) << meldungen.letztertext();
    ASSERT_EQ(m().zeilenwerte[1], 3900000) << meldungen.letztertext();
    const std::string vorher = element<ui::Textfeld>("t1").inhalt();
    const Frage frage = mitenterbeantworten("t1", "45", "arbeitszeit_frage");
    EXPECT_NE(frage.text.find("Die Arbeitszeit beträgt 115,38 %"), std::string::npos) << frage.text;
    EXPECT_EQ(frage.vorgabe, "Nein");
    EXPECT_EQ(m().zeilenwerte[1], 3900000);
    EXPECT_EQ(m().eingabewerte[1], 3900000);
    EXPECT_EQ(element<ui::Textfeld>("t1").inhalt(), vorher);

    // "Ja" clicked takes the hours.
    mitjabeantworten("t1", "45");
    EXPECT_EQ(m().zeilenwerte[1], 4500000);
    test::fotosichern(fenster(), "arbeitszeit_45_1024");
}

// Where a control lies in the window, and the part of the window a user sees without scrolling.
QRect imfenster(const QWidget& w) {
    return QRect(w.mapTo(w.window(), QPoint(0, 0)), w.size());
}
QRect sichtbarerteil(const QWidget& w) {
    QRect r = imfenster(w);
    for (const QWidget* a = w.parentWidget(); a && !a->isWindow(); a = a->parentWidget())
        r = r.intersected(imfenster(*a));
    return r.intersected(w.window()->rect());
}
std::string lage(const QRect& r) {
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
           std::to_string(r.height());
}
// The caption of a button fits its button, with the room the style leaves for a check or radio mark.
bool beschriftungganz(const QAbstractButton& k) {
    const int text = k.fontMetrics().size(Qt::TextShowMnemonic, k.text()).width(); // the longest line
    QStyleOptionButton option;
    option.initFrom(&k);
    int marke = 0;
    if (qobject_cast<const QRadioButton*>(&k))
        marke = k.style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, &option, &k) +
                k.style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, &option, &k);
    else if (qobject_cast<const QCheckBox*>(&k))
        marke = k.style()->pixelMetric(QStyle::PM_IndicatorWidth, &option, &k) +
                k.style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, &option, &k);
    else
        marke = 2 * k.style()->pixelMetric(QStyle::PM_ButtonMargin, &option, &k);
    return text + marke <= k.width();
}

// A civil servant's month on a laptop while the notice of missing table amounts shows: the buttons
// of the net half ("AG-Aufwand", "Kontrolle", "Überweisung" and the church tax's "P 9 %") lie in sight
// without scrolling, and so does every line of the net half.
TEST_F(Laptopbedienung, BeamtenknoepfeMitTabellenhinweisOhneRollen) {
    if (!auflaptop()) return;
    fallsetzen({{2, 0}, {4, 0}}); // Baden-Württemberg, whose pay table is not shipped
    ASSERT_TRUE(element("Tabellenhinweis").isVisible()) << meldungen.letztertext();
    test::fotosichern(fenster(), "beamter_tabellenhinweis_1024");
    EXPECT_EQ(beschriftung("extra51"), "P 8 %");
    for (const char* name : {"extra48", "extra49", "extra50", "extra51", "z45", "t45"}) {
        QWidget& w = element(name);
        ASSERT_TRUE(w.isVisible()) << name;
        EXPECT_TRUE(sichtbarerteil(w) == imfenster(w))
            << name << " lies at " << lage(imfenster(w)) << ", in sight " << lage(sichtbarerteil(w));
    }
}

// The toolbar's buttons all lie in the window, none of them over the layer buttons, the copy
// buttons, the case number or the months: in the window's normal size, as the program opens it, and
// when the user then makes the window narrower by hand.
TEST_F(Laptopbedienung, WerkzeugleisteVerdecktNichts) {
    if (!auflaptop()) return;
    auto* leiste = fenster().findChild<QToolBar*>("Werkzeugleiste");
    ASSERT_NE(leiste, nullptr);
    fenster().befehle().ausführen(Befehl::ablaufstarten(fensternormalziel, "Originalgröße"));
    test::ereignisseabarbeiten();
    EXPECT_TRUE(QGuiApplication::primaryScreen()->availableGeometry().contains(fenster().frameGeometry()))
        << lage(fenster().frameGeometry());
    for (int schritt = 0; schritt < 2; ++schritt) {
        if (schritt == 1) {
            fenster().resize(760, fenster().height());
            test::ereignisseabarbeiten();
        }
        // Where the toolbar has an extension button, it is opened as a user opens it.
        for (auto* erweiterung : leiste->findChildren<QToolButton*>())
            if (erweiterung->objectName() == "qt_toolbar_ext_button" && erweiterung->isVisible()) {
                test::mausklick(*erweiterung, erweiterung->rect().center());
                // The toolbar folds out in an animation.
                QEventLoop warten;
                QTimer::singleShot(500, &warten, &QEventLoop::quit);
                warten.exec();
                test::ereignisseabarbeiten();
            }
        test::fotosichern(fenster(), schritt == 0 ? "werkzeugleiste_normal" : "werkzeugleiste_schmaler");
        werkzeugknoepfeprüfen(*leiste);
    }
}

void Laptopbedienung::werkzeugknoepfeprüfen(QToolBar& leiste) {
    std::vector<QWidget*> darunter;
    for (const char* name :
         {"modi0", "modi1", "modi2", "kopier0", "kopier5", "tdbnumber1", "Label10", "Mon0", "year4"})
        darunter.push_back(&element(name));
    int knöpfe = 0;
    for (int i = 0; i < werkzeugknöpfe; ++i) {
        auto* knopf = fenster().findChild<ui::Befehlsknopf*>(QString("men%1").arg(i));
        if (!knopf || !knopf->isVisible()) continue;
        ++knöpfe;
        const QRect r = imfenster(*knopf);
        EXPECT_TRUE(fenster().rect().contains(r)) << knopf->text().toStdString() << " at " << lage(r);
        for (QWidget* w : darunter)
            EXPECT_FALSE(r.intersects(imfenster(*w)))
                << knopf->text().toStdString() << " at " << lage(r) << " lies over "
                << w->objectName().toStdString() << " at " << lage(imfenster(*w));
    }
    for (const char* name : {"BMF", "Druck", "s/w", "Folgej.", "Max."}) {
        bool gesehen = false;
        for (auto* knopf : leiste.findChildren<ui::Befehlsknopf*>())
            if (knopf->text() == name) gesehen = knopf->isVisible();
        EXPECT_TRUE(gesehen) << name;
    }
    EXPECT_GE(knöpfe, 20);
}

// The window of the social-insurance liability fits a laptop's screen, and for each kind of main
// employment (with the controls that kind shows: the student's ticks, the pupil's kinds of work, the
// transition zone) every caption and text lies whole in sight without scrolling.
TEST_F(Laptopbedienung, SvFensterZeigtJedeBeschriftungGanz) {
    if (!auflaptop()) return;
    drücken("year3");
    fallsetzen({{2, 5}, {4, 10}, {5, 5}});
    fenster().befehle().ausführen(werkzeugbefehl(18, {}));
    test::ereignisseabarbeiten();
    QWidget* sv = offen("SV");
    ASSERT_NE(sv, nullptr) << meldungen.letztertext();
    const QRect schirm = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_TRUE(schirm.contains(sv->frameGeometry())) << lage(sv->frameGeometry());
    const auto klicken = [sv](const char* name) {
        auto* k = sv->findChild<QAbstractButton*>(name);
        ASSERT_NE(k, nullptr) << name;
        test::mausklick(*k, QPoint(6, k->height() / 2));
        test::ereignisseabarbeiten();
    };
    // The pay of the main job typed in, as the user types it.
    const auto entgeltsetzen = [sv](const char* betrag) {
        auto* feld = sv->findChild<QLineEdit*>("HBEuro");
        ASSERT_NE(feld, nullptr);
        feld->setFocus(Qt::MouseFocusReason);
        test::ereignisseabarbeiten();
        feld->selectAll();
        test::zeichentippen(*feld, QString::fromUtf8(betrag));
        test::tastesenden(*feld, Qt::Key_Return, "\r");
        test::ereignisseabarbeiten();
    };
    struct Art {
        const char* knopf;
        const char* haken;  // a tick the kind shows, set as well
        const char* betrag; // 600 euros lie in the transition zone of 2019
        const char* foto;
    };
    for (const Art& art : {Art{"HBOpt0", nullptr, "1000", "sv_fenster_angestellt_1024"},
                           Art{"HBOpt2", "Schüler1", "1000", "sv_fenster_schueler_1024"},
                           Art{"HBOpt4", "HBCheck", "600", "sv_fenster_student_1024"},
                           Art{"HBOpt10", nullptr, "600", "sv_fenster_rentner_1024"}}) {
        klicken(art.knopf);
        if (art.haken) klicken(art.haken);
        entgeltsetzen(art.betrag);
        test::fotosichern(*sv, art.foto);
        for (auto* fläche : sv->findChildren<QScrollArea*>())
            EXPECT_EQ(fläche->horizontalScrollBar()->maximum(), 0)
                << art.knopf << ": the window scrolls sideways";
        for (auto* k : sv->findChildren<QAbstractButton*>()) {
            if (!k->isVisibleTo(sv) || k->text().isEmpty()) continue;
            EXPECT_TRUE(beschriftungganz(*k))
                << art.knopf << ": „" << k->text().toStdString() << "“ in " << k->width() << " px";
            EXPECT_TRUE(sichtbarerteil(*k) == imfenster(*k))
                << art.knopf << ": „" << k->text().toStdString() << "“ at " << lage(imfenster(*k))
                << ", in sight " << lage(sichtbarerteil(*k));
        }
        for (auto* l : sv->findChildren<QLabel*>()) {
            if (!l->isVisibleTo(sv) || l->text().trimmed().isEmpty()) continue;
            const QRect innen = l->contentsRect();
            const QRect text = l->fontMetrics().boundingRect(
                innen, static_cast<int>(l->alignment()) | (l->wordWrap() ? Qt::TextWordWrap : 0), l->text());
            EXPECT_TRUE(innen.contains(text)) << art.knopf << ": „" << l->text().toStdString() << "“ needs "
                                              << lage(text) << " in " << lage(innen);
            EXPECT_TRUE(sichtbarerteil(*l) == imfenster(*l))
                << art.knopf << ": „" << l->text().toStdString() << "“ at " << lage(imfenster(*l))
                << ", in sight " << lage(sichtbarerteil(*l));
        }
    }
    // The transition zone's insurance as a whole text, not cut at the list's 35 characters.
    EXPECT_EQ(sv->findChild<QLabel*>("SVH37")->text().toStdString(), "KV-Gleitzone, einzige Beschäftigung");
    sv->close();
}

// A new civil servant in Bavaria, area and relation picked in their option boxes: line 5 reads the
// first group Bavaria's order A has, A 3 (it has no A 2); in Hessen A 5, and the clerk's A 13 stays
// when the area is picked again and when it moves to Hessen.
TEST_F(Laptopbedienung, NeuerBeamterInBayernBeginntInA3) {
    if (!auflaptop()) return;
    wählen(2, 1);
    wählen(4, 0);
    ASSERT_EQ(m().zeilenauswahl[4], 0);
    EXPECT_EQ(beschriftung("z5"), "Besoldungsgruppe A 3");
    test::fotosichern(fenster(), "beamter_bayern_a3_1024");
    wählen(2, 7);
    EXPECT_EQ(beschriftung("z5"), "Besoldungsgruppe A 5 (mittl.Dienst)");
    wählen(5, 15);
    wählen(2, 7);
    EXPECT_EQ(beschriftung("z5"), "Besoldungsgruppe A 13 (höh. Dienst)");
    wählen(2, 1);
    EXPECT_EQ(beschriftung("z5"), "Besoldungsgruppe A 13 (höh. Dienst)");
    test::fotosichern(fenster(), "beamter_bayern_a13_1024");
}

} // namespace
} // namespace verdanto
