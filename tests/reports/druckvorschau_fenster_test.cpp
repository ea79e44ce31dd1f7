#include "platform/druck/druckerflaeche.h"
#include "platform/druck/druckpruefung.h"
#include "platform/druck/vorschauansicht.h"
#include "platform/ui/befehlsknopf.h"
#include "platform/ui/massstab.h"
#include "platform/ui/zahlenfeld.h"
#include "reports/preview/vorschaustarter_fenster.h"

#include <QApplication>
#include <QPrinterInfo>
#include <QPushButton>

#include <map>

#include <gtest/gtest.h>

using namespace verdanto;
using namespace verdanto::druckpruefung;

namespace {

// What a report prints: the case and the code current when it was launched.
struct Hauptfensterstand {
    std::string fall = "Meier, Anna";
    int befehlscode = 12;
};

// A sample report of two pages that captured the case at launch.
Berichtsauftrag musterbericht(const Hauptfensterstand& stand, const std::string& titel) {
    Berichtsauftrag a;
    a.titel = titel;
    a.bericht = [titel, fall = stand.fall, code = stand.befehlscode](Zeichenflaeche& f) {
        f.scalemode(Masseinheit::zoll);
        f.fontname("Arial");
        f.fontsize(14);
        f.fontbold(true);
        f.currentx(0.5);
        f.currenty(0.5);
        f.zeiledrucken(titel);
        f.fontbold(false);
        f.fontsize(10);
        f.currentx(0.5);
        f.zeiledrucken("Fall: " + fall + "   Berichtscode " + std::to_string(code));
        f.line(0.5, 1.2, 7.0, 1.2, schwarz, Linienform::strecke);
        for (int i = 1; i <= 70; ++i) {
            if (f.currenty() > f.seitenhoehe() - 0.8) f.neueseite();
            f.currentx(0.5);
            f.textdrucken("Position " + std::to_string(i));
            const std::string betrag = std::to_string(100 + i) + ",00";
            f.currentx(6.5 - f.textwidth(betrag));
            f.zeiledrucken(betrag);
        }
    };
    return a;
}

// The value of a pdfinfo line ("Pages:           2" -> "2").
std::string infowert(const std::string& info, const std::string& schlüssel) {
    const auto stelle = info.find(schlüssel);
    if (stelle == std::string::npos) return {};
    const auto anfang = info.find_first_not_of(' ', stelle + schlüssel.size());
    return info.substr(anfang, info.find('\n', anfang) - anfang);
}

void klicken(QWidget& knopf) {
    test::mausklick(knopf, knopf.rect().center());
}

class DruckvorschauTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { anwendungsicherstellen(); }
    void TearDown() override { test::ereignisseabarbeiten(); }

    std::vector<Druckvorschau*> offene() const {
        std::vector<Druckvorschau*> fenster;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = dynamic_cast<Druckvorschau*>(w); d && d->isVisible()) fenster.push_back(d);
        return fenster;
    }

    SkriptMeldungen meldungen;
    Aufzeichnungsflaeche drucker;
    QWidget hauptfenster;
    Hauptfensterstand stand;
    Vorschaustarter starter{drucker, meldungen, &hauptfenster,
                            [] {
                                return Rechteck{1500, 900, 11160, 9330};
                            },
                            [] { return 16200; }};
};

TEST_F(DruckvorschauTest, EinStartSchliesstDieVorigeVorschau) {
    starter.starten("beitragsjahr", musterbericht(stand, "Bericht A"));
    Druckvorschau* b = starter.starten("gehaltsberechnung", musterbericht(stand, "Bericht B"));
    test::ereignisseabarbeiten();
    const auto fenster = offene();
    ASSERT_EQ(fenster.size(), 1u);
    EXPECT_EQ(fenster[0], b);
    EXPECT_EQ(starter.vorschau(), b);
    EXPECT_TRUE(b->ansicht().blatt().textfinden("Bericht B"));
    EXPECT_FALSE(b->ansicht().blatt().textfinden("Bericht A"));
    // Placed and sized by B's row: the main window's left edge and top, 11500 wide, its height.
    EXPECT_EQ(b->links(), 1500);
    EXPECT_EQ(b->oben(), 900);
    EXPECT_EQ(b->breite(), 11500);
    EXPECT_EQ(b->höhe(), 9330);
    const ui::Massstab m = ui::massstabvon(*b);
    EXPECT_EQ(b->width(), m.pixel(11500));
    EXPECT_EQ(drucker.ausrichtung(), Ausrichtung::hochformat); // B is portrait
    EXPECT_EQ(b->ansicht().seitenzahl(), 2u);
    EXPECT_EQ(b->beschriftung(), "Druckvorschau – Bericht B");

    b->grab().save(QString::fromStdString(ausgabepfad("druckvorschau.png")));

    klicken(b->schliessenknopf());
    test::ereignisseabarbeiten();
    EXPECT_TRUE(offene().empty());
    EXPECT_EQ(starter.vorschau(), nullptr);
}

