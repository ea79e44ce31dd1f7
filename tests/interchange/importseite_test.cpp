// Page 148, the case import, and the window of its corrections, driven as a user would.

#include "../calc/rechenfall.h"
#include "../dialog/testhauptfenster.h"
#include "../interchange/hissatz.h"
#include "../platform/fotos.h"
#include "../platform/qtumgebung.h"
#include "fallseitentest.h"

#include "basis/zeichenflaecheaufzeichnung.h"
#include "dialog/seitenregister.h"
#include "dialog/tablettanzeige_fenster.h"
#include "interchange/importfehler_fenster.h"
#include "interchange/importfeldaufbau.h"
#include "interchange/importseite.h"
#include "platform/druck/pdfflaeche.h"
#include "platform/ui/listenfeld.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QProcess>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <map>

using namespace verdanto;
using namespace verdanto::test;
namespace fs = std::filesystem;

namespace {

// Keeps hissatz()'s default line end, so records can be joined with + to form a file of several
// lines.
std::string satz(int startmonat, const std::string& name, std::map<int, std::string> felder = {}) {
    return hissatz(startmonat, name, std::move(felder));
}

// Reads the PDF back through the external tool pdftotext; "-" sends the text to standard output
// and -layout keeps printed lines together so that whole lines can be searched. If the tool is
// absent or takes over 60 seconds, the marker text is returned, and the caller's search then fails
// with that text in its message.
std::string pdftext(const fs::path& pdf) {
    QProcess p;
    p.start("pdftotext", {"-layout", QString::fromStdString(pdf.string()), "-"});
    if (!p.waitForFinished(60000)) return "(pdftotext fehlt)";
    return p.readAllStandardOutput().toStdString();
}

// Shows the import page in a real display, with the ways out of it (help, print preview, end of
// keyboard mode) replaced by callbacks that only record the call. The order of the members
// matters: umgebung is initialised from f, so f has to be declared before it.
class Importseitentest : public Fallseitentest {
protected:
    Rechenfall f;
    std::vector<std::string> hilfeaufrufe;
    std::vector<Berichtsauftrag> drucke;
    int tastenmodusbeendet = 0;
    // The callbacks capture this and write into the members above. The colour is an arbitrary one
    // that the grid test finds again as the background of the fixed rows, and "heim" stands in for
    // the user's home folder.
    Importseitenumgebung umgebung{
        f.zustand,
        f.dienste,
        f.rechner,
        [this](const std::string& c, const std::string& p) { hilfeaufrufe.push_back(c + "/" + p); },
        [] { return rgbfarbe(200, 210, 220); },
        f.ordner / "heim",
        Importfehlerwege{[this](Berichtsauftrag a) { drucke.push_back(std::move(a)); },
                         [this] { ++tastenmodusbeendet; }}};
    Seitenregister seiten;

