// The pay calculation printouts from the toolbar with real widgets: the preview opens with the
// report, "Drucken" prints it (here into a PDF file) as the preview shows it.

#include "../pdfhilfen.h"
#include "../programmtest.h"

#include "../../platform/fotos.h"
#include "app/befehle_fenster.h"
#include "basis/satzdatei.h"
#include "basis/zahlformat.h"
#include "casefiles/monatssatz.h"
#include "platform/druck/druckerflaeche.h"
#include "platform/druck/vorschauansicht.h"
#include "platform/qtumgebung.h"
#include "platform/ui/befehlsknopf.h"
#include "platform/ui/bezeichnung.h"
#include "platform/ui/textfeld.h"
#include "reports/preview/vorschaustarter_fenster.h"

#include <QPushButton>

#include <filesystem>

#include <gtest/gtest.h>

namespace verdanto {
namespace {

namespace fs = std::filesystem;

using test::pdftext;

class Gehaltsdrucktest : public test::Programmtest {
protected:
    void SetUp() override {
        starten(true);
        // The month shown gets 3,000.00 euros of pay, typed as a user types it.
        auto& t = element<ui::Textfeld>("t7");
        t.setFocus();
        t.selectAll();
        test::zeichentippen(t, "3.000,00");
        test::tastesenden(t, Qt::Key_Return);
        test::ereignisseabarbeiten();
    }

