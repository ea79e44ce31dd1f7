// The older import layout "HIS bis 2006(ohne TVöD und TV-L)": its field rules where they differ from
// the newer layout, and its files read and imported.

#include "../calc/rechenfall.h"
#include "../casefiles/fallbestand.h"
#include "importregelfall.h"

#include "interchange/hisimport.h"
#include "interchange/hisimportschreiben.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace verdanto {
namespace {

using namespace importregelfall;
using namespace verdanto::test;
namespace fs = std::filesystem;

// The older layout has to be passed explicitly: `prüfen` and `anwenden` called without a layout
// check the newer one, and the contrasts at the end of several tests rely on that.
const Importlayout& alt() {
    return hislayout2006();
}

// The service relationship in the older numbering: 0 to 23 have codes of their own, any other number
// is a code of the current numbering, checked against 37.
TEST(Hisimportalt, DienstverhältnisÜbersetzt) {
    // Each case starts from relation 7, which none of the expected codes equals, so an import that
    // left row 4 untouched would fail.
    const auto stellen = [](const char* name, const char* text, int code) {
        return Fall{.name = name, .felder = {{6, text}}, .erwartet = {zeile(4, code)}, .verhältnis = 7};
    };
    // Only a whole number is translated: 6,0 counts as 6 and becomes 30, while 6,5 skips the
    // translation and is cut to 6. Both 22 and 37 end as 37, one translated and one taken as it
    // is. Above 37 the code is set to 0, and the message quotes the number from the file.
    prüfen(
        {
            stellen("0", "0", 0),
            stellen("3", "3", 4),
            stellen("5", "5", 29),
            stellen("11", "11", 32),
            stellen("16", "16", 26),
            stellen("17", "17", 22),
            stellen("22", "22", 37),
            stellen("23", "23", 3),
            stellen("24 unübersetzt", "24", 24),
            stellen("37 unübersetzt", "37", 37),
            stellen("6,5 ist keine ganze Zahl", "6,5", 6),
            stellen("6,0 ist eine ganze Zahl", "6,0", 30),
            {.name = "38",
             .felder = {{6, "38"}},
             .zeilen = {"Datensatz 1, Dienstverhältnis (Zeile 4) korrigiert von 38 auf 0"},
             .erwartet = {zeile(4, 0)},
             .verhältnis = 7},
            {.name = "40 eine Zeile",
             .felder = {{6, "40"}},
             .zeilen = {"Datensatz 1, Dienstverhältnis (Zeile 4) korrigiert von 40 auf 0"},
             .erwartet = {zeile(4, 0)},
             .verhältnis = 7},
        },
        alt());
    // The newer layout keeps its numbering.
    prüfen({stellen("5 neu", "5", 5), stellen("22 neu", "22", 22)});
}

// The older group limits, by the relation as stored after the translation.
TEST(Hisimportalt, ÄltereGruppengrenzen) {
    // The limit belongs to the translated code: 17 becomes 22, whose limit is 10, so group 11 is
    // set to 0 and group 10 stays. Relation 2 accepts group 3, but group 4 moves the relation
    // itself to 3; the limit there is 2, so the group ends as 0. The message reports only the
    // group, not the changed relation.
    prüfen(
        {
            {.name = "17 wird 22, Gruppe 11",
             .felder = {{6, "17"}, {7, "11"}},
             .zeilen = {"Datensatz 4, Vergütunggruppe (Zeile 5) korrigiert von 11 auf 0"},
             .erwartet = {zeile(4, 22), zeile(5, 0)},
             .fallnummer = 4},
            {.name = "17 wird 22, Gruppe 10",
             .felder = {{6, "17"}, {7, "10"}},
             .erwartet = {zeile(4, 22), zeile(5, 10)},
             .fallnummer = 4},
            {.name = "16 wird 26, ungeprüft",
             .felder = {{6, "16"}, {7, "99"}},
             .erwartet = {zeile(4, 26), zeile(5, 99)}},
            {.name = "Verhältnis 2 Gruppe 4 wird 3, Grenze 2",
             .felder = {{6, "2"}, {7, "4"}},
             .zeilen = {"Datensatz 1, Vergütunggruppe (Zeile 5) korrigiert von 4 auf 0"},
             .erwartet = {zeile(4, 3), zeile(5, 0)}},
            {.name = "Verhältnis 2 Gruppe 3",
             .felder = {{6, "2"}, {7, "3"}},
             .erwartet = {zeile(4, 2), zeile(5, 3)}},
        },
        alt());
    // The largest group of a relation the record holds is stored, the next corrected; no limit for
    // relations 23 to 28 and 30 to 37.
    const std::map<int, int> grenzen = {{0, 20},  {1, 10}, {6, 16},  {7, 13},  {9, 19},  {11, 22}, {14, 16},
                                        {15, 14}, {16, 1}, {18, 20}, {20, 14}, {21, 19}, {22, 10}, {29, 19}};
    // Each limit is tried from both sides: for relation 22, group 10 is stored silently and 11
    // gives one message and group 0. Field 6 is not given, so the relation already in the record
    // has to select the limit.
    for (const auto& [verhältnis, grenze] : grenzen) {
        SCOPED_TRACE(verhältnis);
        const Ergebnis stimmt =
            anwenden({.name = "", .felder = {{7, std::to_string(grenze)}}, .verhältnis = verhältnis}, alt());
        EXPECT_TRUE(stimmt.zeilen.empty());
        EXPECT_EQ(stimmt.m.auswahlelement(5), grenze);
        const Ergebnis darüber = anwenden(
            {.name = "", .felder = {{7, std::to_string(grenze + 1)}}, .verhältnis = verhältnis}, alt());
        EXPECT_EQ(darüber.zeilen.size(), 1u);
        EXPECT_EQ(darüber.m.auswahlelement(5), 0);
    }
    // 99 lies above every limit in the table above, so a limit wrongly applied to one of these
    // relations would show as a message and a 0 in row 5.
    for (const int verhältnis : {23, 24, 25, 26, 27, 28, 30, 31, 32, 33, 34, 35, 36, 37}) {
        const Ergebnis e = anwenden({.name = "", .felder = {{7, "99"}}, .verhältnis = verhältnis}, alt());
        EXPECT_TRUE(e.zeilen.empty()) << verhältnis;
        EXPECT_EQ(e.m.auswahlelement(5), 99) << verhältnis;
    }
}

// The year has to lie from 1950 to 2006. One outside sets the whole date to 01.01.2000, month
// included, though the message names only the year. The month is checked first and its correction
// ends the check: 13/2010 becomes 01.01.2010, with 2010 left standing although it is past 2006.
TEST(Hisimportalt, StufendatumBis2006) {
    prüfen(
        {
            {.name = "05/2006", .felder = {{3, "05/2006"}}, .erwartet = {datum("01.05.2006")}},
            {.name = "05/2007",
             .felder = {{3, "05/2007"}},
             .zeilen = {"Datensatz 1, Dienstalter (Datum in Zeile 7) Jahr korrigiert von 2007 auf 2000"},
             .erwartet = {datum("01.01.2000")}},
            {.name = "13/2010 Monat zuerst",
             .felder = {{3, "13/2010"}},
             .zeilen = {"Datensatz 1, Dienstalter (Datum in Zeile 7) Monat korrigiert von 13 auf 01"},
             .erwartet = {datum("01.01.2010")}},
            {.name = "05/1950", .felder = {{3, "05/1950"}}, .erwartet = {datum("01.05.1950")}},
            {.name = "05/1949",
             .felder = {{3, "05/1949"}},
             .zeilen = {"Datensatz 3, Dienstalter (Datum in Zeile 7) Jahr korrigiert von 1949 auf 2000"},
             .erwartet = {datum("01.01.2000")},
             .fallnummer = 3},
        },
        alt());
    // The newer layout has no last year.
    prüfen({{.name = "05/2007 neu", .felder = {{3, "05/2007"}}, .erwartet = {datum("01.05.2007")}}});
}

// Row numbers in the messages equal the index given to `zeile` up to 6 and are one higher from
// index 7 on, as the date takes row 7: index 8 is reported as Zeile 9. Row 3 is expected as 2
// whether the Ortszuschlag stays 12 or is corrected to 0.
TEST(Hisimportalt, ÄltereGrenzenUndOhneSonderregeln) {
    prüfen(
        {
            {.name = "Dienstbezeichnung 19", .felder = {{8, "19"}}, .erwartet = {zeile(6, 19)}},
            {.name = "Dienstbezeichnung 20",
             .felder = {{8, "20"}},
             .zeilen = {"Datensatz 1, Dienstbezeichnung (Zeile 6) korrigiert von 20 auf 0"},
             .erwartet = {zeile(6, 0)}},
            {.name = "Stellenzulage 2", .felder = {{13, "2"}}, .erwartet = {zeile(9, 2)}},
            {.name = "Stellenzulage 3",
             .felder = {{13, "3"}},
             .zeilen = {"Datensatz 1, Allg. Stellenzulage (Zeile 10) korrigiert von 3 auf 0"},
             .erwartet = {zeile(9, 0)}},
            {.name = "Ortszuschlag 12 bei Verhältnis 15 bleibt",
             .felder = {{11, "12"}},
             .erwartet = {zeile(8, 12), zeile(3, 2)},
             .verhältnis = 15},
            {.name = "Ortszuschlag 16",
             .felder = {{11, "16"}},
             .zeilen = {"Datensatz 1, Ortszuschlag (Zeile 9) korrigiert von 16 auf 0"},
             .erwartet = {zeile(8, 0), zeile(3, 2)},
             .verhältnis = 15},
            {.name = "Stellenzulage nur im Monatssatz",
             .felder = {{14, "12345"}},
             .erwartet = {wert(9, 12345), {Ort::besitzstand9, 0, 0}}},
        },
        alt());
}

// The number in the field is stored times 1000 whatever its size: 3850 gives 3850000 and 38,5
// gives 38500. 3000000 would give 3000000000, above the 32-bit maximum of 2147483647, and is
// therefore an error of field 80 rather than a correction.
TEST(Hisimportalt, StundenInHundertsteln) {
    prüfen(
        {
            {.name = "3850", .felder = {{80, "3850"}}, .erwartet = {wert(0, 3850000)}},
            {.name = "38,5", .felder = {{80, "38,5"}}, .erwartet = {wert(0, 38500)}},
            {.name = "Vertrag, Tage",
             .felder = {{81, "1925"}, {82, "2170"}, {83, "21,5"}},
             .erwartet = {wert(1, 1925000), wert(2, 2170000), wert(3, 21500)}},
            {.name = "jenseits 32 Bit", .felder = {{80, "3000000"}}, .feldfehler = {80}},
        },
        alt());
}

// Relation 0 (pay table A) in May 2019, group 0: 8 steps. The step date never decides the step.
TEST(Hisimportalt, StufeNichtAusDemDatum) {
    // Step 5 from field 9 has to survive next to a valid date and next to a corrected one, and the
    // date is stored in both cases. The step still has a limit of its own: with 8 steps, a 9 is
    // set to 0.
    prüfen(
        {
            {.name = "Datum 05/2005",
             .felder = {{6, "0"}, {7, "0"}, {3, "05/2005"}, {9, "5"}},
             .erwartet = {zeile(7, 5), datum("01.05.2005")},
             .startmonat = 4},
            {.name = "Datum 05/2017 wird 01.01.2000",
             .felder = {{6, "0"}, {7, "0"}, {3, "05/2017"}, {9, "5"}},
             .zeilen = {"Datensatz 1, Dienstalter (Datum in Zeile 7) Jahr korrigiert von 2017 auf 2000"},
             .erwartet = {zeile(7, 5), datum("01.01.2000")},
             .startmonat = 4},
            {.name = "Stufe 9 bei 8 Stufen",
             .felder = {{4, "4"}, {6, "0"}, {7, "5"}, {9, "9"}},
             .zeilen = {"Datensatz 1, Altersstufe (Zeile 8) korrigiert von 9 auf 0"},
             .erwartet = {zeile(7, 0)},
             .startmonat = 4},
        },
        alt());
    // The newer layout takes the step from such a date.
    const Ergebnis neu =
        anwenden({.name = "", .felder = {{6, "0"}, {7, "0"}, {3, "05/2005"}, {9, "5"}}, .startmonat = 4});
    // The check asks only for a step other than 5, so it shows that the date was used without
    // fixing which step results.
    EXPECT_TRUE(neu.zeilen.empty());
    EXPECT_NE(neu.m.auswahlelement(7), 5);
}

TEST(Hisimportalt, FelderNach83ÄndernNichts) {
    // In the newer layout field 84 also fills month value 23; here the 1000 of field 40 has to
    // stay. U1 and U2 have to remain 0 although fields 85 and 86 say 1.
    prüfen({{.name = "84 bis 86",
             .felder = {{40, "1000"}, {84, "2500"}, {85, "1"}, {86, "1"}},
             .erwartet = {wert(23, 1000), {Ort::u1, 0, 0}, {Ort::u2, 0, 0}}}},
           alt());
    EXPECT_EQ(alt().felder.size(), 84u);
}

// One record of the older layout: fields 0 to 83, every one "0" but those given, then `mehr`.
std::string altsatz(int startmonat, const std::string& name, std::map<int, std::string> felder = {},
                    const std::string& mehr = "", const std::string& ende = "\r\n") {
    // Relation 10 comes out as 35 after the translation, which later tests use to see that the
    // older numbering was applied. Entries in `felder` replace these defaults, but 0 and 1 have no
    // effect there, as the start month and the name are written directly.
    std::map<int, std::string> grund = {{4, "5"}, {6, "10"}, {7, "6"}, {80, "3900"}, {81, "3900"}};
    for (const auto& [nr, text] : felder)
        grund[nr] = text;
    std::string t = std::to_string(startmonat) + ";" + name;
    for (int nr = 2; nr <= 83; ++nr) {
        const auto f = grund.find(nr);
        t += ";" + (f == grund.end() ? std::string("0") : f->second);
    }
    return t + mehr + ende;
}

// Yields the plan or the rejection without storing anything. U1 is -1 in the template so that a 0
// read from field 85 can be told from a field that was ignored.
Importergebnis altlesen(const std::string& t, const Importlayout& layout = hislayout2006()) {
    const std::vector<std::uint8_t> b(t.begin(), t.end());
    Importvorgabe v;
    v.layout = &layout;
    v.arbeitsjahr = 2019;
    v.stammvorlage.u1pflicht = -1; // liable in the template
    return hisimportlesen(b, v);
}

TEST(Hisimportalt, DateiLesen) {
    // 87 fields: the tax-free amount, U1 and U2 of the newer layout are no part of a record here.
    const std::string siebenundachtzig = altsatz(0, "A", {{40, "1000"}}, ";2500;0;1");
    const Importergebnis e = altlesen(siebenundachtzig);
    ASSERT_FALSE(e.abweisung) << e.abweisung->grund;
    ASSERT_EQ(e.plan.fälle.size(), 1u);
    const Importfall& a = e.plan.fälle[0];
    EXPECT_EQ(a.sätze[0].satz.werte[23], 1000);
    EXPECT_EQ(a.stamm.u1pflicht, -1);
    EXPECT_EQ(a.stamm.u2pflicht, 0);
    EXPECT_EQ(a.sätze[0].satz.auswahlelement(4), 35);
    EXPECT_EQ(a.sätze[0].satz.werte[0], 3900000);
    EXPECT_TRUE(e.plan.korrekturen.empty());
    // The newer layout reads them.
    const Importergebnis neu = altlesen(siebenundachtzig, hislayout2007());
    ASSERT_FALSE(neu.abweisung) << neu.abweisung->grund;
    EXPECT_EQ(neu.plan.fälle[0].sätze[0].satz.werte[23], 2500);
    EXPECT_EQ(neu.plan.fälle[0].stamm.u1pflicht, 0);
    EXPECT_EQ(neu.plan.fälle[0].stamm.u2pflicht, -1);

    // A correction names the case and the file line.
    const std::string vier = altsatz(0, "A") + altsatz(0, "B") + "\r\n" + altsatz(0, "C") +
                             altsatz(0, "D", {{6, "17"}, {7, "11"}});
    const Importergebnis d = altlesen(vier);
    ASSERT_FALSE(d.abweisung) << d.abweisung->grund;
    EXPECT_EQ(d.plan.korrekturen,
              std::vector<std::string>{
                  "Datensatz 4, Vergütunggruppe (Zeile 5) korrigiert von 11 auf 0 (Dateizeile 5)\r"});

    // A last record without a line end is whole with 84 fields, cut with fewer.
    EXPECT_FALSE(altlesen(altsatz(0, "A", {}, "", "")).abweisung);
    // Cutting at the last semicolon removes field 83 with its separator and leaves 83 fields. The
    // complete record before it does not help: the whole file is rejected.
    const std::string kurz = altsatz(0, "A", {}, "", "");
    const Importergebnis ab = altlesen(altsatz(0, "A") + kurz.substr(0, kurz.rfind(';')));
    ASSERT_TRUE(ab.abweisung);
    EXPECT_EQ(ab.abweisung->grund, "Der letzte Datensatz ist unvollständig: die Datei ist abgeschnitten.");
}

// The name check is exact in case, so X.TXT fails where x.txt passes. Unlike the newer layout's
// text, this one names no required file.
TEST(Hisimportalt, Meldungstexte) {
    EXPECT_EQ(falschedateitext(alt(), "/x/import.dat"),
              "Bei der Datei \r/x/import.dat\r handelt es sich nicht um eine \rImportdatei.");
    EXPECT_TRUE(hisdateinamepasst(alt(), "/x/x.txt"));
    EXPECT_FALSE(hisdateinamepasst(alt(), "/x/X.TXT"));
    EXPECT_FALSE(hisdateinamepasst(alt(), "/x/import.dat"));
}

// A started user area of 2019 with one case.
struct Altimport : Rechenfall {
    Altimport() {
        zustand.stand.bisdezember = true;
        meldungen.aufrufe.clear();
    }
    // Keeps the path because the expected messages contain it. The insertion point is fixed at 1,
    // so the first case of the file takes the place of the area's only case.
    Importbericht importieren(const std::string& name, const std::string& inhalt,
                              const Importlayout& layout = hislayout2006()) {
        pfad = ordner.datei("Eingang/" + name, inhalt);
        return fälleimportieren(zustand, dienste, rechner, layout, pfad.string(), 1, zähler);
    }
    // The index counts from 0 as in the import file, while the month files count from 1: index 3
    // opens file 4, April.
    Monatssatz monat(int fall, int monatsindex) {
        return satzholen<Monatssatz>(zustand.dateien.monat(monatsindex + 1), fall);
    }
    Stammsatz stammvon(int fall) { return satzholen<Stammsatz>(zustand.dateien.stamm(), fall); }

