#include "../calc/rechenfall.h"
#include "../dialog/testhauptfenster.h"
#include "../platform/fotos.h"
#include "../platform/qtumgebung.h"
#include "fallseitentest.h"

#include "basis/datum.h"
#include "dialog/seitenregister.h"
#include "dialog/tablettanzeige_fenster.h"
#include "interchange/pkoexportseite.h"
#include "platform/ui/listenfeld.h"

#include <QLabel>

#include <gtest/gtest.h>

using namespace verdanto;
using namespace verdanto::test;
namespace fs = std::filesystem;
using namespace std::chrono;

namespace {

// A clock that moves on by one second each time the time of day is read.
class Sekundenuhr : public Uhr {
public:
    mutable std::chrono::seconds zeit = hours(9) + minutes(30);
    year_month_day heute() const override { return 2019y / December / 10d; }
    std::chrono::seconds tageszeit() const override { return zeit++; }
};

class Pkoexportseitentest : public Fallseitentest {
protected:
    Rechenfall f;
    Sekundenuhr uhr;
    std::vector<std::string> hilfeaufrufe;
    Pkoexportumgebung umgebung{
        f.zustand,
        f.meldungen,
        uhr,
        [this](const std::string& c, const std::string& p) { hilfeaufrufe.push_back(c + "/" + p); },
        [] { return rgbfarbe(200, 210, 220); },
        f.ordner / "heim"};
    Seitenregister seiten;

