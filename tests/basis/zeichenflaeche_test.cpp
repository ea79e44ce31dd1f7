#include "basis/druckerwahl.h"
#include "basis/zeichenflaecheaufzeichnung.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

using namespace verdanto;

namespace {

constexpr double zoll = twipsjezoll;
constexpr double randzoll = Seitenformat{}.rand / zoll;
// Line height of Arial 10 in twips: (1854 + 434 + 67) / 2048 em.
constexpr double arial10zeile = 2355.0 / 2048 * 10 * twipsjepunkt;

std::shared_ptr<const Schriftsammlung> schriften() {
    return std::make_shared<const Schriftsammlung>();
}

class AufzeichnungTest : public ::testing::Test {
protected:
    Aufzeichnungsflaeche f{Seitenformat{}, schriften()};
};

} // namespace

TEST_F(AufzeichnungTest, ZeilenendeSetztXAufNullUndYUmEineZeileTiefer) {
    f.scalemode(Masseinheit::zoll);
    f.currentx(1.5);
    f.currenty(2.0);
    f.textdrucken("Name: ");
    const double nachname = f.currentx();
    EXPECT_NEAR(nachname, 1.5 + f.textwidth("Name: "), 1e-12);
    EXPECT_DOUBLE_EQ(f.currenty(), 2.0);
    f.zeiledrucken("Meier");
    EXPECT_EQ(f.currentx(), 0.0);
    EXPECT_NEAR(f.currenty(), 2.0 + arial10zeile / zoll, 1e-12);
    f.zeilenende();
    EXPECT_NEAR(f.currenty(), 2.0 + 2 * arial10zeile / zoll, 1e-12);

    const auto name = f.textfinden("Name: ");
    const auto meier = f.textfinden("Meier");
    ASSERT_TRUE(name && meier);
    EXPECT_DOUBLE_EQ(name->xzoll(), 1.5);
    EXPECT_DOUBLE_EQ(name->yzoll(), 2.0);
    EXPECT_NEAR(meier->xzoll(), nachname, 1e-12);
    EXPECT_EQ(meier->y, name->y);
    EXPECT_NEAR(name->hoehe, arial10zeile, 1e-9);
    EXPECT_NEAR(f.textheight(""), arial10zeile / zoll, 1e-12);
    EXPECT_NEAR(f.textheight("a\nb"), 2 * arial10zeile / zoll, 1e-12);
}

TEST_F(AufzeichnungTest, MasseinheitWechselnVerschiebtNichts) {
    f.scalemode(Masseinheit::zoll);
    f.currentx(0.5);
    f.currenty(1.25);
    f.scalemode(Masseinheit::twip);
    EXPECT_DOUBLE_EQ(f.currentx(), 720.0);
    EXPECT_DOUBLE_EQ(f.currenty(), 1800.0);
    const double twips = f.textwidth("Summe");
    f.scalemode(Masseinheit::zoll);
    EXPECT_NEAR(f.textwidth("Summe"), twips / zoll, 1e-12);
    EXPECT_NEAR(f.seitenbreite(), 210.0 / 25.4 - 2 * randzoll, 1e-9);
    EXPECT_NEAR(f.seitenhoehe(), 297.0 / 25.4 - 2 * randzoll, 1e-9);
}

TEST_F(AufzeichnungTest, BetragRechtsbuendigAmTabulatorEndetDort) {
    f.scalemode(Masseinheit::zoll);
    const double tabulator = 6.7;
    for (const char* betrag : {"1.234,56", "-12,50", "0,00", "123.456.789,01"}) {
        for (bool fett : {false, true}) {
            f.fontbold(fett);
            f.currentx(tabulator - f.textwidth(betrag));
            f.zeiledrucken(betrag);
            const auto lauf = f.textfinden(betrag);
            ASSERT_TRUE(lauf);
            EXPECT_NEAR(lauf->endezoll(), tabulator, 0.005) << betrag;
        }
    }
}

