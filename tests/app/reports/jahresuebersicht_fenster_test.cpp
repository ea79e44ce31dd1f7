// The annual overview window in the program: line icon 46 opens it on the current case; stepping,
// the month and middle-part buttons, a month click into the main window, Esc and the stored place.
// The other views open through icons 47 to 49.

#include "../programmtest.h"

#include "../../platform/fotos.h"
#include "../pdfhilfen.h"
#include "app/befehle_fenster.h"
#include "app/reports/jahresuebersichtfall.h"
#include "basis/satzdatei.h"
#include "basis/textfeld.h"
#include "basis/zeichenflaecheaufzeichnung.h"
#include "casefiles/dateipfade.h"
#include "casefiles/fallverwaltung.h"
#include "casefiles/fallzuruecksetzen.h"
#include "platform/druck/druckerflaeche.h"
#include "platform/druck/vorschauansicht.h"
#include "platform/ui/befehlsknopf.h"
#include "platform/ui/bezeichnung.h"
#include "platform/ui/gitter.h"
#include "platform/ui/massstab.h"
#include "platform/ui/rollbalken.h"
#include "platform/ui/textfeld.h"
#include "reports/annual/jahresuebersicht_fenster.h"
#include "reports/batch/serienlauf.h"
#include "reports/preview/druckvorschau_fenster.h"
#include "reports/preview/vorschaustarter_fenster.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QPushButton>

#include <QScreen>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <tuple>

namespace verdanto {
namespace {

using test::ereignisseabarbeiten;
namespace fs = std::filesystem;

class Jahresuebersichttest : public test::Programmtest {
protected:
    void SetUp() override {
        test::Programmtest::SetUp();
        starten(true); // with the texts and tables the program ships

        Programmzustand& z = programm->zustand;
        for (int n = 0; n < 2; ++n)
            fallhinzufügen();
        // Case 2: a tariff employee (relation 10, group 5) with fund option 5 and its own name.
        for (int m = 1; m <= 12; ++m) {
            Monatssatz s = satzholen<Monatssatz>(z.dateien.monat(m), 2);
            s.auswahlelement(4) = 10;
            s.auswahlelement(5) = 5;
            s.auswahlelement(7) = 2;
            s.auswahlelement(25) = 5;
            s.auswahlelement(38) = static_cast<std::int16_t>(m < 4 ? 0 : 1);
            s.werte[22] = 300000 + m; // gross pay, cents
            s.rechenwerte[7] = 250000;
            satzablegen(z.dateien.monat(m), 2, s);
        }
        Stammsatz st = satzholen<Stammsatz>(z.dateien.stamm(), 2);
        st.fallname = Festtext<35>("Zweiter Fall");
        satzablegen(z.dateien.stamm(), 2, st);
        z.stand.fallnamen[1] = "Zweiter Fall"; // as the case list reads it from the master record
        // The main window on December of case 1.
        fenster().steuerung().monatklicken(11);
        ereignisseabarbeiten();
        meldungen.aufrufe.clear();
    }

    void fallhinzufügen() {
        Programmzustand& z = programm->zustand;
        Arbeitsstand& st = z.stand;
        const int gemerkt = st.fallnummer;
        st.fallanzahl += 1;
        st.fallnamen.resize(static_cast<std::size_t>(st.fallanzahl));
        st.fallreihenfolge.resize(static_cast<std::size_t>(st.fallanzahl));
        st.fallnamen.back() = standardfallname(st.fallanzahl);
        st.fallnummer = st.fallanzahl;
        fallanlegen(z, programm->falldienste);
        st.fallnummer = gemerkt;
        fallmonatholen(z, programm->falldienste);
    }

    Jahresübersichtfenster* übersicht() {
        Jahresübersichtfenster* gefunden = nullptr;
        for (QWidget* w : fenster().findChildren<QWidget*>())
            if (auto* f = dynamic_cast<Jahresübersichtfenster*>(w); f && !f->istentladen()) gefunden = f;
        return gefunden;
    }
    Jahresübersichtfenster& öffnen() {
        klicken("extra46");
        ereignisseabarbeiten();
        Jahresübersichtfenster* f = übersicht();
        if (!f) throw std::runtime_error("keine Jahresübersicht");
        return *f;
    }
    static ui::Gitter& gitter(Jahresübersichtfenster& f) { return *f.findChild<ui::Gitter*>("MSFlexGrid1"); }
    static std::string knopftext(Jahresübersichtfenster& f, const char* name) {
        return f.findChild<ui::Befehlsknopf*>(name)->beschriftung();
    }
    void knopfklicken(Jahresübersichtfenster& f, const char* name) {
        klicken(*f.findChild<QWidget*>(name));
        ereignisseabarbeiten();
    }
    void schritt(Jahresübersichtfenster& f, bool rechts) {
        f.findChild<ui::Rollbalken*>("HScroll1")
            ->triggerAction(rechts ? QAbstractSlider::SliderSingleStepAdd
                                   : QAbstractSlider::SliderSingleStepSub);
        ereignisseabarbeiten();
    }
    // A click on the middle of a cell, found by its pixels.
    void zelleklicken(Jahresübersichtfenster& f, int zeile, int spalte) {
        ui::Gitter& g = gitter(f);
        int x = -1, y = -1;
        const auto suchen = [&] {
            for (int px = 0; px < g.width() && x < 0; ++px)
                if (g.spaltebeipixel(px) == spalte) x = px + 3;
        };
        suchen();
        if (x < 0) {
            // Scrolled out of sight on a small screen: the user scrolls to it first.
            g.linkespaltesetzen(spalte);
            suchen();
        }
        for (int py = 0; py < g.height() && y < 0; ++py)
            if (g.zeilebeipixel(py) == zeile) y = py + 2;
        ASSERT_GE(x, 0);
        ASSERT_GE(y, 0);
        test::mausklick(g, QPoint(x, y));
        ereignisseabarbeiten();
    }

