// What the program presets when the clerk picks an option in the option box of a line, with real
// widgets: child allowances take the surcharge of the childless off the care insurance, a federal
// civil servant has no insurer to collect contributions (none on line 33, none on the pay
// statement), and an employee of the TV-L gets the fund of the area, with the employee's share.

#include "hauptfenstertest.h"
#include "pdfhilfen.h"

#include "basis/textfeld.h"
#include "casefiles/jahresdateien.h"
#include "platform/druck/druckerflaeche.h"
#include "platform/druck/vorschauansicht.h"
#include "platform/fotos.h"
#include "platform/ui/befehlsknopf.h"
#include "reports/preview/druckvorschau_fenster.h"
#include "reports/preview/vorschaustarter_fenster.h"

#include <QPushButton>

#include <filesystem>

namespace verdanto {
namespace {

namespace fs = std::filesystem;

class Vorbelegungstest : public test::Hauptfenstertest {
protected:
    Monatssatz monat(int nummer) {
        return satzholen<Monatssatz>(z().dateien.monat(nummer), z().stand.fallnummer);
    }
    std::string beschriftung(int zeile) {
        return element<ui::Befehlsknopf>("z" + std::to_string(zeile)).beschriftung();
    }
};

// "2,0 KFB" on line 51 of an employee with the additional contribution and the surcharge on line
// 26: the surcharge goes in the month shown and in every later month (§ 55 Abs. 3 SGB XI).
TEST_F(Vorbelegungstest, KinderfreibetraegeNehmenDenZuschlagDerKinderlosen) {
    z().stand.bisdezember = true;
    fallsetzen({{2, 0}, {4, 11}, {26, 3}, {33, 0}, {50, 0}, {51, 0}});
    ASSERT_EQ(m().zeilenauswahl[26], 3);
    const int monatsindex = m().zeilenauswahl[20];
    wählen(51, 4);
    EXPECT_TRUE(meldungen.aufrufe.empty()) << meldungen.letztertext();
    EXPECT_EQ(m().zeilenauswahl[51], 4);
    EXPECT_EQ(m().zeilenauswahl[26], 1);
    const std::string kv = programm->bildschirm.zeilen().listen[26][1];
    EXPECT_EQ(std::string(trimmen(beschriftung(26))), std::string(trimmen(kv))); // without the surcharge
    EXPECT_EQ(m().monatsrechenwerte[27], 0);
    for (int nummer = monatsindex + 1; nummer <= 12; ++nummer)
        EXPECT_EQ(monat(nummer).auswahlelement(26), 1) << "month " << nummer;
}

// Line 4 "Beamte Besoldungsordnung A" in the area of the federal administration: the civil
// servants' presets owe no contribution, so line 33 names no insurer and the pay statement prints
// no collecting agency.
TEST_F(Vorbelegungstest, BundesbeamterOhneEinzugsstelle) {
    wählen(2, 3);
    wählen(4, 0);
    ASSERT_EQ(m().zeilenauswahl[4], 0);
    EXPECT_EQ(beschriftung(46), "Keine Einzugsstelle (beamtet)");
    test::fotosichern(fenster(), "hauptfenster_bundesbeamter");

    const fs::path pdf = ordner / "entgeltbescheinigung_beamter.pdf";
    programm->drucker().dateiausgabe(pdf.string());
    drücken("men22");
    Druckvorschau* vorschau = programm->vorschau().vorschau();
    ASSERT_NE(vorschau, nullptr) << meldungen.letztertext();
    klicken(*vorschau->findChild<QPushButton*>("Command1"));
    test::ereignisseabarbeiten();
    ASSERT_TRUE(fs::exists(pdf)) << meldungen.letztertext();
    test::pdfseitenbilder(pdf, 1, 1);
    const std::string text = test::pdftext(pdf.string());
    EXPECT_EQ(text.find("Einzugsst."), std::string::npos) << text;
    EXPECT_NE(text.find("Steuer-ID"), std::string::npos) << text;

    // An employee of the same area has one.
    wählen(4, 10);
    EXPECT_NE(beschriftung(46), "Keine Einzugsstelle (beamtet)");
}

// A new case holds a fund without an employee's share, and choosing the area it already shows
// changes nothing; a change of area brings the fund of the area for its relation ("Außertarifliche
// Vergütung": the municipal fund of Baden-Württemberg), and "TV-L Länder" there the VBL's western
// pool with the employee's share.
TEST_F(Vorbelegungstest, TvlBringtDieKasseDesGebiets) {
    ASSERT_EQ(m().zeilenauswahl[25], 39);
    ASSERT_EQ(m().zeilenauswahl[2], 0);
    wählen(2, 0);
    EXPECT_EQ(m().zeilenauswahl[25], 39);
    wählen(2, 1);
    wählen(2, 0);
    EXPECT_EQ(m().zeilenauswahl[25], 7);
    wählen(4, 11);
    EXPECT_EQ(m().zeilenauswahl[25], 5);
    EXPECT_EQ(beschriftung(25), "VBL-Abr.-Verband WEST");
    EXPECT_GT(m().zeilenauswahl[41], 0);
    EXPECT_NE(beschriftung(41), "Kein Beitrag zur ATV-Betriebsrente");
}

} // namespace
} // namespace verdanto
