// The special payments of a civil-servant case month by month, from twelve month records written
// directly and the default records of 2019, against hand arithmetic from the rules of each state's
// default record (percent of the pay flagged W, amounts per child, fixed amounts).

#include "casefiles/sonderzahlungvorgaben.h"
#include "dialog/sonderzahlungsuebersicht.h"

#include <gtest/gtest.h>

namespace verdanto {
namespace {

constexpr int jahr = 2019;

Sonderzahlungssatzquelle vorgaben() {
    return [](int land) { return sonderzahlungvorgabe(jahr, land); };
}

// A full month of a civil servant of relation 0 and pay-group option `gruppe`: basic pay (line 7)
// and family allowance (line 8), both flagged W, stored bases equal to the line values.
Monatssatz monat(int gruppe, std::int32_t gehalt, std::int32_t familie = 0, int wahl17 = 0) {
    Monatssatz m;
    m.auswahlelement(4) = 0;
    m.auswahlelement(5) = static_cast<std::int16_t>(gruppe);
    m.auswahlelement(17) = static_cast<std::int16_t>(wahl17);
    m.werte[monatswert::regelstunden] = m.werte[monatswert::vertragsstunden] = 4100000;
    m.werte[monatswert::arbeitstage] = m.werte[monatswert::anspruchstage] = 3000000;
    m.werte[7] = m.zusatzleistungen[0] = gehalt;
    m.werte[8] = m.zusatzleistungen[1] = familie;
    m.weimarken[0] = -1;
    if (familie != 0) m.weimarken[1] = -1;
    return m;
}

Sonderzahlungsfalldaten jahr12(const Monatssatz& m, int land) {
    Sonderzahlungsfalldaten d;
    d.monate.fill(m);
    d.fallland = land;
    return d;
}

Waehrung cent(std::int64_t c) {
    return Waehrung::vonganz(c);
}
// What the page shows: cents to whole cents.
std::int64_t gezeigt(Waehrung w) {
    return w.runden(0).clng();
}

// Hessen, A 5: 5 % of 2,500.00 and of 150.00 euros plus 2.13 euros for one child each month
// (125.00 + 7.50 + 2.13 = 134.63); July adds the fixed 166.17 euros of A 2 to A 8 (300.80). The
// record's euros become cents in double with four decimals (166.17 as a float is 166.16999816...),
// so the amounts are compared as the page shows them, in whole cents. December counts the child
// of line 18 (one, as in the month shown).
TEST(Sonderzahlungsuebersicht, HessenLaufendUndJuli) {
    auto d = jahr12(monat(4, 250000, 15000, 1), 7);
    d.wahl18 = 1;
    const auto t = sonderzahlungsübersichtberechnen(d, 7, true, false, vorgaben());
    for (int m = 1; m <= 12; ++m) {
        SCOPED_TRACE(m);
        EXPECT_EQ(t(m, 1), cent(250000));
        EXPECT_EQ(t(m, 2), Waehrung::vonganz(5));
        EXPECT_EQ(t(m, 3), cent(12500));
        EXPECT_EQ(t(m, 6), cent(750));
        EXPECT_EQ(t(m, 8), Waehrung::vonganz(1));
        EXPECT_EQ(gezeigt(t(m, 12)), m == 7 ? 30080 : 13463);
    }
    EXPECT_EQ(gezeigt(t(7, 10)), 16617);
    EXPECT_EQ(gezeigt(t(7, 11)), 30080);
    EXPECT_EQ(t(13, 1), cent(12 * 250000));
    EXPECT_EQ(gezeigt(t(13, 12)), 11 * 13463 + 30080);
    // Two runs give the same table.
    EXPECT_EQ(sonderzahlungsübersichtberechnen(d, 7, true, false, vorgaben()), t);
}

// Bavaria, A 9, all monthly pays: 70 / 12 % of each month's 3,000.00 euros, twelve times, in
// December: 12 x 3,000.00 x 70 % / 12 = 2,100.00 euros.
TEST(Sonderzahlungsuebersicht, BayernAlleMonatsbezuege) {
    const auto t = sonderzahlungsübersichtberechnen(jahr12(monat(9, 300000), 1), 1, true, false, vorgaben());
    EXPECT_EQ(gezeigt(t(12, 12)), 210000);
    for (int m = 1; m <= 11; ++m)
        EXPECT_EQ(t(m, 12), Waehrung{}) << m;
    EXPECT_EQ(t(3, 2), Waehrung::vonfloat(70.0f / 12.0f));
}

// Bremen, A 9, no children, December pay decisive: only December holds a payment, the 710.00
// euros of A 9 to A 12.
TEST(Sonderzahlungsuebersicht, BremenDezemberbezuege) {
    const auto t = sonderzahlungsübersichtberechnen(jahr12(monat(9, 300000), 5), 5, true, false, vorgaben());
    for (int m = 1; m <= 11; ++m)
        for (int s = 1; s <= 12; ++s)
            EXPECT_EQ(t(m, s), Waehrung{}) << m << " " << s;
    EXPECT_EQ(gezeigt(t(12, 10)), 71000);
    EXPECT_EQ(gezeigt(t(12, 12)), 71000);
    EXPECT_EQ(gezeigt(t(13, 12)), 71000);
}

// No line flagged W: no pay counts, the fixed amounts still do. Option 7 of line 17 counts no child.
// A month of 15 of 30 days counts half its line values at full time; part time takes the stored
// bases and scales the flagged record amounts by 0.5 in a month with line 22 option 2.
TEST(Sonderzahlungsuebersicht, OhneWTeilmonatUndTeilzeit) {
    Monatssatz ohnew = monat(4, 250000, 15000, 7);
    ohnew.weimarken.fill(0);
    auto t = sonderzahlungsübersichtberechnen(jahr12(ohnew, 7), 7, true, false, vorgaben());
    EXPECT_EQ(t(3, 1), Waehrung{});
    EXPECT_EQ(t(3, 4), Waehrung{});
    EXPECT_EQ(t(3, 8), Waehrung{});
    EXPECT_EQ(t(3, 12), Waehrung{});
    EXPECT_EQ(gezeigt(t(7, 10)), 16617);
    EXPECT_EQ(gezeigt(t(7, 12)), 16617);

    Monatssatz halb = monat(4, 250000, 0, 0);
    halb.werte[monatswert::anspruchstage] = 1500000;
    halb.zusatzleistungen[0] = 100000;
    halb.auswahlelement(22) = 2;
    auto d = jahr12(halb, 7);
    t = sonderzahlungsübersichtberechnen(d, 7, true, false, vorgaben());
    EXPECT_EQ(t(3, 1), cent(125000));
    EXPECT_EQ(gezeigt(t(7, 10)), 16617);
    t = sonderzahlungsübersichtberechnen(d, 7, false, true, vorgaben());
    EXPECT_EQ(t(3, 1), cent(100000));
    EXPECT_EQ(t(3, 12), cent(5000));
    // Flag 5 of Hessen is set: 166.17 (as float 166.1699981689...) x 0.5 x 100 cents.
    EXPECT_EQ(t(7, 10), *Waehrung::vontext("8308.4999"));
}

// Lower Saxony pays 280.00 euros for each child from the third, Saxony-Anhalt 374.44 euros: in
// December's columns 10 to 12, not in the sums. States 9 and 14 of the case decide, whatever
// state the overview shows.
TEST(Sonderzahlungsuebersicht, DezemberzuschlaegeNachLand) {
    struct Fall {
        int land, wahl18;
        std::int64_t zusatz;
    };
    for (const Fall& f : {Fall{9, 5, 84000}, Fall{9, 2, 0}, Fall{14, 4, 74888}, Fall{5, 5, 0}}) {
        SCOPED_TRACE(f.land);
        auto d = jahr12(monat(9, 300000), f.land);
        d.wahl18 = f.wahl18;
        const auto ohne = [&] {
            auto e = d;
            e.fallland = 0;
            return sonderzahlungsübersichtberechnen(e, f.land, true, false, vorgaben());
        }();
        const auto t = sonderzahlungsübersichtberechnen(d, f.land, true, false, vorgaben());
        for (int s : {10, 11, 12}) {
            EXPECT_EQ(t(12, s), ohne(12, s) + cent(f.zusatz)) << s;
            EXPECT_EQ(t(13, s), ohne(13, s)) << s;
        }
    }
}

// A federal case marked "j" in December pays 0.85 % of the year base less.
TEST(Sonderzahlungsuebersicht, BundeskuerzungImDezember) {
    auto d = jahr12(monat(9, 300000), 3);
    d.dezemberbund = true;
    d.kürzungsbasis = 3600000;
    const auto ohne =
        sonderzahlungsübersichtberechnen(jahr12(monat(9, 300000), 3), 3, true, false, vorgaben());
    const auto t = sonderzahlungsübersichtberechnen(d, 3, true, false, vorgaben());
    EXPECT_TRUE(t.bundeskürzung);
    EXPECT_EQ(t.kürzung, cent(30600));
    EXPECT_EQ(t(12, 12), ohne(12, 12) - cent(30600));
}

// A month record of zeros and one with zero hours and days give numbers (a month never stored counts
// as full time); July with an amount entered on line 18 takes that line's value.
TEST(Sonderzahlungsuebersicht, LeereMonateUndEingegebeneJulizahlung) {
    Monatssatz leer;
    EXPECT_EQ(sonderzahlungsteilzeitanteil(leer), 1.0f);
    EXPECT_EQ(sonderzahlungstageanteil(leer), 1.0f);
    Monatssatz stunden = monat(4, 250000);
    stunden.werte[monatswert::regelstunden] = 0;
    stunden.werte[monatswert::arbeitstage] = 0;
    EXPECT_EQ(sonderzahlungstageanteil(stunden), 1.0f);                    // 30 of 30 days
    EXPECT_FLOAT_EQ(sonderzahlungsteilzeitanteil(stunden), 41.0f / 38.5f); // 41 of 38.5 hours
    stunden.werte[monatswert::vertragsstunden] = 10000000;
    EXPECT_EQ(sonderzahlungsteilzeitanteil(stunden), 2.0f);

    auto d = jahr12(leer, 7);
    d.monate[6] = monat(4, 250000);
    d.monate[6].auswahlelement(18) = 8;
    d.monate[6].werte[17] = 11111;
    d.monate[6].werte[18] = 22222;
    for (bool teilzeit : {false, true}) {
        const auto t = sonderzahlungsübersichtberechnen(d, 7, !teilzeit, teilzeit, vorgaben());
        EXPECT_EQ(t(7, 10), cent(22222));
        EXPECT_EQ(t(1, 12), Waehrung{});
    }
}

// The grid's texts: amounts "###,##0.00" and three blanks, empty where a value is 0; the head and
// the month names; the sum row empty for states 9 and 14; the federal reduction negative in
// December's column 7.
TEST(Sonderzahlungsuebersicht, GittertexteDerSeite) {
    auto d = jahr12(monat(4, 250000, 15000, 1), 7);
    d.wahl18 = 1;
    auto g = sonderzahlungsgitterbilden(sonderzahlungsübersichtberechnen(d, 7, true, false, vorgaben()), 7);
    EXPECT_EQ(g[0][1], "Maßgebliche Besoldung");
    EXPECT_EQ(g[5][2], "zu % ");
    EXPECT_EQ(g[10][0], "Mai ");
    EXPECT_EQ(g[6][1], "2.500,00   ");
    EXPECT_EQ(g[6][2], "5,00   ");
    EXPECT_EQ(g[6][3], "150,00   ");
    EXPECT_EQ(g[6][5], "2,13   ");
    EXPECT_EQ(g[6][6], "1   ");
    EXPECT_EQ(g[6][7], "");
    EXPECT_EQ(g[6][9], "134,63   ");
    EXPECT_EQ(g[12][7], "166,17   ");
    EXPECT_EQ(g[12][9], "300,80   ");
    EXPECT_EQ(g[20][0], "Summe");
    EXPECT_EQ(g[20][1], "30.000,00   ");
    EXPECT_EQ(g[20][9], "1.781,73   ");
    EXPECT_EQ(g[18][0], "");

    const auto bremen =
        sonderzahlungsübersichtberechnen(jahr12(monat(9, 300000), 5), 5, true, false, vorgaben());
    g = sonderzahlungsgitterbilden(bremen, 5);
    for (int z = 6; z <= 16; ++z)
        for (int s = 1; s <= 9; ++s)
            EXPECT_EQ(g[static_cast<std::size_t>(z)][static_cast<std::size_t>(s)], "") << z << " " << s;
    EXPECT_EQ(g[17][9], "710,00   ");
    EXPECT_EQ(g[20][9], "710,00   ");
    for (int land : {9, 14}) {
        g = sonderzahlungsgitterbilden(bremen, land);
        EXPECT_EQ(g[20][0], "Summe");
        for (int s = 1; s <= 9; ++s)
            EXPECT_EQ(g[20][static_cast<std::size_t>(s)], "") << land;
    }

    auto bund = jahr12(monat(9, 300000), 3);
    bund.dezemberbund = true;
    bund.kürzungsbasis = 3600000;
    g = sonderzahlungsgitterbilden(sonderzahlungsübersichtberechnen(bund, 3, true, false, vorgaben()), 3);
    EXPECT_EQ(g[17][7], "-306,00   ");
    EXPECT_EQ(g[17][9], "");
}

} // namespace
} // namespace verdanto