    Pkoexportseitentest() {
        fs::create_directories(f.ordner / "heim/Export");
        pkoexportseiteeintragen(seiten, umgebung);
        anzeige = std::make_unique<Tablettanzeige>(seiten, f.zustand.stand, tasten, test::testhauptfenster);
        f.zustand.stand.arbeitsebene = ebeneplan;
        anzeige->seitezeigen(pkoexportseitencode);
        f.meldungen.aufrufe.clear();
    }
    ~Pkoexportseitentest() override {
        anzeige.reset();
        ereignisseabarbeiten();
    }
    std::string ordnerbox() { return element<ui::Textfeld>("Text15").inhalt(); }
    std::vector<fs::path> exportdateien(const fs::path& ordner) {
        std::vector<fs::path> d;
        for (const auto& e : fs::directory_iterator(ordner))
            if (e.path().filename().string().starts_with("PKO_")) d.push_back(e.path());
        std::sort(d.begin(), d.end());
        return d;
    }
};

TEST_F(Pkoexportseitentest, SeiteMitQuelleOrdnerUndAufbau) {
    ASSERT_NE(anzeige->fenster(), nullptr);
    EXPECT_EQ(zeile(0), "EXPORT von Personalfällen");
    EXPECT_EQ(zeile(9), "2019 User001  PLAN");
    EXPECT_EQ(ordnerbox(), (f.ordner / "User001").string() + "/");
    EXPECT_EQ(element<ui::Zahlenfeld>("tdbnumber1").wert(), 1);
    EXPECT_FALSE(sichtbar("zeile6"));
    EXPECT_FALSE(sichtbar("zeile7"));
    auto& aufbau = element<ui::Auswahlliste>("combo0");
    EXPECT_EQ(aufbau.anzahl(), 2);
    EXPECT_EQ(aufbau.eintrag(0), "HIS ab  2007 (mit TVöD / TV-L)");

    ui::Gitter& g = t().gitter1();
    EXPECT_TRUE(g.isVisible());
    ASSERT_EQ(g.zeilen(), 46);
    EXPECT_EQ(g.spalten(), 3);
    EXPECT_EQ(g.festzeilen(), 3);
    EXPECT_EQ(g.festhintergrund(), rgbfarbe(200, 210, 220));
    EXPECT_EQ(g.text(0, 2), "PKO_Datum_Zeit");
    EXPECT_EQ(g.text(3, 0), "1");
    EXPECT_EQ(g.text(3, 1), "Name");
    EXPECT_EQ(g.text(5, 0), "3");
    EXPECT_EQ(g.text(5, 1), "Jahr");
    EXPECT_EQ(g.text(9, 1), "Ortszuschlag");
    EXPECT_EQ(g.text(45, 0), "43");
    EXPECT_EQ(g.text(45, 1), "Umlage U2 (Mutterschutz)");
    EXPECT_EQ(g.zellschriftgröße(1, 2), 12);
    EXPECT_EQ(g.zellschriftgröße(10, 1), 10);
    fotosichern(t(), "seite149");

    // The second layout shows the same display.
    aufbau.listenindexsetzen(1);
    EXPECT_EQ(g.zeilen(), 46);
    EXPECT_EQ(g.text(45, 1), "Umlage U2 (Mutterschutz)");

    klicken("SSCommand1");
    EXPECT_EQ(hilfeaufrufe, std::vector<std::string>{"111/68"});
}

TEST_F(Pkoexportseitentest, SpeicherortUndOrdnerlisten) {
    klicken("SSCommand3");
    EXPECT_FALSE(t().gitter1().isVisible());
    EXPECT_TRUE(sichtbar("Dir1"));
    EXPECT_TRUE(sichtbar("Drive1"));
    auto& orte = element<ui::Listenfeld>("Drive1");
    ASSERT_GE(orte.anzahl(), 3);
    EXPECT_EQ(orte.eintrag(0), (f.ordner / "heim").string());
    EXPECT_EQ(orte.eintrag(1), f.ordner.pfad().string());
    EXPECT_EQ(orte.eintrag(orte.anzahl() - 1), "/");
    fotosichern(t(), "seite149_ordner");

    // A place, then a folder in it: the box names the folder with a closing "/".
    orte.listenindexsetzen(0);
    auto& ordner = element<ui::Listenfeld>("Dir1");
    ASSERT_EQ(ordner.eintrag(1), "Export");
    EXPECT_EQ(ordnerbox(), (f.ordner / "heim").string() + "/");
    ordner.listenindexsetzen(1);
    ordner.beidoppelklick();
    EXPECT_EQ(ordnerbox(), (f.ordner / "heim/Export").string() + "/");

    // "Speicherort bestimmen" again returns to the layout, and so does "Datensatz anzeigen".
    klicken("SSCommand3");
    EXPECT_TRUE(t().gitter1().isVisible());
    EXPECT_FALSE(sichtbar("Dir1"));
    klicken("SSCommand3");
    klicken("SSCommand5");
    EXPECT_TRUE(t().gitter1().isVisible());
    EXPECT_FALSE(sichtbar("Drive1"));

    // A place that cannot be read keeps the list as it was.
    fs::remove_all(f.ordner / "heim");
    orte.listenindexsetzen(1);
    orte.listenindexsetzen(0);
    ASSERT_EQ(f.meldungen.aufrufe.size(), 1u);
    EXPECT_EQ(f.meldungen.aufrufe[0].text, "Keine Daten verfügbar.");
    EXPECT_EQ(f.meldungen.aufrufe[0].titel, "Bitte Datenträger einlegen");
    EXPECT_EQ(ordnerbox(), f.ordner.pfad().string() + "/");
}

TEST_F(Pkoexportseitentest, ZweimalExportierenInDenselbenOrdner) {
    auto& box = element<ui::Textfeld>("Text15");
    box.inhaltsetzen((f.ordner / "heim/Export").string() + "/");
    klicken("SSCommand4");
    EXPECT_TRUE(sichtbar("zeile6"));
    EXPECT_EQ(zeile(6), "1 exportierte Personalfälle");
    ASSERT_TRUE(sichtbar("zeile7"));
    const auto erste = exportdateien(f.ordner / "heim/Export");
    ASSERT_EQ(erste.size(), 1u);
    EXPECT_EQ(zeile(7), "Fertig: " + erste[0].string());
    // The box keeps the folder, so the second export lies beside the first.
    EXPECT_EQ(ordnerbox(), (f.ordner / "heim/Export").string() + "/");
    fotosichern(t(), "seite149_fertig");
    klicken("SSCommand4");
    const auto beide = exportdateien(f.ordner / "heim/Export");
    ASSERT_EQ(beide.size(), 2u);
    EXPECT_EQ(beide[0].filename(), "PKO_10-12-19_09-30-00.txt");
    EXPECT_EQ(beide[1].filename(), "PKO_10-12-19_09-30-01.txt");
    EXPECT_TRUE(f.meldungen.aufrufe.empty());
}

TEST_F(Pkoexportseitentest, NichtBeschreibbarerOrdnerMeldetUndZeigtKeinFertig) {
    const fs::path fehlt = f.ordner / "gibtsnicht";
    element<ui::Textfeld>("Text15").inhaltsetzen(fehlt.string() + "/");
    klicken("SSCommand4");
    ASSERT_EQ(f.meldungen.aufrufe.size(), 1u);
    const auto& m = f.meldungen.aufrufe[0];
    EXPECT_EQ(m.titel, "EXPORT von Personalfällen");
    EXPECT_NE(m.text.find((fehlt / "PKO_10-12-19_09-30-00.txt").string()), std::string::npos) << m.text;
    EXPECT_NE(m.text.find("kann nicht gespeichert werden: "), std::string::npos) << m.text;
    EXPECT_FALSE(sichtbar("zeile7"));
    EXPECT_FALSE(fs::exists(fehlt));

    // The start number takes whole case numbers from 1 on; above the cases the file holds the stem alone.
    auto& start = element<ui::Zahlenfeld>("tdbnumber1");
    start.wertsetzen(0);
    EXPECT_EQ(start.wert(), 1);
    start.wertsetzen(9);
    element<ui::Textfeld>("Text15").inhaltsetzen((f.ordner / "heim/Export").string());
    klicken("SSCommand4");
    ASSERT_TRUE(sichtbar("zeile7"));
    EXPECT_EQ(zeile(6), "");
    const auto d = exportdateien(f.ordner / "heim/Export");
    ASSERT_EQ(d.size(), 1u);
    EXPECT_EQ(fs::file_size(d[0]), 24u);
}

} // namespace

namespace {

TEST_F(Pkoexportseitentest, SchließtWennSieDenFokusVerliert) {
    ASSERT_TRUE(t().beideaktivierung);
    t().beideaktivierung();
    ereignisseabarbeiten();
    EXPECT_TRUE(anzeige->fenster() == nullptr || anzeige->fenster()->istentladen());
    EXPECT_EQ(anzeige->seitencode(), 0);
}

} // namespace
