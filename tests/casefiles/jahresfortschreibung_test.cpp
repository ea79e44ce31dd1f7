#include "fallbestand.h"

#include "casefiles/dateipfade.h"
#include "casefiles/jahresfortschreibung.h"
#include "casefiles/monatssatz.h"
#include "casefiles/textsatz.h"

#include <gtest/gtest.h>

using namespace verdanto;
using namespace verdanto::test;
namespace fs = std::filesystem;

namespace {

std::string textsatz(const fs::path& datei, int nummer) {
    return Testordner::inhalt(datei).substr(static_cast<std::size_t>(nummer - 1) * Textsatz::satzlaenge, 10);
}

} // namespace

TEST(Übertragswertelöschen, EinmalbeträgeUndGeburtsjahr) {
    for (const int geburtsjahr : {0, 5}) {
        Monatssatz s;
        for (int k = 16; k <= 20; ++k)
            s.werte[static_cast<std::size_t>(k)] = 100 * k;
        s.teilzeitbeträge.fill(7);
        s.zusatzleistungen.fill(9);
        s.auswahlelement(17) = 3;
        s.auswahlelement(31) = static_cast<std::int16_t>(geburtsjahr);
        übertragswertelöschen(s);
        EXPECT_EQ(s.werte[16], 1600);
        EXPECT_EQ(s.werte[17], 0);
        EXPECT_EQ(s.werte[19], 0);
        EXPECT_EQ(s.werte[20], 2000);
        EXPECT_EQ(s.teilzeitbeträge[9], 7);
        EXPECT_EQ(s.teilzeitbeträge[10], 0);
        EXPECT_EQ(s.zusatzleistungen[12], 0);
        EXPECT_EQ(s.auswahlelement(17), 3);
        EXPECT_EQ(s.auswahlelement(31), geburtsjahr == 0 ? 0 : 6);
    }
}

// The case's own text record goes along only up to case 200: the records from 5201 on are labels
// of the catalogue, which a carry must never overwrite.
TEST(Dezemberübertragen, FalltexteNurBisFall200) {
    Testordner ordner;
    const fs::path user = ordner / "User001";
    fs::create_directories(user);
    std::string dezember;
    for (int fall = 1; fall <= 205; ++fall) {
        Monatssatz s;
        s.werte[7] = fall;
        const auto bytes = satzbilden(s);
        dezember.append(reinterpret_cast<const char*>(bytes.bytes().data()), bytes.bytes().size());
    }
    for (const char ebene : {'I', 'P', 'R'})
        ordner.datei("User001/G2019" + std::string(1, ebene) + ".12", dezember);
    ordner.datei("Texte/MyText19.txt", textkatalog('A', 5300));
    ordner.datei("Texte/MyText20.txt", textkatalog('B', 5300));
    ASSERT_EQ(dezemberübertragen(user, ordner / "Texte", 2019, 1, 205), "");
    const fs::path ziel = ordner / "Texte" / "MyText20.txt";
    EXPECT_EQ(textsatz(ziel, 5001), "A5001     ");
    EXPECT_EQ(textsatz(ziel, 5200), "A5200     ");
    EXPECT_EQ(textsatz(ziel, 5201), "B5201     ");
    EXPECT_EQ(textsatz(ziel, 5205), "B5205     ");
    EXPECT_EQ(textsatz(ziel, 5000), "B5000     ");
    EXPECT_EQ(satzausdatei<Monatssatz>(user / "G2020R.1", 205).werte[7], 205);
}
