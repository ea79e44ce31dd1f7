#include "interchange/hisimport.h"

#include "basis/textfeld.h"

#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <string>
#include <vector>

namespace verdanto {
namespace {

// One record of the layout: every field "0" but those given, start month and name first.
std::string satz(int startmonat, const std::string& name, const std::map<int, std::string>& felder = {},
                 const std::string& ende = "\r\n") {
    std::string t = std::to_string(startmonat) + ";" + name;
    for (int nr = 2; nr <= 86; ++nr) {
        const auto f = felder.find(nr);
        t += ";" + (f == felder.end() ? std::string("0") : f->second);
    }
    return t + ende;
}

std::vector<std::uint8_t> bytes(const std::string& t) {
    return {t.begin(), t.end()};
}

Importvorgabe vorgabe(int einfügen = 1) {
    Importvorgabe v;
    v.layout = &hislayout2007();
    v.einfügen = einfügen;
    v.arbeitsjahr = 2019;
    v.monatsvorlage.werte[7] = 4711; // a template value that unreached fields keep
    v.stammvorlage.fallname = "Vorlage";
    return v;
}

Importergebnis lesen(const std::string& t, int einfügen = 1) {
    const auto b = bytes(t);
    return hisimportlesen(b, vorgabe(einfügen));
}

std::string name(const Importfall& f) {
    return std::string(rechtstrimmen(f.stamm.fallname.view()));
}

TEST(Hisimport, EinJahrUndEinJanuar) {
    std::string datei;
    for (int monat = 0; monat < 12; ++monat)
        datei += satz(monat, "A", {{10, std::to_string(100 + monat)}});
    datei += satz(0, "B");
    const Importergebnis e = lesen(datei);
    ASSERT_FALSE(e.abweisung) << e.abweisung->grund;
    ASSERT_EQ(e.plan.fälle.size(), 2u);
    const Importfall& a = e.plan.fälle[0];
    EXPECT_EQ(a.fallnummer, 1);
    EXPECT_EQ(name(a), "A");
    ASSERT_EQ(a.sätze.size(), 12u);
    for (int monat = 0; monat < 12; ++monat) {
        const Importsatz& s = a.sätze[static_cast<std::size_t>(monat)];
        EXPECT_EQ(s.monat, monat);
        EXPECT_EQ(s.dateizeile, monat + 1);
        EXPECT_EQ(s.satz.auswahlelement(20), monat);
        EXPECT_EQ(s.satz.werte[7], 100 + monat);
    }
    EXPECT_EQ(e.plan.fälle[1].fallnummer, 2);
    EXPECT_EQ(name(e.plan.fälle[1]), "B");
    EXPECT_TRUE(e.plan.korrekturen.empty());
}

TEST(Hisimport, ZwölfJanuareSindZwölfFälle) {
    std::string datei;
    for (int i = 0; i < 12; ++i)
        datei += satz(0, "F" + std::to_string(i));
    const Importergebnis e = lesen(datei, 3);
    ASSERT_FALSE(e.abweisung);
    ASSERT_EQ(e.plan.fälle.size(), 12u);
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(e.plan.fälle[static_cast<std::size_t>(i)].fallnummer, 3 + i);
        EXPECT_EQ(e.plan.fälle[static_cast<std::size_t>(i)].sätze.size(), 1u);
    }
}

TEST(Hisimport, ZeilenendenGleichwertig) {
    const std::string inhalt[] = {
        satz(0, "A", {}, "\r\n") + satz(2, "A", {}, "\r\n") + satz(0, "B", {}, "\r\n"),
        satz(0, "A", {}, "\n") + satz(2, "A", {}, "\n") + satz(0, "B", {}, "\n"),
        satz(0, "A", {}, "\r") + satz(2, "A", {}, "\r") + satz(0, "B", {}, "\r"),
        // padding NULs and a last record without line end but complete
        satz(0, "A", {}, "\r\n") + satz(2, "A", {}, "\r\n") + satz(0, "B", {}, "") + std::string(5, '\0')};
    const Importergebnis erst = lesen(inhalt[0]);
    ASSERT_FALSE(erst.abweisung);
    ASSERT_EQ(erst.plan.fälle.size(), 2u);
    for (const std::string& t : inhalt) {
        const Importergebnis e = lesen(t);
        ASSERT_FALSE(e.abweisung) << e.abweisung->grund;
        ASSERT_EQ(e.plan.fälle.size(), 2u);
        for (std::size_t f = 0; f < 2; ++f) {
            ASSERT_EQ(e.plan.fälle[f].sätze.size(), erst.plan.fälle[f].sätze.size());
            EXPECT_EQ(e.plan.fälle[f].stamm, erst.plan.fälle[f].stamm);
            for (std::size_t s = 0; s < e.plan.fälle[f].sätze.size(); ++s)
                EXPECT_EQ(e.plan.fälle[f].sätze[s].satz, erst.plan.fälle[f].sätze[s].satz);
        }
    }
}

TEST(Hisimport, FortsetzungBeginntBeimSatzDavor) {
    // The second record ends after field 1: it continues case 1 in March, keeps what the January
    // record wrote and the template keeps unreached fields.
    const std::string datei = satz(0, "A", {{50, "7"}, {12, "300"}}) + "2;A\r\n" + satz(0, "B", {{10, ""}});
    const Importergebnis e = lesen(datei);
    ASSERT_FALSE(e.abweisung);
    ASSERT_EQ(e.plan.fälle.size(), 2u);
    const Importfall& a = e.plan.fälle[0];
    ASSERT_EQ(a.sätze.size(), 2u);
    EXPECT_EQ(a.sätze[1].monat, 2);
    EXPECT_EQ(a.sätze[1].satz.auswahlelement(20), 2);
    EXPECT_EQ(a.sätze[1].satz.auswahlelement(27), 7);
    EXPECT_EQ(a.sätze[1].satz.werte[8], 300);
    // ";;" reads "0": field 10 of case B is 0, not the template's value.
    EXPECT_EQ(e.plan.fälle[1].sätze[0].satz.werte[7], 0);
    EXPECT_EQ(a.sätze[0].satz.werte[7], 0);
}

TEST(Hisimport, LeeresLetztesFeldBleibt) {
    // A record whose field 5 is the last and empty: the template's value of field 10 stays too.
    const Importergebnis e = lesen("0;A;1;0;3;\r\n");
    ASSERT_FALSE(e.abweisung);
    const Monatssatz& m = e.plan.fälle[0].sätze[0].satz;
    EXPECT_EQ(m.auswahlelement(2), 3);
    EXPECT_EQ(m.auswahlelement(3), 0);
    EXPECT_EQ(m.werte[7], 4711);
    EXPECT_EQ(name(e.plan.fälle[0]), "A");
}

TEST(Hisimport, KommaImNamenPunktInZahlen) {
    const Importergebnis e = lesen(satz(0, "M\xfcller, Hans", {{55, "35,4"}, {80, "38,5"}}));
    ASSERT_FALSE(e.abweisung);
    EXPECT_EQ(name(e.plan.fälle[0]), "Müller, Hans");
    EXPECT_EQ(e.plan.fälle[0].sätze[0].satz.werte[0], 3850000);
    ASSERT_EQ(e.plan.korrekturen.size(), 1u);
    EXPECT_EQ(e.plan.korrekturen[0],
              "Datensatz 1, Krankenkasse (Zeile 34) korrigiert von 35.4 auf 0 (Dateizeile 1)\r");
}

TEST(Hisimport, KorrekturzeilenNennenDieDateizeile) {
    const std::string datei =
        satz(0, "A") + "\r\n" + satz(0, "B", {{4, "17"}, {50, "-1"}}) + satz(1, "B", {{3, "5/1990"}});
    const Importergebnis e = lesen(datei, 3);
    ASSERT_FALSE(e.abweisung);
    const std::vector<std::string> erwartet = {
        "Datensatz 4, Bundesland (Zeile 2) korrigiert von 17 auf 0 (Dateizeile 3)\r",
        "Datensatz 4, Kostenstelle (Zeile 29) korrigiert von -1 auf 0 (Dateizeile 3)\r",
        "Datensatz 4, Dienstalter (Datum in Zeile 7) nicht übernommen: 5/1990 (Dateizeile 4)\r"};
    EXPECT_EQ(e.plan.korrekturen, erwartet);
    const std::regex muster(R"(^Datensatz \d+, .+ \(Dateizeile \d+\)\r$)");
    for (const std::string& z : e.plan.korrekturen)
        EXPECT_TRUE(std::regex_match(z, muster)) << z;
}

TEST(Hisimport, SchlechteDateien) {
    struct Fall {
        const char* name;
        std::string inhalt;
        int zeile;
        const char* grund;
        bool falschedatei = false;
        int einfügen = 1;
    };
    const std::string gut = satz(0, "A");
    const Fall fälle[] = {
        {"Byte-Order-Mark", "\xef\xbb\xbf" + gut, 1, "Das erste Zeichen der Datei ist keine Ziffer.", true},
        {"Semikolon vorn", ";" + gut, 1, "Das erste Zeichen der Datei ist keine Ziffer.", true},
        {"Leerzeichen vorn", " " + gut, 1, "Das erste Zeichen der Datei ist keine Ziffer.", true},
        {"leer", "", 1, "Die Datei ist leer."},
        {"Startmonat -1", gut + "-1;A\r\n", 2,
         "Feld 1 (Angabe des Startmonats): „-1“ ist kein Startmonat aus Ziffern."},
        {"Startmonat a", gut + "a;A\r\n", 2,
         "Feld 1 (Angabe des Startmonats): „a“ ist kein Startmonat aus Ziffern."},
        {"erster Satz setzt fort", satz(3, "A"), 1,
         "Der erste Datensatz setzt einen Personalfall fort (Startmonat 3); ein Personalfall beginnt mit dem "
         "Startmonat 0."},
        {"Tausenderpunkt", gut + satz(1, "A", {{10, "1.234,56"}}), 2,
         "Feld 11 (Grundgehalt): „1.234,56“ ist kein Betrag im zulässigen Bereich."},
        {"Betrag über 32 Bit", gut + satz(1, "A", {{12, "99999999999"}}), 2,
         "Feld 13 (Ortszuschlag): „99999999999“ ist kein Betrag im zulässigen Bereich."},
        {"Daten nach NUL", gut + std::string(1, '\0') + "0;B", 2,
         "Nach einem NUL-Zeichen folgen weitere Daten."},
        {"abgeschnitten", gut + gut.substr(0, 100), 2,
         "Der letzte Datensatz ist unvollständig: die Datei ist abgeschnitten."},
        {"abgeschnitten nach Trennzeichen", gut + gut.substr(0, gut.size() - 3), 2,
         "Der letzte Datensatz ist unvollständig: die Datei ist abgeschnitten."},
        {"zu viele Fälle", gut + gut + gut, 3,
         "Die Datei enthält mehr Personalfälle, als ab Personalfall 10000 Platz haben (höchstens bis "
         "Personalfall 10001).",
         false, 10000},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.name);
        const Importergebnis e = lesen(f.inhalt, f.einfügen);
        ASSERT_TRUE(e.abweisung);
        EXPECT_EQ(e.abweisung->zeile, f.zeile);
        EXPECT_EQ(e.abweisung->grund, f.grund);
        EXPECT_EQ(e.abweisung->falschedatei, f.falschedatei);
    }
}

TEST(Hisimport, Meldungstexte) {
    EXPECT_EQ(
        importabweisungstext("/daten/import.dat", {false, 4, "Die Datei ist leer."}),
        "Die Datei /daten/import.dat wurde nicht importiert.\rZeile 4: Die Datei ist leer.\rEs wurde nichts "
        "verändert.");
    EXPECT_EQ(falschedateitext(hislayout2007(), "/x/IMPORT.DAT"),
              "Bei der Datei \r/x/IMPORT.DAT\r handelt es sich nicht um eine "
              "\rImportdatei. Benötigt wird eine Datei namens import.dat");
    EXPECT_TRUE(hisdateinamepasst(hislayout2007(), "/x/import.dat"));
    EXPECT_FALSE(hisdateinamepasst(hislayout2007(), "/x/IMPORT.DAT"));
    EXPECT_FALSE(hisdateinamepasst(hislayout2007(), "/x/import.txt"));
}

TEST(Hisimport, FelderNachFeld86ZählenNicht) {
    const Importergebnis e = lesen(satz(0, "A", {}, ";99;abc;-5\r\n"));
    ASSERT_FALSE(e.abweisung);
    EXPECT_TRUE(e.plan.korrekturen.empty());
}

} // namespace
} // namespace verdanto
