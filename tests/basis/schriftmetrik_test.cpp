#include "basis/schriftmetrik.h"
#include "basis/schriftmetriksammlung.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

using namespace verdanto;

namespace {

// A minimal font file: 4 glyphs of advance 500 (missing glyph), 600, 700, 700; 'A' and 'B' mapped by
// a delta segment, 'a' through the glyph array, 'b' listed there as unmapped.
class Schriftbauer {
public:
    std::vector<unsigned char> bauen() const {
        std::vector<std::pair<std::string, std::vector<unsigned char>>> tabellen{
            {"cmap", cmap()}, {"head", head()}, {"hhea", hhea()}, {"hmtx", hmtx()}, {"maxp", maxp()}};
        std::vector<unsigned char> d;
        u32(d, 0x00010000);
        u16(d, static_cast<std::uint16_t>(tabellen.size()));
        u16(d, 0), u16(d, 0), u16(d, 0);
        std::size_t anfang = 12 + 16 * tabellen.size();
        for (const auto& [name, inhalt] : tabellen) {
            d.insert(d.end(), name.begin(), name.end());
            u32(d, 0);
            u32(d, static_cast<std::uint32_t>(anfang));
            u32(d, static_cast<std::uint32_t>(inhalt.size()));
            anfang += (inhalt.size() + 3) / 4 * 4;
        }
        for (const auto& [name, inhalt] : tabellen) {
            d.insert(d.end(), inhalt.begin(), inhalt.end());
            while (d.size() % 4)
                d.push_back(0);
        }
        return d;
    }

    std::uint16_t einheiten = 1000;
    std::uint16_t metriken = 3;

private:
    static void u16(std::vector<unsigned char>& d, std::uint16_t w) {
        d.push_back(static_cast<unsigned char>(w >> 8));
        d.push_back(static_cast<unsigned char>(w));
    }
    static void u32(std::vector<unsigned char>& d, std::uint32_t w) {
        u16(d, static_cast<std::uint16_t>(w >> 16));
        u16(d, static_cast<std::uint16_t>(w));
    }
    std::vector<unsigned char> head() const {
        std::vector<unsigned char> d(54, 0);
        d[18] = static_cast<unsigned char>(einheiten >> 8);
        d[19] = static_cast<unsigned char>(einheiten);
        return d;
    }
    std::vector<unsigned char> hhea() const {
        std::vector<unsigned char> d;
        u32(d, 0x00010000);
        u16(d, 800);
        u16(d, static_cast<std::uint16_t>(-200));
        u16(d, 100);
        while (d.size() < 34)
            d.push_back(0);
        u16(d, metriken);
        return d;
    }
    static std::vector<unsigned char> maxp() {
        std::vector<unsigned char> d;
        u32(d, 0x00005000);
        u16(d, 4);
        return d;
    }
    static std::vector<unsigned char> hmtx() {
        std::vector<unsigned char> d;
        for (std::uint16_t vorschub : {500, 600, 700})
            u16(d, vorschub), u16(d, 0);
        u16(d, 0);
        return d;
    }
    static std::vector<unsigned char> cmap() {
        std::vector<unsigned char> d;
        u16(d, 0), u16(d, 1);
        u16(d, 3), u16(d, 1), u32(d, 12);
        u16(d, 4), u16(d, 0), u16(d, 0), u16(d, 6), u16(d, 0), u16(d, 0), u16(d, 0);
        for (std::uint16_t w : {66, 98, 0xFFFF})
            u16(d, w);
        u16(d, 0);
        for (std::uint16_t w : {65, 97, 0xFFFF})
            u16(d, w);
        for (std::uint16_t w : {static_cast<std::uint16_t>(1 - 65), std::uint16_t{0}, std::uint16_t{1}})
            u16(d, w);
        for (std::uint16_t w : {0, 4, 0})
            u16(d, w);
        u16(d, 3), u16(d, 0);
        return d;
    }
};

std::string liberationordner() {
    return Schriftsammlung::standardordner().front();
}

} // namespace

