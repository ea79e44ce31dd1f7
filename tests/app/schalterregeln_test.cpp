#include "app/schalterregeln.h"
#include "calc/schluesselzeilen.h"

#include <gtest/gtest.h>

namespace verdanto {
namespace {

TEST(Schalterregeln, SonderregelNurImMonatUndNichtInDerGesperrtenRealebene) {
    const struct {
        int ebene, gesperrt, monatsanzeige;
        Sonderregelwahl wahl;
    } fälle[] = {
        {ebeneinfo, 0, 3, Sonderregelwahl::öffnen},     {ebenereal, 0, 3, Sonderregelwahl::öffnen},
        {ebenereal, 1, 3, Sonderregelwahl::realsperre}, {ebenereal, 1, 12, Sonderregelwahl::realsperre},
        {ebeneinfo, 1, 3, Sonderregelwahl::öffnen},     {ebeneinfo, 0, 12, Sonderregelwahl::keine},
    };
    for (const auto& f : fälle) {
        Arbeitsstand stand;
        Monatsrechnung m;
        stand.arbeitsebene = f.ebene;
        stand.akteinstellungssatz.realgesperrt = static_cast<std::int16_t>(f.gesperrt);
        m.monatsanzeige = f.monatsanzeige;
        EXPECT_EQ(sonderregelwahl(stand, m), f.wahl)
            << f.ebene << "/" << f.gesperrt << "/" << f.monatsanzeige;
    }
}

TEST(Schalterregeln, SchluesselfeldhinweisMitDemTastenpraefixDerZeile) {
    EXPECT_EQ(schlüsselpräfix(24, "25"), " i25");
    EXPECT_EQ(schlüsselpräfix(47, "26"), " i26");
    EXPECT_EQ(schlüsselpräfix(43, "45"), " i45");
    EXPECT_EQ(schlüsselhinweis(" i45"),
              " i45 Schlüsselfeld: 1. Stelle = Zahlungsart, 2. Stelle = Steuer, 3. Stelle = SV, 4. Stelle = "
              "ZVK, 4. Stelle = Pauschsteuer, 5. Stelle = AG-Aufwand.");
}

TEST(Schalterregeln, SchluesselzeilenUndIhrePlaetze) {
    Monatsrechnung m;
    m.zeilenschlüssel = {"100000", "011100", "022200", "033300", "044400"};
    const struct {
        int zeile;
        std::optional<int> slot;
        const char* schlüssel;
    } fälle[] = {{24, 40, "100000"}, {47, 41, "011100"},     {42, 42, "022200"},    {43, 43, "033300"},
                 {44, 44, "044400"}, {45, std::nullopt, ""}, {23, std::nullopt, ""}};
    for (const auto& f : fälle) {
        EXPECT_EQ(schlüsselslot(f.zeile), f.slot) << f.zeile;
        EXPECT_EQ(zeilenschlüsselvon(m, f.zeile), f.schlüssel) << f.zeile;
    }
}

TEST(Schalterregeln, BeamtengesetzDesBundesUndDerLaender) {
    EXPECT_EQ(beamtengesetzlink(3), (Linkanfrage{"015", "Inhalt"}));
    for (int land : {0, 1, 2, 4, 17})
        EXPECT_EQ(beamtengesetzlink(land), (Linkanfrage{"560", "Landesbeamtengesetze"})) << land;
}

} // namespace
} // namespace verdanto
