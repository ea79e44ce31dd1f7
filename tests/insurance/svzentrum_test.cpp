// The liability decision of the social-insurance sheet, as tables of hand cases.
//
// Limits of the law used below (each case names the ones it rests on):
// - mini-job limit, § 8 Abs. 1 Nr. 1 SGB IV: 400 € until 2012; 450 € from 1 January 2013 (Gesetz zu
//   Änderungen im Bereich der geringfügigen Beschäftigung of 5 December 2012).
// - transition zone, § 20 Abs. 2 SGB IV: 400,01 to 800 € until 2012; 450,01 to 850 € from 2013; from
//   1 July 2019 450,01 to 1.300 € (RV-Leistungsverbesserungs- und -Stabilisierungsgesetz of
//   28 November 2018), which also ended the employee's waiver of the reduced pension contribution
//   (§ 163 Abs. 10 SGB VI in the version until June 2019).

#include "casefiles/monatsrechnung.h"
#include "insurance/svgrenzen.h"
#include "insurance/svzentrum.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <optional>
#include <vector>

using namespace verdanto;

namespace {

Waehrung euro(std::int64_t ganz, std::int64_t cent = 0) {
    return Waehrung::vonganz(ganz) + Waehrung::voncent(cent);
}

// Fund 3 at the general rate of 14,60 %; z33 0 (class I), z37 92 (the 14,60 % entry), 2019.
Svfall fall2019(int monat) {
    Svfall f;
    f.arbeitsjahr = 2019;
    f.monatsindex = monat - 1;
    f.z33 = 0;
    f.z37 = 92;
    f.z46 = 3;
    f.kvsätze.fill(Waehrung::vonganz(1460));
    return f;
}

// A sheet with nothing filled in.
Svblatt leer() {
    return Svblatt{};
}

// A first (i = 0) or later (i = 1) mini-job of `lohn` a month for twelve months.
void minijob(Svblatt& b, std::size_t i, Waehrung lohn) {
    b.monatslohn[i] = lohn;
    b.monate[i] = Waehrung::vonganz(12);
}

constexpr int egal = -1;

// Expected T, K, P, R, A of one column (egal: not checked).
struct Spalte {
    int spalte;
    std::array<int, 5> tkpra;
};

struct Fall {
    const char* name;
    int jahr;
    int monat;
    std::function<void(Svblatt&, Svfall&)> eingabe;
    std::vector<Spalte> spalten;
    std::optional<Waehrung> W{};
    std::optional<int> n{};
    std::optional<int> lstinfoart{};
    std::function<void(const Sventscheidung&)> weiter{};
};

void prüfen(const Fall& f) {
    SCOPED_TRACE(f.name);
    Svblatt blatt = leer();
    Svfall fall = fall2019(f.monat);
    fall.arbeitsjahr = f.jahr;
    f.eingabe(blatt, fall);
    const Sventscheidung e = svzentrum(blatt, fall);
    for (const Spalte& s : f.spalten) {
        for (int zeile = 36; zeile <= 40; ++zeile) {
            const int soll = s.tkpra[static_cast<std::size_t>(zeile - 36)];
            if (soll == egal) continue;
            EXPECT_EQ(e.svergebnis.zelle(s.spalte, zeile), soll)
                << "Spalte " << s.spalte << " Zeile " << zeile;
        }
    }
    if (f.W) {
        EXPECT_EQ(e.gleitzonenentgelt, *f.W);
    }
    if (f.n) {
        EXPECT_EQ(e.gleitzonenart, *f.n);
    }
    if (f.lstinfoart) {
        EXPECT_EQ(e.lstinfoart, *f.lstinfoart);
    }
    if (f.weiter) f.weiter(e);
    // Deciding what the decision left decides the same: the window shows a stable result.
    const Sventscheidung nochmal = svzentrum(e.blatt, fall);
    EXPECT_EQ(nochmal.svergebnis, e.svergebnis);
    EXPECT_EQ(nochmal.anzeige, e.anzeige);
}

const std::string hinweis2019 = "Die Sozialversichrungspflicht für Beschäftigungen unter 450,01 Euro ist in "
                                "den Spalten rechts daneben zu "
                                "prüfen.";

} // namespace

