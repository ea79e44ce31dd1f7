/*
 * Tests the grid control on its cell formats, merging, hit testing, scrolling, resizing and input.
 * The fixture builds a fresh grid for each test with cells of round pixel sizes, so that expected
 * positions can be worked out by hand. Sizes go in as twips, while hit tests, clicks and colour
 * probes mostly use pixels, at 15 twips to the pixel. Drawing is checked by rendering the grid
 * into an image and reading single pixels.
 */
#include "../qtumgebung.h"
#include "platform/ui/farben.h"
#include "platform/ui/fenster.h"
#include "platform/ui/gitter.h"
#include "platform/ui/tasten.h"

using namespace verdanto;
using namespace verdanto::ui;
using namespace verdanto::test;

namespace {

constexpr Farbwert gelb = rgbfarbe(255, 255, 0);
constexpr Farbwert weiss = rgbfarbe(255, 255, 255);

// 10 rows of 20 px and 4 columns of 100 px at 96 dpi, one fixed row and column.
class Gittertest : public QtTest {
protected:
    // 6000 x 2400 twips are 400 x 160 px. The columns need exactly 400 px, but the ten rows need
    // 200, so not all rows fit; the scrolling test with the arrow keys depends on that.
    void SetUp() override {
        fenster.massstabsetzen(Massstab(96));
        gitter = new Gitter(&fenster);
        gitter->lagesetzen(0, 0, 6000, 2400);
        gitter->zeilensetzen(10);
        gitter->spaltensetzen(4);
        for (int s = 0; s < 4; ++s)
            gitter->spaltenbreitesetzen(s, 1500);
        for (int z = 0; z < 10; ++z)
            gitter->zeilenhöhesetzen(z, 300);
    }

    // grab() renders the widget without its being on the screen, so most tests never show the
    // window.
    QColor bildpunkt(int x, int y) { return gitter->grab().toImage().pixelColor(x, y); }

    // Asks for the row at each pixel height, so a single visible pixel line is enough for true. A
    // hidden or scrolled-off row is never hit.
    bool zeigtzeile(int zeile) const {
        for (int y = 0; y < gitter->height(); ++y)
            if (gitter->zeilebeipixel(y) == zeile) return true;
        return false;
    }

