// The step list of line 08 on a laptop screen of 1024 x 768, for the states whose pay tables the
// program ships: a step the state's table does not have keeps its place (stored cases hold its
// number) and says that the group has none; chosen, it is no missing amount to be typed in.

#include "../platform/fotos.h"
#include "laptoptest.h"

#include "basis/textfeld.h"
#include "lines/ergebnisanzeige.h"
#include "lines/programmzeilen.h"
#include "platform/ui/bezeichnung.h"
#include "platform/ui/gitter.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace verdanto {
namespace {

class Stufenlistetest : public test::Laptoptest {
protected:
    // The rows of line 08's option box as the user sees them, opened by a click on the line.
    std::vector<std::string> stufenkasten() {
        drücken("z7");
        auto& g = element<ui::Gitter>("zgrid");
        std::vector<std::string> reihen;
        if (!g.isVisible()) return reihen;
        for (int r = 0; r < g.zeilen(); ++r)
            reihen.emplace_back(trimmen(g.text(r, 1)));
        return reihen;
    }
};

// Bavaria A 12: from January 2020 the group begins at step 4 (in 2019 at step 3; the state struck the
// first step of every group). The steps before are named as steps the group does not have; step 1
// chosen gives 0,00 with a notice that the group has no such step, not one that asks for amounts.
TEST_F(Stufenlistetest, BayerischeA12Im2020) {
    if (!auflaptop()) return;
    const auto keine = [](int n) { return "Keine Stufe " + std::to_string(n) + " in dieser Gruppe"; };
    for (const auto& [jahr, erste] : {std::pair{"year3", 3}, std::pair{"year4", 4}}) {
        drücken(jahr);
        drücken("Mon0");
        fallsetzen({{2, 1}, {4, 0}, {5, 14}, {7, 5}, {8, 0}}); // Bayern, A 12, Stufe 6, no family allowance
        const std::vector<std::string> reihen = stufenkasten();
        ASSERT_EQ(reihen.size(), 12u) << jahr;
        for (int k = 1; k <= 11; ++k)
            EXPECT_EQ(reihen[static_cast<std::size_t>(k - 1)],
                      k < erste ? keine(k) : "Grundgehalt Stufe " + std::to_string(k))
                << jahr << " row " << k;
        EXPECT_EQ(reihen[11], "Grundgehalt lt. Eingabe") << jahr;
        test::fotosichern(fenster(), std::string("stufenliste_bayern_a12_") + jahr + "_1024");
        drücken("z7"); // closes the box
    }

    // Step 1 chosen in January 2020, with a click on its row.
    ASSERT_EQ(z().stand.arbeitsjahr, 2020);
    wählen(7, 0);
    EXPECT_EQ(m().zeilenauswahl[7], 0);
    EXPECT_EQ(m().zeilenwerte[7], 0);
    EXPECT_EQ(element<ui::Textfeld>("t7").inhalt(), "0,00");
    auto& hinweis = element<ui::Bezeichnung>("Tabellenhinweis");
    ASSERT_TRUE(hinweis.isVisible());
    const std::string text = hinweis.beschriftung();
    EXPECT_NE(text.find("Die Stufe 1 gibt es im Januar 2020 in dieser Gruppe nicht"), std::string::npos)
        << text;
    EXPECT_NE(text.find(keinestufetext), std::string::npos) << text;
    EXPECT_EQ(text.find("Tabellenwerte: Grundgehalt"), std::string::npos) << text;
    EXPECT_EQ(text.find(tabellenfehlttext), std::string::npos) << text;
    test::fotosichern(fenster(), "stufenliste_bayern_a12_stufe1_1024");

    // Step 4, the group's first, takes its amount and no notice.
    wählen(7, 3);
    EXPECT_EQ(m().zeilenauswahl[7], 3);
    EXPECT_GT(m().zeilenwerte[7], 0);
    EXPECT_FALSE(hinweis.isVisible() && !hinweis.beschriftung().empty()) << hinweis.beschriftung();
}

// Every state and year the program ships a table A for, and one without a table: the list names a
// step as one the group does not have exactly where the Bavarian print begins the group later (A 3 to
// A 10 at step 1, A 11 at 2, A 12 at 3, A 13 and A 14 at 4, A 15 and A 16 at 5; from 2020 one step
// later); the federal, Hessian and table-less lists name none.
TEST_F(Stufenlistetest, JedesLandUndJahr) {
    if (!auflaptop()) return;
    // The first step of Bavaria's groups by pay-group option (1 A 3 ... 20 A 16) before 2020.
    const std::map<int, int> bayern = {{1, 1},  {2, 1},  {3, 1},  {4, 1},  {5, 1},  {6, 1},  {7, 1},
                                       {8, 1},  {9, 1},  {10, 1}, {11, 1}, {12, 1}, {13, 2}, {14, 3},
                                       {15, 4}, {16, 4}, {17, 4}, {18, 4}, {19, 5}, {20, 5}};
    for (int jahr = 2016; jahr <= 2020; ++jahr) {
        drücken("year" + std::to_string(jahr - 2016));
        ASSERT_EQ(z().stand.arbeitsjahr, jahr);
        for (const int land : {0, 1, 3, 7, 17}) {
            for (int gruppe = 0; gruppe <= 20; ++gruppe) {
                for (const int monat : {0, 11}) {
                    Monatsrechnung r = m();
                    r.zeilenauswahl[2] = static_cast<std::int16_t>(land);
                    r.zeilenauswahl[4] = 0;
                    r.zeilenauswahl[5] = static_cast<std::int16_t>(gruppe);
                    r.zeilenauswahl[20] = static_cast<std::int16_t>(monat);
                    auto zeilen = std::make_unique<Programmzeilen>(programm->bildschirm.zeilen());
                    fallzeilenbilden(*zeilen, r, z());
                    int keine = 0;
                    while (keine < 20 && zeilen->listen[7][keine].rfind("Keine Stufe ", 0) == 0)
                        ++keine;
                    int erwartet = 0;
                    if (land == 1 && bayern.count(gruppe))
                        erwartet = bayern.at(gruppe) - 1 + (jahr >= 2020 ? 1 : 0);
                    const std::string wo = std::to_string(jahr) + "/" + std::to_string(monat + 1) + " land " +
                                           std::to_string(land) + " group " + std::to_string(gruppe);
                    EXPECT_EQ(keine, erwartet) << wo;
                    for (int k = keine; k < zeilen->stufenanzahl; ++k)
                        EXPECT_EQ(zeilen->listen[7][k].find("Keine Stufe"), std::string::npos)
                            << wo << " " << k;
                }
            }
        }
    }
}

} // namespace
} // namespace verdanto