    Importseitentest() {
        fs::create_directories(f.ordner / "heim/Eingang");
        // The page has to be registered before seitezeigen() can find it by its code, and the
        // working level is set before the page is built, which shows it as "PLAN" in its settings
        // line.
        importseiteeintragen(seiten, umgebung);
        anzeige = std::make_unique<Tablettanzeige>(seiten, f.zustand.stand, tasten, test::testhauptfenster);
        f.zustand.stand.arbeitsebene = ebeneplan;
        anzeige->seitezeigen(importseitencode);
        // Drops whatever was reported while the page was set up, so the tests can count messages
        // from zero.
        f.meldungen.aufrufe.clear();
    }
    // Correction windows are top-level widgets, so they are looked up and deleted here;
    // topLevelWidgets() returns a list of its own, which deleting does not disturb. The display
    // belongs to the base class and would outlive f, umgebung and seiten, since members of the
    // derived class are destroyed first. Resetting it here ends it while they still exist.
    ~Importseitentest() override {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* e = dynamic_cast<Importfehler*>(w)) delete e;
        anzeige.reset();
        ereignisseabarbeiten();
    }
    std::string dateibox() { return element<ui::Textfeld>("Text15").inhalt(); }
    // Puts a file where dateiwählen() looks for it and returns its path.
    fs::path eingang(const std::string& name, const std::string& inhalt) {
        return f.ordner.datei("heim/Eingang/" + name, inhalt);
    }
    // "Importdatei suchen", the home place, the folder "Eingang" and the file in it.
    void dateiwählen(const std::string& name) {
        klicken("SSCommand3");
        auto& orte = element<ui::Listenfeld>("Drive1");
        // Going to entry 1 first makes entry 0 a real change of selection even if it was already
        // the current one.
        orte.listenindexsetzen(1);
        orte.listenindexsetzen(0);
        auto& ordner = element<ui::Listenfeld>("Dir1");
        for (int i = 0; i < ordner.anzahl(); ++i)
            if (ordner.eintrag(i) == "Eingang") ordner.listenindexsetzen(i);
        // Selecting a folder does not open it; the double click does, and only then does the file
        // list hold its files.
        ordner.beidoppelklick();
        auto& dateien = element<ui::Listenfeld>("File1");
        for (int i = 0; i < dateien.anzahl(); ++i)
            if (dateien.eintrag(i) == name) {
                QListWidgetItem* eintrag = dateien.item(i);
                // A real mouse click instead of a set index, since taking a file by click is what
                // the user does. visualItemRect() is in coordinates of the viewport, so the click
                // has to go to the viewport and not to the list.
                mausklick(*dateien.viewport(), dateien.visualItemRect(eintrag).center());
                return;
            }
        // Does not end the calling test, which goes on without a chosen file.
        ADD_FAILURE() << "keine Datei " << name;
    }
    // A closed window may still exist as a widget for a while, so those that report istentladen()
    // are left out.
    std::vector<Importfehler*> fehlerfenster() {
        std::vector<Importfehler*> v;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* e = dynamic_cast<Importfehler*>(w); e && !e->istentladen()) v.push_back(e);
        return v;
    }
};

