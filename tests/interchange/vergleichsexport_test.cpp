// The salary comparison as a spreadsheet text, golden line by line on a comparison of two months.
#include "interchange/vergleichsexport.h"
#include "exportdateizeilen.h"

#include "basis/textfeld.h"

#include <gtest/gtest.h>

namespace verdanto {
namespace {

using test::exportdateizeilen;

// The page's table with its own labels and an amount in every A and B cell of the amount rows
// (row r: A = r,50, B = r,25), the settings as texts and figures.
Vergleichsexport vergleich(Vergleichsansicht ansicht) {
    Vergleichsexport d;
    Vergleichstabelle& t = d.tabelle;
    vergleichsgrundbeschriften(t, "Personalfall 3");
    vergleichszeilenbeschriften(t, ansicht);
    for (int r = 1; r < vergleichszeilen; ++r) {
        if (r == 7 || r == 21 || r == 25) continue;
        for (int s : {obena, untena}) {
            t.text(r, s) = "  " + std::to_string(r) + ",50";
            t.text(r, s + 1) = std::to_string(r) + ",25 ";
            t.text(r, s + 2) = "0,25"; // the page's own difference is never exported
        }
    }
    t.text(2, obena) = "  Stkl. III";
    d.auswahltexte = {"  REAL", "  MÄR", "  2019", "  PLAN", "  DEZ", "  2018"};
    return d;
}

TEST(Vergleichsexport, ZeilenkarteDerArbeitnehmersicht) {
    const auto z = exportdateizeilen(vergleichsexporttext(vergleich(Vergleichsansicht::arbeitnehmer)));
    ASSERT_EQ(z.size(), 70u); // lines 4 to 69
    EXPECT_EQ(z[4], "");
    EXPECT_EQ(z[5], "Personalfall 3");
    EXPECT_EQ(z[6], "G E H A L T S V E R G L E I C H   aus  Arbeitnehmer-Sicht");
    EXPECT_EQ(z[7], "");
    EXPECT_EQ(z[8], ";  REAL;  PLAN;Differenz");
    EXPECT_EQ(z[9], ";  MÄR;  DEZ");
    EXPECT_EQ(z[10], ";  2019;  2018");
    for (int n : {11, 28, 42, 51})
        EXPECT_EQ(z[static_cast<std::size_t>(n)], "") << n;
    // The settings: trimmed labels and values, no formula even where a cell holds a number.
    EXPECT_EQ(z[13], "Dienstverhältnis;Stkl. III;2,25;");
    for (int n = 12; n <= 27; ++n) {
        EXPECT_EQ(z[static_cast<std::size_t>(n)].find('='), std::string::npos) << n;
        EXPECT_EQ(test::exportzellen(z[static_cast<std::size_t>(n)]).size(), 3u) << n;
    }
    EXPECT_EQ(z[18].substr(0, 17), "Lohnsteuertabelle");
    EXPECT_EQ(z[29], "Grundgehalt;8,50;8,25;=B29-C29;");
    EXPECT_EQ(z[41], "Einmalzahlung;20,50;20,25;=B41-C41;");
    EXPECT_EQ(z[43].substr(z[43].size() - 9), "=B43-C43;");
    EXPECT_EQ(z[46], ";;;=B46-C46;");
    EXPECT_EQ(z[50], "ATV-pflichtig;29,50;29,25;=B50-C50;");
    EXPECT_EQ(z[52].substr(0, 11), "Lohnsteuer;");
    EXPECT_EQ(z[69], "AUSZAHLUNG;29,50;29,25;=B69-C69;");
}

TEST(Vergleichsexport, ArbeitgebersichtGibtIhreZeilen) {
    const Vergleichsexport d = vergleich(Vergleichsansicht::arbeitgeber);
    const auto z = exportdateizeilen(vergleichsexporttext(d));
    EXPECT_EQ(z[6], "G E H A L T S V E R G L E I C H   aus Arbeitgeber-Sicht");
    for (int r = 12; r < vergleichszeilen; ++r) {
        const int n = r + 40;
        const auto zellen = test::exportzellen(z[static_cast<std::size_t>(n)]);
        ASSERT_EQ(zellen.size(), 4u) << n;
        EXPECT_EQ(zellen[0], getrimmt(d.tabelle.text(r, untenbeschriftung))) << n;
        EXPECT_EQ(zellen[3], "=B" + std::to_string(n) + "-C" + std::to_string(n)) << n;
    }
    EXPECT_EQ(test::exportzellen(z[69])[0], "AG-GESAMTAUFWAND");
}

TEST(Vergleichsexport, DatentexteBleibenText) {
    Vergleichsexport d = vergleich(Vergleichsansicht::arbeitnehmer);
    d.tabelle.text(0, obenbeschriftung) = "=Müller; Hans";
    d.auswahltexte[0] = "REAL;1";
    const auto z = exportdateizeilen(vergleichsexporttext(d));
    EXPECT_EQ(z[5], "'=Müller, Hans");
    EXPECT_EQ(z[8], ";REAL,1;  PLAN;Differenz");
}

} // namespace
} // namespace verdanto