TEST_F(DruckvorschauTest, EinQuerformatStartDrehtDenDrucker) {
    Druckvorschau* v = starter.starten("jahreslohnsteuer", musterbericht(stand, "Jahresnachweis"));
    EXPECT_EQ(drucker.ausrichtung(), Ausrichtung::querformat);
    EXPECT_EQ(v->breite(), 16500);
    EXPECT_EQ(v->höhe(), 12000);
    v->entladen();
}

TEST_F(DruckvorschauTest, DruckenDrucktDasErfassteDokumentAuchWennSichDerFallGeaendertHat) {
    Druckerflaeche papier(meldungen);
    const std::string pdf = ausgabepfad("druckvorschau_gedruckt.pdf");
    std::filesystem::remove(pdf);
    papier.dateiausgabe(pdf);
    Vorschaustarter eigener{papier, meldungen, &hauptfenster,
                            [] {
                                return Rechteck{0, 0, 11000, 9000};
                            },
                            [] { return 16000; }};
    Druckvorschau* v = eigener.starten("beitragsjahr", musterbericht(stand, "Beitragsnachweis"));
    // Meanwhile the user picks another case and another command in the main window.
    stand.fall = "Schulz, Bernd";
    stand.befehlscode = 49;
    papier.ausrichtung(Ausrichtung::hochformat); // another report turned the printer
    klicken(*v->ansicht().druckknopf());
    test::ereignisseabarbeiten();
    EXPECT_TRUE(papier.gedruckt());
    EXPECT_EQ(eigener.vorschau(), nullptr); // printed and closed
    EXPECT_TRUE(meldungen.aufrufe.empty()) << meldungen.letztertext();
    const std::string text = pdftext(pdf);
    EXPECT_NE(text.find("Beitragsnachweis"), std::string::npos) << text;
    EXPECT_NE(text.find("Meier, Anna"), std::string::npos) << text;
    EXPECT_EQ(text.find("Schulz"), std::string::npos) << text;
    EXPECT_NE(text.find("Berichtscode 12"), std::string::npos);
    const std::string info = werkzeug("pdfinfo", {QString::fromStdString(pdf)}).value_or("");
    EXPECT_EQ(infowert(info, "Pages:"), "2") << info;
    // Landscape: the page is wider than high (A4 842 x 595 points).
    EXPECT_EQ(infowert(info, "Page size:").substr(0, 13), "842 x 595 pts") << info;
    const QImage bild = pdfbild(pdf, 1, 60);
    EXPECT_GT(bild.width(), bild.height());
    bild.save(QString::fromStdString(ausgabepfad("druckvorschau_gedruckt-1.png")));
}

TEST_F(DruckvorschauTest, OhneDruckerEineMeldungUndDieVorschauBleibt) {
    if (!QPrinterInfo::availablePrinterNames().isEmpty())
        GTEST_SKIP() << "auf diesem Rechner ist ein Drucker eingerichtet";
    Druckerflaeche papier(meldungen);
    Vorschaustarter eigener{papier, meldungen, &hauptfenster, [] { return Rechteck{}; },
                            [] { return 16000; }};
    Druckvorschau* v = eigener.starten("gehaltsberechnung", musterbericht(stand, "Gehaltsberechnung"));
    klicken(*v->ansicht().druckknopf());
    test::ereignisseabarbeiten();
    ASSERT_EQ(meldungen.aufrufe.size(), 1u);
    EXPECT_EQ(
        meldungen.letztertext(),
        "Es ist kein Drucker eingerichtet. Bitte richten Sie einen Drucker ein und drucken Sie dann erneut.");
    ASSERT_EQ(eigener.vorschau(), v); // still open and usable
    EXPECT_TRUE(v->isVisible());
    const std::string pdf = ausgabepfad("ohne_drucker.pdf");
    EXPECT_TRUE(v->ansicht().pdfspeichern(pdf));
    EXPECT_NE(pdftext(pdf).find("Gehaltsberechnung"), std::string::npos);
    klicken(v->schliessenknopf());
    test::ereignisseabarbeiten();
    EXPECT_EQ(eigener.vorschau(), nullptr);
}

