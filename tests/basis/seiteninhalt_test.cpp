#include "basis/seiteninhalt.h"
#include "basis/zeichenflaecheaufzeichnung.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <variant>
#include <vector>

using namespace verdanto;

namespace {

Textlauf lauf(std::string text, double x, const Schrift& schrift, double hoehe, Farbe farbe = schwarz) {
    Textlauf t;
    t.text = std::move(text);
    t.x = x;
    t.y = 2 * x + 0.25;
    t.breite = x / 3;
    t.hoehe = hoehe;
    t.aufstieg = hoehe * 0.8;
    t.schrift = schrift;
    t.farbe = farbe;
    t.seite = 4;
    return t;
}

void gleich(const Textlauf& a, const Textlauf& b) {
    EXPECT_EQ(a.text, b.text);
    EXPECT_EQ(a.x, b.x);
    EXPECT_EQ(a.y, b.y);
    EXPECT_EQ(a.breite, b.breite);
    EXPECT_EQ(a.hoehe, b.hoehe);
    EXPECT_EQ(a.aufstieg, b.aufstieg);
    EXPECT_EQ(a.schrift, b.schrift);
    EXPECT_EQ(a.farbe, b.farbe);
    EXPECT_EQ(a.seite, b.seite);
}

} // namespace

// Texts of several fonts interleaved, texts of every length (empty, short, longer than a string keeps
// in place, with umlauts) and lines with every pen, including values outside the named ones, come back
// exactly as they were put in and in their order.
TEST(SeiteninhaltTest, ElementeKommenUnverändertUndInReihenfolgeZurück) {
    Schrift fett;
    fett.fett = true;
    Schrift courier;
    courier.name = "Courier New";
    courier.groesse = 8.5;
    courier.unterstrichen = true;
    const std::vector<Textlauf> läufe{
        lauf("Grundentgelt", 100, Schrift{}, 230),
        lauf("BRUTTO-ENTGELT FÜR März 2019 – mit Zulagen", 1000.5, fett, 230, rgb(200, 0, 0)),
        lauf("", 3, courier, 190),
        lauf("1.533,94", 7000.125, Schrift{}, 230),
        lauf("Zusatzbeitrag zur Krankenvers. 0,90 % /2", 42, courier, 190),
        lauf("x", 5, fett, 231), // same font, other metrics: a font of its own
    };
    Strich strich;
    strich.x1 = 1;
    strich.y1 = 2.5;
    strich.x2 = -3;
    strich.y2 = 1e7;
    strich.form = Linienform::rahmen;
    strich.farbe = rgb(1, 2, 3);
    strich.stil = static_cast<Linienstil>(17);
    strich.breite = 1000;
    strich.fuellstil = static_cast<Fuellstil>(-2);
    strich.fuellfarbe = rgb(250, 251, 252);
    strich.seite = 4;
    Bildelement bild;
    bild.x = 10;
    bild.y = 20;
    bild.breite = 30;
    bild.höhe = 40;
    bild.bild = std::make_shared<const Bild>();
    bild.seite = 4;

    Seiteninhalt inhalt;
    inhalt.push_back(läufe[0]);
    inhalt.push_back(läufe[1]);
    inhalt.push_back(strich);
    inhalt.push_back(läufe[2]);
    inhalt.push_back(bild);
    for (std::size_t i = 3; i < läufe.size(); ++i)
        inhalt.push_back(läufe[i]);

    ASSERT_EQ(inhalt.size(), läufe.size() + 2);
    const auto texte = inhalt.texte();
    ASSERT_EQ(texte.size(), läufe.size());
    for (std::size_t i = 0; i < läufe.size(); ++i) {
        SCOPED_TRACE(i);
        gleich(texte[i], läufe[i]);
    }

    const Seitenelement zweites = inhalt[2];
    const auto* s = std::get_if<Strich>(&zweites);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->x1, 1);
    EXPECT_EQ(s->y1, 2.5);
    EXPECT_EQ(s->x2, -3);
    EXPECT_EQ(s->y2, 1e7);
    EXPECT_EQ(s->form, Linienform::rahmen);
    EXPECT_EQ(s->farbe, rgb(1, 2, 3));
    EXPECT_EQ(static_cast<int>(s->stil), 17);
    EXPECT_EQ(s->breite, 1000);
    EXPECT_EQ(static_cast<int>(s->fuellstil), -2);
    EXPECT_EQ(s->fuellfarbe, rgb(250, 251, 252));
    EXPECT_EQ(s->seite, 4);

    const auto bilder = inhalt.bilder();
    ASSERT_EQ(bilder.size(), 1u);
    EXPECT_EQ(bilder[0].bild, bild.bild); // shared, not copied
    EXPECT_EQ(bilder[0].höhe, 40);

    // Walking the page gives the kinds in drawing order.
    std::vector<std::size_t> arten;
    for (const auto& element : inhalt)
        arten.push_back(element.index());
    EXPECT_EQ(arten, (std::vector<std::size_t>{0, 0, 1, 0, 2, 0, 0, 0}));
}

// A copy of a page is a page of its own: drawing on the original later leaves the copy as it was.
TEST(SeiteninhaltTest, KopieBleibtWieSieWar) {
    Seiteninhalt inhalt;
    inhalt.push_back(lauf("erste", 1, Schrift{}, 230));
    const Seiteninhalt kopie = inhalt;
    inhalt.push_back(lauf("zweite", 2, Schrift{}, 230));
    ASSERT_EQ(kopie.size(), 1u);
    EXPECT_EQ(kopie.texte().at(0).text, "erste");
    EXPECT_EQ(inhalt.texte().at(1).text, "zweite");
}

// The recording surface keeps the texts of its pages in the page store: a run with control characters
// is recorded with blanks in their place, next to runs without.
TEST(SeiteninhaltTest, AufzeichnungErsetztSteuerzeichenImSeitenspeicher) {
    Aufzeichnungsflaeche f;
    f.textdrucken("A\tB");
    f.textdrucken("Ende");
    const auto texte = f.texte();
    ASSERT_EQ(texte.size(), 2u);
    EXPECT_EQ(texte[0].text, "A B");
    EXPECT_EQ(texte[1].text, "Ende");
    EXPECT_EQ(texte[1].x, texte[0].x + texte[0].breite);
}
