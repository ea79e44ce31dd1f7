#include "../fotos.h"
#include "../qtumgebung.h"
#include "platform/dienste/qtmeldungen.h"

#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <memory>

using namespace verdanto;
using namespace verdanto::test;

namespace {

std::vector<std::string> knopftexte(const QMessageBox& fenster) {
    std::vector<std::string> texte;
    for (QAbstractButton* k : fenster.buttons())
        texte.push_back(k->text().toStdString());
    std::sort(texte.begin(), texte.end());
    return texte;
}

QPushButton* knopfmit(QWidget& fenster, const QString& text) {
    for (auto* k : fenster.findChildren<QPushButton*>())
        if (k->text() == text) return k;
    return nullptr;
}

// Presses a button of the modal box as soon as it is up; a second timer closes any box that is
// still open, so that a wrong expectation fails instead of hanging. Both end with `kontext`.
void sobalddaknopfdrücken(const QObject& kontext, const QString& text) {
    QTimer::singleShot(0, &kontext, [text] {
        if (QWidget* box = QApplication::activeModalWidget())
            if (QPushButton* k = knopfmit(*box, text)) k->click();
    });
    QTimer::singleShot(3000, &kontext, [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<QDialog*>(w); dialog && dialog->isVisible()) dialog->reject();
    });
}

class Meldungsfenster : public QtTest {
protected:
    QObject testdauer; // the timers that answer or close a box end with the test
};

TEST_F(Meldungsfenster, DeutscheKnopftexteSymbolUndTitel) {
    struct Fall {
        Knoepfe knoepfe;
        std::vector<std::string> texte;
        const char* vorgabe;
    };
    for (const Fall& fall :
         {Fall{Knoepfe::ok, {"OK"}, "OK"}, Fall{Knoepfe::okabbrechen, {"Abbrechen", "OK"}, "OK"},
          Fall{Knoepfe::janein, {"Ja", "Nein"}, "Ja"},
          Fall{Knoepfe::wiederholenabbrechen, {"Abbrechen", "Wiederholen"}, "Wiederholen"}}) {
        std::unique_ptr<QMessageBox> fenster(meldungsfensterbauen(
            "Wirklich löschen?", fall.knoepfe, Symbol::frage, "Achtung", "Verdanto", nullptr));
        fenster->open(); // not modal-blocking: the test goes on at once
        EXPECT_TRUE(fenster->isVisible());
        EXPECT_EQ(knopftexte(*fenster), fall.texte);
        EXPECT_EQ(fenster->defaultButton()->text().toStdString(), fall.vorgabe);
        EXPECT_EQ(fenster->icon(), QMessageBox::Question);
        EXPECT_EQ(fenster->windowTitle(), QStringLiteral("Achtung"));
        EXPECT_EQ(fenster->text(), QStringLiteral("Wirklich löschen?"));
        fenster->close();
    }
}

TEST_F(Meldungsfenster, OhneTitelDerProgrammtitelUndSymbole) {
    std::unique_ptr<QMessageBox> a(
        meldungsfensterbauen("x", Knoepfe::ok, Symbol::kritisch, "", "Verdanto 2019", nullptr));
    EXPECT_EQ(a->windowTitle(), QStringLiteral("Verdanto 2019"));
    EXPECT_EQ(a->icon(), QMessageBox::Critical);
    std::unique_ptr<QMessageBox> b(meldungsfensterbauen("x", Knoepfe::ok, Symbol::ausruf, "", "", nullptr));
    EXPECT_EQ(b->icon(), QMessageBox::Warning);
    std::unique_ptr<QMessageBox> c(
        meldungsfensterbauen("<b>x</b>", Knoepfe::ok, Symbol::keins, "", "", nullptr));
    EXPECT_EQ(c->icon(), QMessageBox::NoIcon);
    EXPECT_EQ(c->textFormat(), Qt::PlainText);
}

