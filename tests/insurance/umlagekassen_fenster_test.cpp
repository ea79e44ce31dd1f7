// The levy window with real widgets on a case calculated through 2019: grids, marks, captions,
// colours, the buttons' ways out, and the printout as PDF (text and picture).

#include "insurance/umlagekassen_fenster.h"

#include "../basis/testordner.h"
#include "../platform/druck/druckpruefung.h"
#include "../platform/fotos.h"
#include "basis/zeichenflaecheaufzeichnung.h"
#include "calc/rechenfall.h"
#include "platform/druck/pdfflaeche.h"
#include "platform/qtumgebung.h"
#include "platform/ui/befehlsknopf.h"
#include "platform/ui/bezeichnung.h"
#include "platform/ui/gitter.h"
#include "platform/ui/tafel.h"

#include <QPointer>

namespace verdanto {
namespace {

using namespace std::chrono;

class Umlagekassenfenstertest : public test::QtTest {
protected:
    void SetUp() override {
        fall.jahrrechnen([this](Monatsrechnung& m, int monat) {
            test::tarifangestellter(m, 40);
            test::wahl(m, 46, monat < 6 ? 3 : 5);
            m.aktstammsatz.u1pflicht = -1;
            m.aktstammsatz.u2pflicht = u2;
            m.aktstammsatz.insolvenzgeldpflicht = -1;
        });
    }
    Umlagedruck druck() {
        std::vector<std::string> namen;
        for (int f = 0; f < 36; ++f)
            namen.push_back("Kasse " + std::to_string(f));
        const Monatsrechnung& m = fall.zustand.rechnung;
        const Umlageübersicht u = umlageübersichtbilden({fall.zustand.dateien, fall.zustand.stand.fallnummer,
                                                         m.aktstammsatz, fall.zustand.parameter, 2019,
                                                         m.zeilenauswahl[46], m.zeilenauswahl[20], namen});
        return umlagedruckbilden(u, "Stadt Musterhausen", "Personalamt", "", year{2019} / December / 20,
                                 "Muster, Erika", 2019);
    }
    Umlagekassenfenster& öffnen() {
        auto* f = new Umlagekassenfenster(
            druck(), drucker, rgbfarbe(192, 192, 192), Rechteck{0, 0, 20490, 11520},
            {[this](const Linkanfrage& l) { links.push_back(l); }, [this] { wege.push_back("Seite 23"); },
             [this] { wege.push_back("KV"); }, [this] { ++geschlossen; }});
        f->setAttribute(Qt::WA_DeleteOnClose);
        fenster = f;
        f->zeigen();
        test::ereignisseabarbeiten();
        return *f;
    }
    template <class T> T& element(const char* name) {
        auto* e = fenster->findChild<T*>(name);
        if (!e) throw std::runtime_error(std::string("kein Element ") + name);
        return *e;
    }
    void klicken(const char* name) {
        element<ui::Befehlsknopf>(name).klicken();
        test::ereignisseabarbeiten();
    }

