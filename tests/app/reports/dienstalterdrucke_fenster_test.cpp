// The service-age printouts opened as the service-age window opens them, for a federal case chosen
// in the option boxes as a user chooses it, over the tariff tables the program ships: the previews,
// what "Drucken" puts on paper (a PDF file here), the refusals and the working state afterwards.

#include "../../platform/fotos.h"
#include "../pdfhilfen.h"
#include "../programmtest.h"

#include "app/reports/dienstalterdrucke_fenster.h"
#include "assistants/servicetime/dienstaltersblatt.h"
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

// Born 15.03.1960, appointed 01.10.1997, one period in each frame: start 01.09.1982.
Dienstaltersblatt beispielblatt() {
    Dienstaltersblatt b;
    // The text goes into the field before datumaktualisieren runs on the same index, so each
    // update sees the date just entered.
    const auto setzen = [&b](int i, const char* datum) {
        b.datum[static_cast<std::size_t>(i)] = datum;
        datumaktualisieren(b, i);
    };
    setzen(0, "15.03.1960");
    setzen(2, "01.10.1997");
    setzen(3, "01.01.1992");
    setzen(4, "31.12.1993");
    setzen(11, "01.01.1996");
    setzen(12, "30.06.1996");
    // Description i belongs to the date pair at 3 + 2 * i and the field after it: 0 goes with
    // fields 3 and 4, 4 with fields 11 and 12.
    b.beschreibung[0] = "Angestellter im Landesdienst";
    b.beschreibung[4] = "Kinderbetreuung";
    return b;
}

// Starts the program with its shipped tables and sets up the federal A 9 case by clicks, so each
// test only has to open a printout. druckenalspdf then takes an open preview through its print
// button and hands back the PDF text for comparison.
class Dienstalterdrucktest : public test::Programmtest {
protected:
    void SetUp() override {
        starten(true);
        wählen("z2", 3); // Bundesverwaltung (West)
        wählen("z5", 9); // A 9
        // Drops whatever the start and the choices reported, so later checks on the messages see
        // only those of the printout.
        meldungen.aufrufe.clear();
    }

    // The button click fills the grid with options, and the events must run before a row can be
    // clicked. A failed ASSERT leaves only this helper; the caller carries on.
    void wählen(const char* knopf, int reihe) {
        klicken(knopf);
        test::ereignisseabarbeiten();
        ASSERT_TRUE(test::zelleklicken(element<ui::Gitter>("zgrid"), reihe, 0)) << knopf;
        test::ereignisseabarbeiten();
    }

    // Prints the preview into a PDF, renders its first pages and returns its text.
    std::string druckenalspdf(Druckvorschau& v, const std::string& name) {
        const fs::path pdf = ordner / (name + ".pdf");
        // A PDF left by an earlier run would otherwise satisfy the exists check below.
        fs::remove(pdf);
        // The picture is taken first because printing ends the preview; v is not used after the
        // click.
        test::fotosichern(v, name + "_vorschau");
        // The output file must be set before the click, which starts the printing.
        programm->drucker().dateiausgabe(pdf.string());
        klicken(*v.findChild<QPushButton*>("Command1"));
        test::ereignisseabarbeiten();
        EXPECT_TRUE(fs::exists(pdf)) << meldungen.letztertext();
        test::pdfseitenbilder(pdf, 1, 2);
        return test::pdftext(pdf.string());
    }
};

