#include "reports/costs/kostenraster.h"

#include <gtest/gtest.h>

namespace verdanto {
namespace {

// The title rows on a raster that does not have them yet: the rows grow while both title rows are
// written, and both must hold their texts (a row taken before the growth would be written after it
// moved).
TEST(Kostenraster, TitelzeilenAufLeeremRaster) {
    Kostenraster r;
    kostentitelschreiben(r);
    ASSERT_GT(r.size(), static_cast<std::size_t>(kostenrasterzeile::zweitertitel + 1));
    for (const int erste : {0, kostenrasterzeile::zweitertitel}) {
        const Kostenrasterzeile& oben = r[static_cast<std::size_t>(erste)];
        const Kostenrasterzeile& unten = r[static_cast<std::size_t>(erste + 1)];
        EXPECT_EQ(oben.art, Kostenzeilenart::titel);
        EXPECT_EQ(unten.art, Kostenzeilenart::titel);
        EXPECT_EQ(oben.texte[0], "Nr.");
        EXPECT_EQ(oben.texte[1], "Name");
        EXPECT_FALSE(oben.texte[2].empty());
    }
}

} // namespace
} // namespace verdanto
