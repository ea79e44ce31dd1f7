// The printout of the special payments of a case on the recording surface: the head, the title, the
// law line, the table head with its "|" columns and the laser printer's corrections, the body fields
// right-aligned in their print columns, an amount longer than its field printed whole; and one PDF.

#include "../basis/testordner.h"
#include "../platform/druck/druckpruefung.h"
#include "../platform/fotos.h"
#include "basis/meldungen.h"
#include "basis/textfeld.h"
#include "basis/zeichenflaecheaufzeichnung.h"
#include "casefiles/sonderzahlungvorgaben.h"
#include "dialog/sonderzahlungsdruck.h"
#include "platform/druck/pdfflaeche.h"
#include "platform/qtumgebung.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

namespace verdanto {
namespace {

using namespace std::chrono;

// Hessen, A 5, 2,500.00 euros basic pay and 150.00 euros family allowance flagged W, one child.
Sonderzahlungsgitter hessengitter() {
    Monatssatz m;
    m.auswahlelement(5) = 4;
    m.auswahlelement(17) = 1;
    m.werte[7] = m.zusatzleistungen[0] = 250000;
    m.werte[8] = m.zusatzleistungen[1] = 15000;
    m.weimarken[0] = m.weimarken[1] = -1;
    Sonderzahlungsfalldaten fall;
    fall.monate.fill(m);
    fall.fallland = 7;
    fall.wahl18 = 1;
    const auto tabelle = sonderzahlungsübersichtberechnen(
        fall, 7, true, false, [](int land) { return sonderzahlungvorgabe(2019, land); });
    return sonderzahlungsgitterbilden(tabelle, 7);
}

Sonderzahlungsdruck druck() {
    Sonderzahlungsdruck d;
    d.dienstherr = zeichenfeld("Land Hessen", 39);
    d.abrechnungsstelle = zeichenfeld("Bezügestelle Kassel", 40);
    d.vorgabedatum = std::string(20, ' ');
    d.heute = year{2019} / December / 20;
    d.fallname = "Muster, Erika  ";
    d.jahr = 2019;
    d.gruppe = "A 5";
    d.land = "Baden-Württemberg";
    d.gitter = hessengitter();
    return d;
}

// The print column of a run: the fixed-pitch face makes every character as wide as the run's average.
int spalte(const Textlauf& t) {
    const double zeichen = t.breite / static_cast<double>(zeichenzahl(t.text));
    return static_cast<int>(std::lround(t.x / zeichen)) + 1;
}
int spalte(const Aufzeichnungsflaeche& f, std::string_view text) {
    const auto t = f.textfinden(text);
    EXPECT_TRUE(t) << text;
    return t ? spalte(*t) : 0;
}

// The characters' columns of the "|" of a line printed from column 10.
std::vector<int> striche(std::string_view zeile) {
    std::vector<int> spalten;
    int s = 10;
    for (std::size_t i = 0; i < zeile.size(); ++i) {
        if ((static_cast<unsigned char>(zeile[i]) & 0xC0) == 0x80) continue; // inside a character
        if (zeile[i] == '|') spalten.push_back(s);
        ++s;
    }
    return spalten;
}

TEST(Sonderzahlungsdruck, KopfTitelUndGesetz) {
    Aufzeichnungsflaeche f;
    sonderzahlungendrucken(f, druck());
    ASSERT_EQ(f.dokumente().size(), 1u);
    EXPECT_FALSE(f.dokumente()[0].beendet); // the preview ends it
    ASSERT_EQ(f.seiten().size(), 1u);
    EXPECT_EQ(f.seiten()[0].ausrichtung, Ausrichtung::querformat);

    const auto herr = f.textfindenmit("Land Hessen");
    const auto datum = f.textfinden("20.12.2019");
    ASSERT_TRUE(herr && datum);
    EXPECT_EQ(spalte(*herr), 9);
    EXPECT_EQ(spalte(*datum), 90);
    EXPECT_EQ(datum->y, herr->y);
    EXPECT_EQ(herr->schrift.name, "Courier New");
    EXPECT_EQ(herr->schrift.groesse, 12);
    EXPECT_EQ(spalte(f, zeichenfeld("Bezügestelle Kassel", 40)), 9);
    const auto titel = f.textfinden("Sonderzahlungen für Muster, Erika im Jahr 2019");
    ASSERT_TRUE(titel);
    EXPECT_EQ(spalte(*titel), 8);
    EXPECT_EQ(titel->schrift.groesse, 14);
    EXPECT_TRUE(titel->schrift.fett);
    EXPECT_EQ(spalte(f, zeichenfeld("A 5", 35)), 10);
    EXPECT_EQ(spalte(f, "Berechnung nach dem Sonderzahlungsgesetz des "), 10);
    EXPECT_TRUE(f.textfinden("Landes " + zeichenfeld("Baden-Württemberg", 35)));
    EXPECT_FALSE(f.textfinden("Bundes"));

    // A stored date is printed as it stands.
    Sonderzahlungsdruck d = druck();
    d.vorgabedatum = "31.12.2019" + std::string(10, ' ');
    d.bund = true;
    Aufzeichnungsflaeche g;
    sonderzahlungendrucken(g, d);
    EXPECT_EQ(spalte(g, "31.12.2019"), 90);
    EXPECT_FALSE(g.textfinden("20.12.2019"));
    const auto bund = g.textfinden("Bundes");
    ASSERT_TRUE(bund);
    EXPECT_EQ(bund->y, g.textfinden("Berechnung nach dem Sonderzahlungsgesetz des ")->y);
}

// The month whose mark names the law: the month shown; in the annual view December's.
TEST(Sonderzahlungsdruck, BundesgesetzNachMonatsmarke) {
    Stammsatz s;
    for (auto& m : s.monatsmerker)
        m = Festtext<1>("n");
    s.monatsmerker[8] = Festtext<1>("j");
    EXPECT_TRUE(sonderzahlungbundesgesetz(s, 8));
    EXPECT_FALSE(sonderzahlungbundesgesetz(s, 11));
    EXPECT_FALSE(sonderzahlungbundesgesetz(s, 12));
    s.monatsmerker[11] = Festtext<1>("j");
    EXPECT_TRUE(sonderzahlungbundesgesetz(s, 12));
    EXPECT_FALSE(sonderzahlungbundesgesetz(s, 13));
    EXPECT_FALSE(sonderzahlungbundesgesetz(s, -1));
}

// The table head: nine lines from column 10, the "|" where the columns divide; on a laser printer
// each line moves up (40 twips before the first, 100 before each next, 200 before the closing
// rule) so that the strokes join, a line printer gets none.
TEST(Sonderzahlungsdruck, TabellenkopfUndLaserkorrektur) {
    const std::vector<int> voll = {10, 21, 34, 43, 56, 65, 78, 87, 102, 117, 132};
    const std::vector<int> oben = {10, 21, 65, 102, 117, 132};
    const std::vector<int> mitte = {10, 21, 43, 65, 87, 102, 117, 132};
    const std::vector<int> fest = {10, 21, 43, 65, 78, 87, 102, 117, 132};
    const std::vector<std::vector<int>> erwartet = {oben, oben, oben, mitte, mitte, fest, fest, voll, voll};

    for (const bool laser : {true, false}) {
        SCOPED_TRACE(laser);
        Sonderzahlungsdruck d = druck();
        d.laser = laser;
        Aufzeichnungsflaeche f;
        sonderzahlungendrucken(f, d);
        const auto texte = f.texte();
        std::vector<Textlauf> kopf;
        for (const Textlauf& t : texte)
            if (!t.text.empty() && t.text.front() == '|') kopf.push_back(t);
        ASSERT_EQ(kopf.size(), 9u);
        std::vector<Textlauf> linien;
        for (const Textlauf& t : texte)
            if (t.text == std::string(122, '_')) linien.push_back(t);
        ASSERT_EQ(linien.size(), 4u); // above and below the head, after December, after the sum
        const double zeile = kopf[0].hoehe;
        for (std::size_t i = 0; i < kopf.size(); ++i) {
            EXPECT_EQ(spalte(kopf[i]), 10) << i;
            EXPECT_EQ(zeichenzahl(kopf[i].text), 123u) << i;
            EXPECT_EQ(striche(kopf[i].text), erwartet[i]) << i;
            EXPECT_EQ(kopf[i].schrift.groesse, 10);
            const double vorher = i == 0 ? linien[0].y : kopf[i - 1].y;
            const double korrektur = !laser ? 0 : i == 0 ? 40 : 100;
            EXPECT_NEAR(kopf[i].y, vorher + zeile - korrektur, 0.01) << i;
        }
        EXPECT_NEAR(linien[1].y, kopf[8].y + zeile - (laser ? 200 : 0), 0.01);
        EXPECT_EQ(spalte(linien[1]), 10);
    }
}

// The body: the month names from column 11 (cut to nine characters), each text right-aligned in
// its field; empty cells print as blank fields; "Summe" and the sums last.
TEST(Sonderzahlungsdruck, ZeilenInIhrenDruckspalten) {
    Aufzeichnungsflaeche f;
    sonderzahlungendrucken(f, druck());
    const auto texte = f.texte();
    const auto januar = f.textfinden("Januar");
    ASSERT_TRUE(januar);
    EXPECT_EQ(spalte(*januar), 11);
    std::vector<Textlauf> zeile;
    for (const Textlauf& t : texte)
        if (t.y == januar->y && t.x > januar->x) zeile.push_back(t);
    ASSERT_EQ(zeile.size(), 9u);
    const char* inhalt[] = {"2.500,00", "5,00", "150,00", "5,00", "2,13", "1", "", "134,63", "134,63"};
    for (std::size_t i = 0; i < 9; ++i) {
        const auto [druckspalte, breite] = sonderzahlungsdruckfelder[i];
        EXPECT_EQ(spalte(zeile[i]), druckspalte) << i;
        EXPECT_EQ(zeichenzahl(zeile[i].text), static_cast<std::size_t>(breite)) << i;
        EXPECT_EQ(trimmen(zeile[i].text), inhalt[i]) << i;
    }
    EXPECT_EQ(spalte(f, "September"), 11);
    const auto summe = f.textfinden("Summe");
    ASSERT_TRUE(summe);
    EXPECT_EQ(spalte(*summe), 11);
    const auto dezember = f.textfinden("Dezember");
    ASSERT_TRUE(dezember);
    EXPECT_GT(summe->y, dezember->y);
    std::vector<int> summen;
    for (const Textlauf& t : texte)
        if (t.y == summe->y && t.text == "      1.781,73") summen.push_back(spalte(t));
    EXPECT_EQ(summen, (std::vector<int>{103, 118})); // result and payment
}

// A 12-character amount fills its field exactly; a 13-character one is printed whole with its right
// end where the field ends, and the next field stays in its column. One longer than the room before
// its field starts after the text before it.
TEST(Sonderzahlungsdruck, LangerBetragBleibtGanz) {
    Sonderzahlungsdruck d = druck();
    d.gitter[6][1] = "1.234.567,89   ";
    d.gitter[7][1] = "12.345.678,90   ";
    d.gitter[8][9] = "123.456.789.012,34   ";
    Aufzeichnungsflaeche f;
    sonderzahlungendrucken(f, d);
    EXPECT_EQ(spalte(f, "1.234.567,89"), 22);
    const auto lang = f.textfinden("12.345.678,90");
    ASSERT_TRUE(lang);
    EXPECT_EQ(spalte(*lang), 21);
    const auto sehrlang = f.textfinden("123.456.789.012,34");
    ASSERT_TRUE(sehrlang);
    EXPECT_EQ(spalte(*sehrlang), 117); // the field before ends in column 116
    std::vector<int> prozente;
    for (const Textlauf& t : f.texte())
        if (t.y == lang->y && trimmen(t.text) == "5,00") prozente.push_back(spalte(t));
    EXPECT_EQ(prozente, (std::vector<int>{35, 57}));
}

// One PDF: its text through pdftotext and its page as a picture to look at.
TEST(Sonderzahlungsdruck, PdfMitTextUndBild) {
    test::qtanwendung();
    const test::Testordner ordner;
    const std::filesystem::path pdf = ordner / "h31b_sonderzahlungen.pdf";
    SkriptMeldungen meldungen;
    {
        PdfFlaeche f(pdf.string(), meldungen);
        Sonderzahlungsdruck d = druck();
        d.gitter[7][1] = "12.345.678,90   ";
        sonderzahlungendrucken(f, d);
        f.dokumentbeenden();
    }
    ASSERT_TRUE(std::filesystem::exists(pdf));
    const std::string text = druckpruefung::pdftext(pdf.string());
    for (const char* teil :
         {"Sonderzahlungen für Muster, Erika im Jahr 2019", "Summe", "Maßgebliche Besoldung", "12.345.678,90",
          "1.781,73", "Landes Baden-Württemberg", "Bezügestelle Kassel"})
        EXPECT_NE(text.find(teil), std::string::npos) << teil << "\n" << text;
    const QImage seite = druckpruefung::pdfbild(pdf.string(), 1, 70);
    EXPECT_FALSE(seite.isNull());
    test::fotosichern(seite, "h31b_sonderzahlungen");
}

} // namespace
} // namespace verdanto