TEST_F(Dienstalterdrucktest, BerechnungsseiteInDerVorschauUndAufPapier) {
    Druckvorschau* v = bdaberechnungzeigen(*programm, beispielblatt());
    ASSERT_NE(v, nullptr) << meldungen.letztertext();
    test::ereignisseabarbeiten();
    EXPECT_TRUE(v->isVisible());
    EXPECT_EQ(v->titel(), "Berechnung des Besoldungsdienstalters");
    EXPECT_EQ(programm->drucker().ausrichtung(), Ausrichtung::querformat);
    EXPECT_TRUE(v->ansicht().blatt().textfinden("Seite 2"));
    const std::string text = druckenalspdf(*v, "berechnung");
    // The last sentence holds the result: 01.03.1981 is the first of the month in which someone
    // born on 15.03.1960 turns 21, and the postponement to 01.09.1982 is 18 months.
    for (const char* teil : {"Seite 2", "Berechnung des Hinausschiebens", "Angestellter im Landesdienst",
                             "Kinderbetreuung", "ein Viertel", "die Hälfte",
                             "Das Regel-BDA 01.03.1981 wird somit auf 01.09.1982 hinausgeschoben."})
        EXPECT_NE(text.find(teil), std::string::npos) << teil << "\n" << text;
    EXPECT_TRUE(meldungen.aufrufe.empty()) << meldungen.letztertext();
}

TEST_F(Dienstalterdrucktest, BogenMitStufenDerBundestabelle) {
    // Both are copies. A reference would follow the live state and compare equal to itself below.
    const Monatsrechnung vorher = programm->zustand.rechnung;
    const Tarifstand standvorher = programm->rechner.stand().tarif;
    Druckvorschau* v = bdabogenzeigen(*programm, beispielblatt());
    ASSERT_NE(v, nullptr) << meldungen.letztertext();
    test::ereignisseabarbeiten();
    EXPECT_EQ(programm->drucker().ausrichtung(), Ausrichtung::hochformat);
    const Aufzeichnungsflaeche& blatt = v->ansicht().blatt();
    EXPECT_TRUE(blatt.textfinden("Berechnung des Besoldungsdienstalters (BDA)"));
    EXPECT_TRUE(blatt.textfinden("Stufe 8"));
    EXPECT_TRUE(blatt.textfinden("01.09.1982"));

    // Compared before printing, so these checks cover opening the preview only.
    const Monatsrechnung& nachher = programm->zustand.rechnung;
    EXPECT_EQ(nachher.zeilenauswahl, vorher.zeilenauswahl);
    EXPECT_EQ(nachher.zeilenwerte, vorher.zeilenwerte);
    EXPECT_EQ(nachher.eingabewerte, vorher.eingabewerte);
    EXPECT_EQ(programm->rechner.stand().tarif.tarifwerte, standvorher.tarifwerte);
    EXPECT_EQ(programm->rechner.stand().tarif.tarifzeilennummer, standvorher.tarifzeilennummer);

    const std::string text = druckenalspdf(*v, "bogen");
    for (const char* teil : {"Berechnung des Besoldungsdienstalters (BDA)", "1. um ein Viertel der Zeiten zwischen der",
                             "2. um die Hälfte der Zeiten danach, nämlich ab", "Dienstaltersstufen:", "Stufe 1",
                             "davon ein Viertel (Übertrag nach Nr. 1)", "davon die Hälfte (Übertrag nach Nr. 2)"})
        EXPECT_NE(text.find(teil), std::string::npos) << teil << "\n" << text;
}

TEST_F(Dienstalterdrucktest, OhneErgebnisMeldungUndKeineVorschau) {
    // Only the birth date is filled in, without datumaktualisieren, so the sheet holds no result
    // to print.
    Dienstaltersblatt leer;
    leer.datum[0] = "15.03.1960";
    EXPECT_EQ(bdaberechnungzeigen(*programm, leer), nullptr);
    EXPECT_EQ(meldungen.letztertext(), "Bitte vorher Daten eingeben");
    // Both refusals use the same text; without clearing, the first message could pass for the
    // second.
    meldungen.aufrufe.clear();
    EXPECT_EQ(bdabogenzeigen(*programm, leer), nullptr);
    EXPECT_EQ(meldungen.letztertext(), "Bitte vorher Daten eingeben");
    EXPECT_EQ(programm->vorschau().vorschau(), nullptr);
}

} // namespace
} // namespace verdanto
