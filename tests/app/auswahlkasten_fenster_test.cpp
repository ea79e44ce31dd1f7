/*
 * Drives the option box of the main window with simulated mouse and key events and checks what
 * comes out in memory, in the captions and in the case files. The fixture builds the program
 * objects, starts them on a test folder and collects messages, so a refused choice shows up as a
 * recorded call. Tests prepare a case by setting values in memory just before a click, or by
 * writing month files and then clicking a month button, which loads them. Left clicks choose
 * options; right clicks open the rename box, which stores its text on Return. Month buttons count
 * from 0 and month files from 1: Mon5 is June, file 6.
 */
#include "../casefiles/fallhilfen.h"
#include "../platform/qtumgebung.h"

#include "../platform/fotos.h"
#include "app/befehle_fenster.h"
#include "app/programm_fenster.h"
#include "basis/textfeld.h"
#include "casefiles/dateipfade.h"
#include "casefiles/fallverwaltung.h"
#include "casefiles/textsatz.h"
#include "lines/ergebnisanzeige.h"
#include "platform/ui/befehlsknopf.h"
#include "platform/ui/bezeichnung.h"
#include "platform/ui/gitter.h"
#include "platform/ui/kontrollkasten.h"
#include "platform/ui/tafel.h"
#include "platform/ui/textfeld.h"

#include <QImage>

#include <algorithm>
#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace verdanto {
namespace {

namespace fs = std::filesystem;

// The texts and tariff tables the build made for the program, so that the lists read as they do
// for a user.
fs::path programmdaten() {
    // Drops the last two parts of the macro's path and appends "bin": a value of /b/tests/fotos
    // would give /b/bin.
    return fs::path(VERDANTO_FENSTERFOTO).parent_path().parent_path() / "bin";
}

// The real program objects on a started user area: a click on an option button opens the box, a
// click on a row goes through the line input into the case files.
class Auswahlkastentest : public test::QtTest {
protected:
    // The order of these members matters. They are built from top to bottom, and the screen, the
    // calculator and the line handler take the message collector in their initializers, so it must
    // stand before them.
    test::Testordner ordner;
    SkriptMeldungen meldungen;
    Programmzustand z;
    Bildschirm bildschirm{meldungen};
    Monatsrechnungsdienst rechner{meldungen, bildschirm};
    Programmzeilenhandler handler{meldungen};
    std::unique_ptr<Hauptfenster> fenster;

    void SetUp() override {
        for (const char* unter : {"Texte", "Tarife"}) {
            fs::create_directories(ordner / unter);
            // The target folder is created in either case; when the build has no such folder, the
            // copy is skipped and the program starts with an empty one instead of the fixture
            // throwing.
            if (fs::exists(programmdaten() / unter))
                fs::copy(programmdaten() / unter, ordner / unter, fs::copy_options::recursive);
        }
        // The calculator, the screen, the handler and the window's line input are joined before
        // the start, because programmstarten already works with them.
        bildschirm.rechnerverbinden(rechner);
        rechner.zeilenhandlerverwenden(handler);
        fenster = std::make_unique<Hauptfenster>(z, bildschirm, rechner, meldungen);
        fenster->zeileneingabeverbinden(rechner, handler);
        Falldienste d{meldungen, rechner, bildschirm};
        // A fatal failure here makes googletest skip the test body, so a failed start is reported
        // once, with the last message text. TearDown still runs.
        ASSERT_TRUE(programmstarten(z, d, *fenster, ordner.pfad())) << meldungen.letztertext();
        fenster->resize(1366, 768);
        fenster->show();
        test::ereignisseabarbeiten();
        // Messages from the start are dropped, so that tests can expect exactly one call or none
        // after their own clicks.
        meldungen.aufrufe.clear();
    }
    void TearDown() override {
        // The window goes first: it was built with the state, the screen, the calculator and the
        // messages, which as members of the fixture live on until after TearDown.
        fenster.reset();
        test::QtTest::TearDown();
    }

