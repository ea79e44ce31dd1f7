#include "../briefvorschau.h"
#include "../pdfhilfen.h"
#include "../programmtest.h"

#include "basis/datum.h"
#include "basis/textfeld.h"
#include "basis/zahlformat.h"
#include "dialog/jahresentgeltseiten.h"
#include "dialog/seitencodes.h"
#include "platform/ui/bezeichnung.h"
#include "platform/ui/gitter.h"
#include "platform/ui/tafel.h"
#include "platform/ui/textfeld.h"
#include "reports/letters/steuerberechnungdrucken.h"

#include "../../platform/fotos.h"
#include "platform/druck/druckerflaeche.h"
#include "platform/druck/vorschauansicht.h"
#include "platform/ui/befehlsknopf.h"
#include "reports/preview/vorschaustarter_fenster.h"

#include <QCloseEvent>
#include <QImage>
#include <QMenuBar>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>

#include <filesystem>
#include <fstream>

namespace verdanto {
namespace {

namespace fs = std::filesystem;

using test::pdftext;

// The whole program on a started user area: the pages open from the main window and read the
// month calculation the window shows.
class Tablettfenstertest : public test::Programmtest {
protected:
    void SetUp() override {
        starten();
        programm->zustand.stand.bisdezember = false;
    }

    // Types an amount into a field of the main window as a user does.
    void eingeben(const char* name, const QString& text) {
        auto& t = element<ui::Textfeld>(name);
        t.setFocus();
        t.selectAll();
        test::zeichentippen(t, text);
        test::tastesenden(t, Qt::Key_Return);
    }
    // The amount of a main-window field without its sign, as the page shows deductions.
    std::string betrag(const char* name) {
        std::string text = element<ui::Textfeld>(name).inhalt();
        if (!text.empty() && text[0] == '-') text.erase(0, 1);
        return text;
    }