TEST_F(AufzeichnungTest, SpalteRechnetMitDerMittlerenZeichenbreite) {
    f.scalemode(Masseinheit::zoll);
    f.fontname("Courier New");
    f.fontsize(10);
    f.currenty(1.0);
    f.spaltesetzen(34);
    EXPECT_NEAR(f.currentx(), 33.0 / 12.0, 1e-12);
    f.textdrucken("Betrag");
    const auto betrag = f.textfinden("Betrag");
    ASSERT_TRUE(betrag);
    EXPECT_NEAR(betrag->xzoll(), 33.0 / 12.0, 1e-12);
    EXPECT_NEAR(betrag->endezoll(), 39.0 / 12.0, 1e-3);

    // Column 34 is passed now: the next text for it goes to that column of the next line.
    f.spaltesetzen(34);
    f.textdrucken("Folgezeile");
    const auto folge = f.textfinden("Folgezeile");
    ASSERT_TRUE(folge);
    EXPECT_NEAR(folge->xzoll(), 33.0 / 12.0, 1e-12);
    EXPECT_NEAR(folge->y - betrag->y, betrag->hoehe, 1e-9);

    // Eight characters that end where column 50 begins leave that column on the line: the glyph
    // advance of the fixed-pitch font is a hair wider than its column.
    f.spaltesetzen(42);
    f.textdrucken("12345678");
    ASSERT_GT(f.currentx(), 49.0 / 12.0);
    const double vorher = f.currenty();
    f.spaltesetzen(50);
    EXPECT_EQ(f.currenty(), vorher);
    EXPECT_NEAR(f.currentx(), 49.0 / 12.0, 1e-12);
    f.textdrucken("x");
    f.spaltesetzen(50);
    EXPECT_NEAR(f.currenty() - vorher, betrag->hoehe / 1440, 1e-9) << "a character into the column";

    // Exactly on the column stays on the line; columns below 1 count as column 1.
    f.spaltesetzen(1);
    const double zeile = f.currenty();
    f.currentx(0);
    f.spaltesetzen(1);
    EXPECT_EQ(f.currenty(), zeile);
    f.spaltesetzen(-7);
    EXPECT_EQ(f.currentx(), 0.0);
    EXPECT_EQ(f.currenty(), zeile);
    f.spaltesetzen(std::numeric_limits<int>::max());
    EXPECT_TRUE(std::isfinite(f.currentx()));

    // Arial columns come from the fixed table, not from the text drawn.
    f.fontname("Arial");
    f.currentx(0);
    f.spaltesetzen(11);
    EXPECT_NEAR(f.currentx(), 10 * 904.0 / 2048 * 10 / 72, 1e-12);
}

TEST_F(AufzeichnungTest, LinienUndRahmenLassenDiePositionAmEndpunkt) {
    f.scalemode(Masseinheit::zoll);
    struct Fall {
        Linienform form;
        double x1, y1, x2, y2;
    };
    for (auto fall : {Fall{Linienform::strecke, 0.3, 1, 7.7, 1}, Fall{Linienform::rahmen, 0.3, 1.2, 4, 2.5},
                      Fall{Linienform::flaeche, 4, 2.5, 0.3, 1.2}}) {
        f.line(fall.x1, fall.y1, fall.x2, fall.y2, rgb(240, 240, 240), fall.form);
        EXPECT_DOUBLE_EQ(f.currentx(), fall.x2);
        EXPECT_DOUBLE_EQ(f.currenty(), fall.y2);
    }
    f.drawstyle(Linienstil::gepunktet);
    f.drawwidth(0);
    f.fillstyle(Fuellstil::voll);
    f.fillcolor(rgb(1, 2, 3));
    f.line(1, 3, 2, 3, schwarz, Linienform::strecke);
    const auto striche = f.seiten().at(0).striche();
    ASSERT_EQ(striche.size(), 4u);
    EXPECT_EQ(striche[1].form, Linienform::rahmen);
    EXPECT_DOUBLE_EQ(striche[1].x2, 4 * zoll);
    EXPECT_EQ(striche[2].farbe, rgb(240, 240, 240));
    EXPECT_EQ(striche[3].stil, Linienstil::gepunktet);
    EXPECT_EQ(striche[3].breite, 1);
    EXPECT_EQ(striche[3].fuellstil, Fuellstil::voll);
    EXPECT_EQ(striche[3].fuellfarbe, rgb(1, 2, 3));

    // Coordinates that are not numbers draw nothing and keep the position.
    f.line(std::nan(""), 1, 2, 3, schwarz, Linienform::strecke);
    f.line(1, 1, std::numeric_limits<double>::infinity(), 3, schwarz, Linienform::strecke);
    EXPECT_EQ(f.seiten().at(0).striche().size(), 4u);
    EXPECT_DOUBLE_EQ(f.currentx(), 2.0);
}