TEST(Schriftmetrik, LiestEineKleineSchriftdatei) {
    auto m = schriftmetriklesen(Schriftbauer{}.bauen());
    ASSERT_TRUE(m);
    EXPECT_EQ(m->einheitenjeem, 1000);
    EXPECT_EQ(m->aufstieg, 800);     // no OS/2 table: the hhea ascender
    EXPECT_EQ(m->zeilenhoehe, 1100); // 800 + 200 + 100
    const std::map<char32_t, int> erwartet{{U'A', 600}, {U'B', 700}, {U'a', 700}, {U'b', 500}, {U'z', 500}};
    for (auto [zeichen, vorschub] : erwartet)
        EXPECT_EQ(m->vorschub(zeichen), vorschub) << char(zeichen);
    EXPECT_EQ(m->textvorschub("ABab"), 600 + 700 + 700 + 500);
}

TEST(Schriftmetrik, AbgeschnitteneDatenGebenKeinErgebnisUndLesenNieDaneben) {
    const auto ganz = Schriftbauer{}.bauen();
    for (std::size_t laenge = 0; laenge < ganz.size(); ++laenge) {
        std::vector<unsigned char> teil(ganz.begin(), ganz.begin() + static_cast<long>(laenge));
        auto m = schriftmetriklesen(teil);
        // The last table ends in padding, so only a cut inside real data must fail.
        if (m) {
            EXPECT_GE(laenge, ganz.size() - 3);
        }
    }
}

TEST(Schriftmetrik, VerfaelschteBytesFuehrenNichtZumAbsturz) {
    const auto ganz = Schriftbauer{}.bauen();
    for (std::size_t i = 0; i < ganz.size(); ++i) {
        for (unsigned char wert : {0x00, 0x7F, 0xFF}) {
            auto kaputt = ganz;
            kaputt[i] = wert;
            auto m = schriftmetriklesen(kaputt);
            if (m) {
                EXPECT_GT(m->einheitenjeem, 0);
                EXPECT_GT(m->zeilenhoehe, 0);
                (void)m->textvorschub("AaBbz");
            }
        }
    }
}

TEST(Schriftmetrik, UnbrauchbareKopfwerteWerdenAbgelehnt) {
    Schriftbauer ohneeinheiten;
    ohneeinheiten.einheiten = 0;
    EXPECT_FALSE(schriftmetriklesen(ohneeinheiten.bauen()));
    Schriftbauer ohnemetriken;
    ohnemetriken.metriken = 0;
    EXPECT_FALSE(schriftmetriklesen(ohnemetriken.bauen()));
    Schriftbauer zuvielemetriken;
    zuvielemetriken.metriken = 60000;
    EXPECT_FALSE(schriftmetriklesen(zuvielemetriken.bauen()));
    EXPECT_FALSE(schriftmetriklesen({}));
    EXPECT_FALSE(schriftmetriklesen(std::vector<unsigned char>(100, 0xFF)));
    EXPECT_FALSE(schriftmetrikladen("/nicht/vorhanden.ttf"));
}

