// Line 9: the general post allowance.

#include "nachschlagtest.h"

using namespace verdanto;
using namespace verdanto::test;

namespace {

constexpr std::int32_t eingabe = 4444;
constexpr std::int32_t vorher = 9999;

struct Stellenfall {
    const char* name;
    int bereich, r, g, s, option;
    std::int32_t zw9;
    int manuell = 0;
    std::int32_t ew9 = eingabe;
};

class Stellenzulage : public Nachschlagtest, public testing::WithParamInterface<Stellenfall> {};

TEST_P(Stellenzulage, ZeileNeunNachBereichUndOption) {
    const auto& f = GetParam();
    fall(f.bereich, f.r, f.g, f.s);
    Z(9, f.option);
    EW(9, eingabe);
    ZW(9, vorher);
    nachschlagen();
    EXPECT_EQ(ZW(9), f.zw9);
    EXPECT_EQ(EW(9), f.ew9);
    EXPECT_EQ(stand.stellenzulagemanuell, f.manuell);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, Stellenzulage,
    testing::Values(Stellenfall{"Bereich3Option0Spalte25", 3, 0, 2, 2, 0, tw(1323, 25)},
                    Stellenfall{"Bereich17Option1AlsEingabe", 17, 0, 2, 2, 1, eingabe, 1},
                    Stellenfall{"Bereich3Option2AlsEingabe", 3, 1, 2, 2, 2, eingabe, 1},
                    Stellenfall{"Bereich3Option3Keine", 3, 0, 2, 2, 3, 0, 0, 0},
                    Stellenfall{"Bereich0Option0Spalte25", 0, 0, 2, 2, 0, tw(3, 25)},
                    Stellenfall{"Bereich0Option1BisStufe13Spalte14", 0, 0, 2, 13, 1, tw(3, 14)},
                    Stellenfall{"Bereich0Option1Stufe14Unveraendert", 0, 0, 2, 14, 1, vorher},
                    Stellenfall{"Bereich0Option1RichterNull", 0, 4, 2, 2, 1, 0},
                    Stellenfall{"Bereich0Option2AlsEingabeOhneMarke", 0, 0, 2, 2, 2, eingabe},
                    Stellenfall{"Bereich0Option3Keine", 0, 2, 2, 2, 3, 0, 0, 0},
                    Stellenfall{"Bereich0Option4Unveraendert", 0, 0, 2, 2, 4, vorher},
                    Stellenfall{"Bereich1Gruppe3Option1Spalte25", 1, 0, 3, 2, 1, tw(444, 25)},
                    Stellenfall{"Bereich1Gruppe4Option1Spalte14", 1, 0, 4, 2, 1, tw(445, 14)},
                    Stellenfall{"Bereich1BTabelleGruppe3Option1Spalte14", 1, 1, 3, 2, 1, tw(440 + 26, 14)},
                    Stellenfall{"Bereich14AOption0", 14, 0, 2, 2, 0, tw(6163, 25)},
                    Stellenfall{"Bereich14ROption0Null", 14, 4, 2, 2, 0, 0},
                    Stellenfall{"Bereich14ROption2Unveraendert", 14, 4, 2, 2, 2, vorher},
                    Stellenfall{"UnbekannterBereichUnveraendert", 18, 0, 2, 2, 0, vorher},
                    Stellenfall{"UnbekannterBereichOption3Keine", 18, 0, 2, 2, 3, 0, 0, 0},
                    Stellenfall{"AuszubildendeAlsEingabe", 0, 20, 2, 2, 0, eingabe},
                    Stellenfall{"VerkehrAlsEingabe", 0, 23, 2, 2, 5, eingabe},
                    Stellenfall{"BundUnveraendert", 0, 10, 2, 2, 0, vorher},
                    Stellenfall{"AokUnveraendert", 0, 6, 2, 2, 0, vorher}),
    [](const testing::TestParamInfo<Stellenfall>& info) { return std::string(info.param.name); });

} // namespace