    fs::path pfad;
    Importfortschritt zähler;
};

TEST(Hisimportalt, FälleImportieren) {
    Altimport f;
    const Stammsatz vorlage = satzholen<Stammsatz>(f.zustand.dateien.stammvorlagedatei(), 1);
    // Start month 3 under the same name continues case A, so three lines make two cases. The
    // record number in a correction counts cases, not lines: B is Datensatz 2 in Dateizeile 3. B
    // also carries fields 84 to 86, which must leave its U1 and U2 as in the template.
    const std::string datei = altsatz(0, "A", {{50, "7"}, {14, "4321"}}) + altsatz(3, "A", {{50, "8"}}) +
                              altsatz(0, "B", {{8, "20"}}, ";2500;1;1");
    const Importbericht b = f.importieren("x.txt", datei);
    ASSERT_TRUE(b.importiert) << f.meldungen.letztertext();
    EXPECT_EQ(b.fälle, 2);
    EXPECT_EQ(b.korrekturen,
              std::vector<std::string>{
                  "Datensatz 2, Dienstbezeichnung (Zeile 6) korrigiert von 20 auf 0 (Dateizeile 3)\r"});
    EXPECT_EQ(f.zustand.stand.fallanzahl, 2);
    EXPECT_EQ(f.monat(1, 0).auswahlelement(27), 7);
    EXPECT_EQ(f.monat(1, 3).auswahlelement(27), 8);
    EXPECT_EQ(f.monat(1, 0).auswahlelement(4), 35);
    EXPECT_EQ(f.monat(1, 0).werte[9], 4321);
    EXPECT_EQ(f.stammvon(1).besitzstände, vorlage.besitzstände);
    EXPECT_EQ(f.stammvon(2).u1pflicht, vorlage.u1pflicht);
    EXPECT_EQ(f.stammvon(2).u2pflicht, vorlage.u2pflicht);
    EXPECT_EQ(f.monat(2, 0).auswahlelement(6), 0);
}

// A file of the wrong layout changes nothing and says which file the layout needs.
TEST(Hisimportalt, FalscheDateien) {
    struct Fall {
        const char* name;
        std::string datei;
        std::string inhalt;
        const Importlayout* layout;
        std::string text; // <p> for the path
    };
    const std::string alttext = "Bei der Datei \r<p>\r handelt es sich nicht um eine \rImportdatei.";
    const std::string neutext = alttext + " Benötigt wird eine Datei namens import.dat";
    const std::string gut = altsatz(0, "A");
    // Name and content are tested apart: three rows offer a readable record under a name the
    // layout refuses, one offers the right name with a semicolon before the first digit.
    const Fall fälle[] = {
        {"import.dat im älteren Aufbau", "import.dat", gut, &hislayout2006(), alttext},
        {"X.TXT im älteren Aufbau", "X.TXT", gut, &hislayout2006(), alttext},
        {"erstes Zeichen keine Ziffer", "x.txt", ";" + gut, &hislayout2006(), alttext},
        {"x.txt im neueren Aufbau", "x.txt", gut, &hislayout2007(), neutext},
    };
    for (const Fall& fall : fälle) {
        SCOPED_TRACE(fall.name);
        Altimport f;
        // Written before the snapshot so that the file is already part of `vorher`; `importieren`
        // then writes the same content again, which leaves no difference.
        f.ordner.datei("Eingang/" + fall.datei, fall.inhalt);
        const Ordnerstand vorher = ordnerinhalt(f.ordner.pfad());
        const Importbericht b = f.importieren(fall.datei, fall.inhalt, *fall.layout);
        EXPECT_FALSE(b.importiert);
        EXPECT_EQ(unterschiede(ordnerinhalt(f.ordner.pfad()), vorher), std::vector<std::string>{});
        ASSERT_EQ(f.meldungen.aufrufe.size(), 1u);
        EXPECT_EQ(f.meldungen.aufrufe[0].titel, "Falsche Datei");
        std::string text = fall.text;
        text.replace(text.find("<p>"), 3, f.pfad.string());
        EXPECT_EQ(f.meldungen.aufrufe[0].text, text);
    }
}

} // namespace
} // namespace verdanto
