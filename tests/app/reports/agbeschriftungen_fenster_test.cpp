// What the employer cost window, its sheet and the pay statement name, at 1024 × 768, on cases the
// clerk sets up as a user does: a change mark only where what the caption names changes, the
// collecting insurer a civil servant has (none), the insurer's whole name on the statement, and no
// social-insurance section for a civil servant who owes no contribution.

#include "../hauptfenstertest.h"
#include "../pdfhilfen.h"

#include "../../platform/fotos.h"
#include "basis/textfeld.h"
#include "basis/zeichenflaecheaufzeichnung.h"
#include "casefiles/jahresdateien.h"
#include "platform/druck/druckerflaeche.h"
#include "platform/druck/vorschauansicht.h"
#include "platform/ui/befehlsknopf.h"
#include "platform/ui/gitter.h"
#include "reports/annual/jahresuebersicht_fenster.h"
#include "reports/preview/druckvorschau_fenster.h"
#include "reports/preview/vorschaustarter_fenster.h"

#include <QPushButton>

#include <filesystem>
#include <optional>

namespace verdanto {
namespace {

namespace fs = std::filesystem;

constexpr int sachsen = 13, bund = 3;     // line 2
constexpr int tvl = 11, besoldunga = 0;   // line 4
constexpr const char* jahr2017 = "year1"; // the year buttons
constexpr const char* jahr2020 = "year4";
constexpr const char* jahresspalte = "Mon12"; // "Jahr"

class Agbeschriftungstest : public test::Hauptfenstertest {
protected:
    void SetUp() override {
        test::Hauptfenstertest::SetUp();
        fenster().resize(1024, 768);
        test::ereignisseabarbeiten();
    }
    Monatssatz monat(int nummer) {
        return satzholen<Monatssatz>(z().dateien.monat(nummer), z().stand.fallnummer);
    }
    void monatändern(int nummer, int zeile, int option) {
        Monatssatz s = monat(nummer);
        s.auswahlelement(zeile) = static_cast<std::int16_t>(option);
        satzablegen(z().dateien.monat(nummer), z().stand.fallnummer, s);
    }
    Jahresübersichtfenster* übersicht() {
        Jahresübersichtfenster* gefunden = nullptr;
        for (QWidget* w : fenster().findChildren<QWidget*>())
            if (auto* f = dynamic_cast<Jahresübersichtfenster*>(w); f && !f->istentladen()) gefunden = f;
        return gefunden;
    }
    // "Jahr", then the icon of a year view, the window at the size of the screen.
    Jahresübersichtfenster& jahresansichtöffnen(const char* icon) {
        if (Jahresübersichtfenster* offen = übersicht()) {
            offen->entladen();
            test::ereignisseabarbeiten();
        }
        drücken(jahresspalte);
        drücken(icon);
        Jahresübersichtfenster* f = übersicht();
        if (!f) throw std::runtime_error("keine Jahresansicht");
        f->resize(1024, 768);
        test::ereignisseabarbeiten();
        return *f;
    }
    static ui::Gitter& gitter(Jahresübersichtfenster& f) { return *f.findChild<ui::Gitter*>("MSFlexGrid1"); }
    // The caption the user reads in the row whose caption contains `teil`.
    static std::optional<std::string> beschriftungmit(Jahresübersichtfenster& f, std::string_view teil) {
        ui::Gitter& g = gitter(f);
        for (int r = 1; r < g.zeilen(); ++r)
            if (g.text(r, 0).find(teil) != std::string::npos) return g.text(r, 0);
        return std::nullopt;
    }
    static std::string zelle(Jahresübersichtfenster& f, int zeile, int spalte) {
        return std::string(trimmen(gitter(f).text(zeile, spalte)));
    }