TEST(Svgrenzen, ByWorkingYearAndMonth) {
    struct Zeile {
        int jahr, monat;
        Waehrung gering, übergering, mehrfach, zone, überzone;
        bool aufstockung;
        int euro;
    };
    // § 8 Abs. 1 Nr. 1 and § 20 Abs. 2 SGB IV in the version of the month (see the head of the file).
    const Zeile zeilen[] = {
        {2012, 12, euro(400), euro(400, 1), euro(400, 10), euro(800), euro(800, 1), true, 400},
        {2013, 1, euro(450), euro(450, 1), euro(450, 10), euro(850), euro(850, 1), true, 450},
        {2019, 6, euro(450), euro(450, 1), euro(450, 10), euro(850), euro(850, 1), true, 450},
        {2019, 7, euro(450), euro(450, 1), euro(450, 10), euro(1300), euro(1300, 1), false, 450},
        {2020, 1, euro(450), euro(450, 1), euro(450, 10), euro(1300), euro(1300, 1), false, 450},
    };
    for (const Zeile& z : zeilen) {
        const Svgrenzen g = svgrenzen(z.jahr, z.monat);
        SCOPED_TRACE(std::to_string(z.jahr) + "/" + std::to_string(z.monat));
        EXPECT_EQ(g.geringfügig, z.gering);
        EXPECT_EQ(g.übergeringfügig, z.übergering);
        EXPECT_EQ(g.mehrfach, z.mehrfach);
        EXPECT_EQ(g.zonenende, z.zone);
        EXPECT_EQ(g.überzonenende, z.überzone);
        EXPECT_EQ(g.rvaufstockung, z.aufstockung);
        EXPECT_EQ(g.euro, z.euro);
    }
    EXPECT_EQ(svkurzgrenzentext(svgrenzen(2012, 1)), "über 400 Euro monatlich");
    EXPECT_EQ(
        svminigrenzentext(svgrenzen(2019, 1)),
        "Die einzelnen entgeltgeringfügigen Beschäftigungen überschreiten zusammen die Grenze von 450 €.");
}

// The main-job column of an employee: hint and clearing below the mini-job limit, transition zone up to
// its end (850 € until June 2019, 1.300 € from July 2019), fully liable above.
TEST(Svzentrum, MainJobOfAnEmployee) {
    const auto H = [](Waehrung h) { return [h](Svblatt& b, Svfall&) { b.hauptentgelt = h; }; };
    const std::vector<Fall> fälle = {
        {"nichts eingegeben",
         2019,
         3,
         [](Svblatt&, Svfall&) {},
         {},
         euro(0),
         1,
         std::nullopt,
         [](const Sventscheidung& e) {
             EXPECT_TRUE(e.anzeige.vielleicht[0]);
             EXPECT_EQ(e.anzeige.vielleichttext[0], hinweis2019);
             EXPECT_TRUE(e.anzeige.vielleicht[2]);
             EXPECT_TRUE(e.anzeige.vielleicht[3]);
             EXPECT_TRUE(e.anzeige.deckel2);
         }},
        // 450,00 € is a mini-job (at most 450 €): the main column only hints.
        {"H 450,00",
         2019,
         3,
         H(euro(450)),
         {},
         std::nullopt,
         std::nullopt,
         std::nullopt,
         [](const Sventscheidung& e) {
             EXPECT_TRUE(e.anzeige.vielleicht[0]);
             EXPECT_EQ(e.anzeige.vielleichttext[0], hinweis2019);
             EXPECT_EQ(e.blatt.hauptentgelt, Waehrung{});
         }},
        // 450,01 € lies in the transition zone 450,01..850 €.
        {"H 450,01 März",
         2019,
         3,
         H(euro(450, 1)),
         {{0, {0, 128, 7, 7, 3}}},
         euro(450, 1),
         1,
         std::nullopt,
         [](const Sventscheidung& e) {
             EXPECT_FALSE(e.anzeige.vielleicht[0]);
             EXPECT_TRUE(e.anzeige.hr);
         }},
        // 850,01 € is above the zone: fund 3 at 14,60 % gives entry (1460 - 1000) / 5 = 92.
        {"H 850,01 März", 2019, 3, H(euro(850, 1)), {{0, {0, 92, 0, 0, 0}}}},
        {"H 1.000 Juni", 2019, 6, H(euro(1000)), {{0, {0, 92, 0, 0, 0}}}},
        {"H 1.000 Juli",
         2019,
         7,
         H(euro(1000)),
         {{0, {0, 128, 7, 7, 3}}},
         std::nullopt,
         std::nullopt,
         std::nullopt,
         [](const Sventscheidung& e) { EXPECT_FALSE(e.anzeige.hr); }},
        {"H 1.300 Juli", 2019, 7, H(euro(1300)), {{0, {0, 128, 7, 7, 3}}}},
        {"H 1.300,01 Juli", 2019, 7, H(euro(1300, 1)), {{0, {0, 92, 0, 0, 0}}}},
        {"H 850,00 Juni", 2019, 6, H(euro(850)), {{0, {0, 128, 7, 7, 3}}}},
        {"Steuerklasse V des Falles",
         2019,
         3,
         [](Svblatt& b, Svfall& f) {
             b.hauptentgelt = euro(2000);
             f.z33 = 47;
         },
         {{0, {0, egal, egal, egal, egal}}, {1, {48, egal, egal, egal, egal}}}},
        // Before 2013 the limits were 400 / 800 €: 420 € is a main job in the zone.
        {"2012 H 420",
         2012,
         3,
         H(euro(420)),
         {{0, {0, 128, 7, 7, 3}}},
         euro(420),
         std::nullopt,
         std::nullopt,
         [](const Sventscheidung& e) {
             EXPECT_FALSE(e.anzeige.vielleicht[0]);
             EXPECT_EQ(e.blatt.hauptentgelt, euro(420));
         }},
        {"2013 H 420",
         2013,
         3,
         H(euro(420)),
         {},
         std::nullopt,
         std::nullopt,
         std::nullopt,
         [](const Sventscheidung& e) { EXPECT_EQ(e.blatt.hauptentgelt, Waehrung{}); }},
    };
    for (const Fall& f : fälle)
        prüfen(f);
}

