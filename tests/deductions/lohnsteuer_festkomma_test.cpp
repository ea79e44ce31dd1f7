// The fixed-point path of the wage tax against the general decimal class: the number type's own
// roundings and range checks, and the whole run over random records and the vector files, where
// every output must be the same and the fixed-point path must carry the ordinary cases itself.

#include "deductions/festkomma.h"
#include "deductions/lohnsteuer.h"
#include "deductions/lohnsteuer_lauf.h"
#include "lohnsteuervektor.h"
#include "lohnsteuerzufall.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <vector>

using namespace verdanto;

namespace {

// --- The number type -------------------------------------------------------------------------

TEST(Festkomma, RundetWieDerAblaufplanNachBeidenSeiten) {
    struct Fall {
        std::int64_t einheiten; // of four places
        std::int64_t ab, auf;   // to two places
    };
    for (const Fall& f : {Fall{12345, 123, 124}, Fall{-12345, -123, -124}, Fall{12300, 123, 123},
                          Fall{-1, 0, -1}, Fall{1, 0, 1}, Fall{0, 0, 0}, Fall{-12300, -123, -123}}) {
        EXPECT_EQ(abrunden<2>(Festkomma<4>(f.einheiten)).einheiten(), f.ab) << f.einheiten;
        EXPECT_EQ(aufrunden<2>(Festkomma<4>(f.einheiten)).einheiten(), f.auf) << f.einheiten;
    }
    // Dividing cuts toward zero on both sides.
    EXPECT_EQ((geteilt<0, 12>(Festkomma<0>(-25))).einheiten(), -2);
    EXPECT_EQ((geteilt<2, 700>(Festkomma<0>(100 * 360))).einheiten(), 5142);
    EXPECT_EQ((geteilt<6, 10000>(Festkomma<2>(1234567))).einheiten(), 1234567);
}

TEST(Festkomma, SchreibtStellenUndVergleichtUeberStellenHinweg) {
    const Festkomma<2> a(150);  // 1.50
    const Festkomma<1> b(15);   // 1.5
    EXPECT_TRUE(a == b);
    EXPECT_TRUE(Festkomma<0>(2) > a);
    EXPECT_EQ((a + Festkomma<0>(1)).einheiten(), 250);
    EXPECT_EQ((a * b).einheiten(), 2250); // 2.250 with three places
    EXPECT_EQ(durch100(Festkomma<0>(12345)).einheiten(), 12345);
    EXPECT_EQ(durch500(Festkomma<0>(7)).einheiten(), 14); // 0.014
    EXPECT_EQ(durch5(Festkomma<2>(-3)).einheiten(), -6);  // -0.006
    EXPECT_EQ(durch12(Festkomma<0>(1200)).einheiten(), 1000);
    EXPECT_EQ(durch12(Festkomma<0>(342)).einheiten(), 285); // 28.5
    const Festkomma<2> breiter = Festkomma<0>(3); // widening is implicit
    EXPECT_EQ(breiter.einheiten(), 300);
}

TEST(Festkomma, VerlaesstDieFestkommarechnungWennEinRestBliebe) {
    EXPECT_THROW(exakt<0>(Festkomma<2>(150)), Festkommaüberlauf);
    EXPECT_EQ(exakt<0>(Festkomma<2>(300)).einheiten(), 3);
    EXPECT_THROW(durch12(Festkomma<0>(5)), Festkommaüberlauf) << "5/12 does not end";
    // The 128-bit difference: 0 - 56250.00 * 0.08475000000000001, cut toward zero.
    const auto d = differenzabrunden<2>(Festkomma<2>(0), Festkomma<2>(5625000),
                                        Festkomma<17>(8475000000000001));
    EXPECT_EQ(d.einheiten(), -476718);
    EXPECT_THROW((differenzabrunden<0>(Festkomma<0>(0), Festkomma<0>(INT64_MAX), Festkomma<0>(4))), Festkommaüberlauf);
}

// a - b * c with a 17-place c, cut to two places toward zero, figured by hand: each sign of the
// product and of the difference, with and without a remainder below the second place.
TEST(Festkomma, DifferenzMitSiebzehnstelligemSatz) {
    struct Fall {
        std::int64_t a, b, c, erwartet;
        const char* rechnung;
    };
    const Fall fälle[] = {
        {100000, -300, 8975000000000001, 100026, "1000.00 + 3.00 * 0.08975000000000001 = 1000.26925..."},
        {100000, 5625000, 8975000000000001, -404843, "1000.00 - 5048.4375000000005625"},
        {2000, 12345, 8175000000000000, 990, "20.00 - 10.0920375 = 9.9079625"},
        {0, 100, 1000000000000000, -1, "0 - 0.01, no remainder"},
        {5, 100, 1000000000000000, 4, "0.05 - 0.01, no remainder"},
        {1, 100, 1000000000000001, 0, "0.01 - 0.01000000000000001 = -0.00000000000000001"},
        {-100, -100, 30000000000000001, -69, "-1.00 + 0.30000000000000001 = -0.69999999999999999"},
    };
    for (const Fall& f : fälle)
        EXPECT_EQ(differenzabrunden<2>(Festkomma<2>(f.a), Festkomma<2>(f.b), Festkomma<17>(f.c)).einheiten(),
                  f.erwartet)
            << f.rechnung;
}

// Release builds rely on the proven range; builds with assertions check every step, so that a
// step beyond the proof shows in the tests instead of being computed with wrong figures.
TEST(Festkomma, PrueftJedenSchrittInBuildsMitZusicherungen) {
    if (!festkomma::bereichprüfen) GTEST_SKIP() << "Release-Build: der Bereich ist bewiesen, nicht geprüft";
    const Festkomma<0> gross(INT64_MAX / 2);
    EXPECT_THROW(gross + gross + gross, Festkommabereichsfehler);
    EXPECT_THROW(Festkomma<0>(INT64_MIN / 2) - gross - gross, Festkommabereichsfehler);
    EXPECT_THROW(gross * Festkomma<0>(3), Festkommabereichsfehler);
    EXPECT_THROW(
        [&] {
            const Festkomma<4> breiter = gross;
            (void)breiter;
        }(),
        Festkommabereichsfehler)
        << "four more places";
    EXPECT_THROW(vergleichen(gross, Festkomma<2>(0)), Festkommabereichsfehler);
    EXPECT_EQ((gross + Festkomma<0>(1)).einheiten(), INT64_MAX / 2 + 1);
}

// --- The whole run ---------------------------------------------------------------------------

std::string unterschied(const Lohnsteuerergebnis& fest, const Lohnsteuerergebnis& exakt) {
    std::ostringstream s;
    const auto feld = [&](const char* name, std::int64_t a, std::int64_t b) {
        if (a != b) s << ' ' << name << ' ' << a << " statt " << b;
    };
    feld("LSTLZZ", fest.LSTLZZ, exakt.LSTLZZ);
    feld("SOLZLZZ", fest.SOLZLZZ, exakt.SOLZLZZ);
    feld("BK", fest.BK, exakt.BK);
    feld("STS", fest.STS, exakt.STS);
    feld("SOLZS", fest.SOLZS, exakt.SOLZS);
    feld("BKS", fest.BKS, exakt.BKS);
    feld("STV", fest.STV, exakt.STV);
    feld("SOLZV", fest.SOLZV, exakt.SOLZV);
    feld("BKV", fest.BKV, exakt.BKV);
    feld("VKVLZZ", fest.VKVLZZ, exakt.VKVLZZ);
    feld("VKVSONST", fest.VKVSONST, exakt.VKVSONST);
    feld("VFRB", fest.VFRB, exakt.VFRB);
    feld("VFRBS1", fest.VFRBS1, exakt.VFRBS1);
    feld("VFRBS2", fest.VFRBS2, exakt.VFRBS2);
    feld("WVFRB", fest.WVFRB, exakt.WVFRB);
    feld("WVFRBO", fest.WVFRBO, exakt.WVFRBO);
    feld("WVFRBM", fest.WVFRBM, exakt.WVFRBM);
    if (fest.status != exakt.status) s << " Status";
    return s.str();
}

// How many random records: VERDANTO_LOHNSTEUERVERGLEICH overrides the default for long runs.
long vergleichsanzahl() {
    const char* text = std::getenv("VERDANTO_LOHNSTEUERVERGLEICH");
    const long anzahl = text ? std::atol(text) : 0;
    return anzahl > 0 ? anzahl : 100'000;
}

TEST(FestkommaLohnsteuer, GleichtDerAllgemeinenRechnungInJederAusgabe) {
    Zufall zufall{20241212};
    const long anzahl = vergleichsanzahl();
    long festkomma = 0, unterschiede = 0;
    for (long i = 0; i < anzahl; ++i) {
        const Lohnsteuereingabe e = breiteeingabe(zufall);
        const Lohnsteuerergebnis exakt = lohnsteuerexaktberechnen(e);
        ASSERT_EQ(exakt.status, Lohnsteuerstatus::berechnet) << beschreiben(e);
        Lohnsteuerergebnis fest;
        if (lohnsteuerfestkommaberechnen(e, fest)) {
            ++festkomma;
            const std::string u = unterschied(fest, exakt);
            if (!u.empty() && ++unterschiede <= 5) ADD_FAILURE() << beschreiben(e) << ':' << u;
        }
        // The public entry gives the reference result whichever path it took.
        const std::string u = unterschied(lohnsteuerberechnen(e), exakt);
        if (!u.empty() && ++unterschiede <= 5) ADD_FAILURE() << "Einstieg: " << beschreiben(e) << ':' << u;
    }
    EXPECT_EQ(unterschiede, 0);
    const double anteil = 100.0 * static_cast<double>(anzahl - festkomma) / static_cast<double>(anzahl);
    std::cout << anzahl << " Zufallseingaben, davon " << (anzahl - festkomma)
              << " in der allgemeinen Rechnung (" << anteil << " %)\n";
    // About one record in a hundred carries an amount beyond any pay; the rest stay fixed point.
    EXPECT_LT(anteil, 2.0);
}

TEST(FestkommaLohnsteuer, BetraegeNaheDerGrenzeGehenInDieAllgemeineRechnung) {
    Lohnsteuereingabe e;
    e.steuerjahr = 2020;
    e.STKL = 1;
    e.RE4 = lohnsteuerhöchstbetrag;
    Lohnsteuerergebnis fest;
    EXPECT_FALSE(lohnsteuerfestkommaberechnen(e, fest));
    EXPECT_EQ(unterschied(lohnsteuerberechnen(e), lohnsteuerexaktberechnen(e)), "");
    EXPECT_GT(lohnsteuerberechnen(e).LSTLZZ, 0);
}

TEST(FestkommaLohnsteuer, RechnetBetraegeBisZurBewiesenenGrenzeSelbst) {
    struct Fall {
        const char* name;
        std::int64_t Lohnsteuereingabe::*feld;
        std::int64_t wert;
        bool festkomma;
    };
    for (const Fall& f : {Fall{"RE4", &Lohnsteuereingabe::RE4, festkommagrenze, true},
                          Fall{"RE4", &Lohnsteuereingabe::RE4, festkommagrenze + 1, false},
                          Fall{"JRE4ENT", &Lohnsteuereingabe::JRE4ENT, festkommagrenze, true},
                          Fall{"JRE4ENT", &Lohnsteuereingabe::JRE4ENT, festkommagrenze + 1, false},
                          Fall{"VKAPA", &Lohnsteuereingabe::VKAPA, -festkommagrenze, true},
                          Fall{"VKAPA", &Lohnsteuereingabe::VKAPA, -festkommagrenze - 1, false},
                          Fall{"VKAPA", &Lohnsteuereingabe::VKAPA, festkommagrenze, true},
                          Fall{"VKAPA", &Lohnsteuereingabe::VKAPA, festkommagrenze + 1, false}}) {
        Lohnsteuereingabe e;
        e.steuerjahr = 2020;
        e.STKL = 1;
        e.RE4 = 350'000;
        e.JRE4 = 4'200'000;
        e.SONSTB = 100'000;
        e.VMT = 100'000;
        e.*f.feld = f.wert;
        Lohnsteuerergebnis fest;
        EXPECT_EQ(lohnsteuerfestkommaberechnen(e, fest), f.festkomma) << f.name << ' ' << f.wert;
        EXPECT_EQ(festkommasofortannehmbar(e), f.festkomma) << f.name << ' ' << f.wert;
        if (f.festkomma) {
            EXPECT_EQ(unterschied(fest, lohnsteuerexaktberechnen(e)), "") << f.name;
        }
        EXPECT_EQ(unterschied(lohnsteuerberechnen(e), lohnsteuerexaktberechnen(e)), "") << f.name;
    }
}

// Records at the ends of the range: the fixed-point path takes every one of them and gives the
// reference result. In builds with assertions every step is checked, so a step beyond the proven
// range would show here as Festkommabereichsfehler.
TEST(FestkommaLohnsteuer, GrenzeingabenBleibenImBewiesenenBereich) {
    Zufall zufall{20261213};
    const long anzahl = vergleichsanzahl() / 5;
    long unterschiede = 0;
    for (long i = 0; i < anzahl; ++i) {
        const Lohnsteuereingabe e = grenzeingabe(zufall, festkommagrenze);
        const Lohnsteuerergebnis exakt = lohnsteuerexaktberechnen(e);
        ASSERT_EQ(exakt.status, Lohnsteuerstatus::berechnet) << beschreiben(e);
        Lohnsteuerergebnis fest;
        try {
            ASSERT_TRUE(lohnsteuerfestkommaberechnen(e, fest)) << beschreiben(e);
        } catch (const Festkommabereichsfehler&) {
            FAIL() << "Schritt außerhalb des bewiesenen Bereichs: " << beschreiben(e);
        }
        const std::string u = unterschied(fest, exakt);
        if (!u.empty() && ++unterschiede <= 5) ADD_FAILURE() << beschreiben(e) << ':' << u;
    }
    EXPECT_EQ(unterschiede, 0);
}

// The quick check of the fixed-point path accepts a record only when the full check does and its
// amounts lie within the proven range; the ordinary records it accepts all.
TEST(FestkommaLohnsteuer, SofortpruefungNimmtNurGueltigeEingabenAn) {
    Zufall zufall{20261214};
    const auto ganz = [&](int von, int bis) {
        if (münze(zufall, 0.95)) return static_cast<int>(zahl(zufall, von, bis));
        return münze(zufall, 0.5) ? static_cast<int>(zahl(zufall, INT_MIN, INT_MAX))
                                  : static_cast<int>(zahl(zufall, von - 2, bis + 2));
    };
    const auto dezimal = [&](std::int64_t bis) {
        if (münze(zufall, 0.9)) return Dezimal(zahl(zufall, 0, bis * 1000), static_cast<int>(zahl(zufall, 0, 3)));
        if (münze(zufall, 0.5)) return Dezimal(zahl(zufall, -5, bis * 10'000'000), static_cast<int>(zahl(zufall, 5, 8)));
        return Dezimal(zahl(zufall, INT64_MIN, INT64_MAX), static_cast<int>(zahl(zufall, 0, 36)));
    };
    long angenommen = 0;
    for (int i = 0; i < 50'000; ++i) {
        Lohnsteuereingabe e = grenzeingabe(zufall, festkommagrenze);
        if (münze(zufall, 0.5)) {
            e.steuerjahr = ganz(2016, 2020);
            e.LZZ = ganz(1, 4);
            e.STKL = ganz(1, 6);
            e.KRV = ganz(0, 2);
            e.PKV = ganz(0, 2);
            e.af = ganz(0, 1);
            e.ALTER1 = ganz(0, 1);
            e.PVS = ganz(0, 1);
            e.PVZ = ganz(0, 1);
            e.ZMVB = ganz(0, 12);
            e.f = dezimal(1);
            e.KVZ = dezimal(100);
            e.ZKF = dezimal(100);
        }
        if (münze(zufall, 0.3)) {
            std::int64_t* felder[] = {&e.ENTSCH, &e.JFREIB, &e.JHINZU, &e.JRE4, &e.JVBEZ, &e.LZZFREIB, &e.LZZHINZU,
                                      &e.PKPV,   &e.RE4,    &e.SONSTB, &e.STERBE, &e.VBEZ, &e.VBEZM,    &e.VBEZS,
                                      &e.VBS,    &e.VKAPA,  &e.VMT,    &e.JRE4ENT, &e.SONSTENT};
            std::int64_t& feld = *felder[zahl(zufall, 0, static_cast<std::int64_t>(std::size(felder)) - 1)];
            feld = münze(zufall, 0.5) ? zahl(zufall, INT64_MIN, INT64_MAX) : feld + zahl(zufall, -2, 2);
        }
        if (!festkommasofortannehmbar(e)) continue;
        ++angenommen;
        EXPECT_EQ(lohnsteuereingabeprüfen(e).status, Lohnsteuerstatus::berechnet) << beschreiben(e);
        for (const std::int64_t betrag : {e.RE4, e.VBEZ, e.LZZFREIB, e.LZZHINZU, e.PKPV, e.VBEZM, e.VBEZS, e.JRE4,
                                          e.JVBEZ, e.JFREIB, e.JHINZU, e.SONSTB, e.STERBE, e.VBS, e.VMT, e.ENTSCH,
                                          e.JRE4ENT, e.SONSTENT, e.VKAPA})
            EXPECT_LE(betrag < 0 ? -betrag : betrag, festkommagrenze) << beschreiben(e);
    }
    EXPECT_GT(angenommen, 10'000);
    const auto innerhalb = [](const Lohnsteuereingabe& e) {
        for (const std::int64_t betrag : {e.RE4, e.VBEZ, e.LZZFREIB, e.LZZHINZU, e.PKPV, e.VBEZM, e.VBEZS, e.JRE4,
                                          e.JVBEZ, e.JFREIB, e.JHINZU, e.SONSTB, e.STERBE, e.VBS, e.VMT, e.ENTSCH,
                                          e.JRE4ENT, e.SONSTENT, e.VKAPA})
            if (betrag > festkommagrenze || betrag < -festkommagrenze) return false;
        return true;
    };
    for (int i = 0; i < 10'000; ++i) {
        const Lohnsteuereingabe e = breiteeingabe(zufall);
        if (innerhalb(e)) {
            EXPECT_TRUE(festkommasofortannehmbar(e)) << beschreiben(e);
        }
    }
}

std::string dateilesen(const std::string& pfad) {
    std::ifstream datei(pfad, std::ios::binary);
    std::ostringstream inhalt;
    inhalt << datei.rdbuf();
    return inhalt.str();
}

TEST(FestkommaLohnsteuer, RechnetJedeZeileDerVektordateienSelbst) {
    for (int jahr = 2016; jahr <= 2020; ++jahr) {
        const std::string inhalt =
            dateilesen(std::string(VERDANTO_TESTDATEN) + "/vektoren/lst" + std::to_string(jahr) + ".csv");
        ASSERT_FALSE(inhalt.empty()) << jahr;
        std::istringstream zeilen(inhalt);
        std::string zeile, fehler;
        std::getline(zeilen, zeile);
        const auto spalten = vektorkopflesen(zeile, fehler);
        ASSERT_TRUE(spalten) << fehler;
        int anzahl = 0;
        while (std::getline(zeilen, zeile)) {
            if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
            if (zeile.empty()) continue;
            const auto gelesen = vektorzeilelesen(*spalten, zeile, fehler);
            ASSERT_TRUE(gelesen) << fehler;
            Lohnsteuerergebnis fest;
            ASSERT_TRUE(lohnsteuerfestkommaberechnen(gelesen->eingabe, fest)) << jahr << ": " << zeile;
            EXPECT_EQ(vektorausgabenbilden(fest), gelesen->ausgaben) << jahr << ": " << zeile;
            ++anzahl;
        }
        EXPECT_GT(anzahl, 100) << jahr;
    }
}

} // namespace

// --- Runs remembered by the month calculation -------------------------------------------------

namespace {

TEST(ErinnerteLohnsteuer, JedesFeldUnterscheidetDieEingaben) {
    Zufall zufall{4711};
    const Lohnsteuereingabe grund = breiteeingabe(zufall);
    ASSERT_TRUE(gleicheeingabe(grund, grund));
    using Änderung = void (*)(Lohnsteuereingabe&);
    const Änderung änderungen[] = {
        [](Lohnsteuereingabe& e) { ++e.steuerjahr; },  [](Lohnsteuereingabe& e) { e.af ^= 1; },
        [](Lohnsteuereingabe& e) { ++e.AJAHR; },       [](Lohnsteuereingabe& e) { e.ALTER1 ^= 1; },
        [](Lohnsteuereingabe& e) { ++e.ENTSCH; },      [](Lohnsteuereingabe& e) { e.f = Dezimal(e.f.einheiten() * 10, e.f.stellen() + 1 > 36 ? 0 : e.f.stellen() + 1); },
        [](Lohnsteuereingabe& e) { ++e.JFREIB; },      [](Lohnsteuereingabe& e) { ++e.JHINZU; },
        [](Lohnsteuereingabe& e) { ++e.JRE4; },        [](Lohnsteuereingabe& e) { ++e.JVBEZ; },
        [](Lohnsteuereingabe& e) { ++e.KRV; },         [](Lohnsteuereingabe& e) { e.KVZ = Dezimal(1, 0) + e.KVZ; },
        [](Lohnsteuereingabe& e) { ++e.LZZ; },         [](Lohnsteuereingabe& e) { ++e.LZZFREIB; },
        [](Lohnsteuereingabe& e) { ++e.LZZHINZU; },    [](Lohnsteuereingabe& e) { ++e.PKPV; },
        [](Lohnsteuereingabe& e) { ++e.PKV; },         [](Lohnsteuereingabe& e) { e.PVS ^= 1; },
        [](Lohnsteuereingabe& e) { e.PVZ ^= 1; },      [](Lohnsteuereingabe& e) { ++e.R; },
        [](Lohnsteuereingabe& e) { ++e.RE4; },         [](Lohnsteuereingabe& e) { ++e.SONSTB; },
        [](Lohnsteuereingabe& e) { ++e.STERBE; },      [](Lohnsteuereingabe& e) { ++e.STKL; },
        [](Lohnsteuereingabe& e) { ++e.VBEZ; },        [](Lohnsteuereingabe& e) { ++e.VBEZM; },
        [](Lohnsteuereingabe& e) { ++e.VBEZS; },       [](Lohnsteuereingabe& e) { ++e.VBS; },
        [](Lohnsteuereingabe& e) { ++e.VJAHR; },       [](Lohnsteuereingabe& e) { ++e.VKAPA; },
        [](Lohnsteuereingabe& e) { ++e.VMT; },         [](Lohnsteuereingabe& e) { e.ZKF = Dezimal(1, 0) + e.ZKF; },
        [](Lohnsteuereingabe& e) { ++e.ZMVB; },        [](Lohnsteuereingabe& e) { ++e.JRE4ENT; },
        [](Lohnsteuereingabe& e) { ++e.SONSTENT; },
    };
    for (std::size_t i = 0; i < std::size(änderungen); ++i) {
        Lohnsteuereingabe e = grund;
        änderungen[i](e);
        EXPECT_FALSE(gleicheeingabe(grund, e)) << "Feld " << i;
    }
    // The same value with other places counts as another input.
    Lohnsteuereingabe a = grund, b = grund;
    a.KVZ = Dezimal(11, 1);
    b.KVZ = Dezimal(110, 2);
    EXPECT_FALSE(gleicheeingabe(a, b));
}

// Inputs new and repeated in turn: the remembered run gives what a fresh run gives.
TEST(ErinnerteLohnsteuer, GleichtDerFrischenRechnung) {
    Zufall zufall{20261212};
    std::vector<Lohnsteuereingabe> gesehen;
    long unterschiede = 0;
    Lohnsteuergedächtnis gedächtnis;
    for (int i = 0; i < 20'000; ++i) {
        const bool wieder = !gesehen.empty() && münze(zufall, 0.6);
        const Lohnsteuereingabe e =
            wieder ? gesehen[static_cast<std::size_t>(zahl(zufall, 0, static_cast<std::int64_t>(gesehen.size()) - 1))]
                   : breiteeingabe(zufall);
        if (!wieder) {
            gesehen.push_back(e);
            if (gesehen.size() > 6) gesehen.erase(gesehen.begin());
        }
        const std::string u = unterschied(gedächtnis.berechnen(e), lohnsteuerberechnen(e));
        if (!u.empty() && ++unterschiede <= 5) ADD_FAILURE() << beschreiben(e) << ':' << u;
    }
    EXPECT_EQ(unterschiede, 0);
}

// The order of a month's runs, month after month, then a case with other pay between them: the
// search that starts after the last run found still finds each run and never another one.
TEST(ErinnerteLohnsteuer, RundenInFesterFolge) {
    Zufall zufall{1212};
    std::vector<Lohnsteuereingabe> fall1, fall2;
    for (int i = 0; i < 3; ++i) {
        fall1.push_back(breiteeingabe(zufall));
        fall2.push_back(fall1.back());
        ++fall2.back().RE4; // differs in one member only
    }
    Lohnsteuergedächtnis gedächtnis;
    for (const auto* fall : {&fall1, &fall2, &fall1, &fall1, &fall2})
        for (int monat = 0; monat < 4; ++monat)
            for (const Lohnsteuereingabe& e : *fall)
                EXPECT_EQ(unterschied(gedächtnis.berechnen(e), lohnsteuerberechnen(e)), "") << beschreiben(e);
}

} // namespace
