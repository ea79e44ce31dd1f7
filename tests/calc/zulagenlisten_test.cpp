#include "calc/zulagenlisten.h"

#include "../basis/testordner.h"
#include "casefiles/textsatz.h"
#include "tarifhilfen.h"

#include <gtest/gtest.h>

#include <string>

namespace verdanto {
namespace {

// A catalogue whose record n reads "R<n>".
struct Katalog {
    test::Testordner ordner;
    Jahresdateien::Datei datei;
    Katalog() {
        const auto pfad = test::textdateischreiben(ordner / "MyText19.txt", 8000);
        datei.emplace(pfad, Textsatz::satzlaenge, Dateimodus::nurlesen);
    }
};

std::string r(int nummer) {
    return "R" + std::to_string(nummer);
}

Zulagenlisten altelisten() {
    Zulagenlisten l;
    l.liste1.fill("alt");
    l.liste2.fill("alt");
    l.liste3.fill("alt");
    return l;
}

std::array<std::int16_t, Monatsrechnung::zeilen> auswahl(int land, int dv, int monatsindex) {
    std::array<std::int16_t, Monatsrechnung::zeilen> z{};
    z[2] = static_cast<std::int16_t>(land);
    z[4] = static_cast<std::int16_t>(dv);
    z[20] = static_cast<std::int16_t>(monatsindex);
    return z;
}

TEST(Zulagenlisten, EinträgeNachLandDienstverhältnisUndJahr) {
    struct Fall {
        int land, dv, monatsindex, jahr, eintrag;
        int liste; // 1..3, 0 = all three
        std::string text;
    };
    const Fall fälle[] = {
        // Built-in lists: relation 0..5 in state 10 from 2017.
        {10, 2, 0, 2019, 0, 0, "Zulage lt. Eingabe"},
        {10, 2, 0, 2019, 39, 0, "Bundesbankzulage 19% Grundg+AllgStZ"},
        {10, 2, 0, 2019, 40, 0, ""},
        {10, 2, 0, 2019, 53, 0, ""},
        {10, 2, 0, 2019, 71, 0, "Zul. 'Direktor u. Professor'(B2/3)"},
        {10, 2, 0, 2019, 80, 0, ""},
        {10, 2, 0, 2019, 120, 0, "Strukturzulage"},
        {10, 2, 0, 2019, 134, 0, ""},
        {10, 2, 0, 2019, 154, 0, " 8,0 % der Endstufe von A 9"},
        {10, 2, 0, 2019, 161, 0, ""},
        {10, 2, 0, 2016, 0, 0, r(6099)}, // before 2017 from the catalogue
        {10, 6, 0, 2019, 0, 0, r(6099)}, // relation 6 never takes them
        // Civil servants from the catalogue.
        {9, 2, 0, 2019, 17, 0, r(6116)},
        {9, 2, 0, 2019, 18, 0, r(4518)},
        {9, 2, 0, 2019, 53, 0, r(4553)},
        {9, 2, 0, 2019, 54, 0, r(6118)},
        {9, 2, 0, 2019, 72, 0, r(6298)},
        {9, 2, 0, 2019, 89, 0, r(6315)},
        {9, 2, 0, 2019, 107, 0, r(4607)},
        {9, 2, 0, 2019, 108, 0, "alt"},
        {16, 0, 0, 2019, 0, 0, r(6481)},
        {16, 0, 0, 2019, 72, 0, r(6424)},
        {3, 5, 0, 2019, 0, 0, r(4500)},
        {3, 5, 0, 2019, 54, 0, r(4554)},
        {3, 5, 0, 2019, 72, 0, r(4572)},
        {1, 1, 0, 2019, 54, 0, r(6901)},
        {1, 1, 0, 2019, 72, 0, r(6919)},
        {6, 1, 0, 2019, 54, 1, "A4 Fn2 (JHptWachtmstr.)"},
        {6, 1, 0, 2019, 54, 2, r(6118)},
        {6, 1, 0, 2019, 72, 0, r(6244)},
        {11, 0, 0, 2019, 72, 0, r(7301)},
        {15, 1, 0, 2019, 54, 0, r(7151)},
        {15, 1, 0, 2019, 72, 0, r(7169)},
        {15, 1, 0, 2019, 90, 0, r(4590)},
        {15, 1, 0, 2019, 105, 0, r(4605)},
        {99, 1, 0, 2019, 0, 0, r(6099)},
        {99, 1, 0, 2019, 54, 0, "alt"},
        // States with lists of their own.
        {0, 3, 0, 2019, 0, 0, r(6940)},
        {0, 3, 0, 2019, 107, 0, r(7047)},
        {0, 3, 0, 2019, 108, 0, "alt"},
        {17, 0, 5, 2019, 0, 0, r(6751)},
        {17, 0, 5, 2019, 89, 0, r(6840)},
        {17, 0, 5, 2019, 90, 0, r(7371)},
        {3, 4, 1, 2014, 90, 0, r(6841)}, // February 2014: not yet
        {3, 4, 2, 2014, 90, 0, r(7371)},
        {7, 7, 0, 2014, 18, 0, r(4518)}, // January 2014: no loader of its own
        {7, 7, 2, 2014, 18, 0, r(7201)},
        {7, 8, 0, 2019, 107, 0, r(7290)},
        {14, 8, 0, 2019, 0, 0, r(7048)},
        {14, 8, 0, 2019, 53, 0, r(7101)},
        {14, 8, 0, 2019, 54, 0, "alt"},
        // Employees.
        {9, 12, 0, 2019, 0, 0, r(3387)},
        {9, 12, 0, 2019, 16, 0, "Besitzstandszulage (dynamisch)"},
        {9, 12, 0, 2019, 17, 0, "Besitzstandszulage (fix)"},
        {9, 12, 0, 2019, 107, 0, r(3494)},
        {9, 10, 0, 2019, 1, 0, r(7321)},
        {9, 10, 0, 2019, 16, 0, r(7336)},
        {9, 10, 0, 2019, 35, 0, r(7355)},
        {9, 10, 0, 2019, 36, 0, r(3423)},
        {9, 11, 0, 2019, 80, 0, r(7131)},
        {9, 11, 0, 2019, 88, 0, r(7139)},
        {9, 11, 0, 2019, 89, 0, r(3476)},
        {9, 11, 0, 2019, 90, 0, r(7111)},
        {9, 11, 0, 2019, 106, 0, r(7127)},
        {9, 11, 0, 2019, 107, 0, r(3494)},
        {9, 19, 0, 2019, 22, 0, r(7141)},
        {9, 17, 0, 2019, 29, 0, r(7148)},
        {9, 11, 0, 2019, 31, 0, r(7129)},
        {9, 11, 0, 2019, 32, 0, r(7130)},
        {9, 11, 0, 2019, 16, 0, "Besitzstandszulage (dynamisch)"},
        {9, 11, 0, 2011, 80, 0, r(3467)},
        // No relation: nothing changes.
        {9, -1, 0, 2019, 0, 0, "alt"},
    };
    Katalog katalog;
    for (const Fall& f : fälle) {
        Zulagenlisten l = altelisten();
        zulagenlistenfüllen(l, auswahl(f.land, f.dv, f.monatsindex), f.jahr, katalog.datei);
        const auto e = static_cast<std::size_t>(f.eintrag);
        const std::string fall = "Land " + std::to_string(f.land) + ", Dienstverhältnis " +
                                 std::to_string(f.dv) + ", Monat " + std::to_string(f.monatsindex) + "/" +
                                 std::to_string(f.jahr) + ", Eintrag " + std::to_string(f.eintrag);
        if (f.liste == 0 || f.liste == 1) EXPECT_EQ(l.liste1[e], f.text) << fall;
        if (f.liste == 0 || f.liste == 2) EXPECT_EQ(l.liste2[e], f.text) << fall;
        if (f.liste == 0 || f.liste == 3) EXPECT_EQ(l.liste3[e], f.text) << fall;
    }
}

TEST(Zulagenlisten, OhneKatalogLeereTexte) {
    Zulagenlisten l = altelisten();
    zulagenlistenfüllen(l, auswahl(9, 2, 0), 2019, Jahresdateien::Datei{});
    EXPECT_EQ(l.liste1[0], "");
    EXPECT_EQ(l.liste3[107], "");
    EXPECT_EQ(l.liste1[108], "alt");
}

// A catalogue that ends inside a range, or holds no record at all, gives blank entries from its end
// on; the entries the range does not reach keep their text.
TEST(Zulagenlisten, KurzerUndLeererKatalog) {
    struct Fall {
        int sätze; // records in the catalogue
        int eintrag;
        std::string text;
    };
    const Fall fälle[] = {
        {4510, 0, r(4500)}, {4510, 10, r(4510)}, {4510, 11, ""}, {4510, 107, ""},
        {4510, 108, "alt"}, {0, 0, ""},          {0, 107, ""},   {0, 108, "alt"},
    };
    for (const Fall& f : fälle) {
        test::Testordner ordner;
        const auto pfad = test::textdateischreiben(ordner / "MyText19.txt", f.sätze);
        Jahresdateien::Datei katalog;
        katalog.emplace(pfad, Textsatz::satzlaenge, Dateimodus::nurlesen);
        Zulagenlisten l = altelisten();
        zulagenlistenfüllen(l, auswahl(3, 5, 0), 2019, katalog); // records 4500.. into entries 0..
        const auto e = static_cast<std::size_t>(f.eintrag);
        EXPECT_EQ(l.liste1[e], f.text) << f.sätze << " Sätze, Eintrag " << f.eintrag;
        EXPECT_EQ(l.liste3[e], f.text) << f.sätze << " Sätze, Eintrag " << f.eintrag;
    }
}

TEST(Familienzuschlag, TextAusDerFamilienkennung) {
    struct Fall {
        std::int32_t satzkennung, kinderkennung;
        const char* text;
    };
    const Fall fälle[] = {
        {10120000, 10120000, "Zuschlag für 1.2. Kind"},
        {12003000, 12003000, "Verh.Z + KiZ f. 3. Kind"},
        {10000000, 10000000, "Verheiratetenzuschlag"},
        {12123456, 12123456, "Verh.Z + KiZ f. 1.2.3.4.5.6. Kind"},
        {12000000, 12000000, "Verh.Z + KiZ f.  Kind"},
        {12000000, 10000006, "Verh.Z + KiZ f. 6. Kind"},
        {10000000, 10210400, "Zuschlag für 4. Kind"},
        {-10120000, -10120000, "Zuschlag für 1.2. Kind"},
        {0, 0, "Verheiratetenzuschlag"},
    };
    for (const Fall& f : fälle)
        EXPECT_EQ(familienzuschlagtextbilden(f.satzkennung, f.kinderkennung), f.text) << f.kinderkennung;
}

struct Listenfall {
    int dv, zeile1 = 0, land = 0, zeile5 = 0, zeile7 = 0, zeile8 = 0;
    std::int32_t kennung = 0;
};

Familienzuschlagsliste füllen(const Listenfall& f, const Katalog& k, Monatsrechnung& r,
                              std::optional<std::string>& beschriftung) {
    Familienzuschlagsliste liste;
    liste.fill("alt");
    r.zeilenauswahl[1] = static_cast<std::int16_t>(f.zeile1);
    r.zeilenauswahl[2] = static_cast<std::int16_t>(f.land);
    r.zeilenauswahl[4] = static_cast<std::int16_t>(f.dv);
    r.zeilenauswahl[5] = static_cast<std::int16_t>(f.zeile5);
    r.zeilenauswahl[7] = static_cast<std::int16_t>(f.zeile7);
    r.zeilenauswahl[8] = static_cast<std::int16_t>(f.zeile8);
    r.aktmonatssatz.kinderkennung = f.kennung;
    beschriftung = familienzuschlagtextesetzen(liste, r, k.datei);
    return liste;
}

TEST(Familienzuschlag, ListeNachDienstverhältnis) {
    struct Fall {
        Listenfall eingabe;
        int eintrag;
        std::string text;
    };
    const Fall fälle[] = {
        {{.dv = 0}, 0, r(4141)},
        {{.dv = 6}, 11, r(4152)},
        {{.dv = 0}, 12, "Zuschlag für 5 Kinder  ( - / 5 )"},
        {{.dv = 4}, 13, "Zuschlag für 6 Kinder  ( - / 6 )"},
        {{.dv = 0}, 14, "Anrechnungsbetrag f. Unterkunft"},
        {{.dv = 0}, 15, "Familienzuschlag lt. Eingabe"},
        {{.dv = 0}, 17, "alt"},
        {{.dv = 5, .zeile1 = 0}, 0, r(4141)},
        {{.dv = 5, .zeile1 = 1}, 0, r(4064)},
        {{.dv = 5, .zeile1 = 1}, 5, r(4069)},
        {{.dv = 5, .zeile1 = 1}, 6, "alt"},
        {{.dv = 5, .zeile1 = 1}, 12, "Zuschlag für 5 Kinder  ( - / 5 )"},
        {{.dv = 7}, 0, "Kein Familienzuschlag"},
        {{.dv = 7}, 1, "Familienzuschlag für 1 Kind"},
        {{.dv = 25}, 2, "Familienzuschlag für 2 Kinder"},
        {{.dv = 7}, 6, "Familienzuschlag für 6 Kinder"},
        {{.dv = 7}, 7, "Familienzuschlag lt. Eingabe"},
        {{.dv = 7}, 8, "alt"},
        {{.dv = 12}, 0, "Besitzstandszuschl.f.Kinder lt.Eing."},
        {{.dv = 27}, 1, "Kein Besitzstandszuschl.f.Kinder"},
        {{.dv = 12}, 2, "Besitzstandszuschlag für 1 Kind"},
        {{.dv = 23}, 3, "Besitzstandszuschlag für 2 Kinder"},
        {{.dv = 12}, 7, "Besitzstandszuschlag für 6 Kinder"},
        {{.dv = 12}, 8, "alt"},
        {{.dv = 11, .land = 7}, 0, "Kinderzulage lt.Eing."},
        {{.dv = 17, .land = 7}, 1, "Keine Kinderzulage"},
        {{.dv = 19, .land = 7}, 2, "Kinderzulage für 1 Kind"},
        {{.dv = 11, .land = 7}, 7, "Kinderzulage für 6 Kinder"},
        {{.dv = 12, .land = 7}, 0, "Besitzstandszuschl.f.Kinder lt.Eing."},
        {{.dv = 11, .land = 6}, 0, "Besitzstandszuschl.f.Kinder lt.Eing."},
        {{.dv = 20}, 4, r(1814)},
        {{.dv = 20}, 5, "alt"},
        {{.dv = 21}, 1, r(1811)},
        {{.dv = 21}, 2, "alt"},
        {{.dv = 22}, 0, "Zul. f. höherw. Tätigk. lt. Eingabe"},
        {{.dv = 22}, 1, "Zulage für höherwertige Tätigkeit"},
        {{.dv = 26, .zeile5 = 1, .zeile7 = 3}, 0, r(2551)},
        {{.dv = 26, .zeile5 = 0, .zeile7 = 2}, 0, r(2551)},
        {{.dv = 26, .zeile5 = 0, .zeile7 = 3}, 1, r(5262)},
        {{.dv = 26, .zeile5 = 0, .zeile7 = 4}, 0, r(3268)},
        {{.dv = 26, .zeile5 = 0, .zeile7 = 1}, 1, r(3269)},
        {{.dv = 26, .zeile5 = 0, .zeile7 = 9}, 0, "alt"},
        {{.dv = 26, .zeile5 = 2}, 0, "alt"},
        {{.dv = 8}, 0, "alt"},
        {{.dv = 37}, 0, "alt"},
        {{.dv = -3}, 0, "alt"},
    };
    Katalog katalog;
    for (const Fall& f : fälle) {
        Monatsrechnung r;
        std::optional<std::string> beschriftung;
        const auto liste = füllen(f.eingabe, katalog, r, beschriftung);
        EXPECT_EQ(liste.at(static_cast<std::size_t>(f.eintrag)), f.text)
            << "Dienstverhältnis " << f.eingabe.dv << ", Eintrag " << f.eintrag;
    }
}

TEST(Familienzuschlag, KennungUndBeschriftung) {
    Katalog katalog;
    struct Fall {
        Listenfall eingabe;
        std::string eintrag16;
        std::int32_t kinderkennung;       // afterwards; the working value starts at 5
        std::optional<std::string> knopf; // caption of line 8's option button
    };
    const Fall fälle[] = {
        {{.dv = 0, .kennung = 12123456},
         "Verh.Z + KiZ f. 1.2.3.4.5.6. Kind",
         12123456,
         "Verh.Z + KiZ f. 1.2.3.4.5.6. Kind"},
        {{.dv = 3, .kennung = 10000000}, "Verheiratetenzuschlag", 10000000, "Verheiratetenzuschlag"},
        {{.dv = 0, .kennung = 12123457}, "Familienzuschlag mit Zählkindern", 5, std::nullopt},
        {{.dv = 6, .kennung = 9999999}, "Familienzuschlag mit Zählkindern", 5, std::nullopt},
        {{.dv = 7, .zeile8 = 3}, "alt", 5, "Familienzuschlag für 3 Kinder"},
        {{.dv = 25, .zeile8 = 0}, "alt", 5, "Kein Familienzuschlag"},
        {{.dv = 7, .zeile8 = 40}, "alt", 5, std::nullopt},
        {{.dv = 12, .kennung = 12123456}, "alt", 5, std::nullopt},
    };
    for (const Fall& f : fälle) {
        Monatsrechnung r;
        r.kinderkennung = 5;
        std::optional<std::string> beschriftung;
        const auto liste = füllen(f.eingabe, katalog, r, beschriftung);
        EXPECT_EQ(liste[16], f.eintrag16) << f.eingabe.dv << " " << f.eingabe.kennung;
        EXPECT_EQ(r.kinderkennung, f.kinderkennung) << f.eingabe.dv << " " << f.eingabe.kennung;
        EXPECT_EQ(beschriftung, f.knopf) << f.eingabe.dv << " " << f.eingabe.kennung;
    }
}

} // namespace
} // namespace verdanto
