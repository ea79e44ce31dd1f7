#include "../calc/rechenfall.h"
#include "../casefiles/fallhilfen.h"

#include "basis/datum.h"
#include "calc/fortschreibung.h"
#include "casefiles/jahresvorgaben.h"
#include "interchange/pkoexport.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace verdanto;
using namespace verdanto::test;
namespace fs = std::filesystem;
using namespace std::chrono;

namespace {

// Whole cents of the items in the month record: the amount items and the one plain item.
constexpr std::int32_t grundgehalt = 123456, ortszuschlag = 5, stellenzulage = -1999, pvanteil = 12340,
                       kvanteil = 12340;

class Fortschrittstexte : public Fortschrittsanzeige {
public:
    std::vector<std::string> texte;
    void fortschrittzeigen(const std::string& t) override { texte.push_back(t); }
};

std::string dateitext(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
}

std::vector<std::string> zeilen(const std::string& text) {
    std::vector<std::string> z;
    std::size_t von = 0;
    for (std::size_t bis; (bis = text.find("\r\r\n", von)) != std::string::npos; von = bis + 3)
        z.push_back(text.substr(von, bis - von));
    if (von != text.size()) z.push_back("REST:" + text.substr(von));
    return z;
}

std::vector<std::string> posten(const std::string& zeile) {
    std::vector<std::string> p;
    std::size_t von = 0;
    for (std::size_t bis; (bis = zeile.find(';', von)) != std::string::npos; von = bis + 1)
        p.push_back(zeile.substr(von, bis - von));
    p.push_back(zeile.substr(von));
    return p;
}

// A user area of the year 2019 with `anzahl` cases named "Fall <n>"; every month record of every case
// is empty except where a test writes one.
class Pkoexporttest : public ::testing::Test {
protected:
    Rechenfall f;
    FesteUhr uhr{2019y / December / 10d, hours(14) + minutes(5) + seconds(33)};
    Fortschrittstexte fortschritt;
    fs::path ziel = f.ordner / "Export";

    void fälleanlegen(int anzahl) {
        Programmzustand& z = f.zustand;
        for (int n = z.stand.fallanzahl + 1; n <= anzahl; ++n)
            fallwechseln(z, f.dienste, n);
        for (int fall = 1; fall <= anzahl; ++fall) {
            Stammsatz s;
            s.fallname = "Fall " + std::to_string(fall);
            stamm(fall, s);
            for (int monat = 1; monat <= 12; ++monat)
                satzablegen(z.dateien.monat(monat), fall, Monatssatz{});
        }
    }
    void stamm(int fall, const Stammsatz& s) { satzablegen(f.zustand.dateien.stamm(), fall, s); }
    void monat(int fall, int monat, const Monatssatz& m) {
        satzablegen(f.zustand.dateien.monat(monat), fall, m);
    }

