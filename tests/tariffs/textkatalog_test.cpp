#include "tariffs/textkatalog.h"

#include "basis/testordner.h"
#include "tarifhilfen.h"

#include <gtest/gtest.h>

using namespace verdanto;
using namespace verdanto::test;

namespace {

struct Abschnittsfall {
    int nummer;
    int überschrift;
    int kategorie;
};

class Textabschnitte : public testing::TestWithParam<Abschnittsfall> {};

TEST_P(Textabschnitte, UeberschriftUndKategorie) {
    const auto& f = GetParam();
    EXPECT_EQ(textabschnittsuchen(f.nummer), (Textabschnitt{f.überschrift, f.kategorie})) << f.nummer;
}

INSTANTIATE_TEST_SUITE_P(
    Tabelle, Textabschnitte,
    testing::Values(
        Abschnittsfall{1, 3001, 0}, Abschnittsfall{10, 3001, 0}, Abschnittsfall{11, 3002, 0},
        Abschnittsfall{30, 3002, 0}, Abschnittsfall{31, 3003, 0}, Abschnittsfall{70, 3004, 0},
        Abschnittsfall{120, 3006, 0}, Abschnittsfall{530, 3021, 0}, Abschnittsfall{531, 3023, 1},
        Abschnittsfall{850, 3033, 1}, Abschnittsfall{890, 3038, 2}, Abschnittsfall{1080, 3049, 4},
        Abschnittsfall{1100, 3051, 5}, Abschnittsfall{1145, 3060, 28}, Abschnittsfall{1150, 3082, 28},
        Abschnittsfall{1295, 3069, 28}, Abschnittsfall{1366, 3094, 28}, Abschnittsfall{1570, 3110, 31},
        Abschnittsfall{1740, 3128, 33}, Abschnittsfall{1765, 4492, 50}, Abschnittsfall{1811, 1, 50},
        Abschnittsfall{1812, 4000, 21}, Abschnittsfall{1818, 4000, 20}, Abschnittsfall{1980, 3285, 10},
        Abschnittsfall{2161, 3535, 11}, Abschnittsfall{2170, 1, 11}, Abschnittsfall{2340, 3535, 12},
        Abschnittsfall{2500, 3319, 13}, Abschnittsfall{2668, 3179, 17}, Abschnittsfall{2829, 3285, 22},
        Abschnittsfall{2975, 1, 36}, Abschnittsfall{3387, 4724, 50}, Abschnittsfall{3742, 4729, 50},
        Abschnittsfall{4119, 4726, 50}, Abschnittsfall{4465, 4725, 50}, Abschnittsfall{4607, 4723, 50},
        Abschnittsfall{4807, 4727, 50}, Abschnittsfall{4955, 4728, 50}, Abschnittsfall{5339, 3276, 16},
        Abschnittsfall{5345, 3277, 16}, Abschnittsfall{5349, 3278, 16}, Abschnittsfall{5384, 3285, 16},
        Abschnittsfall{5459, 3285, 23}, Abschnittsfall{5575, 3285, 14}, Abschnittsfall{5650, 3285, 15},
        Abschnittsfall{5965, 3095, 30}, Abschnittsfall{6116, 6117, 47}, Abschnittsfall{6117, 6117, 50},
        Abschnittsfall{6135, 6117, 48}, Abschnittsfall{6500, 6117, 49}, Abschnittsfall{6670, 4426, 8},
        Abschnittsfall{6680, 1, 8}, Abschnittsfall{8000, 1, 50}, Abschnittsfall{0, 1, 50},
        Abschnittsfall{-5, 1, 50}, Abschnittsfall{8001, 1, 50}));

TEST(Textabschnitte, RegelnDeckenJedenTextGenauEinmal) {
    std::vector<int> treffer(textnummer::höchste + 1, 0);
    for (const auto& regel : textabschnittsregeln()) {
        ASSERT_LE(regel.von, regel.bis);
        for (int n = regel.von; n <= regel.bis; ++n)
            ++treffer.at(static_cast<std::size_t>(n));
    }
    for (int n = 1; n <= textnummer::höchste; ++n)
        EXPECT_EQ(treffer[static_cast<std::size_t>(n)], 1) << n;
}

TEST(Textabschnitte, UeberschriftenLiegenImKatalog) {
    for (int n = 1; n <= textnummer::höchste; ++n) {
        const auto abschnitt = textabschnittsuchen(n);
        EXPECT_GE(abschnitt.überschrift, 1) << n;
        EXPECT_LE(abschnitt.überschrift, textnummer::höchste) << n;
        EXPECT_GE(abschnitt.kategorie, 0) << n;
        EXPECT_LE(abschnitt.kategorie, 50) << n;
    }
}

class Textkatalog : public testing::Test {
protected:
    Testordner ordner;
};

TEST_F(Textkatalog, EinTextJeAbschnittUndSeineUeberschrift) {
    textdateischreiben(ordner / "Texte/MyText19.txt", textnummer::höchste);
    const Jahresdateisatz satz(ordner.pfad(), 2019);
    const auto& katalog = satz.dateien.jahrestextdatei;
    for (int n = 1; n <= textnummer::höchste; n += 37) {
        EXPECT_EQ(texteintrag(katalog, n), "R" + std::to_string(n));
        const int überschrift = textabschnittsuchen(n).überschrift;
        EXPECT_EQ(texteintrag(katalog, überschrift), "R" + std::to_string(überschrift));
    }
    EXPECT_EQ(texteintrag(katalog, textnummer::tarifbereiche + 17), "R6698");
    EXPECT_EQ(texteintrag(katalog, textnummer::dienstverhältnisse), "R5271");
}

TEST_F(Textkatalog, UmlauteAusCodepage1252) {
    textdateischreiben(ordner / "Texte/MyText19.txt", 3,
                       [](int n) { return n == 2 ? "  Zulage für Ärzte, Größe ß €  " : "x"; });
    // The bytes on file are single-byte code page 1252.
    const auto roh = Testordner::inhalt(ordner / "Texte/MyText19.txt");
    EXPECT_EQ(roh.substr(35 + 9, 3), "f\xFCr");
    const Jahresdateisatz satz(ordner.pfad(), 2019);
    EXPECT_EQ(texteintrag(satz.dateien.jahrestextdatei, 2), "Zulage für Ärzte, Größe ß €");
}

TEST_F(Textkatalog, TextHinterDemEndeIstLeer) {
    textdateischreiben(ordner / "Texte/MyText19.txt", 100);
    const Jahresdateisatz satz(ordner.pfad(), 2019);
    EXPECT_EQ(texteintrag(satz.dateien.jahrestextdatei, 100), "R100");
    EXPECT_EQ(texteintrag(satz.dateien.jahrestextdatei, 101), "");
    EXPECT_EQ(texteintrag(satz.dateien.jahrestextdatei, 6681), "");
    EXPECT_EQ(texteintrag(satz.dateien.jahrestextdatei, 0), "");
    EXPECT_EQ(texteintrag(satz.dateien.jahrestextdatei, -1), "");
}

TEST_F(Textkatalog, AbgeschnittenerLetzterSatzUndNullbytes) {
    ordner.datei("Texte/MyText19.txt", std::string("Erster Text") + std::string(24, '\0') + "Halb");
    const Jahresdateisatz satz(ordner.pfad(), 2019);
    EXPECT_EQ(texteintrag(satz.dateien.jahrestextdatei, 1), "Erster Text");
    EXPECT_EQ(texteintrag(satz.dateien.jahrestextdatei, 2), "Halb");
}

TEST_F(Textkatalog, FehlenderKatalogIstLeerUndWirdNichtAngelegt) {
    const Jahresdateisatz satz(ordner.pfad(), 2019);
    EXPECT_EQ(texteintrag(satz.dateien.jahrestextdatei, 3382), "");
    EXPECT_FALSE(std::filesystem::exists(ordner / "Texte/MyText19.txt"));
}

} // namespace
