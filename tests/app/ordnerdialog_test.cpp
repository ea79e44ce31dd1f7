#include "app/ordnerdialog.h"

#include <gtest/gtest.h>

namespace verdanto {
namespace {

// The window is reached through the register only; the chosen path, or nothing after a cancel, is
// its whole message.
TEST(Ordnerdialog, ZeigtDenGewaehltenOrdnerOderNichts) {
    Befehlsregister r;
    SkriptOrdnerwahl wahl;
    SkriptMeldungen meldungen;
    ordnerdialogeintragen(r, wahl, meldungen);
    const auto* dialog = r.finden(ordnerdialogziel);
    ASSERT_NE(dialog, nullptr);

    wahl.antworten = {std::string("/home/amt/Gehaelter")};
    (*dialog)(Befehl::ablaufstarten(ordnerdialogziel, ordnerdialogtitel));
    ASSERT_EQ(meldungen.aufrufe.size(), 1u);
    EXPECT_EQ(meldungen.aufrufe[0].text, "/home/amt/Gehaelter");
    EXPECT_EQ(meldungen.aufrufe[0].knoepfe, Knoepfe::ok);
    ASSERT_EQ(wahl.aufrufe.size(), 1u);
    EXPECT_EQ(wahl.aufrufe[0].titel, "Name des Dialogfeldes");

    (*dialog)(Befehl::ablaufstarten(ordnerdialogziel, ordnerdialogtitel)); // cancelled
    ASSERT_EQ(meldungen.aufrufe.size(), 2u);
    EXPECT_EQ(meldungen.aufrufe[1].text, "");
}

} // namespace
} // namespace verdanto
