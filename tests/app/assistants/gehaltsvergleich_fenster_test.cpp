// The salary comparison in the whole program: toolbar f13 opens page 300 on the current case, the
// printout goes through the print preview into a PDF, and the page leaves the main window's year,
// layer, month and files as they were.

#include "../pdfhilfen.h"
#include "../programmtest.h"

#include "app/befehle_fenster.h"
#include "app/werkzeugbefehle.h"
#include "assistants/parttime/gehaltsvergleichseite.h"
#include "platform/druck/vorschauansicht.h"
#include "reports/preview/druckvorschau_fenster.h"
#include "reports/preview/vorschaustarter_fenster.h"

#include <QLineEdit>

#include <filesystem>
#include <map>

namespace verdanto {
namespace {

namespace fs = std::filesystem;

class Gehaltsvergleichprogramm : public test::Programmtest {
protected:
    void SetUp() override { starten(true); }
    Programmzustand& z() { return programm->zustand; }
    std::map<std::string, std::string> userdateien() {
        std::map<std::string, std::string> inhalt;
        for (const auto& e : fs::directory_iterator(z().stand.userpfad()))
            if (e.is_regular_file())
                inhalt[e.path().filename().string()] = test::Testordner::inhalt(e.path());
        return inhalt;
    }
    void drücken(const char* name) {
        auto* w = offeneseite().findChild<QWidget*>(name);
        ASSERT_NE(w, nullptr) << name;
        test::mausklick(*w, w->rect().center());
        test::ereignisseabarbeiten();
    }
};

TEST_F(Gehaltsvergleichprogramm, ToolbarOeffnetSeite300UndDruckenGibtDieSeiteAlsPdf) {
    auto& e = z().stand.akteinstellungssatz;
    e.dienstherr = "Stadt Musterstadt";
    e.abrechnungsstelle = "Personalamt";
    const auto vorher = userdateien();
    const int jahr = z().stand.arbeitsjahr, ebene = z().stand.arbeitsebene, monat = z().stand.aktmonat;

    fenster().befehle().ausführen(werkzeugbefehl(15, {}));
    test::ereignisseabarbeiten();
    ASSERT_EQ(seitencode(), gehaltsvergleichseitencode) << meldungen.letztertext();
    ASSERT_NE(dynamic_cast<Gehaltsvergleichseite*>(offeneseite().seite()), nullptr);

    drücken("SSCommand2");
    Druckvorschau* v = programm->vorschau().vorschau();
    ASSERT_NE(v, nullptr) << meldungen.letztertext();
    const fs::path pdf = ordner / "gehaltsvergleich.pdf";
    ASSERT_TRUE(v->ansicht().pdfspeichern(pdf.string())) << meldungen.letztertext();
    const std::string text = test::pdftext(pdf.string());
    for (const char* teil : {"Stadt Musterstadt", "Personalamt", "Gehaltsvergleich (AN-Sicht)", "Differenz",
                             "BRUTTOGEHALT", "Lohnsteuerklasse"})
        EXPECT_NE(text.find(teil), std::string::npos) << teil << "\n" << text;
    v->close();
    test::ereignisseabarbeiten();

    // "Exportieren" opens the export dialog on the comparison, proposing a name of its view.
    drücken("SSCommand5");
    ASSERT_TRUE(programm->exportdialog) << meldungen.letztertext();
    auto* name = programm->exportdialog->findChild<QLineEdit*>("Text1");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->text().toStdString().rfind("Vgl_", 0), 0u) << name->text().toStdString();
    programm->exportdialog->close();
    test::ereignisseabarbeiten();

    drücken("SSCommand4");
    EXPECT_EQ(z().stand.arbeitsjahr, jahr);
    EXPECT_EQ(z().stand.arbeitsebene, ebene);
    EXPECT_EQ(z().stand.aktmonat, monat);
    EXPECT_EQ(userdateien(), vorher);
}

} // namespace
} // namespace verdanto