// The part-time calculator's hooks, tried with a report that shows what it was given.
TEST_F(DruckvorschauTest, EingabefelderUndSchliessaktionEinesBerichts) {
    auto wochenstunden = std::make_shared<double>(0);
    int schliessen = 0;
    std::vector<double> übergeben;
    Berichtsauftrag a;
    a.titel = "Teilzeitrechner";
    a.bericht = [wochenstunden](Zeichenflaeche& f) {
        f.scalemode(Masseinheit::zoll);
        f.currentx(1);
        f.currenty(1);
        f.zeiledrucken("Wochenstunden " + std::to_string(static_cast<int>(*wochenstunden)));
    };
    a.eingaben = {{"bruch",
                   [&, wochenstunden](double wert) {
                       übergeben.push_back(wert);
                       *wochenstunden = wert;
                   }},
                  {"effektiv", [&](double wert) { übergeben.push_back(-wert); }}};
    a.beischliessen = [&] { ++schliessen; };
    Druckvorschau* v = starter.starten("gehaltsberechnung", std::move(a));
    ui::Zahlenfeld* bruch = v->eingabe("bruch");
    ASSERT_NE(bruch, nullptr);
    ASSERT_NE(v->eingabe("effektiv"), nullptr);
    EXPECT_EQ(bruch->inhalt(), "0,00000");
    EXPECT_EQ(bruch->tipptext(), "Wochenstunden");
    EXPECT_EQ(v->eingabe("andere"), nullptr);

    bruch->setFocus();
    bruch->selectAll();
    test::zeichentippen(*bruch, "19,25");
    test::tastesenden(*bruch, Qt::Key_Tab, "\t"); // any key but Enter hands nothing over
    EXPECT_TRUE(übergeben.empty());
    test::tastesenden(*bruch, Qt::Key_Return, "\r");
    ASSERT_EQ(übergeben.size(), 1u);
    EXPECT_DOUBLE_EQ(übergeben[0], 19.25);
    EXPECT_TRUE(v->ansicht().blatt().textfinden("Wochenstunden 19")); // drawn again
    test::tastesenden(*v->eingabe("effektiv"), Qt::Key_Enter, "\r");
    EXPECT_EQ(übergeben.size(), 2u);

    v->grab().save(QString::fromStdString(ausgabepfad("druckvorschau_eingaben.png")));
    klicken(v->schliessenknopf());
    test::ereignisseabarbeiten();
    EXPECT_EQ(schliessen, 1);
    EXPECT_EQ(starter.vorschau(), nullptr);
}

TEST_F(DruckvorschauTest, EinNeuerStartFuehrtDieSchliessaktionNichtAus) {
    int schliessen = 0;
    Berichtsauftrag a = musterbericht(stand, "Teilzeitrechner");
    a.beischliessen = [&] { ++schliessen; };
    starter.starten("gehaltsberechnung", std::move(a));
    starter.starten("gehaltsberechnung", musterbericht(stand, "Anderer Bericht"));
    test::ereignisseabarbeiten();
    EXPECT_EQ(schliessen, 0);
    starter.vorschau()->entladen();
}

} // namespace

namespace {

// The commands of the main window find the built reports under their launchers' names.
TEST_F(DruckvorschauTest, KatalogberichteWerdenUnterIhremStarterEingetragen) {
    Berichtskatalog katalog;
    katalog.eintragen("jahreslohnsteuer", [this] { return musterbericht(stand, "Lohnsteuernachweis"); });
    katalog.eintragen("ohnezeile", [this] { return musterbericht(stand, "ohne Startzeile"); });
    std::map<std::string, std::function<void()>> register_;
    katalogeintragen(
        katalog, [this]() -> Vorschaustarter& { return starter; },
        [&](const std::string& name, std::function<void()> start) { register_[name] = std::move(start); });
    ASSERT_EQ(register_.size(), 1u); // a report without a launcher row is not entered
    ASSERT_TRUE(register_.count("jahreslohnsteuer"));
    stand.fall = "Schulz, Bernd"; // the snapshot is taken at the launch, not at the entry
    register_["jahreslohnsteuer"]();
    ASSERT_NE(starter.vorschau(), nullptr);
    EXPECT_TRUE(starter.vorschau()->ansicht().blatt().textfindenmit("Schulz, Bernd"));
    EXPECT_EQ(starter.vorschau()->breite(), 16500);
    EXPECT_EQ(drucker.ausrichtung(), Ausrichtung::querformat);
    starter.vorschau()->entladen();
}

} // namespace
