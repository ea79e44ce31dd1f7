#include "basis/dienste.h"

#include <gtest/gtest.h>

using namespace verdanto;

namespace {

struct Adressfall {
    const char* adresse;
    bool erlaubt;
};

TEST(Webadresse, NurHttpUndHttpsMitRechner) {
    const Adressfall fälle[] = {{"http://example.org", true},
                                {"https://example.org/a?b=c#d", true},
                                {"HTTPS://Example.org", true},
                                {"  http://example.org/  ", true},
                                {"http://user@example.org:8080/x", true},
                                {"http://a.org/b c", true},
                                {"http://a b/c", false},
                                {"file:///bin/sh", false},
                                {"javascript:alert(1)", false},
                                {"JavaScript:alert(1)", false},
                                {"mailto:a@example.org", false},
                                {"ftp://example.org", false},
                                {"/bin/sh", false},
                                {"C:\\Windows\\notepad.exe", false},
                                {"www.example.org", false},
                                {"http:example.org", false},
                                {"http:/example.org", false},
                                {"http://", false},
                                {"http:///etc/passwd", false},
                                {"http://user@/x", false},
                                {"http://:80/x", false},
                                {"http://a\\@b/", false},
                                {"http://a.org/\nfile:///bin/sh", false},
                                {"http://a.org/\r", false},
                                {"", false},
                                {"   ", false},
                                {"https:", false},
                                {" https://", false}};
    for (const auto& [adresse, erlaubt] : fälle)
        EXPECT_EQ(webadresseerlaubt(adresse), erlaubt) << adresse;
}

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
    EXPECT_EQ(f.farbewählen(), std::optional<Farbwert>(0x00FFFF));
    EXPECT_EQ(f.farbewählen(rgbfarbe(1, 2, 3)), std::nullopt);
    EXPECT_EQ(f.vorgaben, (std::vector<std::optional<Farbwert>>{std::nullopt, 0x030201}));
}

TEST(Farbwert, AnteileWieImGespeichertenFarbwert) {
    Farbwert f = rgbfarbe(192, 192, 191);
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