TEST_F(Importseitentest, SeiteAufDemRaster) {
    ASSERT_NE(anzeige->fenster(), nullptr);
    EXPECT_EQ(zeile(0), "Import von Personalfällen");
    EXPECT_EQ(zeile(2), "Datensatzaufbau");
    EXPECT_EQ(zeile(3), "Importieren nach");
    EXPECT_EQ(zeile(4), "Einfügen ab Datensatz");
    EXPECT_EQ(zeile(8), "Import.dat (Aufbau siehe unten)");
    EXPECT_EQ(zeile(10), "Einstellung im Hauptbildschirm");
    EXPECT_EQ(zeile(9), "2019 User001  PLAN");
    EXPECT_FALSE(sichtbar("zeile6"));
    EXPECT_FALSE(sichtbar("zeile7"));
    // Import stays disabled until a file has been chosen.
    EXPECT_FALSE(element("SSCommand4").isEnabled());
    EXPECT_EQ(element<ui::Befehlsknopf>("SSCommand3").beschriftung(), "Importdatei suchen");
    EXPECT_EQ(dateibox(), "");
    auto& start = element<ui::Zahlenfeld>("tdbnumber1");
    EXPECT_EQ(start.wert(), 1);
    EXPECT_EQ(start.minimum(), 1);
    // One more than the number of cases, so that an import can start right after the last one.
    EXPECT_EQ(start.maximum(), f.zustand.stand.fallanzahl + 1);

    // The grid of the page: row height R, column width C, full width F, all whole twips.
    const int r = t().höhe() / 20, c = (t().breite() - 400) / 3, w = t().breite() - 200;
    const auto lage = [this](const char* name) {
        auto* s = dynamic_cast<ui::Steuerelement*>(&element(name));
        return std::array<int, 4>{s->links(), s->oben(), s->breite(), s->höhe()};
    };
    EXPECT_EQ(lage("SSCommand1"), (std::array<int, 4>{100, 0, w / 2, r}));
    EXPECT_EQ(lage("SSCommand2"), (std::array<int, 4>{w / 2 + 100, 0, w / 2, r}));
    EXPECT_EQ(lage("zeile0"), (std::array<int, 4>{100, r * 3 / 2, w, r}));
    EXPECT_EQ(lage("SSCommand3"), (std::array<int, 4>{100, 3 * r, c, r}));
    EXPECT_EQ(lage("Text15"), (std::array<int, 4>{c + 200, 3 * r, 2 * c, 2 * r}));
    EXPECT_EQ(lage("combo0"), (std::array<int, 4>{c + 200, 5 * r, c, r}));
    EXPECT_EQ(lage("zeile9"), (std::array<int, 4>{c + 200, 6 * r, c, r * 9 / 10}));
    EXPECT_EQ(lage("tdbnumber1"), (std::array<int, 4>{c + 200, 7 * r, c, r * 8 / 10}));
    EXPECT_EQ(lage("SSCommand4"), (std::array<int, 4>{c + 200, 8 * r, c, r}));
    EXPECT_EQ(lage("zeile6"), (std::array<int, 4>{2 * c + 300, 7 * r, c, r}));
    EXPECT_EQ(lage("zeile7"), (std::array<int, 4>{2 * c + 300, 8 * r, c, r}));
    EXPECT_EQ(lage("MSFlexGrid1"), (std::array<int, 4>{100, 9 * r, w, 10 * r}));

    // The newer layout's grid: 92 rows, the last two numbered only.
    auto& aufbau = element<ui::Auswahlliste>("combo0");
    ASSERT_EQ(aufbau.anzahl(), 2);
    EXPECT_EQ(aufbau.eintrag(0), "HIS ab 2007 (mit TVöD und TV-L)");
    EXPECT_EQ(aufbau.eintrag(1), "HIS bis 2006(ohne TVöD und TV-L)");
    EXPECT_EQ(aufbau.listenindex(), 0);
    ui::Gitter& g = t().gitter1();
    EXPECT_TRUE(g.isVisible());
    ASSERT_EQ(g.zeilen(), 92);
    EXPECT_EQ(g.festzeilen(), 3);
    EXPECT_EQ(g.festhintergrund(), rgbfarbe(200, 210, 220));
    EXPECT_EQ(g.text(3, 0), "1");
    EXPECT_EQ(g.text(3, 1), "Angabe des Startmonats");
    EXPECT_EQ(g.text(89, 1), "U2 (Mutterschutz)");
    EXPECT_EQ(g.text(91, 0), "89");
    fotosichern(t(), "seite148");

    // The older layout shows its own 84 fields in rows 3 to 86.
    aufbau.listenindexsetzen(1);
    // 3 format rows and 84 fields, without the two numbered rows at the end of the newer layout.
    // Field 83 therefore stands in row 86 under the number 84.
    ASSERT_EQ(g.zeilen(), 87);
    EXPECT_EQ(g.text(3, 0), "1");
    EXPECT_EQ(g.text(86, 0), "84");
    EXPECT_EQ(g.text(86, 1), hislayout2006().felder[83].bezeichnung);
    EXPECT_TRUE(g.isVisible());
    fotosichern(t(), "seite148_alt");

    klicken("SSCommand1");
    // Comparing the whole list also proves that help was called just once.
    EXPECT_EQ(hilfeaufrufe, std::vector<std::string>{"111/68"});
}

TEST(Importaufbau, AlteSatzartVierundachtzigFelder) {
    // Checks the older layout's rows without a page, so a failure here points to
    // importaufbaubilden() and not to the grid.
    const Importaufbau a = importaufbaubilden(hislayout2006());
    ASSERT_EQ(a.zeilen(), 87);
    for (int zeile = 3; zeile < 87; ++zeile) {
        const auto& z = a.zellen[static_cast<std::size_t>(zeile)];
        EXPECT_EQ(z[0], std::to_string(zeile - 2));
        EXPECT_EQ(z[1], hislayout2006().felder[static_cast<std::size_t>(zeile - 3)].bezeichnung);
    }
}

