#include "dialog/jasozaseite.h"

#include "../basis/testordner.h"
#include "casefiles/jahresdateien.h"
#include "casefiles/jahresparameterdatei.h"
#include "casefiles/jasozavorgaben.h"
#include "casefiles/programmzustand.h"
#include "dialog/linkseite.h"
#include "dialog/zellentabelle.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

using namespace verdanto;
using namespace verdanto::test;

namespace {

// A user area whose year parameters and special-payment file hold their defaults.
struct Jasozabereich {
    Testordner ordner;
    Programmzustand z;
    explicit Jasozabereich(int jahr = 2019) {
        z.stand.datenpfad = ordner.pfad();
        z.stand.programmpfad = ordner.pfad();
        z.stand.arbeitsjahr = jahr;
        std::filesystem::create_directories(z.stand.userpfad());
        jahresdateienöffnen(z.stand, z.dateien);
        jahresparameterladen(z.stand, z.dateien, z.parameter);
    }
    std::string dateiinhalt() const { return Testordner::inhalt(z.stand.userpfad() / "Jasoza.vee"); }
};

// Text records as "<number>", except where a test blanks one.
std::string satztext(int nummer) {
    return "S" + std::to_string(nummer);
}

std::int64_t prozent(double p) {
    return static_cast<std::int64_t>(p * 10000.0 + 0.5);
}

struct Vorwahl {
    int land;
    int dienstverhältnis;
    int position;
};

TEST(Jasozaseite, ListeUndVorwahlNachDemFall) {
    const std::vector<Vorwahl> fälle = {
        {7, 11, 14}, {2, 11, 1}, {7, 24, 14}, {2, 24, 14}, {2, 6, 0},
        {2, 8, 0},   {2, 10, 0}, {2, 23, 13}, {2, 25, 0},  {7, 12, 2},
    };
    for (const Vorwahl& c : fälle) {
        SCOPED_TRACE(std::to_string(c.land) + "/" + std::to_string(c.dienstverhältnis));
        EXPECT_EQ(jasozavorwahl(c.land, c.dienstverhältnis), c.position);
    }
    std::vector<std::string> dv;
    for (int r = 0; r < 38; ++r)
        dv.push_back("DV" + std::to_string(r));
    const auto liste = jasozalistentexte(dv);
    ASSERT_EQ(liste.size(), 16u);
    EXPECT_EQ(liste[0], "DV10");
    EXPECT_EQ(liste[13], "DV23");
    EXPECT_EQ(liste[14], "TV-Hessen");
    EXPECT_EQ(liste[15], "DV6");
    EXPECT_EQ(jasozalistentexte({})[3], "");
}

TEST(Jasozaseite, BeschriftungenJeGruppeUndJahr) {
    const auto b2016 = jasozabeschriftungen(2, 2016, satztext);
    const auto b2019 = jasozabeschriftungen(2, 2019, satztext);
    EXPECT_EQ(b2016[0], "S3271");
    EXPECT_EQ(b2016[14], "S3285");
    EXPECT_EQ(b2016[15], "Entgeltgruppe 2Ü");
    EXPECT_EQ(b2016[16], "Entgeltgruppe 15Ü");
    EXPECT_EQ(b2016[17], "S3286");
    EXPECT_EQ(b2016[18], "");
    EXPECT_EQ(b2019[16], "Entgeltgruppe 15Ü");
    EXPECT_EQ(b2019[17], "Entgeltgruppe 9c");
    EXPECT_EQ(b2019[18], "Entgeltgruppe 9b");
    EXPECT_EQ(b2019[19], "Entgeltgruppe 9a");
    EXPECT_EQ(b2019[20], "S3286");

    const auto erste = jasozabeschriftungen(0, 2019, satztext);
    EXPECT_EQ(erste[5], "S3276");
    EXPECT_EQ(erste[6], "Entgeltgruppe 9b");
    EXPECT_EQ(erste[8], "S3278");
    EXPECT_EQ(erste[18], "S3286");
    const auto sozial = jasozabeschriftungen(4, 2019, satztext);
    EXPECT_EQ(sozial[0], "Entgeltgruppe 18");
    EXPECT_EQ(sozial[16], "Entgeltgruppe 2");
    EXPECT_EQ(sozial[23], "Entgeltgruppe S 11a");
    EXPECT_EQ(jasozabeschriftungen(8, 2019, satztext)[2], "E4, Pauschalgr. III (>221 Std)");
    EXPECT_EQ(jasozabeschriftungen(11, 2019, satztext)[10], "S1809");
    EXPECT_EQ(jasozabeschriftungen(14, 2019, satztext)[15], "S3286");
    EXPECT_EQ(jasozabeschriftungen(15, 2019, satztext)[0], "Entgeldgruppe 16");
    EXPECT_EQ(jasozabeschriftungen(15, 2019, satztext)[15], "Entgeldgruppe 1");
}

TEST(Jasozaseite, ZeigtDenSatzDerGruppeUndVerbirgtLeereZeilen) {
    Jasozabereich b;
    Jasozaseite seite(b.z.dateien.jasoza(), 2019, satztext);
    seite.positionwählen(2); // relation 12: group 3
    EXPECT_EQ(seite.zelltext(10, 1), "79,5100");
    EXPECT_EQ(seite.zelltext(10, 2), "65,2000");
    EXPECT_EQ(seite.zelltext(1, 1), "51,7800");
    EXPECT_TRUE(seite.zeilesichtbar(21));
    EXPECT_FALSE(seite.zeilesichtbar(22));
    seite.positionwählen(11); // relation 21: labels 0..10
    EXPECT_TRUE(seite.zeilesichtbar(11));
    EXPECT_FALSE(seite.zeilesichtbar(12));
    seite.positionwählen(15); // relation 6: group 16
    EXPECT_EQ(seite.zelltext(1, 1), "100,0000");
    EXPECT_EQ(seite.zelltext(1, 2), "0,0000");
    seite.positionwählen(16);
    EXPECT_EQ(seite.position(), 0);
}

// The page's grid in memory, filled as the view fills it.
Zellentabelle gitter(const Jasozaseite& seite) {
    Zellentabelle t(jasozagitterzeilen, 3);
    for (int zeile = 1; zeile < jasozagitterzeilen; ++zeile) {
        t.zeilesichtbarsetzen(zeile, seite.zeilesichtbar(zeile));
        for (int spalte = 1; spalte <= 2; ++spalte)
            t.textsetzen(zeile, spalte, seite.zelltext(zeile, spalte));
    }
    return t;
}

// Types the keys into the current cell: '\b' Backspace, '\r' Enter.
void tippen(Jasozaseite& seite, Zellenraster& raster, const std::string& tasten) {
    for (const char c : tasten) {
        int zeichen = c == '\r' ? 13 : c == '\b' ? 8 : static_cast<unsigned char>(c);
        seite.zeichen(raster, zeichen);
    }
}

const std::string wegmachen(7, '\b'); // erases "90,0000"

struct Eingabe {
    std::string name;
    std::string tasten;
    std::string danach;               // the cell's text afterwards
    std::optional<std::int64_t> wert; // stored entry; none: nothing stored
    int zeileweiter;                  // the current row afterwards (column 1)
};

// Group 9 (relation 18), West entry 4 (row 5) holds 90.
TEST(Jasozaseite, TastenPrüfenSpeichernUndZiehen) {
    const std::vector<Eingabe> fälle = {
        {"1, 0, 1, Enter", wegmachen + "101\r", "101,0000", prozent(101), 6},
        {"1, 0, 0, Komma, 5, Enter", wegmachen + "100,5\r", "100,5000", prozent(100.5), 6},
        {"Punkt wird Komma", wegmachen + "12.25\r", "12,2500", prozent(12.25), 6},
        {"1, 0, 1, Komma leert", wegmachen + "101,", "", std::nullopt, 5},
        {"zweites Komma leert", wegmachen + "5,5,", "", std::nullopt, 5},
        {"Minus zählt nicht", wegmachen + "-5\r", "5,0000", prozent(5), 6},
        {"leer gibt 0", wegmachen + "\r", "0,0000", 0, 6},
        {"über 101", wegmachen + "102\r", "", std::nullopt, 5},
        {"achtes Zeichen", "1\r", "", std::nullopt, 5},
        {"mehr als sieben Zeichen mit 100,", wegmachen + "100,00001\r", "100,0000", prozent(100), 6},
        {"unverändert bleibt 90", "\r", "90,0000", std::nullopt, 6},
        {"Rücktaste und dieselbe Ziffer", "\b0\r", "90,0000", std::nullopt, 6},
    };
    for (const Eingabe& c : fälle) {
        SCOPED_TRACE(c.name);
        Jasozabereich b;
        Jasozaseite seite(b.z.dateien.jasoza(), 2019, satztext);
        seite.positionwählen(8);
        Zellentabelle t = gitter(seite);
        ASSERT_EQ(t.text(5, 1), "90,0000");
        t.zellesetzen(5, 1);
        const std::string vorher = b.dateiinhalt();
        tippen(seite, t, c.tasten);
        EXPECT_EQ(t.text(5, 1), c.danach);
        EXPECT_EQ(t.zeile(), c.zeileweiter);
        EXPECT_EQ(t.spalte(), 1);
        if (!c.wert) {
            EXPECT_TRUE(b.dateiinhalt() == vorher);
            continue;
        }
        // That entry of that record changed, nothing else.
        Jahressonderzahlungssatz erwartet;
        jasozavorgabenerzeugen(erwartet, 2019, 9);
        erwartet.westprozente[4] = *c.wert;
        std::string nachher = vorher;
        const auto bytes = satzbilden(erwartet);
        const auto anfang = static_cast<std::size_t>(jasozasatznummer(2019, 9) - 1) * 400;
        nachher.replace(anfang, 400, std::string(bytes.bytes().begin(), bytes.bytes().end()));
        EXPECT_TRUE(b.dateiinhalt() == nachher);
        EXPECT_EQ(seite.satz().westprozente[4], *c.wert);
    }
}

TEST(Jasozaseite, OstspalteSpeichertInDieOsthälfte) {
    Jasozabereich b;
    Jasozaseite seite(b.z.dateien.jasoza(), 2019, satztext);
    seite.positionwählen(14); // TV-Hessen: group 15
    Zellentabelle t = gitter(seite);
    t.zellesetzen(1, 2);
    tippen(seite, t, wegmachen + "75\r");
    EXPECT_EQ(t.text(1, 2), "75,0000");
    const auto s = satzholen<Jahressonderzahlungssatz>(b.z.dateien.jasoza(), jasozasatznummer(2019, 15));
    EXPECT_EQ(s.ostprozente[0], prozent(75));
    EXPECT_EQ(s.westprozente[0], prozent(60));
}

// A store that fails keeps the page's copy and the typed text; the error reaches the caller.
TEST(Jasozaseite, SchreibfehlerÄndertNichts) {
    Jasozabereich b;
    const std::filesystem::path pfad = b.z.stand.userpfad() / "Jasoza.vee";
    Satzdatei nurlesen(pfad, Jahressonderzahlungssatz::satzlaenge, Dateimodus::nurlesen);
    Jasozaseite seite(nurlesen, 2019, satztext);
    seite.positionwählen(8);
    Zellentabelle t = gitter(seite);
    t.zellesetzen(5, 1);
    const std::string vorher = b.dateiinhalt();
    tippen(seite, t, wegmachen + "80");
    int enter = 13;
    EXPECT_ANY_THROW(seite.zeichen(t, enter));
    EXPECT_EQ(t.text(5, 1), "80");
    EXPECT_EQ(t.zeile(), 5);
    EXPECT_EQ(seite.satz().westprozente[4], prozent(90));
    EXPECT_TRUE(b.dateiinhalt() == vorher);
}

struct Zug {
    int position;
    int zeile;
    int spalte;
    int zeileweiter;
    int spalteweiter;
};

TEST(Jasozaseite, EnterZiehtÜberVerborgeneZeilenHinweg) {
    Jasozabereich b;
    // Record 3275 blank: row 5 of the groups that show records 3271.. is hidden.
    Jasozaseite seite(b.z.dateien.jasoza(), 2019,
                      [](int n) { return n == 3275 ? std::string("   ") : satztext(n); });
    const std::vector<Zug> fälle = {
        {4, 21, 1, 22, 1}, // relation 14: every row 1..24 shows
        {4, 22, 1, 1, 2},  {4, 22, 2, 1, 1}, {4, 23, 2, 1, 1}, {12, 4, 1, 6, 1}, // row 5 hidden
        {12, 16, 1, 1, 2}, // the last row shown of relation 22
        {11, 11, 2, 1, 1}, // relation 21
    };
    for (const Zug& c : fälle) {
        SCOPED_TRACE(std::to_string(c.position) + ": " + std::to_string(c.zeile) + "/" +
                     std::to_string(c.spalte));
        seite.positionwählen(c.position);
        Zellentabelle t = gitter(seite);
        t.zellesetzen(c.zeile, c.spalte);
        tippen(seite, t, "\r");
        EXPECT_EQ(t.zeile(), c.zeileweiter);
        EXPECT_EQ(t.spalte(), c.spalteweiter);
    }
}

// "Vorgabewerte" writes the group's defaults into the record shown; entries the defaults leave
// open keep the stored values. Every other record stays as it was.
TEST(Jasozaseite, VorgabewerteDerGezeigtenGruppe) {
    Jasozabereich b;
    const auto nummer = jasozasatznummer(2019, 8);
    Jahressonderzahlungssatz geändert;
    geändert.westprozente.fill(prozent(33));
    geändert.ostprozente.fill(prozent(22));
    satzablegen(b.z.dateien.jasoza(), nummer, geändert);
    const std::string vorher = b.dateiinhalt();

    Jasozaseite seite(b.z.dateien.jasoza(), 2019, satztext);
    seite.positionwählen(7); // relation 17: group 8
    EXPECT_EQ(seite.zelltext(1, 1), "33,0000");
    seite.vorgabenschreiben();
    seite.positionwählen(7);
    EXPECT_EQ(seite.zelltext(1, 1), "50,0000");
    EXPECT_EQ(seite.zelltext(1, 2), "45,0000");
    EXPECT_EQ(seite.zelltext(22, 1), "33,0000"); // entry 21 is left open by the defaults
    const auto s = satzholen<Jahressonderzahlungssatz>(b.z.dateien.jasoza(), nummer);
    EXPECT_EQ(s.westprozente[24], prozent(33));
    EXPECT_EQ(s.westprozente[9], prozent(95));
    const std::string nachher = b.dateiinhalt();
    const auto anfang = static_cast<std::size_t>(nummer - 1) * 400;
    EXPECT_TRUE(nachher.substr(0, anfang) == vorher.substr(0, anfang));
    EXPECT_TRUE(nachher.substr(anfang + 400) == vorher.substr(anfang + 400));
}

TEST(Jasozaseite, VorschriftNachListenposition) {
    EXPECT_EQ(linkauswahlaufrufen(0), (Linkanfrage{"130", "", 731}));
    EXPECT_EQ(linkauswahlaufrufen(5), (Linkanfrage{"130", "", 737}));
    EXPECT_EQ(linkauswahlaufrufen(11), (Linkanfrage{"174", "", 903}));
    EXPECT_EQ(linkauswahlaufrufen(9), (Linkanfrage{"192", "A20", 0}));
    EXPECT_EQ(linkauswahlaufrufen(14), (Linkanfrage{"030", "", 0}));
    EXPECT_EQ(linkauswahlaufrufen(15), (Linkanfrage{"130", "", 0}));
}

} // namespace