// The employee's full pension contribution in the zone: topped-up options 8 and 10 only until June
// 2019, when the waiver of the reduced contribution ended.
TEST(Svzentrum, FullPensionContributionEndsInJuly2019) {
    const auto aufgestockt = [](Waehrung h, Waehrung m1) {
        return [h, m1](Svblatt& b, Svfall&) {
            b.hauptentgelt = h;
            b.vollerrvbeitrag = -1;
            b.rvverzicht = -1;
            minijob(b, 0, m1);
        };
    };
    const std::vector<Fall> fälle = {
        {"März",
         2019,
         3,
         aufgestockt(euro(600), {}),
         {{0, {0, 128, 7, 8, 3}}},
         std::nullopt,
         std::nullopt,
         std::nullopt,
         [](const Sventscheidung& e) { EXPECT_TRUE(e.anzeige.hr); }},
        {"Juli",
         2019,
         7,
         aufgestockt(euro(600), {}),
         {{0, {0, 128, 7, 7, 3}}},
         std::nullopt,
         std::nullopt,
         std::nullopt,
         [](const Sventscheidung& e) { EXPECT_FALSE(e.anzeige.hr); }},
        // Several jobs in the zone (M1 over 450 €, W = 600 + 460 = 1.060 €, within 1.300 € in July).
        {"Juli mehrere",
         2019,
         7,
         aufgestockt(euro(600), euro(460)),
         {{0, {0, 129, 8, 9, 4}}, {2, {48, 129, 8, 9, 4}}},
         euro(1060),
         2,
         std::nullopt,
         [](const Sventscheidung& e) {
             EXPECT_FALSE(e.anzeige.hr);
             EXPECT_FALSE(e.anzeige.gbcheck1);
         }},
        {"Mini-Job ohne Hauptbeschäftigung März",
         2019,
         3,
         aufgestockt({}, euro(600)),
         {{2, {0, 128, 7, 8, 3}}},
         euro(600),
         1,
         std::nullopt,
         [](const Sventscheidung& e) {
             EXPECT_TRUE(e.anzeige.gbcheck1);
             EXPECT_EQ(e.anzeige.gbcheck1text, "AN zahlt auch in der Gleitzone die vollen RV-Beiträge");
         }},
        {"Mini-Job ohne Hauptbeschäftigung Juli",
         2019,
         7,
         aufgestockt({}, euro(600)),
         {{2, {0, 128, 7, 7, 3}}},
         euro(600),
         1,
         std::nullopt,
         [](const Sventscheidung& e) { EXPECT_FALSE(e.anzeige.gbcheck1); }},
    };
    for (const Fall& f : fälle)
        prüfen(f);
}