    // Opens the report of toolbar button `knopf`, checks the preview, prints it into a PDF file and
    // returns its text.
    std::string drucken(const std::string& knopf, const std::string& titel, const fs::path& pdf) {
        programm->drucker().dateiausgabe(pdf.string());
        klicken(knopf);
        test::ereignisseabarbeiten();
        Druckvorschau* vorschau = programm->vorschau().vorschau();
        if (!vorschau) {
            ADD_FAILURE() << "keine Vorschau: " << meldungen.letztertext();
            return {};
        }
        EXPECT_TRUE(vorschau->isVisible());
        EXPECT_EQ(vorschau->titel(), titel);
        test::fotosichern(*vorschau, pdf.stem().string() + "_vorschau");
        klicken(*vorschau->findChild<QPushButton*>("Command1"));
        test::ereignisseabarbeiten();
        EXPECT_TRUE(programm->drucker().gedruckt()) << meldungen.letztertext();
        EXPECT_TRUE(fs::exists(pdf));
        test::pdfseitenbilder(pdf);
        return pdftext(pdf.string());
    }
};

std::size_t stelle(const std::string& text, const std::string& teil) {
    return text.find(teil);
}

TEST_F(Gehaltsdrucktest, Bericht16AusDerWerkzeugleiste) {
    const std::string text =
        drucken("men16", "Bruttogehalt und Arbeitgeberaufwand", ordner / "bericht16.pdf");
    for (const char* teil : {"erstellt am", "Pers.Nr.", "SV-Schl.", "Str.-Tage", "SV-Tage", "Vollzeit",
                             "BRUTTO-", "Weitere Aufwendungen des Arbeitgebers:",
                             "Summe der Personalnebenkosten:", "Personalkosten insgesamt:"})
        EXPECT_NE(stelle(text, teil), std::string::npos) << teil << "\n" << text;
    EXPECT_NE(stelle(text, "3.000,00"), std::string::npos) << text;
    // Rows in order.
    EXPECT_LT(stelle(text, "BRUTTO-"), stelle(text, "Weitere Aufwendungen"));
    EXPECT_LT(stelle(text, "Weitere Aufwendungen"), stelle(text, "Summe der Personalnebenkosten:"));
    EXPECT_LT(stelle(text, "Summe der Personalnebenkosten:"), stelle(text, "Personalkosten insgesamt:"));
}

TEST_F(Gehaltsdrucktest, Berichte11Und12AusDerWerkzeugleiste) {
    const std::string elf = drucken("men11", "Gehaltsberechnung brutto und netto", ordner / "bericht11.pdf");
    for (const char* teil : {"BRUTTO-", "Abzüge und sonstige Zahlungen:", "aus",
                             "3.000,00 =", "Summe der Abzüge und sonstigen Zahlungen:", "AUSZAHLUNG"})
        EXPECT_NE(stelle(elf, teil), std::string::npos) << teil << "\n" << elf;
    EXPECT_EQ(stelle(elf, "Personalnebenkosten"), std::string::npos);
    // pdftotext closes up the letter-spaced "A U S Z A H L U N G".
    const std::string auszahlung =
        zahlformatieren(Waehrung::voncent(programm->zustand.rechnung.aktmonatssatz.werte[45]), "###,##0.00");
    EXPECT_NE(stelle(elf, auszahlung), std::string::npos) << auszahlung << "\n" << elf;
    EXPECT_LT(stelle(elf, "Summe der Abzüge"), stelle(elf, "AUSZAHLUNG"));

    const std::string zwölf =
        drucken("men12", "Gehaltsberechnung mit Arbeitgeberaufwand", ordner / "bericht12.pdf");
    EXPECT_LT(stelle(zwölf, "AUSZAHLUNG"), stelle(zwölf, "Personalnebenkosten"));
    EXPECT_LT(stelle(zwölf, "Personalnebenkosten"), stelle(zwölf, "Personalkosten insgesamt:"));
}

// In the annual view the printout shows the year: the annual gross column and the year's payout.
TEST_F(Gehaltsdrucktest, Bericht11DesJahres) {
    klicken("Mon12");
    test::ereignisseabarbeiten();
    ASSERT_EQ(programm->zustand.rechnung.monatsanzeige, 12);
    std::int64_t auszahlungen = 0;
    Jahresdateien& dateien = programm->zustand.dateien;
    for (int monat = 1; monat <= 12; ++monat)
        auszahlungen +=
            satzholen<Monatssatz>(dateien.monat(monat), programm->zustand.stand.fallnummer).werte[45];
    const std::string text =
        drucken("men11", "Gehaltsberechnung brutto und netto", ordner / "bericht11_jahr.pdf");
    EXPECT_NE(stelle(text, "Jahres-"), std::string::npos) << text;
    EXPECT_EQ(stelle(text, "JANUAR"), std::string::npos) << text;
    EXPECT_EQ(stelle(text, "L S Z"), std::string::npos) << text;
    EXPECT_NE(stelle(text, zahlformatieren(Waehrung::voncent(auszahlungen), "###,##0.00")), std::string::npos)
        << auszahlungen << "\n"
        << text;
}

// The pay statement from toolbar button 22: the fields of § 108 GewO and the statement ordinance in
// the head, the sections in order, and the stored payout.
TEST_F(Gehaltsdrucktest, Entgeltbescheinigung22AusDerWerkzeugleiste) {
    const std::string text = drucken("men22", "Entgeltbescheinigung", ordner / "bericht22.pdf");
    for (const char* teil :
         {"Pers.Nr.", "Vers.Nr.", "Steuer-ID", "Einzugsst.", "Steuerkl.", "Ki.Freib.", "Rel.Bek.",
          "Str.-Tage", "SV-Tage", "Midijob", "Ki.los PV", "Mehrf.B.", "SV-Schl."})
        EXPECT_NE(stelle(text, teil), std::string::npos) << teil << "\n" << text;
    // pdftotext closes up the letter-spaced headings.
    for (const auto& [vorher, nachher] : std::vector<std::pair<const char*, const char*>>{
             {"Vollzeit", "LAUFENDES"},
             {"LAUFENDES", "GESAMTES"},
             {"GESAMTES", "Steuern aus laufendem Entgelt"},
             {"Steuern aus laufendem Entgelt", "daraus SV-Beiträge"},
             {"daraus SV-Beiträge", "NETTOENTGELT"},
             {"NETTOENTGELT", "AUSZAHLUNG"}})
        EXPECT_LT(stelle(text, vorher), stelle(text, nachher)) << vorher << " / " << nachher << "\n" << text;
    const std::string auszahlung =
        zahlformatieren(Waehrung::voncent(programm->zustand.rechnung.aktmonatssatz.werte[45]), "#,##0.00");
    EXPECT_NE(stelle(text.substr(stelle(text, "AUSZAHLUNG")), auszahlung), std::string::npos)
        << auszahlung << "\n"
        << text;
}

// Button 25 (the keyboard's F00 while a preview is open) shows the pay statement of the month in
// the preview; the preview of report 16 gives way to it.
TEST_F(Gehaltsdrucktest, Knopf25ZeigtDieEntgeltbescheinigung) {
    klicken("men16");
    test::ereignisseabarbeiten();
    ASSERT_NE(programm->vorschau().vorschau(), nullptr) << meldungen.letztertext();
    // The button is hidden; the keyboard mode presses it as its click does.
    programm->fenster.befehle().werkzeugklicken(25);
    test::ereignisseabarbeiten();
    Druckvorschau* vorschau = programm->vorschau().vorschau();
    ASSERT_NE(vorschau, nullptr) << meldungen.letztertext();
    EXPECT_TRUE(vorschau->isVisible());
    EXPECT_EQ(vorschau->titel(), "Entgeltbescheinigung");
}

// The annual view has no statement: the command says so and opens no preview.
TEST_F(Gehaltsdrucktest, EntgeltbescheinigungNichtImJahr) {
    klicken("Mon12");
    test::ereignisseabarbeiten();
    klicken("men22");
    test::ereignisseabarbeiten();
    EXPECT_NE(
        meldungen.letztertext().find("Die Entgeltbescheinigung steht nur für Monatsgehälter zur Verfügung."),
        std::string::npos)
        << meldungen.letztertext();
    EXPECT_FALSE(programm->vorschau().vorschau() && programm->vorschau().vorschau()->isVisible());
}

// December of a year with tax class V in May: the law keeps it from the employer's adjustment
// (§ 42b Abs. 1 Satz 3 EStG). Line 30 and the notice name the reason, and so does the statement.
TEST_F(Gehaltsdrucktest, DezemberOhneJahresausgleichNenntDenGrund) {
    fenster().resize(1400, 900);
    fenster().show();
    klicken("Mon11");
    test::ereignisseabarbeiten();
    auto& t = element<ui::Textfeld>("t7");
    t.setFocus();
    t.selectAll();
    test::zeichentippen(t, "3.000,00");
    test::tastesenden(t, Qt::Key_Return);
    test::ereignisseabarbeiten();
    Programmzustand& z = programm->zustand;
    ASSERT_EQ(z.rechnung.zeilenauswahl[20], 11);
    // A new case starts without the adjustment (line 30, option 1): here December asks for it.
    z.rechnung.zeilenauswahl[30] = 0;
    const auto neuberechnen = [&](int klasse5monat) {
        for (int monat = 1; monat <= 11; ++monat) {
            Monatssatz s = satzholen<Monatssatz>(z.dateien.monat(monat), 1);
            s.werte[22] = 300000;
            s.auswahlelement(33) = static_cast<std::int16_t>(monat == klasse5monat ? 47 : 0);
            satzablegen(z.dateien.monat(monat), 1, s);
        }
        programm->rechner.monatberechnen(z);
        programm->bildschirm.bildschirmaktualisieren(z);
        test::ereignisseabarbeiten();
    };
    auto& zeile30 = element<ui::Befehlsknopf>("z30");
    auto& hinweis = element<ui::Bezeichnung>("Tabellenhinweis");

    // The same class all year: line 30 shows its option, no notice.
    neuberechnen(0);
    EXPECT_NE(zeile30.beschriftung(), "Kein Lohnsteuerjahresausgleich");
    EXPECT_EQ(hinweis.beschriftung().find("Kein Lohnsteuerjahresausgleich"), std::string::npos)
        << hinweis.beschriftung();
    EXPECT_EQ(stelle(drucken("men22", "Entgeltbescheinigung", ordner / "dezember_mit.pdf"),
                     "Kein Lohnsteuerjahresausgleich"),
              std::string::npos);

    // Class V in May.
    neuberechnen(5);
    EXPECT_EQ(zeile30.beschriftung(), "Kein Lohnsteuerjahresausgleich");
    EXPECT_TRUE(hinweis.isVisible());
    EXPECT_NE(hinweis.beschriftung().find("Kein Lohnsteuerjahresausgleich: Steuerklasse V oder VI im Mai"),
              std::string::npos)
        << hinweis.beschriftung();
    test::fotosichern(fenster(), "dezember_ohne_jahresausgleich");
    const std::string text = drucken("men22", "Entgeltbescheinigung", ordner / "dezember_ohne.pdf");
    EXPECT_NE(stelle(text, "Kein Lohnsteuerjahresausgleich:"), std::string::npos) << text;
    EXPECT_NE(stelle(text, "Steuerklasse V oder VI im Mai"), std::string::npos) << text;
}

} // namespace
} // namespace verdanto
