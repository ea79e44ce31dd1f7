// The deductions of the month in the real program: menu and keyboard Y46 open the page, it follows
// every calculation of the month, its print button reaches the attachment report, and for a civil
// servant the levy rows stand beside their lines.

#include "../programmtest.h"

#include "../../platform/fotos.h"
#include "app/befehle_fenster.h"
#include "dialog/tablett_fenster.h"
#include "lines/zeileneingabe.h"
#include "platform/ui/gitter.h"
#include "platform/ui/textfeld.h"
#include "reports/preview/vorschaustarter_fenster.h"

#include <QAction>
#include <QLabel>

namespace verdanto {
namespace {

class Abzuegeimdetailtest : public test::Programmtest {
protected:
    void SetUp() override {
        // Without pay tables the basic pay of line 7 is typed.
        starten();
        element<QWidget>("z0").setFocus(); // keys are commands, not text
    }
    Programmzustand& z() { return programm->zustand; }
    Tablett* dialog() { return programm->tablett.anzeige().fenster(); }
    void option(int zeile, int wahl) {
        Monatslauf lauf = programm->rechner.lauf(z());
        Zeileneingabe e{lauf, programm->zeilenhandler, programm->falldienste, fenster()};
        zeileneingabeverarbeiten(e, zeile, wahl);
    }
    void tippen(const std::string& folge) {
        for (char c : folge)
            test::tastesenden(fenster(), QChar(c).toUpper().unicode(), QString(QChar(c)));
    }
    ui::Gitter* gitter() { return dialog() ? dialog()->findChild<ui::Gitter*>("MSFlexGrid1") : nullptr; }
    // A tariff employee with VBL West.
    void angestellter() {
        option(4, 10);
        option(25, 5);
    }
};

TEST_F(Abzuegeimdetailtest, MenueUndTastaturOeffnenDieSeite) {
    angestellter();
    element<QAction>("Y46").trigger();
    ASSERT_NE(dialog(), nullptr);
    EXPECT_EQ(dialog()->seitencode(), 8);
    ASSERT_NE(gitter(), nullptr);
    EXPECT_TRUE(gitter()->isVisible());
    EXPECT_EQ(gitter()->text(1, 0), "A T V - B E T R I E B S R E N T E");
    test::fotosichern(*dialog(), "h30f_abzuege_programm");
    programm->tablett.anzeige().schliessen();
    test::ereignisseabarbeiten();

    element<QWidget>("z0").setFocus();
    tippen("Y46");
    ASSERT_NE(dialog(), nullptr);
    EXPECT_EQ(dialog()->seitencode(), 8);
}

TEST_F(Abzuegeimdetailtest, FolgtDerRechnungUndDruckenErreichtDieAnlage) {
    angestellter();
    programm->tablett.seitezeigen(8);
    ASSERT_NE(gitter(), nullptr);
    const std::string vorher = gitter()->text(2, 1);
    // A new amount typed into line 7 of the main window, as a user types it: the page shows it at once.
    auto& t7 = element<ui::Textfeld>("t7");
    ASSERT_EQ(t7.stil(), ui::Feldstil::eingabe);
    t7.setFocus();
    t7.selectAll();
    test::zeichentippen(t7, "3.500,00");
    test::tastesenden(t7, Qt::Key_Return);
    ASSERT_NE(gitter(), nullptr);
    EXPECT_NE(gitter()->text(2, 1), vorher);
    EXPECT_EQ(gitter()->text(2, 1), "3.500,00");

    // "Drucken" opens the calculation attachment of the month in the preview.
    meldungen.aufrufe.clear();
    klicken(*dialog()->findChild<QWidget*>("SSCommand3"));
    EXPECT_TRUE(meldungen.aufrufe.empty()) << meldungen.letztertext();
    const Druckvorschau* vorschau = programm->vorschau().vorschau();
    ASSERT_NE(vorschau, nullptr);
    EXPECT_TRUE(vorschau->isVisible());
    EXPECT_EQ(vorschau->titel(), "Anlage zur Gehaltsberechnung");
}

TEST_F(Abzuegeimdetailtest, BeamtenumlageStehtNebenIhrenZeilen) {
    // A civil servant (relation 1) without a fund on line 25.
    z().rechnung.zeilenauswahl[4] = 1;
    z().rechnung.zeilenauswahl[25] = 0;
    programm->tablett.seitezeigen(8);
    ASSERT_NE(dialog(), nullptr);
    EXPECT_EQ(dialog()->seitencode(), 172)
        << z().rechnung.zeilenauswahl[4] << " " << z().rechnung.zeilenauswahl[25] << " "
        << meldungen.letztertext();
    for (int i : {7, 11, 17}) {
        auto* zeile = dialog()->findChild<QLabel*>(QString("zeile%1").arg(i));
        QWidget& knopf = element<QWidget>("z" + std::to_string(i));
        ASSERT_NE(zeile, nullptr);
        if (!knopf.isVisible()) continue;
        // One pixel of rounding between twips and pixels at most.
        EXPECT_NEAR(zeile->mapToGlobal(QPoint(0, 0)).y(), knopf.mapToGlobal(QPoint(0, 0)).y(), 1) << i;
    }
    test::fotosichern(*dialog(), "h30f_umlage_programm");
}

} // namespace
} // namespace verdanto
