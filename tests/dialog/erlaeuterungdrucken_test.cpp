#include "dialog/erlaeuterungdrucken.h"

#include <gtest/gtest.h>

using namespace verdanto;

namespace {

TEST(Erlaeuterungskopf, NenntFallUndMonat) {
    Programmzustand z;
    z.stand.arbeitsjahr = 2019;
    z.stand.fallnamen = {"Meier, Anna                        ", "Schulz, Bernd"};
    z.stand.fallnummer = 2;
    z.rechnung.zeilenauswahl[20] = 2;
    EXPECT_EQ(erläuterungskopf(z), "Fall: Schulz, Bernd      Monat: März 2019");
    z.rechnung.zeilenauswahl[20] = 12; // the annual view
    EXPECT_EQ(erläuterungskopf(z), "Fall: Schulz, Bernd      Monat: Jahresgehalt 2019");
    // A case the list does not name yet: the master record's name, else its number.
    z.stand.fallnummer = 3;
    z.rechnung.zeilenauswahl[20] = 0;
    EXPECT_EQ(erläuterungskopf(z), "Fall: Fall 3      Monat: Januar 2019");
    z.rechnung.aktstammsatz.fallname = "Neu, Nora";
    EXPECT_EQ(erläuterungskopf(z), "Fall: Neu, Nora      Monat: Januar 2019");
}

} // namespace
