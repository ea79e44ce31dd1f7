// The short month texts of the year views: one table per text, from the codes of a month record.

#include "reports/annual/monatstexte.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

using namespace verdanto;

namespace {

struct Codes {
    int d = 0, g = 0, st = 0, f = 0, land = 0;
};

Monatssatz satz(const Codes& c) {
    Monatssatz s;
    s.auswahlelement(2) = static_cast<std::int16_t>(c.land);
    s.auswahlelement(4) = static_cast<std::int16_t>(c.d);
    s.auswahlelement(5) = static_cast<std::int16_t>(c.g);
    s.auswahlelement(7) = static_cast<std::int16_t>(c.st);
    s.auswahlelement(8) = static_cast<std::int16_t>(c.f);
    return s;
}

struct Textfall {
    const char* name;
    Codes codes;
    const char* text;
};

TEST(Monatstexte, Gruppe) {
    const Textfall fälle[] = {
        {"A 5e", {0, 3}, "A 5e"},
        {"Bremen aus dem eigenen Satz", {0, 3, 0, 0, 5}, "A 6"},
        {"Bremen A 12a", {0, 12, 0, 0, 5}, "A 12a"},
        {"Bremen Gruppe 9", {0, 9, 0, 0, 5}, "A 10"},
        {"Bremen Gruppe 13", {0, 13, 0, 0, 5}, "A 13"},
        {"anderes Land Gruppe 12", {0, 12, 0, 0, 4}, "A 10g"},
        {"A ohne bekannte Gruppe", {0, 40}, "A"},
        {"B 1", {1, 0}, "B 1"},
        {"R 3", {4, 2}, "R 3"},
        {"Anwärter h.D.", {5, 5}, "Anw. h.D."},
        {"Anwärter unbekannt bleibt beim Präfix", {5, 6}, "Anw."},
        {"KR Va", {9, 5}, "KRVa"},
        {"TVöD EG 15", {10, 0}, "EG. 15"},
        {"TVöD EG 9b", {10, 6}, "EG. 9b"},
        {"TVöD EG 8", {10, 8}, "EG. 8"},
        {"TVöD a.t.", {10, 18}, "a.t."},
        {"Relation 12 EG 9c", {12, 17}, "EG. 9c"},
        {"S 18", {14, 0}, "EG S18"},
        {"S 8a", {14, 22}, "EG S8a"},
        {"Ärzte Ä 1", {15, 8}, "Ä 1"},
        {"Ärzte Ä 4", {15, 11}, "Ä 4"},
        {"D 22 wie 18", {22, 3}, "EG. 12"},
        {"D 25 wie 18", {25, 16}, "EG. 15Ü"},
        {"D 18 a.t.", {18, 17}, "a.t."},
        {"D 18 unbekannt leer", {18, 18}, ""},
        {"ohne", {27, 9}, "ohne"},
        {"B/L IIa", {28, 3}, "B/L IIa"},
        {"VKA X", {30, 16}, "VKA X"},
        {"AOK", {32, 4}, "AOK 12"},
        {"LGr.F4", {34, 0}, "LGr.F4"},
        {"LGr.F5a", {34, 17}, "LGr.F5a"},
        {"LGr.F 4", {35, 0}, "LGr.F 4"},
        {"LGr.F 4a", {35, 9}, "LGr.F 4a"},
        {"Azubi Pflege", {20, 3}, "Azubi Pflege"},
        {"unbekanntes Verhältnis leer", {38, 0}, ""},
    };
    for (const Textfall& f : fälle)
        EXPECT_EQ(gruppentext(satz(f.codes)), f.text) << f.name;
}

TEST(Monatstexte, Stufe) {
    const Textfall fälle[] = {
        {"A Stufe 3", {0, 5, 2}, "Stufe 3"},
        {"B fest", {1, 0, 3}, "fest"},
        {"W 1 fest", {3, 2, 2}, "fest"},
        {"C Lebensjahr", {3, 1, 2}, "ab 25 Lj."},
        {"B/L Lebensjahr", {28, 0, 2}, "ab 25. Lj."},
        {"geringfügig", {26, 0, 2}, "< 400"},
        {"geringfügig zusätzlich", {26, 0, 3}, "zusätzl."},
        {"D 25 ohne Stufe", {25, 0, 2}, ""},
        {"D 27 ohne Stufe", {27, 0, 2}, ""},
        {"TVöD Stufe 5", {10, 3, 4}, "Stufe 5"},
        {"TVöD über Stufe 5", {10, 3, 5}, "lt. Eing."},
        {"TVöD untere Gruppen Stufe 6", {10, 9, 5}, "Stufe 6"},
        {"Relation 12 außerhalb", {12, 20, 0}, "außerh.TV"},
        {"Relation 13 Monate", {13, 15, 4}, "M > 60"},
        {"Relation 13 Jahre", {13, 17, 1}, "J 4-6"},
        {"Relation 11 Gruppe 15 ohne Liste", {11, 15, 7}, ""},
        {"Azubi 2. Jahr", {36, 0, 1}, "2.Jahr"},
        {"Praktikant Gruppe 9", {37, 9, 0}, "1.Jahr"},
        {"Lohngruppe", {34, 0, 2}, "ab 13.J."},
        {"unbekanntes Verhältnis leer", {38, 0, 0}, ""},
    };
    for (const Textfall& f : fälle)
        EXPECT_EQ(stufentext(satz(f.codes)), f.text) << f.name;
}

TEST(Monatstexte, Familienstufe) {
    const Textfall fälle[] = {
        {"ledig", {0, 0, 0, 0}, "ledig"},
        {"verheiratet 2 Kinder", {28, 0, 0, 3}, "vh. 2K"},
        {"k.D.", {36, 0, 0, 25}, "k.D."},
        {"Lohn SZ", {33, 0, 0, 3}, "SZ 3 Ki"},
        {"F 2 Kinder", {6, 0, 0, 2}, "2 K."},
        {"F über 6 leer, nicht der Vormonat", {6, 0, 0, 7}, ""},
        {"Tarif lt.Eing.", {10, 0, 0, 0}, "lt.Eing."},
        {"Tarif 1 Kind", {10, 0, 0, 2}, "1 K."},
        {"Tarif k.A.", {27, 0, 0, 9}, "k.A."},
        {"Praktikant verheiratet", {37, 0, 0, 1}, "Vh.Zuschl."},
        {"negativ leer", {0, 0, 0, -1}, ""},
    };
    for (const Textfall& f : fälle)
        EXPECT_EQ(familienstufetext(satz(f.codes)), f.text) << f.name;
}

TEST(Monatstexte, Steuerklasse) {
    const std::vector<std::pair<int, const char*>> fälle = {
        {0, "I / 0"},      {1, "I / 0,5"}, {8, "I / 4"}, {9, "II / 0,5"}, {20, "II / 6"},
        {21, "III / 0"},   {46, "IV / 6"}, {47, "V"},    {48, "VI"},      {51, "lt.Eing."},
        {54, "0 % / 2 %"}, {55, ""},       {-1, ""},
    };
    for (const auto& [c, text] : fälle) {
        Monatssatz s;
        s.auswahlelement(33) = static_cast<std::int16_t>(c);
        EXPECT_EQ(steuerklassetext(s), text) << "C " << c;
    }
}

TEST(Monatstexte, TeilzeitUndTeilmonat) {
    struct Fall {
        const char* name;
        int art;
        std::int32_t zähler, nenner; // agreed / regular hours or days with pay / working days, x 100000
        const char* teilzeit;
        const char* teilmonat;
    };
    const Fall fälle[] = {
        {"Stunden", 0, 1925000, 3850000, "19,25/38,5", "19,25/38,5"},
        {"auf 10 Zeichen gekürzt", 0, 1962500, 3850000, "19,625/38,", "19,625/38,"},
        {"ganze Zahlen", 0, 400000, 800000, "4/8", "4/8"},
        {"Hälfte", 2, 1925000, 3850000, "50%", "ATZ"},
        {"zwei Drittel", 3, 2000000, 3000000, "66,6666%", "ATZ"},
        {"15 von 21 Tagen", 1, 1500000, 2100000, "15/21", "0,714"},
        {"Tage", 0, 1500000, 2150000, "15/21,5", "15/21,5"},
        {"Teiler null", 2, 1500000, 0, "", "ATZ"},
        {"unbekannte Art", 4, 1, 1, "", ""},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.name);
        Monatssatz s;
        s.auswahlelement(21) = static_cast<std::int16_t>(f.art);
        s.auswahlelement(22) = static_cast<std::int16_t>(f.art);
        s.werte[monatswert::vertragsstunden] = f.zähler;
        s.werte[monatswert::regelstunden] = f.nenner;
        s.werte[monatswert::anspruchstage] = f.zähler;
        s.werte[monatswert::arbeitstage] = f.nenner;
        EXPECT_EQ(teilzeittext(s), f.teilzeit);
        EXPECT_EQ(teilmonattext(s), f.teilmonat);
    }
    // T 1 with no working days: no ratio, no text.
    Monatssatz s;
    s.auswahlelement(22) = 1;
    s.werte[monatswert::anspruchstage] = 1500000;
    EXPECT_EQ(teilmonattext(s), "");
    s.werte[monatswert::arbeitstage] = 2100000;
    EXPECT_EQ(teilmonattext(s), "0,714");
}

