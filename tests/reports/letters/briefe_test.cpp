// The health-insurance letter and the monthly salaries letter on the recording surface.

#include "basis/zeichenflaecheaufzeichnung.h"
#include "reports/letters/kvpflichtbriefdrucken.h"
#include "reports/letters/monatsgehaelterbriefdrucken.h"
#include "testbriefkopf.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace verdanto {
namespace {

using namespace std::chrono;

Briefkopf kopf() {
    return test::testbriefkopf();
}

Briefanschrift anschrift(const std::string& code) {
    return {code, "Muster, Erika" + std::string(22, ' '), "Hauptstraße 1", "12345 Musterhausen"};
}

int anzahl(const Aufzeichnungsflaeche& f, const std::string& text) {
    const auto texte = f.texte();
    return static_cast<int>(
        std::count_if(texte.begin(), texte.end(), [&](const Textlauf& t) { return t.text == text; }));
}

Kvpflichtbrief kvbrief() {
    Kvpflichtbrief b;
    b.kopf = kopf();
    b.an = anschrift("c");
    b.monat = "März 2019";
    b.hier = "Berechnung des Jahresarbeitsentgelts für März 2019";
    for (int r = 1; r <= kvbriefzeilen; ++r) {
        auto& z = b.zeilen[static_cast<std::size_t>(r)];
        const std::string cent = (r < 10 ? "0" : "") + std::to_string(r);
        z = {std::to_string(r), "Zeile " + std::to_string(r), "1.000," + cent, std::to_string(r),
             "12.000," + cent};
    }
    b.zeilen[25] = {"25", "Überschreitung", "Überschreitung", "Überschreitung", "-1.234.567,00"};
    b.urteil = "Überschreitung! Was ist nun zu tun?";
    b.haftungshinweis = "Die Berechnung dient der Information$und ergeht ohne Gewähr.";
    return b;
}

TEST(Kvpflichtbrief, KopfAnschriftUndTabelle) {
    Aufzeichnungsflaeche f;
    f.ausrichtung(Ausrichtung::querformat); // after a landscape report
    kvpflichtbriefdrucken(f, kvbrief());
    ASSERT_EQ(f.seiten().size(), 1u);
    EXPECT_EQ(f.seiten()[0].ausrichtung, Ausrichtung::hochformat);

    // The heading from the page's month, in capitals, 14 points bold at 900.
    const auto überschrift = f.textfinden("MÄRZ 2019");
    ASSERT_TRUE(überschrift);
    EXPECT_EQ(überschrift->x, 900);
    EXPECT_EQ(überschrift->schrift.groesse, 14);
    EXPECT_TRUE(überschrift->schrift.fett);
    EXPECT_EQ(überschrift->schrift.name, "Courier New");
    const auto herr = f.textfinden("Stadt Musterhausen"); // trimmed
    ASSERT_TRUE(herr);
    EXPECT_EQ(herr->x, 6650);
    EXPECT_EQ(herr->y, überschrift->y);
    EXPECT_TRUE(f.textfinden("09.01.2019")); // today as TT.MM.JJJJ
    EXPECT_TRUE(f.textfinden(std::string(90, '_')));

    const auto frau = f.textfinden("Frau");
    const auto name = f.textfinden("Muster, Erika" + std::string(22, ' '));
    ASSERT_TRUE(frau && name);
    EXPECT_EQ(frau->x, 1500);
    EXPECT_GT(name->y, frau->y);
    EXPECT_TRUE(name->schrift.fett);
    const auto betreff = f.textfinden("Versicherungspflicht in der Krankenversicherung nach § 5 und 6 SGB V");
    ASSERT_TRUE(betreff);
    EXPECT_EQ(betreff->schrift.groesse, 12);
    EXPECT_TRUE(f.textfinden("hier:   Berechnung des Jahresarbeitsentgelts für März 2019"));
    EXPECT_FALSE(f.textfindenmit("Status:")); // the box is not ticked

    // Rows 1..19 with amount and multiplier right-aligned in ten columns, rows 20..25 without.
    const auto betrag1 = f.textfinden("  1.000,01");
    ASSERT_TRUE(betrag1);
    EXPECT_EQ(betrag1->x, 6000);
    const auto multi1 = f.textfinden("         1");
    ASSERT_TRUE(multi1);
    EXPECT_EQ(multi1->x, 8000);
    EXPECT_EQ(f.textfinden(" 12.000,01")->x, 10000);
    EXPECT_TRUE(f.textfinden("  1.000,19"));  // row 19
    EXPECT_FALSE(f.textfinden("  1.000,20")); // row 20 prints no amount
    EXPECT_FALSE(f.textfinden("        20"));
    EXPECT_TRUE(f.textfinden(" 12.000,20")); // its annual amount
    // Row 25 bold, its amount whole although longer than the field, a rule after it.
    const auto urteil = f.textfinden("Überschreitung");
    ASSERT_TRUE(urteil);
    EXPECT_EQ(urteil->x, 1900);
    EXPECT_TRUE(urteil->schrift.fett);
    const auto differenz = f.textfinden("-1.234.567,00");
    ASSERT_TRUE(differenz);
    EXPECT_EQ(differenz->x, 10000);
    EXPECT_FALSE(f.textfinden("Zeile 24")->schrift.fett);
    EXPECT_EQ(anzahl(f, std::string(85, '_')), 2);
    const auto knopf = f.textfinden("Überschreitung! Was ist nun zu tun?");
    ASSERT_TRUE(knopf);
    EXPECT_TRUE(knopf->schrift.fett);
    const auto fußnote =
        f.textfinden("*) in Zeile 19: Jahresbetrag unter Berücksichtigung von Freibeträgen u.a.");
    ASSERT_TRUE(fußnote);
    EXPECT_FALSE(fußnote->schrift.fett);

    // The disclaimer at column 14, one line per part.
    const auto teil1 = f.textfinden("Die Berechnung dient der Information");
    const auto teil2 = f.textfinden("und ergeht ohne Gewähr.");
    ASSERT_TRUE(teil1 && teil2);
    EXPECT_EQ(teil1->x, teil2->x);
    EXPECT_NEAR(teil1->x, 13 * f.textwidth("X"), 1);
    EXPECT_GT(teil2->y, teil1->y);
    EXPECT_FALSE(teil1->schrift.fett);
}

TEST(Kvpflichtbrief, AnredeStatusUndVorgabedatum) {
    const std::pair<const char*, const char*> anreden[] = {{"b", "Herrn"}, {"c", "Frau"}, {"d", "Fräulein"},
                                                           {"a", nullptr}, {"", nullptr}, {"x", nullptr}};
    for (const auto& [code, wort] : anreden) {
        Kvpflichtbrief b = kvbrief();
        b.an = anschrift(code);
        b.status = "Bereits am 31.12.2002 versicherungsfrei";
        b.kopf.vorgabedatum = "  Ende März 2019    ";
        Aufzeichnungsflaeche f;
        kvpflichtbriefdrucken(f, b);
        for (const char* w : {"Herrn", "Frau", "Fräulein"})
            EXPECT_EQ(f.textfinden(w).has_value(), wort && std::string(wort) == w) << code << " " << w;
        EXPECT_TRUE(f.textfinden("Status: Bereits am 31.12.2002 versicherungsfrei")) << code;
        EXPECT_TRUE(f.textfinden("Ende März 2019")) << code;
        EXPECT_FALSE(f.textfinden("09.01.2019")) << code;
    }
    // The annual view names the year.
    Kvpflichtbrief jahr = kvbrief();
    jahr.monat = " Jahresgehalt 2019 ";
    Aufzeichnungsflaeche g;
    kvpflichtbriefdrucken(g, jahr);
    EXPECT_TRUE(g.textfinden("JAHRESGEHALT 2019"));
    // An empty disclaimer prints nothing.
    Kvpflichtbrief ohne = kvbrief();
    ohne.haftungshinweis = std::string(150, ' ');
    Aufzeichnungsflaeche h;
    kvpflichtbriefdrucken(h, ohne);
    EXPECT_FALSE(h.textfindenmit("Gewähr"));
}

Monatsgehälterbrief gehälterbrief() {
    Monatsgehälterbrief b;
    b.kopf = kopf();
    b.an = anschrift("b");
    b.dienstanschrift = "  Rathaus, Zimmer 12  ";
    b.titel = "Jahressonderzahlung 2019 für Muster, Erika";
    b.zeilen[0] = {"Monat", "Vollzeit", "Teilzeit", "Tatsächlich", "Hinweis"};
    const char* monate[] = {"Januar", "Februar", "März",      "April",   "Mai",     "Juni",
                            "Juli",   "August",  "September", "Oktober", "November"};
    for (int r = 1; r <= 11; ++r)
        b.zeilen[static_cast<std::size_t>(r)] = {monate[r - 1], "3.456,78", "1728,39", "", "x"};
    b.zeilen[12] = {"Basis", "123.456,78", "Jahreswert", "", ""};
    b.zeilen[18] = {"Summe", "1234567,8", "", "", ""};
    b.markiert[7] = b.markiert[8] = b.markiert[9] = true;
    b.markiert[18] = true; // a marked last row must not reach the footnotes
    for (int i = 0; i < 6; ++i)
        b.fußnoten[static_cast<std::size_t>(i)] = "Fußnote " + std::to_string(i + 1);
    return b;
}

TEST(Monatsgehaelterbrief, KopfAnschriftTabelleUndFussnoten) {
    Aufzeichnungsflaeche f;
    f.ausrichtung(Ausrichtung::querformat);
    monatsgehälterbriefdrucken(f, gehälterbrief());
    ASSERT_EQ(f.seiten().size(), 1u);
    EXPECT_EQ(f.seiten()[0].ausrichtung, Ausrichtung::hochformat);
    const auto datum = f.textfinden("09. Januar 2019");
    ASSERT_TRUE(datum);
    EXPECT_EQ(datum->x, 8000);
    EXPECT_EQ(f.textfinden("Herrn")->x, 1000);

    // The service address beside the address.
    const auto name = f.textfinden("Muster, Erika" + std::string(22, ' '));
    const auto dienst = f.textfinden("Dienstanschrift:");
    const auto anschrift = f.textfinden("Rathaus, Zimmer 12");
    ASSERT_TRUE(name && dienst && anschrift);
    EXPECT_EQ(dienst->x, 7000);
    EXPECT_EQ(dienst->y, name->y);
    EXPECT_EQ(anschrift->y, f.textfinden("Hauptstraße 1")->y);

    const auto titel = f.textfinden("Jahressonderzahlung 2019 für Muster, Erika");
    ASSERT_TRUE(titel);
    EXPECT_TRUE(titel->schrift.fett);
    const auto kopfzeile = f.textfinden("Teilzeit");
    ASSERT_TRUE(kopfzeile);
    EXPECT_EQ(kopfzeile->x, 6200);
    EXPECT_TRUE(kopfzeile->schrift.fett);

    // Numbers in "##,##0.00" right-aligned in ten Courier columns; other texts unchanged.
    const auto teilzeit = f.textfinden("  1.728,39");
    ASSERT_TRUE(teilzeit);
    EXPECT_EQ(teilzeit->x, 6000);
    EXPECT_EQ(teilzeit->schrift.name, "Courier New");
    EXPECT_TRUE(f.textfinden("Jahreswert"));
    EXPECT_TRUE(f.textfinden("123.456,78"));        // exactly ten characters
    EXPECT_TRUE(f.textfinden("1.234.567,80"));      // longer: whole
    EXPECT_GE(anzahl(f, std::string(10, ' ')), 11); // empty cells print ten blanks

    // Marked months bold and underlined, the others not.
    const auto juli = f.textfinden("Juli");
    const auto juni = f.textfinden("Juni");
    ASSERT_TRUE(juli && juni);
    EXPECT_TRUE(juli->schrift.fett && juli->schrift.unterstrichen);
    EXPECT_FALSE(juni->schrift.fett || juni->schrift.unterstrichen);
    // The rule before row 13, also with rows 13..17 empty.
    EXPECT_EQ(anzahl(f, std::string(100, '_')), 2);
    // Footnotes and the closing note regular after a marked last row.
    for (int i = 1; i <= 6; ++i) {
        const auto fußnote = f.textfinden("Fußnote " + std::to_string(i));
        ASSERT_TRUE(fußnote);
        EXPECT_FALSE(fußnote->schrift.fett || fußnote->schrift.unterstrichen);
        EXPECT_EQ(fußnote->schrift.name, "Times New Roman");
        EXPECT_EQ(fußnote->schrift.groesse, 10);
    }
    const auto schluss = f.textfinden(gehälterbriefschluss);
    ASSERT_TRUE(schluss);
    EXPECT_FALSE(schluss->schrift.fett || schluss->schrift.unterstrichen);
}

TEST(Monatsgehaelterbrief, OhneDienstanschriftMitVorgabedatum) {
    Monatsgehälterbrief b = gehälterbrief();
    b.dienstanschrift = std::string(40, ' ');
    b.an = anschrift("a");
    b.kopf.vorgabedatum = "31.12.2019" + std::string(10, ' ');
    Aufzeichnungsflaeche f;
    monatsgehälterbriefdrucken(f, b);
    EXPECT_FALSE(f.textfinden("Dienstanschrift:"));
    EXPECT_FALSE(f.textfinden("Herrn"));
    const auto datum = f.textfinden(b.kopf.vorgabedatum);
    ASSERT_TRUE(datum);
    EXPECT_GT(datum->x, 8000);
    EXPECT_FALSE(f.textfindenmit("Januar 2019"));
}

} // namespace
} // namespace verdanto
