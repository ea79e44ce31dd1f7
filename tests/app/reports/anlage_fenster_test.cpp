// The calculation attachment with real widgets: toolbar button 13 opens it in a landscape preview,
// "Drucken" prints the page (here into a PDF file); the annual view has none; an open explanation
// page of the dialog keeps what it shows.

#include "../pdfhilfen.h"
#include "../programmtest.h"

#include "../../platform/fotos.h"
#include "app/befehle_fenster.h"
#include "dialog/tablett_fenster.h"
#include "platform/druck/druckerflaeche.h"
#include "platform/ui/tafel.h"
#include "platform/ui/textfeld.h"
#include "reports/preview/vorschaustarter_fenster.h"

#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include <filesystem>

#include <gtest/gtest.h>

namespace verdanto {
namespace {

namespace fs = std::filesystem;

class Anlagetest : public test::Programmtest {
protected:
    void SetUp() override {
        starten(true);
        auto& t = element<ui::Textfeld>("t7");
        t.setFocus();
        t.selectAll();
        test::zeichentippen(t, "3.000,00");
        test::tastesenden(t, Qt::Key_Return);
        test::ereignisseabarbeiten();
    }
    Druckvorschau* vorschau() {
        Druckvorschau* v = programm->vorschau().vorschau();
        return v && !v->istentladen() && v->isVisible() ? v : nullptr;
    }
    Tablett* dialog() { return programm->tablett.anzeige().fenster(); }
    // The captions of the open page's rows and boxes.
    std::vector<std::string> seitentexte() {
        std::vector<std::string> t;
        for (int i = 0; i <= 34; ++i) {
            auto* z = dialog()->findChild<QLabel*>(QString("zeile%1").arg(i));
            auto* k = dialog()->findChild<ui::Tafel*>(QString("Kasten%1").arg(i));
            t.push_back((z ? z->text().toStdString() : "-") + "|" + (k ? k->beschriftung() : "-"));
        }
        return t;
    }
};

TEST_F(Anlagetest, Knopf13ZeigtDieAnlageQuerUndDruckt) {
    const fs::path pdf = ordner / "anlage13.pdf";
    fs::remove(pdf);
    programm->drucker().dateiausgabe(pdf.string());
    klicken("men13");
    test::ereignisseabarbeiten();
    Druckvorschau* v = vorschau();
    ASSERT_NE(v, nullptr) << meldungen.letztertext();
    EXPECT_EQ(v->titel(), "Anlage zur Gehaltsberechnung");
    EXPECT_EQ(programm->drucker().ausrichtung(), Ausrichtung::querformat);
    // Landscape as far as the screen lets it be: the preview fits the screen's free area.
    EXPECT_GE(v->width(), v->height());
    EXPECT_LE(v->frameGeometry().width(), v->screen()->availableGeometry().width());
    test::fotosichern(*v, "anlage13_vorschau");
    klicken(*v->findChild<QPushButton*>("Command1"));
    test::ereignisseabarbeiten();
    EXPECT_TRUE(programm->drucker().gedruckt()) << meldungen.letztertext();
    ASSERT_TRUE(fs::exists(pdf));
    test::pdfseitenbilder(pdf, 1, 1);
    const std::string text = test::pdftext(pdf.string());
    // The three headings on one line, in order (pdftotext closes up the letter-spaced words).
    const std::size_t atv = text.find("BETRIEBSRENTE");
    const std::size_t steuer = text.find("STEUERN");
    const std::size_t sv = text.find("SOZIALVERSICHERUNG");
    ASSERT_NE(atv, std::string::npos) << text;
    ASSERT_NE(steuer, std::string::npos) << text;
    ASSERT_NE(sv, std::string::npos) << text;
    EXPECT_LT(atv, steuer);
    EXPECT_LT(steuer, sv);
    EXPECT_EQ(text.substr(atv, sv - atv).find('\n'), std::string::npos) << text;
    for (const char* teil :
         {"A N L A G E zu :", "erstellt am", "Lohnsteuer insgesamt (16+19+30)",
          "Soli-Zuschl. insgesamt (17+20+31)", "Kirchenst. insgesamt (18+21+32)", "3.000,00"})
        EXPECT_NE(text.find(teil), std::string::npos) << teil << "\n" << text;
    // The wage tax of the month, as the main window shows it, in the totals.
    std::string lohnsteuer = element<ui::Textfeld>("t33").inhalt();
    if (!lohnsteuer.empty() && lohnsteuer[0] == '-') lohnsteuer.erase(0, 1);
    const std::size_t summe = text.find("Lohnsteuer insgesamt (16+19+30)");
    EXPECT_NE(text.find(lohnsteuer, summe), std::string::npos) << lohnsteuer << "\n" << text;
}

// The annual view: the message, and no preview (the one open before goes).
TEST_F(Anlagetest, NichtImJahresgehalt) {
    klicken("men13");
    test::ereignisseabarbeiten();
    ASSERT_NE(vorschau(), nullptr) << meldungen.letztertext();
    klicken("Mon12");
    test::ereignisseabarbeiten();
    ASSERT_EQ(programm->zustand.rechnung.monatsanzeige, 12);
    meldungen.aufrufe.clear();
    programm->fenster.befehle().werkzeugklicken(13);
    test::ereignisseabarbeiten();
    ASSERT_FALSE(meldungen.aufrufe.empty());
    EXPECT_EQ(meldungen.letztertext(), "Diese Funktion steht nur für die einzelnen Monate zur Verfügung.");
    EXPECT_EQ(meldungen.aufrufe.back().titel, "Nicht für das Jahresgehalt.");
    EXPECT_EQ(vorschau(), nullptr);
}

// Printing reads the explanation models, never the dialog: the tax page shown before shows the
// same rows afterwards, and the deductions page's "Drucken" opens the same attachment.
TEST_F(Anlagetest, OffeneErlaeuterungsseiteBleibtWieSieIst) {
    // Read at once: the events of the offscreen platform may close the page by themselves.
    programm->fenster.tablettseitezeigen(6);
    ASSERT_NE(dialog(), nullptr) << meldungen.letztertext();
    const std::vector<std::string> vorher = seitentexte();
    ASSERT_NE(vorher[16].find("16. Lohnsteuer aus Nr. 15"), std::string::npos) << vorher[16];
    programm->fenster.befehle().werkzeugklicken(13);
    ASSERT_NE(vorschau(), nullptr) << meldungen.letztertext();
    ASSERT_NE(dialog(), nullptr);
    EXPECT_EQ(dialog()->seitencode(), 6);
    EXPECT_EQ(seitentexte(), vorher);
    vorschau()->entladen();
    test::ereignisseabarbeiten();

    programm->tablett.abzugsumgebung().anlagedrucken();
    test::ereignisseabarbeiten();
    ASSERT_NE(vorschau(), nullptr) << meldungen.letztertext();
    EXPECT_EQ(vorschau()->titel(), "Anlage zur Gehaltsberechnung");
}

} // namespace
} // namespace verdanto
