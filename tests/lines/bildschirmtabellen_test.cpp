#include "casefiles/monatsrechnung.h"
#include "casefiles/stammsatz.h"
#include "lines/bildschirmtabellen.h"
#include "lines/zeilenbeschriftungen.h"

#include <gtest/gtest.h>

#include <optional>
#include <utility>

namespace verdanto {
namespace {

struct Steuerklassenfall {
    int tabelle;
    std::optional<std::pair<int, int>> teile;
};

TEST(Steuerklasseaufteilen, TeiltDieTabellenoptionInKlasseUndKinderfreibetraege) {
    const Steuerklassenfall fälle[] = {
        {0, std::pair{0, 0}},   {8, std::pair{0, 8}},   {9, std::pair{1, 1}},  {20, std::pair{1, 12}},
        {21, std::pair{2, 0}},  {33, std::pair{2, 12}}, {34, std::pair{3, 0}}, {46, std::pair{3, 12}},
        {47, std::pair{4, 0}},  {48, std::pair{5, 0}},  {49, std::pair{6, 0}}, {50, std::pair{7, 0}},
        {51, std::pair{11, 0}}, {52, std::pair{10, 0}}, {53, std::pair{8, 0}}, {54, std::pair{9, 0}},
        {55, std::nullopt},     {-1, std::nullopt},
    };
    for (const auto& f : fälle)
        EXPECT_EQ(steuerklasseaufteilen(f.tabelle), f.teile) << "Tabellenoption " << f.tabelle;
}

TEST(Steuerklasseaufteilen, UnbekannteOptionLaesstBeideZeilenStehen) {
    Monatsrechnung m;
    m.zeilenauswahl[33] = 60;
    m.zeilenauswahl[50] = 3;
    m.zeilenauswahl[51] = 7;
    steuerklasseaufteilen(m);
    EXPECT_EQ(m.zeilenauswahl[50], 3);
    EXPECT_EQ(m.zeilenauswahl[51], 7);
    m.zeilenauswahl[33] = 9;
    steuerklasseaufteilen(m);
    EXPECT_EQ(m.zeilenauswahl[50], 1);
    EXPECT_EQ(m.zeilenauswahl[51], 1);
}

struct Kvfall {
    int satz, artvorher;
    int artnachher, satznachher; // rate option after, starting from 99
};

TEST(Kvsatzaufteilen, TeiltDenKvSatzInArtUndSatz) {
    const Kvfall fälle[] = {
        {57, 0, 1, 28},  {57, 1, 1, 28},  {56, 1, 0, 28},  {57, 2, 2, 99},  {121, 0, 1, 60}, {0, 1, 0, 0},
        {122, 0, 4, 99}, {123, 5, 3, 99}, {124, 0, 7, 99}, {125, 0, 8, 99}, {126, 0, 5, 99}, {127, 0, 6, 99},
        {128, 0, 2, 99}, {129, 0, 9, 99}, {130, 0, 0, 99}, {-3, 1, 1, 99},
    };
    for (const auto& f : fälle) {
        Monatsrechnung m;
        m.zeilenauswahl[37] = static_cast<std::int16_t>(f.satz);
        m.zeilenauswahl[52] = static_cast<std::int16_t>(f.artvorher);
        m.zeilenauswahl[53] = 99;
        kvsatzaufteilen(m);
        EXPECT_EQ(m.zeilenauswahl[52], f.artnachher) << "KV-Satz " << f.satz << " Art " << f.artvorher;
        EXPECT_EQ(m.zeilenauswahl[53], f.satznachher) << "KV-Satz " << f.satz << " Art " << f.artvorher;
    }
}

struct Zeile41fall {
    int option, jahr, monat;
    std::optional<std::string> text;
};

TEST(Zeile41, BeschriftungNachOptionJahrUndMonat) {
    const Zeile41fall fälle[] = {
        {0, 2019, 0, "Kein Beitrag zur ATV-Betriebsrente"},
        {250, 2019, 0, "ATV-Betriebsrente 2,50 %"},
        {1, 2019, 0, "ATV-Betriebsrente 0,01 %"},
        {400, 2019, 0, "ATV-Betriebsrente 4,00 %"},
        {404, 2019, 0, "ATV-Betriebsrente 4,04 %"},
        {401, 2019, 0, "Umlage ATV-Betriebsrente lt. Eing."},
        {402, 2019, 0, "Beitrag ATV-Betriebsrente lt. Eing."},
        {403, 2015, 8, "RG-Beitrag lt. HmbZVG 1,25 %"},
        {403, 2015, 9, "RG-Beitrag lt. HmbZVG 1,45 %"},
        {403, 2016, 0, "RG-Beitrag lt. HmbZVG 1,55 %"},
        {403, 2017, 0, "RG-Beitrag lt. HmbZVG 1,65 %"},
        {403, 2020, 11, "RG-Beitrag lt. HmbZVG 1,65 %"},
        {403, 2014, 11, "RG-Beitrag lt. HmbZVG 1,25 %"},
        {403, 2021, 0, "RG-Beitrag lt. HmbZVG 1,25 %"},
        {-1, 2019, 0, std::nullopt},
    };
    for (const auto& f : fälle)
        EXPECT_EQ(atvbeschriftung(f.option, f.jahr, f.monat), f.text)
            << "Option " << f.option << " " << f.jahr << "/" << f.monat;
}

struct Kassenfall {
    int verhältnis, land, gruppe;
    bool ost;
    std::optional<int> kasse;
    bool beamte, zspalte;
};

TEST(Zvkvorgabe, KasseNachVerhaeltnisLandUndGruppe) {
    const Kassenfall fälle[] = {
        {0, 3, 0, false, std::nullopt, true, false},
        {5, 6, 0, false, std::nullopt, true, false},
        {6, 0, 0, false, 5, false, false},
        {10, 0, 0, true, 6, false, false},
        {11, 6, 0, false, 35, false, true},
        {10, 6, 0, false, 5, false, true},
        {12, 0, 0, false, 7, false, false},
        {12, 1, 0, false, 8, false, false},
        {13, 4, 0, false, 9, false, false},
        {14, 7, 0, false, 13, false, false},
        {16, 10, 0, false, 18, false, false},
        {16, 11, 0, false, 18, false, false},
        {25, 16, 0, false, 28, false, false},
        {20, 17, 0, false, 5, false, false},
        {15, 9, 2, false, 5, false, false},
        {15, 9, 9, true, 6, false, false},
        {15, 9, 5, false, 16, false, false},
        {7, 0, 0, false, std::nullopt, true, false}, // civil servants of other employers
        {9, 0, 0, false, 40, false, false},          // the church agreements: none until chosen
        {26, 0, 0, false, 40, false, false},         // a small job: none until chosen
        {27, 4, 0, true, 40, false, false},
        {30, 0, 0, false, std::nullopt, false, false},
    };
    for (const auto& f : fälle) {
        const Zvkvorgabe v = zvkvorgabe(f.verhältnis, f.land, f.gruppe, f.ost);
        EXPECT_EQ(v.kasse, f.kasse) << "Verhältnis " << f.verhältnis << " Land " << f.land;
        EXPECT_EQ(v.beamte, f.beamte) << "Verhältnis " << f.verhältnis;
        EXPECT_EQ(v.zspalte10, f.zspalte) << "Verhältnis " << f.verhältnis << " Land " << f.land;
    }
}

TEST(Zvkeingabesatzsetzen, NurDasVerhaeltnis27MitEingegebenerKasseVerliertDenBetrag) {
    const struct {
        int verhältnis, kasse;
        bool gelöscht;
    } fälle[] = {{27, 0, true},  {27, 4, true},  {27, 5, false}, {27, 40, false},
                 {26, 0, false}, {10, 3, false}, {3, 1, false}};
    for (const auto& f : fälle) {
        Monatsrechnung m;
        m.zeilenauswahl[4] = static_cast<std::int16_t>(f.verhältnis);
        m.zeilenauswahl[25] = static_cast<std::int16_t>(f.kasse);
        m.eingabewerte[25] = m.zeilenwerte[25] = 250;
        EXPECT_EQ(zvkeingabesatzsetzen(m), f.gelöscht) << f.verhältnis << "/" << f.kasse;
        EXPECT_EQ(m.eingabewerte[25], f.gelöscht ? 0 : 250) << f.verhältnis << "/" << f.kasse;
        EXPECT_EQ(m.zeilenwerte[25], f.gelöscht ? 0 : 250) << f.verhältnis << "/" << f.kasse;
    }
}

TEST(Stammsatzreparieren, VersorgungsmonateAusserhalbWerdenZwoelf) {
    for (int monate : {13, -1, 400}) {
        Stammsatz s;
        s.versorgungsmonat = static_cast<std::int16_t>(monate);
        s.versorgungsbeginn = 2010;
        s.versorgungsbezugswert = 150000;
        s.versorgungssonderzahlungswert = 300000;
        EXPECT_TRUE(stammsatzreparieren(s));
        EXPECT_EQ(s.versorgungsmonat, 12);
        EXPECT_EQ(s.versorgungsbeginn, 2005);
        EXPECT_EQ(s.versorgungsbezugswert, 0);
        EXPECT_EQ(s.versorgungssonderzahlungswert, 0);
    }
    Stammsatz gut;
    gut.versorgungsmonat = 7;
    gut.versorgungsbeginn = 2010;
    gut.versorgungsbezugswert = 150000;
    EXPECT_FALSE(stammsatzreparieren(gut));
    EXPECT_EQ(gut.versorgungsbeginn, 2010);
    EXPECT_EQ(gut.versorgungsbezugswert, 150000);
}

} // namespace
} // namespace verdanto
