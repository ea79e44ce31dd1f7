// The civil-service pay table opened as the service-age window opens it, for a federal case chosen
// in the option boxes as a user chooses it, over the tariff tables the program ships: the preview,
// its page and what "Drucken" puts on paper (a PDF file here), and the working state afterwards.

#include "../pdfhilfen.h"
#include "../programmtest.h"

#include "../../platform/fotos.h"
#include "app/reports/besoldungstabelle_fenster.h"
#include "platform/druck/druckerflaeche.h"
#include "platform/druck/vorschauansicht.h"
#include "platform/gitterklick.h"
#include "platform/ui/gitter.h"
#include "reports/preview/druckvorschau_fenster.h"
#include "reports/preview/vorschaustarter_fenster.h"

#include <QPushButton>

#include <filesystem>

namespace verdanto {
namespace {

namespace fs = std::filesystem;

class Besoldungstabellentest : public test::Programmtest {
protected:
    void SetUp() override {
        starten(true);
        wählen("z2", 3); // Bundesverwaltung (West)
        wählen("z5", 9); // A 9
        ASSERT_EQ(programm->zustand.rechnung.zeilenauswahl[2], 3);
        ASSERT_EQ(programm->zustand.rechnung.zeilenauswahl[4], 0);
        ASSERT_EQ(programm->zustand.rechnung.zeilenauswahl[5], 9);
        meldungen.aufrufe.clear();
    }

    // Opens the option box of a line and clicks the row, as the user does.
    void wählen(const char* knopf, int reihe) {
        klicken(knopf);
        test::ereignisseabarbeiten();
        ASSERT_TRUE(test::zelleklicken(element<ui::Gitter>("zgrid"), reihe, 0)) << knopf;
        test::ereignisseabarbeiten();
    }
};

TEST_F(Besoldungstabellentest, VorschauMitDenStufenDerBundestabelle) {
    const int monat = programm->zustand.rechnung.zeilenauswahl[20];
    const Monatsrechnung vorher = programm->zustand.rechnung;
    const Tarifstand standvorher = programm->rechner.stand().tarif;

    Druckvorschau* v = besoldungstabellezeigen(*programm, "01.04.2010");
    ASSERT_NE(v, nullptr) << meldungen.letztertext();
    test::ereignisseabarbeiten();
    EXPECT_TRUE(v->isVisible());
    EXPECT_EQ(v->titel(), "Besoldungstabelle");
    EXPECT_EQ(programm->drucker().ausrichtung(), Ausrichtung::hochformat);
    const Aufzeichnungsflaeche& blatt = v->ansicht().blatt();
    EXPECT_TRUE(blatt.textfindenmit("B e s o l d u n g    in "));
    EXPECT_TRUE(blatt.textfinden("Grundgehalt (West) in "));
    EXPECT_TRUE(blatt.textfinden("ab 01.04.2010"));
    EXPECT_TRUE(blatt.textfinden("     6,65 EURO"));
    EXPECT_TRUE(meldungen.aufrufe.empty()) << meldungen.letztertext();

    // The working state of the case month is the same afterwards.
    const Monatsrechnung& nachher = programm->zustand.rechnung;
    EXPECT_EQ(nachher.zeilenauswahl, vorher.zeilenauswahl);
    EXPECT_EQ(nachher.zeilenwerte, vorher.zeilenwerte);
    EXPECT_EQ(nachher.eingabewerte, vorher.eingabewerte);
    EXPECT_EQ(programm->rechner.stand().tarif.tarifwerte, standvorher.tarifwerte);
    EXPECT_EQ(programm->rechner.stand().tarif.tarifzeilennummer, standvorher.tarifzeilennummer);

    // Printed as the preview shows it.
    const fs::path pdf = ordner / "besoldungstabelle.pdf";
    test::fotosichern(*v, "besoldungstabelle_vorschau");
    programm->drucker().dateiausgabe(pdf.string());
    klicken(*v->findChild<QPushButton*>("Command1"));
    test::ereignisseabarbeiten();
    ASSERT_TRUE(fs::exists(pdf)) << meldungen.letztertext();
    test::pdfseitenbilder(pdf, 1, 2);
    const std::string text = test::pdftext(pdf.string());
    for (const char* teil :
         {"Besoldungsdienstalter", "Dienstaltersstufen:", "Stufe 1", "Stufe 8",
          "Weitere Gehaltsbestandteile:", "Stufe 1 (verheiratet ohne Kinder)", "Vermögenswirksame Leistungen",
          "6,65 EURO", "möglicherweise nicht dem aktuellen Stand."})
        EXPECT_NE(text.find(teil), std::string::npos) << teil << "\n" << text;
    // The month shown names the table: in the months of the year its own first day.
    EXPECT_NE(text.find("am 01." + std::to_string(monat + 1) + ".2019 gültigen"), std::string::npos) << text;
}

// A Hessian A 8 civil servant: the sheet names the July payment by the law's term and amount, the
// jährlicher Festbetrag of 166,17 EUR of § 7 HSZG, on screen and on paper.
TEST_F(Besoldungstabellentest, HessenNenntDenJaehrlichenFestbetrag) {
    wählen("z2", 7); // Hessen
    wählen("z5", 8); // A 8
    ASSERT_EQ(programm->zustand.rechnung.zeilenauswahl[2], 7);
    ASSERT_EQ(programm->zustand.rechnung.zeilenauswahl[5], 8);
    Druckvorschau* v = besoldungstabellezeigen(*programm, "01.04.2010");
    ASSERT_NE(v, nullptr) << meldungen.letztertext();
    test::ereignisseabarbeiten();
    const std::string zeile = "5. Jährlicher Festbetrag im Juli in Höhe von 166,17 Euro";
    EXPECT_TRUE(v->ansicht().blatt().textfindenmit(zeile));
    EXPECT_FALSE(v->ansicht().blatt().textfindenmit("161,17"));
    test::fotosichern(*v, "besoldungstabelle_hessen_vorschau");
    const fs::path pdf = ordner / "besoldungstabelle_hessen.pdf";
    programm->drucker().dateiausgabe(pdf.string());
    klicken(*v->findChild<QPushButton*>("Command1"));
    test::ereignisseabarbeiten();
    ASSERT_TRUE(fs::exists(pdf)) << meldungen.letztertext();
    test::pdfseitenbilder(pdf, 1, 1);
    EXPECT_NE(test::pdftext(pdf.string()).find(zeile), std::string::npos);
}

TEST_F(Besoldungstabellentest, OhneGueltigesDatumKeineVorschau) {
    for (const char* datum : {"", "          ", "31.02.2010", "kein Datum"}) {
        meldungen.aufrufe.clear();
        EXPECT_EQ(besoldungstabellezeigen(*programm, datum), nullptr) << datum;
        EXPECT_EQ(meldungen.letztertext(), "Bitte vorher Daten eingeben") << datum;
    }
    EXPECT_EQ(programm->vorschau().vorschau(), nullptr);
}

} // namespace
} // namespace verdanto
