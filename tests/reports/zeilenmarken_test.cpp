#include "basis/zeichenflaecheaufzeichnung.h"
#include "reports/preview/zeilenmarken.h"

#include <gtest/gtest.h>

using namespace verdanto;

namespace {

using Zeilen = std::vector<std::string>;

struct Fall {
    const char* text;
    Zeilenmarkenregel regel;
    Zeilen zeilen;
};

constexpr Zeilenmarkenregel behalten{};              // pay printouts: blanks after "$" kept
constexpr Zeilenmarkenregel getrimmt{true, true};    // statements: each rest trimmed again
constexpr Zeilenmarkenregel ohneleere{false, false}; // text blocks: an empty piece prints nothing

TEST(Zeilenmarken, TeiltNachDenRegelnDerDrucke) {
    const Fall fälle[] = {
        {"Erste Zeile$Zweite Zeile", behalten, {"Erste Zeile", "Zweite Zeile"}},
        {"Wort1$Wort2$", behalten, {"Wort1", "Wort2"}},     // trailing "$": no empty line
        {"Wort1$$Wort2", behalten, {"Wort1", "", "Wort2"}}, // "$$": one empty line
        {"$Wort", behalten, {"", "Wort"}},                  // leading "$": empty first line
        {"Wort1$  Wort2$", behalten, {"Wort1", "  Wort2"}}, // blanks after "$" indent
        {"  Wort1$Wort2  ", behalten, {"Wort1", "Wort2"}},  // trimmed once
        {"Wort1$   ", behalten, {"Wort1"}},                 // a rest of blanks ends it
        {"", behalten, {}},
        {"     ", behalten, {}},
        {"Die Berechnung dient der Information.", behalten, {"Die Berechnung dient der Information."}},
        {"Wort1$  Wort2$", getrimmt, {"Wort1", "Wort2"}},
        {"Wort1$$Wort2", getrimmt, {"Wort1", "", "Wort2"}},
        {"Wort1$$Wort2", ohneleere, {"Wort1", "Wort2"}},
        {"$Wort", ohneleere, {"Wort"}},
    };
    for (const Fall& f : fälle)
        EXPECT_EQ(zeilenmarkentrennen(f.text, f.regel), f.zeilen) << "\"" << f.text << "\"";
}

TEST(Zeilenmarken, DruckenSetztJedeZeileAnDieLinkeLage) {
    Aufzeichnungsflaeche f;
    f.scalemode(Masseinheit::zoll);
    f.currenty(2.0);
    EXPECT_EQ(zeilenmarkendrucken(f, "Erste$$  Dritte$", 0.5), 3);
    const auto texte = f.texte(); // an empty line leaves no text run, only its height
    ASSERT_EQ(texte.size(), 2u);
    EXPECT_EQ(texte[0].text, "Erste");
    EXPECT_EQ(texte[1].text, "  Dritte");
    for (const auto& t : texte)
        EXPECT_DOUBLE_EQ(t.xzoll(), 0.5);
    EXPECT_DOUBLE_EQ(texte[0].yzoll(), 2.0);
    EXPECT_NEAR(texte[1].y - texte[0].y, 2 * texte[0].hoehe, 1e-6);
    EXPECT_DOUBLE_EQ(f.currentx(), 0.0); // each line ended
}

} // namespace