    // "Drucken" of the open year view: the sheet in the preview (returned), then the preview's
    // "Drucken" into `pdf`; the text pdftotext reads from it.
    std::string jahresblattdrucken(Jahresübersichtfenster& f, const fs::path& pdf,
                                   std::vector<std::string>& vorschautexte) {
        programm->drucker().dateiausgabe(pdf.string());
        klicken(*f.findChild<QWidget*>("SSCommand3"));
        test::ereignisseabarbeiten();
        Druckvorschau* v = programm->vorschau().vorschau();
        if (!v) return "(keine Vorschau) " + meldungen.letztertext();
        for (const Textlauf& t : v->ansicht().blatt().texte())
            vorschautexte.push_back(t.text);
        test::fotosichern(*v, pdf.stem().string() + "_vorschau");
        klicken(*v->findChild<QPushButton*>("Command1"));
        test::ereignisseabarbeiten();
        test::pdfseitenbilder(pdf, 1, 1);
        return fs::exists(pdf) ? test::pdftext(pdf.string()) : "(kein PDF) " + meldungen.letztertext();
    }
    // The pay statement of the month shown (toolbar "Entgeltbescheinigung"): the preview's text runs
    // and the PDF's text.
    std::string entgeltbescheinigungdrucken(const fs::path& pdf, std::vector<Textlauf>& vorschau) {
        programm->drucker().dateiausgabe(pdf.string());
        drücken("men22");
        Druckvorschau* v = programm->vorschau().vorschau();
        if (!v) return "(keine Vorschau) " + meldungen.letztertext();
        vorschau = v->ansicht().blatt().texte();
        klicken(*v->findChild<QPushButton*>("Command1"));
        test::ereignisseabarbeiten();
        test::pdfseitenbilder(pdf, 1, 1);
        return fs::exists(pdf) ? test::pdftext(pdf.string()) : "(kein PDF) " + meldungen.letztertext();
    }
};

bool enthält(const std::vector<std::string>& texte, std::string_view gesucht) {
    return std::find(texte.begin(), texte.end(), gesucht) != texte.end();
}

// TV-L in Saxony, 2017: the employee's share of the eastern pool rises in July (3,50 % to 4,25 %),
// the employer's capital contribution of 2 % holds all year. The employer's row carries no mark of
// July, in the window and on its sheet; the salary view, which names the employee's share, does.
TEST_F(Agbeschriftungstest, KapitalbeitragDesArbeitgebersOhneVermerkDesArbeitnehmeranteils) {
    drücken(jahr2017);
    ASSERT_EQ(z().stand.arbeitsjahr, 2017);
    wählen(2, sachsen);
    wählen(4, tvl);
    ASSERT_EQ(monat(1).auswahlelement(41), 350);
    ASSERT_EQ(monat(12).auswahlelement(41), 425);

    Jahresübersichtfenster& f = jahresansichtöffnen("extra48");
    EXPECT_EQ(beschriftungmit(f, "ATV-AG-Kapitalbeitrag"), "ATV-AG-Kapitalbeitrag (2 %)");
    EXPECT_EQ(beschriftungmit(f, "ab "), std::nullopt) << *beschriftungmit(f, "ab ");
    test::fotosichern(f, "agaufwand_tvl_sachsen_2017");

    std::vector<std::string> vorschau;
    const std::string text = jahresblattdrucken(f, ordner / "agaufwand_tvl_sachsen_2017.pdf", vorschau);
    EXPECT_TRUE(enthält(vorschau, "ATV-AG-Kapitalbeitrag (2 %)"));
    EXPECT_NE(text.find("ATV-AG-Kapitalbeitrag (2 %)"), std::string::npos) << text;
    EXPECT_EQ(text.find("ab Juli"), std::string::npos) << text;

    // The employee's share is shown where it changes: 4,25 % from July.
    Jahresübersichtfenster& gehälter = jahresansichtöffnen("extra46");
    EXPECT_EQ(beschriftungmit(gehälter, "AN-Anteil ATV-Betriebsrente"),
              "ab Juli:AN-Anteil ATV-Betriebsrente 4,25 %");
}

// A federal civil servant, 2020, free of every branch: the main window names no collecting insurer
// and neither does the employer cost window or its sheet; his health row names the exemption without
// an employer's half of an additional rate. A change of line 17's option in March that names the same
// ("Einmalzahlung") gets no mark; one that names another does.
TEST_F(Agbeschriftungstest, BeamterOhneEinzugsstelleUndVermerkeNurBeiAnderemText) {
    drücken(jahr2020);
    ASSERT_EQ(z().stand.arbeitsjahr, 2020);
    wählen(2, bund);
    wählen(4, besoldunga);
    ASSERT_EQ(element<ui::Befehlsknopf>("z46").beschriftung(), "Keine Einzugsstelle (beamtet)");

    const struct {
        int abmärz;
        const char* beschriftung;
    } fälle[] = {
        {0, "Einmalzahlung"},
        {1, "Einmalzahlung"},
        {7, "ab März:Einmalzahlung lt. Eingabe"},
    };
    for (const auto& fall : fälle) {
        for (int m = 3; m <= 12; ++m)
            monatändern(m, 17, fall.abmärz);
        Jahresübersichtfenster& f = jahresansichtöffnen("extra48");
        EXPECT_EQ(zelle(f, 11, 0), fall.beschriftung) << fall.abmärz;
        EXPECT_EQ(beschriftungmit(f, "KV-Pflicht"), "Befreit von der KV-Pflicht");
        const auto kasse = beschriftungmit(f, "Krankenkasse");
        ASSERT_TRUE(kasse);
        EXPECT_EQ(zelle(f, 23, 1), "Keine Einzugsstelle (beamtet)");
        EXPECT_EQ(gitter(f).zellspanne(23, 1).spalte2, 12) << "one name across the year";
        if (fall.abmärz == 1) test::fotosichern(f, "agaufwand_bundesbeamter_2020");
    }

    Jahresübersichtfenster& f = jahresansichtöffnen("extra48");
    std::vector<std::string> vorschau;
    const std::string text = jahresblattdrucken(f, ordner / "agaufwand_bundesbeamter_2020.pdf", vorschau);
    EXPECT_TRUE(enthält(vorschau, "Keine Einzugsstelle (beamtet)"));
    EXPECT_NE(text.find("Keine Einzugsstelle (beamtet)"), std::string::npos) << text;
    EXPECT_EQ(text.find("AOK"), std::string::npos) << text;
    EXPECT_EQ(text.find("KV-Zusatzb"), std::string::npos) << text;
}

// The pay statement of that civil servant with a one-off payment: no social-insurance section (his
// pay is liable to none), the taxes and both nets as before.
TEST_F(Agbeschriftungstest, EntgeltbescheinigungDesBeamtenOhneSozialversicherung) {
    drücken(jahr2020);
    wählen(2, bund);
    wählen(4, besoldunga);
    drücken("Mon2");
    eintippen("t19", "1000");
    ASSERT_EQ(m().zeilenwerte[19], 100000) << meldungen.letztertext();

    std::vector<Textlauf> vorschau;
    const std::string text =
        entgeltbescheinigungdrucken(ordner / "entgeltbescheinigung_beamter_2020.pdf", vorschau);
    for (const char* fehlt : {"SV-pfl. Entgelt", "S O Z I A L V E R S", "SOZIALVERS", "beitragspflichtig"})
        EXPECT_EQ(text.find(fehlt), std::string::npos) << fehlt << "\n" << text;
    for (const char* da : {"Steuern aus laufendem Entgelt", "Steuern aus sonstigem Entgelt", "NETTOENTGELT"})
        EXPECT_NE(text.find(da), std::string::npos) << da << "\n" << text;
    for (const Textlauf& t : vorschau)
        EXPECT_EQ(t.text.find("SV-pfl."), std::string::npos) << t.text;
}

// An employee's statement names the collecting insurer whole, inside the head's first box, from
// "AOK Baden-Württemberg" of the new case to the longest names of the list.
TEST_F(Agbeschriftungstest, EinzugsstelleGanzImKopf) {
    const auto& kassen = programm->bildschirm.zeilen().listen[46].einträge();
    for (int kasse : {0, 14, 15}) {
        wählen(46, kasse);
        const std::string name(trimmen(kassen.at(static_cast<std::size_t>(kasse))));
        std::vector<Textlauf> vorschau;
        const fs::path pdf = ordner / ("entgeltbescheinigung_kasse" + std::to_string(kasse) + ".pdf");
        const std::string text = entgeltbescheinigungdrucken(pdf, vorschau);
        const auto lauf =
            std::find_if(vorschau.begin(), vorschau.end(), [&](const Textlauf& t) { return t.text == name; });
        ASSERT_NE(lauf, vorschau.end()) << name;
        EXPECT_GE(lauf->xzoll(), 4.0 - 1e-6) << name;
        EXPECT_LE(lauf->endezoll(), 5.7) << name << " within the box";
        EXPECT_NE(text.find(name), std::string::npos) << name << "\n" << text;
        EXPECT_EQ(text.find("…"), std::string::npos) << text;
    }
}

} // namespace
} // namespace verdanto
