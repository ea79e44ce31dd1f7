/*
 * Checks the conversion between twips, 1440 to the inch, and pixels, and then the geometry that
 * windows and controls derive from it. The controls keep the twips they were given and work out
 * their pixels again when the scale or the window changes. Rounding therefore never adds up, and
 * the program reads back exactly what it set. The geometry tests use a small window whose nested
 * controls are placed in twips, and compare the resulting pixel rectangles.
 */
#include "platform/ui/befehlsknopf.h"
#include "platform/ui/fenster.h"
#include "platform/ui/massstab.h"
#include "platform/ui/tafel.h"
#include "platform/ui/textfeld.h"
#include "../qtumgebung.h"

#include <QHBoxLayout>

#include <cmath>
#include <limits>

using namespace verdanto::ui;
using verdanto::test::QtTest;

namespace {

struct Umrechnung {
    double dpi;
    int twips;
    int pixel;
};

// Pixels are twips * dpi / 1440, rounded to the nearest: at 96 dpi 7 twips are 0.47 px and give 0,
// 8 are 0.53 and give 1. A half goes up, as 255 twips at 144 dpi are 25.5 px and give 26.
TEST(Massstab, TwipsZuPixeln) {
    const Umrechnung fälle[] = {{96, 1440, 96},   {96, 15, 1},     {96, 7, 0},       {96, 8, 1},
                                {96, 1000, 67},   {96, -300, -20}, {144, 1440, 144}, {144, 10, 1},
                                {144, 1000, 100}, {144, 255, 26},  {120, 1440, 120}, {96, 0, 0}};
    for (auto [dpi, twips, pixel] : fälle)
        EXPECT_EQ(Massstab(dpi).pixel(twips), pixel) << twips << " twips at " << dpi;
}

TEST(Massstab, PixelZurueckInTwips) {
    EXPECT_EQ(Massstab(96).twips(1), 15);
    EXPECT_EQ(Massstab(144).twips(1), 10);
    // 1000 twips give 67 px, but 67 px give 1005 twips. The way back is not exact, so a control
    // must not recover its twips from its pixels.
    EXPECT_EQ(Massstab(96).twips(67), 1005);
}

TEST(Massstab, UnbrauchbareAufloesungZaehltAls96) {
    // Zero, negative, NaN and infinite values would spoil each later division or product, so 96
    // takes their place.
    for (double dpi : {0.0, -72.0, std::nan(""), std::numeric_limits<double>::infinity()})
        EXPECT_EQ(Massstab(dpi).dpi(), 96.0) << dpi;
}

TEST(Massstab, RiesigeWerteLaufenNichtUeber) {
    Massstab m(144);
    // 2147483647 * 144 / 1440 is 214748364.7. The product has to be formed in a wider type than
    // int.
    EXPECT_EQ(m.pixel(std::numeric_limits<int>::max()), 214748365);
    // Ten twips to the pixel would go past the int range; the result must be limited and not wrap
    // to a negative number.
    EXPECT_GT(m.twips(std::numeric_limits<int>::max()), 0);
}

TEST(Massstab, AneinanderstossendeRechteckeBleibenOhneLuecke) {
    Massstab m(96);
    // 1000 twips = 66.67 px: rounding the sizes would leave a gap, rounding the edges does not.
    QRect links = m.rechteck(100, 0, 1000, 300);
    // The shared edge at 1100 twips is 73.33 px and becomes 73 for both. The left rectangle runs
    // from 7 to 73 and is 66 px wide, although 1000 twips alone would give 67.
    QRect rechts = m.rechteck(1100, 0, 1000, 300);
    // Uses x() + width() because QRect::right() is one pixel less.
    EXPECT_EQ(links.x() + links.width(), rechts.x());
    EXPECT_EQ(m.rechteck(0, 0, -50, -1).size(), QSize(0, 0));
}

class Fenstergeometrie : public QtTest {};

// A small window built from twips, as the pages place their controls.
struct Probefenster {
    // Declared first, since the initialisers below pass it on as the parent. It owns the controls,
    // directly or through the panel.
    Fenster fenster;
    Tafel* tafel = new Tafel(&fenster);
    Befehlsknopf* knopf = new Befehlsknopf(tafel); // inside the panel: relative to it
    Textfeld* feld = new Textfeld(&fenster);