// The mini-job columns: monthly average, the pay W tested against the zone, the kind n of the zone
// and the options of columns 2 and 3.
TEST(Svzentrum, MiniJobs) {
    const std::vector<Fall> fälle = {
        // (400 x 12 + 200) / 12 = 416,6667 € is within 450 €: a mini-job with flat-rate tax.
        {"nur Mini-Job 400 mit Weihnachtsgeld",
         2019,
         3,
         [](Svblatt& b, Svfall&) {
             minijob(b, 0, euro(400));
             b.weihnachtsgeld[0] = euro(200);
         },
         {{2, {53, 126, 4, 2, 2}}, {1, {48, egal, egal, egal, egal}}},
         euro(0),
         1,
         1,
         [](const Sventscheidung& e) {
             EXPECT_EQ(e.monatsdurchschnitt[0], Waehrung::vonroh(4'166'667));
             EXPECT_EQ(e.jahreslohn[0], euro(4800));
             EXPECT_EQ(e.jahresgehalt[0], euro(5000));
             EXPECT_TRUE(e.anzeige.lstinfo);
             EXPECT_FALSE(e.anzeige.vielleicht[2]);
         }},
        // 300 + 200 = 500 € is over 450 € and within 850 €: several jobs in the zone.
        {"zwei Mini-Jobs ohne Hauptbeschäftigung",
         2019,
         3,
         [](Svblatt& b, Svfall&) {
             minijob(b, 0, euro(300));
             minijob(b, 1, euro(200));
         },
         {{2, {0, 129, 8, 9, 4}}, {3, {0, 129, 8, 9, 4}}},
         euro(500),
         2,
         std::nullopt,
         [](const Sventscheidung& e) {
             EXPECT_TRUE(e.anzeige.gbgrenze[1]);
             EXPECT_FALSE(e.anzeige.deckel2);
         }},
        {"zwei Mini-Jobs, Steuerklasse VI des Falles",
         2019,
         3,
         [](Svblatt& b, Svfall& f) {
             minijob(b, 0, euro(300));
             minijob(b, 1, euro(200));
             f.z33 = 48;
         },
         {{2, {47, egal, egal, egal, egal}}, {3, {48, egal, egal, egal, egal}}},
         std::nullopt,
         std::nullopt,
         2},
        // Beside a main job the first mini-job within 450 € stays a mini-job; W = H + M2.
        {"Hauptbeschäftigung 2.000 und Mini-Job 400",
         2019,
         3,
         [](Svblatt& b, Svfall&) {
             b.hauptentgelt = euro(2000);
             minijob(b, 0, euro(400));
         },
         {{0, {0, 92, 0, 0, 0}}, {1, {48, egal, egal, egal, egal}}, {2, {53, 126, 4, 2, 2}}},
         euro(2000)},
        // The second mini-job beside a main job is liable: 2.000 + 100 = 2.100 € is above the zone.
        {"Hauptbeschäftigung 2.000, Mini-Jobs 400 und 100",
         2019,
         3,
         [](Svblatt& b, Svfall&) {
             b.hauptentgelt = euro(2000);
             minijob(b, 0, euro(400));
             minijob(b, 1, euro(100));
         },
         {{2, {53, 126, 4, 2, 2}}, {3, {48, 92, 0, 0, 2}}},
         euro(2100)},
        // M1 460 € over 450 €: W = 600 + 460 = 1.060 €, above 850 € in March, within 1.300 € in July.
        {"Hauptbeschäftigung 600 und Mini-Job 460 März",
         2019,
         3,
         [](Svblatt& b, Svfall&) {
             b.hauptentgelt = euro(600);
             minijob(b, 0, euro(460));
         },
         {{2, {48, 92, 0, 0, 0}}},
         euro(1060),
         2,
         std::nullopt,
         [](const Sventscheidung& e) {
             EXPECT_TRUE(e.anzeige.gbgrenze[0]);
             EXPECT_FALSE(e.anzeige.gbcheck1);
             EXPECT_FALSE(e.anzeige.priv[0]);
         }},
        {"Hauptbeschäftigung 600 und Mini-Job 460 Juli",
         2019,
         7,
         [](Svblatt& b, Svfall&) {
             b.hauptentgelt = euro(600);
             minijob(b, 0, euro(460));
         },
         {{2, {48, 129, 8, 9, 4}}},
         euro(1060),
         2},
        // 300 + 150,05 = 450,05 €, below the several-jobs limit of 450,10 €.
        {"Mini-Jobs 300 und 150,05 mit Hauptbeschäftigung",
         2019,
         3,
         [](Svblatt& b, Svfall&) {
             b.hauptentgelt = euro(1000);
             minijob(b, 0, euro(300));
             minijob(b, 1, euro(150, 5));
         },
         {},
         std::nullopt,
         1},
        {"Mini-Jobs 300 und 150,10 mit Hauptbeschäftigung",
         2019,
         3,
         [](Svblatt& b, Svfall&) {
             b.hauptentgelt = euro(1000);
             minijob(b, 0, euro(300));
             minijob(b, 1, euro(150, 10));
         },
         {},
         std::nullopt,
         2},
        // Without a first mini-job the later ones are cleared and covered.
        {"spätere Mini-Jobs ohne ersten",
         2019,
         3,
         [](Svblatt& b, Svfall&) { minijob(b, 1, euro(200)); },
         {{3, {egal, 0, 0, 0, 0}}},
         std::nullopt,
         std::nullopt,
         std::nullopt,
         [](const Sventscheidung& e) {
             EXPECT_TRUE(e.anzeige.deckel2);
             EXPECT_EQ(e.blatt.monatslohn[1], Waehrung{});
             EXPECT_EQ(e.blatt.monate[1], Waehrung{});
         }},
        // Private or no health insurance and a private household: K 123 whatever the household,
        // R by the waiver and the household.
        {"GB2Mini privat ohne Verzicht",
         2019,
         3,
         [](Svblatt& b, Svfall&) {
             b.hauptentgelt = euro(2000);
             minijob(b, 0, euro(200));
             minijob(b, 1, euro(100));
             b.minikv = 3;
             b.privathaushalt[1] = -1;
         },
         {{3, {53, 123, 4, 11, 2}}}},
        {"GB2Mini privat mit Verzicht",
         2019,
         3,
         [](Svblatt& b, Svfall&) {
             b.hauptentgelt = euro(2000);
             minijob(b, 0, euro(200));
             minijob(b, 1, euro(100));
             b.minikv = 3;
             b.privathaushalt[1] = -1;
             b.rvverzicht = -1;
         },
         {{3, {53, 123, 4, 12, 2}}}},
        {"GB1Mini Privathaushalt mit Verzicht",
         2019,
         3,
         [](Svblatt& b, Svfall&) {
             minijob(b, 0, euro(200));
             b.privathaushalt[0] = -1;
             b.rvverzicht = -1;
         },
         {{2, {53, 127, 4, 12, 2}}}},
    };
    for (const Fall& f : fälle)
        prüfen(f);
}