TEST(Schriftmetrik, Utf8WirdDekodiertUndFehlerWerdenErsetzt) {
    struct Fall {
        std::string eingabe;
        std::u32string erwartet;
    };
    const std::vector<Fall> faelle{
        {"Müller", U"Müller"},
        {"5 €", U"5 €"},
        {"\xC3", U"\uFFFD"},           // cut after the lead byte
        {"a\xE2\x82z", U"a\uFFFDz"},   // cut inside a three-byte sequence
        {"\xC0\xAF", U"\uFFFD"},       // overlong
        {"\xED\xA0\x80", U"\uFFFD"},   // surrogate
        {"\xFF\xFE", U"\uFFFD\uFFFD"}, // bytes that never start a sequence
        {"\xF0\x9F\x98\x80", U"\U0001F600"},
        {"", U""},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(utf8dekodieren(f.eingabe), f.erwartet) << f.eingabe;
}

TEST(Schriftmetrik, LiberationSchnitteHabenDieBreitenDerOriginalschriften) {
    Schriftsammlung schriften;
    ASSERT_TRUE(schriften.fehlendedateien().empty())
        << "fonts-liberation fehlt (scripts/setup installiert es): " << schriften.hinweis();
    struct Fall {
        Schriftschnitt schnitt;
        std::string text;
        double punkte; // advance at 2048 units per em and 1 point
    };
    const std::vector<Fall> faelle{
        {{Schriftfamilie::arial, false, false}, "A", 1366},
        {{Schriftfamilie::arial, false, false}, "0", 1139},
        {{Schriftfamilie::arial, false, false}, " ", 569},
        {{Schriftfamilie::arial, true, false}, "A", 1479},
        {{Schriftfamilie::arialnarrow, false, false}, "A", 1120},
        {{Schriftfamilie::arialnarrow, false, false}, "0", 934},
        {{Schriftfamilie::couriernew, false, false}, "iW", 2 * 1229},
        {{Schriftfamilie::couriernew, true, true}, "ä", 1229},
        {{Schriftfamilie::timesnewroman, false, false}, "A", 1479},
        {{Schriftfamilie::timesnewroman, false, false}, "0 ", 1024 + 512},
    };
    for (const auto& f : faelle) {
        EXPECT_NEAR(schriften.textbreite(f.text, f.schnitt, 2048.0), f.punkte, 1e-9)
            << schriftdateiname(f.schnitt);
    }
    struct Hoehe {
        Schriftfamilie familie;
        double aufstieg;
        double zeile;
    };
    for (auto h : std::vector<Hoehe>{{Schriftfamilie::arial, 1854, 2355},
                                     {Schriftfamilie::arialnarrow, 1888, 2350},
                                     {Schriftfamilie::couriernew, 1705, 2320},
                                     {Schriftfamilie::timesnewroman, 1825, 2355}}) {
        for (bool fett : {false, true}) {
            Schriftschnitt s{h.familie, fett, false};
            EXPECT_NEAR(schriften.aufstieg(s, 2048.0), h.aufstieg, 1e-9) << schriftdateiname(s);
            EXPECT_NEAR(schriften.zeilenhoehe(s, 2048.0), h.zeile, 1e-9) << schriftdateiname(s);
        }
    }
}

// The fixed column widths are the frequency-weighted mean of the lower-case letters and the blank of
// each face; the table must agree with the files it stands in for.
TEST(Schriftmetrik, SpaltenbreitenStimmenMitDenSchriftdateienUeberein) {
    const std::map<char, int> gewichte{
        {'a', 64}, {'b', 14}, {'c', 27}, {'d', 35}, {'e', 100}, {'f', 20}, {'g', 14}, {'h', 42}, {'i', 63},
        {'j', 3},  {'k', 6},  {'l', 35}, {'m', 20}, {'n', 56},  {'o', 56}, {'p', 17}, {'q', 4},  {'r', 49},
        {'s', 56}, {'t', 71}, {'u', 31}, {'v', 10}, {'w', 18},  {'x', 3},  {'y', 18}, {'z', 2},  {' ', 166}};
    Schriftsammlung schriften;
    for (int i = 0; i < 16; ++i) {
        Schriftschnitt s{static_cast<Schriftfamilie>(i / 4), (i & 1) != 0, (i & 2) != 0};
        ASSERT_TRUE(schriften.geladen(s)) << schriftdateiname(s);
        double summe = 0;
        for (auto [zeichen, gewicht] : gewichte)
            summe += gewicht * schriften.textbreite(std::string(1, zeichen), s, 2048.0);
        EXPECT_NEAR(durchschnittsbreite(s) * 2048.0, summe / 1000.0, 1.0) << schriftdateiname(s);
    }
}

TEST(Schriftmetrik, FehlendeSchriftdateienFallenAufDieFesteTabelleZurueck) {
    Schriftsammlung schriften({"/nicht/vorhanden"});
    EXPECT_EQ(schriften.fehlendedateien().size(), 16u);
    EXPECT_NE(schriften.hinweis().find("fonts-liberation"), std::string::npos);
    Schriftschnitt courier{Schriftfamilie::couriernew, false, false};
    EXPECT_FALSE(schriften.geladen(courier));
    EXPECT_TRUE(schriften.dateipfad(courier).empty());
    EXPECT_NEAR(schriften.textbreite("Müller", courier, 10), 6 * 6.0, 1e-9);
    EXPECT_NEAR(schriften.zeilenhoehe(courier, 10), 2320.0 * 10 / 2048, 1e-9);
    Schriftschnitt arial{};
    EXPECT_NEAR(schriften.textbreite("ab", arial, 10), 2 * 904.0 * 10 / 2048, 1e-9);
    EXPECT_GT(schriften.aufstieg(arial, 10), 0);
}

TEST(Schriftmetrik, EinBeschaedigterSchnittFaelltEinzelnZurueck) {
    namespace fs = std::filesystem;
    const fs::path ordner = fs::path(::testing::TempDir()) / "schriften_beschaedigt";
    fs::remove_all(ordner);
    fs::create_directories(ordner);
    fs::copy_file(fs::path(liberationordner()) / "LiberationSans-Regular.ttf",
                  ordner / "LiberationSans-Regular.ttf");
    std::ofstream(ordner / "LiberationSans-Bold.ttf") << "keine Schrift";

    Schriftsammlung schriften({ordner.string()});
    EXPECT_TRUE(schriften.geladen({Schriftfamilie::arial, false, false}));
    EXPECT_FALSE(schriften.geladen({Schriftfamilie::arial, true, false}));
    EXPECT_EQ(schriften.fehlendedateien().size(), 15u);
    EXPECT_NEAR(schriften.textbreite("A", {Schriftfamilie::arial, false, false}, 2048.0), 1366, 1e-9);
    EXPECT_NEAR(schriften.textbreite("A", {Schriftfamilie::arial, true, false}, 2048.0), 980, 1e-9);
    // Unusable sizes measure as zero instead of carrying NaN into a layout.
    EXPECT_EQ(schriften.textbreite("abc", {}, std::nan("")), 0.0);
    EXPECT_EQ(schriften.zeilenhoehe({}, -3), 0.0);
    fs::remove_all(ordner);
}

TEST(Schriftmetrik, SchriftnamenWerdenGefunden) {
    struct Fall {
        std::string name;
        std::optional<Schriftfamilie> familie;
    };
    const std::vector<Fall> faelle{
        {"Arial", Schriftfamilie::arial},
        {"arial narrow", Schriftfamilie::arialnarrow},
        {"  Arial   Narrow ", Schriftfamilie::arialnarrow},
        {"courier new", Schriftfamilie::couriernew},
        {"COURIER NEW", Schriftfamilie::couriernew},
        {"Times New Roman", Schriftfamilie::timesnewroman},
        {"Liberation Sans Narrow", Schriftfamilie::arialnarrow},
        {"Liberation Mono", Schriftfamilie::couriernew},
        {"Wingdings", std::nullopt},
        {"", std::nullopt},
        {"Arial\nNarrow", std::nullopt},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(schriftfamiliefinden(f.name), f.familie) << f.name;
    EXPECT_EQ(schriftfamiliename(Schriftfamilie::arialnarrow), "Arial Narrow");
    EXPECT_EQ(ersatzfamilie(Schriftfamilie::timesnewroman), "Liberation Serif");
    EXPECT_EQ(schriftdateiname({Schriftfamilie::arial, true, true}), "LiberationSans-BoldItalic.ttf");
    EXPECT_EQ(schriftdateiname({Schriftfamilie::couriernew, false, true}), "LiberationMono-Italic.ttf");
}