    explicit Probefenster(double dpi) {
        fenster.massstabsetzen(Massstab(dpi));
        fenster.lagesetzen(1440, 720, 7200, 4320);
        tafel->lagesetzen(150, 300, 3000, 1500);
        knopf->lagesetzen(100, 100, 1200, 450);
        feld->lagesetzen(3300, 300, 1440, 360);
    }
};

TEST_F(Fenstergeometrie, SteuerelementeAus96Und144Dpi) {
    struct Fall {
        double dpi;
        QRect fenster, tafel, knopf, feld;
    };
    for (const Fall& fall :
         {Fall{96, {96, 48, 480, 288}, {10, 20, 200, 100}, {7, 7, 80, 30}, {220, 20, 96, 24}},
          Fall{144, {144, 72, 720, 432}, {15, 30, 300, 150}, {10, 10, 120, 45}, {330, 30, 144, 36}}}) {
        Probefenster p(fall.dpi);
        EXPECT_EQ(QRect(p.fenster.pos(), p.fenster.size()), fall.fenster) << fall.dpi;
        EXPECT_EQ(p.tafel->geometry(), fall.tafel) << fall.dpi;
        EXPECT_EQ(p.knopf->geometry(), fall.knopf) << fall.dpi;
        // 100 twips are drawn at 7 px, which would convert back to 105, so the 100 read here comes
        // from the stored value.
        EXPECT_EQ(p.feld->geometry(), fall.feld) << fall.dpi;
        // The program reads back what it set, whatever the resolution.
        EXPECT_EQ(p.knopf->links(), 100);
        EXPECT_EQ(p.knopf->breite(), 1200);
        EXPECT_EQ(p.feld->oben(), 300);
        EXPECT_EQ(p.fenster.höhe(), 4320);
    }
}

TEST_F(Fenstergeometrie, NeuerMassstabLegtAllesNeuAus) {
    Probefenster p(96);
    // One call on the window has to reach the button too, which is only a grandchild.
    p.fenster.massstabsetzen(Massstab(144));
    EXPECT_EQ(p.knopf->geometry(), QRect(10, 10, 120, 45));
    EXPECT_EQ(p.feld->geometry(), QRect(330, 30, 144, 36));
    EXPECT_EQ(p.fenster.size(), QSize(720, 432));
}

TEST_F(Fenstergeometrie, EinzelneKantenUndUngueltigeGroessen) {
    Probefenster p(96);
    p.feld->linkssetzen(0);
    p.feld->breitesetzen(-500); // no negative size
    EXPECT_EQ(p.feld->links(), 0);
    EXPECT_EQ(p.feld->breite(), 0);
    EXPECT_EQ(p.feld->oben(), 300);
    // The edges not set here keep their values: 300 twips from the top are 20 px and 360 twips of
    // height are 24.
    EXPECT_EQ(p.feld->geometry(), QRect(0, 20, 0, 24));
    // Top plus height would overflow an int, and the result must also stay within the largest size
    // Qt accepts.
    p.feld->höhesetzen(std::numeric_limits<int>::max());
    EXPECT_LE(p.feld->height(), QWIDGETSIZE_MAX);
}

// The field never gets twips of its own, so its width is worked out from the pixels of the layout,
// at 15 twips each.
TEST_F(Fenstergeometrie, OhneGesetzteTwipsGiltWasDasLayoutVorgibt) {
    Fenster fenster;
    fenster.massstabsetzen(Massstab(96));
    auto* anordnung = new QHBoxLayout(&fenster);
    anordnung->setContentsMargins(0, 0, 0, 0);
    auto* feld = new Textfeld;
    anordnung->addWidget(feld);
    fenster.resize(300, 40);
    // Showing the window makes the layout assign its sizes; before that the field has no
    // meaningful width.
    fenster.show();
    EXPECT_EQ(feld->breite(), feld->width() * 15);
    EXPECT_EQ(feld->links(), 0);
}

TEST_F(Fenstergeometrie, ElementOhneFensterNimmtDenBildschirm) {
    Tafel tafel;
    tafel.lagesetzen(0, 0, 1440, 1440);
    int dpi = static_cast<int>(std::lround(Massstab::bildschirm().dpi()));
    // 1440 twips are one inch, so the width in pixels equals the screen's dpi.
    EXPECT_EQ(tafel.width(), dpi);
}

TEST_F(Fenstergeometrie, UmgehaengtesElementNimmtDenMassstabDesNeuenFensters) {
    Fenster a;
    a.massstabsetzen(Massstab(96));
    Fenster b;
    b.massstabsetzen(Massstab(144));
    auto* tafel = new Tafel(&a);
    tafel->lagesetzen(0, 0, 1440, 720);
    EXPECT_EQ(tafel->size(), QSize(96, 48));
    // The new parent alone triggers the new layout: the same 1440 x 720 twips go from 96 x 48 to
    // 144 x 72 px.
    tafel->setParent(&b);
    EXPECT_EQ(tafel->size(), QSize(144, 72));
}

} // namespace
