// The window's fixed texts by working year and the transfer of a decided column into the month.

#include "casefiles/monatsrechnung.h"
#include "insurance/svtexte.h"
#include "insurance/svuebertrag.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace verdanto;

// Short-term jobs: 2 months / 50 working days until 2014; 3 months / 70 working days from 2015
// (§ 115 SGB IV for 2015 to 2018, § 8 Abs. 1 Nr. 2 SGB IV from 2019).
TEST(Svtexte, ShortTermCaptionsByYear) {
    EXPECT_EQ(svkurzdauertexte(2014)[0], "a)  nicht länger als 2 Monate");
    EXPECT_EQ(svkurzdauertexte(2014)[1], "b)  nicht länger als                  50 Arbeitstage.");
    // Includes 2018 and 2019 because the legal basis changes between them while the captions must
    // not.
    for (int jahr : {2015, 2018, 2019, 2020}) {
        EXPECT_EQ(svkurzdauertexte(jahr)[0], "a)  nicht länger als 3 Monate") << jahr;
        EXPECT_EQ(svkurzdauertexte(jahr)[1], "b)  nicht länger als 70 Arbeitstage.") << jahr;
        EXPECT_EQ(svkurzdauertexte(jahr)[2], "c)  länger als a) oder b)") << jahr;
    }
}

TEST(Svtexte, InfoTexts) {
    const Svinfo jugend = svinfo("Image1");
    EXPECT_EQ(jugend.titel, "Jugendarbeitsschutz");
    EXPECT_EQ(jugend.zeilen.size(), 15u);
    const std::string text = svinfotext(jugend);
    // 15 lines give 14 carriage returns: they stand between the lines, and none follows the last.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\r'), 14);
    EXPECT_EQ(text.substr(0, 45), "Kind i.S.d. Jugendarbeitsschutzgesetzes ist,\r");
    // The empty line of "berufsmäßig" is two carriage returns in a row.
    EXPECT_NE(svinfotext(svinfo("KBCheckB2")).find("Arbeitssuchender.\r\rBerufsmäßigkeit"),
              std::string::npos);
    EXPECT_EQ(svinfo("LSTinfo", 1).titel, "Versteuerung über Lohnsteuerkarte?");
    EXPECT_EQ(svinfo("LSTinfo", 2).titel, "Individuelle Wahl der Lohnsteuerklasse");
    EXPECT_EQ(svinfo("Lstkurz").titel, "Individuelle Wahl der Lohnsteuerklasse");
    // Indexes 0 and 3 lie outside the two texts; the answer is an empty text, not an error.
    EXPECT_TRUE(svinfo("LSTinfo", 0).titel.empty());
    EXPECT_TRUE(svinfo("LSTinfo", 3).zeilen.empty());
}

TEST(Svtexte, CaptionCarriesTheNameThirtyFiveWide) {
    // 6 + 29 = 35: the "ü" counts as one character, though it takes two bytes in UTF-8.
    EXPECT_EQ(svfenstertitel("Müller"),
              "Bestimmung der Sozialversicherungspflicht für Müller" + std::string(29, ' '));
}

namespace {

Svvorschlag spalte2(int t, int k, int p, int r, int a) {
    Svvorschlag v;
    v.zelle(2, 36) = static_cast<std::int16_t>(t);
    v.zelle(2, 37) = static_cast<std::int16_t>(k);
    v.zelle(2, 38) = static_cast<std::int16_t>(p);
    v.zelle(2, 39) = static_cast<std::int16_t>(r);
    v.zelle(2, 40) = static_cast<std::int16_t>(a);
    return v;
}

} // namespace

