// A percentage typed on the page by pay group reaches the November calculation of a case.

#include "../calc/sonderzahlungsfall.h"

#include "calc/sonderzahlungen.h"
#include "casefiles/jahresparameterdatei.h"
#include "dialog/jasozaseite.h"
#include "dialog/zellentabelle.h"

#include <gtest/gtest.h>

using namespace verdanto;
using namespace verdanto::test;

namespace {

// Relation 12 (group 3), West, pay group entry 9, 3.000,00 € W-flagged pay in every month of 2019.
// 2019 default for group 3 entries 7..15 West: 79,51 %.
// Hand arithmetic: 3.000,00 × 79,51 % = 2.385,30 €; after 85 is stored: 3.000,00 × 85 % = 2.550,00 €.
TEST(Jasozarechnung, NovemberNimmtDenAufDerSeiteGespeichertenSatz) {
    Sonderzahlungsfall f;
    Jahressonderzahlungssatz puffer;
    jasozavorgabenschreiben(f.zustand.dateien.jasoza(), puffer, 2019);
    for (int monat = 1; monat <= 11; ++monat)
        f.monatspeichern(monat, Sonderzahlungsfall::gehalt(300000, 2, 12, 9));
    const auto november = [&f] {
        f.wahl(2) = 2;
        f.wahl(4) = 12;
        f.wahl(5) = 9;
        f.wahl(18) = 0;
        f.zustand.rechnung.ostgebiet = 0;
        f.monat(10);
        f.zw(7) = 300000;
        f.w({7});
        jahressonderzahlungberechnen(f.lauf);
        return f.zw(18);
    };
    EXPECT_EQ(november(), 238530);

    Jasozaseite seite(f.zustand.dateien.jasoza(), 2019, [](int n) { return "S" + std::to_string(n); });
    seite.positionwählen(jasozavorwahl(2, 12));
    Zellentabelle gitter(jasozagitterzeilen, 3);
    gitter.textsetzen(10, 1, seite.zelltext(10, 1));
    ASSERT_EQ(gitter.text(10, 1), "79,5100");
    gitter.zellesetzen(10, 1);
    for (const int zeichen : {8, 8, 8, 8, 8, 8, 8, int{'8'}, int{'5'}, 13}) {
        int z = zeichen;
        seite.zeichen(gitter, z);
    }
    EXPECT_EQ(gitter.text(10, 1), "85,0000");
    EXPECT_EQ(november(), 255000);
}

} // namespace
