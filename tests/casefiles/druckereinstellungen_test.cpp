// The printer set-up in the settings record: the paper in tenths of a millimetre, the margin to the
// hundredth, the orientation and a 32-character name, refused whole when the name does not fit; an
// old record (zeros there) reads as no set-up, one with the margin in tenths only as that margin.
#include "casefiles/druckereinstellungen.h"

#include "basis/satzpuffer.h"

#include <gtest/gtest.h>

namespace verdanto {
namespace {

TEST(Druckereinstellungen, SchreibenUndLesen) {
    Einstellungssatz s;
    ASSERT_TRUE(druckereinstellungschreiben(s, {"Büro-Laser", 215.9, 279.4, 4.23, Ausrichtung::querformat}));
    EXPECT_EQ(s.druckername, "Büro-Laser" + std::string(22, ' '));
    EXPECT_EQ(s.papierbreite, 2159);
    EXPECT_EQ(s.papierhöhe, 2794);
    EXPECT_EQ(s.druckrand, 42);
    EXPECT_EQ(s.druckrandhundertstel, 423);
    EXPECT_EQ(s.druckausrichtung, 2);
    const Druckereinstellung e = druckereinstellunglesen(s);
    EXPECT_EQ(e.drucker, "Büro-Laser");
    EXPECT_DOUBLE_EQ(e.papierbreite, 215.9);
    EXPECT_DOUBLE_EQ(e.papierhöhe, 279.4);
    EXPECT_DOUBLE_EQ(e.rand, 4.23); // what was chosen, not 4.2
    EXPECT_EQ(e.ausrichtung, Ausrichtung::querformat);
    // Through the record's bytes and back.
    const Einstellungssatz zurück = satzlesen<Einstellungssatz>(satzbilden(s));
    EXPECT_EQ(druckereinstellunglesen(zurück), e);
}

TEST(Druckereinstellungen, NamenDieDerSatzNichtHaelt) {
    Einstellungssatz s;
    ASSERT_TRUE(druckereinstellungschreiben(s, {"alt", 210, 297, 5}));
    const Einstellungssatz vorher = s;
    for (const std::string& name : {std::string(33, 'x'), std::string("Drucker \u2192 Flur")}) {
        const Druckereinstellung e{name, 210, 297, 5};
        const auto fehler = druckereinstellungfehler(e);
        ASSERT_TRUE(fehler.has_value()) << name;
        EXPECT_NE(fehler->find(name), std::string::npos);
        EXPECT_FALSE(druckereinstellungschreiben(s, e));
        EXPECT_TRUE(satzbilden(s) == satzbilden(vorher));
    }
    EXPECT_EQ(druckereinstellungfehler({std::string(32, 'x'), 0, 0, 0}), std::nullopt);
}

// A record of an older program holds the margin in tenths only, and anything in the fields of the
// hundredths and the orientation: the tenths count, portrait unless it says landscape.
TEST(Druckereinstellungen, AlterSatzMitRandInZehnteln) {
    struct Fall {
        std::int16_t zehntel, hundertstel, ausrichtung;
        double rand;
        Ausrichtung gelesen;
    };
    for (const Fall& f :
         {Fall{42, 0, 0, 4.2, Ausrichtung::hochformat}, Fall{42, 425, 1, 4.25, Ausrichtung::hochformat},
          Fall{42, 415, 2, 4.15, Ausrichtung::querformat}, Fall{42, 500, 7, 4.2, Ausrichtung::hochformat},
          Fall{42, -3, -1, 4.2, Ausrichtung::hochformat}, Fall{0, 423, 0, 0, Ausrichtung::hochformat}}) {
        Einstellungssatz s;
        s.druckrand = f.zehntel;
        s.druckrandhundertstel = f.hundertstel;
        s.druckausrichtung = f.ausrichtung;
        const Druckereinstellung e = druckereinstellunglesen(s);
        EXPECT_DOUBLE_EQ(e.rand, f.rand) << f.hundertstel;
        EXPECT_EQ(e.ausrichtung, f.gelesen) << f.ausrichtung;
    }
}

TEST(Druckereinstellungen, AlterSatzOhneEinrichtung) {
    Satzpuffer puffer(Einstellungssatz::satzlaenge); // zeros, as an older program left them
    const Einstellungssatz s = satzlesen<Einstellungssatz>(puffer);
    EXPECT_EQ(druckereinstellunglesen(s), Druckereinstellung{});
}

} // namespace
} // namespace verdanto
