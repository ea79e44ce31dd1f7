#include "basis/dienste.h"

#include <gtest/gtest.h>

using namespace verdanto;

namespace {

struct Adressfall {
    const char* adresse;
    bool erlaubt;
};

class Webadresse : public ::testing::TestWithParam<Adressfall> {};

TEST_P(Webadresse, NurHttpUndHttpsMitRechner) {
    EXPECT_EQ(webadresseerlaubt(GetParam().adresse), GetParam().erlaubt) << GetParam().adresse;
}

INSTANTIATE_TEST_SUITE_P(
    Tabelle, Webadresse,
    ::testing::Values(Adressfall{"http://example.org", true}, Adressfall{"https://example.org/a?b=c#d", true},
                      Adressfall{"HTTPS://Example.org", true}, Adressfall{"  http://example.org/  ", true},
                      Adressfall{"http://user@example.org:8080/x", true},
                      Adressfall{"http://a.org/b c", true}, Adressfall{"http://a b/c", false},
                      Adressfall{"file:///bin/sh", false}, Adressfall{"javascript:alert(1)", false},
                      Adressfall{"JavaScript:alert(1)", false}, Adressfall{"mailto:a@example.org", false},
                      Adressfall{"ftp://example.org", false}, Adressfall{"/bin/sh", false},
                      Adressfall{"C:\\Windows\\notepad.exe", false}, Adressfall{"www.example.org", false},
                      Adressfall{"http:example.org", false}, Adressfall{"http:/example.org", false},
                      Adressfall{"http://", false}, Adressfall{"http:///etc/passwd", false},
                      Adressfall{"http://user@/x", false}, Adressfall{"http://:80/x", false},
                      Adressfall{"http://a\\@b/", false}, Adressfall{"http://a.org/\nfile:///bin/sh", false},
                      Adressfall{"http://a.org/\r", false}, Adressfall{"", false}, Adressfall{"   ", false},
                      Adressfall{"https:", false}, Adressfall{" https://", false}));

TEST(Webadresse, SteuerzeichenNulInDerMitteWirdAbgelehnt) {
    std::string adresse = "http://example.org/";
    adresse += '\0';
    adresse += "x";
    EXPECT_FALSE(webadresseerlaubt(adresse));
}

TEST(SkriptWebseiten, OeffnetErlaubteUndMeldetAbgelehnte) {
    SkriptWebseiten w;
    EXPECT_TRUE(w.öffnen(" https://example.org/seite "));
    EXPECT_FALSE(w.öffnen("file:///bin/sh"));
    EXPECT_FALSE(w.öffnen("javascript:alert(1)"));
    w.browserantwort = false;
    EXPECT_FALSE(w.öffnen("http://example.org"));

    EXPECT_EQ(w.geöffnet, (std::vector<std::string>{"https://example.org/seite", "http://example.org"}));
    EXPECT_EQ(w.abgelehnt, (std::vector<std::string>{"file:///bin/sh", "javascript:alert(1)"}));
}

TEST(SkriptOrdnerwahl, AntwortenAusDerWarteschlangeDannAbbruch) {
    SkriptOrdnerwahl o;
    o.antworten = {std::string("/tmp/daten")};
    EXPECT_EQ(o.ordnerwählen("Ordner", "/home"), std::optional<std::string>("/tmp/daten"));
    EXPECT_EQ(o.ordnerwählen("Noch einmal"), std::nullopt);
    ASSERT_EQ(o.aufrufe.size(), 2u);
    EXPECT_EQ(o.aufrufe[0].titel, "Ordner");
    EXPECT_EQ(o.aufrufe[0].startordner, "/home");
}

TEST(SkriptFarbwahl, AntwortenUndVorgabenWerdenAufgezeichnet) {
    SkriptFarbwahl f;
    f.antworten = {rgbfarbe(255, 255, 0)};
    EXPECT_EQ(f.farbewählen(), std::optional<Farbe>(0x00FFFF));
    EXPECT_EQ(f.farbewählen(rgbfarbe(1, 2, 3)), std::nullopt);
    EXPECT_EQ(f.vorgaben, (std::vector<std::optional<Farbe>>{std::nullopt, 0x030201}));
}

TEST(Farbe, AnteileWieImGespeichertenFarbwert) {
    Farbe f = rgbfarbe(192, 192, 191);
    EXPECT_EQ(f, 192 + 256 * 192 + 65536 * 191);
    EXPECT_EQ(rotanteil(f), 192);
    EXPECT_EQ(grünanteil(f), 192);
    EXPECT_EQ(blauanteil(f), 191);
    EXPECT_EQ(rgbfarbe(300, -1, 0), rgbfarbe(300 & 0xFF, 0xFF, 0)); // out-of-range parts stay in their byte
}

TEST(SkriptProgrammstart, NurVorhandeneProgrammeStarten) {
    SkriptProgrammstart p;
    p.vorhanden = {"/opt/rechner"};
    EXPECT_FALSE(p.starten("/opt/fehlt"));
    EXPECT_FALSE(p.starten(""));
    EXPECT_TRUE(p.starten("/opt/rechner", {"-m"}));
    ASSERT_EQ(p.aufrufe.size(), 1u);
    EXPECT_EQ(p.aufrufe[0].argumente, std::vector<std::string>{"-m"});
}

} // namespace
