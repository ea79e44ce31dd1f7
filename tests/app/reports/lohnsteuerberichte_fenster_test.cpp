// The wage-tax certificate and statements opened from the menu of the whole program, as a user does:
// the preview, its page and what "Drucken" puts on paper (a PDF file here).

#include "../pdfhilfen.h"
#include "../programmtest.h"

#include "../../platform/fotos.h"
#include "platform/druck/druckerflaeche.h"
#include "platform/druck/vorschauansicht.h"
#include "platform/ui/textfeld.h"
#include "reports/preview/druckvorschau_fenster.h"
#include "reports/preview/vorschaustarter_fenster.h"
#include "reports/statements/nachweisrahmen.h"

#include <QProcess>
#include <QPushButton>

#include <filesystem>

namespace verdanto {
namespace {

namespace fs = std::filesystem;

std::string werkzeugausgabe(const char* programm, const QStringList& argumente) {
    QProcess prozess;
    prozess.start(programm, argumente);
    if (!prozess.waitForFinished(60000)) return std::string("(") + programm + " fehlt)";
    return prozess.readAllStandardOutput().toStdString();
}

std::string pdftext(const fs::path& pdf) {
    return werkzeugausgabe("pdftotext", {"-layout", QString::fromStdString(pdf.string()), "-"});
}

class Lohnsteuerberichtetest : public test::Programmtest {
protected:
    void SetUp() override {
        starten();
        programm->zustand.stand.bisdezember = false;
    }

    void eingeben(const char* name, const QString& text) {
        auto& t = element<ui::Textfeld>(name);
        t.setFocus();
        t.selectAll();
        test::zeichentippen(t, text);
        test::tastesenden(t, Qt::Key_Return);
    }

    Druckvorschau& vorschau() {
        Druckvorschau* v = programm->vorschau().vorschau();
        if (!v) throw std::runtime_error("keine Vorschau offen");
        return *v;
    }

