// The catalogues the build generates from the text sources, read as the program reads them.

#include "basis/satzdatei.h"
#include "basis/testordner.h"
#include "tariffs/textkatalog.h"
#include "tarifhilfen.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

using namespace verdanto;
using namespace verdanto::test;

namespace {

namespace fs = std::filesystem;

const fs::path katalogordner = VERDANTO_TEXTKATALOGE;

Jahresdateien::Datei katalogöffnen(const fs::path& pfad) {
    return Satzdatei(pfad, 35, Dateimodus::nurlesen);
}

Jahresdateien::Datei katalog(int jahr) {
    return katalogöffnen(katalogordner / ("MyText" + std::to_string(jahr % 100) + ".txt"));
}

struct Stichprobe {
    int nummer;
    const char* text;
};

class Katalog2019 : public testing::TestWithParam<Stichprobe> {};

TEST_P(Katalog2019, LiefertDenTextDesSatzes) {
    const auto datei = katalog(2019);
    EXPECT_EQ(texteintrag(datei, GetParam().nummer), GetParam().text) << GetParam().nummer;
}

INSTANTIATE_TEST_SUITE_P(
    Bereiche, Katalog2019,
    testing::Values(
        // tariff areas, first, federal, eastern federal
        Stichprobe{6681, "Baden-Württemberg"}, Stichprobe{6684, "Bundesverwaltung WEST"},
        Stichprobe{6698, "Bundesverwaltung OST"},
        // employment relations
        Stichprobe{5271, "Beamte Besoldungsordnung A"}, Stichprobe{5281, "TVöD Bund"},
        Stichprobe{5297, "Geringfügig Beschäftigte"},
        // grades and pay groups
        Stichprobe{3012, "Besoldungsgruppe A 9 (geh. Dienst)"}, Stichprobe{3271, "Entgeltgruppe 15"},
        Stichprobe{3277, "Entgeltgruppe 9"}, Stichprobe{3285, "Entgeltgruppe 1"},
        // official titles and activities of line 6
        Stichprobe{231, "Inspektor"}, Stichprobe{571, "Ministerialrat"},
        Stichprobe{891, "Richter am Amtsgericht"}, Stichprobe{1831, "Referatsleiter/in"},
        // steps
        Stichprobe{3346, "Grundgehalt Stufe 3"}, Stichprobe{3196, "Entgeltstufe 1"},
        // tax table, tax classes, solidarity surcharge, church tax, religion, child benefit
        Stichprobe{3564, "Steuerklasse I / 0 KFB"}, Stichprobe{3573, "Steuerklasse II / 0,5 KFB"},
        Stichprobe{3611, "Steuerklasse V"}, Stichprobe{3612, "Steuerklasse VI"},
        Stichprobe{6702, "Steuerklasse III"}, Stichprobe{3622, "Solidaritätszuschlag 5,5 %"},
        Stichprobe{3626, "Kirchensteuer 9 %"}, Stichprobe{3544, "keine Konfession (--)"},
        Stichprobe{3617, "Kindergeld für 2 Kinder"},
        // insurers, supplementary-pension funds, payments in kind, withholdings, one-off payments
        Stichprobe{4921, "AOK Baden-Württemberg"}, Stichprobe{4939, "BARMER"},
        Stichprobe{4955, "Minijob-Zentrale (Knappschaft)"}, Stichprobe{5465, "VBL-Abr.-Verband WEST"},
        Stichprobe{4113, "Sachbezug Frühstück"}, Stichprobe{3714, "Pfändung"},
        Stichprobe{4458, "Jubiläumszuwendung"},
        // months, cost centres, the editor's category headings
        Stichprobe{4130, "BEZÜGE für MÄRZ"}, Stichprobe{5981, "DEZEMBER"},
        Stichprobe{4920, "Kostenstelle 120"}, Stichprobe{4728, "Krankenkassen"},
        // a record no list reads stays blank, as does the last one
        Stichprobe{5001, ""}, Stichprobe{8000, ""}),
    [](const auto& info) { return "Satz" + std::to_string(info.param.nummer); });

// The ranges that fill the option lists of the main window and the grade names of the pay tables:
// no entry of them may be blank in any year.
TEST(Textkataloge, ListenDesHauptfenstersHabenKeineLücken) {
    const std::pair<int, int> bereiche[] = {
        {6681, 6698}, // tariff areas
        {5271, 5308}, // employment relations
        {3001, 3021}, {3023, 3033}, {3035, 3038}, {3040, 3049}, {3051, 3056}, {3301, 3303}, // grades
        {3271, 3286}, {3181, 3190}, {1799, 1809}, {6871, 6890},                             // pay groups
        {3344, 3358}, {3196, 3202}, {4274, 4288}, {1791, 1794},                             // steps
        {3564, 3614}, {6700, 6711}, {3615, 3621}, {3622, 3624}, {3625, 3632}, {3538, 3544}, // tax
        {4921, 4955}, {5460, 5499}, {4111, 4123}, {4125, 4126}, {3712, 3735}, {4456, 4465}, // lists
        {5701, 5708}, {5983, 5998}, {4128, 4140}, {5970, 5982}, {4801, 4920}, {4791, 4793}};
    for (int jahr = 2015; jahr <= 2020; ++jahr) {
        const auto datei = katalog(jahr);
        for (const auto& [von, bis] : bereiche)
            for (int nummer = von; nummer <= bis; ++nummer)
                EXPECT_NE(texteintrag(datei, nummer), "") << jahr << ", Satz " << nummer;
    }
}

TEST(Textkataloge, JederKatalogReichtBisZumLetztenSatzDesEditors) {
    for (int jahr = 2015; jahr <= 2020; ++jahr) {
        const fs::path pfad = katalogordner / ("MyText" + std::to_string(jahr % 100) + ".txt");
        EXPECT_EQ(fs::file_size(pfad), 8000u * 35u) << pfad;
    }
}

TEST(Textkataloge, JahreUnterscheidenSichNachDenJahresquellen) {
    EXPECT_EQ(texteintrag(katalog(2016), 4939), "BARMER GEK");
    EXPECT_EQ(texteintrag(katalog(2017), 4939), "BARMER");
    EXPECT_EQ(texteintrag(katalog(2016), 5284), "TVöD Pflege KR-Tabelle (VKA)");
    EXPECT_EQ(texteintrag(katalog(2017), 5284), "TVöD Pflege P-Tabelle (VKA)");
    EXPECT_EQ(texteintrag(katalog(2016), 6681), texteintrag(katalog(2020), 6681));
}

std::string dateiinhalt(const fs::path& pfad) {
    std::ifstream ein(pfad, std::ios::binary);
    return {std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>()};
}

TEST(Textkataloge, KorrekturenStimmenMitDenKatalogen2019Und2020Überein) {
    const auto korrekturen = katalogöffnen(katalogordner / "Korrekturen.txt");
    const auto k2019 = katalog(2019);
    const auto k2020 = katalog(2020);
    for (const auto& [von, bis] : {std::pair{6819, 6838}, std::pair{7321, 7365}, std::pair{7371, 7388}}) {
        for (int nummer = von; nummer <= bis; ++nummer) {
            EXPECT_EQ(texteintrag(korrekturen, nummer), texteintrag(k2019, nummer)) << nummer;
            EXPECT_EQ(texteintrag(korrekturen, nummer), texteintrag(k2020, nummer)) << nummer;
        }
    }
    EXPECT_TRUE(texteintrag(k2019, 7321).starts_with("Ent"));
    EXPECT_TRUE(texteintrag(k2019, 7371).starts_with("Amtszulage"));
}

// The start-up compares the 2019 catalogue with the corrections; with the shipped files there is
// nothing to correct, so neither catalogue changes by a byte.
TEST(Textkataloge, StartkorrekturÄndertGelieferteKatalogeNicht) {
    Testordner ordner;
    fs::copy(katalogordner, ordner.pfad() / "Texte");
    Jahresdateisatz satz(ordner.pfad(), 2019);
    satz.stand.textkorrekturfällig = true;
    textkorrekturenübernehmen(satz.stand, satz.dateien);
    satz.dateien.allesschließen();
    for (const char* name : {"MyText19.txt", "MyText20.txt"})
        EXPECT_EQ(dateiinhalt(ordner.pfad() / "Texte" / name), dateiinhalt(katalogordner / name)) << name;
}

TEST(Textkataloge, GekürzterKatalogGibtLeereTexteStattEinesAbsturzes) {
    Testordner ordner;
    const fs::path kopie = ordner.pfad() / "MyText19.txt";
    fs::copy_file(katalogordner / "MyText19.txt", kopie);
    // Cut inside record 6683: 6682 is whole, 6683 keeps its first ten bytes (its text is shorter).
    fs::resize_file(kopie, 6682u * 35u + 10u);
    const auto datei = katalogöffnen(kopie);
    EXPECT_EQ(texteintrag(datei, 6682), "Bayern");
    EXPECT_EQ(texteintrag(datei, 6683), "Berlin");
    EXPECT_EQ(texteintrag(datei, 6684), "");
    EXPECT_EQ(texteintrag(datei, 6690), "");
    EXPECT_EQ(texteintrag(datei, 6700), "");
    EXPECT_EQ(texteintrag(datei, 8000), "");
}

TEST(Textkataloge, LeererKatalogGibtLeereTexte) {
    Testordner ordner;
    const fs::path leer = ordner.pfad() / "MyText19.txt";
    fs::copy_file(katalogordner / "MyText19.txt", leer);
    fs::resize_file(leer, 0);
    const auto datei = katalogöffnen(leer);
    EXPECT_EQ(texteintrag(datei, 1), "");
    EXPECT_EQ(texteintrag(datei, 6681), "");
}

} // namespace
