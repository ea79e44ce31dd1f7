#include "basis/meldungen.h"

#include <gtest/gtest.h>

using namespace verdanto;

TEST(SkriptMeldungen, AntwortetAusDerWarteschlangeUndZeichnetAuf) {
    SkriptMeldungen m;
    m.antworten = {antwortnein};
    m.eingaben = {std::nullopt, std::string("geheim")};

    EXPECT_EQ(m.meldung("Wirklich löschen?", Knoepfe::janein, Symbol::frage, "Achtung"), antwortnein);
    EXPECT_EQ(m.meldung("Weiter?", Knoepfe::janein), antwortja); // queue empty: first button
    EXPECT_EQ(m.meldung("Hinweis"), antwortok);
    EXPECT_EQ(m.eingabe("Passwort", "", ""), std::nullopt);
    EXPECT_EQ(m.eingabe("Passwort", "", ""), std::optional<std::string>("geheim"));
    EXPECT_EQ(m.eingabe("Name", "", "Vorgabe"), std::optional<std::string>("Vorgabe"));

    ASSERT_EQ(m.aufrufe.size(), 6u);
    EXPECT_EQ(m.aufrufe[0].titel, "Achtung");
    EXPECT_EQ(m.aufrufe[0].symbol, Symbol::frage);
    EXPECT_TRUE(m.aufrufe[3].eingabe);
    EXPECT_EQ(m.letztertext(), "Name");
}
