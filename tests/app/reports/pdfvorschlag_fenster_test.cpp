// "Als PDF speichern" of the print preview proposes the report, the case and the month as the file
// name, in the user's documents folder, not "Bericht.pdf" in the folder the program was started in.

#include "../programmtest.h"

#include "basis/textfeld.h"
#include "platform/druck/vorschauansicht.h"
#include "reports/preview/druckvorschau_fenster.h"
#include "reports/preview/vorschaustarter_fenster.h"

#include <QDir>
#include <QFileDialog>
#include <QPointer>
#include <QPushButton>
#include <QStandardPaths>
#include <QTimer>

namespace verdanto {
namespace {

namespace fs = std::filesystem;

class Pdfvorschlagtest : public test::Programmtest {};

TEST_F(Pdfvorschlagtest, BerichtFallUndMonatImDokumentenordner) {
    ASSERT_NO_FATAL_FAILURE(starten(true));
    Programmzustand& z = programm->zustand;
    fenster().steuerung().monatklicken(2);
    test::ereignisseabarbeiten();
    const std::string fall(
        trimmen(z.stand.fallnamen.at(static_cast<std::size_t>(z.rechnung.zeilenauswahl[0]))));
    ASSERT_FALSE(fall.empty());
    klicken("men11");
    test::ereignisseabarbeiten();
    Druckvorschau* vorschau = programm->vorschau().vorschau();
    ASSERT_NE(vorschau, nullptr) << meldungen.letztertext();

    // The dialog the button opens, as the user sees it; it is closed without saving.
    QString ordner, datei;
    bool gesehen = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog || dialog->objectName() != QStringLiteral("pdfdialog")) return;
        gesehen = true;
        ordner = dialog->directory().absolutePath();
        datei = dialog->selectedFiles().value(0);
        dialog->reject();
    });
    QTimer::singleShot(5000, [] { // never hang the run
        if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) d->reject();
    });
    klicken(*vorschau->ansicht().pdfknopf());
    test::ereignisseabarbeiten();
    ASSERT_TRUE(gesehen);

    QString dokumente = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (dokumente.isEmpty() || !QDir(dokumente).exists()) dokumente = QDir::homePath();
    EXPECT_EQ(ordner, QDir(dokumente).absolutePath());
    const std::string name = "Gehaltsberechnung brutto und netto - " + fall + " - März 2019.pdf";
    EXPECT_EQ(fs::path(datei.toStdString()).filename().string(), name);
    EXPECT_EQ(vorschau->ansicht().pdfvorschlag(),
              QDir(dokumente).filePath(QString::fromStdString(name)).toStdString());
    EXPECT_TRUE(meldungen.aufrufe.empty()) << meldungen.letztertext();
}

// The preview closed while its PDF dialog waits (the program closing its windows) takes the dialog
// with it, and the button's work ends without touching either.
TEST_F(Pdfvorschlagtest, VorschauSchliesstWaehrendDerDialogWartet) {
    ASSERT_NO_FATAL_FAILURE(starten(true));
    klicken("men11");
    test::ereignisseabarbeiten();
    Druckvorschau* vorschau = programm->vorschau().vorschau();
    ASSERT_NE(vorschau, nullptr) << meldungen.letztertext();
    QPointer<Druckvorschau> wache(vorschau);
    bool gesehen = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog || dialog->objectName() != QStringLiteral("pdfdialog")) return;
        gesehen = true;
        vorschau->entladen();
    });
    QTimer::singleShot(5000, [] { // never hang the run
        if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) d->reject();
    });
    klicken(*vorschau->ansicht().pdfknopf());
    test::ereignisseabarbeiten();
    ASSERT_TRUE(gesehen);
    EXPECT_TRUE(wache.isNull());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

} // namespace
} // namespace verdanto