TEST(Svuebertrag, FlatRateTaxIncludesSurchargeAndChurchTax) {
    Monatsrechnung r;
    r.zeilenauswahl[35] = 1;
    r.zeilenauswahl[36] = 1;
    EXPECT_FALSE(svübertragen(r, spalte2(53, 126, 4, 2, 2), 2));
    EXPECT_EQ(r.zeilenauswahl[33], 53);
    EXPECT_EQ(r.zeilenauswahl[35], 3);
    EXPECT_EQ(r.zeilenauswahl[36], 8);
    EXPECT_EQ(r.zeilenauswahl[37], 126);
    EXPECT_EQ(r.zeilenauswahl[38], 4);
    EXPECT_EQ(r.zeilenauswahl[39], 2);
    EXPECT_EQ(r.zeilenauswahl[40], 2);
    EXPECT_EQ(r.änderung.zeilenvorgaben, (std::array<std::int16_t, 8>{0, 53, 3, 8, 126, 4, 2, 2}));
}

TEST(Svuebertrag, RegularClassFetchesTheChurchTaxRate) {
    Monatsrechnung r;
    r.zeilenauswahl[35] = 3;
    r.zeilenauswahl[36] = 8;
    EXPECT_TRUE(svübertragen(r, spalte2(0, 92, 0, 0, 0), 2));
    EXPECT_EQ(r.zeilenauswahl[35], 0);
    EXPECT_EQ(r.zeilenauswahl[36], 0);
    EXPECT_EQ(r.zeilenauswahl[37], 92);
}

TEST(Svuebertrag, RefusedLineKeepsItsOptionBeforeTheTransfer) {
    struct Fall {
        int zeile;
        std::vector<int> zurück; // lines back at their earlier option
        int vorgabe;             // index of the line's option for the carry-forward, -1: none
    };
    const Fall fälle[] = {{38, {38}, 5},         {39, {39}, 6},  {40, {40}, 7}, {33, {33, 50, 51}, 1},
                          {37, {37, 52, 53}, 4}, {34, {34}, -1}, {26, {26}, -1}};
    for (const Fall& f : fälle) {
        // Options are 1 before the transfer and 2 after it, so every index tells which side its
        // value came from. The carry-forward of `vorher` is not set to 1, so the 1 expected there
        // comes from its line options.
        Monatsrechnung vorher;
        for (std::size_t k = 0; k < vorher.zeilenauswahl.size(); ++k)
            vorher.zeilenauswahl[k] = 1;
        Monatsrechnung r = vorher;
        for (std::size_t k = 0; k < r.zeilenauswahl.size(); ++k)
            r.zeilenauswahl[k] = 2;
        r.änderung.zeilenvorgaben.fill(2);
        svabgewiesenezeile(r, vorher, f.zeile);
        for (std::size_t k = 0; k < r.zeilenauswahl.size(); ++k) {
            const bool zurück =
                std::find(f.zurück.begin(), f.zurück.end(), static_cast<int>(k)) != f.zurück.end();
            EXPECT_EQ(r.zeilenauswahl[k], zurück ? 1 : 2) << f.zeile << " line " << k;
        }
        for (std::size_t i = 0; i < r.änderung.zeilenvorgaben.size(); ++i)
            EXPECT_EQ(r.änderung.zeilenvorgaben[i], static_cast<int>(i) == f.vorgabe ? 1 : 2)
                << f.zeile << " " << i;
    }
}

TEST(Svuebertrag, SeveralJobsInTheZoneAsk) {
    struct Fall {
        int k, p, r, a;
        bool fragen;
    };
    for (const Fall& f : {Fall{129, 0, 0, 0, true}, Fall{92, 8, 0, 0, true}, Fall{92, 0, 9, 0, true},
                          Fall{92, 0, 10, 0, true}, Fall{92, 0, 0, 4, true}, Fall{128, 7, 7, 3, false},
                          Fall{126, 4, 2, 2, false}}) {
        Monatsrechnung r;
        r.zeilenauswahl[37] = static_cast<std::int16_t>(f.k);
        r.zeilenauswahl[38] = static_cast<std::int16_t>(f.p);
        r.zeilenauswahl[39] = static_cast<std::int16_t>(f.r);
        r.zeilenauswahl[40] = static_cast<std::int16_t>(f.a);
        EXPECT_EQ(svmehrfachzone(r), f.fragen) << f.k << " " << f.p << " " << f.r << " " << f.a;
    }
}
