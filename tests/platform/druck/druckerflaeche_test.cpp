#include "platform/druck/druckerflaeche.h"

#include "druckpruefung.h"

#include <QPrinterInfo>

#include <gtest/gtest.h>

#include <filesystem>

using namespace verdanto;
using namespace verdanto::druckpruefung;

namespace {

class DruckerflaecheTest : public ::testing::Test {
protected:
    void SetUp() override { anwendungsicherstellen(); }

    std::shared_ptr<const Schriftsammlung> schriften = std::make_shared<const Schriftsammlung>();
    SkriptMeldungen meldungen;
};

} // namespace

TEST_F(DruckerflaecheTest, OhneDruckerKommtEineDeutscheMeldungJeAuftrag) {
    if (!QPrinterInfo::availablePrinterNames().isEmpty())
        GTEST_SKIP() << "auf diesem Rechner ist ein Drucker eingerichtet";
    Druckerflaeche drucker(meldungen, Seitenformat{}, schriften);
    beispielbericht(drucker);
    drucker.neueseite();
    drucker.zeiledrucken("noch mehr");
    drucker.dokumentbeenden();
    EXPECT_FALSE(drucker.gedruckt());
    ASSERT_EQ(meldungen.aufrufe.size(), 1u);
    EXPECT_EQ(
        meldungen.aufrufe[0].text,
        "Es ist kein Drucker eingerichtet. Bitte richten Sie einen Drucker ein und drucken Sie dann erneut.");
    EXPECT_EQ(meldungen.aufrufe[0].titel, "Drucken");
    EXPECT_EQ(meldungen.aufrufe[0].symbol, Symbol::ausruf);
    // The next job tries again and tells again; the surface keeps working.
    drucker.zeiledrucken("zweiter Versuch");
    drucker.dokumentbeenden();
    EXPECT_EQ(meldungen.aufrufe.size(), 2u);
    EXPECT_TRUE(drucker.dokumente().empty());
}

TEST_F(DruckerflaecheTest, UnbekannterDruckerGibtEineMeldung) {
    Druckerflaeche drucker(meldungen, Seitenformat{}, schriften);
    drucker.druckername("Gibt es nicht");
    drucker.zeiledrucken("x");
    drucker.dokumentbeenden();
    EXPECT_FALSE(drucker.gedruckt());
    ASSERT_EQ(meldungen.aufrufe.size(), 1u);
    const std::string erwartet =
        QPrinterInfo::availablePrinterNames().isEmpty()
            ? "Es ist kein Drucker eingerichtet. Bitte richten Sie einen Drucker ein und drucken Sie dann "
              "erneut."
            : "Der Drucker „Gibt es nicht“ ist nicht verfügbar. Bitte wählen Sie einen anderen Drucker.";
    EXPECT_EQ(meldungen.letztertext(), erwartet);
}

TEST_F(DruckerflaecheTest, UeberlaufendeZeileLandetAufSeiteZwei) {
    const std::string pfad = ausgabepfad("drucker_ueberlauf.pdf");
    std::filesystem::remove(pfad);
    Druckerflaeche drucker(meldungen, Seitenformat{}, schriften);
    drucker.dateiausgabe(pfad);
    drucker.scalemode(Masseinheit::zoll);
    drucker.fontname("Courier New");
    for (int i = 1; i <= 80; ++i)
        drucker.zeiledrucken("Zeile " + std::to_string(i));
    drucker.dokumentbeenden();
    ASSERT_TRUE(drucker.gedruckt());
    EXPECT_TRUE(meldungen.aufrufe.empty());

    // Courier New 10 has a line of 2320/2048 * 10 pt; the printable height of A4 is 11.19 in.
    const int jeseite = static_cast<int>((297 / 25.4 - 2 * randzoll) * 72 / (2320.0 / 2048 * 10));
    const std::string eins = pdftext(pfad, 1);
    const std::string zwei = pdftext(pfad, 2);
    EXPECT_NE(eins.find("Zeile " + std::to_string(jeseite) + "\n"), std::string::npos);
    EXPECT_EQ(eins.find("Zeile " + std::to_string(jeseite + 1) + "\n"), std::string::npos);
    EXPECT_NE(zwei.find("Zeile " + std::to_string(jeseite + 1) + "\n"), std::string::npos);
    EXPECT_NE(zwei.find("Zeile 80"), std::string::npos);
    const auto oben = wortfinden(pdfwoerter(pfad, 2), std::to_string(jeseite + 1));
    ASSERT_TRUE(oben);
    EXPECT_LT(oben->ymin, randzoll * 72 + 2);
}

TEST_F(DruckerflaecheTest, AusrichtungUndSchriftBleibenFuerDenNaechstenAuftrag) {
    Druckerflaeche drucker(meldungen, Seitenformat{}, schriften);
    drucker.ausrichtung(Ausrichtung::querformat);
    drucker.fontname("Times New Roman");
    const std::string erster = ausgabepfad("drucker_auftrag1.pdf");
    drucker.dateiausgabe(erster);
    drucker.zeiledrucken("erster Auftrag");
    drucker.dokumentbeenden();
    const std::string zweiter = ausgabepfad("drucker_auftrag2.pdf");
    drucker.dateiausgabe(zweiter);
    drucker.zeiledrucken("zweiter Auftrag");
    drucker.dokumentbeenden();

    for (const auto& pfad : {erster, zweiter}) {
        const QImage bild = pdfbild(pfad, 1, 20);
        EXPECT_GT(bild.width(), bild.height()) << pfad;
        EXPECT_EQ(pdfschriften(pfad), std::vector<std::string>{"LiberationSerif"}) << pfad;
    }
    EXPECT_NE(pdftext(zweiter).find("zweiter Auftrag"), std::string::npos);
}

TEST_F(DruckerflaecheTest, DruckAufDateiGleichtDemPdf) {
    const std::string pfad = ausgabepfad("drucker_beispiel.pdf");
    Druckerflaeche drucker(meldungen, Seitenformat{}, schriften);
    drucker.dateiausgabe(pfad);
    beispielbericht(drucker);
    drucker.dokumentbeenden();
    ASSERT_TRUE(drucker.gedruckt());
    const auto woerter = pdfwoerter(pfad, 1);
    const auto betrag = wortfinden(woerter, "3.456,78");
    ASSERT_TRUE(betrag);
    EXPECT_NEAR(betrag->xmax, (randzoll + tabulator) * 72, 0.36);
    const auto spalte = wortfinden(woerter, "Spalte");
    ASSERT_TRUE(spalte);
    EXPECT_NEAR(spalte->xmin, (randzoll + 33.0 / 12) * 72, 0.36);

    // An unwritable file is a failed print job with a message, not a crash.
    drucker.dateiausgabe("/nicht/vorhanden/x.pdf");
    drucker.zeiledrucken("x");
    drucker.dokumentbeenden();
    EXPECT_FALSE(drucker.gedruckt());
    ASSERT_EQ(meldungen.aufrufe.size(), 1u);
    EXPECT_EQ(meldungen.letztertext(),
              "Der Druckauftrag konnte nicht gestartet werden. Bitte prüfen Sie den Drucker.");
}
