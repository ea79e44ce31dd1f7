#include "platform/netz/eintragname.h"

#include <gtest/gtest.h>

using namespace verdanto;

namespace {

struct Namensfall {
    std::string name;
    bool zulässig;
    std::string pfad;
    bool ordner;
};

class Eintragsnamen : public ::testing::TestWithParam<Namensfall> {};

TEST_P(Eintragsnamen, WerdenGeprueftUndGeglaettet) {
    const Namensfall& fall = GetParam();
    Eintragsname ergebnis = eintragnamenprüfen(fall.name);
    EXPECT_EQ(ergebnis.zulässig, fall.zulässig) << fall.name;
    if (fall.zulässig) {
        EXPECT_EQ(ergebnis.pfad, fall.pfad) << fall.name;
        EXPECT_EQ(ergebnis.ordner, fall.ordner) << fall.name;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Tabelle, Eintragsnamen,
    ::testing::Values(
        // ordinary names
        Namensfall{"201912.ttt", true, "201912.ttt", false},
        Namensfall{"2019/12/a.ttt", true, "2019/12/a.ttt", false}, Namensfall{"unter/", true, "unter", true},
        Namensfall{"./a.ttt", true, "a.ttt", false}, Namensfall{"a//b/./c", true, "a/b/c", false},
        Namensfall{"a\\b.ttt", true, "a/b.ttt", false},
        Namensfall{"Gehälter ä.ttt", true, "Gehälter ä.ttt", false},
        Namensfall{"..a/b..", true, "..a/b..", false}, Namensfall{".versteckt", true, ".versteckt", false},
        Namensfall{"./", true, "", true},
        // climbing out of the target
        Namensfall{"../x", false, "", false}, Namensfall{"..", false, "", false},
        Namensfall{"a/../../x", false, "", false}, Namensfall{"a/..", false, "", false},
        Namensfall{"a\\..\\..\\x", false, "", false}, Namensfall{"..\\x", false, "", false},
        Namensfall{"./../x", false, "", false}, Namensfall{"a/.../x", false, "", false},
        Namensfall{"a/.. /x", false, "", false}, Namensfall{"a/. /x", false, "", false},
        // absolute paths and drive letters
        Namensfall{"/abs", false, "", false}, Namensfall{"//server/freigabe/x", false, "", false},
        Namensfall{"\\x", false, "", false}, Namensfall{"\\\\server\\x", false, "", false},
        Namensfall{"C:\\x", false, "", false}, Namensfall{"C:x", false, "", false},
        Namensfall{"c:/x", false, "", false}, Namensfall{"a/datei.ttt:strom", false, "", false},
        // nothing, or characters no file name should have
        Namensfall{"", false, "", false}, Namensfall{".", false, "", false},
        Namensfall{"a\nb", false, "", false}, Namensfall{std::string("a\x7f", 2), false, "", false},
        Namensfall{"\t/x", false, "", false}));

struct Artfall {
    std::uint8_t system;
    std::uint32_t modus; // Unix mode, stored in the upper half of the attributes
    std::uint32_t dosattribute;
    bool schrägstrich;
    Eintragsart erwartet;
};

class Eintragsarten : public ::testing::TestWithParam<Artfall> {};

TEST_P(Eintragsarten, KommenAusDenAttributen) {
    const Artfall& fall = GetParam();
    EXPECT_EQ(eintragsartbestimmen(fall.system, (fall.modus << 16) | fall.dosattribute, fall.schrägstrich),
              fall.erwartet);
}

constexpr std::uint8_t dos = 0, unix = 3, ntfs = 10, osx = 19;

INSTANTIATE_TEST_SUITE_P(
    Tabelle, Eintragsarten,
    ::testing::Values(Artfall{unix, 0100644, 0, false, Eintragsart::datei},
                      Artfall{unix, 0040755, 0x10, true, Eintragsart::ordner},
                      Artfall{unix, 0040755, 0x10, false, Eintragsart::ordner},
                      Artfall{unix, 0, 0, false, Eintragsart::datei},
                      Artfall{unix, 0, 0, true, Eintragsart::ordner},
                      Artfall{unix, 0120777, 0, false, Eintragsart::andere},
                      Artfall{osx, 0120755, 0, false, Eintragsart::andere},
                      Artfall{unix, 0020644, 0, false, Eintragsart::andere}, // character device
                      Artfall{unix, 0060644, 0, false, Eintragsart::andere}, // block device
                      Artfall{unix, 0010644, 0, false, Eintragsart::andere}, // pipe
                      Artfall{unix, 0140644, 0, false, Eintragsart::andere}, // socket
                      Artfall{dos, 0, 0x20, false, Eintragsart::datei},
                      Artfall{dos, 0, 0x10, true, Eintragsart::ordner},
                      Artfall{ntfs, 0, 0x20, false, Eintragsart::datei}));

} // namespace