    // Prints the open preview with its "Drucken" into a PDF file.
    fs::path drucken(const std::string& name) {
        const fs::path pdf = ordner / name;
        programm->drucker().dateiausgabe(pdf.string());
        auto* knopf = vorschau().findChild<QPushButton*>("Command1");
        if (!knopf) throw std::runtime_error("kein Drucken-Knopf");
        klicken(*knopf);
        test::ereignisseabarbeiten();
        return pdf;
    }
};

TEST_F(Lohnsteuerberichtetest, Y57ZeigtDieBescheinigungHochkantOben) {
    eingeben("t7", "3.000,00");
    const Monatsrechnung vorher = programm->zustand.rechnung;
    menü("Y57");
    Druckvorschau& v = vorschau();
    EXPECT_TRUE(v.isVisible());
    EXPECT_EQ(v.titel(), "Lohnsteuerbescheinigung");
    EXPECT_EQ(v.oben(), 1);
    EXPECT_EQ(v.breite(), 10500);
    EXPECT_EQ(programm->drucker().ausrichtung(), Ausrichtung::hochformat);
    const Aufzeichnungsflaeche& blatt = v.ansicht().blatt();
    EXPECT_TRUE(blatt.textfindenmit("L O H N S T E U E R B E S C H E I N I G U N G"));
    EXPECT_TRUE(blatt.textfinden("Dauer des Dienstverhältnisses"));
    EXPECT_TRUE(meldungen.aufrufe.empty()) << meldungen.letztertext();
    // The certificate reads the twelve months into records of its own: the working arrays of the
    // month shown stay as they were, byte for byte.
    const Monatsrechnung& nachher = programm->zustand.rechnung;
    EXPECT_EQ(nachher.zeilenauswahl, vorher.zeilenauswahl);
    EXPECT_EQ(nachher.eingabewerte, vorher.eingabewerte);
    EXPECT_EQ(nachher.zeilenwerte, vorher.zeilenwerte);
    EXPECT_EQ(nachher.aktmonatssatz, vorher.aktmonatssatz);
    test::fotosichern(v, "h32b_y57_vorschau");
}

// Twelve months of 3.000,00 € calculated and saved by the month calculation (2019, liable to every
// branch, the insurer's additional rate 0,9 %, childless): the certificate's totals by hand from the
// 2019 rates (pension 18,6 %, health 14,6 % + 0,9 %, care 3,05 % + 0,25 % childless, unemployment
// 2,5 %; each half on the employee, the childless surcharge on the employee alone), and lines 3 to 6
// equal to the sums of what the twelve stored records hold.
TEST_F(Lohnsteuerberichtetest, JahressummenDerGespeichertenMonate) {
    ASSERT_EQ(programm->zustand.stand.arbeitsjahr, 2019);
    programm->zustand.stand.bisdezember = true;
    eingeben("t7", "3.000,00");
    std::int64_t steuerpflichtig = 0, lohnsteuer = 0, soli = 0, kirche = 0;
    for (int m = 1; m <= 12; ++m) {
        const auto satz =
            satzholen<Monatssatz>(programm->zustand.dateien.monat(m), programm->zustand.stand.fallnummer);
        steuerpflichtig += satz.werte[27];
        lohnsteuer -= satz.werte[33];
        soli -= satz.werte[35];
        kirche -= satz.werte[36];
    }
    ASSERT_EQ(steuerpflichtig, 12 * 300000);
    menü("Y57");
    const Aufzeichnungsflaeche& blatt = vorschau().ansicht().blatt();
    const auto wert = [&](const std::string& nummer) {
        const auto texte = blatt.texte();
        for (std::size_t i = 0; i + 2 < texte.size(); ++i)
            if (texte[i].text == nummer) return texte[i + 2].text;
        return std::string("(fehlt)");
    };
    EXPECT_EQ(wert("1."), " 365 Tage von ");
    EXPECT_EQ(wert("3."), "36.000,00");
    EXPECT_EQ(wert("4."), nachweisbetrag(lohnsteuer));
    EXPECT_EQ(wert("5."), nachweisbetrag(soli));
    EXPECT_EQ(wert("6."), nachweisbetrag(kirche));
    EXPECT_EQ(wert("22a."), "3.348,00"); // 12 x 279,00
    EXPECT_EQ(wert("23a."), "3.348,00");
    EXPECT_EQ(wert("25."), "2.790,00"); // 12 x (219,00 + 13,50)
    EXPECT_EQ(wert("26."), "639,00");   // 12 x (45,75 + 7,50)
    EXPECT_EQ(wert("27."), "450,00");   // 12 x 37,50
}

// A landscape statement was printed just before; the certificate prints in portrait all the same.
TEST_F(Lohnsteuerberichtetest, Y57DrucktHochkantAuchNachEinemQuerformat) {
    eingeben("t7", "3.000,00");
    menü("Y52");
    drucken("quer.pdf");
    ASSERT_EQ(programm->drucker().ausrichtung(), Ausrichtung::querformat);
    menü("Y57");
    const fs::path pdf = drucken("bescheinigung.pdf");
    EXPECT_TRUE(programm->drucker().gedruckt()) << meldungen.letztertext();
    EXPECT_EQ(programm->vorschau().vorschau(), nullptr);
    ASSERT_TRUE(fs::exists(pdf));
    const std::string info = werkzeugausgabe("pdfinfo", {QString::fromStdString(pdf.string())});
    EXPECT_NE(info.find("595 x 842"), std::string::npos) << info;
    EXPECT_NE(info.find("Pages:           1"), std::string::npos) << info;
    const std::string text = pdftext(pdf);
    // The items in order, each with its amount and the euro sign.
    std::size_t stelle = 0;
    for (const char* posten : {"1.", "Dauer des Dienstverhältnisses", "Tage von", "2.", "3.",
                               "Bruttoarbeitslohn einschl. Sachbezüge ohne 9. und 10.", "3.000,00 €", "4.",
                               "16a.", "0,00 €", "22a.", "33.", "Ausgezahltes Kindergeld", "34."}) {
        const auto gefunden = text.find(posten, stelle);
        ASSERT_NE(gefunden, std::string::npos) << posten << "\n" << text;
        stelle = gefunden;
    }
    test::pdfseitenbilder(pdf, 1, 1);
}

// Y52 lists the cases paid in the month shown with what their stored records hold; printed, the
// landscape page goes to paper.
TEST_F(Lohnsteuerberichtetest, Y52ZeigtDenMonatQuer) {
    eingeben("t7", "3.000,00");
    const auto satz =
        satzholen<Monatssatz>(programm->zustand.dateien.monat(1), programm->zustand.stand.fallnummer);
    const Monatsrechnung vorher = programm->zustand.rechnung;
    menü("Y52");
    Druckvorschau& v = vorschau();
    EXPECT_EQ(v.titel(), "Lohnsteuernachweis");
    EXPECT_EQ(v.breite(), 16500);
    EXPECT_EQ(v.höhe(), 12000);
    EXPECT_EQ(programm->drucker().ausrichtung(), Ausrichtung::querformat);
    const Aufzeichnungsflaeche& blatt = v.ansicht().blatt();
    EXPECT_TRUE(blatt.textfindenmit("für den Monat   J A N U A R   2019"));
    EXPECT_TRUE(blatt.textfinden(nachweisbetrag(-satz.werte[33]))); // the wage tax as stored
    EXPECT_TRUE(blatt.textfinden(nachweisbetrag(-satz.werte[35])));
    EXPECT_EQ(programm->zustand.rechnung.zeilenauswahl, vorher.zeilenauswahl);
    EXPECT_EQ(programm->zustand.rechnung.aktmonatssatz, vorher.aktmonatssatz);
    EXPECT_EQ(programm->zustand.rechnung.aktstammsatz, vorher.aktstammsatz);
    test::fotosichern(v, "h32b_y52_vorschau");
    const fs::path pdf = drucken("monatsnachweis.pdf");
    EXPECT_TRUE(programm->drucker().gedruckt()) << meldungen.letztertext();
    const std::string info = werkzeugausgabe("pdfinfo", {QString::fromStdString(pdf.string())});
    EXPECT_NE(info.find("842 x 595"), std::string::npos) << info;
    const std::string text = pdftext(pdf);
    std::size_t stelle = 0;
    for (const char* teil :
         {"für den Monat", "Steuern auf das ENTGELT", "Lohnstr.", "Euro", "Personalfall 1", "Summe",
          "Zusammenstellung:", "Lohnsteuer", "./. Kindergeld", "= Abzuliefernde Summe"}) {
        const auto gefunden = text.find(teil, stelle);
        ASSERT_NE(gefunden, std::string::npos) << teil << "\n" << text;
        stelle = gefunden;
    }
    test::pdfseitenbilder(pdf, 1, 1);
}

TEST_F(Lohnsteuerberichtetest, Y52NichtImJahresgehalt) {
    klicken("Mon12");
    ASSERT_EQ(programm->zustand.rechnung.monatsanzeige, 12);
    meldungen.aufrufe.clear();
    menü("Y52");
    EXPECT_EQ(programm->vorschau().vorschau(), nullptr);
    ASSERT_EQ(meldungen.aufrufe.size(), 1u);
    EXPECT_EQ(meldungen.letztertext(), "Diese Funktion steht nur für die einzelnen Monate zur Verfügung.");
    EXPECT_EQ(meldungen.aufrufe[0].titel, "Nicht für das Jahresgehalt.");
}

TEST_F(Lohnsteuerberichtetest, Y56ZeigtDasJahrDesFallsQuer) {
    programm->zustand.stand.bisdezember = true;
    eingeben("t7", "3.000,00");
    menü("Y56");
    Druckvorschau& v = vorschau();
    EXPECT_EQ(v.titel(), "Jahreslohnsteuernachweis");
    EXPECT_EQ(v.breite(), 16500);
    EXPECT_EQ(programm->drucker().ausrichtung(), Ausrichtung::querformat);
    const Aufzeichnungsflaeche& blatt = v.ansicht().blatt();
    EXPECT_TRUE(blatt.textfindenmit("2 0 1 9   für   "));
    EXPECT_TRUE(blatt.textfinden("DEZEMBER"));
    EXPECT_TRUE(blatt.textfinden("36.000,00"));
    const fs::path pdf = drucken("jahresnachweis.pdf");
    EXPECT_TRUE(programm->drucker().gedruckt()) << meldungen.letztertext();
    const std::string text = pdftext(pdf);
    EXPECT_NE(text.find("Lohnsteuerjahresausgleich des Arbeitgebers im Dezember"), std::string::npos) << text;
    EXPECT_NE(text.find("JANUAR"), std::string::npos) << text;
    EXPECT_NE(text.find("= Abzuliefernde Summe"), std::string::npos) << text;
    test::pdfseitenbilder(pdf, 1, 1);
}

TEST_F(Lohnsteuerberichtetest, Y53UndY54ZeigenDieZvkNachweiseQuer) {
    eingeben("t7", "3.000,00");
    const Monatsrechnung vorher = programm->zustand.rechnung;
    menü("Y53");
    Druckvorschau& monat = vorschau();
    EXPECT_EQ(monat.titel(), "ZVK-Nachweis");
    EXPECT_EQ(monat.breite(), 14000);
    EXPECT_EQ(monat.höhe(), 10800);
    EXPECT_EQ(programm->drucker().ausrichtung(), Ausrichtung::querformat);
    EXPECT_TRUE(monat.ansicht().blatt().textfinden("für den Monat    J A N U A R   2 0 1 9"));
    EXPECT_TRUE(monat.ansicht().blatt().textfinden("Summe der Umlagen (UM)"));
    EXPECT_EQ(programm->zustand.rechnung.aktmonatssatz, vorher.aktmonatssatz);
    EXPECT_EQ(programm->zustand.rechnung.aktstammsatz, vorher.aktstammsatz);
    const fs::path pdf = drucken("zvk.pdf");
    EXPECT_TRUE(programm->drucker().gedruckt()) << meldungen.letztertext();
    const std::string text = pdftext(pdf);
    EXPECT_NE(text.find("Kapitalbeiträge (KD)"), std::string::npos) << text;
    test::pdfseitenbilder(pdf, 1, 1);

    menü("Y54");
    Druckvorschau& jahr = vorschau();
    EXPECT_EQ(jahr.titel(), "ZVK-Jahresnachweis");
    EXPECT_EQ(jahr.breite(), 14000);
    EXPECT_TRUE(jahr.ansicht().blatt().textfindenmit("für   "));
    EXPECT_TRUE(jahr.ansicht().blatt().textfinden("S U M M E"));
    test::fotosichern(jahr, "h32b_y54_vorschau");
}

TEST_F(Lohnsteuerberichtetest, Y53NichtImJahresgehalt) {
    klicken("Mon12");
    meldungen.aufrufe.clear();
    menü("Y53");
    EXPECT_EQ(programm->vorschau().vorschau(), nullptr);
    ASSERT_EQ(meldungen.aufrufe.size(), 1u);
    EXPECT_EQ(meldungen.aufrufe[0].titel, "Nicht für das Jahresgehalt.");
}

} // namespace
} // namespace verdanto
