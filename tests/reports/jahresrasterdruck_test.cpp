// The printed grids of the annual overview on the recording surface: the settings control (Courier
// New 10 pt, columns of 1/12 in) and the salaries with employer cost (Courier New 8 pt, columns of
// 1/15 in), each from the grid model of its view.

#include "basis/textfeld.h"
#include "basis/zeichenflaecheaufzeichnung.h"
#include "reports/annual/aguebersichtdruck.h"
#include "reports/annual/einstellungskontrolle.h"
#include "reports/annual/gehaltundaufwand.h"
#include "reports/annual/kontrolledruck.h"
#include "reports/annual/monatsgehaelter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

using namespace verdanto;

namespace {

constexpr double toleranz = 0.005; // inches

// Where print column n begins, in inches, for columns `breite` inches wide.
double spaltenanfang(int n, double breite) {
    return (n - 1) * breite;
}

double spaltenbreite(const Aufzeichnungsflaeche& f, Schriftfamilie familie, bool fett, double punkte) {
    return f.schriften().spaltenbreite({familie, fett, false}, punkte) * twipsjepunkt / twipsjezoll;
}

std::vector<Textlauf> läufe(const Aufzeichnungsflaeche& f, std::string_view text) {
    std::vector<Textlauf> ergebnis;
    for (auto& t : f.texte())
        if (t.text == text) ergebnis.push_back(t);
    return ergebnis;
}

// The text runs of one print line, left to right.
std::vector<Textlauf> zeile(const Aufzeichnungsflaeche& f, double y) {
    std::vector<Textlauf> ergebnis;
    for (auto& t : f.texte())
        if (std::abs(t.y - y) < 1) ergebnis.push_back(t);
    std::sort(ergebnis.begin(), ergebnis.end(),
              [](const Textlauf& a, const Textlauf& b) { return a.x < b.x; });
    return ergebnis;
}

// The y of every print line that holds something, top to bottom.
std::vector<double> zeilenhöhen(const Aufzeichnungsflaeche& f) {
    std::set<double> ys;
    for (auto& t : f.texte())
        ys.insert(t.y);
    return {ys.begin(), ys.end()};
}

// --- the settings control ---

constexpr int stufenzeile = 6;
constexpr int kindergeldzeile = 37;

// A year whose step changes in April (option 2 to 3); every other setting stays, child benefit on
// option 2.
Jahresraster einstellungsraster() {
    Jahrestabelle t(49);
    for (int m = 1; m <= 12; ++m) {
        for (int z = 0; z <= 35; ++z)
            t.wert(m, z) = Waehrung::vonganz(1);
        t.wert(m, 13) = Waehrung();
        t.wert(m, 22) = t.wert(m, 23) = Waehrung::vonganz(1);
        t.wert(m, 4) = Waehrung::vonganz(m < 4 ? 2 : 3);
        t.wert(m, 35) = Waehrung::vonganz(2);
    }
    Einstellungskontrollauftrag a;
    a.arbeitsjahr = 2019;
    a.gitterhöhe = 12000;
    a.bildschirmbreite = 20750;
    a.fallname = "Test";
    Jahresraster r = einstellungskontrolleanzeigen(t, a);
    // The separator rows hold nothing on screen; what they might hold never reaches paper.
    r.zelle(1, 1).text = "Trennzeile oben";
    r.zelle(38, 1).text = "Trennzeile unten";
    return r;
}

TEST(Kontrolledruck, SeiteAusDemRastermodell) {
    const Jahresraster r = einstellungsraster();
    ASSERT_EQ(r.text(stufenzeile, 1), "Stufe");
    ASSERT_EQ(r.zelle(stufenzeile, 5).hintergrund, rastergelb);
    ASSERT_EQ(r.text(stufenzeile, 6), "3");
    ASSERT_EQ(r.zelle(stufenzeile, 6).hintergrund, rasterweiß);

    Aufzeichnungsflaeche f;
    kontrolledrucken2(f, r);
    ASSERT_EQ(f.dokumente().size(), 1u);
    EXPECT_TRUE(f.dokumente().back().beendet);
    ASSERT_EQ(f.seiten().size(), 1u);
    EXPECT_EQ(f.seiten()[0].ausrichtung, Ausrichtung::querformat);

    // Title: the window's caption at column 10 in Arial 10 bold.
    const auto titel = f.textfinden("Test    -   Kontrolle der Einstellungen  2019");
    ASSERT_TRUE(titel);
    EXPECT_EQ(titel->schrift, (Schrift{"Arial", 10, true, false, false}));
    EXPECT_NEAR(titel->xzoll(), spaltenanfang(10, spaltenbreite(f, Schriftfamilie::arial, true, 10)),
                toleranz);

    // Below the title: the heading row, a rule, the 36 data rows and a rule, all in Courier New 10;
    // the separator rows 1 and 38 are not there. "steuerfreie Zeitzuschläge" would start in column 9,
    // left of where its line number "17" ended: as on a line printer it goes to the next line, so that
    // row takes two.
    const std::vector<double> ys = zeilenhöhen(f);
    ASSERT_EQ(ys.size(), 1u + 1 + 1 + 36 + 1 + 1);
    EXPECT_FALSE(f.textfindenmit("Trennzeile"));
    const auto zeilevon = [&](int z) {
        const auto bezeichnung = läufe(f, trimmen(r.text(z, 1)));
        EXPECT_EQ(bezeichnung.size(), 1u) << z;
        return bezeichnung.empty() ? std::vector<Textlauf>{} : zeile(f, bezeichnung[0].y);
    };
    std::vector<int> gitterzeilen = {0};
    for (int z = 2; z <= 37; ++z)
        gitterzeilen.push_back(z);
    for (int z : gitterzeilen) {
        auto reihe = zeilevon(z);
        ASSERT_FALSE(reihe.empty()) << z;
        // The caption at column 8, regular; then every cell ending at 33 + 8 (c - 1).
        if (z == 15) {
            const auto oben = zeile(f, reihe[0].y - reihe[0].hoehe);
            ASSERT_EQ(oben.size(), 1u);
            reihe.insert(reihe.begin(), oben[0]);
        }
        EXPECT_EQ(reihe[0].text, std::string(trimmen(r.text(z, 0)))) << z;
        EXPECT_NEAR(reihe[0].xzoll(), spaltenanfang(8, 1.0 / 12), toleranz) << z;
        EXPECT_FALSE(reihe[0].schrift.fett) << z;
        std::size_t i = 1;
        for (int c = 1; c <= 13; ++c) {
            const std::string text(trimmen(r.text(z, c)));
            if (text.empty()) continue;
            ASSERT_LT(i, reihe.size()) << z << "/" << c;
            const Textlauf& t = reihe[i++];
            EXPECT_EQ(t.text, text) << z << "/" << c;
            EXPECT_EQ(t.schrift.name, "Courier New");
            EXPECT_EQ(t.schrift.groesse, 10);
            EXPECT_FALSE(t.schrift.unterstrichen);
            EXPECT_NEAR(t.endezoll(), (33 + 8 * (c - 1)) / 12.0, toleranz) << z << "/" << c;
            EXPECT_EQ(t.schrift.fett, r.zelle(z, c).hintergrund == rastergelb) << z << "/" << c;
        }
        EXPECT_EQ(i, reihe.size()) << z;
    }
    const auto stufe = zeilevon(stufenzeile);
    ASSERT_EQ(stufe.size(), 14u);
    EXPECT_EQ(stufe[1].text, "Stufe");
    EXPECT_TRUE(stufe[5].schrift.fett) << "April, marked";
    EXPECT_EQ(stufe[6].text, "3");
    EXPECT_FALSE(stufe[6].schrift.fett) << "May, the same text on a white cell";
    EXPECT_NEAR(stufe[13].endezoll(), 129 / 12.0, toleranz);
    // The last two rows reach paper.
    EXPECT_EQ(zeilevon(kindergeldzeile)[0].text, "43");
    EXPECT_EQ(zeilevon(kindergeldzeile - 1)[0].text, "42");

    // Both rules: 122 "_" from column 8, ending under column 129.
    const auto regeln = läufe(f, std::string(122, '_'));
    ASSERT_EQ(regeln.size(), 2u);
    for (const Textlauf& t : regeln) {
        EXPECT_NEAR(t.xzoll(), spaltenanfang(8, 1.0 / 12), toleranz);
        EXPECT_NEAR(t.endezoll(), 129 / 12.0, toleranz);
        EXPECT_FALSE(t.schrift.fett);
    }
    EXPECT_EQ(regeln[0].y, ys[2]);
    EXPECT_EQ(regeln[1].y, ys.back());
}

// The caption column stays regular whatever its background; a cell text longer than the room of
// its column goes to the next line, as a line printer puts a text that would start left of the
// position already reached, and the cells after it follow it there.
TEST(Kontrolledruck, BeschriftungNieFettUndUeberlangeZellen) {
    Jahresraster r = einstellungsraster();
    r.zelle(3, 0).hintergrund = rastergelb;
    r.zelle(3, 1).hintergrund = rastergelb;
    // Nine characters in March would start in column 49, left of where February ended.
    r.zelle(10, 4).text = "12.345,67";
    r.zelle(12, 4).text = " 1.234,56 "; // eight once trimmed: fits
    Aufzeichnungsflaeche f;
    kontrolledrucken2(f, r);

    const auto ehegatte = f.textfinden("Ehegatte i.ö.D.");
    ASSERT_TRUE(ehegatte);
    EXPECT_FALSE(zeile(f, ehegatte->y)[0].schrift.fett) << "column 0 of a marked row";
    EXPECT_TRUE(ehegatte->schrift.fett) << "column 1 is a cell of the row: its mark counts";

    const auto lang = f.textfinden("12.345,67");
    const auto zeile10 = f.textfinden("Leistungszulagen");
    ASSERT_TRUE(lang && zeile10);
    EXPECT_GT(lang->y, zeile10->y);
    EXPECT_NEAR(lang->xzoll(), spaltenanfang(49, 1.0 / 12), toleranz);
    EXPECT_NEAR(lang->endezoll(), 57 / 12.0, toleranz);
    const auto folgende = zeile(f, lang->y);
    ASSERT_EQ(folgende.size(), 10u) << "March to December on the next line";
    EXPECT_NEAR(folgende.back().endezoll(), 129 / 12.0, toleranz);
    const auto passend = f.textfinden("1.234,56");
    const auto zeile12 = f.textfinden("Zulage 2");
    ASSERT_TRUE(passend && zeile12);
    EXPECT_EQ(passend->y, zeile12->y);
    EXPECT_NEAR(passend->endezoll(), 57 / 12.0, toleranz);
}

// A grid the view could not build (no rows) prints the head and the rules, nothing else.
TEST(Kontrolledruck, LeeresRaster) {
    Jahresraster r;
    r.titel = "Leer";
    Aufzeichnungsflaeche f;
    kontrolledrucken2(f, r);
    EXPECT_TRUE(f.textfinden("Leer"));
    EXPECT_EQ(läufe(f, std::string(122, '_')).size(), 2u);
    EXPECT_EQ(f.texte().size(), 3u);
}

// --- salaries and employer cost ---

constexpr std::array<int, 11> ende1 = {0, 33, 47, 59, 73, 89, 102, 116, 128, 145, 162};
constexpr std::array<int, 10> ende2 = {0, 33, 47, 59, 73, 89, 102, 116, 128, 145};
constexpr double kurier8 = 1.0 / 15;

// Every amount tells its row and month apart: row k of month m holds k x 1000 + m cents.
Jahresraster gehaltsraster(bool monateeinzeln = true, std::string fallname = "Testfall1") {
    static const std::vector<std::string> stellen = [] {
        std::vector<std::string> s(122);
        s[0] = "Keine Kostenstelle";
        s[7] = "Stelle sieben    ";
        return s;
    }();
    Jahrestabelle t(20);
    for (int k = 1; k <= 19; ++k)
        for (int m = 1; m <= 12; ++m)
            t.wert(m, k) = Waehrung::vonganz(k * 1000 + m);
    for (int m = 1; m <= 12; ++m)
        t.kostenstellen[static_cast<std::size_t>(m)] = m == 12 ? 0 : 7;
    jahresspaltebilden(t, 1, 19, monateeinzeln ? Monatsmodus::einzeln : Monatsmodus::akkumuliert);
    Gehaltundaufwandauftrag a;
    a.arbeitsjahr = 2019;
    a.monateeinzeln = monateeinzeln;
    a.gitterhöhe = 12000;
    a.bildschirmbreite = 20750;
    a.fallname = std::move(fallname);
    a.kostenstellenliste = stellen;
    a.u1pflicht = true;
    Jahresraster r = gehaltundaufwandanzeigen(t, a);
    // Separators and the gap hold nothing on screen; what they might hold never reaches paper.
    for (int z : {17, 19, 20, 38, 40})
        r.zelle(z, 0).text = "Trenner " + std::to_string(z);
    return r;
}

Agübersichtdruck gehaltsdruck(Jahresraster raster, bool monateeinzeln = true,
                              std::string name = "Testfall1") {
    Agübersichtdruck d;
    d.raster = std::move(raster);
    d.dienstherr = zeichenfeld("Freistaat Muster", 39);
    d.abrechnungsstelle = zeichenfeld("Bezügestelle Nord", 40);
    d.fallname = "  " + name + "   ";
    d.arbeitsjahr = 2019;
    d.monateeinzeln = monateeinzeln;
    return d;
}

int monatszeile(int erste, int m) {
    return m == 13 ? erste + 13 : erste + m - 1;
}

TEST(Gehaltsuebersichtdruck, KopfUndTitel) {
    Aufzeichnungsflaeche f;
    AG_Übersicht2(f, gehaltsdruck(gehaltsraster()));
    ASSERT_EQ(f.seiten().size(), 1u);
    EXPECT_EQ(f.seiten()[0].ausrichtung, Ausrichtung::querformat);
    EXPECT_TRUE(f.dokumente().back().beendet);

    const auto dienstherr = f.textfinden("Freistaat Muster");
    ASSERT_TRUE(dienstherr);
    EXPECT_EQ(dienstherr->schrift, (Schrift{"Arial", 8, true, false, false}));
    EXPECT_NEAR(dienstherr->xzoll(), spaltenanfang(8, spaltenbreite(f, Schriftfamilie::arial, true, 8)),
                toleranz);
    const auto stelle = f.textfinden("Bezügestelle Nord");
    ASSERT_TRUE(stelle);
    EXPECT_EQ(stelle->schrift, (Schrift{"Arial", 8, false, false, false}));
    EXPECT_GT(stelle->y, dienstherr->y);

    const auto titel1 = f.textfinden("1. Monatsgehälter des Jahres 2019 (Monate einzeln) in EURO");
    const auto titel2 = f.textfinden("2. Arbeitgeberaufwand 2019 (Monate einzeln) in EURO");
    ASSERT_TRUE(titel1 && titel2);
    for (const Textlauf& t : {*titel1, *titel2}) {
        EXPECT_EQ(t.schrift, (Schrift{"Arial", 12, true, false, false}));
        EXPECT_NEAR(t.xzoll(), spaltenanfang(8, spaltenbreite(f, Schriftfamilie::arial, true, 12)), toleranz);
    }

    Aufzeichnungsflaeche g;
    AG_Übersicht2(g, gehaltsdruck(gehaltsraster(false), false));
    EXPECT_TRUE(g.textfinden("1. Monatsgehälter des Jahres 2019 (Monate akkumuliert) in EURO"));
    EXPECT_TRUE(g.textfinden("2. Arbeitgeberaufwand 2019 (Monate akkumuliert) in EURO"));
}

// The case name is centred on column 52 of Arial 14 bold: it starts at 52 minus half its length, a
// half going to the even column.
TEST(Gehaltsuebersichtdruck, FallnameMittig) {
    struct Fall {
        const char* name;
        int spalte;
    };
    for (const Fall& fall : {Fall{"Neunlang9", 48}, Fall{"Elf Zeichen", 46}, Fall{"Zehnlang10", 47},
                             Fall{"Übermaß", 48}, Fall{"A", 52}}) {
        Aufzeichnungsflaeche f;
        AG_Übersicht2(f, gehaltsdruck(gehaltsraster(), true, fall.name));
        const auto t = f.textfinden(fall.name);
        ASSERT_TRUE(t) << fall.name;
        EXPECT_EQ(t->schrift, (Schrift{"Arial", 14, true, false, false}));
        EXPECT_NEAR(t->xzoll(), spaltenanfang(fall.spalte, spaltenbreite(f, Schriftfamilie::arial, true, 14)),
                    toleranz)
            << fall.name;
    }
}

// Every amount printed is the grid's text, trimmed and right-aligned to the end of its field, in
// Courier New 8; the framed columns bold; the cost centres from column 149 as the list holds them.
TEST(Gehaltsuebersichtdruck, FelderUndRahmen) {
    const Jahresraster r = gehaltsraster();
    Aufzeichnungsflaeche f;
    AG_Übersicht2(f, gehaltsdruck(r));

    const auto prüfen = [&](int zeile, int spalte, int ende, bool fett) {
        const std::string text(trimmen(r.text(zeile, spalte)));
        const auto gefunden = läufe(f, text);
        ASSERT_EQ(gefunden.size(), 1u) << zeile << "/" << spalte << " " << text;
        const Textlauf& t = gefunden[0];
        EXPECT_EQ(t.schrift.name, "Courier New");
        EXPECT_EQ(t.schrift.groesse, 8);
        EXPECT_NEAR(t.endezoll(), ende * kurier8, toleranz) << zeile << "/" << spalte;
        EXPECT_EQ(t.schrift.fett, fett) << zeile << "/" << spalte;
    };
    for (int m = 1; m <= 13; ++m) {
        for (int c = 1; c <= 10; ++c)
            prüfen(monatszeile(5, m), c, ende1[static_cast<std::size_t>(c)], c == 4 || c == 9);
        for (int c = 1; c <= 9; ++c)
            prüfen(monatszeile(26, m), c, ende2[static_cast<std::size_t>(c)], c == 5 || c == 9);
    }
    // January and the year of the gross pay by hand: 4.001 cents; the year 12 x 4.000 + 78 cents.
    EXPECT_EQ(r.text(5, 4), "40,01");
    EXPECT_EQ(r.text(18, 4), "480,78");

    // The month labels bold from column 10.
    for (const Textlauf& t : läufe(f, "März")) {
        EXPECT_TRUE(t.schrift.fett);
        EXPECT_NEAR(t.xzoll(), spaltenanfang(10, kurier8), toleranz);
    }
    EXPECT_EQ(läufe(f, "März").size(), 2u);
    EXPECT_EQ(läufe(f, "2019").size(), 2u);

    // Cost centres: from column 149 with their trailing blanks, regular; the year row has none.
    const auto stellen = läufe(f, "Stelle sieben    ");
    ASSERT_EQ(stellen.size(), 11u);
    for (const Textlauf& t : stellen) {
        EXPECT_NEAR(t.xzoll(), spaltenanfang(149, kurier8), toleranz);
        EXPECT_FALSE(t.schrift.fett);
    }
    EXPECT_EQ(läufe(f, "Keine Kostenstelle").size(), 1u);
    EXPECT_EQ(läufe(f, "Kostenstellen-").size(), 1u);
    EXPECT_NEAR(läufe(f, "Kostenstellen-")[0].xzoll(), spaltenanfang(149, kurier8), toleranz);

    // Bars: bold, block 1 at 18, 61, 75, 130, 147; block 2 at 18, 75, 91, 130, 147; one set on each
    // of the 18 lines of a block (5 headings, 12 months, the year).
    const double block2 = f.textfindenmit("2. Arbeitgeberaufwand")->y;
    std::map<int, int> block1spalten, block2spalten;
    for (const Textlauf& t : läufe(f, "|")) {
        EXPECT_TRUE(t.schrift.fett);
        const int spalte = static_cast<int>(std::lround(t.xzoll() / kurier8)) + 1;
        ++(t.y < block2 ? block1spalten : block2spalten)[spalte];
    }
    EXPECT_EQ(block1spalten, (std::map<int, int>{{18, 18}, {61, 18}, {75, 18}, {130, 18}, {147, 18}}));
    EXPECT_EQ(block2spalten, (std::map<int, int>{{18, 18}, {75, 18}, {91, 18}, {130, 18}, {147, 18}}));

    // Rules: 153 "_" from column 10 to 162, four per block.
    const auto regeln = läufe(f, std::string(153, '_'));
    ASSERT_EQ(regeln.size(), 8u);
    for (const Textlauf& t : regeln) {
        EXPECT_NEAR(t.xzoll(), spaltenanfang(10, kurier8), toleranz);
        EXPECT_NEAR(t.endezoll(), 162 * kurier8, toleranz);
        EXPECT_FALSE(t.schrift.fett);
    }
    // The separators and the gap never reach paper: three head lines, then per block the title, a
    // rule, five headings, a rule, twelve months, a rule, the year and a rule, one line each.
    EXPECT_FALSE(f.textfindenmit("Trenner"));
    EXPECT_EQ(zeilenhöhen(f).size(), 3u + 2 * (1 + 1 + 5 + 1 + 12 + 1 + 1 + 1));
}

// Headings print trimmed and right-aligned: "+  " as "+", "+/-  " as "+/-".
TEST(Gehaltsuebersichtdruck, KoepfeGetrimmt) {
    Aufzeichnungsflaeche f;
    AG_Übersicht2(f, gehaltsdruck(gehaltsraster()));
    const auto pm = läufe(f, "+/-");
    ASSERT_EQ(pm.size(), 1u);
    EXPECT_NEAR(pm[0].endezoll(), 128 * kurier8, toleranz);
    const auto kopf = zeile(f, pm[0].y);
    std::vector<std::string> texte;
    for (const Textlauf& t : kopf)
        if (t.text != "|") texte.push_back(t.text);
    EXPECT_EQ(texte,
              (std::vector<std::string>{"Grundgehalt", "+", "+", "=", "-", "-", "+", "+/-", "=", "+"}));
    for (const Textlauf& t : kopf)
        if (t.text == "+") {
            const int ende = static_cast<int>(std::lround(t.endezoll() / kurier8));
            EXPECT_TRUE(ende == 47 || ende == 59 || ende == 116 || ende == 162) << ende;
        }
    // A heading that fills its field stays on the line of its row.
    const auto auszahlungen = f.textfinden("Auszahlungen");
    ASSERT_TRUE(auszahlungen);
    EXPECT_EQ(auszahlungen->y, f.textfinden("Lohnsteuer")->y);
    EXPECT_NEAR(auszahlungen->endezoll(), 128 * kurier8, toleranz);
    const auto netto = f.textfinden("N E T T O -");
    ASSERT_TRUE(netto);
    EXPECT_NEAR(netto->endezoll(), 145 * kurier8, toleranz);
    EXPECT_TRUE(netto->schrift.fett);
}

// A text longer than its field is printed whole, ending in its field's last column; as on a line
// printer it goes to the next line, where the fields after it keep their columns.
TEST(Gehaltsuebersichtdruck, UeberlangerTextBleibtGanz) {
    Jahresraster r = gehaltsraster();
    r.zelle(6, 1).text = "12.345.678.901,23"; // 17 characters, room for 15
    Aufzeichnungsflaeche f;
    AG_Übersicht2(f, gehaltsdruck(r));
    const auto lang = f.textfinden("12.345.678.901,23");
    ASSERT_TRUE(lang);
    EXPECT_NEAR(lang->endezoll(), 33 * kurier8, toleranz);
    const auto februar = läufe(f, "Feb");
    ASSERT_EQ(februar.size(), 2u);
    EXPECT_GT(lang->y, februar[0].y);
    const auto zwei = f.textfinden(r.text(6, 2));
    ASSERT_TRUE(zwei);
    EXPECT_EQ(zwei->y, lang->y);
    EXPECT_NEAR(zwei->endezoll(), 47 * kurier8, toleranz);
}

// A grid the view could not build prints the head, titles and rules.
TEST(Gehaltsuebersichtdruck, LeeresRaster) {
    Aufzeichnungsflaeche f;
    AG_Übersicht2(f, gehaltsdruck(Jahresraster{}));
    EXPECT_TRUE(f.textfinden("Freistaat Muster"));
    EXPECT_EQ(läufe(f, std::string(153, '_')).size(), 8u);
    EXPECT_EQ(läufe(f, "|").size(), 180u);
}

} // namespace
