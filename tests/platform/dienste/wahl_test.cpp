#include "../qtumgebung.h"
#include "platform/dienste/qtfarbwahl.h"
#include "platform/dienste/qtordnerwahl.h"
#include "platform/ui/farben.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <memory>

using namespace verdanto;
using verdanto::test::QtTest;

namespace {

bool hatknopf(QWidget& fenster, const QString& text) {
    for (auto* k : fenster.findChildren<QPushButton*>())
        if (k->text() == text) return true;
    return false;
}

// Answers the modal dialog as soon as it is up; closes any that stays open so nothing hangs.
template <class Dialog, class Antwort> void sobalddaantworten(const QObject& kontext, Antwort antwort) {
    QTimer::singleShot(0, &kontext, [antwort] {
        if (auto* d = qobject_cast<Dialog*>(QApplication::activeModalWidget())) antwort(*d);
    });
    QTimer::singleShot(3000, &kontext, [] {
        if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) d->reject();
    });
}

class Wahltest : public QtTest {
protected:
    QObject testdauer; // the timers that answer or close a dialog end with the test
};

TEST_F(Wahltest, OrdnerdialogNurOrdnerMitDeutschenKnoepfen) {
    std::unique_ptr<QFileDialog> dialog(ordnerdialogbauen("Datenordner", "/tmp", nullptr));
    EXPECT_EQ(dialog->fileMode(), QFileDialog::Directory);
    EXPECT_TRUE(dialog->testOption(QFileDialog::ShowDirsOnly));
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Datenordner"));
    EXPECT_EQ(dialog->labelText(QFileDialog::Reject), QStringLiteral("Abbrechen"));
    EXPECT_TRUE(hatknopf(*dialog, QStringLiteral("Abbrechen")));
}

TEST_F(Wahltest, OrdnerwahlAbbrechenUndBestaetigen) {
    QTemporaryDir ordner;
    QtOrdnerwahl wahl;
    sobalddaantworten<QFileDialog>(testdauer, [](QFileDialog& d) { d.reject(); });
    EXPECT_EQ(wahl.ordnerwählen("Ordner", ordner.path().toStdString()), std::nullopt);
    sobalddaantworten<QFileDialog>(testdauer, [&](QFileDialog& d) {
        d.selectFile(ordner.path());
        static_cast<QDialog&>(d).accept();
    });
    auto gewählt = wahl.ordnerwählen("Ordner", ordner.path().toStdString());
    ASSERT_TRUE(gewählt.has_value());
    EXPECT_EQ(QDir(QString::fromStdString(*gewählt)), QDir(ordner.path()));
}

TEST_F(Wahltest, FarbdialogStartetBeiDerVorgabe) {
    std::unique_ptr<QColorDialog> dialog(farbdialogbauen(rgbfarbe(1, 2, 3), nullptr));
    EXPECT_EQ(ui::farbeaus(dialog->currentColor()), rgbfarbe(1, 2, 3));
    EXPECT_TRUE(hatknopf(*dialog, QStringLiteral("Abbrechen")));
    std::unique_ptr<QColorDialog> ohne(farbdialogbauen(std::nullopt, nullptr));
    EXPECT_EQ(ui::farbeaus(ohne->currentColor()), rgbfarbe(255, 255, 255));
}

TEST_F(Wahltest, FarbwahlAbbrechenUndBestaetigen) {
    QtFarbwahl wahl;
    sobalddaantworten<QColorDialog>(testdauer, [](QColorDialog& d) { d.reject(); });
    EXPECT_EQ(wahl.farbewählen(rgbfarbe(9, 9, 9)), std::nullopt);
    sobalddaantworten<QColorDialog>(testdauer, [](QColorDialog& d) {
        d.setCurrentColor(QColor(255, 255, 0));
        d.accept();
    });
    EXPECT_EQ(wahl.farbewählen(), std::optional<Farbwert>(rgbfarbe(255, 255, 0)));
}

} // namespace
