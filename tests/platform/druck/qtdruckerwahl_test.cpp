#include "platform/druck/qtdruckerwahl.h"

#include "druckpruefung.h"

#include <QApplication>
#include <QComboBox>
#include <QInputDialog>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

using namespace verdanto;
using namespace verdanto::druckpruefung;

namespace {

Druckerquelle festeliste(std::vector<std::string> namen, std::string standard) {
    return {[namen] { return namen; }, [standard] { return standard; }};
}

// Acts on the printer dialog as soon as it is open, so the test never waits for a user.
void imdialog(const QObject& kontext, std::function<void(QInputDialog&)> handlung, int versuche = 200) {
    QTimer::singleShot(10, &kontext, [&kontext, handlung, versuche] {
        auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        if (dialog) {
            handlung(*dialog);
        } else if (versuche > 0) {
            imdialog(kontext, handlung, versuche - 1);
        } else {
            ADD_FAILURE() << "Der Druckerdialog erscheint nicht";
        }
    });
}

class QtDruckerwahlTest : public ::testing::Test {
protected:
    void SetUp() override { anwendungsicherstellen(); }
    SkriptMeldungen meldungen;
    QObject testdauer; // the dialog's helpers end with the test
};

} // namespace

TEST_F(QtDruckerwahlTest, OhneDruckerKommtEineMeldungUndKeineWahl) {
    QtDruckerwahl wahl(meldungen, nullptr, festeliste({}, ""));
    EXPECT_EQ(wahl.druckerwaehlen("Büro"), std::nullopt);
    ASSERT_EQ(meldungen.aufrufe.size(), 1u);
    EXPECT_EQ(meldungen.letztertext(),
              "Es ist kein Drucker eingerichtet. Bitte richten Sie zuerst einen Drucker ein.");
    EXPECT_EQ(meldungen.aufrufe[0].titel, "Drucker wählen");
}

TEST_F(QtDruckerwahlTest, DialogZeigtDieDruckerUndGibtDieWahlZurueck) {
    QtDruckerwahl wahl(meldungen, nullptr, festeliste({"Büro", "Empfang", "Keller"}, "Empfang"));
    QStringList gezeigt;
    QString vorausgewaehlt;
    QStringList knoepfe;
    imdialog(testdauer, [&](QInputDialog& dialog) {
        gezeigt = dialog.comboBoxItems();
        vorausgewaehlt = dialog.textValue();
        for (auto* knopf : dialog.findChildren<QPushButton*>())
            knoepfe << knopf->text();
        dialog.setTextValue(QStringLiteral("Keller"));
        dialog.accept();
    });
    EXPECT_EQ(wahl.druckerwaehlen("Büro"), "Keller");
    EXPECT_EQ(gezeigt, (QStringList{"Büro", "Empfang", "Keller"}));
    EXPECT_EQ(vorausgewaehlt, "Büro");
    EXPECT_TRUE(knoepfe.contains("OK"));
    EXPECT_TRUE(knoepfe.contains("Abbrechen"));

    // An unknown preselection falls back to the default printer; cancelling chooses nothing.
    imdialog(testdauer, [&](QInputDialog& dialog) {
        vorausgewaehlt = dialog.textValue();
        dialog.reject();
    });
    EXPECT_EQ(wahl.druckerwaehlen("gibt es nicht"), std::nullopt);
    EXPECT_EQ(vorausgewaehlt, "Empfang");
    EXPECT_TRUE(meldungen.aufrufe.empty());
}

TEST_F(QtDruckerwahlTest, SystemdruckerSindDieVonQt) {
    QtDruckerwahl wahl(meldungen);
    std::vector<std::string> erwartet;
    for (const auto& n : QPrinterInfo::availablePrinterNames())
        erwartet.push_back(n.toStdString());
    EXPECT_EQ(wahl.drucker(), erwartet);
    EXPECT_EQ(wahl.standarddrucker(), QPrinterInfo::defaultPrinterName().toStdString());
}