    Pkoexportergebnis exportieren(int start) {
        fs::create_directories(ziel);
        const Programmzustand& z = f.zustand;
        return fälleexportieren(f.zustand.dateien, z.parameter, z.stand.arbeitsjahr, z.stand.fallanzahl, ziel,
                                start, uhr, fortschritt);
    }
};

// The fixture month: amounts in the record in every form the file knows; every other amount item n
// holds n euros, so that an item read from the wrong place shows.
Monatssatz fixturmonat() {
    Monatssatz m;
    m.rechenwerte[7] = grundgehalt;   // item 5
    m.rechenwerte[8] = ortszuschlag;  // item 7
    m.rechenwerte[9] = stellenzulage; // item 8
    for (int item = 9; item <= 18; ++item)
        m.rechenwerte[static_cast<std::size_t>(item + 1)] = item * 100;
    const std::pair<int, int> werte[] = {{19, 23}, {20, 24}, {21, 47}, {22, 30}, {23, 27}, {24, 65},
                                         {25, 28}, {34, 31}, {35, 5},  {37, 6},  {39, 34}, {41, 26}};
    for (const auto& [item, k] : werte)
        m.werte[static_cast<std::size_t>(k)] = item * 100;
    m.rechenwerte[0] = kvanteil; // item 27
    m.rechenwerte[1] = pvanteil; // item 29, plain
    m.rechenwerte[2] = 3100;
    m.rechenwerte[3] = 3300;
    m.werte[32] = 3500, m.rechenwerte[23] = 111; // item 36: wage tax and surcharge
    m.rechenwerte[25] = 3800;                    // item 38
    m.rechenwerte[4] = 3000, m.rechenwerte[5] = 900, m.rechenwerte[6] = 100; // item 40: the three taxes
    m.rechenwerte[29] = 4200, m.rechenwerte[30] = 4300;                      // items 42, 43
    m.auswahlelement(34) = 8;  // part-time-retirement top-up: item 39 is the amount
    m.auswahlelement(37) = 92; // item 26 "14,60"
    m.auswahlelement(7) = 3;   // step
    return m;
}

TEST_F(Pkoexporttest, GoldeneDateiEinesFalls) {
    fälleanlegen(1);
    Stammsatz s;
    s.fallname = "  Jäger; Anna  ";
    stamm(1, s);
    monat(1, 3, fixturmonat());
    Monatssatz april = fixturmonat();
    april.auswahlelement(34) = 7; // a child benefit: item 39 is 0,00 though line 34 holds an amount
    monat(1, 4, april);

    const Pkoexportergebnis e = exportieren(1);
    ASSERT_EQ(e.fehler, "");
    EXPECT_EQ(e.datei, ziel / "PKO_10-12-19_14-05-33.txt");
    EXPECT_EQ(e.fälle, 1);
    EXPECT_EQ(fortschritt.texte, std::vector<std::string>{"1 exportierte Personalfälle"});
    const std::string text = dateitext(e.datei);
    const std::string golden = dateitext(fs::path(VERDANTO_TESTDATEN) / "pkoexport_golden.txt");
    ASSERT_FALSE(golden.empty());
    EXPECT_EQ(text, golden);

    // What the golden file shows, spelled out.
    const auto z = zeilen(text);
    ASSERT_EQ(z.size(), 13u);
    EXPECT_EQ(z[0], "PKO_10-12-19_14-05-33");
    EXPECT_EQ(z[0].size(), 21u);
    EXPECT_EQ(text.substr(text.size() - 3), "\r\r\n");
    EXPECT_NE(text.find("J\xE4ger, Anna;3;2019;"), std::string::npos); // code page 1252, ";" becomes ","
    const auto m = posten(z[3]);
    ASSERT_EQ(m.size(), 43u);
    EXPECT_EQ(m[4], "1.234,56");
    EXPECT_EQ(m[6], "0,05");
    EXPECT_EQ(m[7], "-19,99");
    for (int item : {9, 18, 19, 20, 21, 22, 23, 24, 25, 31, 33, 34, 35, 37, 38, 39, 40, 41, 42, 43})
        EXPECT_EQ(m[static_cast<std::size_t>(item - 1)], std::to_string(item) + ",00") << item;
    EXPECT_EQ(m[25], "14,60");
    EXPECT_EQ(m[26], "123,40");          // an amount item of 12340 cents
    EXPECT_EQ(m[28], "123,4");           // the plain item of 12340 cents
    EXPECT_EQ(m[38], "39,00");           // option 8: the top-up
    EXPECT_EQ(posten(z[4])[38], "0,00"); // option 7
    for (std::size_t i = 1; i < z.size(); ++i)
        EXPECT_EQ(posten(z[i]).size(), 43u) << z[i];
}

TEST_F(Pkoexporttest, AbStartnummerUndFortschritt) {
    fälleanlegen(5);
    Pkoexportergebnis e = exportieren(3);
    ASSERT_EQ(e.fehler, "");
    const auto z = zeilen(dateitext(e.datei));
    EXPECT_EQ(z.size(), 37u);
    EXPECT_EQ(posten(z[1])[0], "Fall 3");
    EXPECT_EQ(posten(z[36])[0], "Fall 5");
    EXPECT_EQ(posten(z[36])[1], "12");
    EXPECT_EQ(fortschritt.texte.back(), "3 exportierte Personalfälle");

    // Past the last case: the stem line alone, no progress.
    fortschritt.texte.clear();
    uhr = FesteUhr{2019y / December / 10d, hours(14) + minutes(6)};
    e = exportieren(9);
    ASSERT_EQ(e.fehler, "");
    EXPECT_EQ(dateitext(e.datei), "PKO_10-12-19_14-06-00\r\r\n");
    EXPECT_TRUE(fortschritt.texte.empty());
    // Below 1 counts as 1.
    uhr = FesteUhr{2019y / December / 10d, hours(14) + minutes(7)};
    e = exportieren(0);
    EXPECT_EQ(zeilen(dateitext(e.datei)).size(), 61u);
}

TEST_F(Pkoexporttest, LässtFallUndArbeitsständeUnverändert) {
    fälleanlegen(3);
    Programmzustand& z = f.zustand;
    fallwechseln(z, f.dienste, 2);
    z.rechnung.eingabewerte[7] = 98765; // an unsaved input of the shown month
    const Monatsrechnung vorher = z.rechnung;
    const auto dateienvorher = ordnerinhalt(f.ordner / "User001");
    const Pkoexportergebnis e = exportieren(1);
    ASSERT_EQ(e.fehler, "");
    EXPECT_EQ(ordnerinhalt(f.ordner / "User001"), dateienvorher);
    EXPECT_EQ(z.rechnung.eingabewerte, vorher.eingabewerte);
    EXPECT_EQ(z.rechnung.zeilenwerte, vorher.zeilenwerte);
    EXPECT_EQ(z.rechnung.zeilenauswahl, vorher.zeilenauswahl);
    EXPECT_EQ(z.rechnung.aktmonatssatz, vorher.aktmonatssatz);
    EXPECT_EQ(z.rechnung.aktstammsatz, vorher.aktstammsatz);
    EXPECT_EQ(z.stand.fallnummer, 2);
}

TEST_F(Pkoexporttest, NichtBeschreibbarerOrdnerGibtMeldungUndKeineDatei) {
    fälleanlegen(1);
    const fs::path fehlt = f.ordner / "gibtsnicht";
    const Pkoexportergebnis e =
        fälleexportieren(f.zustand.dateien, f.zustand.parameter, 2019, 1, fehlt, 1, uhr, fortschritt);
    EXPECT_NE(e.fehler.find("kann nicht gespeichert werden"), std::string::npos) << e.fehler;
    EXPECT_NE(e.fehler.find("PKO_10-12-19_14-05-33.txt"), std::string::npos) << e.fehler;
    EXPECT_FALSE(fs::exists(fehlt));

    // A folder that is a file: nothing is left behind beside it either.
    f.ordner.datei("Export", "kein Ordner");
    const Pkoexportergebnis e2 =
        fälleexportieren(f.zustand.dateien, f.zustand.parameter, 2019, 1, ziel, 1, uhr, fortschritt);
    EXPECT_NE(e2.fehler, "");
    EXPECT_EQ(dateitext(ziel), "kein Ordner");
}

TEST(Pkoposten, Betragsformen) {
    const struct {
        std::int64_t cent;
        const char* betrag;
        const char* schlicht;
    } fälle[] = {{123456, "1.234,56", "1234,56"}, {5, "0,05", "0,05"},
                 {-1999, "-19,99", "-19,99"},     {12340, "123,40", "123,4"},
                 {12300, "123,00", "123"},        {0, "0,00", "0"},
                 {12345, "123,45", "123,45"},     {123456789, "1.234.567,89", "1234567,89"}};
    for (const auto& c : fälle) {
        EXPECT_EQ(pkobetrag(c.cent), c.betrag) << c.cent;
        EXPECT_EQ(pkoschlicht(c.cent), c.schlicht) << c.cent;
    }
}

TEST(Pkoposten, KrankenversicherungssatzNachKennzahl) {
    const struct {
        int code, jahr;
        const char* text;
    } fälle[] = {{0, 2019, "10,00"},
                 {1, 2019, "10,00"},
                 {2, 2019, "10,10"},
                 {92, 2019, "14,60"},
                 {93, 2019, "14,60"},
                 {120, 2019, "16,00"},
                 {121, 2019, "16,00"},
                 {122, 2019, "10,00"},
                 {123, 2019, "befreit"},
                 {124, 2019, "lt. Eingabe"},
                 {125, 2019, "lt. Eingabe"},
                 {126, 2019, "11,00"},
                 {127, 2019, "0,00"},
                 {128, 2018, "Gleitzone"},
                 {129, 2018, "Gleitzone"},
                 {128, 2019, "Midijob"},
                 {129, 2020, "Midijob"},
                 {130, 2019, ""},
                 {-1, 2019, ""},
                 {32767, 2019, ""}};
    for (const auto& c : fälle)
        EXPECT_EQ(pkokvsatz(c.code, c.jahr), c.text) << c.code << " " << c.jahr;

    // Outside the codes the line keeps its 43 items.
    Monatssatz m;
    m.auswahlelement(37) = 200;
    const Jahresparameter p;
    const auto zeile = pkozeile(pkoposten(Stammsatz{}, m, 1, 2019, p));
    EXPECT_EQ(posten(zeile).size(), 43u);
    EXPECT_EQ(posten(zeile)[25], "");
}

// The total contribution rates of the year, from the law: care insurance § 55 (1) SGB XI (2.35 % until
// 2016, 2.55 % from 2017 by the second care strengthening act, 3.05 % from 2019); pension insurance by
// the contribution-rate ordinances (18.7 % for 2016 and 2017, 18.6 % from 2018); unemployment insurance
// § 341 (2) SGB III (3.0 %), lowered by ordinance to 2.5 % for 2019 and to 2.4 % from 2020.
TEST(Pkoposten, BeitragssätzeDerProgrammjahre) {
    const struct {
        int jahr;
        const char *pflege, *rente, *arbeitslos;
    } jahre[] = {{2016, "2,35", "18,70", "3,00"},
                 {2017, "2,55", "18,70", "3,00"},
                 {2018, "2,55", "18,60", "3,00"},
                 {2019, "3,05", "18,60", "2,50"},
                 {2020, "3,05", "18,60", "2,40"}};
    for (const auto& j : jahre) {
        Jahresparameter p;
        svjahreswertevorgeben(p, j.jahr);
        const auto posten = pkoposten(Stammsatz{}, Monatssatz{}, 1, j.jahr, p);
        EXPECT_EQ(posten[27], j.pflege) << j.jahr;
        EXPECT_EQ(posten[29], j.rente) << j.jahr;
        EXPECT_EQ(posten[31], j.arbeitslos) << j.jahr;
    }
}

TEST(Pkoposten, NamenTexteUndZahlen) {
    const struct {
        const char* gespeichert;
        const char* posten;
    } namen[] = {{"Meyer; Anna", "Meyer, Anna"}, {"", ""}, {"  Berg  ", "Berg"}, {"a;b;c", "a,b,c"}};
    for (const auto& n : namen) {
        Stammsatz s;
        s.fallname = n.gespeichert;
        const auto p = pkoposten(s, Monatssatz{}, 7, 2018, Jahresparameter{});
        EXPECT_EQ(p[0], n.posten);
        EXPECT_EQ(p[1], "7");
        EXPECT_EQ(p[2], "2018");
    }
    EXPECT_EQ(pkozeile(pkoposten(Stammsatz{}, Monatssatz{}, 1, 2019, Jahresparameter{})).substr(0, 1), ";");
}

TEST(Pkoposten, DateistammUndAufbau) {
    EXPECT_EQ(pkodateistamm(FesteUhr{2020y / January / 2d, hours(0) + minutes(0) + seconds(9)}),
              "PKO_02-01-20_00-00-09");
    EXPECT_EQ(pkodateistamm(FesteUhr{2016y / October / 31d, hours(23) + minutes(59) + seconds(59)}),
              "PKO_31-10-16_23-59-59");

    const auto zeilen = pkoaufbauzeilen();
    ASSERT_EQ(zeilen.size(), 46u);
    EXPECT_EQ(zeilen[3][0], "1");
    EXPECT_EQ(zeilen[3][1], "Name");
    EXPECT_EQ(zeilen[5][1], "Jahr");
    EXPECT_EQ(zeilen[9][1], "Ortszuschlag");
    EXPECT_EQ(zeilen[45][0], "43");
    EXPECT_EQ(zeilen[45][1], "Umlage U2 (Mutterschutz)");
}

} // namespace