TEST(Svzentrum, PupilsPensionersAndOthers) {
    const std::vector<Fall> fälle = {
        // A pupil working regularly under 15 hours: W = M1 + M2 = 100, the main job exempt, H kept.
        {"Schüler b)",
         2019,
         3,
         [](Svblatt& b, Svfall&) {
             b.hauptart = 2;
             b.schülerart = 1;
             b.hauptentgelt = euro(300);
             minijob(b, 0, euro(100));
         },
         {{0, {egal, 123, 4, 1, 2}}, {2, {53, 126, 4, 2, 2}}},
         euro(100),
         std::nullopt,
         std::nullopt,
         [](const Sventscheidung& e) {
             EXPECT_EQ(e.blatt.hauptentgelt, euro(300));
             EXPECT_TRUE(e.anzeige.sventgelt);
             EXPECT_TRUE(e.anzeige.schülertafel);
             EXPECT_FALSE(e.anzeige.kvtafel);
         }},
        {"Schüler d) unter 450,01",
         2019,
         3,
         [](Svblatt& b, Svfall&) {
             b.hauptart = 2;
             b.schülerart = 3;
             b.hauptentgelt = euro(300);
         },
         {{0, {53, 126, 4, 2, 2}}}},
        // An old-age pensioner over 65 in a first mini-job of 600 € (within the zone).
        {"Altersrentner über 65",
         2019,
         3,
         [](Svblatt& b, Svfall&) {
             b.hauptart = 7;
             minijob(b, 0, euro(600));
         },
         {{2, {egal, 128, 4, 6, 5}}},
         euro(600),
         1,
         std::nullopt,
         [](const Sventscheidung& e) { EXPECT_FALSE(e.anzeige.gbcheck1); }},
        {"Altersrentner unter 65",
         2019,
         3,
         [](Svblatt& b, Svfall&) {
             b.hauptart = 8;
             minijob(b, 0, euro(600));
         },
         {{2, {egal, 128, 4, 6, 3}}}},
        {"Erwerbsunfähigkeitsrentner",
         2019,
         3,
         [](Svblatt& b, Svfall&) {
             b.hauptart = 10;
             minijob(b, 0, euro(600));
         },
         {{2, {egal, 128, 7, 7, 2}}}},
        {"Student im Zwischenpraktikum",
         2019,
         3,
         [](Svblatt& b, Svfall&) {
             b.hauptart = 6;
             b.hauptentgelt = euro(1500);
         },
         {{0, {0, 123, 4, 1, 2}}}},
        {"Student als Aushilfe über 20 Stunden",
         2019,
         3,
         [](Svblatt& b, Svfall&) {
             b.hauptart = 4;
             b.mehrals20stunden = -1;
             b.hauptentgelt = euro(1500);
         },
         {{0, {0, 92, 0, 0, 0}}},
         std::nullopt,
         std::nullopt,
         std::nullopt,
         [](const Sventscheidung& e) {
             EXPECT_TRUE(e.anzeige.hbcheck);
             EXPECT_TRUE(e.anzeige.kvtafel);
         }},
        {"Auszubildender",
         2019,
         3,
         [](Svblatt& b, Svfall&) {
             b.hauptart = 3;
             b.hauptentgelt = euro(300);
         },
         {{0, {0, 92, 0, 0, 0}}}},
        {"Keine Hauptbeschäftigung",
         2019,
         3,
         [](Svblatt& b, Svfall&) {
             b.hauptart = 12;
             b.hauptentgelt = euro(3000);
         },
         {},
         std::nullopt,
         std::nullopt,
         std::nullopt,
         [](const Sventscheidung& e) {
             EXPECT_EQ(e.blatt.hauptentgelt, Waehrung{});
             EXPECT_TRUE(e.anzeige.vielleicht[0]);
             EXPECT_FALSE(e.anzeige.sventgelt);
         }},
    };
    for (const Fall& f : fälle)
        prüfen(f);
}