TEST_F(Meldungsfenster, AntwortJeKnopfUndBeimSchliessenOhneKnopf) {
    struct Fall {
        Knoepfe knoepfe;
        const char* knopf; // nullptr: closed without a button
        int antwort;
    };
    for (const Fall& fall :
         {Fall{Knoepfe::ok, "OK", antwortok}, Fall{Knoepfe::okabbrechen, "OK", antwortok},
          Fall{Knoepfe::okabbrechen, "Abbrechen", antwortabbrechen}, Fall{Knoepfe::janein, "Ja", antwortja},
          Fall{Knoepfe::janein, "Nein", antwortnein}, Fall{Knoepfe::ok, nullptr, antwortok},
          Fall{Knoepfe::okabbrechen, nullptr, antwortabbrechen}, Fall{Knoepfe::janein, nullptr, antwortnein},
          Fall{Knoepfe::wiederholenabbrechen, "Wiederholen", antwortwiederholen},
          Fall{Knoepfe::wiederholenabbrechen, "Abbrechen", antwortabbrechen},
          Fall{Knoepfe::wiederholenabbrechen, nullptr, antwortabbrechen}}) {
        std::unique_ptr<QMessageBox> fenster(
            meldungsfensterbauen("?", fall.knoepfe, Symbol::keins, "", "", nullptr));
        fenster->open();
        if (fall.knopf)
            knopfmit(*fenster, QString::fromUtf8(fall.knopf))->click();
        else
            fenster->close();
        EXPECT_EQ(antwortvon(*fenster, fall.knoepfe), fall.antwort) << (fall.knopf ? fall.knopf : "closed");
    }
}

TEST_F(Meldungsfenster, MeldungUeberDieSchnittstelleGibtDieAntwortDesKnopfs) {
    QtMeldungen meldungen("Verdanto 2019");
    sobalddaknopfdrücken(testdauer, QStringLiteral("Nein"));
    EXPECT_EQ(meldungen.meldung("Fall löschen?", Knoepfe::janein, Symbol::frage), antwortnein);
    sobalddaknopfdrücken(testdauer, QStringLiteral("OK"));
    EXPECT_EQ(meldungen.meldung("Gespeichert."), antwortok);
}

// A question whose "Ja" or "OK" replaces or deletes data: Enter presses the button that keeps it.
TEST_F(Meldungsfenster, EnterBewahrtBeiVorsichtsfragen) {
    struct Fall {
        Knoepfe knoepfe;
        Vorgabe vorgabe;
        const char* standard;
        int antwort;
    };
    for (const Fall& fall : {Fall{Knoepfe::janein, Vorgabe::bewahren, "Nein", antwortnein},
                             Fall{Knoepfe::okabbrechen, Vorgabe::bewahren, "Abbrechen", antwortabbrechen},
                             Fall{Knoepfe::janeinabbrechen, Vorgabe::bewahren, "Abbrechen", antwortabbrechen},
                             Fall{Knoepfe::janein, Vorgabe::erster, "Ja", antwortja},
                             Fall{Knoepfe::okabbrechen, Vorgabe::erster, "OK", antwortok}}) {
        std::unique_ptr<QMessageBox> fenster(meldungsfensterbauen(
            "Den Personalfall löschen?", fall.knoepfe, Symbol::frage, "", "", nullptr, fall.vorgabe));
        EXPECT_EQ(fenster->defaultButton()->text().toStdString(), fall.standard);
        // The user presses Enter in the running box.
        QtMeldungen meldungen;
        QTimer::singleShot(0, &testdauer, [] {
            if (QWidget* box = QApplication::activeModalWidget()) tastesenden(*box, Qt::Key_Return, "\r");
        });
        QTimer::singleShot(3000, &testdauer, [] {
            if (auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget())) box->reject();
        });
        EXPECT_EQ(
            meldungen.meldung("Den Personalfall löschen?", fall.knoepfe, Symbol::frage, "", fall.vorgabe),
            fall.antwort)
            << fall.standard;
    }
}