TEST_F(AufzeichnungTest, BildWirdMitSeinemKastenAufgezeichnetUndLaesstDiePosition) {
    auto bild = std::make_shared<const Bild>(Bild{3, 2, std::vector<std::uint32_t>(6, 0xFF102030)});
    f.scalemode(Masseinheit::zoll);
    f.currentx(1);
    f.currenty(2);
    f.bildzeichnen(bild, 0.5, 0.25, 6, 4);
    const auto bilder = f.seiten().at(0).bilder();
    ASSERT_EQ(bilder.size(), 1u);
    EXPECT_DOUBLE_EQ(bilder[0].x, 0.5 * zoll);
    EXPECT_DOUBLE_EQ(bilder[0].y, 0.25 * zoll);
    EXPECT_DOUBLE_EQ(bilder[0].breite, 6 * zoll);
    EXPECT_DOUBLE_EQ(bilder[0].höhe, 4 * zoll);
    EXPECT_EQ(bilder[0].bild, bild); // shared, not copied
    EXPECT_EQ(bilder[0].bild->breite, 3);
    EXPECT_EQ(bilder[0].seite, 1);
    EXPECT_DOUBLE_EQ(f.currentx(), 1.0);
    EXPECT_DOUBLE_EQ(f.currenty(), 2.0);

    // Nothing to draw: no picture, pixels that do not fit the size, an empty or unreal box.
    auto kaputt = std::make_shared<const Bild>(Bild{3, 2, std::vector<std::uint32_t>(5, 0)});
    f.bildzeichnen(nullptr, 0, 0, 1, 1);
    f.bildzeichnen(kaputt, 0, 0, 1, 1);
    f.bildzeichnen(bild, 0, 0, 0, 1);
    f.bildzeichnen(bild, 0, 0, 1, -1);
    f.bildzeichnen(bild, std::nan(""), 0, 1, 1);
    EXPECT_EQ(f.seiten().at(0).bilder().size(), 1u);
    EXPECT_EQ(f.seiten().at(0).elemente.size(), 1u);
}

TEST_F(AufzeichnungTest, UeberlaufendeZeileLandetObenAufSeiteZwei) {
    f.scalemode(Masseinheit::zoll);
    const double unten = f.seitenhoehe();
    f.currenty(unten - 2 * arial10zeile / zoll);
    f.zeiledrucken("vorletzte");
    f.zeiledrucken("letzte");
    f.currentx(2.0);
    f.zeiledrucken("zu tief");
    f.zeiledrucken("danach");

    EXPECT_EQ(f.textfinden("letzte")->seite, 1);
    const auto tief = f.textfinden("zu tief");
    ASSERT_TRUE(tief);
    EXPECT_EQ(tief->seite, 2);
    EXPECT_EQ(tief->y, 0.0);
    EXPECT_DOUBLE_EQ(tief->xzoll(), 2.0);
    EXPECT_NEAR(f.textfinden("danach")->y, arial10zeile, 1e-9);
    EXPECT_EQ(f.seitennummer(), 2);
    ASSERT_EQ(f.seiten().size(), 2u);
    EXPECT_EQ(f.texte(2).size(), 2u);

    // A line end alone below the bottom opens no page.
    for (int i = 0; i < 200; ++i)
        f.zeilenende();
    EXPECT_EQ(f.seiten().size(), 2u);
    f.dokumentbeenden();
    // On a page that holds nothing yet a text below the bottom moves to the top, no blank page.
    f.currenty(100.0);
    f.textdrucken("allein");
    EXPECT_EQ(f.seiten().size(), 1u);
    EXPECT_EQ(f.textfinden("allein")->y, 0.0);
}