TEST(Svzentrum, ShortTermJob) {
    const auto kurz = [](int art, std::array<std::int16_t, 3> merkmale) {
        return [art, merkmale](Svblatt& b, Svfall&) {
            b.kurzfristart = static_cast<std::int16_t>(art);
            b.kurzmerkmale = merkmale;
        };
    };
    const auto frei = [](const Sventscheidung& e) {
        EXPECT_FALSE(e.anzeige.vielleicht[1]);
        EXPECT_TRUE(e.anzeige.übertrag[1]);
    };
    const auto pflichtig = [](const char* text) {
        return [text](const Sventscheidung& e) {
            EXPECT_TRUE(e.anzeige.vielleicht[1]);
            EXPECT_EQ(e.anzeige.vielleichttext[1], text);
            EXPECT_FALSE(e.anzeige.übertrag[1]);
        };
    };
    const char* hauptspalte = "Es liegt keine zeitgeringfügige Beschäftigung vor.     Bitte bewerten Sie die "
                              "Beschäftigung in der Spalte HAUPTBESCHÄFTIGUNG.";
    const char* rechts =
        "Es liegt keine zeitgeringfügige Beschäftigung vor.     Bitte prüfen Sie in der Spalte "
        "rechts, ob eine entgeltgeringfügige Beschäftigung vorliegt.";
    const std::vector<Fall> fälle = {
        {"kurzfristig",
         2019,
         3,
         kurz(0, {0, 0, 0}),
         {{1, {egal, 123, 4, 1, 2}}},
         std::nullopt,
         std::nullopt,
         std::nullopt,
         frei},
        {"regelmäßig",
         2019,
         3,
         kurz(1, {-1, 0, 0}),
         {{1, {egal, 0, 0, 0, 0}}},
         std::nullopt,
         std::nullopt,
         std::nullopt,
         pflichtig(rechts)},
        {"über der Grenze, nicht berufsmäßig",
         2019,
         3,
         kurz(0, {0, -1, 0}),
         {{1, {egal, 123, 4, 1, 2}}},
         std::nullopt,
         std::nullopt,
         std::nullopt,
         [&](const Sventscheidung& e) {
             frei(e);
             EXPECT_TRUE(e.anzeige.kbcheck2);
             EXPECT_TRUE(e.anzeige.kbcheckb2);
         }},
        {"über der Grenze, berufsmäßig",
         2019,
         3,
         kurz(0, {0, -1, -1}),
         {},
         std::nullopt,
         std::nullopt,
         std::nullopt,
         pflichtig(hauptspalte)},
        {"regelmäßig und über der Grenze",
         2019,
         3,
         kurz(0, {-1, -1, 0}),
         {},
         std::nullopt,
         std::nullopt,
         std::nullopt,
         [&](const Sventscheidung& e) {
             pflichtig(hauptspalte)(e);
             EXPECT_FALSE(e.anzeige.kbcheck2);
         }},
        {"länger",
         2019,
         3,
         kurz(2, {0, 0, 0}),
         {},
         std::nullopt,
         std::nullopt,
         std::nullopt,
         [&](const Sventscheidung& e) {
             pflichtig(rechts)(e);
             EXPECT_FALSE(e.anzeige.kbcheck0);
             EXPECT_FALSE(e.anzeige.kbcheck2);
         }},
    };
    for (const Fall& f : fälle)
        prüfen(f);
}

