// The proposed name of an export file by view, and the names the dialog refuses.
#include "interchange/exportname.h"

#include <gtest/gtest.h>

using namespace std::chrono;

namespace verdanto {
namespace {

TEST(Exportname, VorschlagJeAnsicht) {
    struct Fall {
        int ansicht;
        int monat;
        const char* fallname;
        const char* erwartet;
    };
    const Fall fälle[] = {
        {40, 2, "Personalfall 3", "AN_MÄR_2019_Personalfall 3__am_10_12_26_um_09_05"},
        {39, 2, "Personalfall 3", "AN_AG_MÄR_2019_Personalfall 3__am_10_12_26_um_09_05"},
        {41, 0, "Personalfall 3", "AG_JAN_2019_Personalfall 3__am_10_12_26_um_09_05"},
        {205, 2, "Personalfall 3", "K_MÄR_2019_Personalfall 3__am_10_12_26_um_09_05"},
        {206, 4, "Personalfall 3", "G_MAI_2019_Personalfall 3__am_10_12_26_um_09_05"},
        {300, 9, "Personalfall 3", "Vgl_OKT_2019_Personalfall 3__am_10_12_26_um_09_05"},
        // "ATZ" has no underscore of its own.
        {199, 11, "Personalfall 3", "ATZDEZ_2019_Personalfall 3__am_10_12_26_um_09_05"},
        // No prefix for a view without a layout.
        {0, 2, "Personalfall 3", "MÄR_2019_Personalfall 3__am_10_12_26_um_09_05"},
        {42, 2, "Personalfall 3", "MÄR_2019_Personalfall 3__am_10_12_26_um_09_05"},
        // The case name as the list holds it, blank-padded.
        {205, 2, "  Müller   ", "K_MÄR_2019_Müller__am_10_12_26_um_09_05"},
    };
    for (const Fall& f : fälle)
        EXPECT_EQ(exportnamevorschlag(f.ansicht, f.monat, 2019, f.fallname, 2026y / December / 10d,
                                      hours(9) + minutes(5) + seconds(59)),
                  f.erwartet)
            << f.ansicht;
    // Early in the morning of a new year: every part in two digits.
    EXPECT_EQ(exportnamevorschlag(205, 0, 2020, "A", 2027y / January / 2d, minutes(7)),
              "K_JAN_2020_A__am_02_01_27_um_00_07");
}

TEST(Exportname, UnzulaessigeNamenWerdenAbgelehnt) {
    for (const char* schlecht : {"", "   ", ".", "..", "../x", "a/b", "/tmp/x", "a\\b", "..\\x", "a\tb", "zeile\n",
                                 "\x7f"}) {
        const auto fehler = exportnamefehler(schlecht);
        ASSERT_TRUE(fehler.has_value()) << schlecht;
        EXPECT_FALSE(fehler->empty());
    }
    EXPECT_NE(exportnamefehler("a/b")->find("„a/b“"), std::string::npos);
    for (const char* gut : {"K_MÄR_2019_Personalfall 3__am_10_12_26_um_09_05", "a.b", "..x", "Müller; Hans", "x y"})
        EXPECT_FALSE(exportnamefehler(gut).has_value()) << gut;
}

} // namespace
} // namespace verdanto
