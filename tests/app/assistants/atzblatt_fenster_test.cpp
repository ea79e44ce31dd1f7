// Page 199, the employees' part-time-retirement sheet, in the real program: icon 43 opens it over
// the screen with the month's values; the trial percentage changes the sheet and nothing else; a
// category click is an input of the month carried to December; every way of closing calculates
// the month with the year's percentage and shows the main window.

#include "../briefvorschau.h"
#include "../hauptfenstertest.h"

#include "../../platform/fotos.h"
#include "app/assistants/atzprogress_fenster.h"
#include "assistants/parttimeretirement/atzblattseite.h"
#include "assistants/parttimeretirement/tvatzergebnis.h"
#include "basis/zahlformat.h"
#include "casefiles/fallverwaltung.h"
#include "dialog/tablett_fenster.h"
#include "platform/ui/befehlsknopf.h"
#include "platform/ui/gitter.h"
#include "platform/ui/massstab.h"
#include "platform/ui/rollbalken.h"
#include "platform/ui/textfeld.h"

#include <QLineEdit>
#include <QScreen>

#include <filesystem>
#include <fstream>
#include <map>

namespace verdanto {
namespace {

namespace fs = std::filesystem;

class Atzblattfenstertest : public test::Hauptfenstertest {
protected:
    // A tariff employee in the work phase in June, 3.800,00 on line 7, the tariff table at 2.500,00.
    void angestellterinatz() {
        std::ofstream aus(ordner / "Texte" / "MNET2.txt", std::ios::binary);
        for (int i = 0; i < 2000 * 5; ++i)
            for (int b = 0; b < 4; ++b)
                aus.put(static_cast<char>(static_cast<std::uint32_t>(250000) >> (8 * b)));
        aus.close();
        drücken("Mon5");
        fallsetzen({{2, 3}, {4, 10}, {5, 9}});
        fallsetzen({{7, programm->bildschirm.zeilen().stufenanzahl}});
        auto& zeile7 = element<ui::Textfeld>("t7");
        zeile7.setFocus();
        zeile7.selectAll();
        test::zeichentippen(zeile7, "3.800,00");
        test::tastesenden(zeile7, Qt::Key_Return);
        test::ereignisseabarbeiten();
        wählen(22, 2);
        ASSERT_EQ(m().zeilenauswahl[22], 2);
        ASSERT_EQ(m().monatsanzeige, 5);
    }
    Tablett& blattöffnen() {
        drücken("extra42");
        EXPECT_EQ(seitencode(), atzblattseitencode);
        return offeneseite();
    }
    ui::Gitter& gitter() { return *offeneseite().findChild<ui::Gitter*>("MSFlexGrid1"); }
    // Clicks the cell where the user sees it.
    void zelleklicken(int zeile, int spalte) {
        ui::Gitter& g = gitter();
        for (int y = 0; y < g.height(); ++y) {
            if (g.zeilebeipixel(y) != zeile) continue;
            for (int x = 0; x < g.width(); ++x)
                if (g.spaltebeipixel(x) == spalte) {
                    test::mausklick(g, QPoint(x + 2, y + 2));
                    test::ereignisseabarbeiten();
                    return;
                }
        }
        FAIL() << "Zelle " << zeile << "/" << spalte << " nicht sichtbar";
    }
    Waehrung zelle(std::size_t spalte, int zeile) {
        return programm->rechner.stand().arbeitstabelle.at(spalte).at(static_cast<std::size_t>(zeile));
    }
    // Every file of the program folder with its bytes.
    std::map<std::string, std::string> dateien() {
        std::map<std::string, std::string> inhalt;
        for (const auto& e : fs::recursive_directory_iterator(ordner.pfad()))
            if (e.is_regular_file()) {
                std::ifstream ein(e.path(), std::ios::binary);
                inhalt[e.path().string()] = std::string{std::istreambuf_iterator<char>(ein), {}};
            }
        return inhalt;
    }
    void foto(QWidget& w, const std::string& name) { test::fotosichern(w, name); }
};

TEST_F(Atzblattfenstertest, ProbeprozentsatzKategorieUndSchliessen) {
    angestellterinatz();
    const std::int32_t aufstockung = m().zeilenwerte[34];
    ASSERT_GT(aufstockung, 0);
    Tablett& t = blattöffnen();
    ASSERT_EQ(t.seitencode(), 199);
    const QScreen* schirm = fenster().screen();
    const ui::Massstab mass = ui::Massstab::bildschirm(&fenster());
    // The screen's free area less the frame of a window of the program, so that the sheet with its
    // frame lies on the screen.
    const QSize rahmen = fenster().frameGeometry().size() - fenster().geometry().size();
    const QSize frei = schirm->availableGeometry().size() - rahmen;
    EXPECT_NEAR(t.breite(), mass.twips(frei.width()), 30);
    EXPECT_NEAR(t.höhe(), mass.twips(frei.height()) - 600, 30);
    EXPECT_EQ(t.findChild<ui::Befehlsknopf*>("SSCommand1")->beschriftung(), "Erstattungen");
    ui::Gitter& g = gitter();
    EXPECT_EQ(g.text(0, 3), "Altersteilzeitgehalt nach dem TV ATZ vom 5.5.1998 i.d.F. vom 15.3.1999");
    EXPECT_EQ(g.text(8, 3), "3.800,00");
    EXPECT_EQ(g.text(49, 5), zahlformatieren(zelle(atzteilzeitspalte, 35).alsdouble() / 100, "###,##0.00"));
    EXPECT_EQ(g.text(47, 13), zahlformatieren(zelle(atztariffiktiv, 34).alsdouble() / 100, "###,##0.00"));
    EXPECT_EQ(g.text(34, 12), "lt.Mindest-");
    foto(t, "h35d_atzblatt");

    // The trial percentage: the sheet follows, files and working arrays stay as they were.
    const auto vorher = dateien();
    const Monatsrechnung arrays = m();
    const Arbeitstabelle tabelle = programm->rechner.stand().arbeitstabelle;
    auto* schieber = t.findChild<ui::Rollbalken*>("SSScroll1");
    ASSERT_NE(schieber, nullptr);
    EXPECT_EQ(schieber->wert(), 83);
    // Seven clicks on the bar's right arrow.
    for (int i = 0; i < 7; ++i)
        schieber->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    test::ereignisseabarbeiten();
    ASSERT_EQ(schieber->wert(), 90);
    EXPECT_EQ(gitter().text(0, 3), "Altersteilzeitgehalt mit Mindestnettogehalt von 90 %");
    EXPECT_EQ(gitter().text(4, 12), "Erh.a.90% d.Vollzeit-Nettoentgelts");
    EXPECT_EQ(gitter().text(47, 1), " + Aufstockung -> 90% d. Vollzeit-Nettogehalts (TV)");
    // 2.500,00 as 83 % is 3.012,05 full; 90 % of it 2.710,84.
    EXPECT_EQ(gitter().text(47, 12), "2.710,84");
    EXPECT_EQ(dateien(), vorher);
    EXPECT_EQ(m().zeilenwerte, arrays.zeilenwerte);
    EXPECT_EQ(m().eingabewerte, arrays.eingabewerte);
    EXPECT_EQ(programm->rechner.stand().arbeitstabelle, tabelle);
    EXPECT_EQ(z().parameter.atzvorgabeprozent, 83);
    foto(t, "h35d_atzblatt_90");

    // Row 12 (line 11): its category moves on, the month is calculated and carried to December;
    // the sheet keeps the trial percentage.
    const std::int16_t kategorie = m().bruspalte[4];
    zelleklicken(12, 2);
    ASSERT_EQ(seitencode(), 199);
    EXPECT_EQ(m().bruspalte[4], atzkategorieweiter(kategorie));
    EXPECT_EQ(gitter().text(12, 2), atzkategoriebuchstabe(atzkategorieweiter(kategorie)));
    EXPECT_EQ(gitter().text(0, 3), "Altersteilzeitgehalt mit Mindestnettogehalt von 90 %");
    const int fall = z().stand.fallnummer;
    EXPECT_EQ(satzholen<Monatssatz>(z().dateien.monat(6), fall).brumarken[4], atzkategorieweiter(kategorie));
    EXPECT_EQ(satzholen<Monatssatz>(z().dateien.monat(12), fall).brumarken[4], atzkategorieweiter(kategorie));
    // Row 8 (line 7) does nothing.
    zelleklicken(8, 2);
    EXPECT_EQ(m().bruspalte[0], 0);

    // A click on row 30 closes: the main window is shown, the month calculated with 83 %.
    zelleklicken(30, 5);
    EXPECT_EQ(seitencode(), 0);
    EXPECT_TRUE(fenster().isVisible());
    EXPECT_EQ(zelle(atztarifmindest, 34), Waehrung::vonganz(250000)) << "83 % of the full net";
    EXPECT_EQ(m().zeilenwerte[34], zelle(10, 10).clng());

    // Esc closes alike.
    Tablett& wieder = blattöffnen();
    EXPECT_EQ(gitter().text(0, 3), "Altersteilzeitgehalt nach dem TV ATZ vom 5.5.1998 i.d.F. vom 15.3.1999");
    test::tastesenden(wieder, Qt::Key_Escape, QStringLiteral("\x1b"));
    test::ereignisseabarbeiten();
    EXPECT_EQ(seitencode(), 0);
    EXPECT_TRUE(fenster().isVisible());
}

// "Progression" and "Erstattungen" open the progression window of the sheet's figures in their view,
// "Hinweis drucken" the letter in the preview; the export says it is not built yet. The window goes
// with the sheet.
TEST_F(Atzblattfenstertest, KnoepfeUndJahresansicht) {
    angestellterinatz();
    Tablett& t = blattöffnen();
    const auto progress = [this] { return programm->atzanbindung->anzeige().fenster(); };
    drücken(*t.findChild<QWidget*>("SSCommand6"));
    ASSERT_NE(progress(), nullptr);
    EXPECT_TRUE(progress()->isVisible());
    EXPECT_EQ(progress()->modell().ansicht, Progressansicht::progression);
    drücken(*t.findChild<QWidget*>("SSCommand1"));
    ASSERT_NE(progress(), nullptr);
    EXPECT_EQ(progress()->modell().ansicht, Progressansicht::rentenbeiträge);
    EXPECT_EQ(seitencode(), 199);

    drücken(*t.findChild<QWidget*>("SSCommand2"));
    const Aufzeichnungsflaeche& brief = test::vorschaublatt(*programm);
    ASSERT_FALSE(brief.seiten().empty());
    EXPECT_EQ(brief.seiten().at(0).ausrichtung, Ausrichtung::hochformat);
    EXPECT_EQ(seitencode(), 199);

    meldungen.aufrufe.clear();
    drücken(*t.findChild<QWidget*>("SSCommand7"));
    // "Export" opens the spreadsheet export of the sheet; the sheet stays.
    ASSERT_TRUE(programm->exportdialog) << meldungen.letztertext();
    EXPECT_TRUE(programm->exportdialog->findChild<QLineEdit*>("Text1")->text().startsWith("ATZ"));
    EXPECT_EQ(seitencode(), 199);
    drücken(*t.findChild<QWidget*>("SSCommand4"));
    EXPECT_EQ(seitencode(), 0);
    EXPECT_TRUE(!progress() || !progress()->isVisible()) << "the progression window closes with the sheet";

    drücken("Mon12");
    meldungen.aufrufe.clear();
    drücken("extra42");
    EXPECT_EQ(seitencode(), 0);
    EXPECT_EQ(meldungen.letztertext(), "Diese Funktion steht für das Jahresgehalt nicht zur Verfügung");
}

// "Berechnung drucken" opens the pay printout of the sheet as shown in the print preview, landscape.
TEST_F(Atzblattfenstertest, BerechnungDruckenInDerVorschau) {
    angestellterinatz();
    Tablett& t = blattöffnen();
    const std::string auszahlung = gitter().text(49, 5);
    drücken(*t.findChild<QWidget*>("SSCommand5"));
    const Aufzeichnungsflaeche& blatt = test::vorschaublatt(*programm);
    ASSERT_FALSE(blatt.seiten().empty());
    EXPECT_EQ(blatt.seiten().at(0).ausrichtung, Ausrichtung::querformat);
    bool gefunden = false;
    for (const Textlauf& lauf : blatt.texte())
        gefunden = gefunden || lauf.text.find(auszahlung) != std::string::npos;
    EXPECT_TRUE(gefunden) << auszahlung;
    const std::string text = test::vorschaupdf(*programm, "h35d_atzgehalt_vorschau");
    EXPECT_NE(text.find("A U S Z A H L U N G"), std::string::npos) << text;
    EXPECT_EQ(seitencode(), 199) << "the sheet stays open beside the preview";
}

// The sheet over screens of 1366 x 768 and 1920 x 1080 pixels: the grid fills the width, the
// button row's last button ends inside it, the rows fit the height.
TEST_F(Atzblattfenstertest, BildschirmgroessenFotos) {
    angestellterinatz();
    for (const auto& [breite, höhe] : {std::pair{1366, 768}, std::pair{1920, 1080}}) {
        programm->atzblatt->bildschirm = [breite, höhe] { return std::pair{breite * 15, höhe * 15}; };
        Tablett& t = blattöffnen();
        test::ereignisseabarbeiten();
        EXPECT_EQ(t.breite(), breite * 15);
        ui::Gitter& g = gitter();
        EXPECT_LE(g.breite(), t.breite());
        auto* schließen = t.findChild<ui::Befehlsknopf*>("SSCommand4");
        EXPECT_LE(schließen->links() + schließen->breite(), t.breite());
        EXPECT_LE(400 + g.höhe(), t.höhe() + 100);
        foto(t, "h35d_atzblatt_" + std::to_string(breite));
        drücken(*t.findChild<QWidget*>("SSCommand4"));
    }
}

// A stored month that holds the statute's block model shows the statute's sheet on page 199.
TEST_F(Atzblattfenstertest, GesetzblattEinesGespeichertenMonats) {
    angestellterinatz();
    fallsetzen({{22, 4}});
    ASSERT_EQ(satzholen<Monatssatz>(z().dateien.monat(6), z().stand.fallnummer).auswahl[21], 4);
    programm->tablett.seitezeigen(199);
    test::ereignisseabarbeiten();
    Tablett& t = offeneseite();
    ui::Gitter& g = gitter();
    EXPECT_EQ(g.spalten(), 10);
    EXPECT_EQ(g.text(0, 3), "Altersteilzeitgehalt nach dem AltTZG");
    EXPECT_EQ(t.findChild<ui::Befehlsknopf*>("SSCommand1")->beschriftung(), "Zusätzl.RV-Beiträge");
    foto(t, "h35d_gesetzblatt");
}

} // namespace
} // namespace verdanto