// KV and PV from the case's health fund (fund 3 at 14,60 %: contribution entry 92, subsidy 93).
TEST(Svzentrum, HealthInsuranceFromTheFund) {
    const auto haupt = [](int kv, int kasse, int z37) {
        return [kv, kasse, z37](Svblatt& b, Svfall& f) {
            b.hauptentgelt = euro(2000);
            b.hauptkv = static_cast<std::int16_t>(kv);
            f.z46 = kasse;
            f.z37 = z37;
        };
    };
    const std::vector<Fall> fälle = {
        {"Mitglied", 2019, 3, haupt(0, 3, 92), {{0, {0, 92, 0, 0, 0}}}},
        {"Selbstzahler", 2019, 3, haupt(2, 3, 92), {{0, {0, 93, 1, 0, 0}}}},
        {"privat", 2019, 3, haupt(3, 3, 92), {{0, {0, 123, 4, 0, 0}}}},
        {"Kasse 0: eigene Auswahl", 2019, 3, haupt(0, 0, 90), {{0, {0, 90, 0, 0, 0}}}},
        {"Kasse 34", 2019, 3, haupt(0, 34, 92), {{0, {0, 126, 0, 0, 0}}}},
        // Fund 3 at 15,50 %, the next fund at 14,60 %: the case's own fund counts, entry 110.
        {"eigener Satz der Kasse",
         2019,
         3,
         [](Svblatt& b, Svfall& f) {
             b.hauptentgelt = euro(2000);
             f.kvsätze[3] = Waehrung::vonganz(1550);
         },
         {{0, {0, 110, 0, 0, 0}}}},
        // 16,50 % is entry 8 of line 37's list (16,1 % at 0, in pairs), not (1650 - 1000) / 5 = 130.
        {"Satz über 16 %",
         2019,
         3,
         [](Svblatt& b, Svfall& f) {
             b.hauptentgelt = euro(2000);
             f.kvsätze[3] = Waehrung::vonganz(1650);
         },
         {{0, {0, 8, 0, 0, 0}}}},
        // A rate off the list's 0,1 % steps keeps the case's option.
        {"Satz nicht in der Liste",
         2019,
         3,
         [](Svblatt& b, Svfall& f) {
             b.hauptentgelt = euro(2000);
             f.kvsätze[3] = Waehrung::vonganz(1455);
             f.z37 = 90;
         },
         {{0, {0, 90, 0, 0, 0}}}},
        // A self-paying mini-job in the zone takes the subsidy entry of its own fund.
        {"Selbstzahler im Mini-Job in der Gleitzone",
         2019,
         3,
         [](Svblatt& b, Svfall& f) {
             b.minikv = 2;
             minijob(b, 0, euro(600));
             f.kvsätze[3] = Waehrung::vonganz(1550);
         },
         {{2, {0, 111, 1, 7, 3}}}},
    };
    for (const Fall& f : fälle)
        prüfen(f);
}