    Tablett* dialog() { return programm->tablett.anzeige().fenster(); }
    bool offen() { return dialog() && !dialog()->istentladen() && dialog()->isVisible(); }
    std::string zeile(int i) {
        auto* z = dialog()->findChild<QLabel*>(QString("zeile%1").arg(i));
        return z ? z->text().toStdString() : "(fehlt)";
    }
    std::string kasten(int i) {
        auto* k = dialog()->findChild<ui::Tafel*>(QString("Kasten%1").arg(i));
        return k ? std::string(trimmen(k->beschriftung())) : "(fehlt)";
    }
    void dialogklicken(const char* name) {
        auto* w = dialog()->findChild<QWidget*>(name);
        ASSERT_NE(w, nullptr) << name;
        klicken(*w);
    }
    int seitencodederrechnung() { return programm->rechner.stand().schalter.seitencode; }
    // The caption of a box the page shows; empty for a hidden one.
    std::string sichtbarerkasten(int i) {
        auto* k = dialog()->findChild<ui::Tafel*>(QString("Kasten%1").arg(i));
        return k && k->isVisible() ? std::string(linkstrimmen(k->beschriftung())) : std::string();
    }
    std::string beschriftung(const char* name) {
        return std::string(trimmen(element<QPushButton>(name).text().toStdString()));
    }
    // Clicks the page's print button; the sheet opens in the preview, portrait, no printer job.
    const Aufzeichnungsflaeche& blattdrucken(const char* knopf, const std::string& titel) {
        dialog()->grab().save(QString::fromStdString(
            druckpruefung::ausgabepfad("seite" + std::to_string(seitencodederrechnung()) + ".png")));
        dialogklicken(knopf);
        EXPECT_EQ(test::offenevorschau(*programm).titel(), titel);
        test::offenevorschau(*programm).grab().save(
            QString::fromStdString(druckpruefung::ausgabepfad("vorschau_" + titel + ".png")));
        EXPECT_FALSE(programm->drucker().gedruckt()) << "no printer job";
        const Aufzeichnungsflaeche& blatt = test::vorschaublatt(*programm);
        EXPECT_EQ(blatt.seiten().size(), 1u);
        EXPECT_EQ(blatt.seiten().at(0).ausrichtung, Ausrichtung::hochformat);
        return blatt;
    }
};

TEST_F(Tablettfenstertest, LohnsteuerseiteAusDemHauptfensterFolgtDerRechnung) {
    eingeben("t7", "3.500,00");
    ASSERT_TRUE(meldungen.aufrufe.empty()) << meldungen.letztertext();
    const std::string lohnsteuer = betrag("t33");
    ASSERT_NE(lohnsteuer, "0,00") << "the fixture must pay wage tax";

    fenster().tablettseitezeigen(6);
    ASSERT_TRUE(offen());
    EXPECT_EQ(dialog()->beschriftung(), "Berechnung der Lohnsteuer");
    EXPECT_EQ(seitencodederrechnung(), 6);
    // Placed over the real main window: from the W flag column of line 7 on, below the menu bar.
    const Rechteck r = tablettplatzieren(6, hauptfenstermasse(fenster()));
    EXPECT_EQ(dialog()->geometry(), dialog()->eigenermassstab().rechteck(r.links, r.oben, r.breite, r.höhe));
    const QWidget& wei7 = element<QWidget>("Wei7");
    EXPECT_GT(dialog()->geometry().left(), wei7.mapToGlobal(QPoint(0, 0)).x());
    EXPECT_LT(dialog()->geometry().left(), wei7.mapToGlobal(QPoint(wei7.width(), 0)).x());
    EXPECT_GE(dialog()->geometry().top(),
              fenster().mapToGlobal(fenster().menuBar()->geometry().bottomLeft()).y());
    EXPECT_EQ(fenster().hinweis(), "") << "opening a page empties the hint bar";

    EXPECT_EQ(zeile(0), "Berechnung der Steuern");
    EXPECT_EQ(zeile(15), "15. Nr. 14 = voller Monat");
    EXPECT_EQ(kasten(1), "3.500,00");
    EXPECT_EQ(kasten(16), lohnsteuer);
    EXPECT_EQ(kasten(17), betrag("t35"));
    EXPECT_EQ(kasten(18), betrag("t36"));
    test::fotosichern(*dialog(), "h18_app_lohnsteuer");

    // A new amount in the window: the open page shows the new calculation.
    eingeben("t7", "4.200,00");
    ASSERT_TRUE(offen());
    EXPECT_EQ(kasten(1), "4.200,00");
    EXPECT_EQ(kasten(16), betrag("t33"));
    EXPECT_NE(kasten(16), lohnsteuer);

    dialogklicken("SSCommand1");
    {
        const Aufzeichnungsflaeche& papier = test::vorschaublatt(*programm);
        ASSERT_TRUE(papier.textfinden("hier: Berechnung der Steuerabzüge"));
        EXPECT_TRUE(papier.textfinden("16. Lohnsteuer aus Nr. 15"));
        EXPECT_TRUE(papier.textfindenmit(betrag("t33")));
        test::offenevorschau(*programm).schliessen();
    }
    fenster().tablettseitezeigen(6);
    ASSERT_TRUE(offen());
    dialogklicken("SSCommand2"); // "Schließen"
    EXPECT_FALSE(offen());
    EXPECT_EQ(seitencodederrechnung(), 0);
    EXPECT_TRUE(fenster().zeitgeberaktiv());
}

TEST_F(Tablettfenstertest, SvSeiteSchliesstAufJedemWeg) {
    eingeben("t7", "3.500,00");
    const auto öffnen = [this] {
        fenster().tablettseitezeigen(29);
        ASSERT_TRUE(offen());
    };
    öffnen();
    EXPECT_EQ(dialog()->beschriftung(), "Berechnung der Sozialversicherungsbeiträge");
    EXPECT_EQ(zeile(0), " JAN. " + std::to_string(programm->zustand.stand.arbeitsjahr));
    // The four branches and the additional contribution are the amounts of lines 37..40 and 26.
    EXPECT_EQ(kasten(20), betrag("t37"));
    EXPECT_EQ(kasten(21), betrag("t38"));
    EXPECT_EQ(kasten(22), betrag("t39"));
    EXPECT_EQ(kasten(23), betrag("t40"));
    // Line 26 may show the additional rate and the childless surcharge in two fields; the page shows
    // the line's whole amount.
    EXPECT_EQ(
        kasten(24),
        zahlformatieren(Waehrung::voncent(std::abs(programm->zustand.rechnung.zeilenwerte[26])), "#,##0.00"));
    EXPECT_NE(kasten(22), "0,00");
    // The branch rows name the options the main window shows.
    const std::string rv = element<QPushButton>("z39").text().toStdString();
    EXPECT_EQ(zeile(22).substr(0, rv.size()), rv);
    auto* gitter = dialog()->findChild<QWidget*>("MSFlexGrid1");
    ASSERT_NE(gitter, nullptr);
    EXPECT_TRUE(gitter->isVisible());
    test::fotosichern(*dialog(), "h18_app_sv");
    test::fotosichern(fenster(), "h18_app_hauptfenster_mit_seite");

    dialogklicken("SSCommand1");
    EXPECT_TRUE(
        test::vorschaublatt(*programm).textfinden("hier: Berechnung der Sozialversicherungsbeiträge"));
    EXPECT_TRUE(test::vorschaublatt(*programm).textfindenmit(betrag("t39")));
    test::offenevorschau(*programm).schliessen();
    öffnen();

    // Esc also ends the keyboard command mode of the main window.
    element<ui::Bezeichnung>("Tastenstand").beschriftungsetzen("Y4");
    test::tastesenden(*dialog(), Qt::Key_Escape, QStringLiteral("\x1b"));
    EXPECT_FALSE(offen());
    EXPECT_EQ(element<ui::Bezeichnung>("Tastenstand").beschriftung(), "");
    EXPECT_TRUE(programm->tablett.tastenmodus().tasteignorieren);

    öffnen();
    QCloseEvent schliessfeld;
    QApplication::sendEvent(dialog(), &schliessfeld);
    EXPECT_FALSE(offen()) << "close box";

    öffnen();
    dialogklicken("SSCommand2");
    EXPECT_FALSE(offen()) << "Schließen";

    öffnen();
    QEvent weg(QEvent::WindowDeactivate); // the user clicks into the main window
    QApplication::sendEvent(dialog(), &weg);
    EXPECT_FALSE(offen()) << "deactivation";
    EXPECT_EQ(seitencodederrechnung(), 0);
}

// The page's "Drucken" opens the print preview; its "Drucken" prints on the program's printer
// (here into a PDF file) what the page showed, with the case and the month.
TEST_F(Tablettfenstertest, DruckenUeberDieDruckvorschau) {
    eingeben("t7", "3.500,00");
    const fs::path pdf = ordner / "lohnsteuer.pdf";
    programm->drucker().dateiausgabe(pdf.string());
    fenster().tablettseitezeigen(6);
    const std::string lohnsteuer = betrag("t33");
    dialogklicken("SSCommand1");
    Druckvorschau* vorschau = programm->vorschau().vorschau();
    ASSERT_NE(vorschau, nullptr);
    EXPECT_TRUE(vorschau->isVisible());
    EXPECT_EQ(vorschau->titel(), "Berechnung der Steuerabzüge");
    EXPECT_TRUE(vorschau->ansicht().blatt().textfindenmit(lohnsteuer));
    test::fotosichern(*vorschau, "h29h_erlaeuterung_vorschau");

    auto* drucken = vorschau->findChild<QPushButton*>("Command1");
    ASSERT_NE(drucken, nullptr);
    klicken(*drucken);
    test::ereignisseabarbeiten();
    EXPECT_TRUE(programm->drucker().gedruckt()) << meldungen.letztertext();
    EXPECT_EQ(programm->vorschau().vorschau(), nullptr); // printed and closed
    ASSERT_TRUE(fs::exists(pdf));
    const std::string text = pdftext(pdf.string());
    const auto& st = programm->zustand.stand;
    std::string fall = st.fallnamen.at(static_cast<std::size_t>(st.fallnummer - 1));
    fall.erase(fall.find_last_not_of(' ') + 1);
    EXPECT_NE(text.find("hier: Berechnung der Steuerabzüge"), std::string::npos) << text;
    EXPECT_NE(text.find("für " + fall), std::string::npos) << text;
    EXPECT_NE(text.find("16. Lohnsteuer aus Nr. 15"), std::string::npos) << text;
    EXPECT_NE(text.find(lohnsteuer), std::string::npos) << text;
    EXPECT_NE(text.find("3.500,00"), std::string::npos) << text;
    test::pdfseitenbilder(pdf, 1, 1);
}

TEST_F(Tablettfenstertest, DruckenOhneDruckerSagtEsUndDieVorschauBleibt) {
    if (!QPrinterInfo::availablePrinterNames().isEmpty())
        GTEST_SKIP() << "auf diesem Rechner ist ein Drucker eingerichtet";
    fenster().tablettseitezeigen(29);
    dialogklicken("SSCommand1");
    Druckvorschau* vorschau = programm->vorschau().vorschau();
    ASSERT_NE(vorschau, nullptr);
    klicken(*vorschau->findChild<QPushButton*>("Command1"));
    test::ereignisseabarbeiten();
    EXPECT_EQ(
        meldungen.letztertext(),
        "Es ist kein Drucker eingerichtet. Bitte richten Sie einen Drucker ein und drucken Sie dann erneut.");
    EXPECT_EQ(programm->vorschau().vorschau(), vorschau);
    EXPECT_TRUE(vorschau->isVisible());
    klicken(vorschau->schliessenknopf());
    test::ereignisseabarbeiten();
    EXPECT_EQ(programm->vorschau().vorschau(), nullptr);
}

TEST_F(Tablettfenstertest, SeitenOhneInhaltUndDasProgrammende) {
    fenster().tablettseitezeigen(4711);
    ASSERT_TRUE(offen());
    EXPECT_EQ(zeile(1), nichtverfügbartext);
    fenster().tablettseitezeigen(29);
    ASSERT_TRUE(offen());
    EXPECT_EQ(programm->tablett.anzeige().seitencode(), 29);

    // Closing the main window unloads the dialog too; the deferred jobs stay off.
    fenster().close();
    EXPECT_FALSE(offen());
    EXPECT_TRUE(programm->zustand.stand.programmende);
    EXPECT_FALSE(fenster().zeitgeberaktiv());
}

// The print buttons of the wage-tax explanation (page 6), the social-insurance explanation (page 29)
// and the employer's annual wage-tax adjustment (page 130) open their sheet in the preview, with
// every figure as the page and the main window show it, and the same document as a PDF.
TEST_F(Tablettfenstertest, SteuerseiteDrucktDieBerechnungDerSteuerabzuege) {
    eingeben("t7", "3.500,00");
    fenster().tablettseitezeigen(6);
    ASSERT_TRUE(offen());
    std::array<std::string, 34> kästen;
    for (int r = 1; r <= 33; ++r)
        kästen[static_cast<std::size_t>(r)] = sichtbarerkasten(r);
    const Aufzeichnungsflaeche& blatt = blattdrucken("SSCommand1", "Berechnung der Steuerabzüge");
    EXPECT_TRUE(blatt.textfinden("hier: Berechnung der Steuerabzüge"));
    EXPECT_TRUE(blatt.textfinden(beschriftung("z20")));
    // The pay line as the main window shows it, at 4950.
    const auto zeile7 = test::feldfinden(blatt, "3.500,00", 4950);
    ASSERT_TRUE(zeile7);
    EXPECT_EQ(zeile7->schrift.name, "Courier New");
    // Every box the page shows, at its column.
    for (int r = 1; r <= 21; ++r) {
        const std::string& k = kästen[static_cast<std::size_t>(r)];
        if (trimmen(k).empty()) continue;
        EXPECT_TRUE(test::feldfinden(blatt, k, steuerwertx(r))) << r << " " << k;
    }
    // The month's taxes as the main window shows them, in the sums.
    const auto summen = blatt.textfinden("Summen");
    ASSERT_TRUE(summen);
    const std::pair<const char*, double> steuern[] = {{"t33", 6800}, {"t35", 8200}, {"t36", 9400}};
    for (const auto& [feld, x] : steuern) {
        const auto s = test::feldfinden(blatt, betrag(feld), x);
        ASSERT_TRUE(s) << feld;
        EXPECT_EQ(s->y, summen->y) << feld;
    }
    const std::string pdf = test::vorschaupdf(*programm, "steuerberechnung.pdf");
    EXPECT_NE(pdf.find("hier: Berechnung der Steuerabzüge"), std::string::npos) << pdf;
    EXPECT_NE(pdf.find("16. Lohnsteuer aus Nr. 15"), std::string::npos) << pdf;
    EXPECT_NE(pdf.find("Sachlich und rechnerisch richtig:"), std::string::npos) << pdf;
    test::offenevorschau(*programm).schliessen();
}

TEST_F(Tablettfenstertest, SvSeiteDrucktDieBerechnungDerBeitraege) {
    eingeben("t7", "3.500,00");
    fenster().tablettseitezeigen(29);
    ASSERT_TRUE(offen());
    std::array<std::string, 25> kästen;
    for (int r = 1; r <= 24; ++r)
        kästen[static_cast<std::size_t>(r)] = sichtbarerkasten(r);
    const std::string kasse = beschriftung("z46");
    const Aufzeichnungsflaeche& blatt =
        blattdrucken("SSCommand1", "Berechnung der Sozialversicherungsbeiträge");
    EXPECT_TRUE(blatt.textfinden("hier: Berechnung der Sozialversicherungsbeiträge"));
    const auto zeile7 = test::feldfinden(blatt, "3.500,00", 5500);
    ASSERT_TRUE(zeile7);
    EXPECT_TRUE(blatt.textfinden("soz.vers.pflichtig"));
    for (int r = 1; r <= 24; ++r) {
        const std::string& wert = kästen[static_cast<std::size_t>(r)];
        if (wert.empty() || r == 12 || r == 13) continue;
        EXPECT_TRUE(test::feldfinden(blatt, wert, 5500)) << r << " " << wert;
    }
    // The branches are the amounts of lines 37 to 40 of the main window.
    for (const char* feld : {"t37", "t38", "t39", "t40"})
        EXPECT_TRUE(blatt.textfindenmit(betrag(feld))) << feld;
    EXPECT_TRUE(blatt.textfinden("Die Beiträge werden an die " + kasse + " abgeführt."));
    const std::string pdf = test::vorschaupdf(*programm, "svberechnung.pdf");
    EXPECT_NE(pdf.find("hier: Berechnung der Sozialversicherungsbeiträge"), std::string::npos) << pdf;
    EXPECT_NE(pdf.find(betrag("t39")), std::string::npos) << pdf;
    EXPECT_NE(pdf.find("Festgestellt:"), std::string::npos) << pdf;
    test::offenevorschau(*programm).schliessen();
}

TEST_F(Tablettfenstertest, JahresausgleichDrucktDieAnlage) {
    eingeben("t7", "3.500,00");
    programm->tablett.seitezeigen(jahresausgleichseitencode);
    ASSERT_TRUE(offen());
    const ui::Gitter& g = dialog()->gitter1();
    ASSERT_EQ(g.zeilen(), 19);
    std::vector<std::array<std::string, 6>> raster;
    for (int z = 0; z < g.zeilen(); ++z) {
        std::array<std::string, 6> zeile;
        for (int s = 0; s < 6; ++s)
            zeile[static_cast<std::size_t>(s)] = g.text(z, s);
        raster.push_back(zeile);
    }
    const Aufzeichnungsflaeche& blatt = blattdrucken("SSCommand3", jahresausgleichdruckname);
    const std::string jahr = std::to_string(programm->zustand.stand.arbeitsjahr);
    EXPECT_TRUE(blatt.textfinden("A N L A G E   zur Gehaltsabrechnung für den Monat Dezember " + jahr));
    // Grid columns 1..5 are the annex's pay, tax card, wage tax, surcharge and church tax.
    constexpr std::array<double, 6> x{0, 2300, 4100, 5900, 7700, 9500};
    for (int z = 1; z <= 12; ++z) {
        const auto& zeile = raster[static_cast<std::size_t>(z)];
        ASSERT_TRUE(blatt.textfinden(zeile[0])) << z;
        for (int s = 1; s <= (z == 12 ? 2 : 5); ++s)
            EXPECT_TRUE(
                test::feldfinden(blatt, zeile[static_cast<std::size_t>(s)], x[static_cast<std::size_t>(s)]))
                << z << "/" << s;
    }
    for (const int z : {13, 16, 18})
        for (int s = z == 13 ? 1 : 3; s <= 5; ++s) {
            const std::string& text = raster[static_cast<std::size_t>(z)][static_cast<std::size_t>(s)];
            EXPECT_TRUE(test::feldfinden(blatt, text, x[static_cast<std::size_t>(s)])) << z << "/" << s;
        }
    EXPECT_TRUE(test::feldfinden(blatt, raster[17][5], 9500));
    EXPECT_TRUE(blatt.textfinden(raster[17][0]));
    EXPECT_TRUE(blatt.textfinden(std::string(81, '=')));
    const std::string pdf = test::vorschaupdf(*programm, "jahresausgleich.pdf");
    EXPECT_NE(pdf.find("Lohnsteuer-Jahresausgleich " + jahr + " des Arbeitgebers"), std::string::npos) << pdf;
    EXPECT_NE(pdf.find("also Steuern im Dezember"), std::string::npos) << pdf;
    EXPECT_NE(pdf.find(raster[13][1]), std::string::npos) << pdf;
    // December's taxes as booked, the refund of the adjustment included.
    EXPECT_NE(pdf.find(raster[18][3]), std::string::npos) << pdf;
    test::offenevorschau(*programm).schliessen();
}

} // namespace
} // namespace verdanto
