// The calculation sheet of the flexible block models in the real program: line icon 43 of an
// employee in the work phase of TV-FlexAZ opens it in the landscape print preview, "Drucken" prints
// the same page (a PDF file here), and the case month is byte for byte as before; the annual view
// refuses.

#include "../../platform/fotos.h"
#include "../briefvorschau.h"
#include "../hauptfenstertest.h"
#include "../pdfhilfen.h"

#include "platform/druck/druckerflaeche.h"
#include "platform/ui/gitter.h"
#include "platform/ui/textfeld.h"
#include "reports/preview/vorschaustarter_fenster.h"

#include <QPushButton>

#include <cstring>
#include <filesystem>
#include <map>

namespace verdanto {
namespace {

namespace fs = std::filesystem;

class Flextvtest : public test::Hauptfenstertest {
protected:
    // A TV-FlexAZ employee (relation 12) in June, 2.300,00 typed on line 7 (half of it the regular
    // pay of the block model), the work phase on line 22.
    void flexangestellter() {
        drücken("Mon5");
        fallsetzen({{2, 3}, {4, 12}, {5, 9}});
        fallsetzen({{7, 6}}); // the amount of line 7 is typed (step option 6 of relation 12)
        auto& zeile7 = element<ui::Textfeld>("t7");
        zeile7.setFocus();
        zeile7.selectAll();
        test::zeichentippen(zeile7, "2.300,00");
        test::tastesenden(zeile7, Qt::Key_Return);
        test::ereignisseabarbeiten();
        wählen(22, 5);
        ASSERT_EQ(m().zeilenauswahl[22], 5);
        ASSERT_EQ(m().monatsanzeige, 5);
    }

    // The month's working state that the sheet must leave alone, as bytes.
    std::string abbild() {
        const Monatsrechnung& r = m();
        std::string s;
        auto anhängen = [&s](const auto& feld) {
            s.append(reinterpret_cast<const char*>(feld.data()), sizeof(feld[0]) * feld.size());
        };
        anhängen(r.zeilenauswahl);
        anhängen(r.zeilenwerte);
        anhängen(r.eingabewerte);
        anhängen(r.monatsrechenwerte);
        anhängen(r.basisbeträge);
        anhängen(r.teilzeitbeträge);
        for (const auto& spalte : programm->rechner.stand().arbeitstabelle)
            anhängen(spalte);
        return s;
    }
};

TEST_F(Flextvtest, Icon43ZeigtDruecktUndLaesstDenMonat) {
    flexangestellter();
    const std::string vorher = abbild();
    const std::int32_t zeile34 = m().zeilenwerte[34];
    EXPECT_EQ(zeile34, 23000) << "20 % of the regular pay (half of 2.300,00), by the month calculation";

    drücken("extra42");
    Druckvorschau& vorschau = test::offenevorschau(*programm);
    EXPECT_TRUE(vorschau.isVisible());
    EXPECT_EQ(vorschau.titel(), "Berechnung des ATZ-Gehalts");
    const Aufzeichnungsflaeche& blatt = test::vorschaublatt(*programm);
    ASSERT_EQ(blatt.seiten().size(), 1U);
    EXPECT_EQ(blatt.seiten()[0].ausrichtung, Ausrichtung::querformat);
    bool titel = false, aufstockung = false;
    for (const Textlauf& t : blatt.texte()) {
        titel = titel || t.text.starts_with("Anwendung des TV-FlexAZ auf das ");
        aufstockung = aufstockung || (t.text == "230,00" && t.schrift.fett && t.schrift.unterstrichen);
    }
    EXPECT_TRUE(titel);
    EXPECT_TRUE(aufstockung);
    test::fotosichern(vorschau, "flextv_vorschau");
    const std::string vorschautext = test::vorschaupdf(*programm, "h36b_flextv_vorschau");
    EXPECT_EQ(abbild(), vorher) << "showing the sheet writes nothing into the month";

    const fs::path pdf = ordner / "h36b_flextv_druck.pdf";
    fs::remove(pdf);
    programm->drucker().dateiausgabe(pdf.string());
    klicken(*vorschau.findChild<QPushButton*>("Command1"));
    test::ereignisseabarbeiten();
    EXPECT_TRUE(programm->drucker().gedruckt()) << meldungen.letztertext();
    ASSERT_TRUE(fs::exists(pdf));
    const std::string drucktext = test::pdftext(pdf.string());
    EXPECT_EQ(drucktext, vorschautext);
    for (const char* teil : {"Berechnung des ATZ-Gehalts", "SUMME", "230,00", "Progressisonsvorbehalts",
                             "also mehr"})
        EXPECT_NE(drucktext.find(teil), std::string::npos) << teil << "\n" << drucktext;
    test::pdfseitenbilder(pdf, 1, 1);
    EXPECT_EQ(abbild(), vorher) << "printing the sheet writes nothing into the month";
    EXPECT_EQ(m().zeilenwerte[34], zeile34);
}

TEST_F(Flextvtest, JahresansichtSagtSorry) {
    flexangestellter();
    drücken("Mon12");
    meldungen.aufrufe.clear();
    drücken("extra42");
    EXPECT_EQ(meldungen.letztertext(), "Diese Funktion steht für das Jahresgehalt nicht zur Verfügung");
    EXPECT_FALSE(programm->vorschau().vorschau() && programm->vorschau().vorschau()->isVisible());
}

} // namespace
} // namespace verdanto