// Presets of the main-job column where no rule decides it (pay below the limit, hint shown).
TEST(Svzentrum, MainColumnPresets) {
    const auto vorgabe = [](int kasse, int z37, Waehrung satz) {
        return [=](Svblatt&, Svfall& f) {
            f.z46 = kasse;
            f.z37 = z37;
            f.kvsätze[static_cast<std::size_t>(kasse)] = satz;
        };
    };
    const std::vector<Fall> fälle = {
        {"Kasse 34", 2019, 3, vorgabe(34, 92, euro(1460)), {{0, {0, 126, 0, 0, 0}}}},
        {"anderer Satz", 2019, 3, vorgabe(3, 80, euro(1550)), {{0, {0, 110, 0, 0, 0}}}},
        {"Satz des Falles", 2019, 3, vorgabe(3, 93, euro(1460)), {{0, {0, 93, 0, 0, 0}}}},
        {"Kasse 0 mit eigenem Satz", 2019, 3, vorgabe(0, 80, euro(1500)), {{0, {0, 100, 0, 0, 0}}}},
        {"Sonderauswahl des Falles", 2019, 3, vorgabe(3, 127, euro(1460)), {{0, {0, 0, 0, 0, 0}}}},
    };
    for (const Fall& f : fälle)
        prüfen(f);
}

// Deciding writes nothing into the case: fund 34 presets the main column with 126 but the case's
// own line 37 stays as it was.
TEST(Svzentrum, DecidingLeavesTheCaseAlone) {
    Monatsrechnung r;
    for (std::size_t k = 0; k < r.zeilenauswahl.size(); ++k)
        r.zeilenauswahl[k] = static_cast<std::int16_t>(k % 7);
    r.zeilenauswahl[20] = 2;
    r.zeilenauswahl[33] = 0;
    r.zeilenauswahl[37] = 92;
    r.zeilenauswahl[46] = 34;
    Jahresparameter p;
    p.kassensatz(0, 2, 34) = Waehrung::vonganz(1460);
    std::array<std::int16_t, Monatsrechnung::zeilen> vorher = r.zeilenauswahl;

    const Svfall f = svfallbilden(r, p, 2019);
    EXPECT_EQ(f.monatsindex, 2);
    EXPECT_EQ(f.z46, 34);
    EXPECT_EQ(f.kvsätze[34], Waehrung::vonganz(1460));
    const Sventscheidung e = svzentrum(Svblatt{}, f);
    EXPECT_EQ(e.svergebnis.zelle(0, 37), 126);
    EXPECT_EQ(std::memcmp(vorher.data(), r.zeilenauswahl.data(), sizeof vorher), 0);
}

// The annual view is decided with the limits and rates of December.
TEST(Svzentrum, AnnualViewDecidesAsDecember) {
    Monatsrechnung r;
    r.zeilenauswahl[20] = 12;
    r.zeilenauswahl[46] = 3;
    Jahresparameter p;
    p.kassensatz(0, 11, 3) = Waehrung::vonganz(1500);
    const Svfall f = svfallbilden(r, p, 2019);
    EXPECT_EQ(f.kvsätze[3], Waehrung::vonganz(1500));
    Svblatt b;
    b.hauptentgelt = euro(1200); // within 1.300 € from July 2019
    const Sventscheidung e = svzentrum(b, f);
    EXPECT_EQ(e.svergebnis.zelle(0, 37), 128);
}

// A civil servant's pay is cleared as exempt; the first mini-job beside it is then decided as the
// only job (a mini-job of 400 €), not by the pay that has just been cleared.
TEST(Svzentrum, ClearedMainPayDecidesTheOtherColumnsToo) {
    Svblatt b;
    b.hauptart = 1;
    b.hauptentgelt = euro(3000);
    minijob(b, 0, euro(400));
    const Sventscheidung e = svzentrum(b, fall2019(3));
    EXPECT_EQ(e.blatt.hauptentgelt, Waehrung{});
    EXPECT_EQ(e.svergebnis.zelle(0, 37), 123);
    EXPECT_EQ(e.svergebnis.zelle(2, 36), 53);
    EXPECT_EQ(e.svergebnis.zelle(2, 37), 126);
    EXPECT_EQ(e.svergebnis.zelle(2, 39), 2);
    EXPECT_EQ(e.gleitzonenentgelt, Waehrung{});
}
