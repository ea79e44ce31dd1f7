// The main window on a laptop screen of 1024 x 768 as a clerk meets it: the commands open at the first
// click after an input, the controls keep their places from case to case, the questions keep the data
// when Enter answers them, the captions and hints name what the lines are, and the printer set-up
// keeps what was chosen.

#include "../platform/fotos.h"
#include "../platform/schirmlauf.h"
#include "hauptfenstertest.h"

#include "app/befehle_fenster.h"
#include "app/werkzeugbefehle.h"
#include "casefiles/druckereinstellungen.h"
#include "platform/dienste/qtmeldungen.h"
#include "platform/druck/druckerflaeche.h"
#include "platform/ui/befehlsknopf.h"
#include "platform/ui/bezeichnung.h"
#include "platform/ui/textfeld.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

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

class Laptopbedienung : public test::Hauptfenstertest {
protected:
    Meldungsweiche weiche;
    QObject testdauer; // the timers of a test end with it

    void SetUp() override {
        weiche.ziel = &meldungen;
        if (!test::schirmhat(test::laptopschirm)) return; // the test runs again on a laptop's screen
        starten(true, &weiche);
        fenster().resize(1024, 768);
        fenster().show();
        fenster().activateWindow();
        test::ereignisseabarbeiten();
    }
    // False in a run whose screen is no laptop's: the test has run again on one then.
    bool auflaptop() {
        if (test::schirmhat(test::laptopschirm)) return true;
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        const std::string name = std::string(info->test_suite_name()) + "." + info->name();
        test::aufschirmwiederholen(ordner.pfad(), name.c_str(), test::laptopschirm);
        return false;
    }
    std::string beschriftung(const std::string& name) {
        return element<ui::Befehlsknopf>(name).text().toStdString();
    }
    QWidget* offen(const char* name) {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->objectName() == QString::fromUtf8(name)) return w;
        return nullptr;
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
    EXPECT_TRUE(gemeldet("Sorry"));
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
    QtMeldungen echte("Verdanto", &fenster());
    weiche.ziel = &echte;
    eintippen("t7", "3.000,00");
    ASSERT_EQ(m().zeilenwerte[7], 300000);
    QString frage;
    QString vorgabe;
    immodalen(
        testdauer, [](QWidget& w) { return qobject_cast<QMessageBox*>(&w) != nullptr; },
        [&](QWidget& w) {
            auto& box = static_cast<QMessageBox&>(w);
            frage = box.text();
            if (auto* k = box.defaultButton()) vorgabe = k->text();
            test::fotosichern(box, "negativesgrundgehalt_frage");
            test::tastesenden(box, Qt::Key_Return, "\r");
        });
    eintippen("t7", "-2.500,00");
    EXPECT_NE(frage.toStdString().find("Das Grundgehalt ist negativ"), std::string::npos)
        << frage.toStdString();
    EXPECT_EQ(vorgabe.toStdString(), "Nein");
    EXPECT_EQ(m().zeilenwerte[7], 300000);
    EXPECT_EQ(element<ui::Textfeld>("t7").inhalt(), "3.000,00");

    // "Ja" clicked stores the negative amount.
    immodalen(
        testdauer, [](QWidget& w) { return qobject_cast<QMessageBox*>(&w) != nullptr; },
        [&](QWidget& w) {
            for (QAbstractButton* k : static_cast<QMessageBox&>(w).buttons())
                if (k->text() == "Ja") test::mausklick(*k, k->rect().center());
        });
    eintippen("t7", "-2.500,00");
    EXPECT_EQ(m().zeilenwerte[7], -250000);
    weiche.ziel = &meldungen;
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