TEST(Monatstexte, KvSatz) {
    struct Fall {
        int k;
        int d;
        float satz;
    };
    const Fall fälle[] = {
        {0, 10, 10.0f},
        {1, 10, 10.0f},
        {2, 10, 10.1f},
        {121, 10, 16.0f},
        {122, 10, 10.0f},
        {126, 10, 13.0f},
        {127, 10, 0.0f},
        {125, 10, 0.0f},
        {130, 10, 0.0f},
        // The relation is the record's own: 26 has the fixed rate whatever the code.
        {0, 26, 13.0f},
        {121, 26, 13.0f},
    };
    for (const Fall& f : fälle) {
        Monatssatz s;
        s.auswahlelement(37) = static_cast<std::int16_t>(f.k);
        s.auswahlelement(4) = static_cast<std::int16_t>(f.d);
        EXPECT_FLOAT_EQ(kvsatzermitteln(s), f.satz) << "K " << f.k << " D " << f.d;
    }
}

TEST(Monatstexte, KrankenkasseUndKostenstelleAusserhalbDerListeLeer) {
    std::vector<std::string> kassen(36, std::string(35, ' '));
    kassen[3] = "Techniker Krankenkasse             ";
    std::vector<std::string> stellen(122);
    stellen[4] = "  Verwaltung Hauptstelle Nord  ";
    stellen[5] = "Bau";
    Monatssatz s;
    s.auswahlelement(46) = 3;
    EXPECT_EQ(krankenkassetext(s, kassen), "Techniker Krankenkasse"); // the whole name
    s.auswahlelement(46) = 35;
    EXPECT_EQ(krankenkassetext(s, kassen), "");
    for (int außerhalb : {-1, 36, 200}) {
        s.auswahlelement(46) = static_cast<std::int16_t>(außerhalb);
        EXPECT_EQ(krankenkassetext(s, kassen), "") << außerhalb;
    }
    // A civil servant's month free of every branch has no collecting insurer, whatever line 46 holds;
    // one who still pays into a branch has his insurer.
    s.auswahlelement(46) = 3;
    s.auswahlelement(4) = 0;
    for (const auto& [kv, pv, rv, av, text] : std::vector<std::tuple<int, int, int, int, const char*>>{
             {123, 4, 1, 1, "Keine Einzugsstelle (beamtet)"},
             {123, 4, 1, 2, "Keine Einzugsstelle (beamtet)"},
             {123, 0, 1, 1, "Techniker Krankenkasse"},
             {0, 4, 1, 1, "Techniker Krankenkasse"}}) {
        s.auswahlelement(37) = static_cast<std::int16_t>(kv);
        s.auswahlelement(38) = static_cast<std::int16_t>(pv);
        s.auswahlelement(39) = static_cast<std::int16_t>(rv);
        s.auswahlelement(40) = static_cast<std::int16_t>(av);
        EXPECT_EQ(krankenkassetext(s, kassen), text) << kv << " " << pv << " " << rv << " " << av;
    }
    s.auswahlelement(4) = 10; // an employee with the same options keeps his insurer
    s.auswahlelement(38) = 4;
    EXPECT_EQ(krankenkassetext(s, kassen), "Techniker Krankenkasse");

    s.auswahlelement(27) = 4;
    EXPECT_EQ(kostenstellentext(s, stellen), "tstelle Nord");
    s.auswahlelement(27) = 5;
    EXPECT_EQ(kostenstellentext(s, stellen), "Bau");
    for (int außerhalb : {-1, 122}) {
        s.auswahlelement(27) = static_cast<std::int16_t>(außerhalb);
        EXPECT_EQ(kostenstellentext(s, stellen), "") << außerhalb;
    }
}

TEST(Monatstexte, Zahltext) {
    EXPECT_EQ(monatszahltext(0.5), "0,5");
    EXPECT_EQ(monatszahltext(38.5), "38,5");
    EXPECT_EQ(monatszahltext(4.0), "4");
    EXPECT_EQ(monatszahltext(2.0 / 3.0), "0,666666666666667");
}

} // namespace
