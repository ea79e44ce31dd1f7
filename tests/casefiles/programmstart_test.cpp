#include "fallhilfen.h"

#include "casefiles/benutzerdatei.h"
#include "casefiles/dateipfade.h"
#include "casefiles/fallverwaltung.h"

#include <gtest/gtest.h>

using namespace verdanto;
using namespace verdanto::test;
namespace fs = std::filesystem;

TEST(Programmstart, ErsterStartLegtGenauDieDateienDesBenutzerbereichsAn) {
    Startumgebung u;
    ASSERT_TRUE(u.starten()) << u.meldungen.letztertext();
    EXPECT_TRUE(u.meldungen.aufrufe.empty()) << u.meldungen.letztertext();

    std::vector<std::string> namen;
    for (const auto& [name, bytes] : ordnerinhalt(u.ordner.pfad())) namen.push_back(name);
    std::vector<std::string> erwartet = {"User001/Jasoza.vee", "User001/atv.vee", "User001/kipausch.vee",
                                         "User001/sonderzahlung.vee", "User001/verdanto19.dim",
                                         "User001/verdanto19.vaa", "User001/verdanto19.vbb",
                                         "User001/verdanto19.vee", "verdanto19.sr"};
    for (char ebene : {'I', 'P', 'R'}) {
        for (int m = 1; m <= 13; ++m) erwartet.push_back("User001/G2019" + std::string(1, ebene) + "." + std::to_string(m));
    }
    std::sort(erwartet.begin(), erwartet.end());
    EXPECT_EQ(namen, erwartet);
}