TEST_F(Importseitentest, DateisucheMitOrtOrdnerUndDatei) {
    eingang("import.dat", satz(0, "A"));
    klicken("SSCommand3");
    EXPECT_FALSE(t().gitter1().isVisible());
    EXPECT_TRUE(sichtbar("Drive1"));
    EXPECT_TRUE(sichtbar("Dir1"));
    EXPECT_TRUE(sichtbar("File1"));
    auto& orte = element<ui::Listenfeld>("Drive1");
    // Only the first two places and the last are fixed; what lies between may differ from one
    // machine to another, hence "at least 3".
    ASSERT_GE(orte.anzahl(), 3);
    EXPECT_EQ(orte.eintrag(0), (f.ordner / "heim").string());
    EXPECT_EQ(orte.eintrag(1), f.ordner.pfad().string());
    EXPECT_EQ(orte.eintrag(orte.anzahl() - 1), "/");
    // Pressed again: the grid in place of the lists.
    klicken("SSCommand3");
    EXPECT_TRUE(t().gitter1().isVisible());
    EXPECT_FALSE(sichtbar("Dir1"));
    EXPECT_FALSE(sichtbar("File1"));

    // The file list shows every file of the folder opened; a click takes the file.
    dateiwählen("import.dat");
    EXPECT_EQ(dateibox(), (f.ordner / "heim/Eingang/import.dat").string());
    EXPECT_FALSE(sichtbar("Drive1"));
    EXPECT_FALSE(sichtbar("File1"));
    EXPECT_TRUE(t().gitter1().isVisible());
    EXPECT_TRUE(element("SSCommand4").isEnabled());
    EXPECT_TRUE(f.meldungen.aufrufe.empty()) << f.meldungen.letztertext();

    // A file in the root: one separator before its name.
    klicken("SSCommand3");
    fotosichern(t(), "seite148_listen");
    orte.listenindexsetzen(orte.anzahl() - 1);
    auto& dateien = element<ui::Listenfeld>("File1");
    // The root of the machine running the test may hold no files, in which case there is nothing
    // to check. Simply joining folder, separator and name would give two slashes here.
    if (dateien.anzahl() > 0) {
        dateien.listenindexsetzen(0);
        EXPECT_EQ(dateibox(), "/" + dateien.eintrag(0));
    }

    // A place that cannot be read says so and keeps the lists.
    fs::remove_all(f.ordner / "heim");
    // The root was selected before, so this is a change of selection and the page tries to read
    // the folder just removed.
    orte.listenindexsetzen(0);
    ASSERT_EQ(f.meldungen.aufrufe.size(), 1u);
    EXPECT_EQ(f.meldungen.aufrufe[0].text, "Keine Daten verfügbar.");
    EXPECT_EQ(f.meldungen.aufrufe[0].titel, "Bitte Datenträger einlegen");
}

TEST_F(Importseitentest, DateiboxNimmtKeineEingabe) {
    t().activateWindow();
    // Without an active window focusWidget() would return nothing to compare.
    QApplication::setActiveWindow(&t());
    ereignisseabarbeiten();
    auto& box = element<ui::Textfeld>("Text15");
    // A click into the box gives it the focus as a click does (the test's events are not the
    // system's, so the click itself moves no focus); the box hands it on.
    klicken("Text15");
    box.setFocus(Qt::MouseFocusReason);
    ereignisseabarbeiten();
    EXPECT_EQ(QApplication::focusWidget(), &element("SSCommand3"))
        << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "-");
    // The keys are sent straight to the box, past the focus rule, to show that it refuses input
    // even when keys do reach it.
    zeichentippen(box, "abc");
    EXPECT_EQ(dateibox(), "");
}

