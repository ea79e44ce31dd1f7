#include "tariffs/stellenzulagenliste.h"

#include "basis/testordner.h"
#include "basis/textfeld.h"
#include "tarifhilfen.h"

#include <gtest/gtest.h>

using namespace verdanto;
using namespace verdanto::test;

namespace {

constexpr const char* alt = "alt";

struct Listenfall {
    const char* name;
    int bereich, r, g, s, jahr, m;
    std::array<const char*, 7> erwartet;
};

class Stellenzulagenlisten : public testing::TestWithParam<Listenfall> {
protected:
    Testordner ordner;
};

TEST_P(Stellenzulagenlisten, EintraegeNachVerhaeltnisBereichUndJahr) {
    const auto& f = GetParam();
    textdateischreiben(ordner / ("Texte/MyText" + std::to_string(f.jahr % 100) + ".txt"), 8000);
    const Jahresdateisatz satz(ordner.pfad(), f.jahr);
    std::array<std::int16_t, 56> z{};
    z[2] = static_cast<std::int16_t>(f.bereich);
    z[4] = static_cast<std::int16_t>(f.r);
    z[5] = static_cast<std::int16_t>(f.g);
    z[7] = static_cast<std::int16_t>(f.s);
    z[20] = static_cast<std::int16_t>(f.m);
    Stellenzulagenliste liste;
    liste.fill(alt);
    stellenzulagenlistefüllen(liste, z, f.jahr, satz.dateien.jahrestextdatei);
    for (std::size_t i = 0; i < liste.size(); ++i)
        EXPECT_EQ(liste[i], f.erwartet[i]) << i;
}

const std::array<const char*, 7> tarif{
    "Individuelle Erhöh. d. Entgeltstufe", "Individuelle Endstufenerhöhung",
    "Erhöhung der Entgeltstufe lt. Eing.", "Strukturausgleich",
    "Strukturausgleich lt. Eingabe",       "§ 17,4 TVöD soweit nicht in Zeile 8",
    "Fixe Entgeltstufenerhöh.lt.Eing."};

std::array<const char*, 7> mit(std::array<const char*, 7> liste, std::size_t i, const char* text) {
    liste[i] = text;
    return liste;
}

const std::array<const char*, 7> katalog{"R3382", "R3383", "R3384", alt, alt, alt, alt};
const std::array<const char*, 7> stellenzulage3{"Allg.Stellenzul. (in Zeile 8 enth.)",
                                                "Mehrbetrag (wg.bish.Leistungsstufe)",
                                                "Ergänzung des Grundgehalts lt. Eing", // 35 characters kept
                                                "Keine Allgemeine Stellenzulage",
                                                alt,
                                                alt,
                                                alt};

INSTANTIATE_TEST_SUITE_P(
    Faelle, Stellenzulagenlisten,
    testing::Values(
        Listenfall{"Gemeinden", 0, 12, 0, 0, 2019, 0, tarif},
        Listenfall{"LaenderNennenTvL", 0, 11, 0, 0, 2019, 0,
                   mit(tarif, 5, "§ 17,4 TV-L soweit nicht in Zeile 8")},
        Listenfall{"BeamteBAusKatalog", 0, 1, 0, 0, 2019, 0,
                   mit(katalog, 3, "Keine Allgemeine Stellenzulage")},
        Listenfall{"Bereich10Ab2011",
                   10,
                   0,
                   0,
                   0,
                   2019,
                   0,
                   {"Strukturzulage", "Strukturzulage", "Strukturzulage lt. Eingabe", "Keine Strukturzulage",
                    alt, alt, alt}},
        Listenfall{"Bereich10Vor2011", 10, 4, 0, 0, 2010, 0, katalog},
        Listenfall{"Bereich1Ab2011",
                   1,
                   0,
                   0,
                   0,
                   2016,
                   0,
                   {"Strukturzulage", "Strukturzulage A5 Pol.Vollz.D", "Strukturzulage lt. Eingabe",
                    "Keine Strukturzulage", alt, alt, alt}},
        Listenfall{"Bereich5AusKatalog", 5, 0, 0, 0, 2019, 0, katalog},
        Listenfall{"Bereich3Februar2012", 3, 0, 11, 0, 2012, 1, stellenzulage3},
        Listenfall{"Bereich3Maerz2012GehobenerDienst", 3, 0, 11, 0, 2012, 2,
                   mit(stellenzulage3, 0, "Erhöhung im geh.Dienst")},
        Listenfall{"Bereich17MittlererDienst", 17, 4, 6, 0, 2019, 0,
                   mit(stellenzulage3, 0, "Erhöhung im mittl.Dienst")},
        Listenfall{"Bereich3Vor2011",
                   3,
                   0,
                   11,
                   0,
                   2010,
                   0,
                   {alt, alt, alt, "Keine Allgemeine Stellenzulage", alt, alt, alt}},
        Listenfall{"UnbekannterBereichNichts", 18, 0, 0, 0, 2019, 0, {alt, alt, alt, alt, alt, alt, alt}},
        Listenfall{"Verhaeltnis25",
                   0,
                   25,
                   0,
                   0,
                   2019,
                   0,
                   {"Allgemeine Stellenzulage", "Strukturzulage", "Individ. Erhöhung der Entgeltstufe", alt,
                    alt, alt, alt}},
        Listenfall{"Verhaeltnis26Stufe4", 0, 26, 0, 4, 2019, 0, {"R5266", "R5267", alt, alt, alt, alt, alt}},
        Listenfall{
            "Verhaeltnis26Stufe3", 0, 26, 0, 3, 2019, 0, {"R5263", "R5264", "R5265", alt, alt, alt, alt}},
        Listenfall{"Verhaeltnis26Gruppe1", 0, 26, 1, 3, 2019, 0, {"", alt, alt, alt, alt, alt, alt}},
        Listenfall{"Verhaeltnis7BehaeltListe", 0, 7, 0, 0, 2019, 0, {alt, alt, alt, alt, alt, alt, alt}}),
    [](const testing::TestParamInfo<Listenfall>& info) { return std::string(info.param.name); });

TEST(Stellenzulagenliste, LangerKatalogtextWirdAuf35ZeichenGekuerzt) {
    Testordner ordner;
    textdateischreiben(ordner / "Texte/MyText19.txt", 3400,
                       [](int) { return "Ä123456789012345678901234567890123456"; });
    const Jahresdateisatz satz(ordner.pfad(), 2019);
    std::array<std::int16_t, 56> z{};
    z[4] = 1;
    Stellenzulagenliste liste;
    stellenzulagenlistefüllen(liste, z, 2019, satz.dateien.jahrestextdatei);
    EXPECT_EQ(liste[0], "Ä1234567890123456789012345678901234");
}

TEST(Amtszulagen, Eintraege54Bis71) {
    Zulagenliste liste;
    liste.fill("x");
    amtszulagennamensetzen(liste);
    EXPECT_EQ(liste[53], "x");
    EXPECT_EQ(liste[54], "A4 Fn2 (JHptWachtmstr.)");
    EXPECT_EQ(liste[63], "A14 Fn1 (Kon-/Rektor, Heraush.)");
    EXPECT_EQ(liste[69], "C2 Fn 1 (Oberarzt Uni-Klinik)");
    EXPECT_EQ(liste[70], "70");
    EXPECT_EQ(liste[71], "71");
    EXPECT_EQ(liste[72], "x");
}

} // namespace
