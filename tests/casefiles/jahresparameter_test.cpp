#include "fallhilfen.h"

#include "casefiles/einstellungen.h"
#include "casefiles/jahresparameterdatei.h"
#include "casefiles/jahresvorgaben.h"
#include "casefiles/jasozavorgaben.h"
#include "casefiles/kassensatz.h"
#include "casefiles/kirchensteuervorgabe.h"
#include "casefiles/sonderzahlungssatz.h"
#include "casefiles/sonderzahlungvorgaben.h"
#include "casefiles/vorgabensatz.h"

#include <gtest/gtest.h>

#include <limits>

using namespace verdanto;
using namespace verdanto::test;
namespace fs = std::filesystem;

namespace {

struct Parameterumgebung {
    Testordner ordner;
    Programmzustand z;
    Parameterumgebung() {
        z.stand.datenpfad = ordner.pfad();
        z.stand.programmpfad = ordner.pfad();
        fs::create_directories(z.stand.userpfad());
        jahresdateienöffnen(z.stand, z.dateien);
    }
    fs::path datei(const char* name) const { return z.stand.userpfad() / name; }
    Vorgabensatz satz(int jahr) const {
        return satzausdatei<Vorgabensatz>(datei("verdanto19.vee"), jahr - 2015);
    }
};

} // namespace

TEST(Jahresparameter, NeuerBenutzerbereichBekommtFünfJahre) {
    Parameterumgebung u;
    jahresparameterladen(u.z.stand, u.z.dateien, u.z.parameter);
    EXPECT_EQ(satzzahl(u.datei("verdanto19.vee"), Vorgabensatz::satzlaenge), 5u);
    EXPECT_EQ(u.z.stand.arbeitsjahr, 2019);

    const Vorgabensatz v = u.satz(2019);
    EXPECT_EQ(v.kassensätze[Vorgabensatz::kassenindex(0, 0, 1)], 355);
    EXPECT_EQ(v.kassensätze[Vorgabensatz::kassenindex(34, 11, 4)], 90);
    EXPECT_EQ(v.kassensätze[Vorgabensatz::kassenindex(20, 6, 0)], 1460);
    EXPECT_EQ(v.insolvenzumlage, 60);
    std::array<std::int32_t, 18> schema3{};
    farbvorschlagladen(schema3, 3);
    EXPECT_EQ(v.farben, schema3);
    EXPECT_EQ(v.wochenstunden[Vorgabensatz::wochenstundenindex(1, 0)], 4000);
    EXPECT_EQ(v.wochenstunden[Vorgabensatz::wochenstundenindex(2, 2)], 3900);
    EXPECT_EQ(v.wochenstunden[Vorgabensatz::wochenstundenindex(16, 0)], 4000);
    EXPECT_EQ(v.svsätze[0], 15250); // 1.525 %
    EXPECT_EQ(v.grenzwerte[0], std::int64_t{453750} * 10000);
    EXPECT_EQ(v.grenzwerte[8], std::int64_t{1675000} * 10000);
    EXPECT_EQ(v.atzvorgabe, 13);
    EXPECT_EQ(v.atzfall, 13);
    EXPECT_EQ(v.beamtenfaktor, 10000);
    EXPECT_EQ(v.exporttabelle4[18], -1);
    EXPECT_EQ(v.kindergeldsummen[0], 194);
    EXPECT_EQ(v.pensionsumlagesätze[0], 3700);
    EXPECT_EQ(v.zvkschalter, 1);
    EXPECT_EQ(v.sanierungsgeld, 10000);
    EXPECT_EQ(v.zvkwert, 78600);

    EXPECT_EQ(u.satz(2016).insolvenzumlage, 120);
    EXPECT_EQ(u.satz(2017).insolvenzumlage, 90);
    EXPECT_EQ(u.satz(2020).grenzwerte[4], std::int64_t{690000} * 10000);
    EXPECT_EQ(u.satz(2020).kindergeldsummen[0], 204);
    EXPECT_EQ(u.satz(2016).kassensätze[Vorgabensatz::kassenindex(16, 3, 1)], 25);

    // The working values of the working year.
    const Jahresparameter& p = u.z.parameter;
    EXPECT_EQ(p.kassensatz(4, 0, 0), Waehrung::vonganz(90));
    EXPECT_EQ(p.kassensatz(0, 0, 35), Waehrung{});
    EXPECT_EQ(p.bbgrv[1], 615000.0f);
    EXPECT_EQ(p.zusatzumlagegrenzen[1], 1549375);
    EXPECT_EQ(p.atzprozent, 83);
    EXPECT_EQ(p.kindergeldsummen, (std::array<std::int16_t, 7>{0, 194, 388, 588, 813, 1038, 1263}));
    EXPECT_EQ(p.pensionsumlagesätze[18], p.pensionsumlagesätze[3]);
    EXPECT_EQ(p.zuschlagsvorgaben[12], 13500);

    // Special payments of every year.
    EXPECT_EQ(satzzahl(u.datei("sonderzahlung.vee"), Sonderzahlungssatz::satzlaenge), 98u);
    EXPECT_EQ(satzzahl(u.datei("Jasoza.vee"), Jahressonderzahlungssatz::satzlaenge), 90u);
    const auto gruppe11 = satzausdatei<Jahressonderzahlungssatz>(u.datei("Jasoza.vee"), 5 * 15 + 11);
    EXPECT_EQ(gruppe11.westprozente[12], 900000);
    EXPECT_EQ(gruppe11.ostprozente[17], 675000);
    const auto leer = satzausdatei<Sonderzahlungssatz>(u.datei("sonderzahlung.vee"), 4);
    EXPECT_EQ(leer.szteilzeitkürzung[0], 0); // slot 4 of every year stays unused
}

