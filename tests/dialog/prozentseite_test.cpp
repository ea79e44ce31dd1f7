#include "dialog/prozentseite.h"

#include "../basis/testordner.h"
#include "casefiles/jahresparameterdatei.h"
#include "casefiles/vorgabensatz.h"
#include "dialog/zellentabelle.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

using namespace verdanto;
using namespace verdanto::test;

namespace {

struct Parameterbereich {
    Testordner ordner;
    Programmzustand z;
    Parameterbereich() {
        z.stand.datenpfad = ordner.pfad();
        z.stand.programmpfad = ordner.pfad();
        z.stand.arbeitsjahr = 2019;
        std::filesystem::create_directories(z.stand.userpfad());
        jahresdateienöffnen(z.stand, z.dateien);
        jahresparameterladen(z.stand, z.dateien, z.parameter);
    }
    std::string datei() const { return Testordner::inhalt(z.stand.userpfad() / "verdanto19.vee"); }
    // The stored value of relation r, column c (0 West, 1 East) in the record of a year.
    std::int64_t gespeichert(int jahr, int r, int c) const {
        const std::string d = datei();
        const auto anfang = static_cast<std::size_t>(jahr - 2016) * Vorgabensatz::satzlaenge + 4620 +
                            8 * static_cast<std::size_t>(38 * c + r);
        std::int64_t wert = 0;
        for (int i = 7; i >= 0; --i)
            wert = (wert << 8) | static_cast<unsigned char>(d.at(anfang + static_cast<std::size_t>(i)));
        return wert;
    }
};

std::int64_t prozent(double p) {
    return static_cast<std::int64_t>(p * 10000.0 + 0.5);
}

TEST(Prozentseite, ZeigtDieSichtbarenZeilenAufgefüllt) {
    Parameterbereich b;
    const Prozentseite seite(b.z);
    EXPECT_EQ(seite.zelltext(28, 1), "77,5100"); // "AVR Caritas": relation 8
    EXPECT_EQ(seite.zelltext(28, 2), "61,6000");
    EXPECT_EQ(seite.zelltext(37, 1), "83,2000"); // relation 36
    EXPECT_EQ(seite.zelltext(37, 2), "62,4100");
    EXPECT_EQ(seite.zelltext(26, 1), "100,0000"); // relation 25
    EXPECT_EQ(seite.zelltext(29, 2), "61,6000");  // relation 28
    EXPECT_EQ(seite.zelltext(25, 1), "");         // relation 24: hidden
    for (int zeile = 0; zeile < prozentgitterzeilen; ++zeile)
        EXPECT_EQ(Prozentseite::zeilesichtbar(zeile), zeile >= 26 && zeile <= 38) << zeile;

    std::vector<std::string> dv;
    for (int r = 0; r < 38; ++r)
        dv.push_back("DV" + std::to_string(r));
    const auto texte = prozentzeilentexte(dv);
    EXPECT_EQ(texte[0], "Dienstverh. (Zeile 4)");
    EXPECT_EQ(texte[27], "DV26");
    EXPECT_EQ(texte[28], "AVR Caritas");
    EXPECT_EQ(texte[38], "DV37");
}

TEST(Prozentseite, Auffüllen) {
    const std::vector<std::pair<std::string, std::string>> fälle = {
        {"", "0,0000"},         {"5", "5,0000"},          {"12", "12,0000"},    {"100", "100,0000"},
        {"101", "101,0000"},    {"12,5", "12,5000"},      {"82,14", "82,1400"}, {"1,2", "1,20000"},
        {"83,2000", "83,2000"}, {"100,0000", "100,0000"}, {",", "0,0000"},
    };
    for (const auto& [text, erwartet] : fälle)
        EXPECT_EQ(prozentauffüllen(text), erwartet) << text;
}

Zellentabelle gitter(const Prozentseite& seite) {
    Zellentabelle t(prozentgitterzeilen, 3);
    for (int zeile = 1; zeile < prozentgitterzeilen; ++zeile) {
        t.zeilesichtbarsetzen(zeile, Prozentseite::zeilesichtbar(zeile));
        for (int spalte = 1; spalte <= 2; ++spalte)
            t.textsetzen(zeile, spalte, seite.zelltext(zeile, spalte));
    }
    return t;
}

// Types the keys into the current cell: '\b' Backspace, '\r' Enter, '\x7f' Delete (a key down).
void tippen(Prozentseite& seite, Zellenraster& raster, const std::string& tasten) {
    for (const char c : tasten) {
        if (c == '\x7f') {
            int taste = 46;
            seite.taste(raster, taste);
            continue;
        }
        int zeichen = c == '\r' ? 13 : c == '\b' ? 8 : static_cast<unsigned char>(c);
        seite.zeichen(raster, zeichen);
    }
}

struct Eingabe {
    std::string name;
    int zeile;
    int spalte;
    std::string tasten;
    std::string danach;
    std::vector<std::pair<int, std::int64_t>> werte; // relation and stored value in the cell's column
    int zeileweiter;
    int spalteweiter;
};

TEST(Prozentseite, TastenPrüfenSpeichernUndZiehen) {
    const std::vector<Eingabe> fälle = {
        {"AVR Caritas gilt für 8 und 9",
         28,
         1,
         "\x7f"
         "80\r",
         "80,0000",
         {{8, prozent(80)}, {9, prozent(80)}},
         29,
         1},
        {"5",
         30,
         2,
         "\x7f"
         "5\r",
         "5,0000",
         {{29, prozent(5)}},
         31,
         2},
        {"12,5",
         30,
         1,
         "\x7f"
         "12,5\r",
         "12,5000",
         {{29, prozent(12.5)}},
         31,
         1},
        {"83,5 mit Punkt",
         30,
         1,
         "\x7f"
         "83.5\r",
         "83,5000",
         {{29, prozent(83.5)}},
         31,
         1},
        {"101",
         30,
         1,
         "\x7f"
         "101\r",
         "101,0000",
         {{29, prozent(101)}},
         31,
         1},
        {"leer gibt 0", 30, 1, "\x7f\r", "0,0000", {{29, 0}}, 31, 1},
        {"101 und Komma leert",
         30,
         1,
         "\x7f"
         "101,",
         "",
         {},
         30,
         1},
        {"1015",
         30,
         1,
         "\x7f"
         "1015\r",
         "",
         {},
         30,
         1},
        {"102",
         30,
         1,
         "\x7f"
         "102\r",
         "",
         {},
         30,
         1},
        {"Entfernen allein speichert nichts", 30, 1, "\x7f", "", {}, 30, 1},
        {"achtes Zeichen", 30, 1, "1\r", "", {}, 30, 1},
        {"unverändert wie gezeigt", 30, 1, "\r", "82,1400", {}, 31, 1},
        {"letzte Zeile West",
         38,
         1,
         "\x7f"
         "90\r",
         "90,0000",
         {{37, prozent(90)}},
         26,
         2},
        {"letzte Zeile Ost",
         38,
         2,
         "\x7f"
         "90\r",
         "90,0000",
         {{37, prozent(90)}},
         26,
         1},
        {"unverändert in der letzten Zeile", 38, 2, "\r", "61,6000", {}, 26, 1},
    };
    for (const Eingabe& c : fälle) {
        SCOPED_TRACE(c.name);
        Parameterbereich b;
        Prozentseite seite(b.z);
        Zellentabelle t = gitter(seite);
        t.zellesetzen(c.zeile, c.spalte);
        const auto vorher = b.z.parameter.sonderzahlungsprozente;
        const std::string dateivorher = b.datei();
        tippen(seite, t, c.tasten);
        EXPECT_EQ(t.text(c.zeile, c.spalte), c.danach);
        EXPECT_EQ(t.zeile(), c.zeileweiter);
        EXPECT_EQ(t.spalte(), c.spalteweiter);
        auto erwartet = vorher;
        for (const auto& [r, wert] : c.werte) {
            erwartet.at(static_cast<std::size_t>(r + 38 * (c.spalte - 1))) = Waehrung::vonroh(wert);
            EXPECT_EQ(b.gespeichert(2019, r, c.spalte - 1), wert);
        }
        EXPECT_EQ(b.z.parameter.sonderzahlungsprozente, erwartet);
        if (c.werte.empty()) EXPECT_TRUE(b.datei() == dateivorher);
        EXPECT_EQ(b.gespeichert(2019, 27, c.spalte - 1), 0); // relation 27 has no row of its own
    }
}

TEST(Prozentseite, KlickWechseltGelbUndWeiß) {
    const Farbwert gelb = rgbfarbe(255, 255, 0);
    const Farbwert weiß = rgbfarbe(255, 255, 255);
    EXPECT_EQ(Prozentseite::klickfarbe(weiß), gelb);
    EXPECT_EQ(Prozentseite::klickfarbe(gelb), weiß);
    EXPECT_EQ(Prozentseite::klickfarbe(rgbfarbe(240, 240, 240)), gelb);
}

// "Vorgabewerte" resets every value, the hidden relations too, and writes the working year alone.
TEST(Prozentseite, VorgabewerteSetzenAlle76Zurück) {
    Parameterbereich b;
    Prozentseite seite(b.z);
    auto& p = b.z.parameter.sonderzahlungsprozente;
    const auto vorgaben = p;
    p[0] = Waehrung::vonganz(7);
    p[24 + 38] = Waehrung::vonganz(8);
    Zellentabelle t = gitter(seite);
    t.zellesetzen(30, 1);
    tippen(seite, t,
           "\x7f"
           "50\r");
    ASSERT_EQ(b.gespeichert(2019, 29, 0), prozent(50));
    ASSERT_EQ(b.gespeichert(2019, 0, 0), prozent(7));
    const std::string vorher = b.datei();
    seite.vorgabenschreiben();
    EXPECT_EQ(p, vorgaben);
    EXPECT_EQ(b.gespeichert(2019, 0, 0), 0);
    EXPECT_EQ(b.gespeichert(2019, 24, 1), prozent(100));
    EXPECT_EQ(b.gespeichert(2019, 29, 0), prozent(82.14));
    const std::string nachher = b.datei();
    const auto anfang = static_cast<std::size_t>(2019 - 2016) * Vorgabensatz::satzlaenge;
    EXPECT_TRUE(nachher.substr(0, anfang) == vorher.substr(0, anfang));
    EXPECT_EQ(nachher.substr(anfang + Vorgabensatz::satzlaenge),
              vorher.substr(anfang + Vorgabensatz::satzlaenge));
}

TEST(Prozentseite, TitelUndErklärung) {
    const auto text = [](int n) { return "  Satz " + std::to_string(n) + " "; };
    EXPECT_EQ(prozenttitel(2019, text), "Satz 4020  2019");
    for (const int r : {25, 26, 27}) {
        const auto e = prozenterklärung(r, 2019, text);
        EXPECT_EQ(e[0], "Satz 4022");
        EXPECT_EQ(e[5], "Satz 4027 2019:");
    }
    for (const int r : {0, 10, 24, 28})
        EXPECT_EQ(prozenterklärung(r, 2019, text), (std::array<std::string, 6>{}));
}

} // namespace
