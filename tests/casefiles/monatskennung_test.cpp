#include "casefiles/monatskennung.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace verdanto {
namespace {

// The twelve marks as one text, a blank mark as "_".
std::string marken(const Stammsatz& s) {
    std::string t;
    for (const auto& m : s.monatsmerker)
        t += m.view().empty() || m.view() == " " ? "_" : std::string(m.view());
    return t;
}

Monatsrechnung rechnung(int verhältnis, int land, int monat, const std::string& vorher) {
    Monatsrechnung r;
    r.zeilenauswahl[4] = static_cast<std::int16_t>(verhältnis);
    r.zeilenauswahl[2] = static_cast<std::int16_t>(land);
    r.zeilenauswahl[20] = static_cast<std::int16_t>(monat);
    for (std::size_t i = 0; i < 12; ++i)
        r.aktstammsatz.monatsmerker[i] = vorher[i] == '_' ? " " : vorher.substr(i, 1);
    return r;
}

struct Kennungsfall {
    const char* name;
    int verhältnis, land, monat;
    std::string vorher, nachher;
    bool geändert;
};

TEST(Monatskennung, AbDemMonatDerÄnderungBisDezember) {
    const std::vector<Kennungsfall> fälle = {
        {"Beamter, Juni, Bund", 0, 3, 5, "____________", "_____jjjjjjj", true},
        {"Beamter, Januar, Bund", 2, 3, 0, "nnnnnnnnnnnn", "jjjjjjjjjjjj", true},
        {"Land 17 wie Bund", 4, 17, 8, "nnnnnnnnnnnn", "nnnnnnnnjjjj", true},
        {"zurück zu einem Land im Oktober", 0, 7, 9, "_____jjjjjjj", "_____jjjjnnn", true},
        {"Dezember allein", 7, 3, 11, "nnnnnnnnnnnn", "nnnnnnnnnnnj", true},
        {"Land 0 bleibt n", 1, 0, 3, "nnnnnnnnnnnn", "nnnnnnnnnnnn", false},
        {"Angestellter: keine Marken", 8, 3, 5, "____________", "____________", false},
        {"Tarifbeschäftigter 10", 10, 3, 0, "nnnnnnnnnnnn", "nnnnnnnnnnnn", false},
        {"Jahresansicht: nichts", 0, 3, 12, "nnnnnnnnnnnn", "nnnnnnnnnnnn", false},
        {"beschädigter Monat", 0, 3, -1, "nnnnnnnnnnnn", "nnnnnnnnnnnn", false},
    };
    for (const Kennungsfall& f : fälle) {
        SCOPED_TRACE(f.name);
        Monatsrechnung r = rechnung(f.verhältnis, f.land, f.monat, f.vorher);
        EXPECT_EQ(monatskennungsetzen(r), f.geändert);
        EXPECT_EQ(marken(r.aktstammsatz), f.nachher);
    }
}

// A new case and the new year of a carried case take the marks of their whole year.
TEST(Monatskennung, GanzesJahrVomGewähltenMonat) {
    Monatsrechnung r = rechnung(0, 3, 5, "____________");
    EXPECT_TRUE(monatskennungsetzen(r, 0));
    EXPECT_EQ(marken(r.aktstammsatz), "jjjjjjjjjjjj");
    EXPECT_FALSE(monatskennungsetzen(r, 0)) << "nothing left to change";
}

// A case stored before the marks were kept gets them at its next calculation; marks already set,
// also to another state than the month's, stay as they are.
TEST(Monatskennung, ErgänztNurLeereMarken) {
    Monatsrechnung r = rechnung(0, 3, 5, "nnn_____nn__");
    EXPECT_TRUE(monatskennungergänzen(r));
    EXPECT_EQ(marken(r.aktstammsatz), "nnn__jjjnnjj");
    Monatsrechnung nul = rechnung(0, 7, 0, "____________");
    nul.aktstammsatz.monatsmerker[4] = std::string(1, '\0');
    nul.aktstammsatz.monatsmerker[5] = "";
    EXPECT_TRUE(monatskennungergänzen(nul));
    EXPECT_EQ(marken(nul.aktstammsatz), "nnnnnnnnnnnn");
    Monatsrechnung angestellt = rechnung(12, 3, 0, "____________");
    EXPECT_FALSE(monatskennungergänzen(angestellt));
    EXPECT_EQ(marken(angestellt.aktstammsatz), "____________");
}

} // namespace
} // namespace verdanto