TEST(Jahresparameter, LadeRegelnFürSätzeÜber1) {
    struct Fall {
        float gespeichert, zusatz, kinderlos;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float unendlich = std::numeric_limits<float>::infinity();
    // A rate that is no number at all (damaged file) counts as too large as well.
    for (const Fall& f : std::vector<Fall>{{1.1f, 0.9f, 0.25f},
                                           {1.0f, 1.0f, 1.0f},
                                           {0.5f, 0.5f, 0.5f},
                                           {nan, 0.9f, 0.25f},
                                           {unendlich, 0.9f, 0.25f}}) {
        Parameterumgebung u;
        jahresparameterladen(u.z.stand, u.z.dateien, u.z.parameter);
        Vorgabensatz v = u.satz(2019);
        v.zusatzbeitragsatz = f.gespeichert;
        v.pvkinderlosensatz = f.gespeichert;
        satzindatei(u.datei("verdanto19.vee"), 4, v);
        jahresparameterladen(u.z.stand, u.z.dateien, u.z.parameter);
        EXPECT_EQ(u.z.parameter.zusatzbeitragsatz, f.zusatz);
        EXPECT_EQ(u.z.parameter.pvkinderlosensatz, f.kinderlos);
    }
}

TEST(Jahresparameter, SpeichernUndLaden) {
    Parameterumgebung u;
    jahresparameterladen(u.z.stand, u.z.dateien, u.z.parameter);
    Jahresparameter& p = u.z.parameter;
    p.kassensatz(1, 3, 7) = Waehrung::vonganz(333); // not a multiple of 10
    p.atzprozent = 65;                              // below 70: the stored value stays
    p.atzvorgabeprozent = 90;
    p.insolvenzumlage = 9;
    p.zuschlagsvorgaben[40] = 77; // row 20: written, not read back
    p.pensionsumlagesätze[2] = 1; // not written by the save
    jahresparameterspeichern(u.z.stand, u.z.dateien, p);
    const Vorgabensatz v = u.satz(2019);
    EXPECT_EQ(v.kassensätze[Vorgabensatz::kassenindex(7, 3, 1)], 333);
    EXPECT_EQ(v.atzfall, 13);
    EXPECT_EQ(v.atzvorgabe, 20);
    EXPECT_EQ(v.insolvenzumlage, 60);
    EXPECT_EQ(p.insolvenzumlage, 60);
    EXPECT_EQ(v.zuschlagsvorgaben[40], 77);
    EXPECT_EQ(v.pensionsumlagesätze[2], 3000);

    jahresparameterladen(u.z.stand, u.z.dateien, p);
    EXPECT_EQ(p.kassensatz(1, 3, 7), Waehrung::vonganz(333));
    EXPECT_EQ(p.atzprozent, 83);
    EXPECT_EQ(p.atzvorgabeprozent, 90);
    EXPECT_EQ(p.zuschlagsvorgaben[40], 77); // kept in memory from before, not reloaded
}

// A user area of an earlier version holds the TV-L records of 2019 and 2020 with the 2018 rates that
// were its defaults (95/80/50/35 % in both areas). Loading the year parameters gives an untouched
// record the frozen rates of 2 March 2019 (EG 1-4 in 2019: 91.69 %, LBV NRW) and leaves a record the
// user changed, and every other group, as stored.
TEST(Jahresparameter, UnberührteTvlVorgabenVon2019Und2020WerdenBerichtigt) {
    Parameterumgebung u;
    jahresparameterladen(u.z.stand, u.z.dateien, u.z.parameter);
    Satzdatei& jasoza = u.z.dateien.jasoza();
    auto altersatz = [] {
        Jahressonderzahlungssatz s;
        const std::array<std::int64_t, 25> alt{350000, 350000, 500000, 500000, 800000, 800000, 800000,
                                               950000, 950000, 950000, 950000, 950000, 950000, 950000,
                                               950000, 350000, 350000, 500000, 950000, 350000, 350000,
                                               500000, 950000, 0,      0};
        s.westprozente = alt;
        s.ostprozente = alt;
        s.ostprozente[23] = 800000;
        return s;
    };
    Jahressonderzahlungssatz eigener = altersatz();
    eigener.westprozente[14] = 930000; // the user's own rate for EG 1
    satzablegen(jasoza, jasozasatznummer(2019, jasozatvlgruppe), altersatz());
    satzablegen(jasoza, jasozasatznummer(2020, jasozatvlgruppe), eigener);
    const auto gruppe1 = satzholen<Jahressonderzahlungssatz>(jasoza, jasozasatznummer(2019, 1));
    const std::uint64_t sätze = jasoza.satzanzahl();

    jahresparameterladen(u.z.stand, u.z.dateien, u.z.parameter);

    const auto s2019 = satzholen<Jahressonderzahlungssatz>(jasoza, jasozasatznummer(2019, jasozatvlgruppe));
    EXPECT_EQ(s2019.westprozente[14], 916900);
    EXPECT_EQ(s2019.ostprozente[14], 916900);
    EXPECT_EQ(s2019.westprozente[10], 921900);
    EXPECT_EQ(s2019.ostprozente[0], 339800);
    const auto s2020 = satzholen<Jahressonderzahlungssatz>(jasoza, jasozasatznummer(2020, jasozatvlgruppe));
    EXPECT_EQ(s2020.westprozente, eigener.westprozente);
    EXPECT_EQ(s2020.ostprozente, eigener.ostprozente);
    const auto g1 = satzholen<Jahressonderzahlungssatz>(jasoza, jasozasatznummer(2019, 1));
    EXPECT_EQ(g1.westprozente, gruppe1.westprozente);
    EXPECT_EQ(jasoza.satzanzahl(), sätze);
    // Once corrected there is nothing left to correct.
    EXPECT_EQ(jasozavorgabenberichtigen(jasoza), 0);
}

// Hessen's July fixed amount of A 2 to A 8 is 166,17 EUR (§ 7 Abs. 1 HSZG, 325 DM); earlier versions
// wrote 161,17 EUR. Loading the year parameters gives every cell that still holds that old default
// the law's amount and leaves a value the user typed, the other rows and the other states as stored.
TEST(Jahresparameter, HessensJulifestbetragAlterVorgabeWirdBerichtigt) {
    Parameterumgebung u;
    jahresparameterladen(u.z.stand, u.z.dateien, u.z.parameter);
    Satzdatei& datei = u.z.dateien.sonderzahlung();
    constexpr int hessen = 7;
    const auto julizeile = [](const Sonderzahlungssatz& s, int zeile) {
        return s.szjulifestbetrag[static_cast<std::size_t>(zeile - 1)];
    };
    // A fresh area holds the law's amount in rows 2 (A 2) to 8 (A 8) of every year, and none in A 9.
    for (int jahr = 2016; jahr <= 2020; ++jahr) {
        const auto s = satzholen<Sonderzahlungssatz>(datei, sonderzahlungssatznummer(jahr, hessen));
        for (int zeile = 2; zeile <= 8; ++zeile)
            EXPECT_EQ(julizeile(s, zeile), 166.17f) << jahr << " " << zeile;
        EXPECT_EQ(julizeile(s, 9), 0.0f) << jahr;
    }

    // An area of an earlier version: every year the old default, but 2020's A 5 typed by the user,
    // and 2018 A 7 set by the user to the old amount's neighbour.
    for (int jahr = 2016; jahr <= 2020; ++jahr) {
        auto s = satzholen<Sonderzahlungssatz>(datei, sonderzahlungssatznummer(jahr, hessen));
        for (int zeile = 2; zeile <= 8; ++zeile)
            s.szjulifestbetrag[static_cast<std::size_t>(zeile - 1)] = 161.17f;
        if (jahr == 2020) s.szjulifestbetrag[4] = 170.00f;
        if (jahr == 2018) s.szjulifestbetrag[6] = 161.18f;
        satzablegen(datei, sonderzahlungssatznummer(jahr, hessen), s);
    }
    const auto bayern2019 =
        satzbilden(satzholen<Sonderzahlungssatz>(datei, sonderzahlungssatznummer(2019, 1)));
    const std::uint64_t sätze = datei.satzanzahl();

    jahresparameterladen(u.z.stand, u.z.dateien, u.z.parameter);

    for (int jahr = 2016; jahr <= 2020; ++jahr) {
        const auto s = satzholen<Sonderzahlungssatz>(datei, sonderzahlungssatznummer(jahr, hessen));
        for (int zeile = 2; zeile <= 8; ++zeile) {
            float erwartet = 166.17f;
            if (jahr == 2020 && zeile == 5) erwartet = 170.00f;
            if (jahr == 2018 && zeile == 7) erwartet = 161.18f;
            EXPECT_EQ(julizeile(s, zeile), erwartet) << jahr << " " << zeile;
        }
        EXPECT_EQ(s.szlaufendprozent[1], 5.0f) << jahr;
    }
    EXPECT_EQ(satzbilden(satzholen<Sonderzahlungssatz>(datei, sonderzahlungssatznummer(2019, 1))),
              bayern2019);
    EXPECT_EQ(datei.satzanzahl(), sätze);
    // Once corrected there is nothing left to correct.
    EXPECT_EQ(sonderzahlungvorgabenberichtigen(datei), 0);
}

TEST(Jahresparameter, KurzeDateiBehältIhreSätze) {
    Parameterumgebung u;
    Vorgabensatz eigen;
    eigen.insolvenzumlage = 4711;
    satzindatei(u.datei("verdanto19.vee"), 1, eigen);
    satzindatei(u.datei("verdanto19.vee"), 2, eigen);
    jahresparameterladen(u.z.stand, u.z.dateien, u.z.parameter);
    EXPECT_EQ(satzzahl(u.datei("verdanto19.vee"), Vorgabensatz::satzlaenge), 5u);
    EXPECT_EQ(u.satz(2016).insolvenzumlage, 4711);
    EXPECT_EQ(u.satz(2017).insolvenzumlage, 4711);
    EXPECT_EQ(u.satz(2018).insolvenzumlage, 60);
    EXPECT_EQ(u.satz(2019).kassensätze[0], 1460);
    // The special-payment file held nothing of the user's: being empty itself, it gets its defaults.
    EXPECT_GT(fs::file_size(u.datei("sonderzahlung.vee")), 0u);
}

// The case defaults of the supplementary pension are not on file: a load in a fresh program (the
// file exists already) gives them as the first load did, and keeps the stored levy ceilings.
TEST(Jahresparameter, ZvkFallvorgabenNachNeustart) {
    Parameterumgebung u;
    jahresparameterladen(u.z.stand, u.z.dateien, u.z.parameter);
    u.z.parameter.zusatzumlagegrenzen = {1234500, 1111100};
    jahresparameterspeichern(u.z.stand, u.z.dateien, u.z.parameter);
    Programmzustand neu;
    neu.stand = u.z.stand;
    jahresdateienöffnen(neu.stand, neu.dateien);
    jahresparameterladen(neu.stand, neu.dateien, neu.parameter);
    EXPECT_EQ(neu.parameter.zvk.umlagesatz, *Waehrung::vontext("7.86"));
    EXPECT_EQ(neu.parameter.zvk.ananteil, *Waehrung::vontext("5.04"));
    EXPECT_EQ(neu.parameter.zvk.grenzenwahl, 1);
    EXPECT_EQ(neu.parameter.zusatzumlagegrenzen[0], 1234500);
    EXPECT_EQ(neu.parameter.zusatzumlagegrenzen[1], 1111100);
}

TEST(Kassendatei, VorgabenUndLaden) {
    Parameterumgebung u;
    u.z.stand.arbeitsjahr = 2018;
    kassendateiöffnen(u.z.stand, u.z.dateien, u.z.parameter);
    EXPECT_EQ(fs::file_size(u.datei("atv.vee")), 4776u);
    for (int nummer : {1, 4, 40, 41, 44, 80, 120, 161, 164}) {
        const Kassensatz s = satzausdatei<Kassensatz>(u.datei("atv.vee"), nummer);
        EXPECT_TRUE(satzbilden(s) == Satzpuffer(24)) << nummer;
    }
    const Kassentabellen& k = u.z.parameter.kassen;
    EXPECT_EQ(k.kapitalsätze[25], 440);
    EXPECT_EQ(k.kapitalananteile[25 - 5], 220);
    EXPECT_EQ(k.kapitalsätze[31], 560);
    EXPECT_EQ(k.kapitalananteile[31 - 5], 20);
    EXPECT_EQ(k.umlagesätze[0], 786);
    EXPECT_EQ(k.grenzenwahl[0], 1);

    // Code 40 is zero whatever the file holds.
    Kassensatz unsinn;
    unsinn.umlagesatz = 999;
    unsinn.kapitalsatz = 999;
    satzindatei(u.datei("atv.vee"), 80 + 40, unsinn);
    kassendateiöffnen(u.z.stand, u.z.dateien, u.z.parameter);
    EXPECT_EQ(k.umlagesätze[35], 0);
    EXPECT_EQ(k.kapitalsätze[40], 0);
}

TEST(Kirchensteuer, FünfVorgabesätzeUndTabelleDesJahres) {
    Parameterumgebung u;
    u.z.stand.arbeitsjahr = 2017;
    kirchensteuerladen(u.z.stand, u.z.dateien, u.z.parameter);
    EXPECT_EQ(fs::file_size(u.datei("kipausch.vee")), 5u * 218u);
    EXPECT_EQ(u.z.parameter.kirchensteuertabelle[0][2], 60);
    EXPECT_EQ(u.z.parameter.kirchensteuertabelle[6][3], 0);   // Hamburg: no minimum
    EXPECT_EQ(u.z.parameter.kirchensteuertabelle[14][3], 30); // Saxony-Anhalt: 0.30 euros
    EXPECT_EQ(u.z.parameter.kirchensteuertabelle[17][0], 0);
    EXPECT_EQ(u.z.parameter.aktkirchensteuervorgabe.pauschsteuerwahl, -1);
    u.z.stand.arbeitsjahr = 2020;
    kirchensteuerladen(u.z.stand, u.z.dateien, u.z.parameter);
    EXPECT_EQ(u.z.parameter.kirchensteuertabelle[0][2], 55);
}

TEST(Einstellungen, NeuerSatz) {
    const Einstellungssatz s = einstellungsvorgaben(Einstellungssatz{}, 2019, {28800, 16200});
    EXPECT_EQ(s.arbeitsjahr, 2019);
    EXPECT_EQ(s.fallnummer, 1);
    EXPECT_EQ(s.monat, 1);
    EXPECT_EQ(s.arbeitsebene, 0);
    EXPECT_EQ(s.fälleprojahr, (std::array<std::int16_t, 6>{1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(s.fensterbreite, 11160);
    EXPECT_EQ(s.fensterhöhe, 9330);
    EXPECT_EQ(s.fensteroben, 0);
    EXPECT_EQ(s.fensterlinks, 0);
    EXPECT_EQ(s.form2breite, 28800);
    EXPECT_EQ(s.form3höhe, 16200);
    EXPECT_EQ(s.bildschirmbreite, 28800);
    EXPECT_EQ(std::string(trimmen(s.abrechnungsstelle)), "- Personalstelle -");
    EXPECT_EQ(std::string(trimmen(s.abrechnungszusatz)),
              "Die Berechnung dient der Information und ergeht ohne Gewähr.");
    EXPECT_EQ(einstellungsvorgaben(Einstellungssatz{}, 0, {}).arbeitsjahr, 2019);
}

TEST(Einstellungen, BildschirmmaßeÜber16BitWerdenBegrenzt) {
    // A 4K screen is 57600 twips wide: too wide for the 16-bit fields, not for the 32-bit ones.
    const Einstellungssatz s = einstellungsvorgaben(Einstellungssatz{}, 2019, {57600, 32400});
    EXPECT_EQ(s.bildschirmbreite, 32767);
    EXPECT_EQ(s.bildschirmhöhe, 32400);
    EXPECT_EQ(s.form2breite, 57600);
    EXPECT_EQ(zweibyte(-40000), -32768);
    EXPECT_EQ(zweibyte(1234), 1234);
}

TEST(Einstellungen, SpeichernRegeln) {
    struct Fall {
        std::optional<Fenstergeometrie> fenster;
        int oben, links, breite, höhe;
    };
    for (const Fall& f : std::vector<Fall>{
             {Fenstergeometrie{9000, 300, 12000, 9000}, 0, 300, 12000, 9000},    // dragged too low: top 0
             {Fenstergeometrie{-15, -200, 12000, 9000}, 0, 0, 12000, 9000},      // off the left edge
             {Fenstergeometrie{100, 25000, 12000, 9000}, 100, 0, 12000, 9000},   // too far right
             {Fenstergeometrie{100, 100, 80000, 40000}, 100, 100, 80000, 32767}, // height fits 16 bits
             {std::nullopt, 120, 240, 11160, 9330}}) {                           // minimised: kept
        Parameterumgebung u;
        Monatsrechnung r;
        einstellungenladen(u.z.stand, r, u.z.dateien, {});
        u.z.stand.fensteroben = 120;
        u.z.stand.fensterlinks = 240;
        u.z.stand.aktmonat = 13;
        u.z.stand.fallanzahl = 17;
        einstellungenspeichern(u.z.stand, u.z.dateien, f.fenster);
        const Einstellungssatz s = satzausdatei<Einstellungssatz>(u.datei("verdanto19.dim"), 1);
        EXPECT_EQ(s.fensteroben, f.oben);
        EXPECT_EQ(s.fensterlinks, f.links);
        EXPECT_EQ(s.fensterbreite, f.breite);
        EXPECT_EQ(s.fensterhöhe, f.höhe);
        EXPECT_EQ(s.monat, 13);
        EXPECT_EQ(s.fälleprojahr, (std::array<std::int16_t, 6>{1, 1, 1, 1, 17, 1}));
    }
}

TEST(Einstellungen, FallzahlNurFürDasArbeitsjahr) {
    Parameterumgebung u;
    Monatsrechnung r;
    einstellungenladen(u.z.stand, r, u.z.dateien, {});
    u.z.stand.fallanzahl = 8;
    einstellungenspeichern(u.z.stand, u.z.dateien);
    u.z.stand.arbeitsjahr = 2017;
    u.z.stand.fallanzahl = 3;
    einstellungenspeichern(u.z.stand, u.z.dateien);
    Programmzustand neu;
    neu.stand.datenpfad = u.ordner.pfad();
    jahresdateienöffnen(neu.stand, neu.dateien);
    einstellungenladen(neu.stand, neu.rechnung, neu.dateien, {});
    EXPECT_EQ(neu.stand.arbeitsjahr, 2017);
    EXPECT_EQ(neu.stand.fallanzahl, 3);
    EXPECT_EQ(neu.stand.akteinstellungssatz.fälleprojahr[4], 8);
}

TEST(Jahresparameter, DieFünfProgrammjahre) {
    Parameterumgebung u;
    jahresparameterladen(u.z.stand, u.z.dateien, u.z.parameter);
    struct Fall {
        int jahr;
        std::int16_t insolvenz;
        int schema;
        std::int16_t kindergeld1;
        std::int16_t u1kasse0;
        std::int64_t rentenwest;   // cents
        std::int64_t pflegeanteil; // ten-thousandths of a percent
    };
    for (const Fall& f : std::vector<Fall>{{2016, 120, 0, 190, 395, 620000, 11750},
                                           {2017, 90, 1, 192, 365, 635000, 12750},
                                           {2018, 60, 2, 194, 365, 650000, 12750},
                                           {2019, 60, 3, 194, 355, 670000, 15250},
                                           {2020, 60, 4, 204, 355, 690000, 15250}}) {
        const Vorgabensatz v = u.satz(f.jahr);
        EXPECT_EQ(v.insolvenzumlage, f.insolvenz) << f.jahr;
        std::array<std::int32_t, 18> farben{};
        farbvorschlagladen(farben, 1); // scheme 2 keeps two entries of the scheme before it
        farbvorschlagladen(farben, f.schema);
        EXPECT_EQ(v.farben, farben) << f.jahr;
        EXPECT_EQ(v.kindergeldsummen[0], f.kindergeld1) << f.jahr;
        EXPECT_EQ(v.kassensätze[Vorgabensatz::kassenindex(0, 11, 1)], f.u1kasse0) << f.jahr;
        EXPECT_EQ(v.grenzwerte[4], f.rentenwest * 10000) << f.jahr;
        EXPECT_EQ(v.svsätze[0], f.pflegeanteil) << f.jahr;
        EXPECT_EQ(v.atzfall, 13) << f.jahr;
        EXPECT_EQ(v.sonderzahlungsprozente[36], 832000) << f.jahr;
    }
}
