#include "../basis/testordner.h"

#include "dialog/ordnerlisten.h"

#include <gtest/gtest.h>

using namespace verdanto;
namespace fs = std::filesystem;

namespace {

using Liste = std::vector<std::string>;

TEST(Ordnerlisten, EinträgeEinesOrdners) {
    test::Testordner o;
    fs::create_directories(o / "b/tief");
    fs::create_directories(o / "A");
    fs::create_directories(o / ".versteckt");
    o.datei("keinordner.txt", "x");
    EXPECT_EQ(ordnereinträge(o.pfad()), (Liste{"..", "A", "b"}));
    // A closing separator and "." parts name the same folder.
    EXPECT_EQ(ordnereinträge(o.pfad().string() + "/b/./"), (Liste{"..", "tief"}));
    EXPECT_EQ(ordnereinträge(o / "b/tief"), Liste{".."});
    EXPECT_EQ(ordnereinträge(o / "fehlt"), std::nullopt);
    EXPECT_EQ(ordnereinträge(o / "keinordner.txt"), std::nullopt);
    // The root has no way up.
    const auto wurzel = ordnereinträge("/");
    ASSERT_TRUE(wurzel);
    EXPECT_TRUE(wurzel->empty() || wurzel->front() != "..");
}

TEST(Ordnerlisten, DateienEinesOrdners) {
    test::Testordner o;
    fs::create_directories(o / "ordner");
    o.datei("b.txt", "x");
    o.datei("A.dat", "x");
    o.datei("import.DAT", "x");
    o.datei(".versteckt", "x");
    EXPECT_EQ(dateieinträge(o.pfad()), (Liste{"A.dat", "b.txt", "import.DAT"}));
    EXPECT_EQ(dateieinträge(o.pfad().string() + "/"), (Liste{"A.dat", "b.txt", "import.DAT"}));
    EXPECT_EQ(dateieinträge(o / "ordner"), Liste{});
    EXPECT_EQ(dateieinträge(o / "fehlt"), std::nullopt);
}

TEST(Ordnerlisten, Startorte) {
    const auto orte = startorte("/home/anna/", "/home/anna");
    ASSERT_GE(orte.size(), 2u);
    EXPECT_EQ(orte.front(), fs::path("/home/anna"));
    EXPECT_EQ(orte.back(), fs::path("/"));
    EXPECT_EQ(std::count(orte.begin(), orte.end(), fs::path("/home/anna")), 1);
    for (const char* einhängeort : {"/media", "/mnt"})
        EXPECT_EQ(std::count(orte.begin(), orte.end(), fs::path(einhängeort)),
                  fs::is_directory(einhängeort) ? 1 : 0);
    EXPECT_EQ(startorte("", "/daten")[0], fs::path("/daten"));
}

} // namespace