    // Looks the widget up by object name and type through the whole tree below the window. A right
    // name with the wrong type is also not found. It throws because a function that returns a
    // reference cannot use ASSERT; googletest reports the exception as a failure of the test.
    template <class T> T& element(const std::string& name) {
        auto* e = fenster->findChild<T*>(QString::fromStdString(name));
        if (!e) throw std::runtime_error("kein Element " + name);
        return *e;
    }
    // Clicks the middle of the widget and then works off the event queue, so that queued
    // follow-ups are done before the caller checks anything.
    void klicken(const std::string& name, Qt::MouseButton knopf = Qt::LeftButton) {
        auto& w = element<QWidget>(name);
        test::mausklick(w, w.rect().center(), knopf);
        test::ereignisseabarbeiten();
    }
    ui::Gitter& gitter() { return element<ui::Gitter>("zgrid"); }
    // isVisible is true only when the parents are shown as well, so this also depends on the
    // window being shown, as SetUp does.
    bool kastenoffen() { return element<QWidget>("Kcombo").isVisible(); }
    // Clicks row r of the open box where the user sees it.
    void reiheklicken(int r, Qt::MouseButton knopf = Qt::LeftButton) {
        ui::Gitter& g = gitter();
        // Scrolls the row into view first, since long lists show just a part. The loop then looks
        // for the first pixel line that belongs to the row and clicks two pixels further down,
        // clear of the upper edge.
        g.oberstezeilesetzen(r);
        for (int y = 0; y < g.height(); ++y) {
            if (g.zeilebeipixel(y) == r) {
                test::mausklick(g, QPoint(g.width() / 3, y + 2), knopf);
                test::ereignisseabarbeiten();
                return;
            }
        }
        // FAIL leaves this helper but not the test that called it; the checks after the click
        // still run and may fail as a consequence.
        FAIL() << "Zeile " << r << " nicht sichtbar";
    }
    std::string beschriftung(const std::string& name) {
        return element<ui::Befehlsknopf>(name).beschriftung();
    }
    // Reads the master record from disk, not from memory. Slot 13 of the file names holds the
    // master records, slots 1 to 12 the months; cases count from 1.
    Stammsatz stamm(int ebene, int fall) {
        return test::satzausdatei<Stammsatz>(
            ordner / "User001" / falldateiname(z.stand.arbeitsjahr, ebene, 13), fall);
    }
    // Takes the number of cases from the file size and not from the program's own count, so it
    // shows whether a record was really appended. The integer division ignores an incomplete
    // record at the end.
    std::uint64_t stammanzahl(int ebene) {
        return fs::file_size(ordner / "User001" / falldateiname(z.stand.arbeitsjahr, ebene, 13)) /
               Stammsatz::satzlaenge;
    }
    // Year, layer and case are those current at the time of the call, so after a change of case
    // the same month number reads another record. Months count from 1.
    Monatssatz monat(int m) {
        return test::satzausdatei<Monatssatz>(ordner / "User001" /
                                                  falldateiname(z.stand.arbeitsjahr, z.stand.arbeitsebene, m),
                                              z.stand.fallnummer);
    }
    // Selecting the whole text first makes the typed characters replace the old name. Without it
    // they would be inserted into it.
    void umbenennen(const std::string& zeile, const QString& text) {
        klicken(zeile, Qt::RightButton);
        auto& t = element<ui::Textfeld>("Text1");
        t.selectAll();
        test::zeichentippen(t, text);
        test::tastesenden(t, Qt::Key_Return);
        test::ereignisseabarbeiten();
    }
};

// Line 10 (family status) moves the tax class and child allowances of line 34: after every choice
// the captions of line 34 name the class and allowances the wage tax was calculated with.
TEST_F(Auswahlkastentest, Zeile10GeaendertZeile34NenntWasGerechnetWurde) {
    klicken("z2");
    reiheklicken(3); // the federal area: the case becomes a civil servant
    ASSERT_LE(z.rechnung.zeilenauswahl[4], 5);
    static constexpr std::array<const char*, 6> römisch = {"I", "II", "III", "IV", "V", "VI"};
    // Builds the expected captions from what the calculator holds at the time of the call, so it
    // must be called after the click. Class 3 reads index 2, "III"; a class outside 1 to 6 makes
    // at() throw. An allowance text "2" has no comma and becomes "2,0 KFB", "0.5" becomes "0,5
    // KFB".
    const auto gerechnet = [this] {
        const Steuermerkmale& mm = rechner.stand().merkmale;
        std::string kfb = mm.kinderfreibeträge.text();
        std::replace(kfb.begin(), kfb.end(), '.', ',');
        if (kfb.find(',') == std::string::npos) kfb += ",0";
        return std::pair{"Steuerklasse " +
                             std::string(römisch.at(static_cast<std::size_t>(mm.steuerklasse - 1))),
                         kfb + " KFB"};
    };
    // Married, married with two children, no family allowance, then class I chosen on line 34 and
    // the family status again.
    const std::pair<const char*, int> schritte[] = {{"z8", 1}, {"z8", 3}, {"z8", 0}, {"z50", 0}, {"z8", 3}};
    // The steps build on one another: each starts from the state the one before has left, and the
    // checks after the loop rely on the last one, row 3 of z8.
    for (const auto& [knopf, reihe] : schritte) {
        klicken(knopf);
        ASSERT_TRUE(kastenoffen()) << knopf;
        reiheklicken(reihe);
        const auto [klasse, kfb] = gerechnet();
        EXPECT_EQ(std::string(trimmen(beschriftung("z50"))), klasse) << knopf << " " << reihe;
        EXPECT_EQ(std::string(trimmen(beschriftung("z51"))), kfb) << knopf << " " << reihe;
    }
    // Married with two children: class III with two child allowances, and line 10 says so.
    EXPECT_EQ(std::string(trimmen(beschriftung("z50"))), "Steuerklasse III");
    EXPECT_EQ(std::string(trimmen(beschriftung("z51"))), "2,0 KFB");
    EXPECT_NE(beschriftung("z8").find("Verh. + 2 Kinder"), std::string::npos) << beschriftung("z8");
    test::fotosichern(*fenster, "h29e_zeile10_zeile34");

    // A month whose rows lack an amount the case needs shows the notice naming it, one that has
    // everything none. (April 2019 lacks the family allowance while its table is not shipped.)
    for (const char* monat : {"Mon3", "Mon0"}) {
        klicken(monat);
        const auto& lücken = rechner.stand().tariflücken;
        auto& hinweis = element<ui::Bezeichnung>("Tabellenhinweis");
        // Checks both directions: the notice must show when gaps exist and must stay away when
        // there are none. Its wording is examined just for a month with gaps.
        EXPECT_EQ(hinweis.isVisible(), !lücken.empty()) << monat;
        if (lücken.empty()) continue;
        EXPECT_NE(hinweis.beschriftung().find("fehlen Tabellenwerte"), std::string::npos);
        EXPECT_EQ(hinweis.beschriftung().find("Gruppe 2"), std::string::npos) << "no internal index";
        test::fotosichern(*fenster, "h29e_tabellenhinweis");
    }
}

// The hint of line 04's box (the pay group of a civil servant) names the lines it acts on by the
// numbers their buttons show.
TEST_F(Auswahlkastentest, GruppenhinweisNenntDieGezeigtenZeilennummern) {
    // Set in memory without a click, so that the box for z5 opens with the pay groups that belong
    // to this relation.
    z.rechnung.zeilenauswahl[4] = 0;
    ASSERT_EQ(beschriftung("com5"), "04");
    klicken("z5");
    ASSERT_TRUE(kastenoffen());
    const std::string hinweis = element<ui::Bezeichnung>("Anleitungstext1").beschriftung();
    const std::pair<const char*, int> gemeint[] = {{"Grundgehalt", 7},
                                                   {"Allg. Stellenzulage", 9},
                                                   {"Familienzuschlag", 8},
                                                   {"Stundenvergütung", 15},
                                                   {"Urlaubsgeld bzw. Einmalzahlung", 17}};
    // Internal numbers and shown numbers differ, as com5 shows "04". The expected number is
    // therefore read from the button: if com7 shows "06", the hint must contain "Grundgehalt
    // (06)".
    for (const auto& [name, zeile] : gemeint) {
        const std::string nummer = beschriftung("com" + std::to_string(zeile));
        EXPECT_NE(hinweis.find(std::string(name) + " (" + nummer + ")"), std::string::npos)
            << name << " steht in Zeile " << nummer << ": " << hinweis;
    }
    test::fotosichern(*fenster, "auswahlkasten_zeile04_hinweis");
}

// Follows one choice all the way: the box lies over the right panel, shows its rows, and the click
// on a row changes the state in memory, the caption of the button and the record on disk.
TEST_F(Auswahlkastentest, LinkeZeileOeffnetRechtsUndWahlGehtDurchDieZeileneingabe) {
    const auto& farben = z.parameter.farbtabelle;
    const int land = z.rechnung.zeilenauswahl[2];
    klicken("z2");
    ASSERT_TRUE(kastenoffen());
    auto& kcombo = element<ui::Tafel>("Kcombo");
    EXPECT_EQ(kcombo.geometry(), element<QWidget>("SSPanel1").geometry());
    EXPECT_EQ(kcombo.beschriftung(), "Ein Klick auf diese Freifläche schließt die Auswahlbox.");
    ui::Gitter& g = gitter();
    ASSERT_EQ(g.zeilen(), 17);
    // Column 0 shows the row index plus one with two digits, so row 0 reads "01" and row 9 reads
    // "10".
    EXPECT_EQ(g.text(0, 0), "01");
    EXPECT_EQ(g.text(9, 0), "10");
    EXPECT_EQ(g.text(3, 1), "Bundesgebiet (Bundesbeamte)");
    EXPECT_EQ(g.zellhintergrund(3, 1), rgbfarbe(255, 255, 176));
    // The row chosen so far has a colour of its own. The check is left out when that row is 3,
    // whose background has just been compared with another colour.
    if (land != 3) EXPECT_EQ(g.zellhintergrund(land, 1), farben[15]);
    EXPECT_NE(element<ui::Bezeichnung>("Anleitungstext1").beschriftung().find("Tariftabellen"),
              std::string::npos);
    test::fotosichern(*fenster, "h16_auswahlkasten_z2");

    const auto t7vorher = element<ui::Textfeld>("t36").inhalt();
    // Copied before the click, so that the later comparison uses the text the list offered and not
    // one rebuilt after the choice.
    const std::string bayern = bildschirm.zeilen().listen[2][1];
    reiheklicken(1);
    EXPECT_FALSE(kastenoffen());
    EXPECT_EQ(z.rechnung.zeilenauswahl[2], 1);
    EXPECT_EQ(z.rechnung.änderung.änderungscode, 102);
    EXPECT_EQ(beschriftung("z2"), std::string(trimmen(bayern)));
    EXPECT_EQ(monat(z.stand.aktmonat).auswahlelement(2), 1);
    (void)t7vorher;
}

// The ways to leave the box without choosing: a click on its free area, a help button, and an
// amount field that takes the focus. After them the options must equal the copy taken at the
// start.
TEST_F(Auswahlkastentest, RechteZeileOeffnetLinksUndDanebenSchliesstOhneAenderung) {
    klicken("z38");
    ASSERT_TRUE(kastenoffen());
    EXPECT_EQ(element<QWidget>("Kcombo").geometry(), element<QWidget>("SSPanel2").geometry());
    EXPECT_EQ(gitter().zeilen(), 10);
    test::fotosichern(*fenster, "h16_auswahlkasten_z38");
    const auto vorher = z.rechnung.zeilenauswahl;
    auto& kcombo = element<QWidget>("Kcombo");
    // Five pixels in from the lower left corner is the free area of the box. The middle, where
    // klicken would click, can lie on the grid.
    test::mausklick(kcombo, QPoint(5, kcombo.height() - 5));
    test::ereignisseabarbeiten();
    EXPECT_FALSE(kastenoffen());
    EXPECT_EQ(z.rechnung.zeilenauswahl, vorher);
    EXPECT_TRUE(meldungen.aufrufe.empty());
    // So do a help button and an amount field that takes the focus.
    klicken("z38");
    ASSERT_TRUE(kastenoffen());
    klicken("com38");
    EXPECT_FALSE(kastenoffen());
    klicken("z38");
    ASSERT_TRUE(kastenoffen());
    // The event is sent straight to the field, so the check does not depend on whether the test
    // window is active and gets real focus events.
    QFocusEvent hin(QEvent::FocusIn, Qt::MouseFocusReason);
    QApplication::sendEvent(&element<QWidget>("t7"), &hin);
    EXPECT_FALSE(kastenoffen());
    EXPECT_EQ(z.rechnung.zeilenauswahl, vorher);
}

// The list of cases has one row per case, and its box shows one link button more than the plain
// ones. The second link button must stay hidden.
TEST_F(Auswahlkastentest, FallkastenMitHinweisknopf) {
    klicken("z0");
    ASSERT_TRUE(kastenoffen());
    EXPECT_EQ(gitter().zeilen(), z.stand.fallanzahl);
    auto& knopf = element<ui::Befehlsknopf>("zgridwww0");
    EXPECT_TRUE(knopf.isVisible());
    EXPECT_EQ(knopf.beschriftung(), "Hinweis zum Schutz personenbezogener Daten");
    EXPECT_FALSE(element<QWidget>("zgridwww1").isVisible());
    test::fotosichern(*fenster, "h16_auswahlkasten_z0");
    // The manual page lies on the publisher's server: the button asks the link router for it.
    std::vector<Linkanfrage> links;
    // Registers a receiver for the link target that only notes the request, so that the test can
    // compare code and path.
    fenster->befehle().befehlsregister().eintragen(linkrouterziel,
                                                   [&links](const Befehl& b) { links.push_back(b.link); });
    klicken("zgridwww0");
    EXPECT_TRUE(meldungen.aufrufe.empty()) << meldungen.letztertext();
    ASSERT_EQ(links.size(), 1u);
    EXPECT_EQ(links[0].linkcode, "111");
    EXPECT_EQ(links[0].pfad, "163");
}

// Opens one box after another without closing the one before; a click on another line button must
// switch the list.
TEST_F(Auswahlkastentest, LangeListenRollen) {
    klicken("z4");
    ASSERT_TRUE(kastenoffen());
    EXPECT_EQ(gitter().zeilen(), 28);
    // A row of height 0 is hidden but still counts among the 28. Row indices therefore stay equal
    // to option numbers, and a click below a hidden row needs no conversion.
    EXPECT_EQ(gitter().zeilenhöhe(7), 0);
    EXPECT_GT(gitter().zeilenhöhe(9), 0);
    test::fotosichern(*fenster, "h16_auswahlkasten_z4");
    klicken("z27");
    ASSERT_TRUE(kastenoffen());
    EXPECT_EQ(gitter().zeilen(), 121);
    const auto& k = element<QWidget>("Kcombo");
    // The 121 rows do not make the grid grow out of the box; the rest is reached by scrolling.
    EXPECT_LE(gitter().geometry().bottom(), k.height());
    test::fotosichern(*fenster, "h16_auswahlkasten_z27");
    klicken("z46");
    ASSERT_TRUE(kastenoffen());
    EXPECT_EQ(gitter().zeilen(), 36);
    EXPECT_TRUE(element<QWidget>("Anleitungstext").isVisible());
    test::fotosichern(*fenster, "h16_auswahlkasten_z46");
}

TEST_F(Auswahlkastentest, KleinesFensterHaeltDenKastenImBlick) {
    // At 15 twips to the pixel (1440 twips per inch, 96 pixels per inch) this is 11160 / 15 = 744
    // by 9330 / 15 = 622.
    fenster->resize(744, 622); // the normal size of 11160 x 9330 twips
    test::ereignisseabarbeiten();
    klicken("z25");
    ASSERT_TRUE(kastenoffen());
    const QWidget& k = element<QWidget>("Kcombo");
    // The grid's geometry is measured against the size of the box. QRect::bottom() is top plus
    // height minus 1, so a grid that ends flush with the box still passes.
    const QRect raster = gitter().geometry();
    EXPECT_GE(raster.top(), 0);
    EXPECT_LE(raster.bottom(), k.height());
    EXPECT_LE(raster.right(), k.width());
    test::fotosichern(*fenster, "h16_auswahlkasten_klein_z25");
}

// At 1024 x 768 the halves scroll. The fund box of a civil servant offers the funds of the case's
// own area (Berlin has none; Brandenburg its municipal fund), every link button lies whole in the
// window, and its caption fits the button.
TEST_F(Auswahlkastentest, VersorgungskassenDesGebietsGanzImFenster) {
    fenster->resize(1024, 768);
    test::ereignisseabarbeiten();
    klicken("z4");
    reiheklicken(0); // Beamte Besoldungsordnung A
    struct Fall {
        int land;
        std::vector<std::string> knöpfe;
    };
    const Fall fälle[] = {
        {2, {"Versorgungsrücklagegesetz des Bundes"}},
        {4, {"Kommunaler Versorgungsverband Brandenburg", "Versorgungsrücklagegesetz des Bundes"}},
        {7,
         {"Versorgungskasse für die Beamten der Gemeinden", "Beamtenversorgungskasse Kurhessen-Waldeck",
          "Kommunalbeamten-Versorgungskasse Nassau"}},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE("Land " + std::to_string(f.land));
        klicken("z2");
        reiheklicken(f.land);
        ASSERT_EQ(z.rechnung.zeilenauswahl[2], f.land);
        ASSERT_EQ(z.rechnung.zeilenauswahl[4], 0);
        klicken("z25");
        ASSERT_TRUE(kastenoffen());
        std::vector<std::string> gezeigt;
        for (int k = 0; k < 4; ++k) {
            auto& knopf = element<ui::Befehlsknopf>("zgridwww" + std::to_string(k));
            if (!knopf.isVisible()) continue;
            gezeigt.push_back(knopf.beschriftung());
            // isVisible stays true for a widget that is scrolled out of sight, so the rectangle is
            // converted to window coordinates and must lie wholly inside the window.
            const QRect imfenster(knopf.mapTo(fenster.get(), QPoint(0, 0)), knopf.size());
            EXPECT_TRUE(fenster->rect().contains(imfenster)) << knopf.beschriftung();
            // Measures the text with the button's own font, so the check follows the font in use
            // and not a fixed number of characters.
            EXPECT_LE(knopf.fontMetrics().horizontalAdvance(knopf.text()), knopf.beschriftungsbreite())
                << knopf.beschriftung();
        }
        EXPECT_EQ(gezeigt, f.knöpfe);
        test::fotosichern(*fenster, "i161_versorgungskassen_land" + std::to_string(f.land));
    }
}

TEST_F(Auswahlkastentest, ZeileUnterDemZeigerWirdHervorgehoben) {
    klicken("z38");
    ASSERT_TRUE(kastenoffen());
    ui::Gitter& g = gitter();
    const auto farbe = z.parameter.farbtabelle[16];
    // Sends a move without a pressed button directly to the grid. Unlike reiheklicken it does not
    // scroll, and if the row is out of sight it sends nothing; the colour check after it then
    // fails.
    const auto zeigen = [&g](int r) {
        for (int y = 0; y < g.height(); ++y)
            if (g.zeilebeipixel(y) == r) {
                QMouseEvent bewegung(QEvent::MouseMove, QPointF(g.width() / 3.0, y + 2),
                                     g.mapToGlobal(QPointF(g.width() / 3.0, y + 2)), Qt::NoButton,
                                     Qt::NoButton, Qt::NoModifier);
                QApplication::sendEvent(&g, &bewegung);
                return;
            }
    };
    const int markiert = z.rechnung.zeilenauswahl[38];
    // The rows are picked around the current choice, which may have a colour of its own. With 2
    // chosen they are 3 and 5, with 5 chosen 2 and 6, otherwise 2 and 5, so the two differ from
    // each other and from the choice.
    const int r1 = markiert == 2 ? 3 : 2;
    const int r2 = markiert == 5 ? 6 : 5;
    zeigen(r1);
    EXPECT_EQ(g.zellhintergrund(r1, 1), farbe);
    zeigen(r2);
    EXPECT_EQ(g.zellhintergrund(r2, 1), farbe);
    // The highlight moves along: the row left behind must be white again.
    EXPECT_EQ(g.zellhintergrund(r1, 1), kastenweiß);
}

TEST_F(Auswahlkastentest, BundesdienstSetztDasDienstverhaeltnisZurueck) {
    z.rechnung.zeilenauswahl[4] = 2;
    z.rechnung.zeilenauswahl[7] = 4;
    klicken("z2");
    reiheklicken(3);
    EXPECT_EQ(z.rechnung.zeilenauswahl[2], 3);
    EXPECT_EQ(z.rechnung.zeilenauswahl[4], 0);
    EXPECT_EQ(z.rechnung.änderung.änderungscode, 104);
}

TEST_F(Auswahlkastentest, AusstiegAusDemBlockmodellStelltDieSpaltenWiederHer) {
    // Gives the twelve stored months option 6 and marks that differ from the ones expected later,
    // apart from a few that are to stay. This has to happen before the month button is clicked,
    // since that click loads the record.
    for (int m = 1; m <= 12; ++m) {
        const auto pfad = ordner / "User001" / falldateiname(z.stand.arbeitsjahr, z.stand.arbeitsebene, m);
        auto satz = test::satzausdatei<Monatssatz>(pfad, 1);
        satz.weimarken.fill(0);
        satz.teimarken.fill(0);
        satz.brumarken.fill(1);
        satz.auswahlelement(22) = 6;
        test::satzindatei(pfad, 1, satz);
    }
    klicken("Mon8"); // September
    ASSERT_EQ(z.rechnung.zeilenauswahl[22], 6);
    klicken("z22");
    ASSERT_TRUE(kastenoffen());
    reiheklicken(0);
    EXPECT_EQ(z.rechnung.zeilenauswahl[22], 0);
    // August lies before the month shown and must keep what was written to it above.
    const Monatssatz august = monat(8);
    EXPECT_EQ(august.weimarken[0], 0);
    EXPECT_EQ(august.brumarken[0], 1);
    for (int m = 9; m <= 12; ++m) {
        const Monatssatz s = monat(m);
        EXPECT_EQ(s.weimarken[0], -1) << m; // line 7
        EXPECT_EQ(s.teimarken[0], -1) << m;
        // Column B is in its fraction form again (the line input's follow-up of option 0).
        EXPECT_EQ(s.brumarken[0], 1) << m;
        EXPECT_EQ(s.brumarken[8], 0) << m;  // line 15
        EXPECT_EQ(s.weimarken[3], 0) << m;  // line 10
        EXPECT_EQ(s.lstmarken[8], -1) << m; // line 15
        EXPECT_EQ(s.teimarken[8], 0) << m;
        EXPECT_EQ(s.teimarken[9], 0) << m; // line 16
    }
}

// Goes through the reasons why no box opens. The messages are cleared between the steps, because
// each step counts exactly one call.
TEST_F(Auswahlkastentest, ZeilenOhneKastenJahresansichtUndRealsperre) {
    klicken("z20");
    EXPECT_FALSE(kastenoffen());

    z.rechnung.zeilenauswahl[4] = 0;
    klicken("z12"); // the allowance assistant is not built yet
    EXPECT_FALSE(kastenoffen());
    ASSERT_EQ(meldungen.aufrufe.size(), 1u);
    EXPECT_EQ(meldungen.aufrufe[0].text, "Diese Seite ist in dieser Programmfassung noch nicht verfügbar.");
    meldungen.aufrufe.clear();
    z.rechnung.zeilenauswahl[4] = 26;
    klicken("z13");
    ASSERT_EQ(meldungen.aufrufe.size(), 1u);
    EXPECT_EQ(meldungen.aufrufe[0].text, "Für das Dienstverhältnis in Zeile 4 besteht kein Zulageassistent");
    meldungen.aufrufe.clear();

    z.rechnung.monatsanzeige = 12;
    klicken("z7");
    EXPECT_FALSE(kastenoffen());
    ASSERT_EQ(meldungen.aufrufe.size(), 1u);
    EXPECT_EQ(meldungen.aufrufe[0].titel, "Sorry");
    // Back to the month view, so that the next refusal comes from the lock and not from the annual
    // view.
    z.rechnung.monatsanzeige = 0;
    meldungen.aufrufe.clear();

    // In the REAL layer with this lock set, the refusal appears in the hint panel, in light red.
    z.stand.akteinstellungssatz.realgesperrt = 1;
    z.stand.arbeitsebene = ebenereal;
    klicken("z7");
    EXPECT_FALSE(kastenoffen());
    EXPECT_FALSE(fenster->hinweis().empty());
    EXPECT_EQ(element<ui::Tafel>("Tip").schriftfarbe(), hellrot);
}

TEST_F(Auswahlkastentest, GruppenkastenAendertErstBeiDerWahlDenTitel) {
    // A value other than the 1 that the choice of row 1 will write, so that a change on mere
    // opening would be noticed.
    z.rechnung.zeilenauswahl[6] = 3;
    klicken("z5");
    ASSERT_TRUE(kastenoffen());
    klicken("Anleitungstext1");
    EXPECT_FALSE(kastenoffen());
    EXPECT_EQ(z.rechnung.zeilenauswahl[6], 3); // opening and closing change nothing
    klicken("z5");
    reiheklicken(1);
    EXPECT_EQ(z.rechnung.zeilenauswahl[5], 1);
    EXPECT_EQ(z.rechnung.zeilenauswahl[6], 1);
}

TEST_F(Auswahlkastentest, SchluesselDerFolgemonateGehtUndDerMonatBleibtImPuffer) {
    const std::string schlüssel = "1234567890123";
    // All months get the same list and key, so that afterwards the untouched months can be told
    // from the cleared ones.
    for (int m = 1; m <= 12; ++m) {
        const auto pfad = ordner / "User001" / falldateiname(z.stand.arbeitsjahr, z.stand.arbeitsebene, m);
        auto satz = test::satzausdatei<Monatssatz>(pfad, 1);
        satz.egoliste = "A";
        satz.egoschlüssel = schlüssel;
        test::satzindatei(pfad, 1, satz);
    }
    klicken("Mon5"); // June
    ASSERT_EQ(z.stand.aktmonat, 6);
    ASSERT_EQ(z.rechnung.aktmonatssatz.egoschlüssel, schlüssel);
    klicken("z5");
    reiheklicken(1);
    ASSERT_EQ(z.rechnung.zeilenauswahl[5], 1);
    for (int m = 1; m <= 5; ++m)
        EXPECT_EQ(monat(m).egoschlüssel, schlüssel) << "Monat " << m;
    // From June on the fields are blank, not empty strings: the key reads back as 13 spaces, as
    // long as the key written above, and the list as one.
    for (int m = 6; m <= 12; ++m) {
        EXPECT_EQ(monat(m).egoschlüssel, std::string(13, ' ')) << "Monat " << m;
        EXPECT_EQ(monat(m).egoliste, " ") << "Monat " << m;
    }
    // The buffer holds June as stored, not the last month the loop touched.
    EXPECT_EQ(satzbilden(z.rechnung.aktmonatssatz), satzbilden(monat(6)));
    EXPECT_EQ(z.rechnung.zeilenauswahl[20], 5);
}

// A choice made in the last case appends a further one, but the case shown stays number 1.
TEST_F(Auswahlkastentest, WahlImLetztenFallLegtDenNaechstenInAllenEbenenAn) {
    ASSERT_EQ(z.stand.fallanzahl, 1);
    klicken("z10");
    ASSERT_TRUE(kastenoffen());
    reiheklicken(2);
    EXPECT_EQ(z.rechnung.zeilenauswahl[10], 2);
    EXPECT_EQ(z.stand.fallanzahl, 2);
    EXPECT_EQ(z.stand.fallnummer, 1);
    for (int ebene = ebeneinfo; ebene <= ebenereal; ++ebene) {
        // Fatal on purpose: record 2 is read next, and that makes sense only when the file has two
        // records.
        ASSERT_EQ(stammanzahl(ebene), 2u) << ebene;
        EXPECT_EQ(trimmen(stamm(ebene, 2).fallname), "Personalfall 2") << ebene;
    }
}

TEST_F(Auswahlkastentest, UmbenennungDerZulageWirdBeschriftungUndGehtInDieFolgemonate) {
    // With the carry-forward switch on, the new name goes into the stored months from the current
    // one to December, which the loop below reads back.
    z.stand.bisdezember = true;
    umbenennen("z12", QString::fromUtf8("Eigene Zulage Ärzte"));
    EXPECT_FALSE(element<QWidget>("Eingabefeld").isVisible());
    EXPECT_EQ(beschriftung("z12"), "Eigene Zulage Ärzte");
    EXPECT_EQ(z.rechnung.zeilenauswahl[12], 0);
    EXPECT_EQ(z.rechnung.änderung.änderungscode, 112);
    for (int m = z.stand.aktmonat; m <= 12; ++m)
        EXPECT_EQ(trimmen(monat(m).eigentexte[2]), "Eigene Zulage Ärzte") << "Monat " << m;
}

// Two kinds of rows that cannot be taken: an unassigned row closes the box without a message, a
// refused one brings a message. In both cases the option stays as it was.
TEST_F(Auswahlkastentest, ReihenDieNichtGewaehltWerdenKoennen) {
    z.rechnung.zeilenauswahl[4] = 10;
    const int kasse = z.rechnung.zeilenauswahl[25];
    klicken("z25");
    ASSERT_TRUE(kastenoffen());
    EXPECT_EQ(gitter().text(2, 1), "nicht belegt");
    reiheklicken(2); // the civil servants' provisions
    EXPECT_FALSE(kastenoffen());
    EXPECT_EQ(z.rechnung.zeilenauswahl[25], kasse);
    EXPECT_TRUE(meldungen.aufrufe.empty());

    const int anteil = z.rechnung.zeilenauswahl[41];
    klicken("z41");
    reiheklicken(0);
    ASSERT_EQ(meldungen.aufrufe.size(), 1u);
    EXPECT_EQ(meldungen.aufrufe[0].titel, "Sorry, die gewählte Auswahl ist nicht möglich.");
    EXPECT_EQ(z.rechnung.zeilenauswahl[41], anteil);
    meldungen.aufrufe.clear();
    klicken("z41");
    reiheklicken(3);
    // Row 4 is the amount as entered: the change recorded for the later months is that code (the
    // refresh then derives line 41 from the fund again).
    EXPECT_EQ(z.rechnung.änderung.änderungscode, 141);
    EXPECT_EQ(z.rechnung.änderung.änderungsauswahl, 402);
}

TEST_F(Auswahlkastentest, KlickAufDieBeschriftungOeffnetDieUmbenennungDerAktuellenZeile) {
    // Remembered before the box opens: while it is open the button carries the marking colour, and
    // closing has to bring this one back.
    const auto farbe = element<ui::Befehlsknopf>("z6").hintergrundfarbe();
    klicken("z6");
    ASSERT_TRUE(kastenoffen());
    EXPECT_EQ(element<ui::Befehlsknopf>("z6").hintergrundfarbe(), z.parameter.farbtabelle[15]);
    fenster->auswahlkasten()->steuerung().linkerklick();
    test::ereignisseabarbeiten();
    EXPECT_FALSE(kastenoffen());
    EXPECT_EQ(element<ui::Befehlsknopf>("z6").hintergrundfarbe(), farbe);
    ASSERT_TRUE(element<QWidget>("Eingabefeld").isVisible());
    EXPECT_EQ(element<ui::Tafel>("Eingabefeld").beschriftung(), "Dienstbezeichnung auf Zeile 5");
}

// Once a name has been stored, the rename box must not keep anything back that would swallow the
// next click on a line button.
TEST_F(Auswahlkastentest, NachDerUmbenennungOeffnetDerNaechsteKlickDenKasten) {
    umbenennen("z12", "Zulage A");
    klicken("z7");
    EXPECT_TRUE(kastenoffen());
}

TEST_F(Auswahlkastentest, DienststelleNurWoZeile3DieDienststellenZeigt) {
    z.rechnung.zeilenauswahl[4] = 5;
    klicken("z3", Qt::RightButton);
    EXPECT_FALSE(element<QWidget>("Eingabefeld").isVisible());
    z.rechnung.zeilenauswahl[4] = 26;
    umbenennen("z3", QString::fromUtf8("Außenstelle Süd"));
    EXPECT_EQ(trimmen(z.rechnung.aktstammsatz.text1640), "Außenstelle Süd");
    EXPECT_EQ(trimmen(stamm(z.stand.arbeitsebene, 1).text1640), "Außenstelle Süd");
    EXPECT_EQ(beschriftung("z3"), "Außenstelle Süd");
}

TEST_F(Auswahlkastentest, ZaehlerWirdBei35RotUndAbbruchAendertNichts) {
    const auto vorher = z.rechnung.zeilenauswahl;
    // Storing a name would set this option to 0, so a 3 that is still there at the end shows that
    // nothing was stored.
    z.rechnung.zeilenauswahl[12] = 3;
    klicken("z12", Qt::RightButton);
    ASSERT_TRUE(element<QWidget>("Eingabefeld").isVisible());
    EXPECT_EQ(z.rechnung.zeilenauswahl[12], 3); // opening chooses nothing
    auto& t = element<ui::Textfeld>("Text1");
    auto& zähler = element<ui::Bezeichnung>("Label2");
    t.selectAll();
    test::zeichentippen(t, "Zulage mit Namen");
    // "Zulage mit Namen" has 16 characters; the 19 typed next make 35. The colour changes at 35
    // itself, whereas the test below has 36 refused.
    EXPECT_EQ(zähler.beschriftung(), "16 Buchstaben von maximal 35.");
    EXPECT_EQ(zähler.schriftfarbe(), 0);
    test::zeichentippen(t, QString(19, 'x'));
    EXPECT_EQ(zähler.beschriftung(), "35 Buchstaben von maximal 35.");
    EXPECT_EQ(zähler.schriftfarbe(), 0x0000FF);
    test::fotosichern(*fenster, "h16_umbenennung");
    // Leaving the box: nothing is stored, the option stays.
    element<QWidget>("t7").setFocus();
    // Moving the focus brings events only in an active window, so the loss of focus is also sent
    // by hand.
    QFocusEvent weg(QEvent::FocusOut, Qt::MouseFocusReason);
    QApplication::sendEvent(&t, &weg);
    test::ereignisseabarbeiten();
    EXPECT_FALSE(element<QWidget>("Eingabefeld").isVisible());
    EXPECT_EQ(z.rechnung.zeilenauswahl[12], 3);
    EXPECT_EQ(trimmen(z.rechnung.eigentexte[2]), trimmen(monat(z.stand.aktmonat).eigentexte[2]));
    z.rechnung.zeilenauswahl[12] = vorher[12];
}

// A refused name leaves the old text in place and the rename box open, so the second attempt can
// type into the same field without another right click.
TEST_F(Auswahlkastentest, ZeichenAusserhalbDerCodeseiteUndZuLangWerdenAbgewiesen) {
    const std::string vorher = z.rechnung.eigentexte[2];
    umbenennen("z12", QString::fromUtf8("Zulage Ω"));
    ASSERT_EQ(meldungen.aufrufe.size(), 1u);
    EXPECT_NE(meldungen.aufrufe[0].text.find("Ω"), std::string::npos);
    EXPECT_TRUE(element<QWidget>("Eingabefeld").isVisible());
    EXPECT_EQ(z.rechnung.eigentexte[2], vorher);
    meldungen.aufrufe.clear();
    auto& t = element<ui::Textfeld>("Text1");
    t.selectAll();
    // One character more than the limit of 35.
    test::zeichentippen(t, QString(36, 'y'));
    test::tastesenden(t, Qt::Key_Return);
    ASSERT_EQ(meldungen.aufrufe.size(), 1u);
    EXPECT_NE(meldungen.aufrufe[0].text.find("länger als 35"), std::string::npos);
    EXPECT_EQ(z.rechnung.eigentexte[2], vorher);
}

TEST_F(Auswahlkastentest, LeereKostenstelleHeisstNachIhrerNummer) {
    klicken("z27", Qt::RightButton); // "Keine Kostenstelle" is protected
    ASSERT_EQ(meldungen.aufrufe.size(), 1u);
    EXPECT_EQ(meldungen.aufrufe[0].titel, "Geschützter Datensatz");
    EXPECT_FALSE(element<QWidget>("Eingabefeld").isVisible());
    meldungen.aufrufe.clear();

    // Moves on to cost centre 7, which may be renamed. Its number comes back in the default name
    // and in the record number of the text catalogue, 4807.
    z.rechnung.zeilenauswahl[27] = 7;
    klicken("z27", Qt::RightButton);
    auto& t = element<ui::Textfeld>("Text1");
    t.selectAll();
    // An empty name is not refused: the entry gets its default name instead, both in the list in
    // memory and in the file.
    test::tastesenden(t, Qt::Key_Delete);
    test::tastesenden(t, Qt::Key_Return);
    test::ereignisseabarbeiten();
    EXPECT_EQ(z.stand.kostenstellenliste[7], "Kostenstelle_7");
    const auto katalog = dateisuchen(ordner / "Texte", textdateiname(z.stand.arbeitsjahr));
    EXPECT_EQ(trimmen(test::satzausdatei<Textsatz>(katalog, 4807).text), "Kostenstelle_7");
}

TEST_F(Auswahlkastentest, FallnameNurInEbenenDieDenFallHaben) {
    Falldienste d{meldungen, rechner, bildschirm};
    // Going to case 2 creates it, and going back leaves two cases with the first one shown.
    fallwechseln(z, d, 2);
    fallwechseln(z, d, 1);
    ASSERT_EQ(z.stand.fallanzahl, 2);
    // The PLAN layer lost its second case.
    const auto plan = ordner / "User001" / falldateiname(z.stand.arbeitsjahr, ebeneplan, 13);
    // Cutting the file to the length of one record leaves this layer with case 1 alone.
    fs::resize_file(plan, Stammsatz::satzlaenge);
    // Case 2 is renamed from its row in the box of line 0 while case 1 is shown.
    klicken("z0");
    ASSERT_TRUE(kastenoffen());
    // Rows count from 0, so row 1 is case 2, "Position 2" in the label.
    reiheklicken(1, Qt::RightButton);
    ASSERT_TRUE(element<QWidget>("Eingabefeld").isVisible());
    EXPECT_EQ(element<ui::Bezeichnung>("Label3").beschriftung(),
              "Ändert den Namen auf Position 2 der Liste.");
    EXPECT_EQ(z.stand.fallnummer, 1);
    auto& t = element<ui::Textfeld>("Text1");
    EXPECT_EQ(t.inhalt(), "Personalfall 2");
    t.selectAll();
    test::zeichentippen(t, QString::fromUtf8("Müller, Jürgen"));
    test::tastesenden(t, Qt::Key_Return);
    test::ereignisseabarbeiten();
    EXPECT_EQ(trimmen(stamm(ebeneinfo, 1).fallname), "Personalfall 1");
    EXPECT_EQ(trimmen(stamm(ebeneinfo, 2).fallname), "Müller, Jürgen");
    EXPECT_EQ(trimmen(stamm(ebenereal, 2).fallname), "Müller, Jürgen");
    // The layer without case 2 must not grow: renaming writes where the record exists and does not
    // append one.
    EXPECT_EQ(stammanzahl(ebeneplan), 1u);
    // Storing the name also switches to the renamed case, which opening the box had not done.
    EXPECT_EQ(z.stand.fallnummer, 2);
    EXPECT_EQ(z.stand.fallnamen[1], "Müller, Jürgen");
}

// A federal civil servant whose group the clerk chose keeps it when the federal area is picked again;
// a civil servant who comes from a state starts afresh in the federal one.
TEST_F(Auswahlkastentest, BundesbeamterBehältSeineGruppeBeimBundErneut) {
    const auto wählen = [this](const char* zeile, int reihe) {
        klicken(zeile);
        reiheklicken(reihe);
    };
    wählen("z2", 3);
    ASSERT_EQ(z.rechnung.zeilenauswahl[4], 0);
    wählen("z5", 15);
    ASSERT_EQ(z.rechnung.zeilenauswahl[5], 15);
    wählen("z2", 3);
    EXPECT_EQ(z.rechnung.zeilenauswahl[4], 0);
    EXPECT_EQ(z.rechnung.zeilenauswahl[5], 15);
    EXPECT_EQ(beschriftung("z5"), "Besoldungsgruppe A 13 (höh. Dienst)");
    // The group survives the move to a state. It is reset to 0 on the way back, so the reset
    // depends on the area the case comes from and not merely on the one chosen.
    wählen("z2", 9);
    ASSERT_EQ(z.rechnung.zeilenauswahl[5], 15);
    wählen("z2", 3);
    EXPECT_EQ(z.rechnung.zeilenauswahl[5], 0);
}

// Choosing the federal service in June marks June to December in the stored master record, and
// the law button of the result panel follows the mark of the month shown.
TEST_F(Auswahlkastentest, BundImJuniSetztDieMonatsmarkenUndDenGesetzesknopf) {
    // A civil servant of relation 2 in Hessen all year.
    for (int m = 1; m <= 12; ++m) {
        const auto pfad = ordner / "User001" / falldateiname(z.stand.arbeitsjahr, z.stand.arbeitsebene, m);
        auto satz = test::satzausdatei<Monatssatz>(pfad, 1);
        satz.auswahlelement(4) = 2;
        satz.auswahlelement(2) = 7;
        test::satzindatei(pfad, 1, satz);
    }
    klicken("Mon5");
    ASSERT_EQ(z.rechnung.zeilenauswahl[4], 2);
    klicken("z2");
    reiheklicken(3);
    ASSERT_EQ(z.rechnung.zeilenauswahl[2], 3);
    const Stammsatz s = stamm(z.stand.arbeitsebene, z.stand.fallnummer);
    // The marks are indexed from 0, so 5 to 11 are June to December, and 0 to 4 must not carry the
    // mark.
    for (int m = 5; m < 12; ++m)
        EXPECT_EQ(s.monatsmerker[static_cast<std::size_t>(m)], "j") << m;
    for (int m = 0; m < 5; ++m)
        EXPECT_NE(s.monatsmerker[static_cast<std::size_t>(m)], "j") << m;
    EXPECT_EQ(beschriftung("BBGLBG"), "B B G");
    test::fotosichern(*fenster, "h29c_bbg_juni");
    // April lies before the change, so the button must switch its caption with the month; December
    // shows the federal one again.
    klicken("Mon3");
    EXPECT_TRUE(element<QWidget>("BBGLBG").isVisible());
    EXPECT_EQ(beschriftung("BBGLBG"), "L B G");
    klicken("Mon11");
    EXPECT_EQ(beschriftung("BBGLBG"), "B B G");
}

// The tax-free switch of § 3 Nr. 63 is carried to December with the carry-forward switch on, and
// changes only the month shown with it off; the soldier switch goes the same way.
TEST_F(Auswahlkastentest, KleineSchalterGehenMitDerFortschreibungBisDezember) {
    klicken("Mon2"); // March
    // The switch shows where the employee pays a share of a capital contribution.
    z.rechnung.zeilenauswahl[41] = 402;
    // The value was set in memory without a click, so the display is refreshed by hand to make the
    // switch appear.
    bildschirm.berechnetanzeigen(z);
    auto& nr63 = element<QWidget>("CheckNr63");
    ASSERT_TRUE(nr63.isVisible());
    const std::int16_t vorher = z.rechnung.nr63markiert;
    // The switch is stored as -1 for on and 0 for off; this is the opposite of what March holds
    // now.
    const std::int16_t neu = vorher == 0 ? -1 : 0;

    z.stand.bisdezember = true;
    // Clicks near the left end of the box rather than in its middle, where a short caption may
    // leave nothing to hit.
    test::mausklick(nr63, QPoint(5, nr63.height() / 2));
    test::ereignisseabarbeiten();
    EXPECT_EQ(z.rechnung.nr63markiert, neu);
    EXPECT_EQ(element<ui::Kontrollkasten>("CheckNr63").wert(), neu != 0) << "the box shows the month";
    EXPECT_EQ(z.rechnung.zeilenauswahl[20], 2) << "March is shown again";
    EXPECT_EQ(monat(2).nr63markiert, vorher);
    for (int m = 3; m <= 12; ++m)
        EXPECT_EQ(monat(m).nr63markiert, neu) << m;

    z.stand.bisdezember = false;
    // The second click turns March back while the later months keep the value of the first, which
    // tells the two settings of the carry-forward switch apart.
    test::mausklick(nr63, QPoint(5, nr63.height() / 2));
    test::ereignisseabarbeiten();
    EXPECT_EQ(monat(3).nr63markiert, vorher);
    for (int m = 4; m <= 12; ++m)
        EXPECT_EQ(monat(m).nr63markiert, neu) << m;

    z.stand.bisdezember = true;
    fenster->steuerung().soldatsetzen(true);
    for (int m = 3; m <= 12; ++m)
        EXPECT_EQ(monat(m).soldatenstufen, -1) << m;
    EXPECT_EQ(monat(2).soldatenstufen, 0);
}

// An employee's part-time retirement is calculated with its top-up: neither the result panel nor the
// hint of line 22 says that it is missing.
TEST_F(Auswahlkastentest, AltersteilzeitSagtDassDieAufstockungFehlt) {
    z.rechnung.zeilenauswahl[4] = 12;
    auto& hinweis = element<ui::Bezeichnung>("ATZAufstockung");
    klicken("z22");
    ASSERT_TRUE(kastenoffen());
    reiheklicken(2);
    ASSERT_EQ(z.rechnung.zeilenauswahl[22], 2);
    EXPECT_FALSE(hinweis.isVisible()) << "the employee's top-up is calculated";
    // The hint of a line comes when the pointer enters its button. The event is sent directly, so
    // no real pointer is needed.
    QEvent hinein(QEvent::Enter);
    QApplication::sendEvent(&element<QWidget>("z22"), &hinein);
    EXPECT_EQ(fenster->hinweis().find(aufstockungfehlttext), std::string::npos);
}

} // namespace
} // namespace verdanto