    std::int16_t u2 = -1;
    test::Rechenfall fall;
    Aufzeichnungsflaeche drucker;
    QPointer<Umlagekassenfenster> fenster;
    std::vector<Linkanfrage> links;
    std::vector<std::string> wege;
    int geschlossen = 0;
};

TEST_F(Umlagekassenfenstertest, TabellenMarkenUndKnoepfe) {
    Umlagekassenfenster& f = öffnen();
    EXPECT_EQ(f.beschriftung(), "Umlagen nach dem Aufwendungsausgleichsgesetz im Jahr 2019");
    EXPECT_EQ(element<ui::Tafel>("ZuständigeKasse").beschriftung(), "Zuständige Kasse: Kasse 5");
    for (const char* marke : {"Marke0", "Marke1", "Marke2"})
        EXPECT_EQ(element<ui::Tafel>(marke).beschriftung(), "X");
    auto& u1 = element<ui::Gitter>("Flex0");
    auto& u2tab = element<ui::Gitter>("Flex1");
    auto& monate = element<ui::Gitter>("Flex3");
    EXPECT_TRUE(u1.sichtbar());
    EXPECT_EQ(u1.text(0, 0), "Entgelt *)");
    EXPECT_EQ(u1.text(1, 1), "     2,50");
    EXPECT_EQ(u1.text(7, 1), "     3,60");
    EXPECT_EQ(u2tab.text(6, 1), "     0,59");
    EXPECT_EQ(u2tab.text(7, 1), "     0,57");
    EXPECT_EQ(element<ui::Gitter>("Flex2").text(1, 1), "0,060");
    EXPECT_EQ(monate.text(0, 0), "Monat");
    EXPECT_EQ(monate.text(13, 0), "2019");
    EXPECT_EQ(monate.zellhintergrund(12, 0), rgbfarbe(255, 255, 0)); // December is shown
    EXPECT_EQ(monate.zellhintergrund(1, 0), rgbfarbe(224, 224, 224));
    EXPECT_EQ(u1.zellhintergrund(12, 2), rgbfarbe(255, 255, 0));
    EXPECT_TRUE(element<ui::Bezeichnung>("Label2").sichtbar());
    EXPECT_EQ(element<ui::Befehlsknopf>("SSCommand2").beschriftung(), "Umlagesätze aktualisieren");
    EXPECT_EQ(element<ui::Befehlsknopf>("Schließen").tipptext(),
              "Schließt das Fenster   o h n e    Änderungen zu speichern.");
    f.resize(1366, 768);
    test::fotosichern(f, "h30a_umlagekassen");

    klicken("Vorschrift");
    klicken("SSCommand3");
    klicken("Hilfe");
    ASSERT_EQ(links.size(), 3u);
    EXPECT_EQ(links[0], (Linkanfrage{"000", "", 642}));
    EXPECT_EQ(links[2], (Linkanfrage{"111", "20497", 0}));
    klicken("Drucken"); // the window stays open
    ASSERT_EQ(drucker.dokumente().size(), 1u);
    EXPECT_TRUE(drucker.textfinden("Umlage U2 Mutterschutz"));
    EXPECT_FALSE(fenster.isNull());
    klicken("SSCommand2"); // closes, then the insurer rates open
    test::ereignisseabarbeiten();
    EXPECT_TRUE(fenster.isNull());
    EXPECT_EQ(wege, (std::vector<std::string>{"KV"}));
    EXPECT_EQ(geschlossen, 1);

    öffnen();
    klicken("SSCommand1");
    test::ereignisseabarbeiten();
    EXPECT_EQ(wege.back(), "Seite 23");
    öffnen();
    test::tastesenden(*fenster, Qt::Key_Escape);
    test::ereignisseabarbeiten();
    EXPECT_TRUE(fenster.isNull());
    EXPECT_EQ(geschlossen, 3);
}

class Umlagekassenohneu2 : public Umlagekassenfenstertest {
protected:
    Umlagekassenohneu2() { u2 = 0; }
};

TEST_F(Umlagekassenohneu2, OhnePflichtKeineTabelleUndDerDruckSagtEs) {
    fall.zustand.rechnung.zeilenauswahl[20] = 12;
    öffnen();
    EXPECT_EQ(element<ui::Tafel>("Marke1").beschriftung(), "");
    EXPECT_FALSE(element<ui::Gitter>("Flex1").sichtbar());
    EXPECT_TRUE(element<ui::Gitter>("Flex0").sichtbar());
    EXPECT_EQ(element<ui::Gitter>("Flex0").zellhintergrund(13, 2), rgbfarbe(255, 255, 0));
    EXPECT_EQ(element<ui::Gitter>("Flex3").zellhintergrund(12, 0), rgbfarbe(224, 224, 224));

    // The printout as a PDF: its text through pdftotext and its page as a picture.
    const test::Testordner ordner;
    const std::filesystem::path pdf = ordner / "h30a_umlagedruck.pdf";
    {
        PdfFlaeche f(pdf.string(), fall.meldungen);
        Umlagedruck d = druck();
        d.übersicht.tabellen[umlageu1].zellen[3][0] = "  1.234.567,89";
        umlagedrucken(f, d);
    }
    ASSERT_TRUE(std::filesystem::exists(pdf));
    const std::string text = druckpruefung::pdftext(pdf.string());
    for (const char* teil : {"Stadt Musterhausen", "20. Dezember 2019", "für Muster, Erika",
                             "Umlage U1 Entgeltfortzahlung", "1.234.567,89", "Es besteht keine Umlagepflicht",
                             "Festgestellt:", "Umlagepflichtig ist das RV-pflichtige Entgelt"})
        EXPECT_NE(text.find(teil), std::string::npos) << teil << "\n" << text;
    test::fotosichern(druckpruefung::pdfbild(pdf.string(), 1, 60), "h30a_umlagedruck");
}

} // namespace
} // namespace verdanto