TEST_F(Importseitentest, EinUndZweiFälleImportieren) {
    eingang("eins.dat", satz(0, "A"));
    eingang("zwei.dat", satz(0, "B") + satz(0, "C"));
    dateiwählen("eins.dat");
    klicken("SSCommand4");
    EXPECT_TRUE(f.meldungen.aufrufe.empty()) << f.meldungen.letztertext();
    EXPECT_TRUE(sichtbar("zeile6"));
    EXPECT_EQ(zeile(6), "1 importierte Personalfälle");
    EXPECT_TRUE(sichtbar("zeile7"));
    EXPECT_EQ(zeile(7), "Fertig");
    EXPECT_TRUE(fehlerfenster().empty());

    // The next run from the case after the last: the limit of the start number grew with the cases.
    dateiwählen("zwei.dat");
    auto& start = element<ui::Zahlenfeld>("tdbnumber1");
    EXPECT_EQ(start.maximum(), f.zustand.stand.fallanzahl + 1);
    // Starting one past the last case appends. With 5 cases the run starts at 6, leaves 7, and the
    // limit rises to 8, which is vorher + 3.
    start.wertsetzen(f.zustand.stand.fallanzahl + 1);
    const int vorher = f.zustand.stand.fallanzahl;
    klicken("SSCommand4");
    EXPECT_EQ(zeile(6), "2 importierte Personalfälle");
    EXPECT_TRUE(sichtbar("zeile7"));
    EXPECT_EQ(f.zustand.stand.fallanzahl, vorher + 2);
    EXPECT_EQ(start.maximum(), vorher + 3);
    fotosichern(t(), "seite148_fertig");
}

TEST_F(Importseitentest, KorrekturenImFehlerfensterUndGedruckt) {
    // State 17 is one above the highest allowed, so each of the three records gives one correction
    // and is still imported; corrections neither stop the run nor raise a message.
    std::string datei;
    for (int fall = 0; fall < 3; ++fall)
        datei += satz(0, "K" + std::to_string(fall), {{4, "17"}});
    eingang("korrektur.dat", datei);
    dateiwählen("korrektur.dat");
    klicken("SSCommand4");
    EXPECT_TRUE(f.meldungen.aufrufe.empty()) << f.meldungen.letztertext();
    EXPECT_EQ(zeile(7), "Fertig");
    const auto fenster = fehlerfenster();
    ASSERT_EQ(fenster.size(), 1u);
    Importfehler& e = *fenster[0];
    EXPECT_EQ(e.beschriftung(), "Fehler beim Import und ihre Handhabung:");
    QPlainTextEdit& liste = e.liste();
    EXPECT_TRUE(liste.isReadOnly());
    const std::string text = liste.toPlainText().toStdString();
    // The page adds the file line to each correction. It equals the case number here because the
    // run starts at case 1 and each record takes one line. The lines are joined without a line
    // break after the last.
    EXPECT_EQ(text, "Datensatz 1, Bundesland (Zeile 2) korrigiert von 17 auf 0 (Dateizeile 1)\n"
                    "Datensatz 2, Bundesland (Zeile 2) korrigiert von 17 auf 0 (Dateizeile 2)\n"
                    "Datensatz 3, Bundesland (Zeile 2) korrigiert von 17 auf 0 (Dateizeile 3)");
    auto* drucken = e.findChild<ui::Befehlsknopf*>("Drucken");
    auto* schließen = e.findChild<ui::Befehlsknopf*>("Schließen");
    ASSERT_TRUE(drucken && schließen);
    EXPECT_EQ(drucken->beschriftung(), "Drucken");
    EXPECT_EQ(schließen->beschriftung(), "Schließen");
    EXPECT_EQ(drucken->schriftart(), "Arial");
    fotosichern(e, "importfehler");

    // "Drucken" hands the list to the preview; as a PDF it holds the lines.
    mausklick(*drucken, drucken->rect().center());
    ASSERT_EQ(drucke.size(), 1u);
    EXPECT_EQ(drucke[0].titel, "Fehler beim Import und ihre Handhabung:");
    const fs::path pdf = f.ordner / "importfehler.pdf";
    {
        // The inner block destroys the PDF surface before pdftext() opens the file, so anything
        // written on destruction is already there.
        PdfFlaeche fläche(pdf.string(), f.meldungen);
        drucke[0].bericht(fläche);
    }
    const std::string gedruckt = pdftext(pdf);
    EXPECT_NE(gedruckt.find("Fehler beim Import und ihre Handhabung:"), std::string::npos) << gedruckt;
    for (int fall = 1; fall <= 3; ++fall)
        EXPECT_NE(gedruckt.find("Datensatz " + std::to_string(fall) +
                                ", Bundesland (Zeile 2) korrigiert von 17 auf 0 (Dateizeile " +
                                std::to_string(fall) + ")"),
                  std::string::npos)
            << gedruckt;
    // Makes a picture of the printout for viewing when the variable is set; nothing is checked
    // with it.
    if (const char* ordner = std::getenv("VERDANTO_FOTOORDNER"))
        QProcess::execute("pdftoppm",
                          {"-png", "-r", "60", "-singlefile", QString::fromStdString(pdf.string()),
                           QString::fromStdString(std::string(ordner) + "/importfehler_druck")});

    // "Schließen" closes the window.
    mausklick(*schließen, schließen->rect().center());
    EXPECT_TRUE(fehlerfenster().empty());
    // Closing with the mouse leaves the keyboard mode alone; the last test shows that Esc ends it.
    EXPECT_EQ(tastenmodusbeendet, 0);
}

