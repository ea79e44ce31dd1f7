// Where a window with its frame goes on the screens: made to fit, or, for a window whose controls
// stand where they were drawn, kept where it lies on the screen whole, else first made shorter by
// its empty margin and only then moved by the least that brings it onto the screen.

#include "basis/fensterplatz.h"

#include <gtest/gtest.h>

namespace verdanto {
namespace {

TEST(Fensterplatz, OhneVerkleinernGanzAufDenSchirmUmDasWenigste) {
    const std::vector<Rechteck> schirme{{0, 0, 1024, 768}};
    struct Fall {
        Rechteck vorher;
        Fensterinhalt inhalt;
        Rechteck nachher;
    };
    const Fall fälle[] = {
        {{300, 200, 600, 400}, {}, {300, 200, 600, 400}},              // on the screen whole: stays
        {{100, -30, 800, 600}, {}, {100, 0, 800, 600}},                // the title bar above the top edge
        {{4, 644, 697, 331}, {}, {4, 437, 697, 331}},                  // opened low below another window
        {{4, 644, 697, 320}, {697, 320}, {4, 448, 697, 320}},          // no empty margin: moved only
        {{900, 100, 300, 200}, {}, {724, 100, 300, 200}},              // beyond the right edge
        {{396, 139, 342, 728}, {342, 440}, {396, 139, 342, 629}},      // level with a line, empty below
        {{396, 139, 342, 728}, {342, 728}, {396, 40, 342, 728}},       // its controls reach to its edge
        {{396, 139, 342, 728}, {342, 660}, {396, 139 - 31, 342, 660}}, // shorter, then moved
        {{0, 0, 1028, 748}, {1000, 748}, {0, 0, 1024, 748}},           // a few empty pixels too wide
        {{-50, 100, 2000, 1000}, {}, {0, 0, 2000, 1000}},              // larger than the screen
        {{1700, 950, 400, 300}, {}, {624, 468, 400, 300}},             // its corner beyond the edges
    };
    for (const Fall& f : fälle) {
        EXPECT_EQ(fensterplatzieren(f.vorher, schirme, false, f.inhalt), f.nachher)
            << f.vorher.links << "," << f.vorher.oben << " " << f.vorher.breite << "x" << f.vorher.höhe;
    }
    // Made to fit, the same windows lie on the screen whole.
    for (const Fall& f : fälle) {
        const Rechteck r = fensterplatzieren(f.vorher, schirme);
        EXPECT_TRUE(r.links >= 0 && r.oben >= 0 && r.rechts() <= 1024 && r.unten() <= 768) << f.vorher.links;
    }
}

} // namespace
} // namespace verdanto