    Fenster fenster;
    // Owned by the window as its Qt child; the fixture does not delete it.
    Gitter* gitter = nullptr;
};

TEST_F(Gittertest, ZellfarbenSetzenLesenUndZeichnen) {
    // Untouched cells are white, those in the fixed row take the common fixed colour.
    EXPECT_EQ(gitter->zellhintergrund(1, 1), weiss);
    EXPECT_EQ(gitter->zellhintergrund(0, 1), gitter->festhintergrund());
    gitter->zellhintergrundsetzen(2, 1, gelb);
    gitter->zellschriftfarbesetzen(2, 1, rgbfarbe(255, 0, 0));
    gitter->zellfettsetzen(2, 1, true);
    gitter->zellunterstrichensetzen(2, 2, true);
    EXPECT_EQ(gitter->zellhintergrund(2, 1), gelb);
    EXPECT_EQ(gitter->zellschriftfarbe(2, 1), rgbfarbe(255, 0, 0));
    EXPECT_TRUE(gitter->zellfett(2, 1));
    EXPECT_FALSE(gitter->zellfett(2, 2));
    EXPECT_TRUE(gitter->zellunterstrichen(2, 2));
    // Cell (2,1) covers x 100..199, y 40..59.
    EXPECT_EQ(bildpunkt(110, 45), QColor(255, 255, 0));
    // The neighbour (2,2) is underlined only, so its background has to stay white.
    EXPECT_EQ(bildpunkt(210, 45), QColor(255, 255, 255));
    EXPECT_EQ(bildpunkt(50, 5), qtfarbe(gitter->festhintergrund()));
}

// Setters ignore an index outside the grid, and getters answer with a neutral value: empty text,
// the fixed background, size 0, or a span made of the very indexes asked for.
TEST_F(Gittertest, IndizesAusserhalbWerdenUebergangen) {
    gitter->textsetzen(-1, 0, "x");
    gitter->textsetzen(10, 0, "x");
    gitter->zellhintergrundsetzen(0, 4, gelb);
    gitter->zeilenhöhesetzen(99, 0);
    gitter->spaltenbreitesetzen(-3, 0);
    gitter->zeilesetzen(42);
    EXPECT_EQ(gitter->text(10, 0), "");
    EXPECT_EQ(gitter->zellhintergrund(0, 4), gitter->festhintergrund());
    EXPECT_EQ(gitter->zeilenhöhe(99), 0);
    EXPECT_EQ(gitter->spaltenbreite(-3), 0);
    EXPECT_EQ(gitter->zellspanne(-1, -1), (Zellspanne{-1, -1, -1, -1}));
    // Row 42 was refused, so the current row is still the first one below the fixed row.
    EXPECT_EQ(gitter->zeile(), 1);
    gitter->grab(); // drawing with all that must not fail either
}

// A span reads first row, first column, last row, last column. A marked row joins equal neighbours
// sideways, a marked column joins them downwards, and verbindensetzen() is the switch over both.
TEST_F(Gittertest, GleicheNachbarnVerbindenSichInMarkiertenZeilenUndSpalten) {
    gitter->verbindensetzen(true);
    gitter->zeileverbindensetzen(1, true);
    gitter->spalteverbindensetzen(2, true);
    for (auto [z, s, t] :
         std::initializer_list<std::tuple<int, int, const char*>>{{1, 0, "A"},
                                                                  {1, 1, "A"},
                                                                  {1, 2, "A"},
                                                                  {1, 3, "B"}, // fixed column 0 stays apart
                                                                  {3, 2, "x"},
                                                                  {4, 2, "x"},
                                                                  {5, 2, "x"},
                                                                  {6, 2, "y"}, // column merge
                                                                  {2, 1, "A"},
                                                                  {3, 1, "x"}, // unmarked row 2 / column 1
                                                                  {7, 2, ""},
                                                                  {8, 2, ""}}) // empty cells never merge
        gitter->textsetzen(z, s, t);

    // Both cells of a merged pair have to report the same span, whichever of them is asked.
    EXPECT_EQ(gitter->zellspanne(1, 1), (Zellspanne{1, 1, 1, 2}));
    EXPECT_EQ(gitter->zellspanne(1, 2), (Zellspanne{1, 1, 1, 2}));
    EXPECT_EQ(gitter->zellspanne(1, 0), (Zellspanne{1, 0, 1, 0}));
    EXPECT_EQ(gitter->zellspanne(1, 3), (Zellspanne{1, 3, 1, 3}));
    // Asked from the middle, the span reaches out both ways, from row 3 to row 5.
    EXPECT_EQ(gitter->zellspanne(4, 2), (Zellspanne{3, 2, 5, 2}));
    EXPECT_EQ(gitter->zellspanne(6, 2), (Zellspanne{6, 2, 6, 2}));
    EXPECT_EQ(gitter->zellspanne(3, 1),
              (Zellspanne{3, 1, 3, 1})); // (3,1) "x" beside (3,2) "x": row 3 unmarked
    EXPECT_EQ(gitter->zellspanne(7, 2), (Zellspanne{7, 2, 7, 2}));
    // Row 1 is merged horizontally; its "A" in column 2 does not join column 2 vertically.
    EXPECT_EQ(gitter->zellspanne(2, 2), (Zellspanne{2, 2, 2, 2}));

    // On the screen the merged cell has no grid line between its columns (x 199 is the
    // right edge of column 1), while the unmerged row 2 has one.
    QColor linie = qtfarbe(gitter->linienfarbe());
    // Row 1 covers y 20..39 and row 2 covers y 40..59, so the two probes differ only in the row.
    EXPECT_NE(bildpunkt(199, 22), linie);
    EXPECT_EQ(bildpunkt(199, 42), linie);

    // The marks on row 1 and column 2 are still set, yet without the main switch each cell stands
    // alone.
    gitter->verbindensetzen(false);
    EXPECT_EQ(gitter->zellspanne(1, 1), (Zellspanne{1, 1, 1, 1}));
}

TEST_F(Gittertest, ZeileAnEinerHoeheMitFestzeileVerborgenenZeilenUndRollen) {
    struct Fall {
        int y;
        int zeile;
    };
    auto prüfen = [&](std::initializer_list<Fall> fälle, const char* lage) {
        for (const Fall& f : fälle)
            EXPECT_EQ(gitter->zeilebeipixel(f.y), f.zeile) << lage << " y=" << f.y;
    };
    // Checks both sides of each edge: the first row ends at y 19 and the next starts at 20. Above
    // the grid and below the last row the answer is -1.
    prüfen({{0, 0}, {19, 0}, {20, 1}, {39, 1}, {40, 2}, {-1, -1}, {100000, -1}}, "start");
    EXPECT_EQ(gitter->zeilebei(375), 1); // twips: 25 px

    // Height 0 hides the row but keeps its number, so y 40, which was row 2 before, now belongs to
    // row 3.
    gitter->zeilenhöhesetzen(2, 0); // hidden
    EXPECT_EQ(gitter->zeilenhöhe(2), 0);
    prüfen({{39, 1}, {40, 3}, {59, 3}, {60, 4}}, "row 2 hidden");

    gitter->zeilensetzen(30);
    // Gives the added rows the 20 px of the others, so the heights below can still be worked out.
    for (int z = 10; z < 30; ++z)
        gitter->zeilenhöhesetzen(z, 300);
    // The top row is the first one below the fixed row: row 0 stays at y 0..19, row 5 takes y
    // 20..39 and row 6 follows.
    gitter->oberstezeilesetzen(5);
    EXPECT_EQ(gitter->oberstezeile(), 5);
    prüfen({{5, 0}, {25, 5}, {45, 6}}, "scrolled");
    gitter->oberstezeilesetzen(1000); // beyond the end: the last rows fill the grid
    EXPECT_LT(gitter->oberstezeile(), 29);
    EXPECT_TRUE(zeigtzeile(29));
    EXPECT_EQ(gitter->spaltebeipixel(50), 0);
    EXPECT_EQ(gitter->spaltebeipixel(150), 1);
    // 4600 twips are about 306 px, and column 3 starts at 300.
    EXPECT_EQ(gitter->spaltebei(4600), 3);
}

TEST_F(Gittertest, KlickMitZeileUndSpalte) {
    std::vector<std::pair<int, int>> klicks;
    int einfacheklicks = 0;
    gitter->beizellklick = [&](int z, int s) { klicks.emplace_back(z, s); };
    gitter->beiklick = [&] { ++einfacheklicks; };
    // x 150 lies in column 1 (100..199) and y 50 in row 2 (40..59).
    mausklick(*gitter, QPoint(150, 50)); // cell (2,1)
    EXPECT_EQ(gitter->zeile(), 2);
    EXPECT_EQ(gitter->spalte(), 1);
    mausklick(*gitter, QPoint(250, 5)); // header cell (0,2): reported, but not current
    EXPECT_EQ(gitter->zeile(), 2);
    EXPECT_EQ(gitter->spalte(), 1);
    // The right button raises neither handler, so both records stay at two clicks.
    mausklick(*gitter, QPoint(150, 50), Qt::RightButton);
    EXPECT_EQ(klicks, (std::vector<std::pair<int, int>>{{2, 1}, {0, 2}}));
    EXPECT_EQ(einfacheklicks, 2);
}

TEST_F(Gittertest, GroesseAendernBehaeltZellen) {
    gitter->textsetzen(1, 1, "bleibt");
    gitter->textsetzen(1, 3, "fällt weg");
    gitter->zellhintergrundsetzen(1, 1, gelb);
    gitter->zeilensetzen(20);
    // Dropping column 3 and adding it again must bring back an empty cell, not the old text.
    gitter->spaltensetzen(3);
    gitter->spaltensetzen(4);
    EXPECT_EQ(gitter->text(1, 1), "bleibt");
    EXPECT_EQ(gitter->zellhintergrund(1, 1), gelb);
    EXPECT_EQ(gitter->text(1, 3), "");
    // Fixed rows are cut to the number of rows, here 20, and follow when the rows shrink to 0. A
    // negative count acts as 0.
    gitter->festzeilensetzen(50);
    EXPECT_EQ(gitter->festzeilen(), 20);
    gitter->zeilensetzen(-4);
    EXPECT_EQ(gitter->zeilen(), 0);
    EXPECT_EQ(gitter->festzeilen(), 0);
    gitter->grab();
}

TEST_F(Gittertest, RiesigeGroesseWirdBegrenzt) {
    gitter->zeilensetzen(1'000'000'000);
    // Widened before multiplying, because the product of a large row count and 4 columns may not
    // fit an int.
    EXPECT_LE(static_cast<long long>(gitter->zeilen()) * gitter->spalten(), Gitter::höchstzellen);
    // The wish is cut down to the limit rather than refused, which would have left the 10 rows.
    EXPECT_GT(gitter->zeilen(), 10);
}

// Bars that a small size needed go when the grid grows to hold every cell, even when each bar alone
// would take the room the other needs.
TEST_F(Gittertest, BalkenGehenWennDieZellenPassen) {
    fenster.show();
    // 200 x 100 px for 400 x 200 px of cells, so both directions need a bar.
    gitter->lagesetzen(0, 0, 3000, 1500);
    ASSERT_TRUE(gitter->findChildren<QScrollBar*>().size() == 2);
    for (QScrollBar* b : gitter->findChildren<QScrollBar*>())
        EXPECT_FALSE(b->isHidden());
    // 4 x 100 px by 10 x 20 px of cells, a few pixels more than they need.
    gitter->lagesetzen(0, 0, 6000 + 60, 3000 + 60);
    // The grid now has 404 x 204 px, only 4 px to spare each way. A usual bar is thicker than
    // that, so deciding each bar while the other is still visible would keep both for good.
    for (QScrollBar* b : gitter->findChildren<QScrollBar*>())
        EXPECT_TRUE(b->isHidden());
    EXPECT_TRUE(zeigtzeile(9));
}

TEST_F(Gittertest, SpaltenbreiteInTwips) {
    gitter->spaltenbreitesetzen(1, 3000);
    EXPECT_EQ(gitter->spaltenbreite(1), 3000);
    // 3000 twips are 200 px, so column 1 covers x 100..299 and 299 is its last pixel.
    EXPECT_EQ(gitter->spaltebeipixel(299), 1);
    // -1 asks for the default width and reads back as that width, not as -1.
    gitter->spaltenbreitesetzen(1, -1);
    EXPECT_EQ(gitter->spaltenbreite(1), Gitter::standardspaltenbreite);
    gitter->spaltenbreitesetzen(2, 0);
    EXPECT_EQ(gitter->spaltebeipixel(100 + 63), 1); // default width 960 twips = 64 px
    EXPECT_EQ(gitter->spaltebeipixel(100 + 64), 3); // column 2 has no width
}

TEST_F(Gittertest, LeerenLoeschtTexteNichtFarben) {
    gitter->textsetzen(3, 3, "x");
    gitter->zellhintergrundsetzen(3, 3, gelb);
    gitter->leeren();
    EXPECT_EQ(gitter->text(3, 3), "");
    EXPECT_EQ(gitter->zellhintergrund(3, 3), gelb);
}

TEST_F(Gittertest, TastenErreichenDieHandlerPfeileBewegenDieZelle) {
    std::vector<int> zeichen;
    gitter->beitaste = [&](int& z) { zeichen.push_back(z); };
    tastesenden(*gitter, Qt::Key_5, QStringLiteral("5"));
    tastesenden(*gitter, Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(zeichen, (std::vector<int>{'5', taste::eingabe}));

    // The arrows start from cell (1,1), so one step down and one to the right give (2,2).
    tastesenden(*gitter, Qt::Key_Down);
    tastesenden(*gitter, Qt::Key_Right);
    EXPECT_EQ(gitter->zeile(), 2);
    EXPECT_EQ(gitter->spalte(), 2);
    tastesenden(*gitter, Qt::Key_Up);
    tastesenden(*gitter, Qt::Key_Up); // the fixed row is not a current cell
    EXPECT_EQ(gitter->zeile(), 1);

    // Key-down comes before the grid's own movement, so clearing the code keeps the current cell
    // in place.
    gitter->beitasteunten = [](int& t, int) {
        if (t == taste::runter) t = 0;
    };
    tastesenden(*gitter, Qt::Key_Down);
    EXPECT_EQ(gitter->zeile(), 1);
}

TEST_F(Gittertest, PfeilNachUntenRolltDieZeileInSicht) {
    // Eight steps lead from row 1 to row 9; the ninth has to stop at the last row.
    for (int i = 0; i < 9; ++i)
        tastesenden(*gitter, Qt::Key_Down);
    EXPECT_EQ(gitter->zeile(), 9);
    // 160 px hold the fixed row and seven more, so row 9 can be seen only if the top row has moved
    // past 1.
    EXPECT_GT(gitter->oberstezeile(), 1);
    EXPECT_TRUE(zeigtzeile(9));
}

} // namespace