TEST_F(AufzeichnungTest, NeueSeiteUndDokumentende) {
    f.textdrucken("eins");
    f.currentx(500);
    f.neueseite();
    EXPECT_EQ(f.currentx(), 0.0);
    EXPECT_EQ(f.currenty(), 0.0);
    EXPECT_EQ(f.seitennummer(), 2);
    f.textdrucken("zwei");
    f.neueseite();
    f.dokumentbeenden(); // a new page right before the end adds no blank page
    ASSERT_EQ(f.dokumente().size(), 1u);
    EXPECT_TRUE(f.dokumente()[0].beendet);
    EXPECT_EQ(f.dokumente()[0].seiten.size(), 2u);
    EXPECT_EQ(f.textfinden("zwei")->seite, 2);

    // Two new pages in a row leave a blank page between; an empty document is no document.
    f.textdrucken("a");
    f.neueseite();
    f.neueseite();
    f.textdrucken("c");
    f.dokumentbeenden();
    ASSERT_EQ(f.dokumente().size(), 2u);
    EXPECT_EQ(f.seiten().size(), 3u);
    EXPECT_TRUE(f.seiten()[1].elemente.empty());
    f.dokumentbeenden();
    f.zeilenende();
    f.dokumentbeenden();
    EXPECT_EQ(f.dokumente().size(), 2u);
}

TEST_F(AufzeichnungTest, AusrichtungBleibtFuerDenNaechstenAuftrag) {
    EXPECT_EQ(f.ausrichtung(), Ausrichtung::hochformat);
    f.ausrichtung(Ausrichtung::querformat);
    f.scalemode(Masseinheit::zoll);
    EXPECT_NEAR(f.seitenbreite(), 297.0 / 25.4 - 2 * randzoll, 1e-9);
    f.zeiledrucken("Auftrag 1");
    f.dokumentbeenden();
    f.zeiledrucken("Auftrag 2");
    f.dokumentbeenden();
    ASSERT_EQ(f.dokumente().size(), 2u);
    EXPECT_EQ(f.dokumente()[1].seiten[0].ausrichtung, Ausrichtung::querformat);
    EXPECT_NEAR(f.dokumente()[1].seiten[0].papierbreite(), 297.0 / 25.4 * zoll, 1e-6);

    // A change on a page that holds something applies from the next page on.
    f.ausrichtung(Ausrichtung::hochformat);
    f.textdrucken("quer");
    f.ausrichtung(Ausrichtung::querformat);
    EXPECT_NEAR(f.seitenhoehe(), 297.0 / 25.4 - 2 * randzoll, 1e-9);
    f.neueseite();
    f.textdrucken("hoch");
    EXPECT_EQ(f.seiten()[0].ausrichtung, Ausrichtung::hochformat);
    EXPECT_EQ(f.seiten()[1].ausrichtung, Ausrichtung::querformat);
}

TEST_F(AufzeichnungTest, UnbekannteSchriftFaelltAufArialZurueck) {
    f.fontname("Comic Sans MS");
    EXPECT_EQ(f.fontname(), "Arial");
    f.fontname("arial narrow");
    EXPECT_EQ(f.fontname(), "Arial Narrow");
    f.fontname(std::string(100000, 'x'));
    EXPECT_EQ(f.fontname(), "Arial");
    f.fontsize(12);
    f.fontbold(true);
    f.fontitalic(true);
    f.fontunderline(true);
    f.forecolor(rgb(200, 0, 0));
    f.textdrucken("Titel");
    const auto titel = f.textfinden("Titel");
    ASSERT_TRUE(titel);
    EXPECT_EQ(titel->schrift, (Schrift{"Arial", 12, true, true, true}));
    EXPECT_EQ(titel->farbe, rgb(200, 0, 0));
    f.fontstrikethru(true);
    f.textdrucken("gestrichen");
    f.fontstrikethru(false);
    f.textdrucken("wieder");
    EXPECT_TRUE(f.textfinden("gestrichen")->schrift.durchgestrichen);
    EXPECT_FALSE(f.textfinden("wieder")->schrift.durchgestrichen);
}

