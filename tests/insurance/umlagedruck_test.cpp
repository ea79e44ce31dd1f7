// The signed levy statement on the recording surface: head, tables at their columns, the rules, the
// notice of a case without the levy, the signature lines and the footnote; long bases print whole.

#include "insurance/umlagedruck.h"

#include "basis/zeichenflaecheaufzeichnung.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace verdanto {
namespace {

using namespace std::chrono;

Umlageübersicht übersicht(bool u1, bool u2) {
    Umlageübersicht u;
    u.titel = "Umlagen nach dem Aufwendungsausgleichsgesetz im Jahr 2019";
    u.zuständigekasse = "Zuständige Kasse: Kasse 5";
    for (std::size_t k = 0; k < 3; ++k) {
        Umlagetabelle& t = u.tabellen[k];
        t.pflichtig = k == 0 ? u1 : (k == 1 ? u2 : true);
        t.zellen[0] = {"Entgelt *)", "%", "Umlage (Euro)"};
        for (std::size_t r = 1; r <= 12; ++r)
            t.zellen[r] = {"  3.456,78", "     2,50", "  86,42"};
        t.zellen[13] = {"", "", "  1.037,04"};
    }
    u.tabellen[0].zellen[5][0] = "  1.234.567,89";
    return u;
}

Umlagedruck druck(bool u1 = true, bool u2 = true) {
    return umlagedruckbilden(übersicht(u1, u2), "Stadt Musterhausen" + std::string(21, ' '),
                             "Personalamt" + std::string(29, ' '), std::string(20, ' '),
                             year{2019} / March / 5, "Muster, Erika   ", 2019);
}

std::vector<Textlauf> mit(const Aufzeichnungsflaeche& f, const std::string& teil) {
    std::vector<Textlauf> gefunden;
    for (const Textlauf& t : f.texte())
        if (t.text.find(teil) != std::string::npos) gefunden.push_back(t);
    return gefunden;
}

TEST(Umlagedruck, KopfTabellenUndUnterschriften) {
    Aufzeichnungsflaeche f;
    umlagedrucken(f, druck());
    ASSERT_EQ(f.dokumente().size(), 1u);
    EXPECT_TRUE(f.dokumente()[0].beendet); // straight to the printer: the job ends here
    ASSERT_EQ(f.seiten().size(), 1u);

    const auto herr = f.textfindenmit("Stadt Musterhausen");
    const auto datum = f.textfinden("05. März 2019");
    ASSERT_TRUE(herr && datum);
    EXPECT_EQ(herr->x, 1000);
    EXPECT_EQ(datum->x, 8000);
    EXPECT_EQ(datum->y, herr->y);
    EXPECT_EQ(herr->schrift, (Schrift{"Arial", 12, false, false, false}));
    const auto titel = f.textfinden("Umlagen nach dem Aufwendungsausgleichsgesetz im Jahr 2019");
    const auto fall = f.textfinden("für Muster, Erika");
    ASSERT_TRUE(titel && fall);
    EXPECT_TRUE(titel->schrift.fett && fall->schrift.fett);
    EXPECT_EQ(titel->x, 1000);
    ASSERT_TRUE(f.textfinden("Zuständige Kasse: Kasse 5"));
    EXPECT_FALSE(f.textfinden("Zuständige Kasse: Kasse 5")->schrift.fett);

    for (const char* ü : {"Umlage U1 Entgeltfortzahlung", "Umlage U2 Mutterschutz"}) {
        const auto t = f.textfinden(ü);
        ASSERT_TRUE(t) << ü;
        EXPECT_EQ(t->x, 4000);
        EXPECT_TRUE(t->schrift.fett);
    }
    EXPECT_FALSE(f.textfindenmit("Insolvenzgeld"));

    // Rules before rows 1 and 13 of both tables.
    EXPECT_EQ(mit(f, std::string(67, '_')).size(), 4u);
    for (const Textlauf& t : mit(f, std::string(67, '_')))
        EXPECT_EQ(t.x, 1000);
    // Cells in Courier New, right-aligned in ten characters.
    const auto basen = mit(f, "3.456,78");
    ASSERT_EQ(basen.size(), 23u);
    EXPECT_EQ(basen[0].text, "  3.456,78");
    EXPECT_EQ(basen[0].x, 3500);
    EXPECT_EQ(basen[0].schrift.name, "Courier New");
    const auto sätze = mit(f, "2,50");
    ASSERT_FALSE(sätze.empty());
    EXPECT_EQ(sätze[0].text, "      2,50");
    EXPECT_EQ(sätze[0].x, 6000);
    const auto beträge = mit(f, "86,42");
    EXPECT_EQ(beträge[0].text, "     86,42");
    EXPECT_EQ(beträge[0].x, 8500);
    const auto kopf = mit(f, "Umlage (Euro)");
    ASSERT_EQ(kopf.size(), 2u);
    EXPECT_EQ(kopf[0].x, 8200);
    const auto entgelt = mit(f, "Entgelt *)");
    ASSERT_EQ(entgelt.size(), 2u);
    EXPECT_EQ(entgelt[0].text, "Entgelt *)");
    EXPECT_EQ(entgelt[1].text, " Entgelt *)");
    const auto summen = mit(f, "1.037,04");
    ASSERT_EQ(summen.size(), 2u);
    EXPECT_EQ(summen[0].text, "  1.037,04");
    EXPECT_EQ(summen[0].x, 8500);
    EXPECT_EQ(mit(f, "Monat").size(), 2u);
    EXPECT_EQ(mit(f, " 2019").size(), 4u); // the sum rows (the title holds " 2019" twice more)
    ASSERT_TRUE(f.textfinden(" 12"));
    EXPECT_EQ(f.textfinden(" 12")->schrift.name, "Arial");

    // A million-euro base prints whole, its right edge where the others end.
    const auto million = f.textfinden("1.234.567,89");
    ASSERT_TRUE(million);
    EXPECT_NEAR(million->x + million->breite, basen[0].x + basen[0].breite, 1);
    EXPECT_LT(million->x, 3500);

    const auto richtig = f.textfindenmit("Sachlich und rechnerisch richtig: ");
    ASSERT_TRUE(richtig);
    EXPECT_EQ(richtig->text, "Sachlich und rechnerisch richtig: " + std::string(23, ' ') + "Festgestellt:");
    EXPECT_TRUE(f.textfinden(std::string(25, '_') + std::string(26, ' ') + std::string(27, '_')));
    const auto fuss = f.textfinden(umlagefußnote);
    ASSERT_TRUE(fuss);
    EXPECT_EQ(fuss->schrift.groesse, 8);
    EXPECT_EQ(fuss->x, 1000);
    EXPECT_GT(fuss->y, richtig->y);
}

TEST(Umlagedruck, OhnePflichtDerHinweisStattDerTabelle) {
    Aufzeichnungsflaeche f;
    umlagedrucken(f, druck(false, false));
    const auto hinweise = mit(f, "Es besteht keine Umlagepflicht");
    ASSERT_EQ(hinweise.size(), 2u);
    for (const Textlauf& t : hinweise) {
        EXPECT_EQ(t.x, 4400);
        EXPECT_EQ(t.schrift.name, "Arial");
    }
    EXPECT_EQ(mit(f, "Monat").size(), 2u);
    EXPECT_TRUE(mit(f, "3.456,78").empty());
    EXPECT_TRUE(mit(f, std::string(67, '_')).empty());
    EXPECT_TRUE(f.textfindenmit("Sachlich und rechnerisch richtig"));
    // The U2 heading follows the U1 notice after an empty line.
    const auto u2 = f.textfinden("Umlage U2 Mutterschutz");
    ASSERT_TRUE(u2);
    EXPECT_GT(u2->y, hinweise[0].y);
    EXPECT_LT(u2->y, hinweise[1].y);

    Aufzeichnungsflaeche g;
    umlagedrucken(g, druck(true, false));
    EXPECT_EQ(mit(g, "Es besteht keine Umlagepflicht").size(), 1u);
    EXPECT_EQ(mit(g, "3.456,78").size(), 11u);
}

TEST(Umlagedruck, GesetztesDatumStattHeute) {
    Umlagedruck d = umlagedruckbilden(übersicht(true, true), "A", "B", "31.12.2019" + std::string(10, ' '),
                                      year{2019} / March / 5, "C", 2019);
    EXPECT_EQ(d.datum, "31.12.2019");
    Aufzeichnungsflaeche f;
    umlagedrucken(f, d);
    EXPECT_TRUE(f.textfinden("31.12.2019"));
    EXPECT_FALSE(f.textfindenmit("März"));
}

} // namespace
} // namespace verdanto
