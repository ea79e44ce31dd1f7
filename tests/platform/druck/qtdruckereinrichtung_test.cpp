// The printer set-up on Qt's own dialogs, driven as a user drives them: the printer dialog first,
// then the page set-up; cancelling either keeps everything, accepting both gives paper and margin
// (on this machine without printers the dialog offers the PDF file only, so no printer name).
#include "platform/druck/qtdruckereinrichtung.h"

#include "druckpruefung.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace verdanto;
using namespace verdanto::druckpruefung;

namespace {

// Acts on the modal dialog of the name as soon as it is open; the tries end with `kontext`.
void imdialog(const QObject& kontext, const QString& name, std::function<void(QDialog&)> handlung,
              int versuche = 300) {
    QTimer::singleShot(10, &kontext, [&kontext, name, handlung, versuche] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog && dialog->objectName() == name) {
            handlung(*dialog);
        } else if (versuche > 0) {
            imdialog(kontext, name, handlung, versuche - 1);
        } else {
            ADD_FAILURE() << "Der Dialog " << name.toStdString() << " erscheint nicht";
            if (dialog) dialog->reject();
        }
    });
}

class QtDruckereinrichtungTest : public ::testing::Test {
protected:
    void SetUp() override { anwendungsicherstellen(); }
    QObject testdauer; // the dialog's helpers end with the test
};

} // namespace

TEST_F(QtDruckereinrichtungTest, AbbrechenLaesstAlles) {
    QtDruckereinrichtung einrichtung;
    QString titel;
    imdialog(testdauer, "druckerdialog", [&](QDialog& d) {
        titel = d.windowTitle();
        d.reject();
    });
    EXPECT_EQ(einrichtung.einrichten({}), std::nullopt);
    EXPECT_EQ(titel.toStdString(), "Druckereinrichtung");

    // Cancelled in the second dialog.
    imdialog(testdauer, "druckerdialog", [](QDialog& d) { d.accept(); });
    imdialog(testdauer, "seitendialog", [](QDialog& d) { d.reject(); });
    EXPECT_EQ(einrichtung.einrichten({}), std::nullopt);
}

TEST_F(QtDruckereinrichtungTest, BeideDialogeGebenPapierUndRand) {
    QtDruckereinrichtung einrichtung;
    QString seitentitel;
    imdialog(testdauer, "druckerdialog", [](QDialog& d) { d.accept(); });
    imdialog(testdauer, "seitendialog", [&](QDialog& d) {
        seitentitel = d.windowTitle();
        d.accept();
    });
    // Starting from US letter with a margin of 10 mm, accepted as it stands.
    const auto e = einrichtung.einrichten({"", 215.9, 279.4, 10});
    ASSERT_TRUE(e.has_value());
    EXPECT_EQ(seitentitel.toStdString(), "Seite einrichten");
    EXPECT_NEAR(e->papierbreite, 215.9, 0.5);
    EXPECT_NEAR(e->papierhöhe, 279.4, 0.5);
    EXPECT_NEAR(e->rand, 10, 0.5);
}