// A short text under a longer title: the box is as wide as the title with the title bar's buttons,
// so the title bar does not cut it ("Datene… e fehlt").
TEST_F(Meldungsfenster, KurzerTextLaesstDemTitelPlatz) {
    for (const char* titel : {"Dateneingabe fehlt", "Sorry, die gewählte Auswahl ist nicht möglich.", "x"}) {
        std::unique_ptr<QMessageBox> fenster(meldungsfensterbauen("Bitte vorher Daten eingeben", Knoepfe::ok,
                                                                  Symbol::information, titel, "", nullptr));
        fenster->open();
        QApplication::processEvents();
        QFont titelschrift = fenster->font();
        titelschrift.setBold(true);
        const int titelbreite = QFontMetrics(titelschrift).horizontalAdvance(QString::fromUtf8(titel));
        EXPECT_GE(fenster->width(), titelbreite + 120) << titel;
        EXPECT_LE(fenster->width(), 1024) << titel;
        fotosichern(*fenster, std::string("meldung_titel_") + std::to_string(titelbreite));
        fenster->close();
    }
}

// The start's question while another program works in the user area: Enter tries again, Escape
// ends the start.
TEST_F(Meldungsfenster, WiederholenOderAbbrechen) {
    std::unique_ptr<QMessageBox> fenster(meldungsfensterbauen(
        "Im Benutzerbereich „/home/lohn/Verdanto2019/User001“ arbeitet gerade ein anderes Programm (ein "
        "zweites "
        "Verdanto auf diesem oder einem anderen Rechner): „Personalfälle tauschen“ ist noch nicht beendet. "
        "Verdanto lässt seine Protokolle, Arbeitskopien und Zwischendateien unberührt und startet erst, wenn "
        "es "
        "fertig ist.\rWählen Sie „Wiederholen“, sobald das andere Programm fertig ist, oder „Abbrechen“, um "
        "Verdanto jetzt zu beenden.",
        Knoepfe::wiederholenabbrechen, Symbol::ausruf, "Anderes Programm", "Verdanto", nullptr));
    fenster->open();
    QApplication::processEvents();
    EXPECT_EQ(fenster->defaultButton()->text(), QStringLiteral("Wiederholen"));
    EXPECT_EQ(fenster->escapeButton()->text(), QStringLiteral("Abbrechen"));
    EXPECT_LE(fenster->width(), 1024);
    fotosichern(*fenster, "meldung_wiederholen");
    fenster->close();
}

TEST_F(Meldungsfenster, EingabefensterMitDeutschenKnoepfen) {
    std::unique_ptr<QInputDialog> fenster(
        eingabefensterbauen("Passwort:", "", "vorgabe", "Verdanto", nullptr));
    fenster->open();
    EXPECT_NE(knopfmit(*fenster, QStringLiteral("OK")), nullptr);
    EXPECT_NE(knopfmit(*fenster, QStringLiteral("Abbrechen")), nullptr);
    EXPECT_EQ(fenster->windowTitle(), QStringLiteral("Verdanto"));
    EXPECT_EQ(fenster->labelText(), QStringLiteral("Passwort:"));
    EXPECT_EQ(fenster->textValue(), QStringLiteral("vorgabe"));
    fenster->close();
}

TEST_F(Meldungsfenster, EingabeBestaetigtOderAbgebrochen) {
    QtMeldungen meldungen;
    QTimer::singleShot(0, &testdauer, [] {
        if (auto* box = qobject_cast<QInputDialog*>(QApplication::activeModalWidget())) {
            box->setTextValue(QStringLiteral("geheim äöü"));
            knopfmit(*box, QStringLiteral("OK"))->click();
        }
    });
    QTimer::singleShot(3000, &testdauer, [] {
        if (auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget())) box->reject();
    });
    EXPECT_EQ(meldungen.eingabe("Passwort"), std::optional<std::string>("geheim äöü"));
    sobalddaknopfdrücken(testdauer, QStringLiteral("Abbrechen"));
    EXPECT_EQ(meldungen.eingabe("Passwort", "Titel", "alt"), std::nullopt);
}

} // namespace