TEST_F(AufzeichnungTest, UnsinnigeWerteBringenNichtsDurcheinander) {
    f.currentx(100);
    f.currentx(std::nan(""));
    f.currenty(std::numeric_limits<double>::infinity());
    EXPECT_EQ(f.currentx(), 100.0);
    EXPECT_EQ(f.currenty(), 0.0);
    f.fontsize(std::nan(""));
    EXPECT_EQ(f.fontsize(), 10.0);
    f.fontsize(-4);
    EXPECT_EQ(f.fontsize(), 1.0);
    f.fontsize(1e300);
    EXPECT_EQ(f.fontsize(), 2160.0);
    f.fontsize(10);
    f.currentx(1e300);
    f.textdrucken("weit rechts");
    EXPECT_TRUE(std::isfinite(f.currentx()));
    f.currentx(0);
    f.textdrucken(std::string("a\tb\0c", 5));
    EXPECT_TRUE(f.textfinden(std::string("a b c")));
    f.textdrucken("kaputt \xC3\x28 \xFF");
    EXPECT_TRUE(f.textfindenmit("kaputt"));
    f.textdrucken("");
    EXPECT_EQ(f.texte().size(), 3u);
    // A text with line breaks prints line by line.
    f.currentx(0);
    f.currenty(5000);
    f.textdrucken("erste\r\nzweite\nletzte");
    EXPECT_EQ(f.textfinden("zweite")->y, 5000 + arial10zeile);
    EXPECT_EQ(f.textfinden("zweite")->x, 0.0);
    EXPECT_EQ(f.currenty(), 5000 + 2 * arial10zeile);
    EXPECT_NEAR(f.textwidth("kurz\nviel laengere Zeile"), f.textwidth("viel laengere Zeile"), 1e-9);
}

TEST_F(AufzeichnungTest, ClsLeertDieSeiteUndSetztDiePositionZurueck) {
    f.zeiledrucken("alt");
    f.line(0, 0, 100, 100, schwarz, Linienform::strecke);
    f.cls();
    EXPECT_EQ(f.currentx(), 0.0);
    EXPECT_EQ(f.currenty(), 0.0);
    EXPECT_TRUE(f.texte().empty());
    f.textdrucken("neu");
    ASSERT_EQ(f.seiten().size(), 1u);
    EXPECT_EQ(f.seiten()[0].elemente.size(), 1u);
}

TEST_F(AufzeichnungTest, UnbrauchbaresSeitenformatWirdA4) {
    Aufzeichnungsflaeche winzig(Seitenformat{100, 100, 10}, schriften());
    winzig.scalemode(Masseinheit::zoll);
    EXPECT_NEAR(winzig.seitenhoehe(), 297.0 / 25.4 - 2 * randzoll, 1e-9);
    Aufzeichnungsflaeche unsinn(Seitenformat{std::nan(""), 1e12, -1}, schriften());
    unsinn.scalemode(Masseinheit::zoll);
    EXPECT_NEAR(unsinn.seitenbreite(), 210.0 / 25.4 - 2 * randzoll, 1e-9);
}

TEST(Farbe, PackedWertUndKanaele) {
    struct Fall {
        std::int32_t zahl;
        Farbe farbe;
    };
    for (auto fall : {Fall{0, schwarz}, Fall{0xFFFFFF, weiss}, Fall{0xF0F0F0, rgb(240, 240, 240)},
                      Fall{0x0000FF, rgb(255, 0, 0)}, Fall{0xFF0000, rgb(0, 0, 255)}}) {
        EXPECT_EQ(Farbe::auszahl(fall.zahl), fall.farbe);
        EXPECT_EQ(fall.farbe.zahl(), fall.zahl);
    }
    EXPECT_EQ(Farbe::auszahl(static_cast<std::int32_t>(0x80000005)), rgb(5, 0, 0));
    EXPECT_EQ(rgb(-5, 300, 128), rgb(0, 255, 128));
}

TEST(SkriptDruckerwahl, AntwortetAusDerWarteschlangeSonstMitVorgabeOderStandard) {
    SkriptDruckerwahl wahl;
    EXPECT_EQ(wahl.druckerwaehlen("Büro"), std::nullopt); // nothing installed
    wahl.liste = {"Büro", "Empfang"};
    wahl.standard = "Empfang";
    wahl.antworten = {std::nullopt};
    EXPECT_EQ(wahl.druckerwaehlen("Büro"), std::nullopt); // scripted cancel
    EXPECT_EQ(wahl.druckerwaehlen("Büro"), "Büro");
    EXPECT_EQ(wahl.druckerwaehlen("weg"), "Empfang");
    EXPECT_EQ(wahl.vorgaben, (std::vector<std::string>{"Büro", "Büro", "Büro", "weg"}));
}