    std::map<std::string, std::string> falldateien() {
        const Arbeitsstand& st = programm->zustand.stand;
        std::map<std::string, std::string> inhalt;
        for (int m = 1; m <= 13; ++m) {
            const auto pfad = st.userpfad() / falldateiname(st.arbeitsjahr, st.arbeitsebene, m);
            std::ifstream datei(pfad, std::ios::binary);
            inhalt[pfad.string()] = std::string(std::istreambuf_iterator<char>(datei), {});
        }
        return inhalt;
    }
};

TEST_F(Jahresuebersichttest, OeffnenBlaetternUmschalten) {
    Programmzustand& z = programm->zustand;
    const auto dateienvorher = falldateien();
    const auto satzvorher = satzbilden(z.rechnung.aktmonatssatz);
    const auto auswahlvorher = z.rechnung.zeilenauswahl;
    const auto wertevorher = z.rechnung.zeilenwerte;

    Jahresübersichtfenster& f = öffnen();
    EXPECT_EQ(f.zustand().übersichtsfall, 1);
    EXPECT_NE(f.beschriftung().find("    - Monatsgehälter 2019 (Monate einzeln) in EURO"), std::string::npos)
        << f.beschriftung();
    EXPECT_EQ(knopftext(f, "SSCommand4"), "akkumulieren");
    EXPECT_EQ(knopftext(f, "SSCommand7"), "Mittelteil A");
    EXPECT_EQ(gitter(f).text(15, 0), "B R U T T O G E H A L T ");
    EXPECT_NE(gitter(f).tipptext().find("Spalte klicken."), std::string::npos);
    test::fotosichern(f, "h32e_jahresuebersicht_a");

    // Stepping: right to case 2, left back, left from case 1 to the last, right from the last to 1.
    schritt(f, true);
    EXPECT_EQ(f.zustand().übersichtsfall, 2);
    EXPECT_EQ(f.beschriftung(), "Zweiter Fall    - Monatsgehälter 2019 (Monate einzeln) in EURO");
    EXPECT_EQ(gitter(f).text(15, 1), "3.000,01");
    EXPECT_EQ(gitter(f).text(15, 13), "36.000,78");
    schritt(f, false);
    schritt(f, false);
    EXPECT_EQ(f.zustand().übersichtsfall, 3);
    schritt(f, true);
    EXPECT_EQ(f.zustand().übersichtsfall, 1);
    schritt(f, true);
    ASSERT_EQ(f.zustand().übersichtsfall, 2);

    // Accumulated: running totals, December equals the year.
    knopfklicken(f, "SSCommand4");
    EXPECT_EQ(knopftext(f, "SSCommand4"), "Monate einzeln");
    EXPECT_EQ(f.beschriftung(), "Zweiter Fall    - Monatsgehälter 2019 (akkumuliert) in EURO");
    EXPECT_EQ(gitter(f).text(15, 2), "6.000,03");
    EXPECT_EQ(gitter(f).text(15, 12), gitter(f).text(15, 13));
    test::fotosichern(f, "h32e_jahresuebersicht_akkumuliert");

    // Middle part B stays through stepping and the months button.
    knopfklicken(f, "SSCommand7");
    EXPECT_EQ(knopftext(f, "SSCommand7"), "Mittelteil B");
    EXPECT_EQ(gitter(f).text(17, 0), "Entg.Gruppe");
    EXPECT_EQ(gitter(f).text(17, 1), "EG. 10");
    EXPECT_EQ(gitter(f).text(18, 1), "Stufe 3");
    test::fotosichern(f, "h32e_jahresuebersicht_b");
    schritt(f, true);
    EXPECT_EQ(f.zustand().übersichtsfall, 3);
    EXPECT_EQ(knopftext(f, "SSCommand7"), "Mittelteil B");
    EXPECT_EQ(gitter(f).text(22, 0), "Arbeitsstunden");
    knopfklicken(f, "SSCommand4");
    EXPECT_EQ(gitter(f).text(24, 0), "Kostenstelle");
    knopfklicken(f, "SSCommand7");
    EXPECT_EQ(gitter(f).text(18, 0), "Steuerklasse");
    test::fotosichern(f, "h32e_jahresuebersicht_einzeln_a");

    // Nothing of the case files and nothing of the main window's month changed.
    EXPECT_EQ(falldateien(), dateienvorher);
    EXPECT_EQ(satzbilden(z.rechnung.aktmonatssatz), satzvorher);
    EXPECT_EQ(z.rechnung.zeilenauswahl, auswahlvorher);
    EXPECT_EQ(z.rechnung.zeilenwerte, wertevorher);
    EXPECT_EQ(z.stand.fallnummer, 1);

    // A click left of the months does nothing; Esc closes.
    zelleklicken(f, 15, 0);
    ASSERT_EQ(übersicht(), &f);
    test::tastesenden(f, Qt::Key_Escape, QStringLiteral("\x1b"));
    ereignisseabarbeiten();
    EXPECT_EQ(übersicht(), nullptr);
    for (const auto& a : meldungen.aufrufe)
        EXPECT_EQ(a.text.find("nicht verfügbar"), std::string::npos) << a.text;
}

// The insurer's name is wider than a month column: the months of one insurer show it once, whole,
// across their columns, on a laptop-wide window too. All year with one insurer it spans the year; a
// change of insurer in July splits it at the change.
TEST_F(Jahresuebersichttest, KrankenkasseGanzUeberIhreMonate) {
    Programmzustand& z = programm->zustand;
    const auto& kassen = programm->bildschirm.zeilen().listen[46].einträge();
    const auto index = [&](const std::string& name) {
        for (std::size_t i = 0; i < kassen.size(); ++i)
            if (trimmen(kassen[i]) == name) return static_cast<std::int16_t>(i);
        ADD_FAILURE() << name;
        return std::int16_t{0};
    };
    // The insurer after it in the list, whatever its name.
    const std::string andere(
        trimmen(kassen.at(static_cast<std::size_t>(index("AOK Baden-Württemberg")) + 1)));
    struct Fall {
        std::string bisjuni;
        std::string abjuli;
        std::vector<std::pair<int, int>> spannen; // first and last month column of each name
    };
    const Fall fälle[] = {
        {"AOK Baden-Württemberg", "AOK Baden-Württemberg", {{1, 12}}},
        {"AOK Baden-Württemberg", andere, {{1, 6}, {7, 12}}},
    };
    for (const Fall& fall : fälle) {
        for (int m = 1; m <= 12; ++m) {
            Monatssatz s = satzholen<Monatssatz>(z.dateien.monat(m), 2);
            s.auswahlelement(46) = index(m <= 6 ? fall.bisjuni : fall.abjuli);
            satzablegen(z.dateien.monat(m), 2, s);
        }
        Jahresübersichtfenster& f = öffnen();
        schritt(f, true);
        ASSERT_EQ(f.zustand().übersichtsfall, 2);
        f.resize(1000, f.height());
        ereignisseabarbeiten();
        ui::Gitter& g = gitter(f);
        int zeile = -1;
        for (int r = 0; r < g.zeilen(); ++r)
            if (trimmen(g.text(r, 0)) == "Krankenkasse") zeile = r;
        ASSERT_GE(zeile, 0);
        for (const auto& [von, bis] : fall.spannen) {
            const std::string name = (von == 1 ? fall.bisjuni : fall.abjuli);
            EXPECT_EQ(trimmen(g.text(zeile, von)), name) << fall.abjuli;
            const ui::Zellspanne spanne = g.zellspanne(zeile, von);
            EXPECT_EQ(std::pair(spanne.spalte1, spanne.spalte2), std::pair(von, bis))
                << name << " " << fall.abjuli;
            // The columns it spans give the name more room than it needs.
            int breite = 0;
            for (int c = spanne.spalte1; c <= spanne.spalte2; ++c)
                breite += g.spaltenbreite(c);
            QFont schrift = g.font();
            schrift.setPointSizeF(g.zellschriftgröße(zeile, von));
            EXPECT_GT(breite, f.eigenermassstab().twips(
                                  QFontMetrics(schrift).horizontalAdvance(QString::fromStdString(name))))
                << name;
        }
        test::fotosichern(f, std::string("jahresuebersicht_krankenkasse_") +
                                 (fall.spannen.size() == 1 ? "jahr" : "wechsel"));
        f.entladen();
        ereignisseabarbeiten();
    }
}

// The captions come from the case shown: those of case 2 equal what the main window shows on case 2.
TEST_F(Jahresuebersichttest, BeschriftungenDesGeblaettertenFalls) {
    Jahresübersichtfenster& f = öffnen();
    const std::string zeile35fall1 = gitter(f).text(35, 0);
    schritt(f, true);
    ASSERT_EQ(f.zustand().übersichtsfall, 2);
    std::map<int, std::string> beschriftungen;
    for (int z = 1; z <= 13; ++z)
        beschriftungen[z + 6] = gitter(f).text(z, 0);
    for (auto [z, line] : {std::pair{25, 33}, {26, 35}, {27, 36}, {32, 38}, {33, 39}, {34, 40}, {37, 34}})
        beschriftungen[line] = gitter(f).text(z, 0);
    const std::string zeile35fall2 = gitter(f).text(35, 0);

    // Case 2, December, in the main window (a click on the December column).
    zelleklicken(f, 15, 12);
    ASSERT_EQ(übersicht(), nullptr);
    Programmzustand& z = programm->zustand;
    ASSERT_EQ(z.stand.fallnummer, 2);
    ASSERT_EQ(z.rechnung.zeilenauswahl[20], 11);
    const Programmzeilen& zeilen = programm->bildschirm.zeilen();
    for (const auto& [line, text] : beschriftungen) {
        // Line 38 changes in April: the mark stands right before the option text.
        const std::string vermerk = line == 38 ? "ab Apr.:" : "";
        const int wahl = z.rechnung.zeilenauswahl[static_cast<std::size_t>(line)];
        EXPECT_EQ(text, vermerk + zeilen.listen[line][wahl]) << "Zeile " << line;
    }
    // Row 35 names the employee's share of the occupational pension by the option of line 41.
    for (const std::string& zeile35 : {zeile35fall1, zeile35fall2})
        EXPECT_NE(zeile35.find("AN-Anteil ATV-Betriebsrente"), std::string::npos) << zeile35;
}

// The text runs of the print line at y, left to right.
std::vector<Textlauf> drucklinie(const Aufzeichnungsflaeche& blatt, double y) {
    std::vector<Textlauf> linie;
    for (auto& t : blatt.texte())
        if (std::abs(t.y - y) < 1) linie.push_back(t);
    std::sort(linie.begin(), linie.end(), [](const Textlauf& a, const Textlauf& b) { return a.x < b.x; });
    return linie;
}

// The line of the PDF text holding `teil`, as pdftotext lays it out; empty when there is none.
std::string pdfzeile(const std::string& text, const std::string& teil) {
    std::istringstream zeilen(text);
    for (std::string z; std::getline(zeilen, z);)
        if (z.find(teil) != std::string::npos) return z;
    return {};
}

// "Drucken" in the settings view: the grid as the window holds it goes into the landscape preview;
// nothing reaches the printer before the preview's "Drucken", which prints the one page.
TEST_F(Jahresuebersichttest, DruckenDerEinstellungskontrolle) {
    Programmzustand& z = programm->zustand;
    // Case 2 moves from step option 2 to 3 in April (shown counted from 1: 3 and 4).
    for (int m = 1; m <= 12; ++m) {
        Monatssatz s = satzholen<Monatssatz>(z.dateien.monat(m), 2);
        s.auswahlelement(7) = static_cast<std::int16_t>(m < 4 ? 2 : 3);
        satzablegen(z.dateien.monat(m), 2, s);
    }
    klicken("extra49");
    ereignisseabarbeiten();
    Jahresübersichtfenster* f = übersicht();
    ASSERT_NE(f, nullptr);
    schritt(*f, true);
    ASSERT_EQ(f->zustand().übersichtsfall, 2);
    ASSERT_EQ(gitter(*f).text(6, 5), "4");

    const fs::path pdf = ordner / "kontrolle.pdf";
    programm->drucker().dateiausgabe(pdf.string());
    knopfklicken(*f, "SSCommand3");
    EXPECT_TRUE(meldungen.aufrufe.empty()) << meldungen.letztertext();
    Druckvorschau* v = programm->vorschau().vorschau();
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(v->isVisible());
    EXPECT_EQ(v->titel(), "Zweiter Fall    -   Kontrolle der Einstellungen  2019");
    EXPECT_EQ(programm->drucker().ausrichtung(), Ausrichtung::querformat);
    EXPECT_FALSE(fs::exists(pdf)) << "nothing goes to the printer before its Drucken";

    const Aufzeichnungsflaeche& blatt = v->ansicht().blatt();
    ASSERT_EQ(blatt.seiten().size(), 1u);
    EXPECT_EQ(blatt.seiten()[0].ausrichtung, Ausrichtung::querformat);
    const auto stufe = blatt.textfinden("Stufe");
    ASSERT_TRUE(stufe);
    const auto linie = drucklinie(blatt, stufe->y);
    ASSERT_EQ(linie.size(), 14u);
    for (int m = 1; m <= 12; ++m) {
        const Textlauf& t = linie[static_cast<std::size_t>(m + 1)];
        EXPECT_EQ(t.text, gitter(*f).text(6, m + 1)) << m;
        EXPECT_EQ(t.schrift.fett, m == 4) << m;
        EXPECT_NEAR(t.endezoll(), (33 + 8 * m) / 12.0, 0.005) << m;
    }
    EXPECT_TRUE(blatt.textfinden("Kindergeld"));
    test::fotosichern(*v, "h35b_kontrolle_vorschau");

    klicken(*v->findChild<QPushButton*>("Command1"));
    ereignisseabarbeiten();
    EXPECT_TRUE(programm->drucker().gedruckt()) << meldungen.letztertext();
    EXPECT_EQ(programm->vorschau().vorschau(), nullptr);
    ASSERT_TRUE(fs::exists(pdf));
    const std::string text = test::pdftext(pdf.string());
    // Columns aligned: every month value ends under the end of its heading.
    const std::string kopf = pdfzeile(text, "JAN.");
    const std::string stufenzeile = pdfzeile(text, "Stufe");
    ASSERT_FALSE(kopf.empty()) << text;
    ASSERT_FALSE(stufenzeile.empty()) << text;
    EXPECT_NE(stufenzeile.find("Stufe"), std::string::npos);
    EXPECT_EQ(kopf.find_last_not_of(' '), stufenzeile.find_last_not_of(' ')) << kopf << "\n" << stufenzeile;
    const std::string kindergeld = pdfzeile(text, "Kindergeld");
    EXPECT_EQ(kopf.find_last_not_of(' '), kindergeld.find_last_not_of(' ')) << kopf << "\n" << kindergeld;
    EXPECT_FALSE(pdfzeile(text, "ATV-AN-Beitragssatz").empty());
    test::pdfseitenbilder(pdf, 1, 1);
    EXPECT_EQ(übersicht(), f) << "the overview stays open";
}

// A case has one name in every annual view, sheet and export: the case list's, also where the master
// record holds another (the name typed on the master-data page and not yet read into the list).
TEST_F(Jahresuebersichttest, EinNameDesFallsInAllenJahresberichten) {
    Programmzustand& z = programm->zustand;
    z.stand.fallnamen[1] = "Liste, Zweiter";
    const auto name = [](const std::string& text) {
        return text.find("Liste, Zweiter") != std::string::npos ||
               text.find("LISTE, ZWEITER") != std::string::npos;
    };
    for (const char* icon : {"extra46", "extra48", "extra47", "extra49"}) {
        klicken(icon);
        ereignisseabarbeiten();
        Jahresübersichtfenster* f = übersicht();
        ASSERT_NE(f, nullptr) << icon;
        schritt(*f, true);
        ASSERT_EQ(f->zustand().übersichtsfall, 2);
        EXPECT_TRUE(name(f->beschriftung())) << icon << ": " << f->beschriftung();
        EXPECT_EQ(f->beschriftung().find("Zweiter Fall"), std::string::npos) << icon;
        // The printout of the view names the case the same way.
        knopfklicken(*f, "SSCommand3");
        Druckvorschau* v = programm->vorschau().vorschau();
        ASSERT_NE(v, nullptr) << icon;
        bool gefunden = false;
        for (const auto& t : v->ansicht().blatt().texte()) {
            gefunden = gefunden || name(t.text);
            EXPECT_EQ(t.text.find("Zweiter Fall"), std::string::npos) << icon << ": " << t.text;
            EXPECT_EQ(t.text.find("ZWEITER FALL"), std::string::npos) << icon << ": " << t.text;
        }
        EXPECT_TRUE(gefunden) << icon;
        v->schliessen();
        knopfklicken(*f, "SSCommand1");
    }
}

// "Drucken" in the salaries-and-cost view: both blocks of the grid as the window holds them, single
// or accumulated, go into the landscape preview and from there once to the printer.
TEST_F(Jahresuebersichttest, DruckenDerGehaelterUndDesAufwands) {
    Arbeitsstand& st = programm->zustand.stand;
    st.fallnamen[1] = "Zweiter Fall"; // as the case list reads it from the master record
    st.akteinstellungssatz.dienstherr = zeichenfeld("Stadt Musterhausen", 39);
    st.akteinstellungssatz.abrechnungsstelle = zeichenfeld("Personalamt", 40);
    klicken("extra47");
    ereignisseabarbeiten();
    Jahresübersichtfenster* f = übersicht();
    ASSERT_NE(f, nullptr);
    schritt(*f, true);
    ASSERT_EQ(f->zustand().übersichtsfall, 2);

    knopfklicken(*f, "SSCommand3");
    EXPECT_TRUE(meldungen.aufrufe.empty()) << meldungen.letztertext();
    Druckvorschau* v = programm->vorschau().vorschau();
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(v->isVisible());
    EXPECT_EQ(programm->drucker().ausrichtung(), Ausrichtung::querformat);
    const Aufzeichnungsflaeche& blatt = v->ansicht().blatt();
    ASSERT_EQ(blatt.seiten().size(), 1u);
    EXPECT_TRUE(blatt.textfinden("Stadt Musterhausen"));
    EXPECT_TRUE(blatt.textfinden("Personalamt"));
    EXPECT_TRUE(blatt.textfinden("Zweiter Fall"));
    EXPECT_TRUE(blatt.textfinden("1. Monatsgehälter des Jahres 2019 (Monate einzeln) in EURO"));
    EXPECT_TRUE(blatt.textfinden("2. Arbeitgeberaufwand 2019 (Monate einzeln) in EURO"));
    // The gross pay of case 2 as stored: January 300.001 cents; the year 12 x 3.000,00 € + 78 cents.
    // Without taxes and contributions it is also the payout, the personnel cost and the total cost:
    // block 1 gross (ending in column 73, bold) and payout (145, bold), block 2 gross (33), personnel
    // cost (89, bold) and total cost (145, bold).
    for (const char* betrag : {"3.000,01", "36.000,78"}) {
        std::multiset<std::pair<long, bool>> felder;
        for (auto& t : blatt.texte())
            if (t.text == betrag) felder.insert({std::lround(t.endezoll() * 15), t.schrift.fett});
        EXPECT_EQ(felder, (std::multiset<std::pair<long, bool>>{
                              {33, false}, {73, true}, {89, true}, {145, true}, {145, true}}))
            << betrag;
    }
    EXPECT_EQ(gitter(*f).text(5, 4), "3.000,01");
    EXPECT_EQ(gitter(*f).text(18, 4), "36.000,78");
    test::fotosichern(*v, "h35b_gehaelter_vorschau");
    v->schliessen();
    ereignisseabarbeiten();

    // Accumulated: the titles say so, December equals the year.
    knopfklicken(*f, "SSCommand4");
    const fs::path pdf = ordner / "gehaelter.pdf";
    programm->drucker().dateiausgabe(pdf.string());
    knopfklicken(*f, "SSCommand3");
    v = programm->vorschau().vorschau();
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(
        v->ansicht().blatt().textfinden("1. Monatsgehälter des Jahres 2019 (Monate akkumuliert) in EURO"));
    EXPECT_TRUE(v->ansicht().blatt().textfinden("2. Arbeitgeberaufwand 2019 (Monate akkumuliert) in EURO"));
    EXPECT_FALSE(fs::exists(pdf));
    klicken(*v->findChild<QPushButton*>("Command1"));
    ereignisseabarbeiten();
    EXPECT_TRUE(programm->drucker().gedruckt()) << meldungen.letztertext();
    EXPECT_EQ(programm->vorschau().vorschau(), nullptr);
    ASSERT_TRUE(fs::exists(pdf));
    const std::string text = test::pdftext(pdf.string());
    EXPECT_NE(text.find("(Monate akkumuliert) in EURO"), std::string::npos) << text;
    // Columns aligned: the bars of the January and the December line stand one above the other.
    const std::string januar = pdfzeile(text, "Jan ");
    const std::string dezember = pdfzeile(text, "Dez ");
    ASSERT_FALSE(januar.empty()) << text;
    ASSERT_FALSE(dezember.empty()) << text;
    const auto striche = [](const std::string& z) {
        std::vector<std::size_t> stellen;
        for (std::size_t i = z.find('|'); i != std::string::npos; i = z.find('|', i + 1))
            stellen.push_back(i);
        return stellen;
    };
    EXPECT_EQ(striche(januar).size(), 5u) << januar;
    EXPECT_EQ(striche(januar), striche(dezember)) << januar << "\n" << dezember;
    EXPECT_NE(dezember.find("36.000,78"), std::string::npos) << dezember;
    test::pdfseitenbilder(pdf, 1, 1);
}

TEST_F(Jahresuebersichttest, MonatsklickOeffnetDenMonatDesFalls) {
    Programmzustand& z = programm->zustand;
    Jahresübersichtfenster& f = öffnen();
    schritt(f, true);
    zelleklicken(f, 15, 3);
    EXPECT_EQ(übersicht(), nullptr);
    EXPECT_EQ(z.stand.fallnummer, 2);
    EXPECT_EQ(z.rechnung.zeilenauswahl[20], 2);
    EXPECT_EQ(element<ui::Textfeld>("tdbnumber1").inhalt(), "2");

    // The record loaded is case 2's March.
    const Monatssatz gespeichert = satzholen<Monatssatz>(z.dateien.monat(3), 2);
    EXPECT_EQ(z.rechnung.zeilenauswahl[4], 10);
    EXPECT_EQ(z.rechnung.zeilenauswahl[5], gespeichert.auswahlelement(5));
    // A save now writes case 2.
    fallmonatspeichern(z);
    EXPECT_EQ(satzholen<Monatssatz>(z.dateien.monat(3), 2).auswahlelement(4), 10);
    EXPECT_EQ(satzholen<Monatssatz>(z.dateien.monat(3), 1).auswahlelement(4),
              satzholen<Monatssatz>(z.dateien.monat(4), 1).auswahlelement(4));

    // The year column opens the year.
    Jahresübersichtfenster& g = öffnen();
    EXPECT_EQ(g.zustand().übersichtsfall, 2);
    zelleklicken(g, 15, 13);
    EXPECT_EQ(z.rechnung.monatsanzeige, 12);
    EXPECT_EQ(z.stand.fallnummer, 2);
}

TEST_F(Jahresuebersichttest, LageWirdGespeichertUndWiederhergestellt) {
    Programmzustand& z = programm->zustand;
    Jahresübersichtfenster& f = öffnen();
    const ui::Massstab m = f.eigenermassstab();
    // A place inside the screen: a stored place is brought back onto the screen.
    const QRect schirm = f.screen()->availableGeometry();
    f.setGeometry(schirm.x() + schirm.width() / 10, schirm.y() + schirm.height() / 10, schirm.width() / 2,
                  schirm.height() / 2);
    ereignisseabarbeiten();
    const QRect vorher = f.geometry();
    knopfklicken(f, "SSCommand1");
    ASSERT_EQ(übersicht(), nullptr);
    const Einstellungssatz s = satzholen<Einstellungssatz>(z.dateien.einstellungen(), 1);
    EXPECT_EQ(s.form3links, m.twips(vorher.x()));
    EXPECT_EQ(s.form3oben, m.twips(vorher.y()));
    EXPECT_EQ(s.form3höhe, m.twips(vorher.height()));
    EXPECT_EQ(s.form3breite, m.twips(vorher.width()));
    Jahresübersichtfenster& g = öffnen();
    EXPECT_EQ(g.geometry(), vorher);
}

// A place stored on a larger screen (wider and taller than this one, at its top edge): the window
// opens within the screen's free area, its frame and title bar included, and its grid and buttons
// follow the size it gets.
TEST_F(Jahresuebersichttest, ZuGrosseLagePasstAufDenBildschirmMitTitelleiste) {
    Arbeitsstand& st = programm->zustand.stand;
    const QRect frei = fenster().screen()->availableGeometry();
    const ui::Massstab m = ui::Massstab::bildschirm(&fenster());
    st.form3links = m.twips(frei.x());
    st.form3oben = m.twips(frei.y());
    st.form3breite = std::to_string(m.twips(frei.width() * 6 / 5));
    st.form3höhe = m.twips(frei.height() * 6 / 5);
    Jahresübersichtfenster& f = öffnen();
    ereignisseabarbeiten();
    const QRect rahmen = f.frameGeometry();
    EXPECT_TRUE(frei.contains(rahmen)) << rahmen.x() << "," << rahmen.y() << " " << rahmen.width() << "x"
                                       << rahmen.height() << " in " << frei.width() << "x" << frei.height();
    EXPECT_GE(rahmen.top(), frei.top()) << "the title bar lies on the screen";
    EXPECT_LE(f.width(), frei.width());
    // The grid fills the narrower window.
    EXPECT_LE(gitter(f).geometry().right(), f.width());
    test::fotosichern(f, "jahresuebersicht_eingepasst");
}

// Icons 47, 48 and 49 open the salaries-and-cost, employer-cost and settings views on the current
// case; stepping and the months button rebuild them; a month click opens the overview case's month.
TEST_F(Jahresuebersichttest, AndereAnsichten) {
    Programmzustand& z = programm->zustand;
    const auto dateienvorher = falldateien();
    const auto satzvorher = satzbilden(z.rechnung.aktmonatssatz);

    const auto ansicht = [&](const char* icon) -> Jahresübersichtfenster& {
        klicken(icon);
        ereignisseabarbeiten();
        Jahresübersichtfenster* f = übersicht();
        if (!f) throw std::runtime_error(std::string("keine Ansicht zu ") + icon);
        return *f;
    };
    const auto sichtbar = [](Jahresübersichtfenster& f, const char* name) {
        return f.findChild<QWidget*>(name)->isVisible();
    };

    // Employer cost (icon 48).
    Jahresübersichtfenster& ag = ansicht("extra48");
    EXPECT_EQ(ag.zustand().ansicht, 41);
    EXPECT_EQ(ag.zustand().übersichtsfall, 1);
    EXPECT_NE(ag.beschriftung().find("A R B E I T G E B E R A U F W A N D   2019 (Monate einzeln)"),
              std::string::npos)
        << ag.beschriftung();
    EXPECT_EQ(gitter(ag).zeilen(), 48);
    EXPECT_EQ(gitter(ag).text(46, 0), "G E S A M T K O S T E N");
    EXPECT_TRUE(sichtbar(ag, "SSCommand7"));
    EXPECT_TRUE(sichtbar(ag, "SSCommand4"));
    test::fotosichern(ag, "h34a_jahresuebersicht_41");
    schritt(ag, true);
    EXPECT_EQ(ag.zustand().übersichtsfall, 2);
    EXPECT_EQ(ag.beschriftung().substr(0, 12), "Zweiter Fall");
    EXPECT_EQ(gitter(ag).text(15, 1), "3.000,01");
    knopfklicken(ag, "SSCommand4");
    EXPECT_EQ(gitter(ag).text(15, 2), "6.000,03");
    EXPECT_EQ(gitter(ag).text(15, 12), gitter(ag).text(15, 13));
    EXPECT_NE(ag.beschriftung().find("(akkumuliert) in EURO"), std::string::npos);
    test::fotosichern(ag, "h34a_jahresuebersicht_41_akkumuliert");
    knopfklicken(ag, "SSCommand7");
    EXPECT_EQ(gitter(ag).text(17, 0), "Entg.Gruppe");
    test::fotosichern(ag, "h34a_jahresuebersicht_41_b");
    EXPECT_EQ(z.stand.fallnummer, 1);
    // Viewing changed no case file and not the main window's month.
    EXPECT_EQ(falldateien(), dateienvorher);
    EXPECT_EQ(satzbilden(z.rechnung.aktmonatssatz), satzvorher);
    // A click on the May column opens May of case 2.
    zelleklicken(ag, 15, 5);
    EXPECT_EQ(übersicht(), nullptr);
    EXPECT_EQ(z.stand.fallnummer, 2);
    EXPECT_EQ(z.rechnung.zeilenauswahl[20], 4);
    EXPECT_EQ(z.rechnung.zeilenauswahl[4], 10);

    // Back to case 1's December, then salaries and employer cost (icon 47).
    fenster().steuerung().fallnummergeändert("1");
    fenster().steuerung().monatklicken(11);
    ereignisseabarbeiten();
    const auto satzfall1 = satzbilden(z.rechnung.aktmonatssatz);
    auto dateien = falldateien();
    Jahresübersichtfenster& ga = ansicht("extra47");
    EXPECT_EQ(ga.zustand().ansicht, 39);
    EXPECT_EQ(ga.zustand().übersichtsfall, 1);
    EXPECT_EQ(gitter(ga).zeilen(), 41);
    EXPECT_EQ(gitter(ga).spalten(), 11);
    EXPECT_FALSE(sichtbar(ga, "SSCommand7"));
    EXPECT_NE(gitter(ga).tipptext().find("Zeile klicken."), std::string::npos);
    test::fotosichern(ga, "h34a_jahresuebersicht_39");
    schritt(ga, true);
    EXPECT_EQ(gitter(ga).text(5, 4), "3.000,01");
    EXPECT_EQ(gitter(ga).text(26, 1), "3.000,01");
    knopfklicken(ga, "SSCommand4");
    EXPECT_EQ(gitter(ga).text(6, 4), "6.000,03");
    EXPECT_EQ(gitter(ga).text(18, 4), gitter(ga).text(16, 4));
    test::fotosichern(ga, "h34a_jahresuebersicht_39_akkumuliert");
    // Rows outside the months open nothing; the March row of the cost block opens March.
    zelleklicken(ga, 20, 3);
    ASSERT_EQ(übersicht(), &ga);
    EXPECT_EQ(z.stand.fallnummer, 1);
    EXPECT_EQ(satzbilden(z.rechnung.aktmonatssatz), satzfall1);
    EXPECT_EQ(falldateien(), dateien);
    zelleklicken(ga, 28, 3);
    EXPECT_EQ(übersicht(), nullptr);
    EXPECT_EQ(z.stand.fallnummer, 2);
    EXPECT_EQ(z.rechnung.zeilenauswahl[20], 2);

    // The settings (icon 49): single months only, no export, months or middle-part button.
    dateien = falldateien();
    Jahresübersichtfenster& ek = ansicht("extra49");
    EXPECT_EQ(ek.zustand().ansicht, 42);
    EXPECT_EQ(ek.zustand().übersichtsfall, 2);
    EXPECT_EQ(ek.beschriftung(), "Zweiter Fall    -   Kontrolle der Einstellungen  2019");
    for (const char* knopf : {"SSCommand2", "SSCommand4", "SSCommand6", "SSCommand7"})
        EXPECT_FALSE(sichtbar(ek, knopf)) << knopf;
    EXPECT_TRUE(sichtbar(ek, "SSCommand3"));
    EXPECT_EQ(gitter(ek).text(4, 1), "Dienstverhältnis");
    EXPECT_EQ(gitter(ek).text(4, 2), "11");
    test::fotosichern(ek, "h34a_jahresuebersicht_42");
    schritt(ek, false);
    EXPECT_EQ(ek.zustand().übersichtsfall, 1);
    EXPECT_EQ(ek.beschriftung().find("Zweiter Fall"), std::string::npos);
    // Print opens the settings control of case 1 in the preview; the overview stays open.
    meldungen.aufrufe.clear();
    knopfklicken(ek, "SSCommand3");
    EXPECT_TRUE(meldungen.aufrufe.empty()) << meldungen.letztertext();
    ASSERT_NE(programm->vorschau().vorschau(), nullptr);
    EXPECT_EQ(programm->vorschau().vorschau()->titel(), ek.beschriftung());
    programm->vorschau().vorschau()->schliessen();
    ereignisseabarbeiten();
    ASSERT_EQ(übersicht(), &ek);
    // Column 1 (captions) opens nothing; the July column opens July of case 1.
    zelleklicken(ek, 5, 1);
    ASSERT_EQ(übersicht(), &ek);
    EXPECT_EQ(falldateien(), dateien);
    zelleklicken(ek, 5, 8);
    EXPECT_EQ(übersicht(), nullptr);
    EXPECT_EQ(z.stand.fallnummer, 1);
    EXPECT_EQ(z.rechnung.zeilenauswahl[20], 6);
}

// "Drucken" of the monthly salaries (view 40) and of the employer cost (view 41) opens the sheet of
// the case and months the window shows in the landscape preview, which prints it; export says by
// name that it is not built yet; help goes through the link router.
TEST_F(Jahresuebersichttest, DruckenOeffnetDieVorschau) {
    const auto drucken = [&](Jahresübersichtfenster& f, const char* titel, const std::string& name) {
        meldungen.aufrufe.clear();
        knopfklicken(f, "SSCommand3");
        Druckvorschau* vorschau = programm->vorschau().vorschau();
        if (!vorschau) {
            ADD_FAILURE() << "keine Vorschau: " << meldungen.letztertext();
            return std::string();
        }
        EXPECT_TRUE(meldungen.aufrufe.empty()) << meldungen.letztertext();
        EXPECT_TRUE(vorschau->isVisible());
        EXPECT_EQ(vorschau->titel(), titel);
        EXPECT_EQ(programm->drucker().ausrichtung(), Ausrichtung::querformat);
        test::fotosichern(*vorschau, name + "_vorschau");
        const std::string pdf = (ordner / (name + ".pdf")).string();
        std::filesystem::remove(pdf);
        programm->drucker().dateiausgabe(pdf);
        klicken(*vorschau->findChild<QPushButton*>("Command1"));
        ereignisseabarbeiten();
        EXPECT_TRUE(std::filesystem::exists(pdf));
        // Printing shows nothing again: the preview is gone, not reopened with an empty page.
        EXPECT_FALSE(programm->vorschau().vorschau() && programm->vorschau().vorschau()->isVisible());
        test::pdfseitenbilder(pdf);
        return test::pdftext(pdf);
    };

    // Case 2 accumulated: gross pay 3.000,00 + m cents in month m, so December holds
    // 12 x 3.000,00 + (1 + ... + 12) cents = 36.000,78.
    Jahresübersichtfenster& f = öffnen();
    schritt(f, true);
    knopfklicken(f, "SSCommand4");
    ASSERT_EQ(f.zustand().übersichtsfall, 2);
    ASSERT_FALSE(f.zustand().monateeinzeln);
    const std::string gehälter = drucken(f, "Monatsgehälter", "ansicht");
    EXPECT_NE(gehälter.find("ZWEITER FALL - Monatsgehälter"), std::string::npos) << gehälter;
    EXPECT_NE(gehälter.find("(akkumuliert) in EURO"), std::string::npos);
    EXPECT_NE(gehälter.find("36.000,78"), std::string::npos);
    EXPECT_NE(gehälter.find("Entg.Gruppe"), std::string::npos);

    klicken("extra48");
    ereignisseabarbeiten();
    ASSERT_NE(übersicht(), nullptr);
    Jahresübersichtfenster& agf = *übersicht();
    EXPECT_EQ(agf.zustand().ansicht, 41);
    if (agf.zustand().übersichtsfall != 2) schritt(agf, true);
    ASSERT_EQ(agf.zustand().übersichtsfall, 2);
    // The window keeps accumulating; back to single months.
    ASSERT_FALSE(agf.zustand().monateeinzeln);
    knopfklicken(agf, "SSCommand4");
    ASSERT_TRUE(agf.zustand().monateeinzeln);
    const std::string aufwand = drucken(agf, "Arbeitgeberaufwand", "agsicht");
    EXPECT_NE(aufwand.find("für ZWEITER FALL"), std::string::npos) << aufwand;
    EXPECT_NE(aufwand.find("(Monate einzeln) in EURO"), std::string::npos);
    EXPECT_NE(aufwand.find("3.000,12"), std::string::npos);  // December's gross pay
    EXPECT_NE(aufwand.find("36.000,78"), std::string::npos); // the year
    // pdftotext closes up the letter-spaced total.
    EXPECT_NE(aufwand.find("GESAMTKOSTEN"), std::string::npos);

    meldungen.aufrufe.clear();
    knopfklicken(agf, "SSCommand2");
    // "Daten exportieren" opens the spreadsheet export of the employer-cost view.
    EXPECT_TRUE(meldungen.aufrufe.empty()) << meldungen.letztertext();
    ASSERT_TRUE(programm->exportdialog);
    EXPECT_TRUE(programm->exportdialog->findChild<QLineEdit*>("Text1")->text().startsWith("AG_"));
    meldungen.aufrufe.clear();
    knopfklicken(agf, "SSCommand5");
    EXPECT_FALSE(meldungen.aufrufe.empty() && geöffneteseiten.empty());
}

// A batch draws the sheets by case number and mode, with no overview window open and the main window
// left on its case: the title follows the mode it is drawn with.
TEST_F(Jahresuebersichttest, SerienblattOhneFenster) {
    ASSERT_EQ(übersicht(), nullptr);
    for (const auto& [starter, einzeln, titel] :
         {std::tuple{"ansicht", false, "ZWEITER FALL - Monatsgehälter   2 0 1 9   (akkumuliert) in EURO"},
          std::tuple{"agsicht", false,
                     "A R B E I T G E B E R A U F W A N D   2 0 1 9   (akkumuliert) in EURO"},
          std::tuple{"agsicht", true,
                     "A R B E I T G E B E R A U F W A N D   2 0 1 9   (Monate einzeln) in EURO"}}) {
        const Berichtskatalog::Erstellung* erstellung = programm->berichte.finden(starter);
        ASSERT_NE(erstellung, nullptr) << starter;
        Startvorgaben v;
        v.fall = 2;
        v.monateeinzeln = einzeln;
        const auto auftrag = (*erstellung)(v);
        ASSERT_TRUE(auftrag);
        Aufzeichnungsflaeche f;
        auftrag->bericht(f);
        EXPECT_TRUE(f.textfinden(titel)) << starter;
        EXPECT_EQ(programm->zustand.stand.fallnummer, 1);
    }
    // The batch kind "annual sheets, accumulated" (6) over cases 1 and 2 finds both in the catalogue.
    const Serienplan plan = serienplanen(6, 1, 2, 1, 12, false);
    ASSERT_EQ(plan.posten.size(), 2u);
    for (const Serienposten& p : plan.posten)
        EXPECT_NE(programm->berichte.finden(serienstarter(p.berichtscode)), nullptr);
}

// Esc in the overview also ends the keyboard command mode of the main window.
TEST_F(Jahresuebersichttest, EscSetztDenTastenmodusZurueck) {
    Jahresübersichtfenster& f = öffnen();
    for (char c : std::string("A1"))
        test::tastesenden(fenster(), QChar(c).toUpper().unicode(), QString(QChar(c)));
    ASSERT_EQ(element<ui::Bezeichnung>("Tastenstand").beschriftung(), "A1");
    ASSERT_NE(fenster().befehle().tastenmodus().stufe(), 0);
    ASSERT_EQ(übersicht(), &f);
    test::tastesenden(f, Qt::Key_Escape, QStringLiteral("\x1b"));
    ereignisseabarbeiten();
    EXPECT_EQ(übersicht(), nullptr);
    EXPECT_EQ(element<ui::Bezeichnung>("Tastenstand").beschriftung(), "");
    EXPECT_EQ(fenster().befehle().tastenmodus().stufe(), 0);
}

// Maximised, stepping and the months button rebuild the grid in place: the window stays maximised,
// shown and where it is, and the grid fills it.
TEST_F(Jahresuebersichttest, MaximiertWirdAnOrtUndStelleNeuGebaut) {
    Jahresübersichtfenster& f = öffnen();
    f.showMaximized();
    ereignisseabarbeiten();
    ASSERT_TRUE(f.isMaximized());
    const QRect lage = f.geometry();
    int verborgen = 0;
    struct Wächter : QObject {
        int& zähler;
        explicit Wächter(int& z) : zähler(z) {}
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Hide) ++zähler;
            return false;
        }
    } wächter(verborgen);
    f.installEventFilter(&wächter);
    schritt(f, true);
    EXPECT_EQ(f.zustand().übersichtsfall, 2);
    EXPECT_EQ(f.raster().text(15, 1), "3.000,01");
    knopfklicken(f, "SSCommand4");
    EXPECT_EQ(f.raster().text(15, 2), "6.000,03");
    f.removeEventFilter(&wächter);
    EXPECT_EQ(verborgen, 0);
    EXPECT_TRUE(f.isVisible());
    EXPECT_TRUE(f.isMaximized());
    EXPECT_EQ(f.geometry(), lage);
    // The grid and the button bar span the maximised window.
    const ui::Gitter& g = gitter(f);
    EXPECT_EQ(g.width(), f.width());
    EXPECT_GE(g.y(), f.findChild<QWidget*>("SSCommand4")->height());
    EXPECT_LE(g.y() + g.height(), f.height());
    const QWidget* schliessen = f.findChild<QWidget*>("SSCommand1");
    EXPECT_NEAR(schliessen->x() + schliessen->width(), f.width(), 2);
    test::fotosichern(f, "h34a_jahresuebersicht_maximiert");
}

// Icon 46 while the window is open builds it again on the main window's case.
TEST_F(Jahresuebersichttest, ErneutesOeffnenBautNeu) {
    Jahresübersichtfenster& f = öffnen();
    schritt(f, true);
    ASSERT_EQ(f.zustand().übersichtsfall, 2);
    Jahresübersichtfenster& g = öffnen();
    EXPECT_EQ(&g, &f);
    EXPECT_EQ(g.zustand().übersichtsfall, 1);
    EXPECT_EQ(g.raster().text(15, 1), "0,00");
}

} // namespace
} // namespace verdanto