TEST_F(Importseitentest, FalscheDateiMeldetUndÄndertNichts) {
    // The content is a valid record, the same kind that imports from a ".dat" file elsewhere in
    // these tests, so the refusal rests on the name alone. The file list still offers the file.
    eingang("import.txt", satz(0, "A"));
    dateiwählen("import.txt");
    const int fälle = f.zustand.stand.fallanzahl;
    klicken("SSCommand4");
    ASSERT_EQ(f.meldungen.aufrufe.size(), 1u);
    EXPECT_EQ(f.meldungen.aufrufe[0].titel, "Falsche Datei");
    EXPECT_FALSE(sichtbar("zeile7"));
    EXPECT_EQ(f.zustand.stand.fallanzahl, fälle);
    EXPECT_TRUE(fehlerfenster().empty());
    ASSERT_NE(anzeige->fenster(), nullptr);
    EXPECT_FALSE(t().istentladen());

    // The older layout takes no ".dat" file.
    f.meldungen.aufrufe.clear();
    eingang("import.dat", satz(0, "A"));
    element<ui::Auswahlliste>("combo0").listenindexsetzen(1);
    dateiwählen("import.dat");
    klicken("SSCommand4");
    ASSERT_EQ(f.meldungen.aufrufe.size(), 1u);
    EXPECT_EQ(f.meldungen.aufrufe[0].titel, "Falsche Datei");
    EXPECT_EQ(f.zustand.stand.fallanzahl, fälle);
}

// The window on its own: every line in a text that scrolls, the printout paginated, Esc closes it
// and ends the keyboard mode.
TEST_F(Importseitentest, LangeListeBlättertUndEscSchließt) {
    std::vector<std::string> zeilen;
    for (int i = 1; i <= 150; ++i)
        zeilen.push_back("Datensatz " + std::to_string(i) +
                         ", Bundesland (Zeile 2) korrigiert von 17 auf 0 "
                         "(Dateizeile " +
                         std::to_string(i) + ")\r");
    // 300 characters without a blank give the text window and the printout a line that cannot be
    // broken between words.
    zeilen.push_back(std::string(300, 'x') + " Ende\r");
    auto* e = new Importfehler(zeilen, umgebung.fehlerwege);
    e->zeigen();
    ereignisseabarbeiten();
    EXPECT_GT(e->liste().verticalScrollBar()->maximum(), 0);
    // 150 lines and the long one. The "\r" that ends each entry must not add an empty block, and
    // wrapping on screen does not count as one.
    EXPECT_EQ(e->liste().document()->blockCount(), 151);

    // Records the pages in memory, so pagination is checked without a printer or a PDF. At least
    // three pages are asked for instead of an exact number, which would depend on line heights.
    Aufzeichnungsflaeche fläche;
    importfehlerbericht(zeilen)(fläche);
    const auto& dokumente = fläche.dokumente();
    ASSERT_EQ(dokumente.size(), 1u);
    EXPECT_GE(dokumente[0].seiten.size(), 3u);

    // Sent to the text and not to the window, since that is where the focus is likely to be while
    // a user scrolls; Esc has to work from there as well.
    tastesenden(e->liste(), Qt::Key_Escape);
    ereignisseabarbeiten();
    EXPECT_TRUE(fehlerfenster().empty());
    EXPECT_EQ(tastenmodusbeendet, 1);
}

} // namespace
